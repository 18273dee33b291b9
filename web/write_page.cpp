// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's first frame at build time: the greeting that the step sequencer starts
// with, in index.html, and the design fitted to the window in CSS alone, in zorbelio.css, so
// that the browser shows the greeting before the module has loaded; the module then places
// everything itself, at the same pixels.
// Usage (under Node.js): write_page index.html.in index.html zorbelio.css.in zorbelio.css
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "design.h"
#include "page_text.h"
#include "spoken.h"
#include "step_sequencer.h"

namespace {

using namespace zorbelio;

// What the sequencer's start shows: the first frame is its own, recorded.
class StartRecorder final : public DisplayPort {
public:
    void setBackground(Colour colour) override { background = colour; }
    void clearSurface() override {}
    void setResultVisible(bool /*visible*/) override {}
    void setResultColour(Colour /*colour*/) override {}
    void setResultText(const std::string& /*text*/) override {}
    void drawTable(const SymbolTable& /*table*/) override {}
    void setMessage(const std::string& text) override { message = text; }
    void setStepCaption(const std::string& text) override { caption = text; }

    Colour background = design::formBackground;
    std::string message;
    std::string caption = design::stepCaption;
};

// A text as the page shows it, escaped for HTML.
std::string html(std::string_view text) {
    std::string escaped;
    for (const char c : web::shownText(text)) {
        if (c == '&') {
            escaped += "&amp;";
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The core's Viewport in CSS: u is the fit factor as a length (one design pixel), x0 and y0
// the offset that centres the design. With round() the values are whole pixels, rounded as
// the Viewport rounds them; a browser without it gets the same places to a fraction.
class CssViewport {
public:
    explicit CssViewport(bool whole) : whole_(whole) {}

    std::string scaled(int designPixels) const {
        const std::string length = std::to_string(designPixels) + " * var(--u)";
        return whole_ ? "round(" + length + ", 1px)" : "(" + length + ")";
    }
    std::string x(int designX) const { return "calc(var(--x0) + " + scaled(designX) + ")"; }
    std::string y(int designY) const { return "calc(var(--y0) + " + scaled(designY) + ")"; }
    std::string extent(int from, int length) const {
        return "calc(" + scaled(from + length) + " - " + scaled(from) + ")";
    }
    std::string offset(const char* windowLength, int designLength) const {
        const std::string length =
            "(" + std::string(windowLength) + " - " + std::to_string(designLength) + " * var(--u)) / 2";
        return whole_ ? "round(" + length + ", 1px)" : "calc(" + length + ")";
    }
    std::string font(int designPixels) const { return "max(1px, " + scaled(designPixels) + ")"; }

private:
    bool whole_;
};

std::string layoutRules(const CssViewport& v, const std::string& indent) {
    std::ostringstream out;
    out << indent << ":root {\n"
        << indent << "  --x0: " << v.offset("100vw", design::size.width) << ";\n"
        << indent << "  --y0: " << v.offset("100vh", design::size.height) << ";\n"
        << indent << "  --button-font: " << v.font(design::buttonPixels) << ";\n"
        << indent << "  --message-font: " << v.font(design::messagePixels) << ";\n"
        << indent << "  --address-font: " << v.font(design::addressPixels) << ";\n"
        << indent << "  --result-font: " << v.font(design::resultPixels) << ";\n"
        << indent << "  --focus-width: max(" << design::focusMinimumWidth << "px, " << v.scaled(design::focusWidth)
        << ");\n"
        << indent << "}\n";
    const auto box = [&](const char* id, const Rect& r) {
        out << indent << "#" << id << " { left: " << v.x(r.x) << "; top: " << v.y(r.y)
            << "; width: " << v.extent(r.x, r.width) << "; height: " << v.extent(r.y, r.height) << "; }\n";
    };
    const auto corner = [&](const char* id, Point p) {
        out << indent << "#" << id << " { left: " << v.x(p.x) << "; top: " << v.y(p.y) << "; }\n";
    };
    box("Command2", design::stepButton);
    box("Command1", design::exitButton);
    box("Label1", design::message);
    corner("Label2", design::address);
    corner("lblResult", design::result.topLeft());
    box("tableCanvas", design::tableArea);
    return out.str();
}

std::string stylesheetLayout(Colour background) {
    return ":root { --u: min(100vw / " + std::to_string(design::size.width) + ", 100vh / " +
           std::to_string(design::size.height) +
           "); }\n"
           "body { background: " +
           web::cssColour(background) + "; }\n" + layoutRules(CssViewport(false), "") +
           "@supports (width: round(1.5px, 1px)) {\n" + layoutRules(CssViewport(true), "  ") + "}\n";
}

// Every place the marker stands; a template without it is a fault of the build.
bool replace(std::string& text, const std::string& marker, const std::string& with) {
    std::size_t at = text.find(marker);
    if (at == std::string::npos) {
        std::fprintf(stderr, "write_page: no %s in the template\n", marker.c_str());
        return false;
    }
    for (; at != std::string::npos; at = text.find(marker, at + with.size())) text.replace(at, marker.size(), with);
    return true;
}

bool read(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    if (!in || text.empty()) std::fprintf(stderr, "write_page: cannot read %s\n", path);
    return in && !text.empty();
}

bool write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::fprintf(stderr, "write_page: cannot write %s\n", path);
    return static_cast<bool>(out);
}

// Fills both templates and writes them: argv as main() has it.
int writePage(char** argv) {
    StartRecorder start;
    StepSequencer(start).start();

    std::string page;
    std::string stylesheet;
    if (!read(argv[1], page) || !read(argv[3], stylesheet)) return 1;
    const bool filled = replace(page, "@TITLE@", html(design::title)) &&
                        replace(page, "@GREETING@", html(start.message)) &&
                        replace(page, "@GREETING_SPOKEN@", html(spoken(start.message))) &&
                        replace(page, "@STEP_CAPTION@", html(start.caption)) &&
                        replace(page, "@EXIT_CAPTION@", html(design::exitCaption)) &&
                        replace(page, "@ADDRESS@", html(design::addressText)) &&
                        replace(stylesheet, "/* @LAYOUT@ */\n", stylesheetLayout(start.background));
    if (!filled) return 1;
    return write(argv[2], page) && write(argv[4], stylesheet) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: write_page index.html.in index.html zorbelio.css.in zorbelio.css\n");
        return 2;
    }
    try {
        return writePage(argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_page: %s\n", error.what());
        return 1;
    }
}
