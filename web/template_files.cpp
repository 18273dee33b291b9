// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, filling and writing the page's files.
#include "template_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "page_text.h"

namespace zorbelio::page {

bool fill(std::string& text, const std::vector<Fill>& fills, const char* what) {
    static const std::string idMarker = "@ID:";
    std::vector<bool> used(fills.size(), false);
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, idMarker.size(), idMarker) == 0) {
            const std::size_t end = text.find('@', at + idMarker.size());
            const std::string key =
                end == std::string::npos ? "" : text.substr(at + idMarker.size(), end - at - idMarker.size());
            const char* id = web::elementId(key);
            if (!id) {
                std::fprintf(stderr, "write_page: no element %s in %s\n", key.c_str(), what);
                return false;
            }
            filled += id;
            at = end + 1;
            continue;
        }
        bool found = false;
        for (std::size_t k = 0; k < fills.size() && !found; ++k) {
            const std::string_view marker = fills[k].marker;
            if (text.compare(at, marker.size(), marker) != 0) continue;
            filled += fills[k].with;
            at += marker.size();
            used[k] = found = true;
        }
        if (!found) filled += text[at++];
    }
    for (std::size_t k = 0; k < fills.size(); ++k) {
        if (!used[k]) {
            std::fprintf(stderr, "write_page: no %s in %s\n", fills[k].marker, what);
            return false;
        }
    }
    text = std::move(filled);
    return true;
}

bool read(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    if (!in || text.empty()) std::fprintf(stderr, "write_page: cannot read %s\n", path.c_str());
    return in && !text.empty();
}

bool readScript(const std::string& path, std::string& text) {
    if (!read(path, text)) return false;
    std::size_t start = 0;
    while (text.compare(start, 2, "//") == 0 && text.find('\n', start) != std::string::npos)
        start = text.find('\n', start) + 1;
    text.erase(0, start);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return true;
}

bool write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::fprintf(stderr, "write_page: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace zorbelio::page
