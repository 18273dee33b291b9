#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line, read before any display is needed: --help prints the options and keys
# and exits 0; an unknown option or a stray argument is one line naming it, and status 2.
# Usage: options_test.sh ZORBELIO
set -uo pipefail
zorbelio=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10)
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

for help in --help -h; do
    out=$("${no_display[@]}" "$zorbelio" "$help" 2>"$errors")
    rc=$?
    err=$(cat "$errors")
    ((rc == 0)) || fail "$help: exit status $rc"
    [[ -z "$err" ]] || fail "$help printed on stderr: $err"
    for word in "Usage: zorbelio [--fit]" "--fit" "Ctrl+Plus" "Ctrl+Minus" "Ctrl+0"; do
        [[ $out == *"$word"* ]] || fail "$help does not mention $word: $out"
    done
done

for wrong in --bogus -x --fit=yes extra; do
    err=$("${no_display[@]}" "$zorbelio" --fit "$wrong" 2>&1 >/dev/null)
    rc=$?
    ((rc == 2)) || fail "$wrong: exit status $rc, not 2"
    [[ $(wc -l <<<"$err") -eq 1 ]] || fail "$wrong: more than one line: $err"
    [[ $err == "zorbelio: "*"'$wrong'"*"--help"* ]] || fail "$wrong: the error does not name it: $err"
done
echo "options: --help and -h print the options and keys; unknown options and arguments exit 2 naming them"
