// SPDX-License-Identifier: GPL-3.0-or-later
// The symbol code as exact arithmetic gives it, for checking the engine's single-precision
// draw wherever it is compiled (natively, with every rounding flag, and to WebAssembly).
#pragma once

#include <bit>
#include <cstdint>

namespace zorbelio::testing {

inline constexpr std::uint32_t generatorValues = 1u << 24;  // every value ClockRandomSource can yield

// Rounds a positive integer to 24 significant bits, ties to even: one float rounding.
inline std::uint64_t roundTo24Bits(std::uint64_t n) {
    const int width = static_cast<int>(std::bit_width(n));
    if (width <= 24) return n;
    const int drop = width - 24;
    std::uint64_t kept = n >> drop;
    const std::uint64_t rest = n & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1))) ++kept;
    return kept << drop;
}

// The character code for u = k * 2^-24, computed exactly in integers scaled by 2^24:
// every intermediate is a multiple of 2^-24, so nothing here depends on floating point.
inline int referenceCode(std::uint32_t k) {
    constexpr std::uint64_t one = std::uint64_t{1} << 24;
    const std::uint64_t scaled = roundTo24Bits(40ull * k);
    const std::uint64_t x = roundTo24Bits(scaled + one);
    const std::uint64_t y = roundTo24Bits(x + 65 * one);
    std::uint64_t whole = y >> 24;
    const std::uint64_t rest = y & (one - 1);
    if (rest > one / 2 || (rest == one / 2 && (whole & 1))) ++whole;
    return static_cast<int>(whole);
}

}  // namespace zorbelio::testing
