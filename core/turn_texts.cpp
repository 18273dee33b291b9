// SPDX-License-Identifier: GPL-3.0-or-later
// A whole turn, played on a screen of its own, written out as JSON.
#include "turn_texts.h"

#include <memory>
#include <vector>

#include "page_lines.h"
#include "pictographs.h"
#include "screen.h"
#include "spoken.h"
#include "step_sequencer.h"

namespace zorbelio {

namespace {

class QuietScreen final : public Screen {
public:
    using Screen::Screen;

protected:
    void showChange(Part /*part*/) override {}
};

// A turn's draws: the deal's (any), then a toss that gives the extra step.
class TurnRandom final : public RandomSource {
public:
    void reseed() override {}
    float nextUniform() override { return 0.75f; }
};

std::string list(const std::vector<std::string>& texts) {
    std::string joined = "[";
    for (const std::string& text : texts) joined += (joined.size() > 1 ? ", " : "") + jsonString(text);
    return joined + "]";
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string turnTexts(Language language) {
    QuietScreen turn(language);
    StepSequencer sequencer(turn, std::make_unique<TurnRandom>());
    sequencer.start();
    const ScreenState& shown = turn.state();
    std::string out = "{\n";
    const auto field = [&out](const char* name, const std::string& value) {
        out += std::string(out.size() > 2 ? ",\n" : "") + "  " + jsonString(name) + ": " + value;
    };
    const auto text = [&field](const char* name, std::string_view value) { field(name, jsonString(value)); };
    text("code", info(language).code);
    text("name", info(language).name);
    text("title", shown.title);
    text("greeting", shown.message);
    text("greetingSpoken", shown.spokenMessage);
    text("stepCaption", shown.stepCaption);
    std::vector<std::string> steps;
    std::vector<std::string> spokenSteps;
    std::string doneCaption;
    while (true) {
        sequencer.advance();
        if (sequencer.step() == steps::idle) break;
        steps.push_back(shown.message);
        spokenSteps.push_back(shown.spokenMessage);
        doneCaption = shown.stepCaption;
    }
    const std::string harder = steps.back();
    steps.pop_back();
    spokenSteps.pop_back();
    constexpr std::string_view placeholder = "{symbol}";
    const std::string name = translated(symbolName("a"), language);
    std::string result = spokenResult("a", language);
    result.replace(result.rfind(name), std::string::npos, placeholder);
    field("steps", list(steps));
    field("stepsSpoken", list(spokenSteps));
    text("harder", harder);
    text("reveal", shown.message);
    text("revealSpoken", spokenReveal(language, placeholder));
    text("resultSpoken", result);
    text("doneCaption", doneCaption);
    text("againCaption", shown.stepCaption);
    text("exitCaption", shown.exitCaption);
    text("tableName", shown.tableName);
    std::vector<std::string> names;
    for (const char c : symbolCharacters) names.push_back(translated(symbolName(std::string(1, c)), language));
    field("symbolNames", list(names));
    for (const page_lines::Named& line : page_lines::bootLines) text(line.name, translated(line.text, language));
    text("noScript", translated(page_lines::noScript, language));
    return out + "\n}";
}

}  // namespace zorbelio
