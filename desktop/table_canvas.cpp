// SPDX-License-Identifier: GPL-3.0-or-later
// The table's surface: the display list painted at the layout's places; the current cell and
// its keys.
#include "table_canvas.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "design.h"
#include "focus_frame.h"
#include "font_book.h"
#include "input.h"
#include "layout.h"
#include "painting.h"
#include "qt_types.h"
#include "window_viewport.h"

namespace zorbelio::desktop {

TableCanvas::TableCanvas(const WindowViewport& viewport, Screen& screen, QWidget* parent)
    : QWidget(parent),
      viewport_(viewport),
      screen_(screen),
      drawing_(screen.state().drawing),
      table_(screen.state().table) {
    setObjectName(QStringLiteral("tableCanvas"));
    setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the window beneath
    setFocusPolicy(Qt::NoFocus);
    connect(&viewport, &WindowViewport::changed, this, &TableCanvas::followViewport);
    followViewport();
}

void TableCanvas::tableChanged() {
    printed_.clear();
    for (const DrawnText& item : drawing_.items()) {
        printed_.append({toQString(item.text), toQString(item.face), item.symbol, toQColor(item.colour)});
    }
    update();
    framed_ = screen_.state().currentCell;
    if (table_.empty()) {
        setFocusPolicy(Qt::NoFocus);
    } else {
        setFocusPolicy(Qt::TabFocus);
    }
    announceCells();
}

QRect TableCanvas::cellArea(int index) const {
    return toQRect(viewport_.layout().cellInTable(table_.cells().at(index).number));
}

QRect TableCanvas::screenRect(int index) const {
    if (index < 0 || index >= int(table_.cells().size())) return {};
    const QRect area = cellArea(index);
    return {mapToGlobal(area.topLeft()), area.size()};
}

void TableCanvas::currentChanged() {
    update(cellArea(framed_));
    framed_ = screen_.state().currentCell;
    update(cellArea(framed_));
    announceCurrent();
}

void TableCanvas::announceCurrent() {
    // The table itself has the focus; screen readers hear which of its cells is current.
    const int current = screen_.state().currentCell;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current);
    QAccessible::updateAccessibility(&focus);
    emit currentCellAnnounced(current);
}

void TableCanvas::announceCells() {
    ++generation_;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    emit cellsChanged();
}

void TableCanvas::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool moves = screen_.tableKey(
        keyName(event->key()), {.control = held.testFlag(Qt::ControlModifier),
                                // AltGr, which X11 may give as a group switch
                                .alt = held.testFlag(Qt::AltModifier) || held.testFlag(Qt::GroupSwitchModifier),
                                .meta = held.testFlag(Qt::MetaModifier),
                                .shift = held.testFlag(Qt::ShiftModifier)});
    if (!moves) QWidget::keyPressEvent(event);
}

void TableCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (table_.empty()) return;
    update(cellArea(framed_));
    // Qt tells screen readers of the table's own focus after this handler returns; the
    // current cell is told after that, so that it is the one left with the focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !table_.empty()) announceCurrent();
        },
        Qt::QueuedConnection);
}

void TableCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (!table_.empty()) update(cellArea(framed_));
}

void TableCanvas::followViewport() {
    setGeometry(toQRect(viewport_.layout().box(Control::table)));
    update();
}

TableCanvas::Face TableCanvas::faceFor(const Printed& item, int pixelSize, bool bold) const {
    const FontBook& fonts = FontBook::instance();
    if (item.symbol) {
        const FontBook::Glyph glyph = fonts.symbol(item.text, pixelSize, bold);
        return {glyph.text, glyph.font, glyph.ascent, glyph.height};
    }
    QHash<int, Face>& sizes = faces_[item.face];
    const int key = 2 * pixelSize + int(bold);
    auto found = sizes.find(key);
    if (found == sizes.end()) {
        // Measured at the first print, not at start-up: loading the font file can wait till then.
        Face face{{}, fonts.font(item.face, pixelSize, bold), 0, 0};
        const QFontMetricsF metrics(face.font);
        face.ascent = metrics.ascent();
        face.height = metrics.height();
        found = sizes.insert(key, face);
    }
    Face face = *found;
    face.text = item.text;
    return face;
}

const TableCanvas::Sprite& TableCanvas::spriteFor(const Printed& item, int pixelSize, qreal ratio, bool bold) {
    if (pixelSize != spritePixels_ || ratio != spriteRatio_) {
        sprites_.clear();  // a new zoom, window size or pixel ratio: render afresh, never scale
        spritePixels_ = pixelSize;
        spriteRatio_ = ratio;
    }
    const QString key =
        item.face + QChar(0x1F) + item.colour.name() + QChar(0x1F) + item.text + QChar(bold ? 'b' : 'r');
    auto found = sprites_.find(key);
    if (found != sprites_.end()) return *found;

    const Face face = faceFor(item, pixelSize, bold);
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
    const Layout layout = viewport_.layout();
    const Painting painting(drawing_, layout);
    const qreal ratio = devicePixelRatioF();
    for (std::size_t k = 0; k < painting.texts().size(); ++k) {
        const Painting::Text& text = painting.texts()[k];
        const Sprite& sprite = spriteFor(printed_.at(qsizetype(k)), painting.pixels(), ratio, text.bold);
        painter.drawImage(toQPoint(text.corner) + sprite.offset, sprite.image);
    }
    if (hasFocus() && !table_.empty()) drawFocusFrame(painter, cellArea(framed_), layout.focusWidth());
}

}  // namespace zorbelio::desktop
