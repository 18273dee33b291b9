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

// The text with every marker of `fills` filled in and every @ID:KEY@ as the element's id
// (page_text.h), in one pass: what is put in is never read for markers again, and any other
// text is left as it is (the site's finisher's markers among it). A marker of `fills` that the
// text lacks, or a key with no element, is a fault of the build; `what` names the text.
bool fill(std::string& text, const std::vector<Fill>& fills, const char* what);

bool read(const std::string& path, std::string& text);
// A script of web/site/ that the page's writer puts inside another file: its text without its
// opening comment lines (its licence and what it is, for its readers) and its last line break.
bool readScript(const std::string& path, std::string& text);
bool write(const std::string& path, const std::string& text);

}  // namespace zorbelio::page
