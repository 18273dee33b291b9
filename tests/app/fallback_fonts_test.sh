#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With none of the preferred fonts (fontconfig sees DejaVu alone), the program still opens,
# plays a whole turn to the reveal and ends on "ESCI".
# Usage: fallback_fonts_test.sh ZORBELIO XSHOT
zorbelio=$1 xshot=$2
source "$(dirname "$0")/xsession.sh"
dejavu=$(fc-list -f '%{file}\n' 'DejaVu Sans' | head -n 1)
[[ -n "$dejavu" ]] || fail "DejaVu Sans is not installed"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$(dirname "$dejavu")</dir>
  <cachedir>$work/font-cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf
families=$(fc-list : family | sort -u | tr '\n' ' ')
[[ "$families" != *Liberation* && "$families" != *Symbola* && "$families" != *Lohit* ]] ||
    fail "the restricted configuration still shows preferred fonts: $families"
start_x
start_app
more_than 100 $message $yellow || fail "no greeting"
click_step
wait_for 5 table_shown || fail "no table after the first click"
more_than 20 0 0 50 30 $white || fail "number 0 not drawn"
# Every symbol drawn, even those no installed font has (they show the font's empty box).
for n in $(seq 0 99); do
    more_than 5 $((100 * (n % 6) + 50)) $((30 * (n / 6))) 50 30 $yellow || fail "no symbol drawn beside $n"
done
play_to_reveal
# Not quiet_run: with the pictograph fonts hidden, Qt 6.4's font fallback warns that a math
# font it tries has no OpenType tables for the script.
ends_by_esci 1
echo "fallback fonts ($families): whole turn in $clicks clicks, then ESCI"
