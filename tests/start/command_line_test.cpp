// SPDX-License-Identifier: GPL-3.0-or-later
// The command line in-process: options, "--", help (and help that cannot be written), and a
// wrong argument quoted so that it cannot drive the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"

using namespace zorbelio;
using namespace zorbelio::start;

namespace {

// A stream that keeps what is written to it.
class Captured {
public:
    Captured() : stream_(open_memstream(&buffer_, &size_)) {}
    ~Captured() {
        std::fclose(stream_);
        std::free(buffer_);
    }
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;
    std::FILE* stream() const { return stream_; }
    std::string text() const {
        std::fflush(stream_);
        return {buffer_, size_};
    }

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

struct ParseCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    int exitStatus;
    Viewport::Start start;
    std::string error;  // the line on the standard error
    bool help;
};

class CommandLine : public ::testing::TestWithParam<ParseCase> {};

}  // namespace

TEST_P(CommandLine, ReadsTheOptions) {
    const ParseCase& c = GetParam();
    std::vector<const char*> argv{"zorbelio"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    Captured out;
    Captured err;
    const Options options = parseOptions(int(argv.size()), argv.data(), out.stream(), err.stream());
    EXPECT_EQ(options.exitStatus, c.exitStatus);
    EXPECT_EQ(options.start, c.start);
    EXPECT_EQ(err.text(), c.error);
    // The help, then the languages it speaks, by code and own name.
    EXPECT_EQ(out.text(), c.help ? std::string(usage) + "  " + languageList(78, "  ") + "\n" : "");
}

using Start = Viewport::Start;
const ParseCase parseCases[] = {
    {"nothing", {}, -1, Start::design, "", false},
    {"fit", {"--fit"}, -1, Start::fit, "", false},
    {"help", {"--help"}, 0, Start::design, "", true},
    {"shortHelp", {"--fit", "-h", "--bogus"}, 0, Start::fit, "", true},
    {"optionsEnd", {"--"}, -1, Start::design, "", false},
    {"unknownOption",
     {"--bogus"},
     2,
     Start::design,
     "zorbelio: unknown option '--bogus'; zorbelio --help lists the options\n",
     false},
    {"optionWithValue",
     {"--fit=yes"},
     2,
     Start::design,
     "zorbelio: unknown option '--fit=yes'; zorbelio --help lists the options\n",
     false},
    {"argument",
     {"extra"},
     2,
     Start::design,
     "zorbelio: unexpected argument 'extra'; zorbelio --help lists the options\n",
     false},
    {"optionAfterTheEnd",
     {"--", "--fit"},
     2,
     Start::design,
     "zorbelio: unexpected argument '--fit'; zorbelio --help lists the options\n",
     false},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLine, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpThatCannotBeWrittenFails) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    Captured err;
    const char* argv[] = {"zorbelio", "--help"};
    EXPECT_EQ(parseOptions(2, argv, full, err.stream()).exitStatus, EXIT_FAILURE);
    std::fclose(full);
    EXPECT_EQ(err.text(), "zorbelio: could not write the help: No space left on device\n");
}

TEST(CommandLine, QuotesWhatCouldDriveTheTerminal) {
    struct Quote {
        std::string argument;
        std::string shown;
    };
    const Quote quotes[] = {
        {std::string(100000, 'a'), std::string(40, 'a') + "..."},
        {"x\x1b]0;title\a\x1b[31m", R"(x\x1B]0;title\x07\x1B[31m)"},
        {"caf\xe9 \xff", R"(caf\xE9 \xFF)"},                     // not UTF-8
        {"perch\xc3\xa9 \xc2\x9b", "perch\xc3\xa9 \\xC2\\x9B"},  // a C1 control in UTF-8
        {"\xe0\x80\xaf", R"(\xE0\x80\xAF)"},                     // an overlong sequence
        {"\xed\xa0\x80", R"(\xED\xA0\x80)"},                     // a surrogate
        {R"(it's a\b)", R"(it\'s a\\b)"},
        {"\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82"},  // four bytes, printable
    };
    for (const Quote& q : quotes) EXPECT_EQ(quoted(q.argument.c_str()), q.shown) << q.shown;
    EXPECT_EQ(quoted("abcdef", 3), "abc...");
}

