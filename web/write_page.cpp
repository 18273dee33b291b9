// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page at build time, from the core: the greeting that the step sequencer starts
// with, in index.html; the design fitted to the window in CSS alone, with every control's
// font and colour, in zorbelio.css, so that the browser shows the greeting before the module
// has loaded (the module then places everything itself, at the same pixels); the boot script's
// pressing keys; the manifest's colours; the elements' ids and the browser's WebAssembly test,
// the same in the boot script and the service worker; what each of the page's fonts is cut
// from and to; and each language's file but Italian's, which the page fetches when asked for it.
// Usage (under Node.js): write_page SITE_SOURCES OUTPUT FETCHED [ICON...]
//   SITE_SOURCES holds index.html.in, zorbelio.css.in, boot.js.in, manifest.webmanifest.in and
//   sw.js.in; OUTPUT gets index.html, zorbelio.css, boot.js, manifest.webmanifest, sw.js.in
//   (the service worker, to be finished with the version's files), fonts.txt (one font to
//   cut a line, under a line of the columns' names: file, "page" or "fetched", source family,
//   source style, name, shaping features, code points in hex), icon-background.txt (the colour
//   home-screen icons are filled with) and texts.json (every text of the page, for the tests);
//   FETCHED/lang gets CODE.json for every language but Italian (languageFile).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "design.h"
#include "input.h"
#include "language.h"
#include "layout.h"
#include "page_fonts.h"
#include "page_text.h"
#include "pictographs.h"
#include "screen.h"
#include "spoken.h"
#include "step_sequencer.h"
#include "table_renderer.h"
#include "translations.h"
#include "turn_texts.h"

