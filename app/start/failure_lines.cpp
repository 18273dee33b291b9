// SPDX-License-Identifier: GPL-3.0-or-later
// The failure lines and their filling in.
#include "failure_lines.h"

#include <array>
#include <utility>

namespace zorbelio::start {

namespace {

constexpr std::array<std::pair<Failure, const char*>, 14> lines{{
    {Failure::unknownOption, "unknown option '%1'; zorbelio --help lists the options"},
    {Failure::unexpectedArgument, "unexpected argument '%1'; zorbelio --help lists the options"},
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

}  // namespace

std::string failureLine(Failure failure, std::initializer_list<std::string> values) {
    const char* format = "";
    for (const auto& [which, text] : lines) {
        if (which == failure) format = text;
    }
    std::string line;
    for (const char* p = format; *p; ++p) {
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

void report(const std::string& line, std::FILE* out) { std::fprintf(out, "zorbelio: %s\n", line.c_str()); }

}  // namespace zorbelio::start
