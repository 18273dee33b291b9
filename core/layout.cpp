// SPDX-License-Identifier: GPL-3.0-or-later
// The design's boxes, mapped; and the compact arrangements' formulas, worked out.
#include "layout.h"

#include "fonts.h"
#include "name_widths.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zorbelio {

namespace {

std::size_t slot(Control control) { return static_cast<std::size_t>(control); }

// The compact arrangements, in window pixels (CSS pixels in a browser). The texts' sizes grow
// with the window's shorter side, from 14 px on a 320-pixel phone (16 from 360) to 28 on a
// tablet; the buttons are at least 48 pixels square with at least 8 between them; the table
// takes what the texts leave, its cells packed to its font, as large as that room allows: each
// column a number, a narrow gap, its pictograph and a gap to the next, in the design's six
// columns and seventeen rows. Their measures, each from where it comes:
namespace compact {
// The window's edge: a margin inside the safe area.
constexpr double margin = 8;
// Between two parts: a 40th of the shorter side (9 pixels on a 360-pixel phone, 19 on a tablet),
// and never under 8, two buttons' least distance apart.
constexpr double shorterPerGap = 40;
constexpr double leastGap = 8;
// The message's and the captions' type: a 22.5th of the shorter side, so 14 pixels on a
// 320-pixel phone (its smallest, still legible there), 16 from 360, and 28 at most (a tablet's).
constexpr double shorterPerText = 22.5;
constexpr double smallestText = 14;
constexpr double largestText = 28;
// The address's type, three quarters of the texts', never under 12 pixels; its line one and a
// half times its type.
constexpr double addressPerText = 0.75;
constexpr double smallestAddress = 12;
constexpr double addressLineEm = 1.5;
// A button three times its caption's type high, at least a finger's target and at most 72 pixels.
constexpr double buttonEm = 3;
constexpr double tallestButton = 72;
// Upright, the message's room below the table: its longest text (fonts.h, by Qt's metrics) and
// a line more, 1.3 ems (a line of its type is 1.21 ems at most).
constexpr double messageRoomEm = longestMessageEm + 1.3;
// Lying, the column of the message beside the table: eleven ems of its type, wider than its
// longest word in any language (the desktop's languages test holds every message to its box).
constexpr double messageColumnEm = 11;
// No font under a pixel.
constexpr double smallestFont = 1;
}  // namespace compact

// Every box of `f` on the other side of the window: its left edge where its right edge was.
void mirror(Layout::Formulas& f) {
    const Length width = Length::windowWidth();
    for (Layout::BoxFormula& box : f.controls) box.x = width - box.x - box.width;
    f.tableX = f.controls[slot(Control::table)].x;
}

Layout::Formulas compactFormulas(Layout::Arrangement arrangement, bool mirrored) {
    using L = Length;
    Layout::Formulas f;
    // A part used in several places, named once (the page's stylesheet defines it once).
    const auto name = [&f](const char* part, const L& length) {
        f.named.push_back(length.named(std::string("c-") + part));
        return f.named.back();
    };
    const L width = L::windowWidth();
    const L height = L::windowHeight();
    const L shorter = name("shorter", min(width, height));
    const L margin = compact::margin;
    const L gap = name("gap", max(compact::leastGap, rounded(shorter / compact::shorterPerGap)));
    const L text = name("text", clamp(rounded(shorter / compact::shorterPerText), compact::smallestText,
                                      compact::largestText));  // the message and the captions
    const L address = name("address", max(compact::smallestAddress, rounded(text * compact::addressPerText)));
    const L buttonHeight =
        name("button", clamp(rounded(text * compact::buttonEm), design::fingerTarget, compact::tallestButton));
    const L addressLine = name("address-line", rounded(address * compact::addressLineEm));
    // Mirrored, the arrangement is laid out with the insets swapped, then turned over.
    const L left = name("left", L::inset(mirrored ? L::Side::right : L::Side::left) + margin);
    const L top = name("top", L::inset(L::Side::top) + margin);
    const L right = name("right", width - L::inset(mirrored ? L::Side::left : L::Side::right) - margin);
    const L bottom = name("bottom", height - L::inset(L::Side::bottom) - margin);
    const L across = name("across", right - left);
    const L down = name("down", bottom - top);
    // The packed table, each part in ems of its font and in whole pixels: a column is a number,
    // a gap, its pictograph and a sliver before the next column's number, whose leading space
    // keeps that gap wide; a row holds the pictographs' ink (at their regular weight) and a gap.
    // Every gap between two texts' ink is at least 2 pixels and 8 % of the font as drawn, which
    // the faces round to a whole pixel (half a pixel larger at most), and a pixel more, which the
    // rounding of each text's place to a whole pixel may take.
    constexpr double gapEm = 0.08;
    constexpr double gapPixels = 2;
    constexpr double placeRounding = 1;
    constexpr double fontRounding = 0.5;
    // A part of `em` ems of the font as drawn, and the gap after it.
    const auto part = [](const L& font, double em) {
        return (font + fontRounding) * em + max(gapPixels, (font + fontRounding) * gapEm) + placeRounding;
    };
    // The sliver after a pictograph's widest ink, before the next column's number and its
    // leading space: 5 % of the font.
    constexpr double columnGapEm = 0.05;
    constexpr double inkEm = pictographInkBottomEm - pictographInkTopEm;  // a row: this and a gap
    constexpr double tallestRowEm = 1.5;                         // the rows grow into the room there is, up to this
    constexpr int rowSteps = (tableSize - 1) / design::columns;  // 16, from the first row's top to the last's
    // The largest font with which `count` parts of `em` ems, and `ems` ems and `extra` pixels
    // more, fit into `room`: the smaller of two answers, one for each side of the gap's max.
    const auto fontFitting = [](const L& room, int count, double em, double ems, double extra) {
        const double fixed = count * (fontRounding * em + placeRounding) + extra;
        return min((room - fixed - count * gapPixels) / (count * em + ems),
                   (room - fixed - count * fontRounding * gapEm) / (count * (em + gapEm) + ems));
    };
    const auto set = [&f](Control control, L x, L y, L w, L h, L font) {
        f.controls[slot(control)] = {std::move(x), std::move(y), std::move(w), std::move(h), std::move(font)};
    };
    L tableWidth;
    L tableHeight;
    // The table's font as large as `wide` and `high` allow it; its rows as tall as `high` then
    // allows them.
    const auto sizeTable = [&](const L& wide, const L& high) {
        // The width: six columns, each its number and a gap, then its pictograph and a sliver
        // (the next number's leading space is its gap). The height: the rows, and the last
        // row's ink or a whole row.
        const L font = name("table-font", min(fontFitting(wide, design::columns, numberWidthEm,
                                                          design::columns * (pictographWidthEm + columnGapEm), 0),
                                              min(fontFitting(high, rowSteps, inkEm, pictographInkBottomEm,
                                                              fontRounding * pictographInkBottomEm + placeRounding),
                                                  fontFitting(high, rowSteps + 1, inkEm, 0, 0))));
        f.tableUnit = name("unit", font / design::drawingPixels);
        f.symbolAt = name("symbol-at", part(font, numberWidthEm));
        f.columnPitch = name("column", f.symbolAt + font * (pictographWidthEm + columnGapEm));
        const L roomy = min((high - font * pictographLineEm) / rowSteps, high / (rowSteps + 1));
        f.rowPitch = name("row", clamp(roomy, part(font, inkEm), font * tallestRowEm));
        tableWidth = name("table-width", rounded(f.columnPitch * design::columns));
        // The last row its pictographs' ink (and a pixel for the rounding of its place, so that
        // none is cut), and a whole cell.
        tableHeight = name("table-height",
                           rounded(f.rowPitch * rowSteps +
                                   max((font + fontRounding) * pictographInkBottomEm + placeRounding, f.rowPitch)));
    };
    if (arrangement == Layout::Arrangement::upright) {
        // The table across the width, as high as the message, the buttons and the address below
        // it leave it, with a gap above each of them.
        const L below = rounded(text * compact::messageRoomEm) + buttonHeight + addressLine + gap * 3;
        sizeTable(across, down - below);
        f.tableX = name("table-x", left + rounded((across - tableWidth) / 2));
        f.tableY = top;
        const L buttonsY = name("buttons-y", bottom - addressLine - gap - buttonHeight);
        const L buttonWidth = name("button-width", rounded((across - gap) / 2));
        const L messageY = name("message-y", f.tableY + tableHeight + gap);
        set(Control::stepButton, left, buttonsY, buttonWidth, buttonHeight, text);
        set(Control::exitButton, right - buttonWidth, buttonsY, buttonWidth, buttonHeight, text);
        set(Control::message, left, messageY, across, buttonsY - gap - messageY, text);
        set(Control::address, left, bottom - addressLine, across, addressLine, address);
    } else {
        // The table at full height on the left, as wide as the message's column beside it leaves
        // it; the message, the buttons and the address in that column.
        const L column = rounded(text * compact::messageColumnEm);
        sizeTable(across - gap - column, down);
        f.tableX = left;
        f.tableY = name("table-y", top + rounded((down - tableHeight) / 2));
        const L columnX = name("column-x", f.tableX + tableWidth + gap);
        const L columnWidth = name("column-width", right - columnX);
        const L exitY = name("exit-y", bottom - addressLine - gap - buttonHeight);
        const L stepY = name("step-y", exitY - gap - buttonHeight);
        set(Control::stepButton, columnX, stepY, columnWidth, buttonHeight, text);
        set(Control::exitButton, columnX, exitY, columnWidth, buttonHeight, text);
        set(Control::message, columnX, top, columnWidth, stepY - gap - top, text);
        set(Control::address, columnX, bottom - addressLine, columnWidth, addressLine, address);
    }
    const L unit = f.tableUnit;
    // The revealed symbol in the box the table leaves, centred, as large as the widest
    // pictograph's ink and the symbol face's line allow inside it with a gap on each side, its
    // size rounded down to a whole pixel (rounded half a pixel less).
    f.resultCentred = true;
    const L resultFont = min((tableWidth - gap * 2) / pictographWidthEm, (tableHeight - gap * 2) / pictographLineEm);
    set(Control::result, f.tableX, f.tableY, tableWidth, tableHeight,
        max(compact::smallestFont, rounded(resultFont - fontRounding)));
    set(Control::table, f.tableX, f.tableY, tableWidth, tableHeight,
        max(compact::smallestFont, rounded(unit * design::drawingPixels)));
    f.focusWidth = max(design::focusMinimumWidth, rounded(unit * design::focusWidth));
    if (mirrored) mirror(f);
    return f;
}

// The design fitted to the window: u, the fit factor, as the length of one design pixel; x0
// and y0, the offset that centres it; each edge the offset and its design position scaled,
// rounded, as Viewport::map() has it.
Layout::Formulas fittedFormulas(bool mirrored) {
    using L = Length;
    Layout::Formulas f;
    const auto name = [&f](const char* part, const L& length) {
        f.named.push_back(length.named(part));
        return f.named.back();
    };
    const L u = name("u", Viewport::fitFactorFormula());
    const Viewport::OffsetFormula centred = Viewport::centringFormula(u);
    const L x0 = name("x0", centred.x);
    const L y0 = name("y0", centred.y);
    const auto scaled = [&u](int designPixels) { return rounded(u * designPixels); };
    for (const design::ControlDesign& control : design::controls) {
        const Rect& b = control.box;
        f.controls[slot(control.control)] = {x0 + scaled(b.x), y0 + scaled(b.y), scaled(b.x + b.width) - scaled(b.x),
                                             scaled(b.y + b.height) - scaled(b.y), max(1, scaled(control.pixels))};
    }
    f.tableX = x0 + scaled(design::tableArea.x);
    f.tableY = y0 + scaled(design::tableArea.y);
    f.tableUnit = u;
    f.columnPitch = u * design::columnWidth;
    f.symbolAt = u * design::symbolOffset;
    f.rowPitch = u * design::rowHeight;
    f.focusWidth = max(design::focusMinimumWidth, scaled(design::focusWidth));
    if (mirrored) {
        mirror(f);
        // The cells where the design's are mirrored: the area's margin for the glyphs that reach
        // past the last column (beside the message) goes to the cells' left, still beside it.
        f.tableX = f.tableX + scaled(design::tableArea.x + design::tableArea.width) -
                   scaled(design::tableArea.x + design::columns * design::columnWidth);
    }
    return f;
}

}  // namespace