namespace {

using namespace zorbelio;
using web::cssColour;

// What the sequencer's start shows: the first frame is its own, recorded.
class StartScreen final : public Screen {
public:
    using Screen::Screen;

protected:
    void showChange(Part /*part*/) override {}
};

// Every text the page shows or says in every language, as the core has them, for the tests
// and the benchmarks, which read them from here rather than keep copies: an object of each
// language's (turn_texts.h) by its code, with the tag its page is given (<html lang>, hreflang)
// and the pictographs in the order of its symbols' names.
std::string pageTexts() {
    std::string pictographs;
    for (const char c : symbolCharacters)
        pictographs += std::string(pictographs.empty() ? "" : ", ") + jsonString(pictographText(std::string(1, c)));
    std::string out = "{";
    for (const LanguageInfo& known : languages) {
        std::string texts = turnTexts(known.language);
        texts.insert(texts.rfind("\n}"),
                     ",\n  \"tag\": " + jsonString(tag(known)) + ",\n  \"pictographs\": [" + pictographs + "]");
        out += std::string(out.size() > 1 ? ",\n" : "\n") + jsonString(known.code) + ": " + texts;
    }
    return out + "\n}\n";
}

// What the page's first frame and its own lines say in a language, for the boot script, which
// has the Italian inline and gets another language's from that language's file: an object of
// its texts by name. Safe inside an inline script: no "<".
std::string firstFrameTexts(Language language) {
    StartScreen start(language);
    StepSequencer(start).start();
    const ScreenState& first = start.state();
    std::string texts;
    const auto field = [&texts](const char* name, std::string_view value) {
        texts += std::string(texts.empty() ? "" : ", ") + jsonString(name) + ": " + jsonString(value);
    };
    field("title", first.title);
    field("description", translated(design::description, language));
    field("greeting", first.message);
    field("greetingSpoken", first.spokenMessage);
    field("stepCaption", first.stepCaption);
    field("exitCaption", first.exitCaption);
    for (const page_lines::Named& line : page_lines::bootLines) field(line.name, translated(line.text, language));
    std::string safe;
    for (const char c : "{" + texts + "}") safe += c == '<' ? std::string("\\u003c") : std::string(1, c);
    return safe;
}

// The codes of the languages written right to left, as a JavaScript array: ["ar"].
std::string rightToLeftCodes() {
    std::string codes;
    for (const LanguageInfo& known : languages) {
        if (known.rightToLeft) codes += std::string(codes.empty() ? "" : ", ") + jsonString(known.code);
    }
    return "[" + codes + "]";
}

// The fonts of a language's letters that come after its first frame, as JSON (below).
std::string laterFonts(Language language);

// A language's file, lang/CODE.json, which the page fetches only when the address asks for that
// language: its first frame's texts, the fonts of its letters that come after that frame, and
// its catalogue for the module (each message as its Italian, with "\n" for a line break, and its
// translation), which the module is given before it starts.
std::string languageFile(Language language) {
    std::string catalogue;
    for (const catalogue::Translation& message : catalogue::translationsOf(language)) {
        catalogue += std::string(catalogue.empty() ? "\n" : ",\n") + "  [" + jsonString(message.italian) + ", " +
                     jsonString(message.text) + "]";
    }
    return "{\"texts\": " + firstFrameTexts(language) + ",\n\"laterFonts\": " + laterFonts(language) +
           ",\n\"catalogue\": [" + catalogue + "\n]}\n";
}

// The file a language's page fetches, as the site's finisher names and hashes it.
std::string languageFileName(const LanguageInfo& known) { return std::string("lang/") + known.code + ".json"; }

// The head's script: the language the address asks for (?lingua=CODE, by the core's rule), as
// <html lang> by its tag (and <html dir>, right to left for a language written so, which mirrors
// the stylesheet's arrangements), and the page kept unseen until the boot script has put its
// texts in, so that no Italian shows first; and that language's files (its texts, the fonts of
// the letters its first frame draws) asked for at once, before the rest of the page has come,
// for the boot script to take (zorbelioLanguage): each with its hash, which the boot script
// checks, and the version the page is of (both filled in when the site is finished). Should the
// boot script never take the page over, it is shown as it is, once it has all been read.
std::string languageScript(const std::string& files) {
    return "\n(() => {\n  const lingua = (" + languageRequestScript() +
           ")(new URLSearchParams(location.search).get(\"lingua\"));\n  if (lingua === \"" +
           info(Language::italian).code +
           "\") return;\n"
           "  const root = document.documentElement;\n"
           "  const files = " +
           files +
           "[lingua];\n"
           "  root.lang = files.tag || lingua;\n"
           "  if (" +
           rightToLeftCodes() +
           ".includes(lingua)) root.dir = \"rtl\";\n"
           "  root.classList.add(\"translating\");\n"
           "  const aborter = typeof AbortController === \"function\" ? new AbortController() : null;\n"
           "  const subtle = typeof crypto === \"object\" && crypto.subtle;\n"
           "  const early = [files.texts, ...files.fonts].map((file) => fetch(file.file + \"@VERSIONED@\", {\n"
           "    credentials: \"same-origin\", signal: aborter ? aborter.signal : undefined,\n"
           "    integrity: subtle ? undefined : file.integrity }));\n"
           "  for (const answer of early) answer.catch(() => {});  // the boot script's to judge\n"
           "  const language = { dir: root.dir, files, early, aborter, taken: false };\n"
           "  window.zorbelioLanguage = language;\n"
           "  document.addEventListener(\"DOMContentLoaded\", () => {\n"
           "    if (!language.taken) root.classList.remove(\"translating\");\n"
           "  });\n"
           "})();\n";
}

// The choice of language: a link for each, by its own name, to the page in it (the address by
// the language's code, the link's language by its tag).
std::string languageLinks() {
    std::string links;
    for (const LanguageInfo& known : languages) {
        links += std::string("\n    <a href=\"?lingua=") + known.code + "\" hreflang=\"" + tag(known) + "\" lang=\"" +
                 tag(known) + "\">" + known.name + "</a>";
    }
    return links + "\n  ";
}

// A text as the page shows it, escaped for HTML.
std::string html(std::string_view text) {
    std::string escaped;
    for (const char c : shownMessage(text)) {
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

// The colours the page's styles use that are no control's text colour, and the message's
// face and colour and the page's background for the choice of language.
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

// Without JavaScript: its line over the greeting, on the page's own background.
std::string stylesheetNoScript(Colour background) {
    return "#" + std::string(web::ids::noScript) +
           " { position: fixed; z-index: 1; margin: 0; padding: " + web::px(design::endedMargin) +
           "; left: 0; right: 0; top: 0; background: " + cssColour(background) + "; }\n";
}

// The code points of UTF-8 text.
std::set<char32_t> decoded(std::string_view text) {
    std::set<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
        codes.insert(code);
        i += std::size_t(length);
    }
    return codes;
}

// The texts only said (to a screen reader: the description, the table's and the cells' names,
// the revealed symbol's), which no font draws.
bool onlySaid(std::string_view italian) {
    for (const char* said :
         {design::description, design::tableName, design::resultSpoken, page_lines::languageChoice}) {
        if (italian == said) return true;
    }
    for (const char c : symbolCharacters) {
        if (italian == symbolName(std::string(1, c))) return true;
    }
    return false;
}

// The letters of a language's texts that the page draws, and of its own name.
std::set<char32_t> drawnLetters(Language language) {
    std::set<char32_t> codes = decoded(info(language).name);
    for (const CatalogueText& text : catalogueTexts()) {
        if (!onlySaid(text.text)) codes.merge(decoded(translated(text.text, language)));
    }
    codes.erase(U'\n');
    codes.erase(U'\r');
    return codes;
}

// The code points each cut holds.
std::set<char32_t> codePoints(web::Cut cut) {
    std::set<char32_t> codes;
    const auto ascii = [&codes] {
        for (char32_t c = 0x20; c < 0x7F; ++c) codes.insert(c);
    };
    switch (cut) {
    case web::Cut::numbers:
        for (int n = 0; n < tableSize; ++n) {
            for (const char c : TableRenderer::numberText(n)) codes.insert(static_cast<unsigned char>(c));
        }
        break;
    case web::Cut::texts:
        // Printable ASCII and every other letter of the Italian texts (à, è, ì...): the other
        // languages' letters come with them, the names' with the choice. And the ellipsis, which
        // Chinese's and Japanese's greetings end in: their first frames then wait on the cut of
        // their script's font alone, not on a second font for one mark.
        ascii();
        codes.merge(drawnLetters(Language::italian));
        codes.insert(U'\u2026');
        break;
    case web::Cut::address: codes = decoded(design::addressText); break;
    case web::Cut::pictographs:
    case web::Cut::om:
        for (const char c : symbolCharacters) {
            const char32_t code = pictograph(c);
            if ((code == om) == (cut == web::Cut::om)) codes.insert(code);
        }
        break;
    }
    return codes;
}

// The letters a letters font holds (page_fonts.h): of the names, those its family draws; of a
// language, those of its own fonts; in either, those the page's own texts' cut leaves out.
std::set<char32_t> lettersOf(const web::LettersFont& font, Language language) {
    static const std::set<char32_t> inPage = codePoints(web::Cut::texts);
    std::set<char32_t> codes;
    const auto take = [&](Language of, const std::set<char32_t>& letters) {
        for (const char32_t code : letters) {
            const bool ofScript = languageFamily(of) && web::scriptDrawn(info(of).script, code);
            if (!inPage.contains(code) && ofScript == font.ofScript) codes.insert(code);
        }
    };
    if (!font.names) {
        take(language, drawnLetters(language));
        return codes;
    }
    for (const LanguageInfo& known : languages) {
        if (!font.ofScript ||
            (languageFamily(known.language) && font.source == std::string_view(languageFamily(known.language))))
            take(known.language, decoded(known.name));
    }
    return codes;
}

// A letters font's file (a language's first frame's cut of it: FILE-first-CODE), and its source
// family (a language's own, or the texts' face's).
std::string lettersFile(const web::LettersFont& font, Language language, web::Part part = web::Part::whole) {
    if (font.names) return font.file;
    return std::string(font.file) + (part == web::Part::firstFrame ? "-first-" : "-") + info(language).code;
}
std::string lettersSource(const web::LettersFont& font, Language language) {
    if (!font.ofScript) return fontsFor(design::verdana).standIn;
    return font.names ? font.source : languageFamily(language);
}

// The letters a language's first frame draws, as the boot script puts them in from the
// language's file: its greeting (as shown, and as read out, which is laid out too), its
// buttons' captions and its heading.
std::set<char32_t> firstFrameLetters(Language language) {
    StartScreen start(language);
    StepSequencer(start).start();
    const ScreenState& first = start.state();
    std::set<char32_t> codes;
    for (const std::string* text :
         {&first.title, &first.message, &first.spokenMessage, &first.stepCaption, &first.exitCaption}) {
        codes.merge(decoded(*text));
    }
    codes.erase(U'\n');
    codes.erase(U'\r');
    return codes;
}

// Each letters font the page has, with the language it is of (Italian for the names'), when it
// holds a letter; a language's as its page takes it (web::Part): whole before its first frame,
// whole after it, or its first frame's letters before it and then whole.
struct Letters {
    const web::LettersFont* font;
    Language language;
    std::set<char32_t> codes;
    web::Part part;
};
// Worked out once: the head's script, every language's file, the faces and the cut list read them.
const std::vector<Letters>& lettersCuts() {
    static const std::vector<Letters> all = [] {
        std::vector<Letters> cuts;
        for (const web::LettersFont& font : web::lettersFonts) {
            for (const LanguageInfo& known : languages) {
                if (font.names != (known.language == Language::italian)) continue;
                std::set<char32_t> codes = lettersOf(font, known.language);
                if (codes.empty()) continue;
                std::set<char32_t> first;
                if (!font.names) {
                    const std::set<char32_t> drawn = firstFrameLetters(known.language);
                    for (const char32_t code : codes) {
                        if (drawn.contains(code)) first.insert(code);
                    }
                }
                const bool split =
                    web::drawsScript(font, known.language) && !first.empty() && first.size() < codes.size();
                const web::Part part = split || (!font.names && first.empty()) ? web::Part::later : web::Part::whole;
                if (split) cuts.push_back({&font, known.language, std::move(first), web::Part::firstFrame});
                cuts.push_back({&font, known.language, std::move(codes), part});
            }
        }
        return cuts;
    }();
    return all;
}

std::string hex(char32_t code, int digits) {
    std::string text(32, '\0');
    text.resize(std::snprintf(text.data(), text.size(), "%0*X", digits, static_cast<unsigned>(code)));
    return text;
}

// The fonts inside the page, as the stylesheet declares them (the first frame's texts).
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

// A font face's descriptors, each by its name as FontFace takes it, with its value.
using Descriptors = std::vector<std::pair<std::string, std::string>>;

// A fetched font as the boot script makes its face itself: its file with the hash it must have
// (both filled in when the site is finished, once the file's name carries its hash), its family,
// and the descriptors that a stylesheet's @font-face would give it. A JavaScript object, or as
// JSON (its names quoted) for a language's file.
std::string fetchedFont(const std::string& name, const std::string& family, const Descriptors& descriptors,
                        bool json = false) {
    const std::string file = "fonts/" + name + ".woff2";
    const auto key = [json](const std::string& field) { return json ? jsonString(field) : field; };
    std::string entry = "{ " + key("file") + R"(: "@FILE:)" + file + R"(@", )" + key("integrity") +
                        R"(: "@INTEGRITY:)" + file + R"(@", )" + key("family") + ": " + jsonString(family) + ", " +
                        key("descriptors") + ": {";
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        entry.append(i == 0 ? " " : ", ").append(key(descriptors[i].first)).append(": ");
        entry.append(jsonString(descriptors[i].second));
    }
    return entry + " } }";
}

// A letters font's descriptors: a bold as such; a family's one weight as any text's, which the
// browser makes bold where the text is.
Descriptors lettersDescriptors(const std::string& source) {
    const int weight = web::sourceStyle(source).weight;
    if (weight == 0) return {};
    return {{"weight", std::to_string(weight)}};
}

// The fetched fonts of the canvas and the revealed symbol, which the module needs.
std::string canvasFonts() {
    std::string list = "[\n";
    for (const web::PageFont& font : web::pageFonts) {
        if (font.inPage) continue;
        Descriptors descriptors;
        if (font.weight != 0) descriptors.emplace_back("weight", std::to_string(font.weight));
        if (font.italic) descriptors.emplace_back("style", "italic");
        if (font.cut == web::Cut::om) descriptors.emplace_back("unicodeRange", "U+" + hex(om, 4));
        list += "    " + fetchedFont(font.file, font.family, descriptors) + ",\n";
    }
    return list + "  ]";
}

// The names' fonts, which the choice of language needs.
std::string nameFonts() {
    std::string list = "[\n";
    for (const Letters& cut : lettersCuts()) {
        if (!cut.font->names) continue;
        list += "    " +
                fetchedFont(lettersFile(*cut.font, cut.language), cut.font->family,
                            lettersDescriptors(lettersSource(*cut.font, cut.language))) +
                ",\n";
    }
    return list + "  ]";
}

// Each language's files but Italian's, for the head's script: its texts and the fonts of its
// letters that its first frame waits for, by its code, with its tag where that is not its code.
std::string languageFiles() {
    const std::vector<Letters>& cuts = lettersCuts();
    std::string list = "{";
    for (const LanguageInfo& known : languages) {
        if (known.language == Language::italian) continue;
        const std::string file = languageFileName(known);
        list.append(list.size() > 1 ? "," : "").append("\n    ").append(jsonString(known.code));
        list.append(R"(: { texts: { file: "@FILE:)").append(file).append(R"(@", integrity: "@INTEGRITY:)");
        list.append(file).append(R"(@" }, fonts: [)");
        std::string fonts;
        for (const Letters& cut : cuts) {
            if (cut.font->names || cut.language != known.language || cut.part == web::Part::later) continue;
            fonts += std::string(fonts.empty() ? "" : ", ") +
                     fetchedFont(lettersFile(*cut.font, cut.language, cut.part), cut.font->family,
                                 lettersDescriptors(lettersSource(*cut.font, cut.language)));
        }
        list += fonts + "]";
        if (tag(known) != std::string_view(known.code)) list.append(R"(, tag: ")").append(tag(known)).append("\"");
        list += " }";
    }
    return list + "\n  }";
}

