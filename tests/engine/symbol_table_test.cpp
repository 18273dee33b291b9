// SPDX-License-Identifier: GPL-3.0-or-later
// Symbol drawing, the random source and the deal: exact arithmetic, distribution, the trick's invariant.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "exact_draw.h"
#include "scripted_random.h"
#include "symbol_table.h"

using namespace zorbelio;
using zorbelio::fakes::ScriptedRandom;
using zorbelio::testing::generatorValues;
using zorbelio::testing::referenceCode;

namespace {

// Hands out every generator value in turn.
class EnumeratingRandom final : public RandomSource {
public:
    void reseed() override {}
    float nextUniform() override { return ClockRandomSource::toUniform(next_++ << 8); }

private:
    std::uint32_t next_ = 0;
};

const std::string symbolAlphabet = "[\\]^_`abcdefghijklmnopqrstuvwxyz";

}  // namespace

TEST(SymbolCode, MatchesExactArithmeticForEveryGeneratorValue) {
    for (std::uint32_t k = 0; k < generatorValues; ++k) {
        const int code = symbolCode(ClockRandomSource::toUniform(k << 8));
        if (code != referenceCode(k)) {
            FAIL() << "u = " << k << " * 2^-24 gave code " << code << ", exact arithmetic gives " << referenceCode(k);
        }
    }
}

// The character of a code, lower-cased, as the draw's steps say.
char characterOf(int code) { return static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code); }

// newSymbol() finds the code by its steps, not by the arithmetic: it must agree with
// symbolCode() on every generator value, and on every float next to a step, where the
// generator's values are not the only floats (below 0.5 floats are finer than 2^-24).
TEST(NewSymbol, AgreesWithTheArithmeticOnEveryGeneratorValue) {
    EnumeratingRandom every;
    for (std::uint32_t k = 0; k < generatorValues; ++k) {
        const float u = ClockRandomSource::toUniform(k << 8);
        const Symbol s = newSymbol(every);
        if (s != std::string(1, characterOf(symbolCode(u)))) {
            FAIL() << "u = " << k << " * 2^-24 gave " << s << ", its code " << symbolCode(u) << " is "
                   << characterOf(symbolCode(u));
        }
    }
}

TEST(NewSymbol, AgreesWithTheArithmeticOnEveryFloatNearAStep) {
    std::vector<float> values;
    values.reserve(4096 + 40 * 8192 + 1);  // the smallest floats, the floats about each step, and the last
    for (std::uint32_t bits = 0; bits < 4096; ++bits) values.push_back(std::bit_cast<float>(bits));
    int previousCode = 66;
    int steps = 0;
    for (std::uint32_t bits = 0; bits < std::bit_cast<std::uint32_t>(1.0f); bits += 4096) {
        const int code = symbolCode(std::bit_cast<float>(bits));
        if (code == previousCode) continue;
        previousCode = code;
        ++steps;
        // A step lies in the last 4096 floats: every one of them, and as many past it.
        for (std::uint32_t near = bits - 4096; near < bits + 4096; ++near) values.push_back(std::bit_cast<float>(near));
    }
    ASSERT_EQ(steps, 40) << "the codes 66 to 106 are 40 steps apart";
    values.push_back(std::nextafter(1.0f, 0.0f));
    ScriptedRandom random(values);
    for (const float u : values) {
        const Symbol s = newSymbol(random);
        ASSERT_EQ(s, std::string(1, characterOf(symbolCode(u)))) << "u = " << std::hexfloat << u;
    }
}

TEST(SymbolDistribution, EveryGeneratorValueGivesTheDesignedProbabilities) {
    EnumeratingRandom every;
    std::map<char, std::uint32_t> counts;
    for (std::uint32_t k = 0; k < generatorValues; ++k) {
        const Symbol s = newSymbol(every);
        ASSERT_EQ(s.size(), 1u);
        ASSERT_NE(symbolAlphabet.find(s[0]), std::string::npos) << "unexpected symbol " << s;
        ++counts[s[0]];
    }
    ASSERT_EQ(counts.size(), 32u);

    // Probabilities in units of 1/40.
    std::map<char, double> units;
    for (char c : symbolAlphabet) units[c] = 1.0;
    for (char c = 'c'; c <= 'i'; ++c) units[c] = 2.0;
    units['b'] = units['j'] = 1.5;

    for (const auto& [c, unit] : units) {
        const double expected = unit / 40.0 * generatorValues;
        // The three roundings move each end of a symbol's interval by at most
        // 2^-19 + 2^-19 + 2^-18 in y, which is 2^-17 / 40 in u, or 3.2 generator values;
        // b to j have two intervals, so four ends. A wrong probability would miss its
        // share by tens of thousands of values.
        constexpr double endSlack = 0x1p-17 / 40 * generatorValues;
        EXPECT_NEAR(counts[c], expected, 4 * endSlack) << "symbol " << c;
    }
}

struct CodeCase {
    const char* name;
    float u;
    int code;
    char symbol;
};

