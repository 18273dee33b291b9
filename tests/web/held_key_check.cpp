// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script keeps the presses before the module is there, by the core's held-key
// rule written as JavaScript (web/site/held_key.js in SITE_SOURCES, the first argument, given
// the core's pressing keys as the page's writer gives them): run here under Node beside HeldKey itself,
// on random runs of key events, the two must answer alike at every event. A failure prints
// its seed and the events up to it.
#include <emscripten/val.h>

#include <array>
#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "input.h"
#include "rule_scripts.h"

int main(int argc, char** argv) try {
    using emscripten::val;
    std::string rule;  // as the page has it, from SITE_SOURCES: usage held_key_check SITE_SOURCES [SEED]
    if (argc < 2 || !zorbelio::page::heldKeyScript(argv[1], rule)) return 2;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : std::random_device{}();
    std::mt19937 random(seed);
    // As a browser names them: the pressing keys, and others.
    constexpr std::array<const char*, 5> keys{"Enter", " ", "Tab", "a", "ArrowLeft"};
    for (int run = 0; run < 2000; ++run) {
        zorbelio::HeldKey native;
        val script = val::global("eval")(rule);
        std::vector<std::string> events;
        for (int event = 0; event < 30; ++event) {
            const std::string key = keys.at(random() % keys.size());
            const bool repeat = random() % 3 == 0;
            const int kind = static_cast<int>(random() % 5);  // mostly presses, then releases, a blur now and then
            if (kind == 4) {
                native.reset();
                script.call<void>("reset");
                events.emplace_back("blur");
            } else if (kind == 3) {
                native.released(key, repeat);
                script.call<void>("released", key, repeat);
                events.push_back("up '" + key + "'" + (repeat ? " (repeat)" : ""));
            } else {
                events.push_back("down '" + key + "'" + (repeat ? " (repeat)" : ""));
                const bool expected = native.pressed(key, repeat);
                if (script.call<bool>("pressed", key, repeat) != expected) {
                    std::printf("FAIL: seed %u: after", seed);
                    for (const std::string& e : events) std::printf(" %s,", e.c_str());
                    std::printf(" the page's rule says %s, the core's %s\n", expected ? "no press" : "a press",
                                expected ? "a press" : "no press");
                    return 1;
                }
            }
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::printf("FAIL: %s\n", error.what());
    return 1;
}
