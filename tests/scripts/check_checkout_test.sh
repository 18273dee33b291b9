#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-checkout, in a copy of it in a checkout of its own: make as root in a user's
# checkout refuses with a line naming the user; a build folder the user cannot write is
# named, with the command that removes it; the user's own checkout passes.
# Usage: check_checkout_test.sh SOURCE_DIR
source_dir=$1
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
if [[ $(id -u) -ne 0 ]] || ! command -v runuser >/dev/null; then
    echo "SKIP: acting as another user needs root and runuser"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
checkout=$work/checkout
mkdir -p "$checkout/scripts"
cp "$source_dir/scripts/check-checkout" "$checkout/scripts/"
chown -R nobody "$checkout"

err=$("$checkout/scripts/check-checkout" 2>&1)
(($? == 1)) || fail "root in nobody's checkout was not refused"
[[ $err == "make: this checkout belongs to nobody: run make as nobody, not as root"* ]] || fail "unclear: $err"

runuser -u nobody -- "$checkout/scripts/check-checkout" || fail "the owner's own checkout was refused"

mkdir -p "$checkout/build/default"  # as root: what an earlier make as root leaves
err=$(runuser -u nobody -- "$checkout/scripts/check-checkout" 2>&1)
(($? == 1)) || fail "an unwritable build folder was not noticed"
[[ $err == *"build"*"is not writable by nobody"*"sudo rm -rf $checkout/build"* ]] || fail "unclear: $err"
echo "check-checkout: root refused in nobody's checkout, root's build folder named, the owner's checkout passes"
