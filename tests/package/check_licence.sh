#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
# Every source file of the project says its licence and copyright near its
# top, and the licence's text is there.
#   check_licence.sh SOURCE_DIR
set -euo pipefail
cd "$1"
grep -q 'GNU GENERAL PUBLIC LICENSE' LICENSE && grep -q 'Version 3, 29 June 2007' LICENSE
missing=0
while IFS= read -r f; do
  if ! head -n 5 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' ||
     ! head -n 5 "$f" | grep -q 'SPDX-FileCopyrightText: '; then
    echo "no SPDX lines at the top: $f"
    missing=$((missing + 1))
  fi
done < <(find app model ui res tests bench scripts .ci CMakeLists.txt -type f \
           \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' -o -name 'CMakeLists.txt' -o -name '*.sh' \
              -o -name '*.ui' -o -name '*.xml' -o -name '*.svg' -o -name '*.desktop' \
              -o -path 'scripts/*' -o -path '.ci/*' \) | sort)
echo "$missing source files without their SPDX lines"
[ "$missing" -eq 0 ]
