#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program carries the distribution's hardening, read from its ELF headers.
# Usage: hardening_test.sh ZORBELIO [DEBUG_FILE]
#   DEBUG_FILE  the stripped binary's detached debug information (a -dbgsym package's), which
#               holds the line table the stripped one lacks
set -uo pipefail
binary=$1
debug=${2:-$1}
failed=0
check() {  # check WHAT COMMAND...: the command must succeed
    local what=$1; shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAIL: $what" >&2; failed=1; fi
}
has() { grep -qE -- "$1" <<<"$2"; }
every_object() { ! grep -vE -- " $1( |$)" <<<"$switches" | grep -q .; }

header=$(readelf -hW "$binary")
dynamic=$(readelf -dW "$binary")
segments=$(readelf -lW "$binary")
symbols=$(readelf --dyn-syms -W "$binary")
# -frecord-gcc-switches keeps each object's code-generation options in the binary.
switches=$(readelf -p .GCC.command.line "$binary" 2>/dev/null | grep 'GNU C')
lines=$(readelf --debug-dump=line "$debug" 2>/dev/null)

check "position-independent executable" has 'Type: +DYN' "$header"
check "PIE flag" has 'FLAGS_1.*PIE' "$dynamic"
check "read-only relocations (RELRO)" has GNU_RELRO "$segments"
check "immediate binding (BIND_NOW)" has 'BIND_NOW|FLAGS_1.*NOW' "$dynamic"
check "stack protector in use" has '__stack_chk_fail' "$symbols"
check "compiler options recorded for every object" test -n "$switches"
for option in -fstack-protector-strong -fstack-clash-protection -fcf-protection=full '-O[23]'; do
    check "$option in every object" every_object "$option"
done
# glibc includes its fortified wrappers only when _FORTIFY_SOURCE is on; their inlined code
# shows in the line table. (Release builds are not checked: they carry no debug lines.)
check "fortified libc wrappers compiled in (_FORTIFY_SOURCE)" has 'string_fortified\.h' "$lines"
exit $failed
