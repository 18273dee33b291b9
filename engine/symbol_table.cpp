// SPDX-License-Identifier: GPL-3.0-or-later
// Symbol drawing, table dealing and the clock-seeded random source.
#include "symbol_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>

namespace zorbelio {

namespace {

// SplitMix64 finaliser: spreads nearby seeds (clock readings) over the whole state space.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A float's bits, and the float of some bits. The standard library of Debian 12's Emscripten
// (libc++ 14) has no std::bit_cast yet; the compiler's own builtin, which it is made of, does
// the same.
std::uint32_t bitsOf(float value) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<std::uint32_t>(value);
#else
    return __builtin_bit_cast(std::uint32_t, value);
#endif
}

float floatOf(std::uint32_t bits) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<float>(bits);
#else
    return __builtin_bit_cast(float, bits);
#endif
}

// Rounds a non-negative float below 2^23 to the nearest integer, ties to even, from its
// bits: no dependence on the floating-point environment or on compiler flags.
int roundHalfEven(float value) {
    const auto bits = bitsOf(value);
    const int exponent = static_cast<int>((bits >> 23) & 0xFFu);
    const std::uint32_t fraction = bits & 0x7FFFFFu;
    if (exponent < 126) return 0;                  // below 0.5
    if (exponent == 126) return fraction ? 1 : 0;  // [0.5, 1): exactly 0.5 goes to 0
    const std::uint32_t mantissa = fraction | 0x800000u;
    const int shift = 150 - exponent;  // value = mantissa * 2^-shift
    if (shift <= 0) return static_cast<int>(mantissa << -shift);
    auto whole = mantissa >> shift;
    const auto rest = mantissa & ((1u << shift) - 1u);
    const auto half = 1u << (shift - 1);
    if (rest > half || (rest == half && (whole & 1u))) ++whole;
    return static_cast<int>(whole);
}

// Hands back the value as it stands in a float register: an optimisation barrier, so no
// operation before it can be merged with one after it. Free where the asm form exists;
// elsewhere a volatile store and load do the same, at the cost of a memory round trip.
inline float roundedHere(float value) {
#if defined(__GNUC__) && defined(__x86_64__)
    asm("" : "+x"(value));
#elif defined(__GNUC__) && defined(__aarch64__)
    asm("" : "+w"(value));
#else
    volatile float kept = value;
    value = kept;
#endif
    return value;
}

}  // namespace

ClockRandomSource::ClockRandomSource() { reseed(); }

void ClockRandomSource::seed(std::uint64_t value) {
    state_ = mix(value);
    increment_ = mix(state_) | 1u;  // the stream constant must be odd
    nextBits();
}

void ClockRandomSource::reseed() {
    // Nanoseconds of the time of day, plus a counter so equal readings still seed apart.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanos = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    seed(nanos ^ mix(++reseeds_));
}

std::uint32_t ClockRandomSource::nextBits() {
    // PCG-XSH-RR: 64-bit LCG state, 32-bit permuted output.
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<unsigned>(old >> 59u);
    return std::rotr(xorshifted, static_cast<int>(rotation));
}

float ClockRandomSource::nextUniform() { return toUniform(nextBits()); }

int symbolCode(float u) {
    // Each step is rounded to single precision on its own: the compiler may neither fuse
    // u * 40 + 1 into one FMA nor fold the two additions into x + 66, whatever the
    // contraction or fast-math flags.
    const float scaled = roundedHere(u * 40.0f);
    const float x = roundedHere(scaled + 1.0f);
    const float y = roundedHere(x + 65.0f);
    return roundHalfEven(y);
}

namespace {

// The lower-cased character of each code from 66 to 106.
constexpr int firstCode = 66;
constexpr int codeCount = 41;
constexpr std::array<char, codeCount> characters = [] {
    std::array<char, codeCount> made{};
    for (int i = 0; i < codeCount; ++i) {
        const int code = firstCode + i;
        made[i] = static_cast<char>(code <= 'Z' ? code - 'A' + 'a' : code);
    }
    return made;
}();

// symbolCode() is a step function of u that never falls: lowest[i] is the least float u whose
// code is at least 66 + i, found from symbolCode() itself by bisection over the bit patterns
// of [0, 1) (which order non-negative floats as their values), once, at start-up.
const std::array<float, codeCount> lowest = [] {
    std::array<float, codeCount> made{};
    for (int i = 0; i < codeCount; ++i) {
        std::uint32_t low = 0;              // the code of 0 is 66: at most the one wanted
        std::uint32_t high = bitsOf(1.0f);  // beyond every u: the least bits with the code
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            if (symbolCode(floatOf(middle)) >= firstCode + i) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        made[i] = floatOf(low);
    }
    return made;
}();

// The index of u's code, exactly as symbolCode() gives it: u * 40 is within one of it, and the
// two nearest steps settle it. No branch, so no misprediction on random values.
int codeIndex(float u) {
    const int guess = std::clamp(static_cast<int>(u * 40.0f), 0, codeCount - 2);
    return guess + static_cast<int>(u >= lowest[guess + 1]) - static_cast<int>(u < lowest[guess]);
}

}  // namespace

Symbol newSymbol(RandomSource& random) { return Symbol(1, characters[codeIndex(random.nextUniform())]); }

void dealTable(SymbolTable& table, RandomSource& random) {
    random.reseed();
    table.secretSymbol = newSymbol(random);
    for (int i = 0; i < tableSize; ++i) {
        if (i % secretStride == 0) {
            table.entries[i] = table.secretSymbol;
        } else {
            table.entries[i].assign(1, characters[codeIndex(random.nextUniform())]);
        }
    }
}

}  // namespace zorbelio
