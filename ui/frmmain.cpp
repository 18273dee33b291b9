// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout, its display and drawing operations, and its ways out.
#include "frmmain.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include "accessibility.h"
#include "accessibility_watch.h"
#include "focus_button.h"
#include "focus_frame.h"
#include "font_book.h"
#include "message_label.h"
#include "table_canvas.h"
#include "x11_hints.h"

using zorbelio::Colour;
using zorbelio::FontBook;

namespace {

// The design, in pixels at 96 dpi (15 twips per pixel); font sizes are points * 4/3.
// All of it reaches the screen through the stage.
constexpr const char* title = "ZORBELIO";
constexpr QColor designBackground{0, 0, 128};
constexpr QColor designResultColour{0, 0, 128};
constexpr QColor messageColour{255, 255, 0};
constexpr QColor addressColour{0, 255, 255};

constexpr QRect stepButtonRect{645, 520, 123, 32};
constexpr QRect exitButtonRect{645, 561, 123, 32};
constexpr QRect messageRect{612, 120, 185, 363};
constexpr QRect resultRect{315, 244, 48, 53};
constexpr QPoint addressPos{3, 581};

constexpr int buttonPixels = 13;   // 9.75 pt
constexpr int messagePixels = 21;  // 15.75 pt
constexpr int resultPixels = 48;   // 36 pt
constexpr int addressPixels = 13;  // 9.75 pt

constexpr const char* stepCaption = "PROVACI";
constexpr const char* exitCaption = "ESCI";
constexpr const char* designMessage = "Io sono un computer speciale, capace di leggere il tuo pensiero...";
constexpr const char* address = "www.zorbelio.example";
constexpr const char* resultSpoken = "simbolo rivelato";  // what a screen reader says of lblResult, then the symbol
constexpr int animationInterval = 200;                    // milliseconds

QColor toQColor(Colour c) { return {c.red, c.green, c.blue}; }

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, const char* name, const QColor& colour) {
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    setForeground(label, colour);
    return label;  // labels never fill their background, so the surface shows through
}

FocusButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new FocusButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);  // Enter activates the focused button, as Space does
    return button;
}

// The window's icon: the installed application icon, an eye in the program's colours,
// rendered at the sizes window managers and task switchers ask for.
QIcon makeIcon() {
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(frmMain::applicationId)));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The message as a screen reader should say it: its line breaks are pauses, not characters.
QString spoken(const QString& message) { return message.simplified(); }

// The reveal as a screen reader should say it: with the symbol's name, which only the
// picture shows. "... è questo." becomes "... è questo: scorpione."
QString spokenReveal(const QString& message, const QString& symbolName) {
    const qsizetype end = message.indexOf(QLatin1Char('\n'));
    if (symbolName.isEmpty() || end < 1 || message.at(end - 1) != QLatin1Char('.')) return spoken(message);
    return spoken(message.left(end - 1) + QLatin1String(": ") + symbolName + message.mid(end - 1));
}

}  // namespace

frmMain::frmMain(std::unique_ptr<zorbelio::RandomSource> random, Stage::Start start, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), stage_(start), background(designBackground) {
    accessibility::install();
    assistiveTechnologies = new AccessibilityWatch(this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QLatin1String(title));
    setWindowIcon(makeIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills every pixel it is given
    resize(Stage::designSize);

    canvas = new TableCanvas(stage_, this);  // first, so the labels stand above it

    // Created in tab order: the step button, then the exit button; labels take no focus.
    Command2 = makeButton(this, "Command2", stepCaption);
    Command1 = makeButton(this, "Command1", exitCaption);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, canvas);  // while a table is drawn: the canvas takes no focus otherwise

    Label1 = makeLabel<MessageLabel>(this, "Label1", messageColour);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setText(QString::fromUtf8(designMessage));
    Label1->setAccessibleName(spoken(Label1->text()));
    Label1->setBuddy(Command2);  // the message labels the step button: read with it, and by "where am I"

    lblResult = makeLabel(this, "lblResult", designResultColour);
    lblResult->setAlignment(Qt::AlignCenter);

    Label2 = makeLabel(this, "Label2", addressColour);
    Label2->setText(QLatin1String(address));

    placeControls();

    tmrAni = new QTimer(this);
    tmrAni->setObjectName(QStringLiteral("tmrAni"));
    tmrAni->setInterval(animationInterval);

    connect(Command2, &QPushButton::clicked, this, [this] { sequencer->advance(); });
    connect(Command1, &QPushButton::clicked, this, &frmMain::quit);

    Command2->setFocus();

    // The window "loads": the sequencer sets the background and the greeting now.
    sequencer = std::make_unique<zorbelio::StepSequencer>(*this, std::move(random));
    sequencer->start();
}

