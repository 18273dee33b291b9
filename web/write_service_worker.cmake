# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker: the site's files, and a cache name made of their contents.
# cmake -DSITE=DIR -DFILES=a,b/c,... -DTEMPLATE=sw.js.in -P write_service_worker.cmake
#   FILES: the site's files, relative to SITE, separated by commas
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(contents "")
set(listed "\"./\"")
foreach(name ${files})
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND contents "${name} ${hash}\n")
    string(APPEND listed ", \"${name}\"")
endforeach()
string(SHA256 ZORBELIO_SITE_HASH "${contents}")
string(SUBSTRING ${ZORBELIO_SITE_HASH} 0 16 ZORBELIO_SITE_HASH)
set(ZORBELIO_SITE_FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