TEST(CommandLine, PlaysAndSpeaksInTheLanguageAsked) {
    struct LanguageCase {
        std::vector<const char*> arguments;
        int exitStatus;
        Language language;
        std::string error;     // the line on the standard error
        std::string helpHead;  // how the help begins; empty: no help
    };
    // The languages by code and own name, broken into lines within the terminal's 80 columns.
    const std::string listed = languageList(78, "  ") + "\n";
    const LanguageCase cases[] = {
        {{"--lingua", "de"}, -1, Language::german, "", ""},
        {{"--lingua=es", "--fit"}, -1, Language::spanish, "", ""},
        {{"--lingua", "en_US.UTF-8"}, -1, Language::english, "", ""},
        {{"--lingua", "it"}, -1, Language::italian, "", ""},
        {{"--lingua", "fr", "--help"}, 0, Language::french, "", "Utilisation\u00a0: zorbelio"},
        {{"--help", "--lingua", "de"}, 0, Language::german, "", "Aufruf: zorbelio"},
        {{"--help"}, 0, Language::italian, "", "Usage: zorbelio"},
        {{"--lingua", "xx"},
         2,
         Language::italian,
         "zorbelio: unknown language 'xx' for --lingua; the languages it speaks:\n  " + listed,
         ""},
        {{"--lingua"}, 2, Language::italian, "zorbelio: --lingua needs a language, one of:\n  " + listed, ""},
        {{"--lingua="}, 2, Language::italian, "zorbelio: --lingua needs a language, one of:\n  " + listed, ""},
        {{"--lingua", "zh-Hans"}, -1, Language::chinese, "", ""},
        {{"--lingua", "zh_SG"}, -1, Language::chinese, "", ""},
        {{"--lingua", "zh"}, -1, Language::chinese, "", ""},
        {{"--lingua", "pt"}, -1, Language::portuguese, "", ""},
        {{"--lingua", "pt-PT"}, -1, Language::portuguese, "", ""},
        {{"--lingua", "pt-BR"}, -1, Language::portuguese, "", ""},
        {{"--lingua", "pt_BR.UTF-8"}, -1, Language::portuguese, "", ""},
        {{"--lingua", "ar"}, -1, Language::arabic, "", ""},
        {{"--lingua", "de", "--bogus"},
         2,
         Language::german,
         "zorbelio: unbekannte Option „--bogus“; zorbelio --help zeigt die Optionen\n",
         ""},
        {{"--linguaggio"},
         2,
         Language::italian,
         "zorbelio: unknown option '--linguaggio'; zorbelio --help lists the options\n",
         ""},
    };
    for (const LanguageCase& c : cases) {
        std::vector<const char*> argv{"zorbelio"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const std::string where = c.arguments.empty() ? "" : std::string(c.arguments.front());
        Captured out;
        Captured err;
        const Options options = parseOptions(int(argv.size()), argv.data(), out.stream(), err.stream());
        EXPECT_EQ(options.exitStatus, c.exitStatus) << where;
        EXPECT_EQ(options.language, c.language) << where;
        EXPECT_EQ(err.text(), c.error) << where;
        EXPECT_TRUE(out.text().starts_with(c.helpHead)) << where << ": " << out.text().substr(0, 40);
        EXPECT_EQ(out.text().empty(), c.helpHead.empty()) << where;
    }
    parseOptions(1, std::vector<const char*>{"zorbelio"}.data());  // the lines in English again
}

// The help fits a terminal of 80 columns in every language, wide characters counted twice,
// and its list of languages ends it; German reads the unknown-language line's list as codes and
// names, not as words of a sentence.
TEST(CommandLine, TheHelpFitsEightyColumnsInEveryLanguage) {
    for (const LanguageInfo& known : languages) {
        const char* argv[] = {"zorbelio", "--lingua", known.code, "--help"};
        Captured out;
        Captured err;
        EXPECT_EQ(parseOptions(4, argv, out.stream(), err.stream()).exitStatus, 0) << known.code;
        const std::string help = out.text();
        std::size_t start = 0;
        for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = help.substr(start, end - start);
            EXPECT_LE(terminalColumns(line), 80) << known.code << ": " << line;
        }
        EXPECT_TRUE(help.ends_with(std::string(languages.back().code) + " (" + languages.back().name + ")\n"))
            << known.code;
        EXPECT_NE(help.find(std::string(known.code) + " (" + known.name + ")"), std::string::npos) << known.code;
    }
    const char* argv[] = {"zorbelio", "--lingua", "de", "--lingua", "xx"};
    Captured out;
    Captured err;
    parseOptions(5, argv, out.stream(), err.stream());
    EXPECT_TRUE(err.text().ends_with(":\n  " + languageList(78, "  ") + "\n")) << err.text();
    parseOptions(1, std::vector<const char*>{"zorbelio"}.data());
}

// The list of languages names each in order by its code and its own name, and breaks between
// two only where the next would not fit: each line within the columns (a wide character taking
// two), each but the first after the indent, none ending in a space.
TEST(CommandLine, ListsTheLanguagesOnAsFewLinesAsFit) {
    const auto item = [](std::size_t k) {
        return std::string(languages[k].code) + " (" + languages[k].name + ")" + (k + 1 < languages.size() ? "," : "");
    };
    for (const int columns : {78, 50, 30}) {
        const std::string list = languageList(columns, "  ");
        std::size_t next = 0;  // the next language to find
        std::size_t start = 0;
        for (bool first = true; start <= list.size(); first = false) {
            const std::size_t end = std::min(list.find('\n', start), list.size());
            std::string line = list.substr(start, end - start);
            EXPECT_LE(terminalColumns(line), columns) << line;
            EXPECT_FALSE(line.ends_with(' ')) << line;
            if (!first) {
                EXPECT_TRUE(line.starts_with("  ")) << line;
                line.erase(0, 2);
            }
            for (std::size_t at = 0; at < line.size() && next < languages.size(); ++next) {
                ASSERT_EQ(line.compare(at, item(next).size(), item(next)), 0) << columns << ": " << line;
                at += item(next).size() + 1;
            }
            if (end < list.size() && next < languages.size()) {
                EXPECT_GT(terminalColumns(list.substr(start, end - start)) + 1 + terminalColumns(item(next)), columns)
                    << columns << ": " << item(next) << " would fit after " << line;
            }
            start = end + 1;
        }
        EXPECT_EQ(next, languages.size()) << columns;
    }
}

TEST(CommandLine, CountsATerminalsColumns) {
    EXPECT_EQ(terminalColumns("Tiếng Việt"), 10);            // precomposed letters
    EXPECT_EQ(terminalColumns("Tie\xcc\x82\xcc\x81ng"), 5);  // combining accents take none
    EXPECT_EQ(terminalColumns("中文 64"), 7);
    EXPECT_EQ(terminalColumns("한국어"), 6);
    EXPECT_EQ(terminalColumns("हिन्दी"), 5);  // the virama none, the spacing vowel signs one each
}
