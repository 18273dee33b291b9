// SPDX-License-Identifier: GPL-3.0-or-later
// A length that depends on the window: built from its width and height, the safe-area insets
// of a phone's notch and corners, and constants, with sums, scaling, min, max and rounding to
// whole pixels. The core works it out for a window; the page's stylesheet gets the very same
// formula in CSS, so that the browser places everything as the core does before the module
// has even loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zorbelio {

// What a length is worked out for, in a face's logical pixels (CSS pixels in a browser).
struct WindowMetrics {
    double width = 0;
    double height = 0;
    // The safe area's insets (a phone's notch, its rounded corners): left, top, right, bottom.
    double insetLeft = 0;
    double insetTop = 0;
    double insetRight = 0;
    double insetBottom = 0;
};

class Length {
public:
    enum class Side : std::uint8_t { left, top, right, bottom };

    // A constant number of pixels.
    Length(double pixels = 0);  // NOLINT(google-explicit-constructor): 8 is a length here
    static Length windowWidth();
    static Length windowHeight();
    static Length inset(Side side);

    friend Length operator+(const Length& a, const Length& b);
    friend Length operator-(const Length& a, const Length& b);
    friend Length operator*(const Length& a, double factor);
    friend Length operator/(const Length& a, double divisor);
    friend Length min(const Length& a, const Length& b);
    friend Length max(const Length& a, const Length& b);
    // To the nearest whole pixel, halves up (as CSS round() does).
    friend Length rounded(const Length& a);

    // The same length under a name: CSS then writes it as var(--NAME), defined once by
    // definition(), so that a formula used in many places is written once.
    Length named(const std::string& name) const;

    double value(const WindowMetrics& window) const;
    // As CSS: `withRound` false leaves out the rounding, for a browser without round().
    std::string css(bool withRound = true) const;
    // For a named length, "--NAME: FORMULA" (the formula's own named parts as var()).
    std::string definition(bool withRound = true) const;

    struct Node;

private:
    explicit Length(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    std::shared_ptr<const Node> node_;
};

Length clamp(const Length& value, const Length& low, const Length& high);

}  // namespace zorbelio
