// SPDX-License-Identifier: GPL-3.0-or-later
// The expression behind a length, worked out and written as CSS.
#include "length.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "geometry.h"

namespace zorbelio {

// Keeps a length as a tree of nodes that can be worked out to pixels for one window or written as
// a CSS expression. The operators, min(), max() and rounded() make a new node pointing at their
// operands' nodes, so parts are shared, and nothing is computed until value() or css() is called.
// evaluate() and write() walk the same tree kind by kind, which keeps the two results in step; a
// new kind needs a case in both. A named length is written as a reference to its name, but worked
// out from what it wraps.
struct Length::Node {
    enum class Kind : std::uint8_t {
        constant,
        width,
        height,
        inset,
        sum,
        difference,
        product,
        quotient,
        minimum,
        maximum,
        round,
        named
    };
    Kind kind = Kind::constant;
    double number = 0;  // the constant, the factor of a product or the divisor of a quotient
    Side side = Side::left;
    std::string name;  // of a named length
    // The operands, followed without a null check: both are set for a sum, difference, minimum or
    // maximum, only `a` for a product, quotient, round or named length, and neither for the rest.
    std::shared_ptr<const Node> a;
    std::shared_ptr<const Node> b;
};

namespace {

using Node = Length::Node;
using Kind = Node::Kind;

std::shared_ptr<const Node> make(Kind kind, std::shared_ptr<const Node> a = {}, std::shared_ptr<const Node> b = {},
                                 double number = 0) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    node->a = std::move(a);
    node->b = std::move(b);
    node->number = number;
    return node;
}

double evaluate(const Node& node, const WindowMetrics& w) {
    switch (node.kind) {
    case Kind::constant: return node.number;
    case Kind::width: return w.width;
    case Kind::height: return w.height;
    case Kind::inset:
        switch (node.side) {
        case Length::Side::left: return w.insetLeft;
        case Length::Side::top: return w.insetTop;
        case Length::Side::right: return w.insetRight;
        case Length::Side::bottom: return w.insetBottom;
        }
        return 0;
    case Kind::sum: return evaluate(*node.a, w) + evaluate(*node.b, w);
    case Kind::difference: return evaluate(*node.a, w) - evaluate(*node.b, w);
    case Kind::product: return evaluate(*node.a, w) * node.number;
    case Kind::quotient: return evaluate(*node.a, w) / node.number;
    case Kind::minimum: return std::min(evaluate(*node.a, w), evaluate(*node.b, w));
    case Kind::maximum: return std::max(evaluate(*node.a, w), evaluate(*node.b, w));
    case Kind::round: return halvesUp(evaluate(*node.a, w));
    case Kind::named: return evaluate(*node.a, w);
    }
    return 0;
}

std::string number(double value) {
    std::ostringstream out;
    // Seventeen significant digits bring any double back exactly when read, so the browser
    // calculates with the same factors: 22.5 stays "22.5", and 0.15 becomes "0.14999999999999999".
    out.precision(17);
    out << value;
    return out.str();
}

void write(const Node& node, bool withRound, std::string& out) {
    const auto both = [&](const char* name) {
        out += name;
        out += "(";
        write(*node.a, withRound, out);
        out += ", ";
        write(*node.b, withRound, out);
        out += ")";
    };
    // Each operation brings its own brackets, so a - (b - c) keeps its meaning wherever it is
    // nested. CSS also requires the spaces around + and -.
    const auto infix = [&](const char* op) {
        out += "(";
        write(*node.a, withRound, out);
        out += op;
        write(*node.b, withRound, out);
        out += ")";
    };
    switch (node.kind) {
    // The walk stops at the name, so the stylesheet must also hold the line that definition()
    // gives for it.
    case Kind::named: out += "var(--" + node.name + ")"; return;
    case Kind::constant: out += number(node.number) + "px"; return;
    case Kind::width: out += "100vw"; return;
    case Kind::height: out += "100vh"; return;
    case Kind::inset: {
        // Indexed by the value of Side, so the order here must follow the enumerators.
        static constexpr const char* sides[] = {"left", "top", "right", "bottom"};
        out += "env(safe-area-inset-" + std::string(sides[static_cast<int>(node.side)]) + ", 0px)";
        return;
    }
    case Kind::sum: infix(" + "); return;
    case Kind::difference: infix(" - "); return;
    case Kind::product:
    case Kind::quotient:
        out += "(";
        write(*node.a, withRound, out);
        // The factor or divisor goes without a unit, as CSS multiplies and divides a length by a
        // plain number.
        out += (node.kind == Kind::product ? " * " : " / ") + number(node.number) + ")";
        return;
    case Kind::minimum: both("min"); return;
    case Kind::maximum: both("max"); return;
    case Kind::round:
        // Without rounding the operand is written alone, which can move this part by up to half a
        // pixel from what evaluate() gives.
        if (!withRound) {
            write(*node.a, withRound, out);
            return;
        }
        out += "round(";
        write(*node.a, withRound, out);
        out += ", 1px)";
        return;
    }
}

}  // namespace

