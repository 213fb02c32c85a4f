# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
# Shared set-up for the scripts: installs the Debian packages the build and
# the tests need (only those missing), generates the test locales, and builds
# quietly, the full log in a file. Sourced, not run.
set -euo pipefail

ORVENDEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ORVENDEL_BUILD=${ORVENDEL_BUILD:-$ORVENDEL_ROOT/build}

# What building and running the program needs.
orvendel_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libswe-dev swe-basic-data liberfa-dev libxcb1-dev
  libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libgif-dev
  fonts-liberation2 fonts-dejavu-core
)
# What the tests and benchmarks need on top.
orvendel_test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb xserver-xorg-core xserver-xorg-video-dummy xclip x11-utils x11-xserver-utils libx11-dev libxtst-dev strace locales icewm
  desktop-file-utils appstream dpkg-dev file shared-mime-info poppler-utils man-db
  clang libclang-rt-14-dev clang-tidy clang-format
)
# What the benchmarks' report uses to tell where the time goes (valgrind
# counts the instructions a tick), and the ffmpeg command the animation's
# export is measured against.
orvendel_bench_packages=(xtrace linux-perf valgrind ffmpeg)

# Runs a command as root, through sudo when we are not root already.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whichever of the given Debian packages are not installed yet.
install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local log
    log=$(mktemp)
    if ! { as_root apt-get update -qq && as_root env DEBIAN_FRONTEND=noninteractive \
           apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
      cat "$log"
      rm -f "$log"
      echo "Installing the packages failed"
      return 1
    fi
    rm -f "$log"
  fi
}

# The locales the readout tests start the program in.
orvendel_test_locales=(fr_FR.UTF-8 de_DE.UTF-8 en_US.UTF-8 ar_EG.UTF-8)

# Generates whichever of those locales the C library does not have yet.
generate_locales() {
  local missing=() l
  for l in "${orvendel_test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "$(echo "$l" | sed 's/UTF-8/utf8/')" || missing+=("$l")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  for l in "${missing[@]}"; do
    as_root sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
}

# configure_and_build DIR [cmake options...]: configures and builds into DIR
# (only the targets in ORVENDEL_TARGETS when it is set), the whole log in
# DIR/build.log, and shows the progress in a few lines.
configure_and_build() {
  local dir=$1
  shift
  mkdir -p "$dir"
  local log=$dir/build.log
  echo "Building in $dir (full log: $log)"
  if ! cmake -S "$ORVENDEL_ROOT" -B "$dir" "$@" >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "The configuration failed; the whole log is in $log"
    return 1
  fi
  local shown=0 status
  set +e
  local targets=()
  [ -n "${ORVENDEL_TARGETS:-}" ] && targets=(--target ${ORVENDEL_TARGETS})
  cmake --build "$dir" -j "$(nproc)" "${targets[@]}" 2>&1 | tee -a "$log" | while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      local pct=${BASH_REMATCH[1]}
      if [ "$pct" -ge $((shown + 25)) ] || { [ "$pct" -eq 100 ] && [ "$shown" -lt 100 ]; }; then
        shown=$((pct / 25 * 25))
        [ "$pct" -eq 100 ] && shown=100
        echo "  ${pct}%"
      fi
    fi
  done
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -ne 0 ]; then
    grep -E 'error|Error' "$log" | head -n 20
    echo "The build failed; the whole log is in $log"
    return 1
  fi
}