// A language's fonts that come after its first frame, for its file (declared above).
std::string laterFonts(Language language) {
    std::string fonts;
    for (const Letters& cut : lettersCuts()) {
        if (cut.font->names || cut.language != language || cut.part != web::Part::later) continue;
        fonts += std::string(fonts.empty() ? "" : ", ") +
                 fetchedFont(lettersFile(*cut.font, cut.language, cut.part), cut.font->family,
                             lettersDescriptors(lettersSource(*cut.font, cut.language)), true);
    }
    return "[" + fonts + "]";
}

// The list's columns, named in its first line, by which its readers take them: each font's
// file, where it goes, its source's family and style, its own name, the shaping features it
// keeps and its code points.
std::string fontCuts() {
    std::string lines = "file\twhere\tfamily\tstyle\tname\tfeatures\tcodes\n";
    const auto line = [&lines](const std::string& file, bool inPage, const std::string& family, const char* style,
                               const char* name, const char* features, const std::set<char32_t>& codes) {
        lines += file + "\t" + (inPage ? "page" : "fetched") + "\t" + family + "\t" + style + "\t" + name + "\t" +
                 features + "\t";
        std::string separator;
        for (const char32_t code : codes) {
            lines += separator + hex(code, 4);
            separator = ",";
        }
        lines += "\n";
    };
    for (const web::PageFont& font : web::pageFonts) {
        line(font.file, font.inPage, font.source, font.sourceStyle, font.name, "kern,liga", codePoints(font.cut));
    }
    // The letters' fonts keep every table that shaping needs (fontTools' own list of them:
    // Arabic's joining forms, Devanagari's conjuncts, marks), and no stylistic one.
    for (const Letters& cut : lettersCuts()) {
        const std::string source = lettersSource(*cut.font, cut.language);
        line(lettersFile(*cut.font, cut.language, cut.part), false, source, web::sourceStyle(source).style,
             cut.font->family, "shaping", cut.codes);
    }
    return lines;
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

// Every @ID:KEY@ as the element's id (page_text.h); a key with no element is a fault of the build.
bool fillIds(std::string& text, const char* what) {
    static const std::string marker = "@ID:";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        const std::size_t end = text.find('@', at + marker.size());
        const std::string key =
            end == std::string::npos ? "" : text.substr(at + marker.size(), end - at - marker.size());
        const char* id = web::elementId(key);
        if (!id) {
            std::fprintf(stderr, "write_page: no element %s in %s\n", key.c_str(), what);
            return false;
        }
        text.replace(at, end + 1 - at, id);
    }
    return true;
}

