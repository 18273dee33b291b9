// SPDX-License-Identifier: GPL-3.0-or-later
// Each printed text's weight and place, and the texts font by font.
#include "painting.h"

#include <algorithm>

namespace zorbelio {

Painting::Painting(const DisplayList& drawing, const Layout& layout) : pixels_(layout.drawingPixels()) {
    const std::vector<DrawnText>& items = drawing.items();
    texts_.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const DrawnText& item = items[k];
        const bool bold = layout.drawsBold(item.symbol, item.bold);
        texts_.push_back({.bold = bold, .corner = layout.drawnInTable(item.position)});
        auto font = std::find_if(fonts_.begin(), fonts_.end(),
                                 [&](const Font& f) { return f.face == item.face && f.bold == bold; });
        if (font == fonts_.end()) font = fonts_.insert(fonts_.end(), {.face = item.face, .bold = bold, .texts = {}});
        font->texts.push_back(k);
    }
}

}  // namespace zorbelio
