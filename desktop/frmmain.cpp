// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls at their places in the layout, the screen's changes shown on them,
// and the window's ways out.
#include "frmmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "accessibility.h"
#include "accessibility_watch.h"
#include "focus_button.h"
#include "font_book.h"
#include "language_choice.h"
#include "layout.h"
#include "message_label.h"
#include "motion_setting.h"
#include "page_lines.h"
#include "qt_types.h"
#include "result_label.h"
#include "screen_cover.h"
#include "table_canvas.h"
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
Label* makeLabel(QWidget* parent, Control control) {
    const design::ControlDesign& designed = design::control(control);
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(designed.name));
    label->setTextFormat(Qt::PlainText);
    setForeground(label, toQColor(designed.colour));
    return label;  // labels never fill their background, so the surface shows through
}

FocusButton* makeButton(QWidget* parent, Control control, const std::string& caption) {
    auto* button = new FocusButton(toQString(caption), parent);
    button->setObjectName(QLatin1String(design::control(control).name));
    button->setAutoDefault(true);  // Enter activates the focused button, as Space does
    return button;
}

// A control's designed font at the layout's size, for texts in `language`.
QFont controlFont(Control control, int pixels, Language language = Language::italian) {
    const design::ControlDesign& designed = design::control(control);
    return FontBook::instance().font(QLatin1String(designed.face), pixels, designed.bold, designed.italic, language);
}

}  // namespace

frmMain::frmMain(std::unique_ptr<RandomSource> random, Viewport::Start start, Language language,
                 std::unique_ptr<PressClock> clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Screen(language), clock_(std::move(clock)) {
    installAccessibility();
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills every pixel it is given
    resize(toQSize(design::size));

    viewport_ = new WindowViewport(start, this);
    // First, so the labels stand above it.
    canvas = new TableCanvas(*viewport_, *this, this);

    // Created in tab order: the step button, then the exit button; labels take no focus.
    Command2 = makeButton(this, Control::stepButton, state().stepCaption);
    Command1 = makeButton(this, Control::exitButton, state().exitCaption);
    setTabOrder(Command2, Command1);
    // On the greeting, the choice of language after the buttons.
    languageChoice = new LanguageChoice(this);
    QWidget* previous = Command1;
    for (QWidget* button : languageChoice->buttons()) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, canvas);  // while a table is drawn: the canvas takes no focus otherwise
    connect(languageChoice, &LanguageChoice::picked, this, &frmMain::chooseLanguage);
    // It shows just after the first frame, which its names' fonts (five scripts') would hold
    // back, as the page's does.
    languageChoice->hide();

    Label1 = makeLabel<MessageLabel>(this, Control::message);
    Label1->setWordWrap(true);
    Label1->setText(toQString(state().message));
    Label1->setAccessibleName(toQString(state().spokenMessage));
    Label1->setBuddy(Command2);  // the message labels the step button: read with it, and by "where am I"

    motion_ = new MotionSetting(this);
    lblResult = makeLabel<ResultLabel>(this, Control::result);
    lblResult->setAlignment(Qt::AlignCenter);

    Label2 = makeLabel(this, Control::address);
    Label2->setText(QLatin1String(design::addressText));

    connect(viewport_, &WindowViewport::changed, this, &frmMain::placeControls);
    applyLanguage();
    addWindowKeys(this, *viewport_);

    tmrAni = new QTimer(this);
    tmrAni->setObjectName(QStringLiteral("tmrAni"));
    tmrAni->setInterval(design::animationInterval);

    // Every click, by the pointer, a touch, a key or a screen reader, as the core's rule of
    // presses has it: a second one that comes too soon after a step (a double click) is none.
    connect(Command2, &QPushButton::clicked, this, [this] { presses_->press(Control::stepButton, clock_->now()); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (presses_->press(Control::exitButton, clock_->now())) QCoreApplication::quit();
    });

    Command2->setFocus();

    // The window "loads": the sequencer sets the background and the greeting now.
    sequencer = std::make_unique<StepSequencer>(*this, std::move(random));
    presses_ = std::make_unique<ButtonPresses>(*sequencer);
    sequencer->start();
}

frmMain::~frmMain() {
    // The canvas reads the screen's table, which goes with the Screen base before QWidget's
    // own destructor would delete the children: the canvas goes first.
    delete canvas;
}

QWidget* frmMain::widgetFor(Control control) const {
    switch (control) {
    case Control::stepButton: return Command2;
    case Control::exitButton: return Command1;
    case Control::message: return Label1;
    case Control::result: return lblResult;
    case Control::address: return Label2;
    case Control::table: return canvas;
    }
    return nullptr;
}

void frmMain::showCovering() {
    listWhileAssisted(this);
    (new ScreenCover(this))->show();  // each change of the screen's size maps the design anew
}