std::vector<Layout::WindowCondition> Layout::conditionsFor(Arrangement compact, Upright upright) {
    switch (compact) {
    case Arrangement::designed: return {};
    case Arrangement::upright:
        if (upright == Upright::whenTaller) return {{.taller = true, .underWidth = false, .underHeight = false}};
        return {{.taller = true, .underWidth = true, .underHeight = false},
                {.taller = true, .underWidth = false, .underHeight = true}};
    case Arrangement::lying:
        return {{.taller = false, .underWidth = true, .underHeight = false},
                {.taller = false, .underWidth = false, .underHeight = true}};
    }
    return {};
}

Layout::Arrangement Layout::arrangementFor(Size window, Upright upright) {
    const bool taller = window.height >= window.width;
    const bool underWidth = window.width < design::size.width;
    const bool underHeight = window.height < design::size.height;
    for (const Arrangement compact : {Arrangement::upright, Arrangement::lying}) {
        for (const WindowCondition& c : conditionsFor(compact, upright)) {
            if (c.taller == taller && (!c.underWidth || underWidth) && (!c.underHeight || underHeight)) return compact;
        }
    }
    return Arrangement::designed;
}

const Layout::Formulas& Layout::formulas(Arrangement arrangement, Direction direction) {
    static const std::array<Formulas, 2> fitted{fittedFormulas(false), fittedFormulas(true)};
    static const std::array<Formulas, 2> upright{compactFormulas(Arrangement::upright, false),
                                                 compactFormulas(Arrangement::upright, true)};
    static const std::array<Formulas, 2> lying{compactFormulas(Arrangement::lying, false),
                                               compactFormulas(Arrangement::lying, true)};
    const std::size_t way = direction == Direction::rightToLeft ? 1 : 0;
    switch (arrangement) {
    case Arrangement::designed: return fitted.at(way);
    case Arrangement::upright: return upright.at(way);
    case Arrangement::lying: return lying.at(way);
    }
    return fitted.at(way);
}

