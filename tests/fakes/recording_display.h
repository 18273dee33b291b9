// SPDX-License-Identifier: GPL-3.0-or-later
// A DisplayPort that records every call as one readable line, for checking order and content.
#pragma once

#include <string>
#include <vector>

#include "display_port.h"

namespace zorbelio::fakes {

inline std::string describe(Colour c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

class RecordingDisplay final : public DisplayPort {
public:
    void setBackground(Colour colour) override { calls.push_back("setBackground " + describe(colour)); }
    void clearSurface() override { calls.emplace_back("clearSurface"); }
    void setResultVisible(bool visible) override {
        calls.push_back(std::string("setResultVisible ") + (visible ? "true" : "false"));
    }
    void setResultColour(Colour colour) override { calls.push_back("setResultColour " + describe(colour)); }
    void setResultText(const std::string& text) override {
        resultText = text;
        calls.push_back("setResultText " + text);
    }
    void drawTable(const SymbolTable& table) override {
        drawnSecret = table.secretSymbol;
        drawnEntries = table.entries;
        calls.emplace_back("drawTable");
    }
    void setMessage(const std::string& text) override {
        message = text;
        calls.emplace_back("setMessage");
    }
    void setStepCaption(const std::string& text) override {
        caption = text;
        calls.push_back("setStepCaption " + text);
    }

    std::vector<std::string> calls;
    std::string message;
    std::string caption;
    std::string resultText;
    Symbol drawnSecret;
    std::array<Symbol, tableSize> drawnEntries;
};

}  // namespace zorbelio::fakes
