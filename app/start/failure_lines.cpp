// SPDX-License-Identifier: GPL-3.0-or-later
// The failure lines and their filling in.
#include "failure_lines.h"

#include <array>
#include <optional>
#include <utility>

namespace zorbelio::start {

namespace {

constexpr std::array<std::pair<Failure, const char*>, 16> lines{{
    {Failure::unknownOption, "unknown option '%1'; zorbelio --help lists the options"},
    {Failure::unexpectedArgument, "unexpected argument '%1'; zorbelio --help lists the options"},
    {Failure::unknownLanguage, "unknown language '%1' for --lingua; the languages it speaks:%2"},
    {Failure::languageMissing, "--lingua needs a language, one of:%1"},
    {Failure::helpUnwritable, "could not write the help: %1"},
    {Failure::noDisplay,
     "no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set (run it in a desktop "
     "session; to try it without a screen: xvfb-run -a %1, with the package xvfb)"},
    {Failure::x11NotSet, "X11 was asked for (QT_QPA_PLATFORM), but DISPLAY is not set"},
    {Failure::x11Silent, "the X display %1 does not answer"},
    {Failure::waylandSilent, "the Wayland display %1 does not answer"},
    {Failure::waylandNotSet, "WAYLAND_DISPLAY is not set"},
    {Failure::runtimeNotSet, "XDG_RUNTIME_DIR is not set"},
    {Failure::runtimeMissing, "its folder XDG_RUNTIME_DIR, %1, does not exist"},
    {Failure::pluginMissing, "Qt's platform plugin \"%1\" is not installed%2"},
    {Failure::pluginPackage, " (the package %1 provides it)"},
    {Failure::platformCannotStart, "Qt's platform \"%1\" could not start"},
    {Failure::noScreen, "Qt's platform \"%1\" has no screen to show the window on"},
}};

// The language the command line asked for. The lines are written in English, the terminal's
// language until then, and the catalogue keys their translations on the English; Italian has
// none, so its lines stay English.
std::optional<Language> spoken;

}  // namespace

void speakLines(std::optional<Language> language) { spoken = language; }

std::string inLinesLanguage(const char* written) { return spoken ? translated(written, *spoken) : written; }

std::string failureLine(Failure failure, std::initializer_list<std::string> values) {
    const char* written = "";
    for (const auto& [which, text] : lines) {
        if (which == failure) written = text;
    }
    const std::string format = inLinesLanguage(written);
    std::string line;
    for (const char* p = format.c_str(); *p; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            const auto index = std::size_t(p[1] - '1');
            if (index < values.size()) line += *(values.begin() + index);  // a value not given: nothing
            ++p;
        } else {
            line += *p;
        }
    }
    return line;
}

std::string withNotes(const std::string& line, std::initializer_list<std::string> notes) {
    std::string joined;
    for (const std::string& note : notes) {
        if (note.empty()) continue;
        joined += (joined.empty() ? "" : ", ") + note;
    }
    return joined.empty() ? line : line + " (" + joined + ")";
}

std::vector<CatalogueText> failureTexts() {
    std::vector<CatalogueText> texts;
    texts.reserve(lines.size());
    for (const auto& [which, text] : lines) {
        const bool listing = which == Failure::unknownLanguage || which == Failure::languageMissing;
        texts.push_back(
            {text, listing ? "A line on the terminal, after \"zorbelio: \". Keep %1 and %2, each once: what the "
                             "program fills in; the languages follow on lines of their own: keep the last one at "
                             "the end, after the colon."
                           : "A line on the terminal, after \"zorbelio: \". Keep %1 and %2, each once: what the "
                             "program fills in."});
    }
    return texts;
}

void report(const std::string& line, std::FILE* out) { std::fprintf(out, "zorbelio: %s\n", line.c_str()); }

}  // namespace zorbelio::start
