#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
# Installs the build into a scratch root, validates the desktop entry and the
# metainfo and the session file's type, builds the .deb, checks its file list and dependencies, checks that
# apt would install it here, and starts the packaged program under Xvfb.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
app_id=org.orvendel.Orvendel

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps Xvfb xwininfo update-mime-database man readelf; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

echo "== install"
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
# Clean: no error, warning or hint from either validator.
out=$(desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop" 2>&1)
[ -z "$out" ] || { echo "$out"; echo "FAIL: desktop-file-validate is not clean"; exit 1; }
out=$(appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1)
echo "$out"
# Nothing but the pedantic note that the established id has a capital letter
# (as the desktop's own applications' ids do).
grep -q '^✔ Validation was successful' <<<"$out" && ! grep -qE '^[EWI]:|errors|warnings|infos' <<<"$out" ||
  { echo "FAIL: appstreamcli validate is not clean"; exit 1; }
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$work/root/usr/share/doc/orvendel/copyright"
grep -q '^License: GPL-3.0-or-later' "$work/root/usr/share/doc/orvendel/copyright"
gzip -t "$work/root/usr/share/doc/orvendel/changelog.gz"

echo "== run paths"
# No empty entry in a run path, which the loader reads as the current
# folder: neither in the build tree nor installed.
for exe in "$build/app/orvendel" "$work/root/usr/bin/orvendel"; do
  while IFS= read -r paths; do
    [[ ":$paths:" != *::* ]] || { echo "FAIL: $exe has an empty entry in its run path [$paths]"; exit 1; }
  done < <(readelf -d "$exe" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
done

echo "== manual pages"
# French for every language but English, which has its own; each renders
# without a warning, is of this version, and names every option the help
# lists and the exit codes.
for lang in fr en; do
  page=$work/root/usr/share/man/man1/orvendel.1.gz
  [ "$lang" = en ] && page=$work/root/usr/share/man/en/man1/orvendel.1.gz
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$work/man-warnings")
  [ ! -s "$work/man-warnings" ] || { cat "$work/man-warnings"; echo "FAIL: the $lang manual page has warnings"; exit 1; }
  version=$("$build/app/orvendel" --version | sed 's/^Orvendel //')
  grep -q "Orvendel $version" <<<"$text" || { echo "FAIL: the $lang manual page is not of version $version"; exit 1; }
  for option in $(env -u DISPLAY LC_ALL=C.UTF-8 "$build/app/orvendel" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
    grep -qF -- "$option" <<<"$text" || { echo "FAIL: the $lang manual page does not name $option"; exit 1; }
  done
  grep -qE '^(CODE DE RETOUR|EXIT STATUS)$' <<<"$text" || { echo "FAIL: the $lang manual page gives no exit codes"; exit 1; }
done

echo "== session file type"
# The type the entry opens is the one the package declares, and the desktop's
# database finds it for a .orvendel file, by its name and by its content.
mime=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$work/root/usr/share/applications/$app_id.desktop")
[ "$mime" = application/x-orvendel-session ] || { echo "FAIL: the entry opens '$mime'"; exit 1; }
# Its texts in English too, for an English desktop.
for key in 'Name[en]' 'GenericName[en]' 'Comment[en]' 'Keywords[en]'; do
  grep -qF "$key=" "$work/root/usr/share/applications/$app_id.desktop" || { echo "FAIL: the desktop entry has no $key"; exit 1; }
done
grep -q '^Exec=orvendel %f$' "$work/root/usr/share/applications/$app_id.desktop" ||
  { echo "FAIL: the entry does not pass the file to orvendel"; exit 1; }
cp -r "$work/root/usr/share/mime" "$work/mime"
update-mime-database "$work/mime"
grep -q "^50:$mime:\*\.orvendel$" "$work/mime/globs2" || { echo "FAIL: no *.orvendel glob for $mime"; exit 1; }
grep -q "orvendel-seance" "$work/mime/magic" || { echo "FAIL: no content match for $mime"; exit 1; }
grep -q "<mediatype>$mime</mediatype>" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
  { echo "FAIL: the metainfo does not provide $mime"; exit 1; }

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
  ./usr/share/mime/packages/$app_id.xml
  ./usr/share/icons/hicolor/scalable/apps/$app_id.svg
  ./usr/share/doc/orvendel/copyright
  ./usr/share/doc/orvendel/changelog.gz
  ./usr/share/man/man1/orvendel.1.gz
  ./usr/share/man/en/man1/orvendel.1.gz
)
for size in 16 22 24 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
printf '%s\n' "${expected[@]}" | sort > "$work/expected"
diff -u "$work/expected" "$work/files"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libqt6svg6 libc6 libstdc++6 fonts-liberation2 swe-basic-data qt6-translations-l10n libswe \
           libavcodec59 libavformat59 libswscale6 libavutil57 libgif7; do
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
