// SPDX-License-Identifier: GPL-3.0-or-later
// The choice's controls at the layout's places, painted as the message's text is, and scrolled
// within their room.
#include "language_choice.h"

#include <QAccessible>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>

#include "design.h"
#include "focus_frame.h"
#include "font_book.h"
#include "qt_types.h"

namespace zorbelio::desktop {

LanguageButton::LanguageButton(Language language, QWidget* parent)
    : FocusButton(toQString(info(language).name), parent), language_(language) {
    setObjectName(QStringLiteral("language_") + QLatin1String(info(language).code));
    setAccessibleName(toQString(info(language).name));
    setLocale(QLocale(QLatin1String(info(language).code)));
    setAutoDefault(true);  // Enter picks it, as Space does
    setFocusPolicy(Qt::StrongFocus);
}

// Called for each placed button on every placement, so the early return keeps a mere resize from
// repainting and announcing a mark that has not moved.
void LanguageButton::setCurrent(bool current) {
    if (current == current_) return;
    current_ = current;
    update();
    // Screen readers hear it checked, or no longer.
    QAccessible::State checked;
    // The event carries which states changed, not their new values, so this flag is set both when
    // the mark arrives and when it leaves.
    checked.checked = true;
    QAccessibleStateChangeEvent event(this, checked);
    QAccessible::updateAccessibility(&event);
}

// Paints everything itself without calling the base class, so no style background or bevel appears
// and the focus frame has to be drawn here too.
void LanguageButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor colour = toQColor(design::messageColour);
    const int width = frameWidth();
    // The current language: a frame in the names' colour, inside where the focus frame goes.
    if (current_) drawFocusFrame(painter, rect().adjusted(width, width, -width, -width), width, colour);
    painter.setFont(font());
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter, text());
    // Takes the outer band that the current frame leaves free: at width 3 the focus frame covers
    // pixels 0 to 2 from the edge and the current one 3 to 5, so both stay visible.
    if (hasFocus()) drawFocusFrame(painter, rect(), width);
}

void LanguageButton::focusInEvent(QFocusEvent* event) {
    FocusButton::focusInEvent(event);
    emit focused();
}

LanguageChoice::LanguageChoice(QWidget* parent) : QScrollArea(parent), grid_(new QWidget) {
    setObjectName(QStringLiteral("languageChoice"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's background shows through: the names stand on it as the message does.
    viewport()->setAutoFillBackground(false);
    for (const LanguageInfo& known : languages) {
        auto* button = new LanguageButton(known.language, grid_);
        connect(button, &QPushButton::clicked, this, [this, button] { emit picked(button->language()); });
        // With zero margins the area scrolls only as far as it takes to bring the focused button
        // into view.
        connect(button, &LanguageButton::focused, this, [this, button] { ensureWidgetVisible(button, 0, 0); });
        buttons_.append(button);
    }
    // The grid was made without a parent; the scroll area owns it from here.
    setWidget(grid_);
    // Has to follow setWidget, which turns the grid's background filling on.
    grid_->setAutoFillBackground(false);
}

LanguageButton* LanguageChoice::button(Language language) const {
    for (LanguageButton* button : buttons_) {
        if (button->language() == language) return button;
    }
    return nullptr;
}

void LanguageChoice::place(const Layout::LanguageChoice& choice, Language current, int focusWidth,
                           const QString& name) {
    setAccessibleName(name);
    const QRect room = toQRect(choice.room);
    setGeometry(room);
    setVerticalScrollBarPolicy(choice.scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QRect extent;
    for (const Layout::ChoiceItem& item : choice.items) {
        LanguageButton* shown = button(item.language);
        // An item whose language has no button is skipped and adds nothing to the extent.
        if (!shown) continue;
        shown->setText(toQString(item.label));
        shown->setFont(FontBook::instance().nameFont(choice.fontPixels, item.language));
        shown->setFrameWidth(focusWidth);
        shown->setCurrent(item.language == current);
        // Item boxes are in window pixels, the buttons' in the grid's: with the room at (40, 200),
        // a box at (50, 230) lands at (10, 30).
        const QRect box = toQRect(item.box).translated(-room.topLeft());
        shown->setGeometry(box);
        extent |= box;
    }
    // QRect's right and bottom are the last pixels inside, hence the added one: a box at x 10, 100
    // wide, ends at 109 and needs 110. The grid is never smaller than the room, and with no items
    // it is exactly the room's size.
    grid_->resize(std::max(room.width(), extent.right() + 1), std::max(room.height(), extent.bottom() + 1));
}

}  // namespace zorbelio::desktop
