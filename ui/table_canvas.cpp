// SPDX-License-Identifier: GPL-3.0-or-later
// The table's retained surface: a list of printed texts, painted at the stage's scale.
#include "table_canvas.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "focus_frame.h"
#include "font_book.h"
#include "stage.h"
#include "table_renderer.h"

using zorbelio::FontBook;

namespace {

// The grid as the renderer draws it, in design pixels.
constexpr int columns = zorbelio::TableRenderer::columns;
constexpr int columnWidth = zorbelio::TableRenderer::columnWidth;
constexpr int rowHeight = zorbelio::TableRenderer::rowHeight;

}  // namespace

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
    if (cells_.isEmpty()) return;
    if (hasFocus()) focusNextChild();  // the table goes: so does the focus it had
    setFocusPolicy(Qt::NoFocus);
    cells_.clear();
    announceCells();
}

void TableCanvas::tableDrawn() {
    // Read back from what was printed: each number, and the symbol printed beside it.
    cells_.clear();
    for (qsizetype i = 0; i < printed_.size(); ++i) {
        const Printed& item = printed_.at(i);
        if (item.face == QLatin1String(FontBook::wingdings)) continue;
        bool isNumber = false;
        const int number = item.text.trimmed().toInt(&isNumber);
        if (!isNumber) continue;
        Cell cell{QString::number(number), item.position.y() / rowHeight, item.position.x() / columnWidth};
        if (i + 1 < printed_.size()) {
            const Printed& next = printed_.at(i + 1);
            if (next.face == QLatin1String(FontBook::wingdings) && next.position.y() == item.position.y()) {
                cell.name += QLatin1Char(' ') + FontBook::symbolName(next.text);
            }
        }
        cells_.append(cell);
    }
    current_ = 0;
    setFocusPolicy(cells_.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    announceCells();
}

int TableCanvas::rowCount() const { return cells_.isEmpty() ? 0 : cells_.last().row + 1; }

QRect TableCanvas::cellArea(int index) const {
    const Cell& cell = cells_.at(index);
    return stage_.map(QRect(columnWidth * cell.column, rowHeight * cell.row, columnWidth, rowHeight))
        .translated(-pos());
}

QRect TableCanvas::screenRect(int index) const {
    if (index < 0 || index >= cells_.size()) return {};
    const QRect area = cellArea(index);
    return {mapToGlobal(area.topLeft()), area.size()};
}

void TableCanvas::setCurrent(int index) {
    index = qBound(0, index, int(cells_.size()) - 1);
    if (index == current_) return;
    update(cellArea(current_));
    current_ = index;
    update(cellArea(current_));
    announceCurrent();
}

void TableCanvas::announceCurrent() {
    // The table itself has the focus; screen readers hear which of its cells is current.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current_);
    QAccessible::updateAccessibility(&focus);
    emit currentCellAnnounced(current_);
}

void TableCanvas::announceCells() {
    ++generation_;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    emit cellsChanged();
}

void TableCanvas::keyPressEvent(QKeyEvent* event) {
    if (cells_.isEmpty() || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Cell& cell = cells_.at(current_);
    switch (event->key()) {
    case Qt::Key_Left: setCurrent(current_ - (cell.column > 0 ? 1 : 0)); break;
    case Qt::Key_Right:
        setCurrent(current_ + (cell.column < columns - 1 && current_ + 1 < cells_.size() ? 1 : 0));
        break;
    case Qt::Key_Up: setCurrent(cell.row > 0 ? current_ - columns : current_); break;
    case Qt::Key_Down: setCurrent(current_ + columns < cells_.size() ? current_ + columns : current_); break;
    case Qt::Key_Home: setCurrent(current_ - cell.column); break;
    case Qt::Key_End: setCurrent(qMin(current_ - cell.column + columns, int(cells_.size())) - 1); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

void TableCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (cells_.isEmpty()) return;
    update(cellArea(current_));
    // Qt tells screen readers of the table's own focus after this handler returns; the
    // current cell is told after that, so that it is the one left with the focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !cells_.isEmpty()) announceCurrent();
        },
        Qt::QueuedConnection);
}

void TableCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (!cells_.isEmpty()) update(cellArea(current_));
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
    // A character no installed font has gets a sentinel for its bounds (100000, 100000):
    // never more than a line's height around the text itself.
    const QRectF advance(0, 0, metrics.horizontalAdvance(face.text), face.height);
    const QRectF reach = advance.adjusted(-face.height, -face.height, face.height, face.height);
    const QRect box = metrics.boundingRect(face.text)
                          .translated(0, face.ascent)
                          .intersected(reach)
                          .united(advance)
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
    if (hasFocus() && !cells_.isEmpty()) {
        focusframe::draw(painter, cellArea(current_),
                         qMax(focusframe::minimumWidth, stage_.pixels(focusframe::designWidth)));
    }
}
