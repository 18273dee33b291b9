#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The design on screens of every size, in real windows: in the compact arrangement where the
# screen is smaller than the design (a phone upright and lying, small laptops), legible, easy
# to tap and fully playable there; filling a wide screen with --fit; zoomed by the keys in
# the middle of a turn without losing it. One screen a run, so that CTest runs them side by side.
# Usage: every_screen_test.sh ZORBELIO XSHOT LAYOUT_PROBE SCREEN [SCREENSHOT_DIR]
#   SCREEN: WIDTHxHEIGHT, smaller than the design (compact); fit (1920x1080 with --fit); zoom
zorbelio=$1 xshot=$2 probe=$3 screen=$4 shots=${5:-}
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
    local rect
    for rect in "$step_box" "$exit_box" "$message_box" "$address_box"; do
        on_screen $rect || fail "a control is off the ${width}x$height screen, at $rect"
    done
    for rect in "$step_box" "$exit_box"; do
        (($(count $rect $blue) < 10)) || fail "no button drawn at $rect on ${width}x$height"
    done
}

# In the compact arrangement: buttons easy to tap, apart, and nothing over anything else.
check_compact() {
    local a b
    for a in "$step_box" "$exit_box"; do
        awk '{ exit !($3 >= 48 && $4 >= 48) }' <<<"$a" || fail "a button smaller than 48x48 on ${width}x$height: $a"
    done
    for a in "$table" "$message_box" "$step_box" "$exit_box" "$address_box"; do
        for b in "$table" "$message_box" "$step_box" "$exit_box" "$address_box"; do
            [[ $a == "$b" ]] && continue
            awk -v a="$a" -v b="$b" 'BEGIN { split(a, p); split(b, q);
                exit !(p[1] + p[3] + 8 <= q[1] || q[1] + q[3] + 8 <= p[1] || p[2] + p[4] + 8 <= q[2] || q[2] + q[4] + 8 <= p[2]) }' ||
                fail "$a and $b are not 8 pixels apart on ${width}x$height"
        done
    done
    # The message's yellow letters are in its box.
    (($(count $message_box $yellow) > 50)) || fail "no message drawn in $message_box on ${width}x$height"
}

# All 100 numbers on screen, and the 12 multiples of 9 showing the same symbol; read from
# one grab of the screen (a grab a cell would take minutes under the sanitizers).
# number_cell N: where number N is drawn: as the layout probe found it (a compact
# arrangement's packed cells), or else its design cell, mapped.
number_cell() {
    if ((${#number_cells[@]})); then echo "${number_cells[$1]}"; else mapped $((100 * ($1 % 6))) $((30 * ($1 / 6))) 50 30; fi
}
check_table() {
    local n cell area queries=() answers differs=0 lit
    for n in $(seq 0 99); do
        cell=$(number_cell $n)
        on_screen $cell || fail "number $n is off the ${width}x$height screen, at $cell"
        if ((${#symbol_areas[@]})); then area=${symbol_areas[$n]}; else area=$(symbol_area $n); fi
        queries+=("count $cell $white" "hash $area")
    done
    mapfile -t answers < <(printf '%s\n' "${queries[@]}" | "$xshot" batch 2>/dev/null)
    ((${#answers[@]} == 200)) || fail "the screen could not be read: ${#answers[@]} of 200 answers"
    # Smaller digits have fewer pixels of the pure colour.
    lit=$(awk -v s="$viewport_scale" 'BEGIN { n = int(10 * s * s + 0.5); print (n < 4) ? 4 : (n > 10 ? 10 : n) }')
    for n in $(seq 0 99); do
        ((answers[2 * n] > lit)) || fail "number $n not drawn at $(number_cell $n) (scale $viewport_scale)"
        if ((n % 9 == 0)); then
            [[ ${answers[2 * n + 1]} == "${answers[1]}" ]] || fail "the symbol at $n is not the one at 0"
        elif [[ ${answers[2 * n + 1]} != "${answers[1]}" ]]; then
            differs=1
        fi
    done
    # Any other number may carry the secret by chance, but not all 88 of them.
    ((differs)) || fail "every cell shows the same symbol: no table drawn?"
}


# Smaller than the design: the compact arrangement, and a whole turn under real clicks (a
# Linux phone's screen, 360 x 720 under Phosh, upright and turned; small laptops).
compact() {
    local size=$1
    width=${size%x*} height=${size#*x}
    start_x
    compact_viewport "$probe"
    start_app
    check_controls
    check_compact
    click_step
    wait_for 5 table_shown || fail "no table after the first click on $size"
    check_table
    [[ -z "$shots" || $size != 360x720 ]] || "$xshot" save "$shots/upright.png" 2>/dev/null
    play_to_reveal
    exit_by_esci 2
    echo "$size: $compact_arrangement, table at ${viewport_scale:0:5} from $viewport_x,$viewport_y; whole turn and ESCI"
}

# A wide screen with --fit: the design 1.8 times over, centred, the background either side.
fitted() {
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
    echo "1920x1080: --fit at 1.8, centred, the background either side"
}

# Zoomed by the keys in the middle of a turn: the same table and the same step.
zoomed() {
    width=1920 height=1080
    start_x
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
    echo "1920x1080: Ctrl+Plus and Ctrl+0 kept the table and the step"
}

case $screen in
fit) fitted ;;
zoom) zoomed ;;
*x*) compact "$screen" ;;
*) echo "every_screen_test.sh: no such screen: $screen" >&2; exit 2 ;;
esac
