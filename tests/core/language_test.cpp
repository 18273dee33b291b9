// SPDX-License-Identifier: GPL-3.0-or-later
// The languages: a request read as a browser, a locale or a person writes it; every text of the
// catalogue in every language, its line breaks as the program has them; a whole turn in each
// language with nothing of the Italian left, and the Italian exactly as written.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "design.h"
#include "language.h"
#include "recording_screen.h"
#include "scripted_random.h"
#include "step_sequencer.h"
#include "translations.h"

using namespace zorbelio;
using zorbelio::fakes::RecordingScreen;
using zorbelio::fakes::ScriptedRandom;

TEST(Language, ReadsARequestByItsLanguageThenItsRegion) {
    struct Request {
        const char* asked;
        std::optional<Language> language;
    };
    const Request requests[] = {
        {"en", Language::english},
        {"EN", Language::english},
        {"en-GB", Language::english},
        {"en_US.UTF-8", Language::english},
        {"fr_CA@euro", Language::french},
        {"es-419", Language::spanish},
        {"de", Language::german},
        {"it", Language::italian},
        {"it_IT.UTF-8", Language::italian},
        {"", std::nullopt},
        {"xx", std::nullopt},
        {"english", std::nullopt},
        {"e", std::nullopt},
        {"-en", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"deu", std::nullopt},
        // Matched on the language, then the region: the one language of that name is the nearest.
        {"pt", Language::portuguese},
        {"pt-BR", Language::portuguese},
        {"pt_BR.UTF-8", Language::portuguese},
        {"pt-PT", Language::portuguese},
        {"PT_pt", Language::portuguese},
        {"zh", Language::chinese},
        {"zh_CN", Language::chinese},
        {"zh-Hans", Language::chinese},
        {"zh-Hans-CN", Language::chinese},
        {"zh-TW", Language::chinese},
        {"zh_SG", Language::chinese},
        {"br", std::nullopt},
        {"_BR", std::nullopt},
    };
    for (const Request& r : requests) EXPECT_EQ(languageFor(r.asked), r.language) << "'" << r.asked << "'";
    for (const LanguageInfo& known : languages) EXPECT_EQ(languageFor(known.code), known.language) << known.code;
}

TEST(Language, EveryTextIsInEveryLanguageWithItsLineBreaks) {
    for (const LanguageInfo& known : languages) {
        std::set<std::string> seen;
        for (const CatalogueText& text : catalogueTexts()) {
            const std::string italian = text.text;
            const std::string shown = translated(italian, known.language);
            if (known.language == Language::italian) {
                EXPECT_EQ(shown, italian);
                continue;
            }
            EXPECT_FALSE(shown.empty()) << known.code << ": " << italian;
            // The title is a name, and a few pictographs' names are the same in other languages
            // (Portuguese's "yin e yang").
            const bool name = std::string_view(text.note).starts_with("A pictograph's name");
            if (italian != design::title && italian.size() > 4 && !name) {
                EXPECT_NE(shown, italian) << known.code;
            }
            // "\r\n" in, "\r\n" out: no bare line feed.
            const bool returns = italian.find("\r\n") != std::string::npos;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                if (shown[i] == '\n') {
                    EXPECT_EQ(returns, i > 0 && shown[i - 1] == '\r') << known.code << ": " << shown;
                }
            }
            seen.insert(shown);
        }
        // No two texts of a language are the same: a translation pasted twice shows here.
        if (known.language != Language::italian) {
            EXPECT_EQ(seen.size(), catalogueTexts().size()) << known.code;
        }
    }
    EXPECT_EQ(translated("54", Language::german), "54");  // not in the catalogue: as it is
}

TEST(Language, MessagesGivenWhileRunningTakeTheCompiledOnesPlace) {
    // A text with a line break ("\r\n" in the program, "\n" in the catalogue), and one without.
    std::string broken;
    for (const CatalogueText& text : catalogueTexts()) {
        if (std::string_view(text.text).find("\r\n") != std::string_view::npos) broken = text.text;
    }
    ASSERT_FALSE(broken.empty());
    std::string key = broken;
    for (std::size_t at = key.find("\r\n"); at != std::string::npos; at = key.find("\r\n", at)) key.erase(at, 1);
    const std::string compiled = translated(design::exitCaption, Language::german);
    catalogue::provideTranslations(Language::german, {{key, "Zeile\nzwei"}, {design::exitCaption, "RAUS"}});
    EXPECT_EQ(translated(design::exitCaption, Language::german), "RAUS");
    EXPECT_EQ(translated(broken, Language::german), "Zeile\r\nzwei");
    EXPECT_EQ(translated(design::stepCaption, Language::german), design::stepCaption);  // not given: the Italian
    EXPECT_EQ(translated(design::exitCaption, Language::italian), design::exitCaption);
    catalogue::provideTranslations(Language::german, {});  // none given: the compiled ones again
    EXPECT_EQ(translated(design::exitCaption, Language::german), compiled);
}

namespace {

// Every value 0.3: every symbol "n" (the black square), and the coin toss skips step 5; 0.9
// gives step 5.
std::unique_ptr<ScriptedRandom> every(float value) {
    return std::make_unique<ScriptedRandom>(std::vector<float>{}, [value](std::size_t) { return value; });
}

// Everything the screen shows or says, at one moment.
std::vector<std::string> everyText(const ScreenState& state) {
    std::vector<std::string> all{state.message,     state.spokenMessage, state.stepCaption,
                                 state.exitCaption, state.tableName,     state.result.spoken};
    for (const TableCell& cell : state.table.cells()) all.push_back(cell.name);
    return all;
}

class WholeTurn : public ::testing::TestWithParam<LanguageInfo> {};

}  // namespace

// The same turn in Italian and in another language, moment by moment: every text the other
// language shows or says differs from the Italian's, and nothing is missing.
TEST_P(WholeTurn, LeavesNoItalianInAnotherLanguage) {
    const LanguageInfo& language = GetParam();
    for (const float toss : {0.3f, 0.9f}) {  // without and with the extra step
        RecordingScreen italian;
        RecordingScreen other(language.language);
        StepSequencer italianTurn(italian, every(toss));
        StepSequencer otherTurn(other, every(toss));
        italianTurn.start();
        otherTurn.start();
        int revealed = 0;
        for (int press = 0; press <= 6; ++press) {
            const std::vector<std::string> was = everyText(italian.state());
            const std::vector<std::string> is = everyText(other.state());
            ASSERT_EQ(was.size(), is.size()) << language.code << " at press " << press;
            for (std::size_t i = 0; i < was.size(); ++i) {
                EXPECT_EQ(is[i].empty(), was[i].empty()) << language.code << ": " << was[i];
                if (!was[i].empty()) {
                    EXPECT_NE(is[i], was[i]) << language.code << " at press " << press;
                }
            }
            revealed += other.state().result.showing() ? 1 : 0;
            italianTurn.advance();
            otherTurn.advance();
        }
        EXPECT_GE(revealed, 1) << language.code << ": the turn never revealed a symbol";
        EXPECT_EQ(other.state().title, design::title);  // a name, the same in every language
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeTurn, ::testing::ValuesIn(languages.begin() + 1, languages.end()),
                         [](const auto& info) { return std::string(info.param.code); });
