#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, traced with strace through a whole turn and out through "ESCI": it
# writes or creates no file, opens no network socket and starts no other program.
# Usage: no_files_no_network_test.sh ZORBELIO XSHOT
zorbelio=$1 xshot=$2
source "$(dirname "$0")/xsession.sh"
need_strace
start_x

traced=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,link,linkat
traced+=,symlink,symlinkat,truncate,socket,connect,bind,listen,execve,execveat,clone,clone3,fork,vfork
# One file per process and thread (-ff), so no call is split across lines.
start_app strace -ff -qq -e trace=$traced -e signal=none -o "$work/trace"
click_step
wait_for 5 table_shown || fail "no table after the first click"
until revealed; do click_step; done
exit_by_esci 5

calls=$(cat "$work"/trace.*)
found() { grep -E "$1" <<<"$calls"; }
problems=()
note() { [[ -z "$2" ]] || problems+=("$1:"$'\n'"$2"); }

# Programs: the one execve that started the program, and no process other than its threads.
note "another program was run" "$(found '^execve' | grep -vF "execve(\"$zorbelio\"")"
note "a process was created" "$(found '^(fork|vfork)\(|^clone3?\(' | grep -v CLONE_THREAD)"
# Files: read only. The toolkit's one exception: with no XDG_RUNTIME_DIR (no desktop
# session, as here), Qt makes sure its fallback runtime folder exists; it puts nothing in it.
note "a file was opened for writing" "$(found '^(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)|^creat\(')"
note "the file system was changed" "$(found '^(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate)\(' |
    grep -vF "mkdir(\"/tmp/runtime-$(id -un)\", 0700)")"
# Sockets: local ones only, connected to the X server. glibc's user lookup (Qt checks who
# owns its runtime folder) also asks the name-service cache daemon over its local socket.
note "a socket other than a local one" "$(found '^socket\(' | grep -v '^socket(AF_UNIX,')"
note "a connection other than the display's" "$(found '^connect\(' |
    grep -vE 'sun_path=@?"/tmp/\.X11-unix/X[0-9]+"|sun_path="/var/run/nscd/socket"')"
note "a socket was bound or listened on" "$(found '^(bind|listen)\(')"

if ((${#problems[@]})); then
    printf '%s\n' "${problems[@]}" >&2
    fail "${#problems[@]} kind(s) of forbidden call"
fi
reads=$(found '^(open|openat)\(' | grep -vc ' = -1 ')
sockets=$(found '^socket\(' | grep -c .)
echo "no files, no network: $reads files opened read-only, 0 for writing; $sockets local sockets" \
     "($(found '^connect\(' | grep -c 'X11-unix') to the display, $(found '^connect\(' | grep -c nscd) to nscd)," \
     "$(found '^clone3?\(' | grep -c .) threads, no other program"
