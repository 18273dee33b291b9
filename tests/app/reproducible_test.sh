#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages are reproducible: two builds from two copies of the tree at different
# paths, started seconds apart, under another umask and time zone, give the same .deb files,
# byte for byte: the program's, its -dbgsym's and the web face's. On a difference diffoscope
# (where installed) says what.
# Usage: reproducible_test.sh SOURCE_DIR WORK_DIR
source_dir=$1 work=$2
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dpkg-buildpackage dh; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/install-deps test installs it)"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work/first" "$work/the-second-one"
jobs=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
build() {  # build OUT UMASK TZ
    (umask "$2" && TZ=$3 DEB_BUILD_OPTIONS="nocheck parallel=$jobs" "$source_dir/scripts/build-deb" "$1" >/dev/null)
}
build "$work/first" 022 UTC &
first=$!
sleep 2
build "$work/the-second-one" 002 Pacific/Kiritimati || fail "the second build failed"
wait "$first" || fail "the first build failed"

differ=0
count=0
for deb in "$work"/first/*.deb; do
    name=$(basename "$deb")
    other=$work/the-second-one/$name
    [[ -f $other ]] || fail "the second build has no $name"
    count=$((count + 1))
    if ! cmp -s "$deb" "$other"; then
        differ=1
        echo "FAIL: $name differs between the two builds ($(sha256sum <"$deb" | cut -c1-16) and $(sha256sum <"$other" | cut -c1-16))" >&2
        if command -v diffoscope >/dev/null; then
            diffoscope --no-progress --text - "$deb" "$other" | head -n 200 >&2
        else
            echo "(diffoscope is not installed: scripts/install-deps test installs diffoscope-minimal)" >&2
        fi
    fi
done
((count >= 3)) || fail "expected the program's package, its -dbgsym and the web face's, found: $(ls "$work/first")"
((differ == 0)) || exit 1
echo "reproducible: $count packages identical from two trees at different paths: $(cd "$work/first" && ls ./*.deb | tr '\n' ' ')"
rm -rf "$work"
