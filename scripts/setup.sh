# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
# Shared set-up for scripts/run and scripts/test: installs the Debian packages
# the build and the tests need (only those missing), then configures and
# builds into build/. Sourced, not run.
set -euo pipefail

ORVENDEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ORVENDEL_BUILD=${ORVENDEL_BUILD:-$ORVENDEL_ROOT/build}

orvendel_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
)
# What the end-to-end, sandbox and locale tests need on top.
orvendel_test_packages=(
  xvfb xclip x11-utils libx11-dev libxtst-dev strace locales
  desktop-file-utils appstream dpkg-dev file
)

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
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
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

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$ORVENDEL_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