void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

class SymbolCodeCases : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SymbolCodeCases, GivesCodeAndSymbol) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(symbolCode(c.u), c.code);
    ScriptedRandom random({c.u});
    EXPECT_EQ(newSymbol(random), std::string(1, c.symbol));
    EXPECT_EQ(random.draws, 1u);
}

// The last three are rounded the wrong way by a fused multiply-add (u * 40 + 1 in one
// rounding) or by folding the two additions into x + 66.
INSTANTIATE_TEST_SUITE_P(Boundaries, SymbolCodeCases,
                         ::testing::Values(CodeCase{"zero", 0.0f, 66, 'b'},
                                           CodeCase{"largestBelowOne", std::nextafter(1.0f, 0.0f), 106, 'j'},
                                           CodeCase{"half", 0.5f, 86, 'v'},
                                           CodeCase{"punctuationFirst", 0.625f, 91, '['},
                                           CodeCase{"tieAt66Point5RoundsDownToEven", 0x1.999a6ap-7f, 66, 'b'},
                                           CodeCase{"tieAt67Point5RoundsUpToEven", 0x1.3332fep-5f, 68, 'd'},
                                           CodeCase{"foldedAdditionsWouldGive73", 0x1.7ffff2p-3f, 74, 'j'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClockRandomSource, UniformValuesStayInsideZeroToOne) {
    EXPECT_EQ(ClockRandomSource::toUniform(0), 0.0f);
    EXPECT_LT(ClockRandomSource::toUniform(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(ClockRandomSource::toUniform(0xFFFFFFFFu), std::nextafter(1.0f, 0.0f));

    ClockRandomSource random;
    for (int i = 0; i < 1'000'000; ++i) {
        const float u = random.nextUniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(ClockRandomSource, ReseedsInQuickSuccessionGiveDifferentSequences) {
    ClockRandomSource random;
    std::set<std::vector<std::uint32_t>> starts;
    for (int i = 0; i < 100; ++i) {
        random.reseed();
        starts.insert({random.nextBits(), random.nextBits(), random.nextBits()});
    }
    EXPECT_EQ(starts.size(), 100u);
}

TEST(DealTable, ReseedsThenDrawsSecretFirstAndOneValuePerOtherIndex) {
    // Value i is chosen so that each draw is recognisable: i-th draw -> code 66 + i % 40.
    ScriptedRandom random({}, [](std::size_t i) { return static_cast<float>(i % 40) / 40.0f; });
    SymbolTable table;
    dealTable(table, random);

    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.reseedAtDraw, std::vector<std::size_t>{0});
    EXPECT_EQ(random.draws, 89u);
    EXPECT_EQ(table.secretSymbol, "b");  // draw 0: code 66
    EXPECT_EQ(table.entries[1], "c");    // draw 1: code 67
    EXPECT_EQ(table.entries[10], "k");   // index 9 is skipped, so index 10 takes draw 9: code 75
    std::size_t draw = 1;
    for (int i = 0; i < tableSize; ++i) {
        if (i % 9 == 0) {
            EXPECT_EQ(table.entries[i], table.secretSymbol) << "index " << i;
        } else {
            ScriptedRandom single({static_cast<float>(draw++ % 40) / 40.0f});
            EXPECT_EQ(table.entries[i], newSymbol(single)) << "index " << i;
        }
    }
}

TEST(DealTable, SecondDealReplacesSecretAndEveryEntry) {
    ScriptedRandom random(std::vector<float>(89, 0.0f));  // first deal: all "b"
    random.push(std::vector<float>(89, 0.5f));            // second deal: all "v"
    SymbolTable table;
    dealTable(table, random);
    for (const Symbol& s : table.entries) EXPECT_EQ(s, "b");  // a non-multiple may equal the secret
    dealTable(table, random);
    EXPECT_EQ(table.secretSymbol, "v");
    for (const Symbol& s : table.entries) EXPECT_EQ(s, "v");
    EXPECT_EQ(random.draws, 178u);
}

TEST(DealTable, EveryTwoDigitNumberMinusItsDigitSumShowsTheSecret) {
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 generator(seed);
    ScriptedRandom scripted(
        {}, [&](std::size_t) { return ClockRandomSource::toUniform(static_cast<std::uint32_t>(generator())); });
    ClockRandomSource clock;
    SymbolTable table;
    for (RandomSource* random : {static_cast<RandomSource*>(&scripted), static_cast<RandomSource*>(&clock)}) {
        for (int deal = 0; deal < 500; ++deal) {
            dealTable(table, *random);
            for (int n = 10; n <= 99; ++n) {
                const int result = n - (n / 10 + n % 10);
                ASSERT_TRUE(result >= 9 && result <= 81 && result % 9 == 0) << n;
                ASSERT_EQ(table.entries[result], table.secretSymbol) << "number " << n;
            }
            for (int i = 0; i < tableSize; i += 9) ASSERT_EQ(table.entries[i], table.secretSymbol) << i;
        }
    }
}
