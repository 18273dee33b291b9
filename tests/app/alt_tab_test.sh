#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window and Alt+Tab, under openbox with a second window open. As designed it is kept
# out of the taskbar and the pager, and so out of Alt+Tab. With assistive technologies on
# (the AT-SPI bus's IsEnabled, as a desktop sets it when a screen reader starts) it is an
# ordinary window: listed, and Alt+Tab from the other window comes back to it.
# Usage: alt_tab_test.sh ZORBELIO XSHOT
zorbelio=$1 xshot=$2
source "$(dirname "$0")/xsession.sh"
for needed in dbus-daemon dbus-send xmessage /usr/libexec/at-spi-bus-launcher; do
    command -v "$needed" >/dev/null ||
        { echo "SKIP: $needed is not installed (scripts/install-deps test installs it)"; exit 77; }
done
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x

skips_taskbar() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
# other_window: a second window, given the focus; sets $other, and $other_pid for its program.
other_window() {
    xmessage -geometry 300x100+100+100 "un'altra finestra" >/dev/null 2>&1 &
    other_pid=$!
    pids+=("$other_pid")
    other=$(timeout 10 xdotool search --sync --onlyvisible --class Xmessage | head -n 1)
    [[ -n $other ]] || fail "the second window did not appear"
    xdotool windowactivate --sync "$other" 2>/dev/null
    wait_for 5 active_is "$other" || fail "the second window did not take the focus"
}
alt_tab() { xdotool key --clearmodifiers alt+Tab; }
end_app() {
    point_at $exit_button
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool click 1
    wait "$app"
    quiet_run
}

# No assistive technologies: out of the taskbar, and Alt+Tab stays on the other window.
start_app env -u DBUS_SESSION_BUS_ADDRESS
skips_taskbar || fail "without assistive technologies the window is in the taskbar"
other_window
alt_tab
sleep 1  # a return would have come by now
active_is "$window" && fail "Alt+Tab reached a window kept out of the taskbar (the test's premise is gone)"
end_app
kill "$other_pid"
wait "$other_pid" 2>/dev/null

# Assistive technologies on: a session bus whose accessibility bus says so.
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=3 3>"$work/bus.pid") ||
    fail "no session bus"
pids+=("$(cat "$work/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS=$bus
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "could not enable accessibility"
start_app
wait_for 10 eval '! skips_taskbar' || fail "with assistive technologies on, the window is still out of the taskbar"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the window no longer covers the screen"
other_window
alt_tab
wait_for 5 active_is "$window" || fail "Alt+Tab from another window did not come back to the program"
end_app
kill "$(cat "$work/bus.pid")"
echo "Alt+Tab: kept out of the taskbar and Alt+Tab as designed; listed, and reached by Alt+Tab, with assistive technologies on"
