#!/usr/bin/env bash
# The real program in a real X server with a window manager: it covers the screen with no
# frame and out of the taskbar, plays a whole turn under real pointer clicks, and ends at
# once, with exit code 0, on the window manager's close request and on "ESCI".
# Usage: real_window_test.sh ZORBELIO XSHOT SCREENSHOT_DIR
set -uo pipefail
zorbelio=$1 xshot=$2 shots=$3
width=1280 height=800  # larger than the design, so the background shows around it
mkdir -p "$shots"
work=$(mktemp -d)
pids=()

fail() { echo "FAIL: $*" >&2; exit 1; }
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
count() { "$xshot" count "$@" 2>/dev/null; }       # X Y W H R G B
region_hash() { "$xshot" hash "$@" 2>/dev/null; }  # X Y W H
more_than() { (($(count "${@:2}") > $1)); }        # N X Y W H R G B
none_of() { (($(count "$@") == 0)); }              # X Y W H R G B
hash_differs() { [[ $(region_hash "${@:2}") != "$1" ]]; }

table="0 0 600 510" message="612 120 185 363" result="315 244 120 120"
yellow="255 255 0" white="255 255 255" cyan="0 255 255" blue="0 0 125"
step_button="706 536" exit_button="706 577"

# A display nobody uses, its X server and a window manager.
for n in $(seq 90 199); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { export DISPLAY=:$n; break; }
done
Xvfb "$DISPLAY" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
wait_for 10 xdpyinfo || fail "Xvfb did not start on $DISPLAY"
openbox >/dev/null 2>&1 &
pids+=($!)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

# start: launches the program and waits for its window and first frame; sets $app, $window.
start() {
    "$zorbelio" >"$work/out" 2>"$work/err" &
    app=$!
    pids+=("$app")
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^ZORBELIO$' | head -n 1)
    [[ -n "$window" ]] || fail "no ZORBELIO window appeared"
    wait_for 10 more_than 9999 1100 700 100 100 $blue || fail "the first frame never showed the background"
}

# point_at X Y: moves the pointer there and waits for it; a --sync move to where the
# pointer already is would wait for a motion that never comes.
point_at() {
    local here
    here=$(xdotool getmouselocation --shell | grep -E '^[XY]=' | tr '\n' ' ')
    [[ "$here" == "X=$1 Y=$2 " ]] || xdotool mousemove --sync "$1" "$2"
}

# click_step: clicks the step button and waits for the message to change.
click_step() {
    local before
    before=$(region_hash $message)
    xdotool click 1
    wait_for 5 hash_differs "$before" $message || fail "the message did not change after a click"
}

# ends_within_two_seconds: the program is gone within 2 s, with exit code 0.
ends_within_two_seconds() {
    local deadline=$((SECONDS + 2))
    while kill -0 "$app" 2>/dev/null; do
        ((SECONDS <= deadline)) || fail "still running 2 s after $1"
        sleep 0.05
    done
    wait "$app"
    local rc=$?
    ((rc == 0)) || fail "exit code $rc after $1"
}

start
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

# At start: the greeting, no table.
more_than 100 $message $yellow || fail "no greeting"
none_of $table $yellow || fail "a table shows before the first click"

# Step 1: the table. A real pointer click: move there first, then press.
point_at $step_button
before=$(region_hash $message)
xdotool click 1
wait_for 5 more_than 5000 $table $yellow || fail "no table after the first click"
wait_for 5 hash_differs "$before" $message || fail "no new message after the first click"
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

click_step  # step 2: add the digits
"$xshot" save "$shots/mid-turn.png" 2>/dev/null
click_step  # step 3
click_step  # step 4: look up the symbol; a coin toss may skip step 5
click_step
if ! none_of $table $yellow; then
    click_step  # step 5 was shown; this click reveals
fi
# The reveal: the table gone, the symbol in cyan.
none_of $table $yellow || fail "the table is still there at the reveal"
none_of $table $white || fail "numbers are still there at the reveal"
more_than 100 $result $cyan || fail "no cyan symbol at the reveal"
"$xshot" save "$shots/reveal.png" 2>/dev/null

# The window manager's close request ends the program.
wmctrl -i -c "$window"
ends_within_two_seconds "the window manager's close request"
[[ ! -s "$work/out" && ! -s "$work/err" ]] || fail "a normal run printed: $(cat "$work/out" "$work/err")"

# "ESCI" in the middle of a turn ends it too.
start
point_at $step_button
xdotool click 1
wait_for 5 more_than 5000 $table $yellow || fail "no table after the first click"
point_at $exit_button
xdotool click 1
ends_within_two_seconds "a click on ESCI"
[[ ! -s "$work/out" && ! -s "$work/err" ]] || fail "a normal run printed: $(cat "$work/out" "$work/err")"
echo "real window: whole turn, close request and ESCI all passed"
