// SPDX-License-Identifier: GPL-3.0-or-later
// The page's writer's files: its templates read, their markers filled, its files written.
// Each says what went wrong on stderr and returns false, which fails the build.
#pragma once

#include <string>
#include <vector>

namespace zorbelio::page {

// A marker of a template and what it is filled with.
struct Fill {
    const char* marker;
    std::string with;
};

// Each marker in turn (replace() below).
bool fill(std::string& text, const std::vector<Fill>& fills);

// Every place the marker stands; a template without it is a fault of the build.
bool replace(std::string& text, const std::string& marker, const std::string& with);

// Every @ID:KEY@ as the element's id (page_text.h); a key with no element is a fault of the
// build. `what` names the template.
bool fillIds(std::string& text, const char* what);

bool read(const std::string& path, std::string& text);
// A script of web/site/ that the page's writer puts inside another file: its text without its
// opening comment lines (its licence and what it is, for its readers) and its last line break.
bool readScript(const std::string& path, std::string& text);
bool write(const std::string& path, const std::string& text);

}  // namespace zorbelio::page
