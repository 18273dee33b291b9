#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The design on screens of every size, in real windows: fitted and centred where the screen
# is smaller than the design, and fully playable there; filling a wide screen with --fit;
# zoomed by the keys in the middle of a turn without losing it.
# Usage: every_screen_test.sh ZORBELIO XSHOT [SCREENSHOT_DIR]
zorbelio=$1 xshot=$2 shots=${3:-}
source "$(dirname "$0")/xsession.sh"

# symbol_area N: the symbol beside number N on the screen, less the rows' edges, where the
# tails of the neighbouring rows' pictographs may reach; the same size for every N.
symbol_area() {
    awk -v s="$viewport_scale" -v ox="$viewport_x" -v oy="$viewport_y" -v x=$((100 * ($1 % 6) + 50)) -v y=$((30 * ($1 / 6))) '
        function r(v) { return int(v + 0.5) }
        BEGIN { e = int(4 * s + 0.999); print ox + r(x * s), oy + r(y * s) + e, int(45 * s), int(22 * s) - e }'
}
on_screen() { awk -v w="$width" -v h="$height" '{ exit !($1 >= 0 && $2 >= 0 && $1 + $3 <= w && $2 + $4 <= h) }' <<<"$*"; }

# Both buttons, the message and the address wholly on screen, the buttons drawn there.
check_controls() {
    local name rect
    for name in "645 520 123 32" "645 561 123 32" "612 120 185 363" "3 581 118 16"; do
        rect=$(mapped $name)
        on_screen $rect || fail "$name of the design is off the ${width}x$height screen, at $rect"
    done
    for name in "645 520 123 32" "645 561 123 32"; do
        (($(count $(mapped $name) $blue) < 10)) || fail "no button drawn at $(mapped $name) on ${width}x$height"
    done
}

# All 100 numbers on screen, and the 12 multiples of 9 showing the same symbol; read from
# one grab of the screen (a grab a cell would take minutes under the sanitizers).
check_table() {
    local n cell queries=() answers differs=0
    for n in $(seq 0 99); do
        cell=$(mapped $((100 * (n % 6))) $((30 * (n / 6))) 50 30)
        on_screen $cell || fail "number $n is off the ${width}x$height screen, at $cell"
        queries+=("count $cell $white" "hash $(symbol_area $n)")
    done
    mapfile -t answers < <(printf '%s\n' "${queries[@]}" | "$xshot" batch 2>/dev/null)
    ((${#answers[@]} == 200)) || fail "the screen could not be read: ${#answers[@]} of 200 answers"
    for n in $(seq 0 99); do
        ((answers[2 * n] > 10)) || fail "number $n not drawn at $(mapped $((100 * (n % 6))) $((30 * (n / 6))) 50 30) (scale $viewport_scale)"
        if ((n % 9 == 0)); then
            [[ ${answers[2 * n + 1]} == "${answers[1]}" ]] || fail "the symbol at $n is not the one at 0"
        elif [[ ${answers[2 * n + 1]} != "${answers[1]}" ]]; then
            differs=1
        fi
    done
    # Any other number may carry the secret by chance, but not all 88 of them.
    ((differs)) || fail "every cell shows the same symbol: no table drawn?"
}


# Smaller than the design: fitted, centred, and a whole turn under real clicks.
for size in 640x480 800x480 1024x576; do
    width=${size%x*} height=${size#*x}
    start_x
    fit_viewport
    start_app
    check_controls
    click_step
    wait_for 5 table_shown || fail "no table after the first click on $size"
    check_table
    play_to_reveal
    exit_by_esci 2
    stop_x
    echo "$size: fitted at scale $viewport_scale, offset $viewport_x,$viewport_y; whole turn and ESCI"
done

# A wide screen with --fit: the design 1.8 times over, centred, the background either side.
width=1920 height=1080
start_x
app_args=(--fit)
fit_viewport
[[ "$viewport_scale $viewport_x $viewport_y" == "1.8 240 0" ]] || fail "the fit of 1920x1080 is $viewport_scale at $viewport_x,$viewport_y"
start_app
check_controls
for side in "0 0 240 1080" "1680 0 240 1080"; do
    (($(count $side $blue) == 240 * 1080)) || fail "something is drawn beside the centred design, at $side"
done
click_step
wait_for 5 table_shown || fail "no table after the first click with --fit"
check_table
[[ -z "$shots" ]] || "$xshot" save "$shots/fitted.png" 2>/dev/null
exit_by_esci 2

# Zoomed by the keys in the middle of a turn: the same table and the same step.
app_args=()
set_viewport 1
start_app
click_step
wait_for 5 table_shown || fail "no table after the first click"
click_step
table_before=$(region_hash $table) message_before=$(region_hash $message)
xdotool key ctrl+plus
set_viewport 1.25
# Number 99 at its zoomed place, where the unzoomed table has only background.
wait_for 5 more_than 10 $(mapped 300 480 50 30) $white || fail "no table at the zoomed place after Ctrl+Plus"
check_table
check_controls
xdotool key ctrl+0
set_viewport 1
hash_is() { [[ $(region_hash "${@:2}") == "$1" ]]; }
wait_for 5 hash_is "$table_before" $table ||
    fail "Ctrl+0 did not bring back the same table"
[[ $(region_hash $message) == "$message_before" ]] || fail "the zoom changed the step's message"
click_step  # the turn goes on: step 3, over the same table
[[ $(region_hash $table) == "$table_before" ]] || fail "the step after a zoom dealt a new table"
exit_by_esci 2
echo "1920x1080: --fit at 1.8, centred; Ctrl+Plus and Ctrl+0 kept the table and the step"
