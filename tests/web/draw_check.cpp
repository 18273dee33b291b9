// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's draw compiled to WebAssembly, run under Node: the symbol code for every value
// the generator can give, against exact arithmetic, and the coin toss at its edges and on a
// wide sample, against the rule the native tests hold (the extra step shows unless u < 0.5).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "exact_draw.h"
#include "null_display.h"
#include "scripted_random.h"
#include "step_sequencer.h"

using namespace zorbelio;

namespace {

// Whether a turn whose toss draws u shows the extra step: 4 clicks, then the step reached.
bool showsExtraStep(float u) {
    fakes::NullDisplay display;
    std::vector<float> values(89, 0.5f);  // the deal
    values.push_back(u);                  // the toss
    StepSequencer sequencer(display, std::make_unique<fakes::ScriptedRandom>(values));
    sequencer.start();
    for (int click = 0; click < 4; ++click) sequencer.advance();
    return sequencer.step() == 4;  // a skip sets it to 5, so that the next click reveals
}

float generatorValue(std::uint32_t k) { return ClockRandomSource::toUniform(k << 8); }

}  // namespace

int main() try {
    for (std::uint32_t k = 0; k < testing::generatorValues; ++k) {
        const int code = symbolCode(generatorValue(k));
        if (code != testing::referenceCode(k)) {
            std::printf("FAIL: u = %u * 2^-24 gave code %d, exact arithmetic gives %d\n", k, code,
                        testing::referenceCode(k));
            return 1;
        }
    }
    std::vector<std::uint32_t> tosses;
    constexpr std::uint32_t half = 1u << 23;
    for (std::uint32_t k = 0; k < 1000; ++k)
        tosses.insert(tosses.end(), {k, half - 1 - k, half + k, (1u << 24) - 1 - k});
    for (std::uint32_t k = 0; k < testing::generatorValues; k += 61) tosses.push_back(k);
    for (const std::uint32_t k : tosses) {
        const bool shows = showsExtraStep(generatorValue(k));
        if (shows != (k >= half)) {
            std::printf("FAIL: the toss u = %u * 2^-24 %s the extra step\n", k, shows ? "shows" : "skips");
            return 1;
        }
    }
    std::printf("exact draw in WebAssembly: %u symbol codes, %zu tosses, as exact arithmetic gives them\n",
                testing::generatorValues, tosses.size());
    return 0;
} catch (const std::exception& error) {
    std::printf("FAIL: %s\n", error.what());
    return 1;
}
