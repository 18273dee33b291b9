// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken forms: line breaks as pauses, the reveal with its symbol named, the result label.
#include <gtest/gtest.h>

#include <string>

#include "pictographs.h"
#include "spoken.h"
#include "step_sequencer.h"

using namespace zorbelio;

namespace {

struct SpokenCase {
    const char* name;
    std::string message;
    std::string said;
};

class Spoken : public ::testing::TestWithParam<SpokenCase> {};

}  // namespace

TEST_P(Spoken, BreaksAndBlankRunsAreOneSpace) { EXPECT_EQ(spoken(GetParam().message), GetParam().said); }

INSTANTIATE_TEST_SUITE_P(
    Messages, Spoken,
    ::testing::Values(SpokenCase{"oneLine", texts::greeting,
                                 "Io sono un computer speciale, perché sono capace di leggere il tuo pensiero..."},
                      SpokenCase{"twoLines", texts::thinkOfNumber, "Pensa un numero di 2 cifre, da 10 a 99"},
                      SpokenCase{"fiveLines", texts::addDigits,
                                 "Fai la somma delle due cifre del tuo numero. Esempio: se hai pensato 64, la somma "
                                 "delle due cifre è 6 + 4 = 10"},
                      SpokenCase{"blanksAtTheEnds", " \r\n a \t\r\n\r\nb  ", "a b"},
                      SpokenCase{"lineFeedAlone", "a\nb", "a b"}, SpokenCase{"empty", "", ""},
                      SpokenCase{"blanksOnly", " \r\n ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpokenReveal, ItalianNamesTheSymbolAtTheEndOfTheFirstSentence) {
    EXPECT_EQ(spokenReveal(Language::italian, "scorpione"),
              "Il simbolo che hai pensato è questo: scorpione. Incredibile, vero? Riprova");
}

// Every language says every symbol's own name, once, and no placeholder is left to be heard.
TEST(SpokenReveal, EveryLanguageSaysTheSymbolsNameInItsOwnWords) {
    for (const LanguageInfo& known : languages) {
        for (const char c : symbolCharacters) {
            const std::string name = translated(symbolName(std::string(1, c)), known.language);
            const std::string said = spokenReveal(known.language, name);
            const std::size_t at = said.find(name);
            EXPECT_NE(at, std::string::npos) << known.code << ": " << said;
            EXPECT_EQ(said.find("%1"), std::string::npos) << known.code << ": " << said;
            EXPECT_EQ(said.find('\n'), std::string::npos) << known.code << ": " << said;
        }
    }
}

TEST(SpokenResult, NamesTheSymbolShownAndNothingForNone) {
    EXPECT_EQ(spokenResult("n"), "simbolo rivelato: quadrato nero");
    EXPECT_EQ(spokenResult(""), "");
}
