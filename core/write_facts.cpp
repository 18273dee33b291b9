// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the core's facts that the build's tools and the tests read, as JSON, into the file
// named: every language (its code, its own name, its script, whether it is written right to
// left, its BCP 47 tag, and the family the choice of language draws its name in), and the
// interval of one press, one step. Every build writes it (facts/core.json), so that nothing
// reads them from a header. It uses the headers' constants alone, and is built before the
// core, whose names' widths are measured from it (measure_names.py).
#include <cstdio>
#include <string>
#include <string_view>

#include "design.h"
#include "fonts.h"
#include "input.h"
#include "language.h"

namespace {

using namespace zorbelio;

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string facts() {
    // The choice prints each name in the message's type, in its script's family where it has one.
    const char* textsFamily = fontsFor(design::control(Control::message).face).standIn;
    std::string out = "{\n  \"languages\": [";
    const char* separator = "\n    ";
    for (const LanguageInfo& known : languages) {
        const char* family = scriptFamily(known.script);
        const char* script = "";
        for (const ScriptInfo& of : scripts) {
            if (of.script == known.script) script = of.name;
        }
        out += std::string(separator) + "{\"code\": " + quoted(known.code) + ", \"name\": " + quoted(known.name) +
               ", \"script\": " + quoted(script) + ", \"rightToLeft\": " + (known.rightToLeft ? "true" : "false") +
               ", \"tag\": " + quoted(tag(known)) + ", \"nameFamily\": " + quoted(family ? family : textsFamily) + "}";
        separator = ",\n    ";
    }
    return out + "\n  ],\n  \"stepPressInterval\": " + std::to_string(stepPressInterval) + "\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write_facts OUT.json\n", stderr);
        return 2;
    }
    const std::string text = facts();
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr || std::fputs(text.c_str(), out) < 0 || std::fclose(out) != 0) {
        std::fprintf(stderr, "write_facts: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