bool read(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    if (!in || text.empty()) std::fprintf(stderr, "write_page: cannot read %s\n", path.c_str());
    return in && !text.empty();
}

bool write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::fprintf(stderr, "write_page: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// An icon as the build names it: "icon-192.png:192:any" (its file, its size, 0 for the SVG's
// any, and its purpose: "any" and "maskable" for the manifest, "apple-touch" for the iPhone's
// home screen, which reads a link of the page's instead).
struct Icon {
    std::string file;
    int size = 0;
    std::string purpose;
};

bool parseIcon(const std::string& argument, Icon& icon) {
    const std::size_t first = argument.find(':');
    const std::size_t second = first == std::string::npos ? first : argument.find(':', first + 1);
    if (second == std::string::npos) {
        std::fprintf(stderr, "write_page: the icon %s is not FILE:SIZE:PURPOSE\n", argument.c_str());
        return false;
    }
    icon = {.file = argument.substr(0, first),
            .size = std::atoi(argument.substr(first + 1, second - first - 1).c_str()),
            .purpose = argument.substr(second + 1)};
    return true;
}

// The manifest's icons, and the page's links to its own (the SVG as its icon, the iPhone's).
std::string manifestIcons(const std::vector<Icon>& icons) {
    std::string list = "[";
    for (const Icon& icon : icons) {
        if (icon.purpose == "apple-touch") continue;
        const bool svg = icon.size == 0;
        std::string sizes = "any";
        if (!svg) sizes = std::to_string(icon.size).append("x").append(std::to_string(icon.size));
        list += list.size() > 1 ? "," : "";
        list += R"(
    {"src": ")";
        list += icon.file;
        list += R"(", "sizes": ")";
        list += sizes;
        list += R"(", "type": ")";
        list += svg ? "image/svg+xml" : "image/png";
        list += R"(", "purpose": ")";
        list += icon.purpose;
        list += R"("})";
    }
    return list + "\n  ]";
}

