#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
# Installs the build into a scratch root, validates the desktop entry and the
# metainfo, builds the .deb, checks its file list and dependencies, checks that
# apt would install it here, and starts the packaged program under Xvfb.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
app_id=org.orvendel.Orvendel

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

echo "== install"
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"

echo "== package"
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/*.deb)
echo "$(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort > "$work/files"
cat "$work/files"
expected=(
  ./usr/bin/orvendel
  ./usr/share/applications/$app_id.desktop
  ./usr/share/metainfo/$app_id.metainfo.xml
)
for size in 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
printf '%s\n' "${expected[@]}" | sort > "$work/expected"
diff -u "$work/expected" "$work/files"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || { echo "FAIL: $lib missing from Depends"; exit 1; }
done
apt-get install --simulate -qq "$deb" >/dev/null

echo "== start the packaged program"
dpkg-deb -x "$deb" "$work/x"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r -t 10 display <&3
DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work "$work/x/usr/bin/orvendel" &
app=$!
for _ in $(seq 100); do
  if DISPLAY=:$display xwininfo -root -tree 2>/dev/null | grep -q '"Orvendel".*908x[0-9]'; then
    echo "the packaged program shows its window"
    exit 0
  fi
  kill -0 "$app" 2>/dev/null || { echo "FAIL: the packaged program exited"; exit 1; }
  sleep 0.1
done
echo "FAIL: no window from the packaged program"
exit 1