Layout::Layout(const Viewport& viewport, const WindowMetrics& insets, Upright upright, Direction direction)
    : viewport_(viewport),
      arrangement_(arrangementFor(viewport.windowSize(), upright)),
      direction_(direction),
      fromFormulas_(arrangement_ != Arrangement::designed || viewport.fitted()) {
    if (!fromFormulas_) return;
    WindowMetrics window = insets;
    window.width = viewport.windowSize().width;
    window.height = viewport.windowSize().height;
    const Formulas& f = formulas(arrangement_, direction_);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const BoxFormula& box = f.controls.at(i);
        placed_.at(i) = {.box = {.x = wholePixels(box.x.value(window)),
                                 .y = wholePixels(box.y.value(window)),
                                 .width = wholePixels(box.width.value(window)),
                                 .height = wholePixels(box.height.value(window))},
                         .fontPixels = wholePixels(box.font.value(window))};
    }
    tableOrigin_ = {.x = wholePixels(f.tableX.value(window)), .y = wholePixels(f.tableY.value(window))};
    tableUnit_ = f.tableUnit.value(window);
    columnPitch_ = f.columnPitch.value(window);
    symbolAt_ = f.symbolAt.value(window);
    rowPitch_ = f.rowPitch.value(window);
    focusWidth_ = wholePixels(f.focusWidth.value(window));
    resultCentred_ = f.resultCentred;
}

