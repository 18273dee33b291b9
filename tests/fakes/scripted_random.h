// SPDX-License-Identifier: GPL-3.0-or-later
// A RandomSource that hands out a scripted list of values and counts what was asked of it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "symbol_table.h"

namespace zorbelio::fakes {

class ScriptedRandom final : public RandomSource {
public:
    // Values are handed out in order; past the end, `filler(index)` supplies them.
    explicit ScriptedRandom(
        std::vector<float> values = {}, std::function<float(std::size_t)> filler = [](std::size_t) { return 0.5f; })
        : values_(std::move(values)), filler_(std::move(filler)) {}

    void reseed() override {
        ++reseeds;
        reseedAtDraw.push_back(draws);
    }
    float nextUniform() override {
        const std::size_t index = draws++;
        return index < values_.size() ? values_[index] : filler_(index);
    }

    // Appends values to the script.
    void push(std::vector<float> more) { values_.insert(values_.end(), more.begin(), more.end()); }

    std::size_t draws = 0;
    int reseeds = 0;
    std::vector<std::size_t> reseedAtDraw;  // how many values had been drawn at each reseed

private:
    std::vector<float> values_;
    std::function<float(std::size_t)> filler_;
};

}  // namespace zorbelio::fakes
