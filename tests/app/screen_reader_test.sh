#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ZORBELIO through a real screen-reader client: a private session bus with the AT-SPI
# registry, the program in an X server of its own, and screen_reader_client.py reading it
# with pyatspi through a whole turn; then ESCI ends it as usual, with nothing printed. Then
# once more with the bus only at its standard place and DBUS_SESSION_BUS_ADDRESS unset.
# The first turn under an English locale and LANGUAGE=de, which change nothing. With a
# language, the turn alone in that language (--lingua CODE), its texts from TURN_TEXTS, and the
# greeting's choice of language read in each language's own.
# ESCI is where the core's layout puts it in that language (LAYOUT_PROBE): on the left, mirrored,
# for Arabic.
# Usage: screen_reader_test.sh ZORBELIO XSHOT [TURN_TEXTS CODE LAYOUT_PROBE]
zorbelio=$1 xshot=$2 turn_texts=${3:-} language=${4:-} layout_probe=${5:-}
client=$(cd "$(dirname "$0")" && pwd)/screen_reader_client.py
width=1280 height=800
source "$(dirname "$0")/xsession.sh"
for needed in dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd /usr/bin/python3; do
    command -v "$needed" >/dev/null ||
        { echo "SKIP: $needed is not installed (scripts/install-deps test installs it)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIP: pyatspi is not installed (scripts/install-deps test installs python3-pyatspi)"; exit 77; }

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# start_bus [ADDRESS]: a session bus of the test's own, on the display in use (the
# accessibility bus it starts follows that display, and ends with it); exports its address.
start_bus() {
    local address
    address=$(dbus-daemon --session --fork --nopidfile ${1:+--address="$1"} --print-address=1 --print-pid=3 \
        3>"$work/bus.pid") || fail "no session bus"
    pids+=("$(cat "$work/bus.pid")")
    export DBUS_SESSION_BUS_ADDRESS=$address
}
stop_bus() { kill "$(cat "$work/bus.pid")"; }
# The bridge is on whenever a registry is there, as with a screen reader running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

if [[ -n $language ]]; then
    app_args=(--lingua "$language")
    "$turn_texts" "$language" >"$work/texts.json" || fail "no texts for $language"
    export ZORBELIO_SPOKEN_TEXTS=$work/texts.json ZORBELIO_TURN_TEXTS=$turn_texts
fi
start_x --no-wm
start_bus
# Italian, as written, whatever the locale and LANGUAGE ask for, unless --lingua asks.
start_app env LANG=en_US.UTF-8 LANGUAGE=de:en
/usr/bin/python3 "$client" "$width" "$height" || fail "the screen-reader client found a fault"
if [[ -n $language ]]; then
    eval "$("$layout_probe" "$width" "$height" "$language" | grep '^box_Command1=')"
    exit_button=$(awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }' <<<"$box_Command1")
fi
point_at $exit_button
asked=$EPOCHREALTIME
xdotool click 1
ends_within 2 "a click on ESCI" 0
quiet_run
if [[ -n $language ]]; then
    echo "screen reader: the whole turn in $language"
    exit 0
fi
# The accessibility bus goes with the session bus.
stop_bus

# A session whose bus is only at its standard place, $XDG_RUNTIME_DIR/bus (many Wayland
# sessions started without a display manager): with DBUS_SESSION_BUS_ADDRESS unset the
# program finds it there, as libdbus does, and the client sees it.
start_bus "unix:path=$XDG_RUNTIME_DIR/bus"
start_app env -u DBUS_SESSION_BUS_ADDRESS
/usr/bin/python3 "$client" "$width" "$height" --find-only ||
    fail "with DBUS_SESSION_BUS_ADDRESS unset, the client did not find the program on \$XDG_RUNTIME_DIR/bus"
point_at $exit_button
xdotool click 1
wait "$app"
quiet_run
stop_bus

# On a scaled desktop every object says where it is in the screen's own pixels, as magnifiers
# and mouse review take them: a screen of 1200 x 900 logical pixels at each scale, so the
# design keeps its own size, and cell 54 has its number drawn inside the box it reports.
for scale in 1 1.5 2; do
    stop_x
    read -r width height < <(awk -v s="$scale" 'BEGIN { print 1200 * s, 900 * s }')
    start_x --no-wm
    start_bus
    start_app env QT_SCALE_FACTOR="$scale"
    box=$(/usr/bin/python3 "$client" "$width" "$height" --extents "$scale") ||
        fail "at scale $scale the screen-reader client found a fault"
    read -r x y w h <<<"$box"
    more_than 20 "$x" "$y" $((w / 2)) "$h" $white || fail "at scale $scale cell 54's number is not where it says: $box"
    point_at $(awk -v s="$scale" 'BEGIN { print int(706 * s), int(577 * s) }')  # ESCI's middle
    xdotool click 1
    wait "$app"
    quiet_run
    stop_bus
done
