#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The platform the program starts on, and the one line it gives when none can: no display
# at all, a display that does not answer, a platform plugin that is not installed. With an
# X display it uses X11, also beside a Wayland display (XWayland, on a Wayland desktop);
# with Wayland alone it runs on Wayland, here a headless weston; a normal run prints nothing.
# Usage: platform_test.sh ZORBELIO XSHOT
zorbelio=$1 xshot=$2
source "$(dirname "$0")/xsession.sh"
runtime=$work/runtime
mkdir -m 700 "$runtime"

# fails_with PATTERN [ENV ARGUMENTS...]: run with no display but what the arguments set, the
# program exits 1 with one line that matches the pattern.
fails_with() {
    local want=$1 err rc
    shift
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$@" timeout 10 "$zorbelio" 2>&1 >/dev/null)
    rc=$?
    ((rc == 1)) || fail "${*:-no display}: exit status $rc"
    [[ $(wc -l <<<"$err") -eq 1 ]] || fail "${*:-no display}: more than one line: $err"
    # shellcheck disable=SC2053  # the pattern is a pattern
    [[ $err == $want ]] || fail "${*:-no display}: unclear: $err"
}
free_display() {
    local n
    for n in $(seq 150 250); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo ":$n"; return; }
    done
}

# The advice names the program as it was started, which works from a checkout and installed.
fails_with "zorbelio: no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set*xvfb-run -a $zorbelio,*"
silent=$(free_display)
fails_with "zorbelio: the X display $silent does not answer" DISPLAY="$silent"
fails_with "zorbelio: the Wayland display zorbelio-nobody does not answer" \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=zorbelio-nobody
fails_with "zorbelio: the Wayland display zorbelio-nobody does not answer (XDG_RUNTIME_DIR is not set)" \
    WAYLAND_DISPLAY=zorbelio-nobody
fails_with "zorbelio: the Wayland display zorbelio-nobody does not answer (its folder XDG_RUNTIME_DIR, $work/none, does not exist)" \
    XDG_RUNTIME_DIR="$work/none" WAYLAND_DISPLAY=zorbelio-nobody
mkdir -m 755 "$work/open-runtime"  # Qt warns of a runtime folder others can read: not here
fails_with "zorbelio: the Wayland display zorbelio-nobody does not answer" \
    XDG_RUNTIME_DIR="$work/open-runtime" WAYLAND_DISPLAY=zorbelio-nobody
fails_with "zorbelio: the X display $silent does not answer; the Wayland display zorbelio-nobody does not answer" \
    DISPLAY="$silent" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=zorbelio-nobody
fails_with "zorbelio: Qt's platform plugin \"zorbelio-none\" is not installed" QT_QPA_PLATFORM=zorbelio-none
# A platform asked for by name, with its display variable unset; an empty name; a list.
fails_with "zorbelio: the Wayland display wayland-0 does not answer (WAYLAND_DISPLAY is not set)" \
    QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime"
fails_with "zorbelio: X11 was asked for (QT_QPA_PLATFORM), but DISPLAY is not set" QT_QPA_PLATFORM=xcb
fails_with "zorbelio: the X display $silent does not answer" QT_QPA_PLATFORM=: DISPLAY="$silent"
fails_with "zorbelio: the Wayland display zorbelio-nobody does not answer; X11 was asked for*DISPLAY is not set" \
    "QT_QPA_PLATFORM=wayland;xcb" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=zorbelio-nobody
# A platform without a screen (the frame buffer, with none there) would abort at the window.
fails_with "zorbelio: Qt's platform \"linuxfb\" has no screen to show the window on" \
    QT_QPA_PLATFORM=linuxfb:fb=/dev/zorbelio-no-framebuffer
