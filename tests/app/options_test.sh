#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line, read before any display is needed: --help prints the options and keys
# and exits 0 (1 if it cannot be written); an unknown option or a stray argument is one
# line naming it, shortened and with unprintable bytes escaped, and status 2; "--" ends the options.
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

# "--" ends the options: alone it is no error (here the program goes on to find no display);
# what follows it is an argument, even when it looks like an option.
err=$("${no_display[@]}" "$zorbelio" -- 2>&1 >/dev/null)
[[ $err == "zorbelio: no graphical display"* ]] || fail "--: $err"
err=$("${no_display[@]}" "$zorbelio" -- --fit 2>&1 >/dev/null)
[[ $? -eq 2 && $err == "zorbelio: unexpected argument '--fit'"* ]] || fail "-- --fit: $err"

# A bad argument is quoted shortened, with what could drive the terminal escaped.
check_quoted() {  # ARGUMENT EXPECTED
    local err
    err=$("${no_display[@]}" "$zorbelio" "$1" 2>&1 >/dev/null)
    [[ $err == "zorbelio: unexpected argument '$2'; zorbelio --help lists the options" ]] ||
        fail "$(printf %q "$1" | head -c 80): quoted as $(printf %q "$err" | head -c 300)"
}
check_quoted "$(printf 'a%.0s' {1..100000})" "$(printf 'a%.0s' {1..40})..."
check_quoted $'x\e]0;title\a\e[31m' 'x\x1B]0;title\x07\x1B[31m'
check_quoted $'caf\xe9 \xff' 'caf\xE9 \xFF'
check_quoted $'perch\xc3\xa9 \xc2\x9b' $'perch\xc3\xa9 \\xC2\\x9B'
check_quoted "it's" "it\\'s"

# --lingua: the language asked for, whatever the locale and LANGUAGE say, on a system whose
# only locale is C.UTF-8; an unknown one is one line naming it, status 2, and no window.
out=$(env LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=de "${no_display[@]}" "$zorbelio" --lingua es --help 2>&1)
[[ $? -eq 0 && $out == "Uso: zorbelio [--fit] [--lingua CODE]"* && $out == *"SALIR o Alt+F4"* ]] ||
    fail "--lingua es --help under LANGUAGE=de: $(head -c 200 <<<"$out")"
out=$(env LANG=en_US.UTF-8 LANGUAGE=de "${no_display[@]}" "$zorbelio" --help 2>&1)
[[ $out == "Usage: zorbelio [--fit] [--lingua CODE]"* && $out == *"ESCI or Alt+F4"* ]] ||
    fail "--help under LANG=en_US.UTF-8 LANGUAGE=de is not the help as written: $(head -c 200 <<<"$out")"
# The last of the languages (the core's facts, which the build names in ZORBELIO_FACTS), by its
# code and its own name, as the list ends.
last=$(/usr/bin/python3 -c 'import json, sys; l = json.load(open(sys.argv[1]))["languages"][-1]; print(l["code"] + " (" + l["name"] + ")")' \
    "${ZORBELIO_FACTS:-}") || fail "no languages in the core's facts '${ZORBELIO_FACTS:-}' (ZORBELIO_FACTS)"
for wrong in xx "" "--fit" "it;de"; do
    err=$(env DISPLAY=:0 timeout 10 "$zorbelio" --lingua "$wrong" 2>&1 >/dev/null)
    rc=$?
    ((rc == 2)) || fail "--lingua '$wrong': exit status $rc, not 2 (no window may open)"
    # One line, then the languages by code and own name on lines of their own.
    [[ $(head -1 <<<"$err") == "zorbelio: "*"--lingua"* && $(tail -n +2 <<<"$err" | grep -Ecv '^  [a-z]{2}(_[A-Z]{2})? \(') -eq 0 &&
        $err == *"$last" ]] || fail "--lingua '$wrong': $err"
    [[ -z $wrong || $err == *"'$wrong'"* ]] || fail "--lingua '$wrong' is not named: $err"
done
err=$(env LC_ALL=C.UTF-8 "${no_display[@]}" "$zorbelio" --lingua de 2>&1 >/dev/null)
[[ $err == "zorbelio: keine grafische Anzeige"* ]] || fail "--lingua de without a display: $err"

# Help that cannot be written is an error, as with the standard tools.
err=$("${no_display[@]}" "$zorbelio" --help 2>&1 >/dev/full)
rc=$?
((rc == 1)) || fail "--help into a full device: exit status $rc"
[[ $err == "zorbelio: could not write the help: "* ]] || fail "--help into a full device: $err"
echo "options: --help and -h print the options and keys; unknown options and arguments exit 2 naming them," \
    "quoted safely; -- ends the options; --lingua plays and speaks in the language asked, under any locale;" \
    "unwritable help fails"
