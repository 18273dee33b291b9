// SPDX-License-Identifier: GPL-3.0-or-later
// Options, help and the quoting of a wrong argument.
#include "command_line.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "failure_lines.h"

namespace zorbelio::start {

const char* const usage =
    "Usage: zorbelio [--fit] [--lingua CODE]\n"
    "A special computer that reads your mind with a number trick, in Italian\n"
    "unless asked.\n"
    "\n"
    "  --fit           start with the design scaled to fill the screen\n"
    "  --lingua CODE   play in another language, by its code from the list below\n"
    "  -h, --help      show this help and exit\n"
    "\n"
    "Keys: Ctrl+Plus and Ctrl+Minus zoom in and out, between the design's own\n"
    "size and the screen's; Ctrl+0 returns to the size the program started with.\n"
    "Tab moves between the buttons, the greeting's languages and, while a table\n"
    "is drawn, the table, where the arrow keys move from cell to cell; Space or\n"
    "Enter presses a button or picks a language; ESCI or Alt+F4 ends the program.\n"
    "\n"
    "Languages (the greeting offers them too):\n";

namespace {

// The languages --lingua knows, by code and own name, on lines of their own under a line of
// the terminal's: the help's and a failure's.
constexpr int terminalWidth = 80;
std::string knownLanguages() { return "\n  " + languageList(terminalWidth - 2, "  "); }

}  // namespace

std::vector<CatalogueText> commandLineTexts() {
    std::vector<CatalogueText> texts{{usage,
                                      "The help of --help, read on a terminal of 80 columns: keep every line within "
                                      "them (a Chinese, Japanese or Korean character takes two). Keep the synopsis, "
                                      "the options and CODE as they are: they are what the user types. Name each key "
                                      "by what your language's keyboards print on it, as po/keys.tsv lists for your "
                                      "language (add your names there), and the button that ends the program by its "
                                      "caption. The languages follow the last line, each by its code and its own "
                                      "name."}};
    const std::vector<CatalogueText> failures = failureTexts();
    texts.insert(texts.end(), failures.begin(), failures.end());
    return texts;
}

std::string quoted(const char* argument, int shown) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(argument);
    for (int characters = 0; *p; ++characters) {
        if (characters == shown) {
            out += "...";
            break;
        }
        const unsigned char lead = *p;
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        bool printable = length > 0;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; printable && k < length; ++k) {
            printable = (p[k] & 0xC0) == 0x80;  // stops at the terminating zero, too
            code = (code << 6) | (p[k] & 0x3F);
        }
        static constexpr std::array<char32_t, 5> shortest{0, 0, 0x80, 0x800, 0x10000};
        printable = printable && code >= shortest.at(length) && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) &&
                    code >= 0x20 && (code < 0x7F || code >= 0xA0);
        if (!printable) {
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", lead);
            out += escaped.data();
            ++p;
            continue;
        }
        if (lead == '\\' || lead == '\'') out += '\\';
        out.append(reinterpret_cast<const char*>(p), std::size_t(length));
        p += length;
    }
    return out;
}

Options parseOptions(int argc, const char* const argv[], std::FILE* out, std::FILE* err) {
    Options options;
    speakLines(std::nullopt);
    bool optionsEnded = false;
    bool help = false;
    // A failure ends the reading at once: one line, status 2. After --help nothing is wrong:
    // the rest is passed over, but for a language to give the help in.
    const auto wrong = [&](Failure failure, std::initializer_list<std::string> values) {
        report(failureLine(failure, values), err);
        options.exitStatus = 2;
        return options;
    };
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const bool option = !optionsEnded && argument[0] == '-';
        static constexpr std::string_view lingua = "--lingua";
        if (option && std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
        } else if (option && std::strcmp(argument, "--fit") == 0) {
            options.start = Viewport::Start::fit;
        } else if (option && std::string_view(argument).starts_with(lingua) &&
                   (argument[lingua.size()] == '\0' || argument[lingua.size()] == '=')) {
            // The code after "=", or the next argument; none when the option is the last.
            const char* code = argument[lingua.size()] == '=' ? argument + lingua.size() + 1
                               : ++i < argc                   ? argv[i]
                                                              : nullptr;
            const std::optional<Language> language = code ? languageFor(code) : std::nullopt;
            if (!language && !help) {
                return code == nullptr || *code == '\0'
                           ? wrong(Failure::languageMissing, {knownLanguages()})
                           : wrong(Failure::unknownLanguage, {quoted(code), knownLanguages()});
            }
            if (code == nullptr) break;
            if (language) {
                options.language = *language;
                speakLines(*language);
            }
        } else if (option && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)) {
            help = true;
        } else {
            if (help) continue;
            return wrong(option ? Failure::unknownOption : Failure::unexpectedArgument, {quoted(argument)});
        }
    }
    if (help) {
        // Help that could not be written (a full disk, a closed pipe) is a failure.
        const std::string text = inLinesLanguage(usage) + knownLanguages().substr(1) + "\n";
        if (std::fputs(text.c_str(), out) == EOF || std::fflush(out) != 0) {
            report(failureLine(Failure::helpUnwritable, {std::strerror(errno)}), err);
            options.exitStatus = EXIT_FAILURE;
        } else {
            options.exitStatus = EXIT_SUCCESS;
        }
    }
    return options;
}

}  // namespace zorbelio::start
