// SPDX-License-Identifier: GPL-3.0-or-later
// A DisplayPort that keeps nothing, so that a million clicks cost no memory; it counts the
// reveals and the tables drawn, and looks at each table so that no optimiser drops the deal.
#pragma once

#include <string>

#include "display_port.h"

namespace zorbelio::fakes {

class NullDisplay final : public DisplayPort {
public:
    void setBackground(Colour /*colour*/) override {}
    void clearSurface() override {}
    void setResultVisible(bool visible) override { reveals += visible ? 1 : 0; }
    void setResultColour(Colour /*colour*/) override {}
    void setResultText(const std::string& /*text*/) override {}
    void drawTable(const SymbolTable& table) override {
        ++tables;
        lastFirstEntry = table.entries[0].empty() ? '\0' : table.entries[0][0];
    }
    void setMessage(const std::string& /*text*/) override {}
    void setStepCaption(const std::string& /*text*/) override {}

    long reveals = 0;
    long tables = 0;
    char lastFirstEntry = '\0';
};

}  // namespace zorbelio::fakes
