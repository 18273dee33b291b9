// SPDX-License-Identifier: GPL-3.0-or-later
// The core's and the engine's texts, gathered for the translators.
#include "catalogue.h"

#include <string>

#include "design.h"
#include "page_lines.h"
#include "pictographs.h"
#include "step_sequencer.h"

namespace zorbelio {

namespace {

// The pictographs' names, kept alive for the list's pointers.
const std::vector<std::string>& pictographNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const char c : symbolCharacters) all.push_back(symbolName(std::string(1, c)));
        return all;
    }();
    return names;
}

}  // namespace

std::vector<CatalogueText> catalogueTexts() {
    constexpr const char* lines =
        "The message's box is narrow: keep its number of lines, each no longer than the longest here, and end a "
        "line with a sentence's end where the Italian's does.";
    std::vector<CatalogueText> texts{
        {design::title, "The program's name, as the window's title and the page's heading."},
        {design::description, "What the program is, in a line: the page's description and the installed program's."},
        {design::formMessage, "The message before the program has started."},
        {texts::greeting, "The greeting."},
        {design::stepCaption, "The step button's caption at the start: short, in capitals."},
        {design::exitCaption, "The button that ends the program: short, in capitals."},
        {texts::thinkOfNumber, lines},
        {texts::doneCaption, "The step button's caption during a turn: short, in capitals."},
        {texts::addDigits, lines},
        {texts::subtractSum, lines},
        {texts::lookUpSymbol, lines},
        {texts::concentrateHarder, lines},
        {texts::reveal, "The reveal, under the symbol: two lines, each a sentence."},
        {design::revealSpoken,
         "The reveal as a screen reader says it, in one breath: %1 is the revealed symbol's name, in its base "
         "form, as the table's names give it (\"scorpione\"). Put it where the sentence wants it, once; in a "
         "language whose nouns take case endings or suffixes, set it off (after a colon, for instance) so "
         "that the base form reads right. Say what the reveal under the symbol says."},
        {texts::againCaption, "The step button's caption after the reveal: short, in capitals."},
        {design::tableName, "The table's name, as a screen reader says it."},
        {design::resultSpoken, "Said before the revealed symbol's name: \"simbolo rivelato: scorpione\"."},
        {page_lines::offline, "The page, when a file of its own cannot come: the connection is gone."},
        {page_lines::slow, "The page, when the site does not answer in time."},
        {page_lines::unserved,
         "The page, when the site gave something else: name the step button by its caption, as your language has it."},
        {page_lines::languageComing,
         "The page, while the texts and fonts of the language asked for are still on their way: %1 is that "
         "language's name, in its own letters (\"简体中文\"); keep it, once."},
        {page_lines::old, "The page, in a browser too old to run it."},
        {page_lines::ended, "The page, after the button that ends the program; a button to play again is under it."},
        {page_lines::playAgain,
         "The page's button after the program has ended, which loads the page anew to play again: short, in "
         "capitals."},
        {page_lines::noScript, "The page, in a browser with JavaScript turned off."},
        {page_lines::languageChoice, "The name of the page's choice of language, as a screen reader says it."},
    };
    for (const std::string& name : pictographNames()) {
        texts.push_back(
            {name.c_str(),
             "A pictograph's name, as a screen reader says it, written as the language writes a name in a sentence."});
    }
    return texts;
}

}  // namespace zorbelio
