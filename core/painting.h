// SPDX-License-Identifier: GPL-3.0-or-later
// The display list as every face paints it at a layout: each printed text's weight and place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "display_list.h"
#include "geometry.h"
#include "layout.h"

namespace zorbelio {

// What a face paints of a display list at a layout, made anew at each paint (it is cheap).
class Painting {
public:
    // One printed text, whose text (or pictograph, for the symbol face), face and colour the
    // list's item of the same index holds: its weight as this arrangement draws it, and the
    // top-left corner of its first character cell from the table box's top-left, on a whole pixel
    // (window pixels), so that every cell of a symbol looks the same. Its baseline lies its font's
    // ascent below that corner.
    struct Text {
        bool bold;
        Point corner;
    };
    // A font the texts are painted in, a face at a weight, and its texts (indices into texts()).
    struct Font {
        std::string face;
        bool bold;
        std::vector<std::size_t> texts;
    };

    Painting(const DisplayList& drawing, const Layout& layout);

    // The texts' font size, window pixels.
    int pixels() const { return pixels_; }
    // Every text, one for each of the list's items and in their order: each over the ones before it.
    const std::vector<Text>& texts() const { return texts_; }
    // The same texts font by font, each font once, in the order of its first text, and its texts
    // in the list's order: for a face that sets a font and measures it once for all its texts (a
    // canvas), rather than at every text.
    const std::vector<Font>& fonts() const { return fonts_; }

private:
    int pixels_;
    std::vector<Text> texts_;
    std::vector<Font> fonts_;
};

}  // namespace zorbelio