# Qt's Wayland plugin hidden by a private mount over the platform plugins (as root only).
plugins=$(dirname "$(ldd "$zorbelio" | awk '/libQt6Gui/ { print $3 }')")/qt6/plugins/platforms
if [[ $(id -u) -eq 0 ]] && unshare --mount true 2>/dev/null && [[ -d $plugins ]]; then
    # A socket that answers where the Wayland display should be: the display is there, the plugin is not.
    /usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(); time.sleep(60)' "$runtime/zorbelio-listening" &
    pids+=($!)
    wait_for 5 test -S "$runtime/zorbelio-listening" || fail "no stand-in Wayland socket"
    err=$(unshare --mount sh -c "mount -t tmpfs none '$plugins' && exec env -u DISPLAY -u QT_QPA_PLATFORM \
XDG_RUNTIME_DIR='$runtime' WAYLAND_DISPLAY=zorbelio-listening timeout 10 '$zorbelio'" 2>&1 >/dev/null)
    [[ $err == "zorbelio: Qt's platform plugin \"wayland\" is not installed (the package qt6-wayland provides it)" ]] ||
        fail "without Qt's Wayland plugin: $err"
else
    echo "not checked here: the missing Wayland plugin (hiding it needs root and a private mount)"
fi

# An X display beside a Wayland one that does not answer, on a desktop that says it is
# Wayland: X11 it is, with nothing printed, and the window plays.
start_x --no-wm
start_app env XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=zorbelio-nobody
click_step
wait_for 5 table_shown || fail "no table after the first click on X11"
exit_by_esci 2

# Any locale: in C, POSIX and one this system does not have, the program chooses a UTF-8
# character type itself, quietly, and the greeting (its "é" too) looks as in a UTF-8 locale.
# greeting_in ENV...: the greeting's pixels, the program run with no locale but the one given.
greeting_in() {
    start_app env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES "$@"
    region_hash $message
    exit_by_esci 5
}
utf8=$(greeting_in LC_ALL=C.UTF-8)
for locale in LC_ALL=C LC_ALL=POSIX LANG=C LC_CTYPE=POSIX "LC_ALL=xx_XX.ISO-8859-1" "LANG=it_IT.ISO-8859-1"; do
    [[ $(greeting_in "$locale") == "$utf8" ]] || fail "with $locale the greeting does not look as in C.UTF-8"
done
# Nor a word about a runtime folder that others can read.
greeting_in LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/open-runtime" >/dev/null
stop_x

# Wayland alone: a headless weston, and an X display that does not answer.
if ! command -v weston >/dev/null || ! command -v weston-screenshooter >/dev/null; then
    echo "SKIP: weston is not installed (scripts/install-deps test installs it)"
    exit 77
fi
(cd "$work" && exec env -u DISPLAY XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
    --socket=zorbelio-wayland --width=1024 --height=768 --idle-time=0 --debug >"$work/weston.log" 2>&1) &
pids+=($!)
wait_for 10 test -S "$runtime/zorbelio-wayland" || fail "weston did not start: $(tail -n 5 "$work/weston.log")"
# With it, a stale DISPLAY (nothing answers there, as after an X server has gone): Wayland it is.
env -u QT_QPA_PLATFORM DISPLAY="$silent" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=zorbelio-wayland \
    "$zorbelio" >"$work/out" 2>"$work/err" &
app=$!
pids+=("$app")
# shown() : the compositor's screenshot has the program's background and its greeting.
shown() {
    local shot
    rm -f "$work"/shots/*.png
    mkdir -p "$work/shots"
    (cd "$work/shots" && XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=zorbelio-wayland timeout 5 weston-screenshooter) ||
        return 1
    shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)
    [[ -n $shot ]] || return 1
    (($(QT_QPA_PLATFORM=offscreen "$xshot" --from "$shot" count 900 0 124 768 $blue 2>/dev/null) > 90000)) &&
        (($(QT_QPA_PLATFORM=offscreen "$xshot" --from "$shot" count 612 120 185 363 $yellow 2>/dev/null) > 100))
}
wait_for 15 shown || fail "the window never showed on Wayland"
kill -0 "$app" 2>/dev/null || fail "the program ended on its own on Wayland"
quiet_run
asked=$EPOCHREALTIME
kill -TERM "$app"
ends_within 1 "SIGTERM" 143
echo "platforms: one clear line for each display that cannot be used; X11 beside Wayland; quiet in any locale; Wayland beside a stale X display"
