# SPDX-License-Identifier: GPL-3.0-or-later
# An X server for the real-window tests and the benchmarks: Xvfb on a display it chooses
# itself, so that tests running side by side (and X servers whose /tmp this one cannot see)
# never collide. Source it; it needs bash.

# start_xvfb WxH LOG [XVFB-OPTION...]: starts Xvfb with a WxH screen, its output in LOG;
# waits until it takes connections, then sets DISPLAY and $xserver. -noreset keeps the
# server as it is when a client disconnects (without it, the first client's exit resets the
# server and drops whoever connects at that moment). Fails if it has not started in 10 s.
start_xvfb() {
    local size=$1 log=$2 number deadline=$((SECONDS + 10))
    shift 2
    number=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$number" >"$log" 2>&1 &
    xserver=$!
    # Xvfb writes its display number once it takes connections.
    until grep -q '^[0-9]' "$number"; do
        if ((SECONDS >= deadline)) || ! kill -0 "$xserver" 2>/dev/null; then
            rm -f "$number"
            return 1
        fi
        sleep 0.05
    done
    export DISPLAY=:$(head -n 1 "$number")
    rm -f "$number"
}

# stop_xvfb: ends it with SIGTERM, on which it removes its socket and lock itself.
stop_xvfb() {
    kill "$xserver" 2>/dev/null
    wait "$xserver" 2>/dev/null
}

# forget_display: after the server was killed outright, removes the socket and the lock
# that it could not remove itself.
forget_display() {
    local n=${DISPLAY#:}
    rm -f "/tmp/.X11-unix/X$n" "/tmp/.X$n-lock"
}
