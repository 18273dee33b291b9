// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page at build time, from the core: the greeting that the step sequencer starts
// with, in index.html (page_html.h); the design fitted to the window in CSS alone, with every
// control's font and colour, in zorbelio.css (stylesheet.h), so that the browser shows the
// greeting before the module has loaded (the module then places everything itself, at the same
// pixels); the data the boot script reads (page_data.h), and the scripts of the core's rules it
// and the head's script run (held_key.js, step_presses.js, language.js), given the core's data;
// the manifest's colours and icons (page_manifest.h); the elements' ids and the browser's
// WebAssembly test (webassembly.js), the same in the boot script and the service worker; what each of the page's fonts
// is cut from and to (font_cuts.h); and each language's file but Italian's, which the page fetches when asked for it
// (language_files.h).
// Usage (under Node.js): write_page SITE_SOURCES OUTPUT FETCHED [ICON...]
//   SITE_SOURCES holds index.html.in, zorbelio.css.in, boot.js.in, manifest.webmanifest.in,
//   sw.js.in and the scripts above; OUTPUT gets index.html, zorbelio.css, boot.js, manifest.webmanifest, sw.js.in
//   (the service worker, to be finished with the version's files), fonts.txt (font_cuts.h),
//   icon-background.txt (the colour home-screen icons are filled with) and texts.json (every
//   text of the page, for the tests: all_texts.h); FETCHED/lang gets CODE.json and
//   CODE-catalogue.json for every language but Italian.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "all_texts.h"
#include "design.h"
#include "first_frame.h"
#include "font_cuts.h"
#include "language.h"
#include "language_files.h"
#include "page_data.h"
#include "page_fonts.h"
#include "page_html.h"
#include "page_manifest.h"
#include "page_text.h"
#include "rule_scripts.h"
#include "stylesheet.h"
#include "template_files.h"

namespace {

using namespace zorbelio;
using namespace zorbelio::page;

// A template: its file in SITE_SOURCES, the file it is written to in OUTPUT, its markers, and
// its text.
struct Template {
    const char* source;
    const char* written;
    std::vector<Fill> fills;
    std::string text;
};

// Reads a template, fills its markers and writes it.
bool fillTemplate(Template& file, const std::string& sources, const std::string& output) {
    if (!read(sources + "/" + file.source, file.text)) return false;
    return fill(file.text, file.fills, file.source) && write(output + "/" + file.written, file.text);
}

// The scripts that hold a core rule, each given the core's data (held_key.js, step_presses.js,
// language.js) or the page's (the languages' files), and the test for WebAssembly.
struct Scripts {
    std::string heldKey, stepPresses, language, webAssembly;
};

bool readScripts(const std::string& sources, Scripts& scripts) {
    const auto script = [&sources](const char* name, const std::vector<Fill>& fills, std::string& text) {
        return readScript(sources + "/" + name, text) && fill(text, fills, name);
    };
    return heldKeyScript(sources, scripts.heldKey) && stepPressesScript(sources, scripts.stepPresses) &&
           script("language.js",
                  {{"@LANGUAGE_TABLE@", languageRequestTable()},
                   {"@ITALIAN_CODE@", info(Language::italian).code},
                   {"@LANGUAGE_FILES@", languageFiles()},
                   {"@RIGHT_TO_LEFT@", rightToLeftCodes()}},
                  scripts.language) &&
           script("webassembly.js", {}, scripts.webAssembly);
}

// Fills the templates from SOURCES and writes them, with the font list, into OUTPUT.
int writePage(const std::string& sources, const std::string& output, const std::string& fetched,
              const std::vector<Icon>& icons) {
    const ScreenState first = firstFrame();
    const std::string theme = web::hexColour(first.background);
    Scripts scripts;
    if (!readScripts(sources, scripts)) return 1;
    std::vector<Template> templates{
        {"index.html.in",
         "index.html",
         {{"@TITLE@", html(design::title)},
          {"@GREETING@", html(first.message)},
          {"@GREETING_SPOKEN@", html(first.spokenMessage)},
          {"@STEP_CAPTION@", html(first.stepCaption)},
          {"@EXIT_CAPTION@", html(design::exitCaption)},
          {"@ADDRESS@", html(design::addressText)},
          {"@THEME_COLOUR@", theme},
          {"@DESCRIPTION@", html(design::description)},
          {"@NO_SCRIPT@", html(page_lines::noScript)},
          {"@LANGUAGE_LINKS@", languageLinks()},
          {"@LANGUAGE_CHOICE@", html(page_lines::languageChoice)},
          {"@LANGUAGE_SCRIPT@", scripts.language},
          {"@ICON_LINKS@", iconLinks(icons)}},
         {}},
        {"zorbelio.css.in",
         "zorbelio.css",
         {{"/* @FONT_FACES@ */\n", fontFaces()},
          {"/* @COLOURS@ */\n",
           stylesheetColours(first.background) + stylesheetEnded() + stylesheetNoScript(first.background)},
          {"/* @LAYOUT@ */\n", stylesheetLayout(first.background)}},
         {}},
        {"boot.js.in",
         "boot.js",
         {{"@WEBASSEMBLY@", scripts.webAssembly},
          {"@HELD_KEY@", scripts.heldKey},
          {"@PAGE_TEXTS@", firstFrameTexts(Language::italian)},
          {"@STEP_PRESSES@", scripts.stepPresses},
          {"@CANVAS_FONTS@", canvasFonts()},
          {"@NAME_FONTS@", nameFonts()},
          {"@ITALIAN@", tag(info(Language::italian))}},
         {}},
        {"manifest.webmanifest.in",
         "manifest.webmanifest",
         {{"@TITLE@", design::title},
          {"@THEME_COLOUR@", theme},
          {"@DESCRIPTION@", design::description},
          {"@ICONS@", manifestIcons(icons)}},
         {}},
        {"sw.js.in", "sw.js.in", {{"@WEBASSEMBLY@", scripts.webAssembly}}, {}},
    };
    for (Template& file : templates) {
        if (!fillTemplate(file, sources, output)) return 1;
    }
    for (const LanguageInfo& known : languages) {
        if (known.language != Language::italian &&
            !(write(fetched + "/" + languageFileName(known), languageFile(known)) &&
              write(fetched + "/" + catalogueFileName(known), catalogueFile(known.language))))
            return 1;
    }
    return write(output + "/fonts.txt", fontCuts()) && write(output + "/icon-background.txt", theme + "\n") &&
                   write(output + "/texts.json", allTexts())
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
