#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every package that scripts/install-deps names, for any purpose, exists in Debian's
# package database as this machine's apt sees it.
# Usage: packages_exist_test.sh SOURCE_DIR
source_dir=$1
set -uo pipefail
if ! apt-cache show cmake >/dev/null 2>&1; then
    echo "SKIP: apt has no package lists here (apt-get update fills them)"
    exit 77
fi
mapfile -t listed < <("$source_dir/scripts/install-deps" list)
names=()
for line in "${listed[@]}"; do names+=("${line#* }"); done
# One query for all: apt-cache policy prints "NAME:" then its "Candidate:" for each it knows.
mapfile -t known < <(apt-cache policy "${names[@]}" 2>/dev/null |
    awk '/^[^ ].*:$/ { name = substr($0, 1, length($0) - 1) } /^  Candidate: / && $2 != "(none)" { print name }')
missing=()
for line in "${listed[@]}"; do
    printf '%s\n' "${known[@]}" | grep -qx -- "${line#* }" || missing+=("${line#* } (${line%% *})")
done
((${#missing[@]} == 0)) || { echo "FAIL: not in Debian's database: ${missing[*]}" >&2; exit 1; }
echo "packages: all $("$source_dir/scripts/install-deps" list | wc -l) names exist in Debian's database"
