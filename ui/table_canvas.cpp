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

void TableCanvas::paintEvent(QPaintEvent* /*event*/) {
    if (printed_.isEmpty()) return;
    QPainter painter(this);
    const int pixelSize = stage_.pixels(drawingPixels);
    const QPoint origin = pos();
    for (const Printed& item : std::as_const(printed_)) {
        const Face face = faceFor(item, pixelSize);
        if (painter.font() != face.font) painter.setFont(face.font);
        if (painter.pen().color() != item.colour) painter.setPen(item.colour);
        // The cell's corner on a whole pixel, so every cell of a symbol looks the same.
        const QPoint corner = stage_.map(item.position) - origin;
        painter.drawText(QPointF(corner.x(), corner.y() + face.ascent), face.text);
    }
}
