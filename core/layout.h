// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything goes in one window: each control's box and font size, each table cell's
// box and each printed text's place, all in the window's logical pixels. On a window of the
// design's size or more, the design's table of controls through the Viewport; on a smaller
// one (a phone, a small window), a compact arrangement of its own, upright or lying, that
// keeps every text legible and every button easy to tap. Every face places its controls from
// here alone, and the page's first stylesheet is written from the same formulas.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "design.h"
#include "geometry.h"
#include "language.h"
#include "length.h"
#include "viewport.h"

namespace zorbelio {

class Layout {
public:
    enum class Arrangement : std::uint8_t {
        designed,  // the 800 x 600 design, at its own pixels or fitted (the viewport's)
        upright,   // taller than wide: the table across the top, the message, the buttons, the address
        lying,     // wider than tall: the table on the left, the rest in a column to its right
    };
    // When a window gets the upright arrangement: on the desktop only when it is also under
    // the design's size (a small window, a Linux phone); in a browser whenever it is taller
    // than wide, as a tablet held upright is, so that the design is never letterboxed there.
    enum class Upright : std::uint8_t { underDesign, whenTaller };
    // Which arrangement a window of this size gets: a compact one under 800 wide or 600 high,
    // and, with whenTaller, the upright one for any window taller than wide.
    static Arrangement arrangementFor(Size window, Upright upright = Upright::underDesign);
    // The same rule as the conditions a window meets for a compact arrangement, any one of
    // them (the page's stylesheet prints them as its media queries); a window that meets none
    // gets the design.
    struct WindowCondition {
        bool taller;       // as high as wide or higher; otherwise wider than high
        bool underWidth;   // narrower than the design
        bool underHeight;  // lower than the design
    };
    static std::vector<WindowCondition> conditionsFor(Arrangement compact, Upright upright);

    // How an arrangement runs: as the design has it, or mirrored for a language written right
    // to left, every box on the other side of the window (its safe-area insets too), the table
    // on the right in the design and the lying arrangement. The table's own cells still run
    // from 0 at the left, as a table of numbers is printed, where the design's columns are
    // mirrored (the design's margin past its last column, for the glyphs that reach past it,
    // then on their left, beside the message); a control sized to its text keeps its box's
    // top-right corner rather than its top-left.
    enum class Direction : std::uint8_t { leftToRight, rightToLeft };
    static Direction directionOf(Language language) {
        return rightToLeft(language) ? Direction::rightToLeft : Direction::leftToRight;
    }

    // The layout of the viewport's window as it stands, with the safe area's insets (a phone's
    // notch and rounded corners; none on a desktop); made anew (it is cheap) whenever the
    // window changes. The viewport must outlive it.
    explicit Layout(const Viewport& viewport, const WindowMetrics& insets = {}, Upright upright = Upright::underDesign,
                    Direction direction = Direction::leftToRight);

    Arrangement arrangement() const { return arrangement_; }
    bool mirrored() const { return direction_ == Direction::rightToLeft; }

    struct Placement {
        Rect box;        // window pixels; for a control sized to its text, where it starts
        int fontPixels;  // its font's size in window pixels, at least 1
    };
    Placement place(Control control) const;
    Rect box(Control control) const { return place(control).box; }

    // A rectangle in the table's design pixels, in window pixels (its edges mapped, so that
    // rectangles that touch in the design touch on the screen). The design's cells keep their
    // proportions (one design pixel of the table is tableUnit() window pixels) where the design
    // is shown; in a compact arrangement they are packed, each cell's number at its left edge
    // and its symbol at the symbol's place, the table's font tableUnit() times the design's.
    Rect tableRect(const Rect& design) const;
    double tableUnit() const;
    // Number n's cell (its number and its symbol), window pixels.
    Rect cell(int n) const { return tableRect(design::cellBox(n)); }
    // The same, from the top-left of the table's own box, where the canvas and the grid lie.
    Rect cellInTable(int n) const;
    // Where a text printed at a design position is drawn, from the top-left of the table's box.
    Point drawnInTable(Point design) const;
    // The printed texts' font size in window pixels.
    int drawingPixels() const;
    // Whether a printed text is drawn in its bold weight: as the table's design prints it, but
    // for the pictographs in a compact arrangement, drawn there at their regular weight (their
    // fonts have no bold; a synthesized one smears their ink into the packed rows' neighbours).
    bool drawsBold(bool symbol, bool designedBold) const {
        return designedBold && (!symbol || arrangement_ == Arrangement::designed);
    }
    // The keyboard focus frame's width, never under its minimum.
    int focusWidth() const;
    // Whether the revealed symbol is centred in its box (with its ink, on every face) at its
    // place's font, rather than drawn from the box's top-left corner.
    bool resultCentred() const { return resultCentred_; }

    // A text as its font measures it, in fractional pixels from its origin (the left end of its
    // baseline), y down: its advance, its line's ascent and descent, and its ink, the box its
    // glyphs cover (its top negative above the baseline).
    struct TextMeasures {
        double advance = 0;
        double ascent = 0;
        double descent = 0;
        struct Ink {
            double left = 0, top = 0, right = 0, bottom = 0;
        } ink;
    };
    struct Offset {
        double x = 0;
        double y = 0;
    };
    // A centred revealed symbol is centred in its box by its ink, not by its line: the
    // pictographs' fonts set them on baselines and widths of their own, which would leave them off
    // centre at that size. How far its ink's centre lies from its line's (its advance across, its
    // ascent and descent down), for a face whose toolkit centres the line in the box itself.
    static Offset inkCentring(const TextMeasures& text);
    // Where its origin goes for that, from the top-left corner of a box `width` by `height`, for a
    // face that draws it at an origin: its line centred in the box, then moved by inkCentring.
    static Offset inkCentredOrigin(double width, double height, const TextMeasures& text);

