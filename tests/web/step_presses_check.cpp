// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script keeps the presses of PROVACI before the module is there, by the core's
// rule of one press, one step written as JavaScript (web/site/step_presses.js in SITE_SOURCES,
// the first argument, given the core's data as the page's writer gives it): run here under
// Node beside StepPresses itself, on random runs of presses of both buttons at times around the
// interval, the two must answer alike at every press, and a StepPresses made from the script's
// last step (as the module takes over) must go on answering as the script does. A failure
// prints its seed and the presses up to it.
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "design.h"
#include "input.h"
#include "rule_scripts.h"

namespace {

std::optional<double> lastStepOf(const emscripten::val& script) {
    const auto last = script.call<emscripten::val>("lastStep");
    if (last.isNull()) return std::nullopt;
    return last.as<double>();
}

std::string shown(std::optional<double> time) { return time ? std::to_string(*time) : "none"; }

}  // namespace

int main(int argc, char** argv) try {
    using emscripten::val;
    using zorbelio::Control;
    std::string rule;  // as the page has it, from SITE_SOURCES: usage step_presses_check SITE_SOURCES [SEED]
    if (argc < 2 || !zorbelio::page::stepPressesScript(argv[1], rule)) return 2;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : std::random_device{}();
    std::mt19937 random(seed);
    constexpr double interval = zorbelio::stepPressInterval;
    // The gaps from one press to the next: at and around the interval, a double tap's, a
    // player's, and now and then a clock that went back.
    constexpr std::array<double, 9> gaps{0,   90,   interval - 1, interval - 0.25, interval, interval + 0.25,
                                         600, 2000, -50};
    std::uniform_real_distribution<double> anyGap(0, 2 * interval);
    for (int run = 0; run < 2000; ++run) {
        zorbelio::StepPresses native;
        val script = val::global("eval")(rule);
        std::vector<std::string> presses;
        double now = 1000 + std::floor(anyGap(random));
        const std::size_t takeOver = random() % 40;  // the module takes over here, from the script's last step
        for (std::size_t press = 0; press < 40; ++press) {
            if (press == takeOver) {
                native = zorbelio::StepPresses(lastStepOf(script));
                presses.emplace_back("take-over");
            }
            now += random() % 2 == 0 ? gaps.at(random() % gaps.size()) : anyGap(random);
            const Control button = random() % 5 == 0 ? Control::exitButton : Control::stepButton;
            const char* id = zorbelio::design::control(button).name;
            presses.push_back(std::string(id) + " at " + std::to_string(now));
            const bool expected = native.pressed(button, now);
            const bool answered = script.call<bool>("pressed", std::string(id), now);
            if (answered != expected || lastStepOf(script) != native.lastStep()) {
                std::printf("FAIL: seed %u: after", seed);
                for (const std::string& p : presses) std::printf(" %s,", p.c_str());
                std::printf(" the core's rule says %s (last step %s), the page's %s (last step %s)\n",
                            expected ? "a press" : "no press", shown(native.lastStep()).c_str(),
                            answered ? "a press" : "no press", shown(lastStepOf(script)).c_str());
                return 1;
            }
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::printf("FAIL: %s\n", error.what());
    return 1;
}
