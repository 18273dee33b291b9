#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server with a window manager: it covers the screen with no
# frame and out of the taskbar, plays a whole turn under real pointer clicks, and ends at
# once, with exit code 0, on the window manager's close request and on "ESCI"; a held Enter
# is one step, and so is a double click: a whole turn of them shows every instruction in order.
# Usage: real_window_test.sh ZORBELIO XSHOT SCREENSHOT_DIR
zorbelio=$1 xshot=$2 shots=$3
width=1280 height=800  # larger than the design, so the background shows around it
source "$(dirname "$0")/xsession.sh"
mkdir -p "$shots"
start_x

start_app
# Covering the whole screen, with no frame, out of the taskbar and the pager.
geometry=$(xwininfo -id "$window")
grep -q "Absolute upper-left X:  0$" <<<"$geometry" || fail "window not at x 0"
grep -q "Absolute upper-left Y:  0$" <<<"$geometry" || fail "window not at y 0"
grep -q "Width: $width$" <<<"$geometry" || fail "window width is not the screen's"
grep -q "Height: $height$" <<<"$geometry" || fail "window height is not the screen's"
xprop -id "$window" _NET_FRAME_EXTENTS | grep -q "= 0, 0, 0, 0" || fail "the window has a frame"
states=$(xprop -id "$window" _NET_WM_STATE)
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$states" || fail "not kept out of the taskbar: $states"
grep -q _NET_WM_STATE_SKIP_PAGER <<<"$states" || fail "not kept out of the pager: $states"

# At start: the greeting, no table; in its place the choice of language, in yellow.
more_than 100 $message $yellow || fail "no greeting"
none_of $table $white || fail "a table shows before the first click"
more_than 2000 $table $yellow || fail "no choice of language on the greeting"

# Each step's message as a click shows it, in order (the hashes of its region).
single=()
note_step() {
    click_step
    single+=("$(region_hash $message)")
}

# Step 1: the table, after a real pointer click.
note_step
wait_for 5 table_shown || fail "no table after the first click"
for n in 0 17 42 99; do
    more_than 20 $((100 * (n % 6))) $((30 * (n / 6))) 50 30 $white || fail "number $n not drawn"
done
# The symbol cells of the multiples of 9, less the rows' edges, which the long tails of
# the neighbouring rows' pictographs may reach into.
secret=$(region_hash 50 3 45 24)
for n in 9 18 27 36 45 54 63 72 81 90 99; do
    [[ $(region_hash $((100 * (n % 6) + 50)) $((30 * (n / 6) + 3)) 45 24) == "$secret" ]] ||
        fail "the symbol at $n is not the one at 0"
done

note_step  # step 2: add the digits
step2=$(region_hash $message)
"$xshot" save "$shots/mid-turn.png" 2>/dev/null
note_step  # step 3
note_step  # step 4: look up the symbol; a coin toss may skip step 5
note_step
if table_shown; then
    note_step  # step 5 was shown; this click reveals
fi
# The reveal: the table gone, the symbol in cyan.
none_of $table $yellow || fail "the table is still there at the reveal"
none_of $table $white || fail "numbers are still there at the reveal"
more_than 100 $result $cyan $stroke || fail "no cyan symbol at the reveal"
"$xshot" save "$shots/reveal.png" 2>/dev/null

# The window manager's close request ends the program.
asked=$EPOCHREALTIME
wmctrl -i -c "$window"
ends_within 2 "the window manager's close request" 0
quiet_run

# "ESCI" in the middle of a turn ends it too.
start_app
click_step
wait_for 5 table_shown || fail "no table after the first click"
exit_by_esci 2

# A held Enter presses the step button once: the X server repeats the key about 25 times a
# second, and each repeat must not be a step.
start_app
click_step
wait_for 5 table_shown || fail "no table after the first click"
dealt=$(region_hash $table)
paced
xdotool keydown Return sleep 1 keyup Return
message_is() { [[ $(region_hash $message) == "$1" ]]; }
wait_for 5 message_is "$step2" || fail "a held Enter did not give exactly one step"
[[ $(region_hash $table) == "$dealt" ]] || fail "a held Enter ran on into a new turn"
sleep 0.5  # nothing more comes of it
[[ $(region_hash $message) == "$step2" ]] || fail "a held Enter went on stepping after it was let go"
exit_by_esci 2

# One press, one step: a double click (two real clicks 90 ms apart) at each step is one step, so
# that a whole turn of them shows every instruction as the turn above did, in order, and then
# the next turn's first; nothing more comes of it.
start_app
doubled=()
while ((${#doubled[@]} < 8)); do
    point_at $step_button
    before=$(region_hash $message)
    paced
    xdotool click --repeat 2 --delay 90 1
    wait_for 5 hash_differs "$before" $message || fail "a double click changed nothing"
    stepped=$EPOCHREALTIME
    wait_for 5 settled || fail "the screen did not settle after a double click"
    doubled+=("$(region_hash $message)")
    ((${#doubled[@]} > 1)) && [[ ${doubled[-2]} == "${single[-1]}" ]] && break  # the reveal, then a new turn
done
# Steps 1 to 4, then step 5 if this turn's coin toss shows it (its own message: the one the
# single clicks showed, if they did), the reveal, and the next turn's first step.
reveal=${single[-1]} harder=
((${#single[@]} == 6)) && harder=${single[4]}
in_order() {
    [[ "${doubled[*]:0:4}" == "${single[*]:0:4}" && ${doubled[-2]} == "$reveal" && ${doubled[-1]} == "${single[0]}" ]] ||
        return 1
    ((${#doubled[@]} == 6)) && return 0
    ((${#doubled[@]} == 7)) || return 1
    if [[ -n $harder ]]; then [[ ${doubled[4]} == "$harder" ]]; else [[ " ${single[*]} " != *" ${doubled[4]} "* ]]; fi
}
named() {  # the messages of these hashes, by the single clicks' turn
    local hash i names=()
    for hash; do
        for ((i = 0; i < ${#single[@]}; i++)); do [[ $hash == "${single[i]}" ]] && break; done
        if ((i == ${#single[@]} - 1)); then names+=(reveal); elif ((i < ${#single[@]})); then names+=("step$((i + 1))")
        else names+=(other); fi
    done
    echo "${names[*]}"
}
in_order || fail "a turn of double clicks showed $(named "${doubled[@]}"); one click at a time: $(named "${single[@]}")"
exit_by_esci 2
echo "real window: whole turn, close request, ESCI, a held Enter and a turn of double clicks all passed"
