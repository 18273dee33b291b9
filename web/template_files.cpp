// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, filling and writing the page's files.
#include "template_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "page_text.h"

namespace zorbelio::page {

bool replace(std::string& text, const std::string& marker, const std::string& with) {
    std::size_t at = text.find(marker);
    if (at == std::string::npos) {
        std::fprintf(stderr, "write_page: no %s in the template\n", marker.c_str());
        return false;
    }
    for (; at != std::string::npos; at = text.find(marker, at + with.size())) text.replace(at, marker.size(), with);
    return true;
}

bool fillIds(std::string& text, const char* what) {
    static const std::string marker = "@ID:";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        const std::size_t end = text.find('@', at + marker.size());
        const std::string key =
            end == std::string::npos ? "" : text.substr(at + marker.size(), end - at - marker.size());
        const char* id = web::elementId(key);
        if (!id) {
            std::fprintf(stderr, "write_page: no element %s in %s\n", key.c_str(), what);
            return false;
        }
        text.replace(at, end + 1 - at, id);
    }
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

bool fill(std::string& text, const std::vector<Fill>& fills) {
    for (const Fill& each : fills) {
        if (!replace(text, each.marker, each.with)) return false;
    }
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
