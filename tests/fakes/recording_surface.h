// SPDX-License-Identifier: GPL-3.0-or-later
// A DrawingSurface that records every call as one readable line.
#pragma once

#include <string>
#include <vector>

#include "drawing_surface.h"
#include "recording_display.h"

namespace zorbelio::fakes {

class RecordingSurface final : public DrawingSurface {
public:
    void setFontName(const std::string& name) override { calls.push_back("font " + name); }
    void setTextColour(Colour colour) override { calls.push_back("colour " + describe(colour)); }
    void moveTo(int x, int y) override { calls.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void printText(const std::string& text) override { calls.push_back("print " + text); }

    std::vector<std::string> calls;
};

}  // namespace zorbelio::fakes