std::string iconLinks(const std::vector<Icon>& icons) {
    std::string links;
    for (const Icon& icon : icons) {
        if (icon.size == 0)
            links += R"(<link rel="icon" href=")" + icon.file +
                     R"(" type="image/svg+xml">)"
                     "\n";
        if (icon.purpose == "apple-touch")
            links += R"(<link rel="apple-touch-icon" href=")" + icon.file +
                     R"(">)"
                     "\n";
    }
    if (!links.empty()) links.pop_back();
    return links;
}

// Fills the templates from SOURCES and writes them, with the font list, into OUTPUT.
int writePage(const std::string& sources, const std::string& output, const std::string& fetched,
              const std::vector<Icon>& icons) {
    StartScreen start;
    StepSequencer(start).start();
    const ScreenState& first = start.state();
    const std::string theme = web::hexColour(first.background);

    std::string page;
    std::string stylesheet;
    std::string boot;
    std::string manifest;
    std::string worker;
    if (!read(sources + "/index.html.in", page) || !read(sources + "/zorbelio.css.in", stylesheet) ||
        !read(sources + "/boot.js.in", boot) || !read(sources + "/manifest.webmanifest.in", manifest) ||
        !read(sources + "/sw.js.in", worker)) {
        return 1;
    }
    const bool filled =
        fillIds(page, "index.html") && fillIds(stylesheet, "zorbelio.css") && fillIds(boot, "boot.js") &&
        replace(boot, "@WEBASSEMBLY@", web::webAssemblyTest) &&
        replace(worker, "@WEBASSEMBLY@", web::webAssemblyTest) && replace(page, "@TITLE@", html(design::title)) &&
        replace(page, "@GREETING@", html(first.message)) &&
        replace(page, "@GREETING_SPOKEN@", html(first.spokenMessage)) &&
        replace(page, "@STEP_CAPTION@", html(first.stepCaption)) &&
        replace(page, "@EXIT_CAPTION@", html(design::exitCaption)) &&
        replace(page, "@ADDRESS@", html(design::addressText)) && replace(page, "@THEME_COLOUR@", theme) &&
        replace(page, "@DESCRIPTION@", html(design::description)) &&
        replace(stylesheet, "/* @FONT_FACES@ */\n", fontFaces()) &&
        replace(stylesheet, "/* @COLOURS@ */\n",
                stylesheetColours(first.background) + stylesheetEnded() + stylesheetNoScript(first.background)) &&
        replace(page, "@NO_SCRIPT@", html(page_lines::noScript)) &&
        replace(stylesheet, "/* @LAYOUT@ */\n", stylesheetLayout(first.background)) &&
        replace(boot, "@HELD_KEY@", browserHeldKeyScript()) &&
        replace(boot, "@PAGE_TEXTS@", firstFrameTexts(Language::italian)) &&
        replace(boot, "@STEP_PRESSES@", browserStepPressesScript()) && replace(boot, "@CANVAS_FONTS@", canvasFonts()) &&
        replace(boot, "@NAME_FONTS@", nameFonts()) && replace(boot, "@ITALIAN@", tag(info(Language::italian))) &&
        replace(page, "@LANGUAGE_LINKS@", languageLinks()) &&
        replace(page, "@LANGUAGE_CHOICE@", html(page_lines::languageChoice)) &&
        replace(page, "@LANGUAGE_SCRIPT@", languageScript(languageFiles())) &&
        replace(manifest, "@TITLE@", design::title) && replace(manifest, "@THEME_COLOUR@", theme) &&
        replace(manifest, "@DESCRIPTION@", design::description) && replace(manifest, "@ICONS@", manifestIcons(icons)) &&
        replace(page, "@ICON_LINKS@", iconLinks(icons));
    if (!filled) return 1;
    for (const LanguageInfo& known : languages) {
        if (known.language != Language::italian &&
            !write(fetched + "/" + languageFileName(known), languageFile(known.language)))
            return 1;
    }
    return write(output + "/index.html", page) && write(output + "/zorbelio.css", stylesheet) &&
                   write(output + "/boot.js", boot) && write(output + "/manifest.webmanifest", manifest) &&
                   write(output + "/sw.js.in", worker) && write(output + "/fonts.txt", fontCuts()) &&
                   write(output + "/icon-background.txt", theme + "\n") && write(output + "/texts.json", pageTexts())
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: write_page SITE_SOURCES OUTPUT FETCHED [FILE:SIZE:PURPOSE...]\n");
        return 2;
    }
    try {
        std::vector<Icon> icons(static_cast<std::size_t>(argc - 4));
        for (int i = 4; i < argc; ++i) {
            if (!parseIcon(argv[i], icons[static_cast<std::size_t>(i - 4)])) return 2;
        }
        return writePage(argv[1], argv[2], argv[3], icons);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_page: %s\n", error.what());
        return 1;
    }
}
