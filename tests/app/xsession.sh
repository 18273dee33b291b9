# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-window tests: an X server of their own, the program in it, and ways
# to read the screen and wait for it. Source it after setting $zorbelio and $xshot.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/xvfb.sh"
work=$(mktemp -d)
pids=()

yellow="255 255 0" white="255 255 255" cyan="0 255 255" blue="0 0 125"

# One press, one step: the program ignores a press of the step button that comes less than this
# many milliseconds after the press that changed the step (the core's stepPressInterval, from the
# facts every build writes, which the build names in ZORBELIO_FACTS); exported for the tests' own
# clients.
step_press_interval=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["stepPressInterval"])' \
    "${ZORBELIO_FACTS:-}" 2>/dev/null)
[[ $step_press_interval =~ ^[0-9]+$ ]] ||
    { echo "FAIL: no stepPressInterval in the core's facts '${ZORBELIO_FACTS:-}' (ZORBELIO_FACTS)" >&2; exit 1; }
export ZORBELIO_STEP_PRESS_INTERVAL=$step_press_interval

# The mapping from the 800 x 600 design to the screen, as the program makes it: a scale
# and an offset; the design's own pixels at the top-left until told otherwise.
viewport_scale=1 viewport_x=0 viewport_y=0
number_cells=() symbol_areas=()  # a compact arrangement's packed cells, from the layout probe
# mapped X Y W H: a design rectangle in screen pixels (edges rounded, as the program does).
mapped() {
    awk -v s="$viewport_scale" -v ox="$viewport_x" -v oy="$viewport_y" -v x="$1" -v y="$2" -v w="$3" -v h="$4" '
        function r(v) { return int(v + 0.5) }
        BEGIN { x0 = ox + r(x * s); y0 = oy + r(y * s); print x0, y0, ox + r((x + w) * s) - x0, oy + r((y + h) * s) - y0 }'
}
# centre_of X Y W H: the screen point at the middle of a design rectangle.
centre_of() { mapped "$@" | awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'; }
# set_viewport SCALE: that scale, centred on the $width x $height screen (1 alone: the design at 0, 0).
set_viewport() {
    viewport_scale=$1
    if [[ $1 == 1 ]]; then
        viewport_x=0 viewport_y=0
    else
        read -r viewport_x viewport_y < <(awk -v s="$1" -v w="${width:-1280}" -v h="${height:-800}" \
            'BEGIN { print int((w - 800 * s) / 2 + 0.5), int((h - 600 * s) / 2 + 0.5) }')
    fi
    # The design's regions, in screen pixels.
    table=$(mapped 0 0 600 510) message=$(mapped 612 120 185 363) caption=$(mapped 650 524 113 24)
    result=$(mapped 315 244 120 120)
    step_button=$(centre_of 645 520 123 32) exit_button=$(centre_of 645 561 123 32)
    step_box=$(mapped 645 520 123 32) exit_box=$(mapped 645 561 123 32) address_box=$(mapped 3 581 118 16)
    message_box=$message
    background_area=$(mapped 200 530 400 45)  # only the background: between the table and the address
}
# compact_viewport PROBE: the compact arrangement of a $width x $height screen, where the
# core's layout (tests/app/layout_probe) puts each control, and each cell of its packed table
# (number_cells, symbol_areas).
compact_viewport() {
    local box_Command2 box_Command1 box_Label1 box_Label2 box_lblResult box_tableCanvas arrangement corner_rect table_rect
    eval "$("$1" "$width" "$height" | grep -E '^(arrangement|box_|viewport_|corner_rect|table_rect|number_cells|symbol_areas)')"
    [[ $arrangement != designed ]] || fail "${width}x$height has no compact arrangement"
    compact_arrangement=$arrangement
    table=$box_tableCanvas result=$box_lblResult
    step_box=$box_Command2 exit_box=$box_Command1 message_box=$box_Label1 address_box=$box_Label2
    message=$box_Label1
    step_button=$(awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }' <<<"$step_box")
    exit_button=$(awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }' <<<"$exit_box")
    caption=$(awk '{ print $1 + 5, $2 + 4, $3 - 10, $4 - 8 }' <<<"$step_box")
    background_area=$corner_rect  # the table's empty corner, past 99
}
# fit_viewport: the scale that shows the whole design on the screen, min(width / 800, height / 600).
fit_viewport() {
    set_viewport "$(awk -v w="${width:-1280}" -v h="${height:-800}" \
        'BEGIN { s = w / 800; if (h / 600 < s) s = h / 600; print (s == 1) ? 1 : s }')"
}
set_viewport 1

fail() {
    local log
    echo "FAIL: $*" >&2
    if [[ -s "$work/err" ]]; then
        echo "the program printed:" >&2
        head -c 4000 "$work/err" >&2
    fi
    for log in xvfb openbox; do
        if [[ -s "$work/$log.log" ]]; then
            echo "$log printed (last lines):" >&2
            tail -n 20 "$work/$log.log" >&2
        fi
    done
    exit 1
}
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
    local deadline=$((SECONDS + $1)); shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
count() { "$xshot" count "$@" 2>/dev/null; }       # X Y W H R G B [NEAR]
region_hash() { "$xshot" hash "$@" 2>/dev/null; }  # X Y W H
more_than() { (($(count "${@:2}") > $1)); }        # N X Y W H R G B [NEAR]
none_of() { (($(count "$@") == 0)); }              # X Y W H R G B
hash_differs() { [[ $(region_hash "${@:2}") != "$1" ]]; }
# A table is drawn: its symbols' yellow (or nearly, on a thin stroke), 5000 pixels at the
# design's size, fewer when smaller.
# A table: its white numbers (the greeting's choice of language, in the table's place, is yellow
# alone) and its yellow pictographs.
table_shown() {
    local enough
    enough=$(awk -v s="$viewport_scale" 'BEGIN { print int(5000 * (s < 1 ? s * s : 1)) }')
    more_than "$enough" $table $white 64 && more_than "$enough" $table $yellow 64
}
# The revealed symbol is cyan where nothing else is. Some pictographs are thin, and fitted
# to a small screen smaller still: at 32 pixels a thin one has barely 20 pixels of the pure
# colour, so its strokes are counted with their antialiased edges (every channel within
# $stroke of cyan: three quarters covered or more), 70 or more of them for any symbol there.
stroke=64
revealed() { none_of $table $yellow && none_of $table $white && more_than 20 $result $cyan $stroke; }

# start_x [--no-wm]: a $width x $height X server of the test's own (see xvfb.sh), with a
# window manager unless told otherwise; sets DISPLAY and $xserver. The server's and the
# window manager's output go to the test's work folder, shown when the test fails.
start_x() {
    if ! command -v Xvfb >/dev/null; then
        echo "SKIP: Xvfb is not installed (scripts/install-deps installs it)"
        exit 77
    fi
    start_xvfb "${width:-1280}x${height:-800}" "$work/xvfb.log" || fail "Xvfb did not start"
    pids+=("$xserver")
    [[ "${1:-}" == "--no-wm" ]] && return
    openbox >"$work/openbox.log" 2>&1 &
    wm=$!
    pids+=("$wm")
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
}

# need_strace: skips the test where strace cannot trace (no ptrace), and keeps LeakSanitizer,
# which stops the world with ptrace, out of a traced program's way.
need_strace() {
    if ! strace -qq -o /dev/null true 2>/dev/null; then
        echo "SKIP: strace cannot trace here (no ptrace)"
        exit 77
    fi
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# background_shows: a part of the window that only the background covers shows its colour.
background_shows() {
    more_than "$(awk '{ print int($3 * $4 / 2) }' <<<"$background_area")" $background_area $blue
}

# stop_x: ends the X server that start_x started, and its window manager.
stop_x() {
    [[ -n ${wm:-} ]] && { kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; }
    wm=
    stop_xvfb
}

# start_app [COMMAND...]: launches the program with the options in $app_args, through
# COMMAND if given (env, strace...), and waits for its window and its first frame; sets
# $app and $window.
app_args=()
start_app() {
    "$@" "$zorbelio" "${app_args[@]}" >"$work/out" 2>"$work/err" &
    app=$!
    pids+=("$app")
    stepped=  # a new program: no step yet
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZORBELIO$' | head -n 1)
    [[ -n "$window" ]] || fail "no ZORBELIO window appeared"
    wait_for 10 background_shows || fail "the first frame never showed the background"
}

# point_at X Y: moves the pointer there and waits for it; a --sync move to where the
# pointer already is would wait for a motion that never comes.
point_at() {
    local here
    here=$(xdotool getmouselocation --shell | grep -E '^[XY]=' | tr '\n' ' ')
    [[ "$here" == "X=$1 Y=$2 " ]] || xdotool mousemove --sync "$1" "$2"
}

# settled [LOOKS [GAP]]: the screen shows one whole frame, alike in LOOKS grabs (2) GAP
# seconds apart (0.1). A frame reaches the X server in several pieces (the message, the
# table, the symbol), and a grab may come between them.
settled() {
    local looks=${1:-2} gap=${2:-0.1} first next
    first=$(region_hash 0 0 "${width:-1280}" "${height:-800}")
    [[ -n $first ]] || return 1
    while ((--looks > 0)); do
        sleep "$gap"
        next=$(region_hash 0 0 "${width:-1280}" "${height:-800}")
        [[ $next == "$first" ]] || return 1
    done
}

# paced: waits until a press of the step button now comes the step presses' interval (and 20 ms
# more) after the last step seen ($stepped, from $EPOCHREALTIME), so that the program takes it.
stepped=
paced() {
    [[ -n $stepped ]] || return 0
    local now=${EPOCHREALTIME/[!0-9]/} then=${stepped/[!0-9]/} wait
    wait=$((10#$then + (step_press_interval + 20) * 1000 - 10#$now))
    ((wait > 0)) && pause "$((wait / 1000000)).$(printf '%06d' $((wait % 1000000)))"
    return 0
}
# click_step: clicks the step button at a player's pace and waits for the message to change,
# and for the rest of that step's frame.
click_step() {
    local before
    point_at $step_button
    before=$(region_hash $message)
    paced
    xdotool click 1
    wait_for 5 hash_differs "$before" $message || fail "the message did not change after a click"
    stepped=$EPOCHREALTIME  # the click that changed it came before now
    wait_for 5 settled || fail "the screen did not settle after a click"
}

# play_to_reveal: after a turn's first click, clicks on until the reveal shows (a turn
# takes 5 or 6 clicks); sets $clicks to the clicks of the turn.
play_to_reveal() {
    clicks=1
    until revealed; do
        click_step
        ((++clicks <= 6)) || fail "no reveal after 6 clicks (${width:-1280}x${height:-800})"
    done
}

# The sanitizer build runs the program two to three times slower, and its exit checks the
# whole heap for leaks (on Debian 13, ESCI there took up to 1.1 s under a busy suite, the
# normal build's 0.2 s): its test preset sets ZORBELIO_TIME_SCALE=3, and each time limit
# below (whole seconds) is then that many times the normal build's, which holds the program
# to the limits themselves.
time_scale=${ZORBELIO_TIME_SCALE:-1}
[[ $time_scale =~ ^[1-9][0-9]*$ ]] || time_scale=1
limit_text() {
    if ((time_scale > 1)); then echo "$(($1 * time_scale)) s ($1 s times $time_scale, for the sanitizers)"; else echo "$1 s"; fi
}

# ends_within SECONDS WHAT STATUS: the program is gone within SECONDS of $asked (taken
# from $EPOCHREALTIME just before the request), with exit status STATUS.
ends_within() {
    local limit=$1 what=$2 wanted=$3 rc
    while kill -0 "$app" 2>/dev/null; do
        elapsed_over "$limit" && fail "still running $(limit_text "$limit") after $what"
        pause 0.01
    done
    wait "$app"
    rc=$?
    elapsed_over "$limit" && fail "took more than $(limit_text "$limit") to end after $what"
    ((rc == wanted)) || fail "exit status $rc after $what, not $wanted"
}
# Time is kept in bash alone, with no program started at each look: on a busy machine the
# test's own programs would take a share of the very time it measures. $EPOCHREALTIME's
# separator is the locale's (a comma in many); the tests leave the locale as they find it,
# since the program must be quiet in any.
exec {pause_fd}<> <(:)  # a pipe that never has anything to read: read -t on it waits
pause() { read -rt "$1" -u "$pause_fd" _ || :; }
elapsed_us() {
    local now=${EPOCHREALTIME/[!0-9]/} start=${asked/[!0-9]/}
    elapsed=$((10#$now - 10#$start))
}
elapsed_over() { elapsed_us; ((elapsed > $1 * 1000000 * time_scale)); }
elapsed_ms() { elapsed_us; echo $((elapsed / 1000)); }

# ends_by_esci SECONDS [WHAT]: clicks ESCI; the program must be gone within SECONDS, with
# status 0. exit_by_esci: the same, and the run printed nothing.
ends_by_esci() {
    point_at $exit_button
    asked=$EPOCHREALTIME
    xdotool click 1
    ends_within "$1" "${2:-a click on ESCI}" 0
}
exit_by_esci() {
    ends_by_esci "$@"
    quiet_run
}

# quiet_run: a normal run printed nothing.
quiet_run() {
    [[ ! -s "$work/out" && ! -s "$work/err" ]] || fail "a normal run printed: $(cat "$work/out" "$work/err")"
}