Length::Length(double pixels) : node_(make(Kind::constant, {}, {}, pixels)) {}
Length Length::windowWidth() { return Length(make(Kind::width)); }
Length Length::windowHeight() { return Length(make(Kind::height)); }
Length Length::inset(Side side) {
    // Filled in by hand because make() takes no side.
    auto node = std::make_shared<Node>();
    node->kind = Kind::inset;
    node->side = side;
    return Length(std::shared_ptr<const Node>(std::move(node)));
}

Length operator+(const Length& a, const Length& b) { return Length(make(Kind::sum, a.node_, b.node_)); }
Length operator-(const Length& a, const Length& b) { return Length(make(Kind::difference, a.node_, b.node_)); }
Length operator*(const Length& a, double factor) { return Length(make(Kind::product, a.node_, {}, factor)); }
Length operator/(const Length& a, double divisor) { return Length(make(Kind::quotient, a.node_, {}, divisor)); }
Length min(const Length& a, const Length& b) { return Length(make(Kind::minimum, a.node_, b.node_)); }
Length max(const Length& a, const Length& b) { return Length(make(Kind::maximum, a.node_, b.node_)); }
Length rounded(const Length& a) { return Length(make(Kind::round, a.node_)); }
// The lower bound is applied last, so it wins if the bounds cross, as in CSS clamp(). With bounds
// 14 and 28, a value of 44 gives 28 and one of 9 gives 14.
Length clamp(const Length& value, const Length& low, const Length& high) { return max(low, min(value, high)); }

Length Length::named(const std::string& name) const {
    auto node = std::make_shared<Node>();
    node->kind = Kind::named;
    // Written into the CSS as it stands, so it must be usable in a custom property's name.
    node->name = name;
    node->a = node_;
    return Length(std::shared_ptr<const Node>(std::move(node)));
}

double Length::value(const WindowMetrics& window) const { return evaluate(*node_, window); }

namespace {

// At the top, a bare sum or product needs calc() to be a CSS length.
std::string topLevel(const Node& node, bool withRound) {
    std::string out;
    write(node, withRound, out);
    // Only sums, differences, products and quotients begin with a bracket: "(100vw / 2)" becomes
    // "calc(100vw / 2)", while min(), max(), round(), var() and env() stand as they are.
    return out.front() == '(' ? "calc" + out : out;
}

}  // namespace

std::string Length::css(bool withRound) const { return topLevel(*node_, withRound); }

std::string Length::definition(bool withRound) const {
    if (node_->kind != Kind::named) return {};
    // Starts from the wrapped node, since writing node_ itself would define the name as a
    // reference to itself. Names further in still appear as var().
    return "--" + node_->name + ": " + topLevel(*node_->a, withRound);
}

}  // namespace zorbelio
