#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: built as `make package` builds it, clean under lintian, hardened as
# Debian builds its packages, installed (without its -dbgsym) with
# apt-get, its desktop entry and metadata valid, the installed program started by the desktop
# entry's command until its window shows, then purged without a trace.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR XSHOT APP_ID VERSION
source_dir=$1 build=$2 xshot=$3 app_id=$4 version=$5
zorbelio=  # set from the installed desktop entry
source "$(dirname "$0")/xsession.sh"

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
else
    echo "SKIP: installing a package needs root or password-less sudo"
    exit 77
fi
if dpkg-query -W -f='${db:Status-Status}' zorbelio 2>/dev/null | grep -q '^installed$'; then
    echo "SKIP: a zorbelio package is already installed here, and this test would remove it"
    exit 77
fi

# Built as `make package` builds it (dpkg-buildpackage from debian/), in a folder of the test's own.
"$source_dir/scripts/build-deb" "$build" >/dev/null || fail "the package build failed"
deb=$build/zorbelio_$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)_$(dpkg --print-architecture).deb
[[ -f "$deb" ]] || fail "no $(basename "$deb") in $build: $(ls "$build")"
dbgsym=${deb/zorbelio_/zorbelio-dbgsym_}
[[ -f "$dbgsym" ]] || fail "no debug symbols package $(basename "$dbgsym")"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
    fail "the package's version $(dpkg-deb -f "$deb" Version) is not the program's, $version (debian/changelog)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 qt6-wayland fonts-symbola fonts-lohit-deva fonts-liberation fonts-dejavu-core \
    fonts-dejavu-extra fonts-wqy-microhei; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
lintian --fail-on error,warning "$deb" "$dbgsym" >"$work/lintian" 2>&1 || { cat "$work/lintian" >&2; fail "lintian found errors or warnings"; }
# The installed program's hardening, from the package's files (the line table from -dbgsym's).
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked" && dpkg-deb -x "$dbgsym" "$work/unpacked" || fail "cannot unpack the packages"
debug_files=("$work"/unpacked/usr/lib/debug/.build-id/*/*.debug)
[[ ${#debug_files[@]} -eq 1 && -f ${debug_files[0]} ]] || fail "not one debug file in -dbgsym: ${debug_files[*]}"
"$(dirname "$0")/hardening_test.sh" "$work/unpacked/usr/games/zorbelio" "${debug_files[0]}" >"$work/hardening" 2>&1 ||
    { cat "$work/hardening" >&2; fail "the packaged program lacks hardening"; }

# Another program holding apt's lock (unattended upgrades, say) is waited for, up to five
# minutes, with apt's line saying so.
installed=0
remove_package() {
    ((installed)) && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 zorbelio >/dev/null 2>&1
    cleanup
}
trap remove_package EXIT
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 \
    --no-install-recommends "$(realpath "$deb")" 2>&1 | tee "$work/apt" |
    awk '/Waiting for cache lock/ && !said { print "package: " $0; said = 1; fflush() }'
((PIPESTATUS[0] == 0)) || { cat "$work/apt" >&2; fail "apt-get install failed"; }
installed=1
files=$(dpkg-query -L zorbelio | while read -r path; do [[ -f "$path" ]] && echo "$path"; done)

desktop=/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream" 2>&1 ||
    { cat "$work/appstream" >&2; fail "appstreamcli rejects the metadata"; }
# The entry in every language of the catalogue, a region's catalogue (pt_BR) under its plain
# language (pt) too, and one action only: the greeting offers the languages.
while read -r code; do
    [[ -z $code || $code == \#* ]] && continue
    for key in Name GenericName Comment Keywords; do
        for named in "$code" "${code%%_*}"; do
            sed -n '/^\[Desktop Entry\]/,/^\[Desktop Action/p' "$desktop" | grep -q "^$key\[$named\]=." ||
                fail "the desktop entry has no $key[$named]"
        done
    done
    grep -q "xml:lang=\"${code%%_*}\"" "/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metadata has nothing in ${code%%_*}"
done <"$(dirname "$0")/../../po/LINGUAS"
grep -qx "Actions=fit;" "$desktop" || fail "the desktop entry's actions are not just fit: $(grep ^Actions= "$desktop")"
[[ -f /usr/share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "no scalable icon"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon"

# Started as the desktop would start it: the entry's Exec line, which takes no arguments;
# its one action fills the screen.
zorbelio=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop")
grep -qx "Exec=$zorbelio --fit" "$desktop" || fail "the desktop entry has no action starting '$zorbelio --fit'"
[[ -x "$zorbelio" ]] || fail "the desktop entry's command '$zorbelio' is not an installed program"
start_x
start_app
asked=$EPOCHREALTIME
wmctrl -i -c "$window"
ends_within 2 "the window manager's close request" 0
quiet_run

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 zorbelio >"$work/apt" 2>&1 ||
    { cat "$work/apt" >&2; fail "apt-get purge failed"; }
installed=0
left=$(while read -r path; do [[ -e "$path" ]] && echo "$path"; done <<<"$files")
[[ -z "$left" ]] || fail "left behind after purge: $left"
echo "package: $(basename "$deb") lintian-clean, hardened, installed, started from $desktop, purged ($(wc -l <<<"$files") files gone)"
