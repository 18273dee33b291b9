-- SPDX-License-Identifier: GPL-3.0-or-later
-- ZORBELIO's site for lighttpd's mod_magnet, run once the file a request names is known
-- (50-zorbelio-web.conf): its type, how long it may be kept, and for a file that compresses,
-- the .br or .gz the build wrote beside it, as the request's Accept-Encoding allows.
local r = lighty.r
local path = r.req_attr["physical.path"]
if not path then return 0 end

-- A folder's address is its index.html, so that the page goes out compressed there too; a
-- folder without one is not found, never listed.
local found = lighty.c.stat(path)
if found and found.is_dir and path:sub(-1) ~= "/" then return 0 end  -- lighttpd adds the slash
if found and found.is_dir then
    path = path:gsub("/*$", "/index.html")
    found = lighty.c.stat(path)
    if not found then return 404 end
end
if not found or not found.is_file then return 0 end  -- lighttpd's own answer
r.req_attr["physical.path"] = path

-- The site's types, whatever the system's list has; the text types say UTF-8.
local types = {
    html = "text/html; charset=utf-8", css = "text/css; charset=utf-8",
    js = "text/javascript; charset=utf-8", mjs = "text/javascript; charset=utf-8",
    wasm = "application/wasm", json = "application/json; charset=utf-8",
    webmanifest = "application/manifest+json; charset=utf-8", svg = "image/svg+xml; charset=utf-8",
    png = "image/png", woff2 = "font/woff2",
}
local compressed = { html = true, css = true, js = true, mjs = true, wasm = true, json = true,
    webmanifest = true, svg = true }
local name = path:match("[^/]*$")
local extension = name:match("%.([^.]+)$") or ""
if types[extension] then r.resp_header["Content-Type"] = types[extension] end

-- How long it may be kept, on its answer only (a 404 of a file not published yet is never
-- kept). The module, the fonts and the languages' files carry their content's hash in their
-- names (NAME.1a2b3c4d.EXT): a name never gets other bytes, so a year. The page, its service
-- worker and its manifest are asked again at every load, answered 304 while unchanged, so
-- that a new version reaches a returning visitor at the next load. Every other file (the
-- icons, whose names carry no hash but which change seldom): a day old is harmless, as the
-- service worker keeps its own copy of each version's, checked by its hash.
local hashed = { js = true, wasm = true, woff2 = true, json = true }
if hashed[extension] and name:match("%.%x%x%x%x%x%x%x%x%.[%w]+$") then
    r.resp_header["Cache-Control"] = "max-age=31536000, immutable"
elseif name == "index.html" or name == "sw.js" or name == "manifest.webmanifest" then
    r.resp_header["Cache-Control"] = "no-cache"
else
    r.resp_header["Cache-Control"] = "max-age=86400"
end

if not compressed[extension] then return 0 end
-- Every answer of a file that has copies says Vary: Accept-Encoding, the uncompressed one too,
-- so that no cache gives one browser's copy to another. Brotli first, then gzip; each copy is a
-- file of its own, so it has its own ETag. A Range on a copy is answered with the whole copy,
-- 200 (lighttpd serves ranges of uncompressed answers only).
r.resp_header["Vary"] = "Accept-Encoding"
local accepted = r.req_header["Accept-Encoding"] or ""
local function accepts(coding)
    for item in accepted:gmatch("[^,]+") do
        local token, q = item:match("^%s*([%w%-]+)%s*;?%s*q?=?%s*([%d.]*)")
        if token and token:lower() == coding then return q == "" or tonumber(q) ~= 0 end
    end
    return false
end
for _, copy in ipairs({ { "br", ".br" }, { "gzip", ".gz" } }) do
    local coding, ending = copy[1], copy[2]
    local sibling = lighty.c.stat(path .. ending)
    if accepts(coding) and sibling and sibling.is_file then
        r.req_attr["physical.path"] = path .. ending
        r.resp_header["Content-Encoding"] = coding
        break
    end
end
return 0
