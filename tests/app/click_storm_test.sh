#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 1,000 real pointer clicks on the step button as fast as the X server takes them, mixed
# with Tab and Space, most of them too soon after a step to be one (one press, one step):
# afterwards the program still runs, answers the next click, and shows a consistent step (the
# message, the caption and the table or the revealed symbol agree).
# Usage: click_storm_test.sh ZORBELIO XSHOT
zorbelio=$1 xshot=$2
source "$(dirname "$0")/xsession.sh"
# No window manager: its click-to-focus grab holds pointer events back while keys go
# through, so a Space meant for the step button could overtake its click and land on ESCI.
start_x --no-wm
start_app

# How each step looks, learnt from turns played one click at a time until one shows the
# optional step 5: step_of[message hash] = 1 to 5, or 6 for the reveal; caption_of[step].
declare -A step_of caption_of
snapshot() { echo "$(region_hash $message) $(region_hash $caption)"; }
learn() {
    local turns shots
    for ((turns = 0; turns < 40; turns++)); do
        shots=()
        click_step
        shots+=("$(snapshot)")
        until revealed; do click_step; shots+=("$(snapshot)"); done
        ((${#shots[@]} == 6)) || continue
        local step shot
        for step in 1 2 3 4 5 6; do
            shot=(${shots[step - 1]})
            step_of[${shot[0]}]=$step
            caption_of[$step]=${shot[1]}
        done
        return
    done
    fail "40 turns in a row skipped step 5"
}
learn

# step_now: the step the screen shows, checked for consistency; fails if it is none.
step_now() {
    local shot step
    shot=($(snapshot))
    step=${step_of[${shot[0]}]:-}
    [[ -n "$step" ]] || fail "the message is none of the trick's"
    [[ ${shot[1]} == "${caption_of[$step]}" ]] || fail "step $step's message under another caption"
    if ((step == 6)); then
        revealed || fail "the reveal's message without the revealed symbol alone"
    else
        table_shown || fail "step $step's message without the table"
        none_of $result $cyan || fail "step $step shows the result symbol over the table"
    fi
    echo "$step"
}

# The storm: 100 rounds of 5 clicks, Tab (to ESCI), 5 clicks (back on the step button),
# Tab and Shift+Tab (to ESCI and back: forwards, the table comes next while it is drawn)
# and Space. Focus never rests on ESCI at a Space.
storm=()
for ((round = 0; round < 100; round++)); do
    storm+=(click --repeat 5 --delay 0 1 key --delay 0 Tab click --repeat 5 --delay 0 1 key --delay 0 Tab shift+Tab space)
done
xdotool "${storm[@]}"

# Settled: the same screen three times running, 0.2 s apart; the storm's last step came before.
wait_for 60 settled 3 0.2 || fail "the screen kept changing after the storm"
stepped=$EPOCHREALTIME
kill -0 "$app" 2>/dev/null || { wait "$app"; fail "the program did not survive the storm (exit status $?)"; }
step=$(step_now) || exit 1

# Still answering: the next click moves on to the next step.
click_step
next=$(step_now) || exit 1
case $step in
4) [[ $next == 5 || $next == 6 ]] ;;
6) [[ $next == 1 ]] ;;
*) [[ $next == $((step + 1)) ]] ;;
esac || fail "step $step was followed by step $next"

exit_by_esci 1 "a click on ESCI after the storm"
echo "click storm: 1000 clicks, 300 Tabs and Shift+Tabs, 100 Spaces held; step $step afterwards, then $next; ESCI ended it"
