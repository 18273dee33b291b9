// SPDX-License-Identifier: GPL-3.0-or-later
// The stylesheet's parts, written from the core's design and Layout.
#include "stylesheet.h"

#include <sstream>

#include "design.h"
#include "layout.h"
#include "page_fonts.h"
#include "page_text.h"

namespace zorbelio::page {

using web::cssColour;

namespace {

// The media query of the windows that get an arrangement, from the core's rule (none for the
// design: it is the rest). CSS's portrait is as high as wide or higher, as the core's taller;
// its pixels may be fractions.
std::string mediaQuery(Layout::Arrangement arrangement) {
    const auto under = [](int pixels) {
        std::ostringstream length;
        length << pixels - 0.02 << "px";
        return length.str();
    };
    std::string query;
    for (const Layout::WindowCondition& c : Layout::conditionsFor(arrangement, web::uprightRule)) {
        if (!query.empty()) query += ", ";
        query += std::string("(orientation: ") + (c.taller ? "portrait" : "landscape") + ")";
        if (c.underWidth) query += " and (max-width: " + under(design::size.width) + ")";
        if (c.underHeight) query += " and (max-height: " + under(design::size.height) + ")";
    }
    return query;
}

// An arrangement's rules, for the windows that get it: the same formulas the core's Layout
// works out, each control's box and font; the design's also gives each control its face,
// weight and colour, which the compact arrangements keep. Right to left (the page's <html
// dir="rtl">), the mirrored formulas' boxes and fonts, over the others: a control sized to its
// text keeps its box's top-right corner there.
std::string arrangementRules(Layout::Arrangement arrangement, bool withRound, const std::string& outer) {
    const bool designed = arrangement == Layout::Arrangement::designed;
    const std::string indent = designed ? outer : outer + "  ";
    std::ostringstream out;
    if (!designed) out << outer << "@media " << mediaQuery(arrangement) << " {\n";
    for (const Layout::Direction direction : {Layout::Direction::leftToRight, Layout::Direction::rightToLeft}) {
        const bool mirrored = direction == Layout::Direction::rightToLeft;
        const Layout::Formulas& f = Layout::formulas(arrangement, direction);
        const std::string scope = mirrored ? "html[dir=\"rtl\"]" : "";
        out << indent << (mirrored ? scope : std::string(":root")) << " {";
        for (const Length& part : f.named) out << " " << part.definition(withRound) << ";";
        out << " --focus-width: " << f.focusWidth.css(withRound) << "; }\n";
        for (const design::ControlDesign& control : design::controls) {
            const Layout::BoxFormula& box = f.controls.at(static_cast<std::size_t>(control.control));
            const bool table = control.control == Control::table;
            const bool sized = !Layout::sizedToText(control.control, f.resultCentred);
            const auto selector = [&scope](const std::string& id) {
                std::string text = scope.empty() ? "#" : scope + " #";
                return text.append(id);
            };
            // The grid of cells lies on the table's canvas, and the choice of language on its
            // place before the first table.
            out << indent << selector(control.name);
            if (table) out << ", " << selector(web::ids::grid) << ", " << selector(web::ids::languages);
            const Layout::Across<Length> across =
                Layout::across(box.x, box.width, Length::windowWidth(), !sized, mirrored);
            if (across.fromRight) {
                out << " { left: auto; right: " << across.distance.css(withRound);
            } else {
                out << " { left: " << across.distance.css(withRound) << (mirrored ? "; right: auto" : "");
            }
            out << "; top: " << box.y.css(withRound);
            if (sized) out << "; width: " << box.width.css(withRound) << "; height: " << box.height.css(withRound);
            if (!table && designed && !mirrored) {
                out << "; font: "
                    << web::cssFont(control.face, box.font.css(withRound), control.bold, control.italic, true)
                    << "; color: " << cssColour(control.colour);
            } else if (!table) {
                out << "; font-size: " << box.font.css(withRound);
            }
            out << "; }\n";
        }
    }
    if (!designed) out << outer << "}\n";
    return out.str();
}

}  // namespace

std::string fontFaces() {
    std::string rules;
    for (const web::PageFont& font : web::pageFonts) {
        if (!font.inPage) continue;
        rules += R"(@font-face { font-family: ")" + std::string(font.family) + R"("; src: url("fonts/)" + font.file +
                 R"(.woff2") format("woff2");)";
        if (font.weight != 0) rules += " font-weight: " + std::to_string(font.weight) + ";";
        if (font.italic) rules += " font-style: italic;";
        rules += " }\n";
    }
    return rules;
}