Rect Layout::inWindow(const Rect& box) const {
    if (!mirrored()) return box;
    return {
        .x = viewport_.windowSize().width - box.x - box.width, .y = box.y, .width = box.width, .height = box.height};
}

Layout::Placement Layout::place(Control control) const {
    if (fromFormulas_) return placed_.at(slot(control));
    const design::ControlDesign& designed = design::control(control);
    return {.box = inWindow(viewport_.map(designed.box)), .fontPixels = viewport_.pixels(designed.pixels)};
}

Layout::Across<int> Layout::across(Control control) const {
    const Rect box = this->box(control);
    return across(box.x, box.width, viewport_.windowSize().width, sizedToText(control), mirrored());
}

Point Layout::textCorner(Control control, int textWidth) const {
    const Across<int> placed = across(control);
    const int x = placed.fromRight ? viewport_.windowSize().width - placed.distance - textWidth : placed.distance;
    return {.x = x, .y = box(control).y};
}

Layout::Offset Layout::inkCentring(const TextMeasures& text) {
    return {.x = (text.advance - text.ink.right - text.ink.left) / 2,
            .y = (-text.ink.top - text.ink.bottom - text.ascent + text.descent) / 2};
}

Layout::Offset Layout::inkCentredOrigin(double width, double height, const TextMeasures& text) {
    const Offset shift = inkCentring(text);
    return {.x = (width - text.advance) / 2 + shift.x,
            .y = (height - text.ascent - text.descent) / 2 + text.ascent + shift.y};
}

Point Layout::mapInTable(Point design) const {
    if (!fromFormulas_) {
        // The table's own cells run from the left of its box, which the mirror moves; mirrored,
        // after the area's margin for the glyphs that reach past the last column, which goes to
        // their left (beside the message, as it is unmirrored).
        const Rect table = viewport_.map(design::tableArea);
        const Point mapped = viewport_.map(design);
        const int margin = mirrored() ? table.x + table.width -
                                            viewport_.map(Point{.x = design::columns * design::columnWidth, .y = 0}).x
                                      : 0;
        return {.x = mapped.x + inWindow(table).x - table.x + margin, .y = mapped.y};
    }
    if (arrangement_ == Arrangement::designed) {
        return {.x = tableOrigin_.x + wholePixels(tableUnit_ * design.x),
                .y = tableOrigin_.y + wholePixels(tableUnit_ * design.y)};
    }
    // Packed: a column's number, its symbol and the next column's number at their places, and
    // what lies between them in proportion.
    const int column = std::clamp(design.x / design::columnWidth, 0, design::columns);
    const int within = design.x - column * design::columnWidth;
    const double x = within <= design::symbolOffset
                         ? within * symbolAt_ / design::symbolOffset
                         : symbolAt_ + (within - design::symbolOffset) * (columnPitch_ - symbolAt_) /
                                           (design::columnWidth - design::symbolOffset);
    return {.x = tableOrigin_.x + wholePixels(column * columnPitch_ + x),
            .y = tableOrigin_.y + wholePixels(rowPitch_ * design.y / design::rowHeight)};
}

