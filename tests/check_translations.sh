#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
# The English translation is what lupdate makes of the sources: run over
# them into a copy of it, with the options the build uses, it adds no text
# and drops none.
#   check_translations.sh LUPDATE TS_FILE SOURCE...
set -euo pipefail
lupdate=$1 ts=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
"$lupdate" -silent -source-language fr -target-language en -no-obsolete -locations none "$@" -ts "$work/copy.ts"
if ! cmp -s "$ts" "$work/copy.ts"; then
  echo "The sources' texts and the translation differ (< the translation, > the sources):"
  diff "$ts" "$work/copy.ts" | head -n 40
  exit 1
fi
echo "The translation holds every text of the $# sources, and no other."