void frmMain::chooseLanguage(Language chosen) {
    // A pick, as the core's rule of presses has it: a double click is no second pick.
    if (chosen == language() || !presses_->pick(clock_->now())) return;
    setLanguage(chosen);
    applyLanguage();
}

void frmMain::applyLanguage() {
    const LanguageInfo& spoken = info(language());
    setWindowTitle(toQString(state().title));
    Command1->setText(toQString(state().exitCaption));
    // The locale tells screen readers the language of the window's texts; the direction mirrors
    // the arrangement (the core's) and runs the texts right to left.
    setLocale(QLocale(QLatin1String(spoken.code)));
    setLayoutDirection(spoken.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    Label1->setAlignment(spoken.rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop
                                            : Qt::AlignHCenter | Qt::AlignTop);
    const Layout::Direction direction = Layout::directionOf(language());
    if (direction != viewport_->direction()) {
        viewport_->setDirection(direction);  // every control placed anew
    } else {
        placeControls();  // the fonts of the new script
    }
}

void frmMain::placeControls() {
    const Layout layout = viewport_->layout();
    const Language lang = language();
    for (const auto& [button, control] : {std::pair{Command2, Control::stepButton}, {Command1, Control::exitButton}}) {
        const Layout::Placement placed = layout.place(control);
        button->setFont(controlFont(control, placed.fontPixels, lang));
        button->setFrameWidth(layout.focusWidth());
        button->setGeometry(toQRect(placed.box));
    }
    const Layout::Placement message = layout.place(Control::message);
    Label1->setFont(controlFont(Control::message, message.fontPixels, lang));
    Label1->setGeometry(toQRect(message.box));
    const Layout::Placement address = layout.place(Control::address);
    Label2->setFont(controlFont(Control::address, address.fontPixels));
    Label2->adjustSize();
    // Sized to its text: at the corner of its box that the layout keeps.
    Label2->move(toQPoint(layout.textCorner(Control::address, Label2->width())));
    if (languageChoice) {
        languageChoice->place(layout.languageChoice(), lang, layout.focusWidth(),
                              toQString(translated(page_lines::languageChoice, lang)));
    }
    showResult();
}

void frmMain::showResult() {
    const ResultView& result = state().result;
    lblResult->setVisible(result.showing());
    // tmrAni stays off: the symbol's motion runs on the toolkit's animation clock, which stops
    // with it, and a program that waits for a click should not wake five times a second.
    setForeground(lblResult, toQColor(result.colour));
    const Layout layout = viewport_->layout();
    const Layout::Placement placed = layout.place(Control::result);
    lblResult->setCentred(layout.resultCentred());
    if (!result.textSet) {
        // The designed box until a text arrives. The symbol font itself is loaded when the
        // first symbol is shown, not at start-up.
        lblResult->setFont(controlFont(Control::result, placed.fontPixels));
        lblResult->setGeometry(toQRect(placed.box));
        return;
    }
    const FontBook::Glyph glyph = FontBook::instance().symbol(toQString(result.symbol), placed.fontPixels);
    lblResult->setFont(glyph.font);
    lblResult->setText(glyph.text);
    if (layout.sizedToText(Control::result)) {
        lblResult->adjustSize();
        // Sized to its symbol: at the corner of its box that the layout keeps.
        lblResult->move(toQPoint(layout.textCorner(Control::result, lblResult->width())));
    } else {
        lblResult->setGeometry(toQRect(placed.box));
    }
    lblResult->setAccessibleName(toQString(result.spoken));
    if (!result.showing()) lblResult->rest();
}

void frmMain::showChange(Part part) {
    switch (part) {
    case Part::background: update(); break;
    case Part::message: Label1->setMessage(toQString(state().message), toQString(state().spokenMessage)); break;
    case Part::stepCaption: Command2->setText(toQString(state().stepCaption)); break;
    case Part::result: showResult(); break;
    case Part::reveal: lblResult->reveal(motion_->motion()); break;
    case Part::table: {
        const bool focused = canvas->hasFocus();
        canvas->tableChanged();
        if (focused && state().table.empty()) widgetFor(focusWhenTableGoes)->setFocus();  // the focus it had
        if (languageChoice && !state().languageChoice) {
            // The turn has begun: the choice goes, and the focus it had goes to the step button.
            const bool choosing = languageChoice->isAncestorOf(QApplication::focusWidget());
            languageChoice->hide();
            languageChoice->deleteLater();
            languageChoice = nullptr;
            if (choosing) widgetFor(focusWhenTableGoes)->setFocus();
        }
        break;
    }
    case Part::currentCell: canvas->currentChanged(); break;
    }
}

// --- events ---

void frmMain::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), toQColor(state().background));
    if (languageChoice && !choiceShown_) {
        choiceShown_ = true;
        QTimer::singleShot(0, this, [this] {
            if (languageChoice) languageChoice->show();
        });
    }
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