Rect Layout::tableRect(const Rect& design) const {
    return spanning(mapInTable(design.topLeft()),
                    mapInTable({.x = design.x + design.width, .y = design.y + design.height}));
}

double Layout::tableUnit() const { return fromFormulas_ ? tableUnit_ : viewport_.scale(); }

Rect Layout::cellInTable(int n) const {
    const Rect table = box(Control::table);
    Rect inTable = cell(n);
    inTable.x -= table.x;
    inTable.y -= table.y;
    return inTable;
}

Point Layout::drawnInTable(Point design) const {
    const Rect table = box(Control::table);
    const Point drawn = mapInTable(design);
    return {.x = drawn.x - table.x, .y = drawn.y - table.y};
}

Layout::LanguageChoice Layout::languageChoice() const {
    const Rect room = box(Control::table);
    const int messagePixels = place(Control::message).fontPixels;
    // A name's box: half an em each side of its widest line, a line of 1.25 em, and half an
    // em above and below its lines.
    constexpr double sideEm = 0.5;
    constexpr double lineEm = 1.25;
    constexpr int smallest = 12;  // no smaller than legible: below it the choice scrolls
    constexpr int mostColumns = 5;
    const auto ceilPixels = [](double pixels) { return static_cast<int>(std::ceil(pixels - 1e-9)); };
    double widestWord = 0;
    for (const LanguageInfo& known : languages)
        widestWord = std::max(widestWord, nameWidth(known.language).widestWordEm);
    const int count = static_cast<int>(languages.size());
    // The grid at a font: the most columns whose boxes fit the room's width, each as wide as the
    // widest word; a name that does not fit its box on one line goes on two, between its words.
    const auto gridAt = [&](int font) {
        LanguageChoice choice;
        const int width = std::max(design::fingerTarget, ceilPixels((widestWord + 2 * sideEm) * font));
        choice.fontPixels = font;
        choice.columns = std::clamp((room.width + choiceGap) / (width + choiceGap), 1, mostColumns);
        const auto broken = [&](Language language) {
            return nameWidth(language).wholeEm * font > width - 2 * sideEm * font;
        };
        int lines = 1;
        for (const LanguageInfo& known : languages) lines = broken(known.language) ? 2 : lines;
        const int height = std::max(design::fingerTarget, ceilPixels((lines * lineEm + 2 * sideEm) * font));
        const int rows = (count + choice.columns - 1) / choice.columns;
        const int gridWidth = choice.columns * width + (choice.columns - 1) * choiceGap;
        const int gridHeight = rows * height + (rows - 1) * choiceGap;
        choice.scrolls = gridHeight > room.height || gridWidth > room.width;
        choice.room = room;
        const int x0 = room.x + std::max(0, (room.width - gridWidth) / 2);
        const int y0 = room.y + std::max(0, (room.height - gridHeight) / 2);
        for (int k = 0; k < count; ++k) {
            const LanguageInfo& known = languages.at(static_cast<std::size_t>(k));
            const int column = k % choice.columns;
            const int shown = mirrored() ? choice.columns - 1 - column : column;
            std::string label = known.name;
            if (broken(known.language)) std::replace(label.begin(), label.end(), ' ', '\n');
            choice.items.push_back({.language = known.language,
                                    .box = {.x = x0 + shown * (width + choiceGap),
                                            .y = y0 + (k / choice.columns) * (height + choiceGap),
                                            .width = width,
                                            .height = height},
                                    .label = std::move(label)});
        }
        return choice;
    };
    for (int font = std::max(messagePixels, smallest); font > smallest; --font) {
        LanguageChoice choice = gridAt(font);
        if (!choice.scrolls) return choice;
    }
    return gridAt(smallest);
}

int Layout::drawingPixels() const { return place(Control::table).fontPixels; }

int Layout::focusWidth() const {
    if (fromFormulas_) return focusWidth_;
    return design::focusFrameWidth(viewport_.pixels(design::focusWidth));
}

}  // namespace zorbelio
