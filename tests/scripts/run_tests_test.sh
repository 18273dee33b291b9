#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run-tests on a small project of its own: the skipped tests are listed at the end
# with the reasons they printed, and ctest's status is kept.
# Usage: run_tests_test.sh SOURCE_DIR
source_dir=$1
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$source_dir/scripts/run-tests" "$work/scripts/"
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(fixture NONE)
enable_testing()
add_test(NAME needs_a_screen COMMAND sh -c "echo starting; echo 'SKIP: Xvfb is not installed'; exit 77")
add_test(NAME says_little COMMAND sh -c "echo 'no screen, no test'; exit 77")
add_test(NAME passes COMMAND true)
set_tests_properties(needs_a_screen says_little PROPERTIES SKIP_RETURN_CODE 77)
CMAKE
cat >"$work/CMakePresets.json" <<'JSON'
{"version": 6, "configurePresets": [{"name": "p", "binaryDir": "${sourceDir}/build/p"}],
 "testPresets": [{"name": "p", "configurePreset": "p"}]}
JSON
(cd "$work" && cmake --preset p >/dev/null) || fail "the fixture does not configure"
out=$(cd "$work" && scripts/run-tests p 2>&1)
(($? == 0)) || fail "status $? for a run with no failure: $out"
[[ $out == *"Skipped in the 'p' build, and why:"*"needs_a_screen: Xvfb is not installed"* ]] || fail "no reason: $out"
[[ $out == *"says_little: no screen, no test"* ]] || fail "no last line for a test without SKIP: $out"

echo 'add_test(NAME fails COMMAND false)' >>"$work/CMakeLists.txt"
(cd "$work" && cmake --preset p >/dev/null && scripts/run-tests p >/dev/null 2>&1) && fail "a failing test gave status 0"
echo "run-tests: skipped tests listed with their reasons, ctest's status kept"
