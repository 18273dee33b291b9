// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting's choice of language, in the table's place: a control for each language under
// its own name, in the message's colour and bold face, the current one marked; within its room,
// scrolled where the grid is taller than the room (the smallest phones), the keyboard's choice
// kept in view.
#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>

#include "focus_button.h"
#include "language.h"
#include "layout.h"

namespace zorbelio::desktop {

// One language's control: its own name in its own script's font (FontBook), its lines centred;
// its locale the language's, so that a screen reader speaks the name in it.
class LanguageButton : public FocusButton {
    Q_OBJECT

public:
    LanguageButton(Language language, QWidget* parent);

    Language language() const { return language_; }
    // The language the window is in: marked by a frame in the names' colour.
    bool isCurrent() const { return current_; }
    void setCurrent(bool current);

signals:
    // It took the keyboard's focus (by Tab, a click or a screen reader).
    void focused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Language language_;
    bool current_ = false;
};

class LanguageChoice : public QScrollArea {
    Q_OBJECT

public:
    explicit LanguageChoice(QWidget* parent);

    // Places the choice as the layout has it (window pixels), each name at the choice's type,
    // the current language marked, the group named for screen readers.
    void place(const Layout::LanguageChoice& choice, Language current, int focusWidth, const QString& name);

    // In the order of `languages`: the Tab order.
    const QList<LanguageButton*>& buttons() const { return buttons_; }
    LanguageButton* button(Language language) const;

signals:
    void picked(Language language);

private:
    QWidget* grid_;
    QList<LanguageButton*> buttons_;
};

}  // namespace zorbelio::desktop
