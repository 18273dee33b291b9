#!/usr/bin/env bash
# Without a display, or with one that does not answer, the program says so in one line
# and exits non-zero, with no toolkit abort or core dump.
# Usage: no_display_test.sh ZORBELIO
set -uo pipefail
zorbelio=$1
for n in $(seq 150 250); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { silent=:$n; break; }
done
for display in "" "$silent"; do
    err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" timeout 10 "$zorbelio" 2>&1 >/dev/null)
    rc=$?
    label="DISPLAY='$display'"
    ((rc != 0 && rc < 128)) || { echo "FAIL: $label: exit code $rc" >&2; exit 1; }
    [[ $(wc -l <<<"$err") -eq 1 ]] || { echo "FAIL: $label: more than one line: $err" >&2; exit 1; }
    [[ $err == *"graphical display"*"xvfb-run make run"* ]] || { echo "FAIL: $label: unclear: $err" >&2; exit 1; }
done
echo "no display: one clear line and a non-zero exit, twice"
