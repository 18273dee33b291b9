// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible objects of the window and its controls, and the one factory that makes them.
#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "accessible_table.h"
#include "focus_button.h"
#include "language_choice.h"
#include "message_label.h"
#include "table_canvas.h"

namespace zorbelio::desktop {

namespace {

// Any of the program's widgets, at its place in screen pixels.
class ScreenWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    // The base class's childAt() compares points with its children's rect(): screen pixels too.
    QRect rect() const override { return toScreenPixels(QAccessibleWidget::rect(), widget()); }
};

// The program's window: a frame, as AT-SPI clients expect of a top-level window.
class Window : public ScreenWidget {
public:
    explicit Window(QWidget* window) : ScreenWidget(window, QAccessible::Window) {}
};

// A push button: its caption as its name, and the press action screen readers offer.
class Button : public ScreenWidget {
public:
    explicit Button(QWidget* button) : ScreenWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->text().remove(QLatin1Char('&'));
        }
        return ScreenWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = ScreenWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + ScreenWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            button()->click();
        } else {
            ScreenWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A language of the choice: a button named by the language's own name, checked while it is the
// window's, its text in that language (the "language" text attribute, as a page's lang gives
// it), so that a screen reader speaks it with that language's voice.
class LanguageOption : public Button, public QAccessibleTextInterface {
public:
    explicit LanguageOption(QWidget* button) : Button(button) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return Button::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = Button::state();
        state.checkable = true;
        state.checked = option()->isCurrent();
        return state;
    }

    // The text: the name, its lines as one.
    QString text(QAccessible::Text type) const override { return Button::text(type); }
    QString text(int startOffset, int endOffset) const override {
        return name().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(name().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        // The language as the catalogue names it (zh_CN), the locale a screen reader's voice takes.
        return QStringLiteral("language:") + QLatin1String(info(option()->language()).code) + QLatin1Char(';');
    }
    // Nothing to select, no caret: a name to read.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return rect(); }
    int offsetAtPoint(const QPoint& /*point*/) const override { return 0; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

private:
    QString name() const { return Button::text(QAccessible::Name); }
    const LanguageButton* option() const { return static_cast<const LanguageButton*>(widget()); }
};

// A label: its text (or the spoken form given as its accessible name), the control it
// labels, and not showing while it shows nothing.
class Label : public ScreenWidget {
public:
    Label(QWidget* label, QAccessible::Role role) : ScreenWidget(label, role) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return label()->text();
        return ScreenWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = ScreenWidget::state();
        if (text(QAccessible::Name).isEmpty()) state.invisible = true;  // an empty label is nothing to read
        return state;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = ScreenWidget::relations(match);
        if (match & QAccessible::Labelled && label()->buddy()) {
            found.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        }
        return found;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* create(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const auto is = [&className](const QMetaObject& type) { return className == QLatin1String(type.className()); };
    if (widget->isWindow()) return new Window(widget);  // frmMain, the one window
    if (is(FocusButton::staticMetaObject)) return new Button(widget);
    if (is(LanguageButton::staticMetaObject)) return new LanguageOption(widget);
    // The choice of language: one group, named in the window's language.
    if (is(LanguageChoice::staticMetaObject)) return new ScreenWidget(widget, QAccessible::Grouping);
    // Every new message is spoken: a notification, which screen readers speak when it is
    // shown again (Orca ignores name changes of labels without the focus).
    if (is(MessageLabel::staticMetaObject)) return new Label(widget, QAccessible::Notification);
    if (is(QLabel::staticMetaObject)) return new Label(widget, QAccessible::StaticText);
    if (is(TableCanvas::staticMetaObject)) return new AccessibleTable(static_cast<TableCanvas*>(widget));
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // Keyed on the class: Qt makes a widget's accessible object before its name is set.
    static const bool installed = [] {
        QAccessible::installFactory(create);
        return true;
    }();
    Q_UNUSED(installed);
}

QRect toScreenPixels(const QRect& logical, const QWidget* widget) {
    // Only X11 has screen coordinates that clients share; there Qt's platform draws at ratio
    // 1, so the window's pixel ratio is Qt's own scaling alone. Elsewhere (Wayland, a window
    // system whose pixels are logical already) the rectangle stays as it is.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return logical;
    const QWindow* window = widget ? widget->window()->windowHandle() : nullptr;
    const qreal ratio = window ? window->devicePixelRatio() : 1.0;
    if (ratio == 1.0 || logical.isNull()) return logical;
    // Qt keeps each screen's top-left corner where the screen's own pixels have it, and
    // scales from there.
    const QScreen* screen = window->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const auto scaled = [&](QPoint point) {
        return origin + QPoint(int(std::lround((point.x() - origin.x()) * ratio)),
                               int(std::lround((point.y() - origin.y()) * ratio)));
    };
    const QPoint topLeft = scaled(logical.topLeft());
    const QPoint end = scaled(logical.topLeft() + QPoint(logical.width(), logical.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

}  // namespace zorbelio::desktop