frmMain::~frmMain() = default;

void frmMain::showCovering() {
    followScreen(screen());
    winId();  // the native window exists now, still unmapped
    connect(windowHandle(), &QWindow::screenChanged, this, &frmMain::followScreen);
    // Out of the taskbar and the pager, as designed; but window managers then leave it out
    // of Alt+Tab too, and a player without a mouse could not come back to it. So while
    // assistive technologies are on, it is an ordinary window that Alt+Tab lists.
    x11::setSkipTaskbar(this, !QAccessible::isActive());
    connect(assistiveTechnologies, &AccessibilityWatch::activeChanged, this,
            [this](bool active) { x11::setSkipTaskbar(this, !active); });
    showFullScreen();
}

void frmMain::followScreen(QScreen* screen) {
    // Without a window manager, full screen means this geometry, kept when the screen
    // resizes or rotates; the resize then maps the design anew.
    disconnect(screenResized);
    if (!screen) return;
    screenResized = connect(screen, &QScreen::geometryChanged, this, qOverload<const QRect&>(&QWidget::setGeometry));
    setGeometry(screen->geometry());
}

void frmMain::placeControls() {
    const FontBook& fonts = FontBook::instance();
    const QString verdana = QLatin1String(FontBook::verdana);
    const QFont buttonFont = fonts.font(verdana, stage_.pixels(buttonPixels), true);
    for (FocusButton* button : {Command2, Command1}) {
        button->setFont(buttonFont);
        button->setFrameWidth(stage_.pixels(focusframe::designWidth));
    }
    Command2->setGeometry(stage_.map(stepButtonRect));
    Command1->setGeometry(stage_.map(exitButtonRect));
    Label1->setFont(fonts.font(verdana, stage_.pixels(messagePixels), true));
    Label1->setGeometry(stage_.map(messageRect));
    Label2->setFont(fonts.font(verdana, stage_.pixels(addressPixels), false, true));
    Label2->move(stage_.map(addressPos));
    Label2->adjustSize();
    placeResult();
    canvas->restage();
}

void frmMain::placeResult() {
    if (!resultFitted) {
        // The designed box until a text arrives. The symbol font itself is loaded when the
        // first symbol is shown, not at start-up.
        lblResult->setFont(FontBook::instance().font(QLatin1String(FontBook::wingdings), stage_.pixels(resultPixels)));
        lblResult->setGeometry(stage_.map(resultRect));
        return;
    }
    const FontBook::Glyph glyph =
        FontBook::instance().symbol(QString::fromStdString(resultSymbol), stage_.pixels(resultPixels));
    lblResult->setFont(glyph.font);
    lblResult->setText(glyph.text);
    lblResult->move(stage_.map(resultRect.topLeft()));
    lblResult->adjustSize();  // keeps the top-left corner
}

void frmMain::quit() { QCoreApplication::quit(); }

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
    const QString name = FontBook::symbolName(QString::fromStdString(text));
    lblResult->setAccessibleName(text.empty() ? QString()
                                              : QString::fromUtf8(resultSpoken) + QLatin1String(": ") + name);
}

void frmMain::drawTable(const zorbelio::SymbolTable& table) {
    renderer.render(table, *canvas);
    canvas->tableDrawn();
}

void frmMain::setMessage(const std::string& text) {
    const QString shown = QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The reveal comes after the result symbol is set: its name goes into what is said.
    const bool reveal = text == zorbelio::texts::reveal;
    Label1->setMessage(shown, reveal ? spokenReveal(shown, FontBook::symbolName(QString::fromStdString(resultSymbol)))
                                     : spoken(shown));
}

void frmMain::setStepCaption(const std::string& text) { Command2->setText(QString::fromStdString(text)); }

// --- events ---

void frmMain::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), background);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (stage_.setWindowSize(size())) placeControls();
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    quit();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // Alt+F4 closes the window even where no window manager offers it.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        close();
        return;
    }
    // Ctrl+Plus (or Ctrl+=, or the keypad's plus), Ctrl+Minus and Ctrl+0 zoom; Shift and
    // the keypad do not matter, since on many layouts plus needs Shift.
    if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::ControlModifier) {
        bool changed = false;
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: changed = stage_.zoomIn(); break;
        case Qt::Key_Minus: changed = stage_.zoomOut(); break;
        case Qt::Key_0: changed = stage_.resetZoom(); break;
        default: QWidget::keyPressEvent(event); return;
        }
        if (changed) placeControls();
        return;
    }
    QWidget::keyPressEvent(event);
}
