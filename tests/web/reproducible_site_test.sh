#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web site is reproducible: two builds of the web face from two copies of the tree at
# different paths, started seconds apart, under another umask and time zone, give the same
# site, file for file, byte for byte. On a difference diffoscope (where installed) says what.
# Usage: reproducible_site_test.sh SOURCE_DIR WORK_DIR
source_dir=$1 work=$2
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v emcc >/dev/null || { echo "SKIP: emcc is missing (scripts/install-deps web installs it)"; exit 77; }
rm -rf "$work"
mkdir -p "$work/first" "$work/the-second-one"
for copy in "$work/first" "$work/the-second-one"; do
    "$source_dir/scripts/copy-tree" "$copy" || fail "could not copy the tree into $copy"
done
build() {  # build TREE UMASK TZ
    (cd "$1" && umask "$2" && TZ=$3 scripts/workflow web >build.log 2>&1) || { tail -n 30 "$1/build.log" >&2; return 1; }
}
build "$work/first" 022 UTC &
first=$!
sleep 2
build "$work/the-second-one" 002 Pacific/Kiritimati || fail "the second build failed"
wait "$first" || fail "the first build failed"

sites=("$work/first/build/wasm/site" "$work/the-second-one/build/wasm/site")
files=$(cd "${sites[0]}" && find . -type f | sort)
[[ -n $files ]] || fail "the first build made no site in ${sites[0]}"
[[ $files == "$(cd "${sites[1]}" && find . -type f | sort)" ]] ||
    fail "the two sites hold other files: $(diff <(echo "$files") <(cd "${sites[1]}" && find . -type f | sort) | head -n 20)"
differ=0
while IFS= read -r file; do
    cmp -s "${sites[0]}/$file" "${sites[1]}/$file" && continue
    differ=1
    echo "FAIL: $file differs between the two builds" >&2
    if command -v diffoscope >/dev/null; then
        diffoscope --no-progress --text - "${sites[0]}/$file" "${sites[1]}/$file" | head -n 60 >&2
    fi
done <<<"$files"
((differ == 0)) || exit 1
echo "reproducible: the site's $(wc -l <<<"$files") files identical from two trees at different paths"
rm -rf "$work"
