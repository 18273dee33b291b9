#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program that waits for a click does not wake: at the greeting, at every step of a turn
# and at the reveal, the real program's main thread makes no system call in two seconds of
# waiting (strace on that thread alone; the one line it shows is the wait it attached to).
# Usage: idle_test.sh ZORBELIO XSHOT
zorbelio=$1 xshot=$2
source "$(dirname "$0")/xsession.sh"
if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "SKIP: strace cannot trace here (no ptrace)"
    exit 77
fi
# LeakSanitizer stops the world with ptrace, which a traced process cannot do.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start_x --no-wm
start_app

# still WHERE: two seconds of the main thread's system calls show nothing but the wait.
still() {
    local woke
    sleep 0.3  # the click's own work and repaint are done
    timeout -s INT 2 strace -qq -p "$app" -o "$work/idle" 2>/dev/null
    woke=$(grep -v '^restart_syscall(<\.\.\. resuming interrupted .*<detached \.\.\.>$' "$work/idle")
    [[ -z $woke ]] || fail "at $1 the waiting program woke $(wc -l <<<"$woke") times in 2 s: $(head -n 3 <<<"$woke")"
}
still "the greeting"
click_step
still "step 1"
steps=1
until revealed; do
    click_step
    ((++steps))
    still "click $steps"
    ((steps <= 6)) || fail "no reveal after 6 clicks"
done
still "the reveal, once more"
point_at $exit_button
xdotool click 1
wait "$app"
quiet_run
echo "idle: no wake-up in 2 s at the greeting, at each of $steps clicks and at the reveal"
