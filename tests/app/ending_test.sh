#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One way of ending, at every step of a turn: "ESCI" and the window manager's close request
# each end the program within one second with status 0, and SIGTERM ends it within one
# second. When the X server goes away under it (x-gone), the program exits with a non-zero
# status. Each way is an entry of its own, so that the four run side by side.
# Usage: ending_test.sh ZORBELIO XSHOT WAY   (WAY: ESCI, close, SIGTERM or x-gone)
zorbelio=$1 xshot=$2 way=${3:?usage: ending_test.sh ZORBELIO XSHOT ESCI|close|SIGTERM|x-gone}
source "$(dirname "$0")/xsession.sh"
start_x

# go_to_step STAGE: from the greeting (0), clicks on to step 1 to 5, or 6 for the reveal.
go_to_step() {
    local step=$1 i tries
    if ((step <= 4)); then
        for ((i = 0; i < step; i++)); do click_step; done
    elif ((step == 6)); then
        click_step
        until revealed; do click_step; done
    else
        # Step 5 shows only when the coin toss at step 4 says so: play turns until it does.
        for ((tries = 0; tries < 40; tries++)); do
            for i in 1 2 3 4 5; do click_step; done
            table_shown && return
        done
        fail "40 turns in a row skipped step 5"
    fi
}

case $way in
ESCI | close | SIGTERM)
    for step in 0 1 2 3 4 5 6; do
        start_app
        go_to_step $step
        [[ $way == ESCI ]] && point_at $exit_button
        asked=$EPOCHREALTIME
        case $way in
        ESCI) xdotool click 1; wanted=0 ;;
        close) wmctrl -i -c "$window"; wanted=0 ;;
        SIGTERM) kill -TERM "$app"; wanted=$((128 + 15)) ;;  # the default action: at once
        esac
        ends_within 1 "$way at step $step" $wanted
        quiet_run
        echo "step $step, $way: ended in $(elapsed_ms) ms"
    done
    exit 0
    ;;
x-gone) ;;
*) fail "no such way of ending: $way" ;;
esac

# The X server dies under the program: it must notice and exit with an error status.
start_app
click_step
kill -KILL "$xserver"
asked=$EPOCHREALTIME
{ wait "$xserver"; } 2>/dev/null
forget_display  # a killed server leaves its socket and lock behind
while kill -0 "$app" 2>/dev/null; do
    elapsed_over 5 && fail "still running 5 s after the X server went away"
    sleep 0.01
done
wait "$app"
rc=$?
((rc != 0)) || fail "exit status 0 after losing the X server"
echo "X server gone: exit status $rc after $(elapsed_ms) ms"