    // Whether a control is sized to its text, rather than to its box: as the design has it, but
    // for the revealed symbol where it is centred in its box (resultCentred), which sizes it.
    static bool sizedToText(Control control, bool resultCentred) {
        return design::control(control).sizedToText && !(control == Control::result && resultCentred);
    }
    bool sizedToText(Control control) const { return sizedToText(control, resultCentred_); }
    // Where a control stands across the window: its left edge `distance` from the window's left
    // edge, or (fromRight) its right edge `distance` from the window's right edge.
    template <typename Number>
    struct Across {
        bool fromRight = false;
        Number distance{};
    };
    // A control sized to its text keeps its box's top-left corner, or its top-right one where the
    // layout is mirrored, however wide its text turns out; any other control stands at its box's
    // left edge. The one rule for a window's pixels (int) and for its lengths (Length, which the
    // page's stylesheet prints): `x` and `width` are the box's, across a window `windowWidth` wide.
    template <typename Number>
    static Across<Number> across(const Number& x, const Number& width, const Number& windowWidth, bool sizedToText,
                                 bool mirrored) {
        if (sizedToText && mirrored) return {.fromRight = true, .distance = windowWidth - x - width};
        return {.fromRight = false, .distance = x};
    }
    // The same for a control of this window, in its pixels.
    Across<int> across(Control control) const;
    // The top-left corner of a control, where its text is `textWidth` pixels wide: for a face
    // that places every control by its left edge. The box's own for a control the layout sizes.
    Point textCorner(Control control, int textWidth) const;

    // The choice of language on the greeting, in the table's place: a box for each language,
    // in the order of `languages` (row by row, from the left, or from the right when mirrored),
    // each at least design::fingerTarget pixels each way and `choiceGap` from the next, the
    // grid centred in the table's box; its names' type, as large as the message's where the
    // box has the room, and each name's lines (its own name, broken between its words where it
    // does not fit its box's width on one line). Window pixels. Where even 12-pixel type leaves
    // the grid taller than the box (the smallest phones), the grid starts at the box's top and
    // the face scrolls it within the box (`scrolls`), the keyboard's choice kept in view.
    struct ChoiceItem {
        Language language;
        Rect box;
        std::string label;  // the language's own name, "\n" between its lines
    };
    struct LanguageChoice {
        std::vector<ChoiceItem> items;
        int fontPixels = 0;
        int columns = 0;
        Rect room;             // the table's box, where the choice is seen
        bool scrolls = false;  // its grid is taller than the room: the face scrolls it there
    };
    static constexpr int choiceGap = 8;
    LanguageChoice languageChoice() const;

    // An arrangement as formulas of the window: each control's box and font size (in the order
    // of design::controls), and the table's origin and unit (one design pixel of the table, as
    // a length). For the design, the design fitted to the window: scaled by the fit factor and
    // centred, each edge on a whole pixel, as the Viewport maps it at its fit. A Layout works
    // them out for its window, and the page's stylesheet is written from them.
    struct BoxFormula {
        Length x, y, width, height, font;
    };
    // The table's cells: `columnPitch` from one column's left edge to the next's, its number
    // there and its symbol `symbolAt` to the right, each row `rowPitch` below the last. For
    // the design, its own grid (100, 50 and 30 design pixels); in a compact arrangement, the
    // cells packed to the table's font (a number, a gap, its pictograph, a gap), every text's
    // ink at least 2 pixels and 8 % of the font from its neighbours' in its row and column.
    struct Formulas {
        std::array<BoxFormula, design::controls.size()> controls;
        Length tableX, tableY, tableUnit, focusWidth;
        Length columnPitch, symbolAt, rowPitch;
        // Whether the result's box is the room the revealed symbol is centred in (the compact
        // arrangements': the table's box), rather than the top-left corner of a label sized to
        // its symbol (the design's).
        bool resultCentred = false;
        std::vector<Length> named;  // the named parts the others use, each after those it uses
    };
    static const Formulas& formulas(Arrangement arrangement, Direction direction = Direction::leftToRight);

private:
    // A box mapped from the design, on the other side of the window when mirrored.
    Rect inWindow(const Rect& box) const;
    // A design point of the table, mapped.
    Point mapInTable(Point design) const;

    const Viewport& viewport_;
    Arrangement arrangement_;
    Direction direction_;
    bool fromFormulas_;  // a compact arrangement, or the design at the viewport's fit
    // The arrangement's formulas, worked out for this window.
    std::array<Placement, design::controls.size()> placed_{};
    Point tableOrigin_;
    double tableUnit_ = 1;
    double columnPitch_ = design::columnWidth;
    double symbolAt_ = design::symbolOffset;
    double rowPitch_ = design::rowHeight;
    int focusWidth_ = 0;
    bool resultCentred_ = false;
};

}  // namespace zorbelio
