#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adding a language whose script is there already is one row of core/languages.tsv and one PO
# file, as docs/translating.md says: in a copy of the tree with one language more (Esperanto,
# its catalogue here the English one under its own code), what the row reaches builds (the core
# with its catalogue, its facts and its name's width, which the core holds for every language,
# the catalogue's tool, the metadata and the manual page), and
# the language checks pass: the catalogue's, the core's language tests, and the tree's lists,
# once scripts/write-language-lists has written them anew.
# Usage: new_language_test.sh SOURCE_DIR WORK_DIR
set -uo pipefail
source_dir=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
tree=$work/tree build=$work/build
"$source_dir/scripts/copy-tree" "$tree" || fail "could not copy the tree into $tree"

printf 'eo\tesperanto\tEsperanto\tEsperanto\tlatin\tltr\t-\n' >>"$tree/core/languages.tsv"
sed 's/^"Language: en\\n"$/"Language: eo\\n"/' "$tree/po/en.po" >"$tree/po/eo.po"
grep -q '^"Language: eo\\n"$' "$tree/po/eo.po" || fail "po/en.po has no line \"Language: en\\n\" to make eo's"

# A build without optimisation: only whether it builds, and what the checks find, count here.
cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DZORBELIO_HARDEN=OFF -DZORBELIO_BENCH=OFF \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "the copy with one more row does not configure"; }
cmake --build "$build" -j 2 --target language_tests write_template desktop_entry compressed_docs \
    >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; fail "the copy with one more row does not build"; }

LC_ALL=C.UTF-8 /usr/bin/python3 "$tree/po/check_catalogue.py" "$tree/po" "$build" >"$work/catalogue.log" 2>&1 ||
    { cat "$work/catalogue.log" >&2; fail "the catalogue's check fails with the new language"; }
grep -q ', eo;' "$work/catalogue.log" || fail "the catalogue's check did not check eo: $(cat "$work/catalogue.log")"
"$build/tests/core/language_tests" >"$work/language_tests.log" 2>&1 ||
    { cat "$work/language_tests.log" >&2; fail "the core's language tests fail with the new language"; }
"$tree/scripts/write-language-lists" >/dev/null && "$tree/scripts/write-language-lists" --check >/dev/null ||
    fail "the tree's lists of the languages are not written anew"

# The row reaches each place that lists the languages.
grep -q '"code": "eo", "name": "Esperanto"' "$build/facts/core.json" || fail "the core's facts lack eo"
grep -q '<lang>eo</lang>' "$build/packaging/org.example.Zorbelio.metainfo.xml" || fail "the metadata lacks eo"
grep -q '^GenericName\[eo\]=Magic trick$' "$build/packaging/org.example.Zorbelio.desktop" || fail "the desktop entry lacks eo"
zcat "$build/packaging/zorbelio.6.gz" | grep -qx '\.B eo' || fail "the manual page does not list eo"
grep -q '`eo` |' "$tree/README.md" || fail "the README's table lacks eo"
tr '\n' ' ' <"$tree/debian/control" | grep -q 'Vietnamese  *and  *Esperanto when asked' ||
    fail "the package's description does not name Esperanto: $(grep -A1 Vietnamese "$tree/debian/control")"
echo "new language: one row and one PO file (eo) build the core, its catalogue, facts, metadata and manual page;" \
    "the catalogue's check, the core's language tests and the tree's lists pass"
