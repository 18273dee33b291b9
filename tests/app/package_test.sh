#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages: built as `make package` builds them, clean under lintian, the program
# hardened as Debian builds its packages, installed (without its -dbgsym) with apt-get, its
# desktop entry and metadata valid, the installed program started by the desktop entry's command
# until its window shows; the web face's site installed whole (every file its service worker
# lists); both purged without a trace, lighttpd's link to the site's configuration too.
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
for package in zorbelio zorbelio-web; do
    if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -q '^installed$'; then
        echo "SKIP: a $package package is already installed here, and this test would remove it"
        exit 77
    fi
done

# Built as `make package` builds it (dpkg-buildpackage from debian/), in a folder of the test's own.
"$source_dir/scripts/build-deb" "$build" >/dev/null || fail "the package build failed"
deb=$build/zorbelio_$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)_$(dpkg --print-architecture).deb
[[ -f "$deb" ]] || fail "no $(basename "$deb") in $build: $(ls "$build")"
dbgsym=${deb/zorbelio_/zorbelio-dbgsym_}
[[ -f "$dbgsym" ]] || fail "no debug symbols package $(basename "$dbgsym")"
web_deb=$build/zorbelio-web_${version}_all.deb
[[ -f "$web_deb" ]] || fail "no web face package $(basename "$web_deb") in $build: $(ls "$build")"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
    fail "the package's version $(dpkg-deb -f "$deb" Version) is not the program's, $version (debian/changelog)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 qt6-wayland fonts-symbola fonts-lohit-deva fonts-liberation fonts-dejavu-core \
    fonts-dejavu-extra fonts-wqy-microhei; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
lintian --fail-on error,warning "$deb" "$dbgsym" "$web_deb" >"$work/lintian" 2>&1 || { cat "$work/lintian" >&2; fail "lintian found errors or warnings"; }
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
# lighttpd's way of enabling a configuration, where lighttpd is installed: a link in
# conf-enabled, which the purge is to take away with the files it leads to.
lighttpd_link=/etc/lighttpd/conf-enabled/50-zorbelio-web.conf
remove_package() {
    ((installed)) && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 zorbelio zorbelio-web >/dev/null 2>&1
    [[ -n ${linked:-} ]] && "${as_root[@]}" rm -f "$lighttpd_link"
    cleanup
}
trap remove_package EXIT
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 \
    --no-install-recommends "$(realpath "$deb")" "$(realpath "$web_deb")" 2>&1 | tee "$work/apt" |
    awk '/Waiting for cache lock/ && !said { print "package: " $0; said = 1; fflush() }'
((PIPESTATUS[0] == 0)) || { cat "$work/apt" >&2; fail "apt-get install failed"; }
installed=1
files=$(dpkg-query -L zorbelio zorbelio-web | while read -r path; do [[ -f "$path" ]] && echo "$path"; done)
"$source_dir/debian/tests/check-site" /usr/share/zorbelio-web/site >"$work/site" 2>&1 ||
    { cat "$work/site" >&2; fail "the installed site is not whole"; }

desktop=/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream" 2>&1 ||
    { cat "$work/appstream" >&2; fail "appstreamcli rejects the metadata"; }
# The entry in every language of the catalogue (every one of the core's facts but Italian, the
# program's own), a region's catalogue (pt_BR) under its plain language (pt) too, and one action
# only: the greeting offers the languages.
catalogues=$(/usr/bin/python3 -c 'import json, sys; print(*[l["code"] for l in json.load(open(sys.argv[1]))["languages"][1:]])' \
    "${ZORBELIO_FACTS:-}") || fail "no languages in the core's facts '${ZORBELIO_FACTS:-}' (ZORBELIO_FACTS)"
for code in $catalogues; do
    for key in Name GenericName Comment Keywords; do
        for named in "$code" "${code%%_*}"; do
            sed -n '/^\[Desktop Entry\]/,/^\[Desktop Action/p' "$desktop" | grep -q "^$key\[$named\]=." ||
                fail "the desktop entry has no $key[$named]"
        done
    done
    grep -q "xml:lang=\"${code%%_*}\"" "/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metadata has nothing in ${code%%_*}"
done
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

if [[ -d ${lighttpd_link%/*} && ! -e $lighttpd_link ]]; then
    "${as_root[@]}" ln -s ../conf-available/50-zorbelio-web.conf "$lighttpd_link" && linked=1
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 zorbelio zorbelio-web >"$work/apt" 2>&1 ||
    { cat "$work/apt" >&2; fail "apt-get purge failed"; }
installed=0
left=$(while read -r path; do [[ -e "$path" ]] && echo "$path"; done <<<"$files")
[[ -n ${linked:-} && -L $lighttpd_link ]] && left+=" $lighttpd_link (a link to the purged configuration)"
[[ -z "$left" ]] || fail "left behind after purge: $left"
echo "package: $(basename "$deb") and $(basename "$web_deb") lintian-clean, hardened, installed, started from $desktop, the site whole; purged ($(wc -l <<<"$files") files gone$( [[ -n ${linked:-} ]] && echo ", lighttpd's link too"))"
