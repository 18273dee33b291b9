#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program that waits for a click does not wake: for 32 s at the greeting, then at every
# step of a turn and at the reveal for 2 s, the real program's main thread makes no system
# call (strace on that thread alone; the one line it shows is the wait it attached to).
# Usage: idle_test.sh ZORBELIO XSHOT
zorbelio=$1 xshot=$2
source "$(dirname "$0")/xsession.sh"
need_strace
start_x --no-wm
start_app

# still WHERE [SECONDS [WATCHES]]: that long (2 s unless told) the main thread makes no system
# call but the wait strace found it in, which it shows unfinished ("<detached ...>") when it
# lets go. On a loaded machine the click's own work may outlast the first watch, so a watch
# that saw a wake-up is followed by another, up to WATCHES (3 unless told): a program that
# wakes on a timer wakes in every one.
still() {
    local woke watches=${3:-3}
    sleep 0.3  # the click's own work and repaint are done, on an idle machine
    while ((watches-- > 0)); do
        timeout -s INT "${2:-2}" strace -qq -p "$app" -o "$work/idle" 2>/dev/null
        woke=$(grep -v '<detached \.\.\.>$' "$work/idle")
        [[ -z $woke ]] && return
    done
    fail "at $1 the waiting program woke $(wc -l <<<"$woke") times in ${2:-2} s: $(head -n 3 <<<"$woke")"
}
# Longer at the greeting, and once: Qt's housekeeping timers (its pixmap cache flushes every
# 30 s) show.
still "the greeting" 32 1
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
exit_by_esci 5
echo "idle: no wake-up in 32 s at the greeting, nor in 2 s at each of $steps clicks and at the reveal"
