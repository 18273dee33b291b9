// SPDX-License-Identifier: GPL-3.0-or-later
// The table's retained surface: a list of printed texts, painted at the stage's scale.
#include "table_canvas.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "font_book.h"
#include "stage.h"

using zorbelio::FontBook;

TableCanvas::TableCanvas(const Stage& stage, QWidget* parent)
    : QWidget(parent), stage_(stage), faceName_(QLatin1String(FontBook::arial)) {
    setObjectName(QStringLiteral("tableCanvas"));
    setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the window beneath
    setFocusPolicy(Qt::NoFocus);
    restage();
}

void TableCanvas::clear() {
    if (printed_.isEmpty()) return;
    printed_.clear();
    update();
}

void TableCanvas::restage() {
    setGeometry(stage_.map(designArea));
    update();
}

void TableCanvas::setFontName(const std::string& name) { faceName_ = QString::fromStdString(name); }

void TableCanvas::setTextColour(zorbelio::Colour colour) {
    textColour_ = QColor(colour.red, colour.green, colour.blue);
}

void TableCanvas::moveTo(int x, int y) { position_ = QPoint(x, y); }

void TableCanvas::printText(const std::string& text) {
    Printed item{QString::fromStdString(text), faceName_, textColour_, position_};
    const double height = faceFor(item, drawingPixels).height;
    printed_.append(std::move(item));
    position_ = QPoint(0, position_.y() + int(std::ceil(height)));
    update();  // coalesced: a whole table is painted once
}

TableCanvas::Face TableCanvas::faceFor(const Printed& item, int pixelSize) const {
    const FontBook& fonts = FontBook::instance();
    if (item.face == QLatin1String(FontBook::wingdings)) {
        const FontBook::Glyph glyph = fonts.symbol(item.text, pixelSize, true);
        return {glyph.text, glyph.font, glyph.ascent, glyph.height};
    }
    QHash<int, Face>& sizes = faces_[item.face];
    auto found = sizes.find(pixelSize);
    if (found == sizes.end()) {
        // Measured at the first print, not at start-up: loading the font file can wait till then.
        Face face{{}, fonts.font(item.face, pixelSize, true), 0, 0};
        const QFontMetricsF metrics(face.font);
        face.ascent = metrics.ascent();
        face.height = metrics.height();
        found = sizes.insert(pixelSize, face);
    }
    Face face = *found;
    face.text = item.text;
    return face;
}

const TableCanvas::Sprite& TableCanvas::spriteFor(const Printed& item, int pixelSize, qreal ratio) {
    if (pixelSize != spritePixels_ || ratio != spriteRatio_) {
        sprites_.clear();  // a new zoom, window size or pixel ratio: render afresh, never scale
        spritePixels_ = pixelSize;
        spriteRatio_ = ratio;
    }
    const QString key = item.face + QChar(0x1F) + item.colour.name() + QChar(0x1F) + item.text;
    auto found = sprites_.find(key);
    if (found != sprites_.end()) return *found;

    const Face face = faceFor(item, pixelSize);
    const QFontMetricsF metrics(face.font);
    // All that drawing may touch, from the cell's corner; bold glyphs reach a little past it.
    const QRect box = metrics.boundingRect(face.text)
                          .united(QRectF(0, -face.ascent, metrics.horizontalAdvance(face.text), face.height))
                          .translated(0, face.ascent)
                          .toAlignedRect()
                          .adjusted(-2, -2, 2, 2);
    Sprite sprite{QImage(box.size() * ratio, QImage::Format_ARGB32_Premultiplied), box.topLeft()};
    sprite.image.setDevicePixelRatio(ratio);
    sprite.image.fill(Qt::transparent);
    QPainter painter(&sprite.image);
    painter.setFont(face.font);
    painter.setPen(item.colour);
    painter.drawText(QPointF(-box.x(), -box.y() + face.ascent), face.text);
    return *sprites_.insert(key, sprite);
}

void TableCanvas::paintEvent(QPaintEvent* /*event*/) {
    if (printed_.isEmpty()) return;
    QPainter painter(this);
    const int pixelSize = stage_.pixels(drawingPixels);
    const qreal ratio = devicePixelRatioF();
    const QPoint origin = pos();
    for (const Printed& item : std::as_const(printed_)) {
        // The cell's corner on a whole pixel, so every cell of a symbol looks the same.
        const QPoint corner = stage_.map(item.position) - origin;
        const Sprite& sprite = spriteFor(item, pixelSize, ratio);
        painter.drawImage(corner + sprite.offset, sprite.image);
    }
}