std::string stylesheetLayout(Colour background) {
    using Arrangement = Layout::Arrangement;
    // With round() every edge is a whole pixel, rounded as the core rounds it; a browser
    // without it gets the same places to a fraction.
    const auto all = [](bool withRound, const std::string& indent) {
        return arrangementRules(Arrangement::designed, withRound, indent) +
               arrangementRules(Arrangement::upright, withRound, indent) +
               arrangementRules(Arrangement::lying, withRound, indent);
    };
    return "body { background: " + cssColour(background) + "; }\n" + all(false, "") +
           "@supports (width: round(1.5px, 1px)) {\n" + all(true, "  ") + "}\n";
}

std::string stylesheetColours(Colour background) {
    const design::ControlDesign& message = design::control(Control::message);
    return ":root {\n  --focus-colour: " + cssColour(design::focusColour) +
           ";\n  --message-colour: " + cssColour(message.colour) + ";\n  --page-background: " + cssColour(background) +
           ";\n  --text-family: " + web::cssFamily(message.face, true) +
           ";\n  --button-face: " + cssColour(design::buttonFace) +
           ";\n  --button-border: " + cssColour(design::buttonBorder) +
           ";\n  --button-pressed-face: " + cssColour(design::buttonPressedFace) +
           ";\n  --button-pressed-border: " + cssColour(design::buttonPressedBorder) + ";\n}\n";
}

// After ESCI the page holds the line that says so and, under it, the button that plays again,
// one after the other: at the line's margin from the window's edges (and a phone's notch), the
// button as far under the line (and in from the left, or from the right when the page runs
// right to left), both in the line's type, the button in the buttons' face and
// at least a finger's target each way, its caption wrapped inside the window. The line without
// JavaScript has the same font and colour.
std::string stylesheetEnded() {
    const design::ControlDesign& message = design::control(Control::message);
    const design::ControlDesign& button = design::control(Control::stepButton);
    const std::string margin = web::px(design::endedMargin);
    const auto inset = [&margin](const char* side) {
        return "max(" + margin + ", env(safe-area-inset-" + side + ", 0px))";
    };
    const std::string type = web::px(message.pixels);
    const std::string target = web::px(design::fingerTarget);
    const std::string inPage = std::string("#") + web::ids::page + " > #";
    std::ostringstream css;
    css << "#" << web::ids::ended << ", #" << web::ids::noScript
        << " { font: " << web::cssFont(message.face, type, message.bold, message.italic, true)
        << "; color: " << cssColour(message.colour) << "; }\n";
    css << inPage << web::ids::ended << " { position: static; margin: " << inset("top") << " " << inset("right")
        << " 0 " << inset("left") << "; }\n";
    css << inPage << web::ids::playAgain << " { position: static; display: block; box-sizing: border-box;"
        << " margin: " << margin << " 0 " << margin << " " << inset("left") << ";"
        << " min-width: " << target << "; min-height: " << target << ";"
        << " max-width: calc(100% - " << inset("left") << " - " << inset("right") << ");"
        << " padding: 0 " << margin << "; overflow-wrap: break-word;"
        << " font: " << web::cssFont(button.face, type, button.bold, button.italic, true)
        << "; color: " << cssColour(button.colour) << "; }\n";
    // Right to left, the button as far in from the right.
    css << "html[dir=\"rtl\"] " << inPage << web::ids::playAgain << " { margin: " << margin << " " << inset("right")
        << " " << margin << " 0; }\n";
    return css.str();
}

std::string stylesheetNoScript(Colour background) {
    return "#" + std::string(web::ids::noScript) +
           " { position: fixed; z-index: 1; margin: 0; padding: " + web::px(design::endedMargin) +
           "; left: 0; right: 0; top: 0; background: " + cssColour(background) + "; }\n";
}

}  // namespace zorbelio::page
