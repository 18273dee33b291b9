// SPDX-License-Identifier: GPL-3.0-or-later
// The turn's secret symbol and table of 100 symbols, the random source they are dealt from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zorbelio {

// One character of the symbol font, as a one-character UTF-8 text: 'a'-'z' or '['-'`'.
using Symbol = std::string;

inline constexpr int tableSize = 100;
// Every index that is a multiple of this carries the secret symbol.
inline constexpr int secretStride = 9;

struct SymbolTable {
    Symbol secretSymbol;
    std::array<Symbol, tableSize> entries;  // empty texts until the first deal
};

// Uniform random values for the deal and the coin toss. Used from one thread at a time;
// the values of one sequence come from the last reseed() on.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a new sequence, seeded afresh (the program: from the clock).
    virtual void reseed() = 0;
    // The next value of the sequence, uniform in [0, 1): never negative, never 1.
    virtual float nextUniform() = 0;
};

// The program's source: a small PCG generator seeded from the high-resolution clock
// and a reseed counter, so that two reseeds within one clock tick still differ.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    void reseed() override;
    float nextUniform() override;

    // Seeds deterministically; for benchmarks and tests of the generator itself.
    void seed(std::uint64_t value);
    // The next 32 raw bits.
    std::uint32_t nextBits();

    // Maps 32 random bits to a float in [0, 1): the top 24 bits times 2^-24, so 1.0
    // cannot come out however the bits fall.
    static constexpr float toUniform(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
    std::uint64_t reseeds_ = 0;
};

// Draws one symbol from one value of the source.
Symbol newSymbol(RandomSource& random);

// The character code newSymbol() makes of u, before lower-casing: 66 to 106.
// Computed in single precision, each operation rounded on its own (no contraction).
int symbolCode(float u);

// Reseeds the source and deals a new secret and table: 89 values, the secret first,
// then one per index that is not a multiple of 9, in index order.
void dealTable(SymbolTable& table, RandomSource& random);

}  // namespace zorbelio
