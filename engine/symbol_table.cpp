// SPDX-License-Identifier: GPL-3.0-or-later
// Symbol drawing, table dealing and the clock-seeded random source.
#include "symbol_table.h"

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

// A float's bits. The standard library of Debian 12's Emscripten (libc++ 14) has no
// std::bit_cast yet; the compiler's own builtin, which it is made of, does the same.
std::uint32_t bitsOf(float value) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<std::uint32_t>(value);
#else
    return __builtin_bit_cast(std::uint32_t, value);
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

Symbol newSymbol(RandomSource& random) {
    auto code = static_cast<char>(symbolCode(random.nextUniform()));
    if (code >= 'A' && code <= 'Z') code = static_cast<char>(code - 'A' + 'a');
    return Symbol(1, code);
}

void dealTable(SymbolTable& table, RandomSource& random) {
    random.reseed();
    table.secretSymbol = newSymbol(random);
    for (int i = 0; i < tableSize; ++i) {
        table.entries[i] = (i % secretStride == 0) ? table.secretSymbol : newSymbol(random);
    }
}

}  // namespace zorbelio
