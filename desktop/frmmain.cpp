// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls at their mapped places, its display operations, and its ways out.
#include "frmmain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "accessibility.h"
#include "accessibility_watch.h"
#include "design.h"
#include "focus_button.h"
#include "font_book.h"
#include "message_label.h"
#include "pictographs.h"
#include "qt_types.h"
#include "screen_cover.h"
#include "spoken.h"
#include "table_canvas.h"
#include "table_model.h"
#include "window_keys.h"
#include "window_viewport.h"

namespace zorbelio::desktop {

namespace {

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, const char* name, Colour colour) {
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    setForeground(label, toQColor(colour));
    return label;  // labels never fill their background, so the surface shows through
}

FocusButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new FocusButton(toQString(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);  // Enter activates the focused button, as Space does
    return button;
}

}  // namespace

frmMain::frmMain(std::unique_ptr<RandomSource> random, Viewport::Start start, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), background(toQColor(design::formBackground)) {
    installAccessibility();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QLatin1String(design::title));
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills every pixel it is given
    resize(toQSize(design::size));

    viewport_ = new WindowViewport(start, this);
    canvas = new TableCanvas(*viewport_, this);  // first, so the labels stand above it

    // Created in tab order: the step button, then the exit button; labels take no focus.
    Command2 = makeButton(this, "Command2", design::stepCaption);
    Command1 = makeButton(this, "Command1", design::exitCaption);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, canvas);  // while a table is drawn: the canvas takes no focus otherwise

    Label1 = makeLabel<MessageLabel>(this, "Label1", design::messageColour);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setText(toQString(design::formMessage));
    Label1->setAccessibleName(toQString(spoken(design::formMessage)));
    Label1->setBuddy(Command2);  // the message labels the step button: read with it, and by "where am I"

    lblResult = makeLabel(this, "lblResult", design::resultColour);
    lblResult->setAlignment(Qt::AlignCenter);

    Label2 = makeLabel(this, "Label2", design::addressColour);
    Label2->setText(QLatin1String(design::addressText));

    placeControls();
    connect(viewport_, &WindowViewport::changed, this, &frmMain::placeControls);
    addWindowKeys(this, *viewport_);

    tmrAni = new QTimer(this);
    tmrAni->setObjectName(QStringLiteral("tmrAni"));
    tmrAni->setInterval(design::animationInterval);

    connect(Command2, &QPushButton::clicked, this, [this] { sequencer->advance(); });
    connect(Command1, &QPushButton::clicked, this, &QCoreApplication::quit);

    Command2->setFocus();

    // The window "loads": the sequencer sets the background and the greeting now.
    sequencer = std::make_unique<StepSequencer>(*this, std::move(random));
    sequencer->start();
}

frmMain::~frmMain() = default;

void frmMain::showCovering() {
    listWhileAssisted(this);
    (new ScreenCover(this))->show();  // each change of the screen's size maps the design anew
}

void frmMain::placeControls() {
    const FontBook& fonts = FontBook::instance();
    const QString verdana = QLatin1String(design::verdana);
    const QFont buttonFont = fonts.font(verdana, viewport_->pixels(design::buttonPixels), true);
    for (FocusButton* button : {Command2, Command1}) {
        button->setFont(buttonFont);
        button->setFrameWidth(viewport_->pixels(design::focusWidth));
    }
    Command2->setGeometry(viewport_->map(toQRect(design::stepButton)));
    Command1->setGeometry(viewport_->map(toQRect(design::exitButton)));
    Label1->setFont(fonts.font(verdana, viewport_->pixels(design::messagePixels), true));
    Label1->setGeometry(viewport_->map(toQRect(design::message)));
    Label2->setFont(fonts.font(verdana, viewport_->pixels(design::addressPixels), false, true));
    Label2->move(viewport_->map(toQPoint(design::address)));
    Label2->adjustSize();
    placeResult();
}

void frmMain::placeResult() {
    const int pixels = viewport_->pixels(design::resultPixels);
    if (!resultFitted) {
        // The designed box until a text arrives. The symbol font itself is loaded when the
        // first symbol is shown, not at start-up.
        lblResult->setFont(FontBook::instance().font(QLatin1String(design::wingdings), pixels));
        lblResult->setGeometry(viewport_->map(toQRect(design::result)));
        return;
    }
    const FontBook::Glyph glyph = FontBook::instance().symbol(toQString(resultSymbol), pixels);
    lblResult->setFont(glyph.font);
    lblResult->setText(glyph.text);
    lblResult->move(viewport_->map(toQPoint(design::result.topLeft())));
    lblResult->adjustSize();  // keeps the top-left corner
}

// --- DisplayPort ---

void frmMain::setBackground(Colour colour) {
    // Every turn sets the same blue again: repaint the whole screen only for a real change.
    const QColor wanted = toQColor(colour);
    if (wanted == background) return;
    background = wanted;
    update();
}

void frmMain::clearSurface() { canvas->clear(); }

void frmMain::setResultVisible(bool visible) {
    lblResult->setVisible(visible);
    // tmrAni stays off: no action is bound to its tick, and a program that waits for a click
    // should not wake five times a second for nothing.
}

void frmMain::setResultColour(Colour colour) { setForeground(lblResult, toQColor(colour)); }

void frmMain::setResultText(const std::string& text) {
    resultSymbol = text;
    resultFitted = true;
    placeResult();
    lblResult->setAccessibleName(toQString(spokenResult(text)));
}

void frmMain::drawTable(const SymbolTable& table) {
    TableModel model(table);
    renderer.render(model, *canvas);
    canvas->setTable(std::move(model));
}

void frmMain::setMessage(const std::string& text) {
    const QString shown = toQString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A symbol is set only for the reveal, just before its message (a turn's first message
    // comes after the symbol is emptied): its name goes into what is said.
    Label1->setMessage(shown,
                       toQString(resultSymbol.empty() ? spoken(text) : spokenReveal(text, symbolName(resultSymbol))));
}

void frmMain::setStepCaption(const std::string& text) { Command2->setText(toQString(text)); }

// --- events ---

void frmMain::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), background);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    viewport_->setWindowSize(size());
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

}  // namespace zorbelio::desktop
