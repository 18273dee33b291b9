#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps against stand-ins for dpkg-query, apt-get, id and sudo: one query
# when all is there and nothing else; the missing packages of the purpose asked, a wait
# with a line saying so while another program holds apt's lock; the one line to run when
# it cannot become root; apt's front end through sudo, a quiet log without a terminal and
# apt's progress on one; and the purposes themselves.
# Usage: install_deps_test.sh SOURCE_DIR
source_dir=$1
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/bin
mkdir -p "$stubs"

# dpkg-query: every package installed but those in $MISSING; each call is logged.
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
echo "dpkg-query $*" >>"$CALLS"
shift 2  # -W -f=FORMAT
for p in "$@"; do
    [[ " $MISSING " == *" $p "* ]] && echo "$p not-installed" || echo "$p installed"
done
STUB
# apt-get: "update" fails on apt's lock while $LOCKED_UPDATES says so; everything is logged.
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get $*" >>"$CALLS"
if [[ " $* " == *" update "* ]]; then
    left=$(cat "$LOCKED_UPDATES" 2>/dev/null || echo 0)
    if ((left > 0)); then
        echo $((left - 1)) >"$LOCKED_UPDATES"
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (unattended-upgr)" >&2
        exit 100
    fi
fi
# An install scrolls a line per package and step, as dpkg does.
[[ " $* " == *" install "* ]] && for n in $(seq 50); do echo "Unpacking package$n ..."; done
exit 0
STUB
# id -u: $AS_UID; sudo: a password is needed unless $SUDO_OK, then runs the command.
cat >"$stubs/id" <<'STUB'
#!/usr/bin/env bash
[[ $1 == -u ]] && { echo "$AS_UID"; exit 0; }
exec /usr/bin/id "$@"
STUB
cat >"$stubs/sudo" <<'STUB'
#!/usr/bin/env bash
echo "sudo $*" >>"$CALLS"
[[ $1 == -n ]] && { [[ -n $SUDO_OK ]] || exit 1; shift; }
exec "$@"
STUB
chmod +x "$stubs"/*

# installer PURPOSE: runs it with the stand-ins, no terminal; output in $out, status in $rc.
installer() {
    : >"$work/calls"
    out=$(PATH="$stubs:$PATH" CALLS="$work/calls" INSTALL_DEPS_LOCK_WAIT=30 "$source_dir/scripts/install-deps" "$@" \
        </dev/null 2>&1)
    rc=$?
}
calls() { grep -c "^$1" "$work/calls"; }
export MISSING= LOCKED_UPDATES=$work/locked AS_UID=0 SUDO_OK=

# Everything present: one query, no apt, no output.
for purpose in run test bench web roots; do
    installer "$purpose"
    ((rc == 0)) && [[ -z $out ]] || fail "$purpose with everything present: status $rc, printed: $out"
    (($(calls dpkg-query) == 1 && $(calls apt-get) == 0)) || fail "$purpose: $(cat "$work/calls")"
done

# Two packages missing for make run, apt's lock held for the first two updates.
MISSING="qt6-wayland fonts-symbola"
echo 2 >"$LOCKED_UPDATES"
installer run
((rc == 0)) || fail "install with a held lock: status $rc: $out"
[[ $(grep -c "waiting for another program to finish with apt: held by process 4242 (unattended-upgr)" <<<"$out") == 1 ]] ||
    fail "no single line about the lock: $out"
install=$(grep '^apt-get install' "$work/calls")
[[ $install == *"DPkg::Lock::Timeout=30"*" qt6-wayland fonts-symbola" ]] || fail "installed: $install"
# Without a terminal the log stays quiet: no dpkg line, and no progress bar asked for.
[[ $out != *Unpacking* && $install == *"Dpkg::Use-Pty=0"* && $install != *Progress-Fancy* ]] ||
    fail "a quiet log without a terminal: $install: $out"
(($(calls 'apt-get update') == 3)) || fail "updates: $(cat "$work/calls")"
# On a terminal: apt's progress bar, and its lines.
: >"$work/calls"
PATH="$stubs:$PATH" CALLS="$work/calls" INSTALL_DEPS_LOCK_WAIT=30 script -qec "$source_dir/scripts/install-deps run" \
    /dev/null >"$work/tty" 2>&1 </dev/null
install=$(grep '^apt-get install' "$work/calls")
[[ $install == *"Dpkg::Progress-Fancy=1"* && $install != *Use-Pty=0* ]] && grep -q Unpacking "$work/tty" ||
    fail "apt's progress on a terminal: $install: $(cat "$work/tty")"
# A test package is not a player's: make run's purpose does not ask for it.
MISSING="lintian qt6-wayland"
installer run
[[ $(grep '^apt-get install' "$work/calls") == *" qt6-wayland" ]] || fail "run installed: $(cat "$work/calls")"
installer test
[[ $(grep '^apt-get install' "$work/calls") == *" qt6-wayland lintian" ]] || fail "test installed: $(cat "$work/calls")"

# Not root, sudo wants a password, no terminal: the one line to run, and nothing tried.
AS_UID=1000
installer run
((rc == 1)) || fail "without root: status $rc"
[[ $out == *"as root, run:"*"apt-get install -y --no-install-recommends qt6-wayland" ]] || fail "without root: $out"
(($(calls apt-get) == 0)) || fail "apt-get ran without root: $(cat "$work/calls")"
# Password-less sudo: used, without asking.
SUDO_OK=1
installer run
# sudo resets the environment: the front end is on the command line it runs.
((rc == 0)) && grep -q '^sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install' "$work/calls" ||
    fail "with sudo: status $rc: $(cat "$work/calls")"

installer nonsense
((rc == 2)) || fail "an unknown purpose: status $rc"

# The lists: every purpose has packages, none twice within a purpose.
lists=$("$source_dir/scripts/install-deps" list)
for purpose in run test bench web roots; do
    grep -q "^$purpose " <<<"$lists" || fail "no packages for $purpose"
done
dupes=$(sort <<<"$lists" | uniq -d)
[[ -z $dupes ]] || fail "listed twice: $dupes"
echo "install-deps: one query when complete, per-purpose installs, waits out apt's lock, the line to run without root"
