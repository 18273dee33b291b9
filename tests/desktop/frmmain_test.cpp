// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain on the offscreen platform with a scripted random source and a fake clock: its controls
// at their mapped places, a whole turn on the grabbed image, the display operations, one press
// one step, the Tab order, what screen readers are told, the screen it follows, and the ways out.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "desktop_test_support.h"
#include "fake_clock.h"
#include "font_book.h"
#include "frmmain.h"
#include "layout.h"
#include "message_label.h"
#include "pictographs.h"
#include "qt_types.h"
#include "reveal.h"
#include "scripted_random.h"
#include "step_sequencer.h"
#include "table_canvas.h"
#include "window_viewport.h"

using namespace zorbelio;
using namespace zorbelio::desktop;
using zorbelio::desktop::testing::count;
using zorbelio::fakes::FakeClock;
using zorbelio::fakes::ScriptedRandom;

namespace {

const QColor backgroundBlue(0, 0, 125);
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor cyan(0, 255, 255);
const QRect tableArea(0, 0, 600, 510);
const QPoint plainBackground(790, 10);

QRect numberCell(int n) { return {100 * (n % 6), 30 * (n / 6), 50, 30}; }
QRect symbolCell(int n) { return numberCell(n).translated(50, 0); }

// A symbol's cell on the window through the stage, less a few rows at its top and bottom
// edges, where the tails of the neighbouring rows' pictographs may reach.
// WCAG's contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// A design rectangle of the table in the window, as the layout places the table.
QRect inTable(const Layout& layout, const QRect& design) { return toQRect(layout.tableRect(fromQRect(design))); }

// Where number n's symbol is drawn, less the rows' edges (where the tails of the neighbouring
// rows' pictographs may reach), the same size for every n, as the layout maps the table
// (packed in a compact arrangement).
QRect mappedSymbol(const Layout& layout, int n) {
    const QRect first = inTable(layout, QRect(50, 0, 45, 22));
    const QRect cell = inTable(layout, QRect(symbolCell(n).topLeft(), QSize(45, 22)));
    const int edge = qCeil(4 * layout.tableUnit());
    return {cell.topLeft() + QPoint(0, edge), QSize(first.width(), first.height() - edge)};
}

// Where anything but the background is drawn in `area`: the symbol's ink, faded or not.
QRect inkBox(const QImage& image, const QRect& area) {
    QRect ink;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) != backgroundBlue) ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace

class FrmMainTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithGreetingAndNoTable();
    void controlsStandAtTheirDesignedPlaces_data();
    void controlsStandAtTheirDesignedPlaces();
    void wholeTurnShowsTableThenRevealsSecret_data();
    void wholeTurnShowsTableThenRevealsSecret();
    void revealGrowsAndFadesInThenHoldsStill();
    void pressMidRevealStartsTheNextTurn();
    void messageLineBreaksAreSingleBreaks();
    void drawingSurvivesRepaintAndLargerScreen();
    void twoQuickPressesAreOneStep_data();
    void twoQuickPressesAreOneStep();
    void keyboardMovesAndActivates();
    void focusInTheTableGoesToTheStepButtonAtTheReveal();
    void heldKeyPressesOnce_data();
    void heldKeyPressesOnce();
    void exitEndsProgramAtEveryStep_data();
    void exitEndsProgramAtEveryStep();
    void highDpiDrawsAtFullResolution();
    void screenReaderNamesAndRoles_data();
    void screenReaderNamesAndRoles();
    void smallWindowGetsTheCompactArrangement_data();
    void smallWindowGetsTheCompactArrangement();
    void compactRevealFillsTheTablesBox_data();
    void compactRevealFillsTheTablesBox();
    void zoomRedrawsAndKeepsTheTurn();
    void unzoomedLargeWindowKeepsTheDesignsPixels();
    void followsItsScreenAndKeepsTheTurn();
    void everyMessageIsAnnouncedAfterItsClick();
    void focusFrameContrastsWithFaceAndBackground_data();
    void focusFrameContrastsWithFaceAndBackground();

private:
    template <typename T>
    T* control(const char* name) {
        auto* found = window->findChild<T*>(QLatin1String(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    void click(int times = 1) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    }
    QImage shot() const { return testing::logicalShot(*window); }
    QVariantAnimation* revealMotion() { return control<QVariantAnimation>("revealMotion"); }
    // The revealed symbol's motion has run to its end, on the toolkit's clock.
    void waitForRevealEnd() { QTRY_COMPARE(revealMotion()->state(), QAbstractAnimation::Stopped); }

    // Every control and all 100 cells at their mapped places, the secret in all 12 multiples of 9.
    void checkMappedTable(const QImage& image);

    std::unique_ptr<frmMain> window;
    ScriptedRandom* random = nullptr;
    FakeClock* clock = nullptr;
};

void FrmMainTest::init() {
    // Secret from 0.3 ("n"), every other entry from 0.9 ("f"); the toss is pushed per test.
    std::vector<float> deal(89, 0.9f);
    deal[0] = 0.3f;
    auto scripted = std::make_unique<ScriptedRandom>(deal);
    random = scripted.get();
    // Every press the interval after the one before, as a player presses, unless a test says otherwise.
    auto fakeClock = std::make_unique<FakeClock>(stepPressInterval);
    clock = fakeClock.get();
    window = std::make_unique<frmMain>(std::move(scripted), Viewport::Start::design, Language::italian,
                                       std::move(fakeClock));
    window->showCovering();
    // Active, as a window that gets the keys is: the window's keys are shortcuts of its own.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY(control<QWidget>("languageChoice")->isVisible());  // just after the first frame
}

void FrmMainTest::cleanup() { window.reset(); }

void FrmMainTest::opensWithGreetingAndNoTable() {
    QCOMPARE(window->windowTitle(), QStringLiteral("ZORBELIO"));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->geometry(), window->screen()->geometry());
    QCOMPARE(control<QLabel>("Label1")->text(),
             QStringLiteral("Io sono un computer speciale, perché sono capace di leggere il tuo pensiero..."));
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("PROVACI"));
    QCOMPARE(control<QPushButton>("Command1")->text(), QStringLiteral("ESCI"));
    QVERIFY(control<QLabel>("Label2")->text().endsWith(QLatin1String(".example")));
    auto* result = control<QLabel>("lblResult");
    QVERIFY(result->text().isEmpty());
    QVERIFY(!result->isVisible());  // visible as designed, but with no symbol it shows nothing
    auto* timer = control<QTimer>("tmrAni");
    QCOMPARE(timer->interval(), 200);
    QVERIFY(!timer->isActive());

    // No table yet: in its place the choice of language, its names in the message's yellow.
    const QImage image = shot();
    QCOMPARE(image.pixelColor(plainBackground), backgroundBlue);
    QCOMPARE(count(image, tableArea, white), 0);
    QVERIFY(control<QWidget>("languageChoice")->isVisible());
    QCOMPARE(control<QWidget>("languageChoice")->geometry(), QRect(0, 0, 620, 530));
    QCOMPARE(random->draws, 0u);
}

void FrmMainTest::controlsStandAtTheirDesignedPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // empty size: resized to fit its text
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");  // invalid: the toolkit's own
    const QString verdana = QStringLiteral("Verdana");
    QTest::newRow("Command2") << "Command2" << QRect(645, 520, 123, 32) << verdana << 13 << true << false << QColor();
    QTest::newRow("Command1") << "Command1" << QRect(645, 561, 123, 32) << verdana << 13 << true << false << QColor();
    QTest::newRow("Label1") << "Label1" << QRect(612, 120, 185, 363) << verdana << 21 << true << false << yellow;
    QTest::newRow("lblResult") << "lblResult" << QRect(315, 244, 48, 53) << QString() << 48 << false << false
                               << QColor(0, 0, 125);
    QTest::newRow("Label2") << "Label2" << QRect(3, 581, 0, 0) << verdana << 13 << false << true << cyan;
}

void FrmMainTest::controlsStandAtTheirDesignedPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    auto* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget);
    if (geometry.isEmpty()) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    if (!face.isEmpty()) QCOMPARE(widget->font().family(), FontBook::instance().family(face));
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().italic(), italic);
    if (colour.isValid()) {
        QCOMPARE(widget->palette().color(QPalette::WindowText), colour);
        QVERIFY(!widget->autoFillBackground());  // transparent over the surface
    }
}

void FrmMainTest::wholeTurnShowsTableThenRevealsSecret_data() {
    QTest::addColumn<float>("toss");
    QTest::addColumn<int>("clicksToReveal");
    QTest::newRow("skipsConcentrateHarder") << 0.25f << 5;
    QTest::newRow("showsConcentrateHarder") << 0.75f << 6;
}

void FrmMainTest::wholeTurnShowsTableThenRevealsSecret() {
    QFETCH(float, toss);
    QFETCH(int, clicksToReveal);
    random->push({toss});
    auto* result = control<QLabel>("lblResult");

    click();
    QImage image = shot();
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("FATTO"));
    QVERIFY(!result->isVisible());
    QCOMPARE(image.pixelColor(plainBackground), backgroundBlue);
    for (int n = 0; n < 100; ++n) {
        QVERIFY2(count(image, numberCell(n), white) > 20, qPrintable(QString::number(n)));
        QVERIFY2(count(image, symbolCell(n), yellow) > 20, qPrintable(QString::number(n)));
        QCOMPARE(count(image, symbolCell(n), white), 0);
    }
    // The multiples of 9 show the secret, pixel for pixel; the others show a different symbol.
    const QImage secretCell = image.copy(symbolCell(0));
    for (int n = 9; n < 100; n += 9) QVERIFY2(image.copy(symbolCell(n)) == secretCell, qPrintable(QString::number(n)));
    QVERIFY(image.copy(symbolCell(1)) != secretCell);
    // Positions 100 and 101 stay empty.
    const QRect pastTheEnd(400, 480, 200, 30);
    QCOMPARE(count(image, pastTheEnd, backgroundBlue), pastTheEnd.width() * pastTheEnd.height());

    click(clicksToReveal - 1);
    waitForRevealEnd();
    image = shot();
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("RIPROVA"));
    QCOMPARE(count(image, tableArea, white) + count(image, tableArea, yellow), 0);
    QVERIFY(result->isVisible());
    QCOMPARE(result->text(), QString(QChar(0x25A0)));  // the pictograph of "n"
    QVERIFY(tableArea.contains(result->geometry()));
    QCOMPARE(result->pos(), QPoint(315, 244));
    QCOMPARE(result->size(), result->sizeHint());
    QVERIFY(count(image, result->geometry(), cyan) > 100);
    QVERIFY(!control<QTimer>("tmrAni")->isActive());  // nothing to animate: nothing wakes

    // The next click starts a new turn: the symbol goes, a new table comes.
    random->push(std::vector<float>(89, 0.0f));
    click();
    image = shot();
    QVERIFY(!result->isVisible());
    QVERIFY(!control<QTimer>("tmrAni")->isActive());
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("FATTO"));
    QVERIFY(count(image, tableArea, yellow) > 1000);
    QCOMPARE(count(image, tableArea, cyan), 0);
}

void FrmMainTest::revealGrowsAndFadesInThenHoldsStill() {
    random->push({0.25f});
    auto* result = control<QLabel>("lblResult");
    click(5);
    QVERIFY(result->isVisible());
    QCOMPARE(revealMotion()->state(), QAbstractAnimation::Running);
    const auto frame = [result] {
        return RevealFrame{.scale = result->property("revealScale").toDouble(),
                           .opacity = result->property("revealOpacity").toDouble()};
    };
    // The first frame: small and clear, nothing of the symbol shows yet.
    revealMotion()->setCurrentTime(0);
    QCOMPARE(frame(), revealFrame(0));
    QCOMPARE(inkBox(shot(), result->geometry()), QRect());
    // Halfway: the core's frame, smaller than the symbol at rest and not yet its full cyan.
    constexpr int middle = revealDuration / 2;
    revealMotion()->setCurrentTime(middle);
    QCOMPARE(frame(), revealFrame(middle));
    QImage image = shot();
    const QRect halfway = inkBox(image, result->geometry());
    QVERIFY(!halfway.isEmpty());
    QCOMPARE(count(image, result->geometry(), cyan), 0);
    // The end: at rest, as a still reveal shows it, its box unchanged; nothing left running.
    revealMotion()->setCurrentTime(revealDuration);
    QCOMPARE(revealMotion()->state(), QAbstractAnimation::Stopped);
    QVERIFY(frame().atRest());
    image = shot();
    const QRect atRest = inkBox(image, result->geometry());
    QVERIFY2(atRest.contains(halfway) && atRest.width() > halfway.width() && atRest.height() > halfway.height(),
             qPrintable(QStringLiteral("halfway %1x%2, at rest %3x%4")
                            .arg(halfway.width())
                            .arg(halfway.height())
                            .arg(atRest.width())
                            .arg(atRest.height())));
    QVERIFY(count(image, result->geometry(), cyan) > 100);
    QCOMPARE(result->pos(), QPoint(315, 244));
    QCOMPARE(result->size(), result->sizeHint());
    QVERIFY(!control<QTimer>("tmrAni")->isActive());
}

void FrmMainTest::pressMidRevealStartsTheNextTurn() {
    random->push({0.25f});
    auto* result = control<QLabel>("lblResult");
    click(5);
    revealMotion()->setCurrentTime(revealDuration / 3);
    random->push(std::vector<float>(89, 0.0f));
    click();  // RIPROVA, mid-motion
    QVERIFY(!result->isVisible());
    QCOMPARE(revealMotion()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("FATTO"));
    QVERIFY(count(shot(), tableArea, yellow) > 1000);
    // The next reveal moves again, from its first frame.
    random->push({0.25f});
    click(4);
    QCOMPARE(revealMotion()->state(), QAbstractAnimation::Running);
    QVERIFY(result->property("revealScale").toDouble() < 1);
}

void FrmMainTest::messageLineBreaksAreSingleBreaks() {
    click(2);
    const QString text = control<QLabel>("Label1")->text();
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QCOMPARE(text.count(QLatin1Char('\n')), 4);
    QVERIFY(text.startsWith(QLatin1String("Fai la somma")));
    QVERIFY(control<QLabel>("Label1")->wordWrap());
    QCOMPARE(control<QLabel>("Label1")->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

void FrmMainTest::drawingSurvivesRepaintAndLargerScreen() {
    click();
    const QImage before = shot().copy(tableArea);
    window->repaint();  // as when the window is uncovered: everything painted again
    QCOMPARE(shot().copy(tableArea), before);

    window->resize(1600, 1200);
    const QImage larger = shot();
    QCOMPARE(larger.copy(tableArea), before);
    QCOMPARE(larger.pixelColor(1500, 1100), backgroundBlue);
    QCOMPARE(control<QPushButton>("Command2")->pos(), QPoint(645, 520));
}

void FrmMainTest::twoQuickPressesAreOneStep_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"two clicks", "a double click", "a double tap", "Enter twice", "Space twice"}) {
        QTest::newRow(how) << QString::fromLatin1(how);
    }
}

void FrmMainTest::twoQuickPressesAreOneStep() {
    QFETCH(QString, how);
    auto* step = control<QPushButton>("Command2");
    const QPoint centre = step->rect().center();
    static QPointingDevice* const touchscreen = QTest::createTouchDevice();
    const auto pressTwice = [&] {
        if (how == QLatin1String("two clicks")) {
            for (int i = 0; i < 2; ++i) QTest::mouseClick(step, Qt::LeftButton);
        } else if (how == QLatin1String("a double click")) {
            // As the window system delivers one: the second press comes as a double click.
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, step->mapTo(window.get(), centre));
        } else if (how == QLatin1String("a double tap")) {
            for (int i = 0; i < 2; ++i) {
                QTest::touchEvent(step, touchscreen).press(0, centre, step);
                QTest::touchEvent(step, touchscreen).release(0, centre, step);
            }
        } else {
            const Qt::Key key = how.startsWith(QLatin1String("Enter")) ? Qt::Key_Return : Qt::Key_Space;
            for (int i = 0; i < 2; ++i) QTest::keyClick(step, key);
        }
    };
    // The turn's every instruction, in order, with the extra stage shown; then a new turn.
    random->push({0.75f});
    const std::vector<const char*> expected{texts::thinkOfNumber, texts::addDigits,         texts::subtractSum,
                                            texts::lookUpSymbol,  texts::concentrateHarder, texts::reveal,
                                            texts::thinkOfNumber};
    QStringList shown;
    QSignalSpy clicks(step, &QPushButton::clicked);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i + 1 == expected.size()) random->push(std::vector<float>(89, 0.0f));
        clock->advance(stepPressInterval);  // the player reads the step, then presses twice, 90 ms apart
        clock->pace = 90;
        clicks.clear();
        pressTwice();
        QCOMPARE(clicks.count(), 2);  // both presses came through as clicks: the window took one
        shown << control<QLabel>("Label1")->text();
    }
    QStringList wanted;
    for (const char* text : expected) wanted << toQString(shownMessage(text));
    QCOMPARE(shown, wanted);
    // Each press is the turn's again once the interval has passed since the last step.
    clock->pace = stepPressInterval;
    QTest::mouseClick(step, Qt::LeftButton);
    QCOMPARE(control<QLabel>("Label1")->text(), toQString(shownMessage(texts::addDigits)));
}

void FrmMainTest::keyboardMovesAndActivates() {
    auto* step = control<QPushButton>("Command2");
    auto* exit = control<QPushButton>("Command1");
    auto* table = control<QWidget>("tableCanvas");
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    QCOMPARE(QApplication::focusWidget(), step);
    tab();  // no table yet: the two buttons, then the choice of language
    QCOMPARE(QApplication::focusWidget(), exit);
    for (const LanguageInfo& known : languages) {
        tab();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("language_") + QLatin1String(known.code));
    }
    tab();
    QCOMPARE(QApplication::focusWidget(), step);

    QTest::keyClick(step, Qt::Key_Return);
    QCOMPARE(step->text(), QStringLiteral("FATTO"));
    QTest::keyClick(step, Qt::Key_Space);
    QVERIFY(control<QLabel>("Label1")->text().startsWith(QLatin1String("Fai la somma")));
    QTest::keyClick(step, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(control<QLabel>("Label1")->text().startsWith(QLatin1String("Togli")));

    // With a table drawn, the choice is gone, and the table joins the Tab order after the buttons.
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("languageChoice"), Qt::FindDirectChildrenOnly) ||
            !control<QWidget>("languageChoice")->isVisible());
    tab();
    QCOMPARE(QApplication::focusWidget(), exit);
    tab();
    QCOMPARE(QApplication::focusWidget(), table);
    tab();
    QCOMPARE(QApplication::focusWidget(), step);
    random->push({0.25f});
    QTest::keyClick(step, Qt::Key_Space);  // look up the symbol; the toss skips stage 5
    QTest::keyClick(step, Qt::Key_Space);  // the reveal: the table goes, and leaves the order
    QCOMPARE(step->text(), QStringLiteral("RIPROVA"));
    tab();
    QCOMPARE(QApplication::focusWidget(), exit);
    tab();
    QCOMPARE(QApplication::focusWidget(), step);
}

void FrmMainTest::focusInTheTableGoesToTheStepButtonAtTheReveal() {
    random->push({0.25f});
    click();  // a table
    auto* table = control<QWidget>("tableCanvas");
    auto* step = control<QPushButton>("Command2");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    // Pressed as a screen reader presses it, with the focus left where it is.
    for (int i = 0; i < 3; ++i) step->click();
    QCOMPARE(QApplication::focusWidget(), table);
    step->click();  // the reveal
    QCOMPARE(step->text(), QStringLiteral("RIPROVA"));
    QCOMPARE(QApplication::focusWidget(), step);
    // The next table starts at its first cell.
    random->push(std::vector<float>(89, 0.0f));
    step->click();
    QCOMPARE(control<TableCanvas>("tableCanvas")->currentCell(), 0);
}

void FrmMainTest::heldKeyPressesOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("pairs");       // repeats as marked release and press pairs, or presses alone
    QTest::addColumn<QString>("message");  // how the message starts afterwards
    // The button's own handling of repeats is the focus button's test; here, the window's:
    // the step button's click leads on once, and the table's keys press no button.
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const auto& [name, key] : keys) {
        QTest::addRow("%s on the step button", name) << int(key) << "Command2" << false << "Fai la somma";
        for (const bool pairs : {true, false}) {
            const char* repeats = pairs ? "repeated in pairs" : "repeated as presses";
            QTest::addRow("%s %s in the table", name, repeats)
                << int(key) << "tableCanvas" << pairs << "Pensa un numero";
        }
    }
}

void FrmMainTest::heldKeyPressesOnce() {
    QFETCH(int, key);
    QFETCH(QString, target);
    QFETCH(bool, pairs);
    QFETCH(QString, message);
    click();  // stage 1: a table is drawn, and the focus can go to it
    auto* widget = control<QWidget>(qPrintable(target));
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), widget);
    // As a held key arrives: one press, then repeats, then one release. Qt marks repeats
    // that come as release and press pairs (X11's plain repeats, Wayland's); X11's
    // detectable repeats are presses alone, unmarked.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        QApplication::sendEvent(widget, &event);
    };
    QSignalSpy clicks(control<QPushButton>("Command2"), &QPushButton::clicked);
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 30; ++i) {
        if (pairs) send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, pairs);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(clicks.count(), target == QLatin1String("Command2") ? 1 : 0);
    QVERIFY2(control<QLabel>("Label1")->text().startsWith(message), qPrintable(control<QLabel>("Label1")->text()));
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("FATTO"));
}

void FrmMainTest::exitEndsProgramAtEveryStep_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("how");
    for (const char* how : {"ESCI", "Space on ESCI", "Enter on ESCI", "close", "Alt+F4"}) {
        for (int clicks = 0; clicks <= 6; ++clicks) {
            QTest::addRow("%s after %d clicks", how, clicks) << clicks << QString::fromLatin1(how);
        }
    }
}

void FrmMainTest::exitEndsProgramAtEveryStep() {
    QFETCH(int, clicks);
    QFETCH(QString, how);
    random->push({0.75f});
    click(clicks);
    clock->pace = 0;  // at the very moment of the last step's click: ESCI is never held back
    // The window's keys are its own shortcuts, which only an active window gets; a loaded
    // machine may still be passing the activation on (seen under the sanitizers).
    QTRY_VERIFY(window->isActiveWindow());
    bool activeAtKey = true;
    QTimer::singleShot(0, window.get(), [&] {
        if (how == QLatin1String("ESCI")) {
            QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        } else if (how == QLatin1String("Space on ESCI")) {
            QTest::keyClick(control<QPushButton>("Command1"), Qt::Key_Space);
        } else if (how == QLatin1String("Enter on ESCI")) {
            QTest::keyClick(control<QPushButton>("Command1"), Qt::Key_Return);
        } else if (how == QLatin1String("close")) {
            window->close();
        } else {
            activeAtKey = window->isActiveWindow();
            QTest::keyClick(control<QPushButton>("Command2"), Qt::Key_F4, Qt::AltModifier);
        }
    });
    // Only if it failed to quit; stopped with this row, so that it can never end a later row's
    // run (a loaded machine plays seven rows in those five seconds).
    QTimer failsafe;
    failsafe.setSingleShot(true);
    connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    failsafe.start(5000);
    const int status = QCoreApplication::exec();
    QVERIFY2(activeAtKey, "the window was not active when the key came");
    QCOMPARE(status, 0);
}

void FrmMainTest::highDpiDrawsAtFullResolution() {
    const qreal ratio = window->devicePixelRatioF();
    if (ratio < 2) QSKIP("needs a screen at device pixel ratio 2 (the offscreen_dpr2 configuration)");
    click();
    const QPixmap grabbed = window->grab();
    QCOMPARE(grabbed.size(), window->size() * ratio);
    // A scaled-up bitmap repeats each pixel in a 2x2 block; text drawn at full resolution
    // has edges that cut through such blocks.
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect cell(0, 0, int(100 * ratio), int(30 * ratio));
    int splitBlocks = 0;
    for (int y = cell.top(); y < cell.bottom(); y += 2)
        for (int x = cell.left(); x < cell.right(); x += 2) {
            const QRgb a = image.pixel(x, y);
            splitBlocks += a != image.pixel(x + 1, y) || a != image.pixel(x, y + 1) || a != image.pixel(x + 1, y + 1);
        }
    QVERIFY2(splitBlocks > 20, qPrintable(QString::number(splitBlocks)));
}

void FrmMainTest::screenReaderNamesAndRoles_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addRow("greeting") << 0 << "PROVACI"
                              << "Io sono un computer speciale, perché sono capace di leggere il tuo pensiero...";
    QTest::addRow("two pieces") << 1 << "FATTO"
                                << "Pensa un numero di 2 cifre, da 10 a 99";
    QTest::addRow("step two, with the table") << 2 << "FATTO"
                                              << "Fai la somma delle due cifre del tuo numero. Esempio: se hai "
                                                 "pensato 64, la somma delle due cifre è 6 + 4 = 10";
    QTest::addRow("reveal") << 5 << "RIPROVA"
                            << "Il simbolo che hai pensato è questo: quadrato nero. Incredibile, vero? Riprova";
}

void FrmMainTest::screenReaderNamesAndRoles() {
    QFETCH(int, clicks);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    random->push({0.25f});  // the toss skips stage 5: the fifth click reveals
    click(clicks);
    const auto describe = [this](const char* name) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control<QWidget>(name));
        if (!face) qFatal("%s has no accessible interface", name);
        return face;
    };
    QAccessibleInterface* step = describe("Command2");
    QCOMPARE(step->role(), QAccessible::Button);
    QCOMPARE(step->text(QAccessible::Name), caption);
    QVERIFY(step->state().focusable);
    QCOMPARE(describe("Command1")->role(), QAccessible::Button);
    QCOMPARE(describe("Command1")->text(QAccessible::Name), QStringLiteral("ESCI"));

    QAccessibleInterface* label = describe("Label1");
    QCOMPARE(label->role(), QAccessible::Notification);  // spoken whenever it is shown again
    QCOMPARE(label->text(QAccessible::Name), message);   // no CR, no LF: the breaks read as spaces
    // The message labels the step button: a screen reader reads it with the button.
    const auto labelled = step->relations(QAccessible::Label);
    QVERIFY(std::any_of(labelled.cbegin(), labelled.cend(),
                        [label](const auto& relation) { return relation.first->object() == label->object(); }));

    // The window is a frame to AT-SPI clients, not a filler.
    QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
    QAccessibleInterface* result = describe("lblResult");
    QCOMPARE(result->role(), QAccessible::StaticText);
    if (clicks == 0) {
        QVERIFY(result->state().invisible);  // empty and unnamed: nothing to read, so not showing
    } else if (clicks == 5) {
        QVERIFY(!result->state().invisible);
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("simbolo rivelato: quadrato nero"));
    } else if (clicks > 0) {
        QVERIFY(result->state().invisible);
    }

    // The table: always there, never hidden; its cells only while a table is drawn.
    QAccessibleInterface* table = describe("tableCanvas");
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(!table->state().invisible);
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid);
    if (clicks == 1 || clicks == 2) {
        QCOMPARE(table->childCount(), 100);
        QCOMPARE(grid->rowCount(), 17);
        QCOMPARE(grid->columnCount(), 6);
        QVERIFY(!table->rect().isEmpty());
        const Layout layout(window->viewport().viewport());
        for (int n = 0; n < 100; ++n) {
            QAccessibleInterface* cell = grid->cellAt(n / 6, n % 6);
            QVERIFY2(cell, qPrintable(QString::number(n)));
            QCOMPARE(cell->role(), QAccessible::Cell);
            // The secret "n" at every multiple of 9, "f" elsewhere, as the scripted deal has it.
            QCOMPARE(cell->text(QAccessible::Name), QString::number(n) + (n % 9 == 0 ? QLatin1String(" quadrato nero")
                                                                                     : QLatin1String(" sagittario")));
            const QRect mapped = inTable(layout, QRect(100 * (n % 6), 30 * (n / 6), 100, 30));
            QCOMPARE(cell->rect(), QRect(window->mapToGlobal(mapped.topLeft()), mapped.size()));
            QCOMPARE(cell->tableCellInterface()->rowIndex(), n / 6);
            QCOMPARE(table->indexOfChild(cell), n);
        }
        QVERIFY(!grid->cellAt(16, 4));  // past 99
    } else {
        QCOMPARE(table->childCount(), 0);
        QCOMPARE(grid->rowCount(), 0);
        QVERIFY(table->rect().isEmpty());
    }
    QCOMPARE(describe("Label2")->text(QAccessible::Name), QStringLiteral("www.zorbelio.example"));
}

void FrmMainTest::checkMappedTable(const QImage& image) {
    const WindowViewport& stage = window->viewport();
    const Layout layout(stage.viewport());
    const QRect screen = window->rect();
    for (const char* name : {"Command2", "Command1", "Label1", "Label2", "lblResult"}) {
        QVERIFY2(screen.contains(control<QWidget>(name)->geometry()), name);
    }
    // As designed on a window of the design's size or more, or in the compact arrangement.
    if (layout.arrangement() == Layout::Arrangement::designed) {
        QCOMPARE(control<QPushButton>("Command2")->geometry(), stage.map(QRect(645, 520, 123, 32)));
        QCOMPARE(control<QPushButton>("Command1")->geometry(), stage.map(QRect(645, 561, 123, 32)));
        QCOMPARE(control<QLabel>("Label1")->geometry(), stage.map(QRect(612, 120, 185, 363)));
        QCOMPARE(control<QPushButton>("Command2")->font().pixelSize(), stage.pixels(13));
        QCOMPARE(control<QLabel>("Label1")->font().pixelSize(), stage.pixels(21));
    } else {
        QCOMPARE(control<QPushButton>("Command2")->geometry(), toQRect(layout.box(Control::stepButton)));
        QCOMPARE(control<QPushButton>("Command1")->geometry(), toQRect(layout.box(Control::exitButton)));
        QCOMPARE(control<QLabel>("Label1")->geometry(), toQRect(layout.box(Control::message)));
        QCOMPARE(control<QPushButton>("Command2")->font().pixelSize(), layout.place(Control::stepButton).fontPixels);
        QCOMPARE(control<QLabel>("Label1")->font().pixelSize(), layout.place(Control::message).fontPixels);
        for (const char* name : {"Command2", "Command1"}) {
            QVERIFY2(control<QWidget>(name)->width() >= 48 && control<QWidget>(name)->height() >= 48, name);
        }
        QVERIFY(control<QLabel>("Label1")->font().pixelSize() >= 16);
    }
    const QImage secret = image.copy(mappedSymbol(layout, 0));
    QVERIFY(count(secret, secret.rect(), yellow) > 20);
    // Smaller glyphs have fewer pixels of the pure colour.
    const int lit = qMax(4, qRound(10 * layout.tableUnit() * layout.tableUnit()));
    for (int n = 0; n < 100; ++n) {
        const QString cell = QString::number(n);
        QVERIFY2(screen.contains(inTable(layout, numberCell(n))), qPrintable(cell));
        QVERIFY2(count(image, inTable(layout, numberCell(n)), white) > lit, qPrintable(cell));
        QVERIFY2(testing::countNear(image, inTable(layout, symbolCell(n)), yellow, 64) > lit, qPrintable(cell));
        if (n % 9 == 0) QVERIFY2(image.copy(mappedSymbol(layout, n)) == secret, qPrintable(cell));
    }
    QVERIFY(image.copy(mappedSymbol(layout, 1)) != secret);
}

void FrmMainTest::smallWindowGetsTheCompactArrangement_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("arrangement");
    QTest::newRow("640x480") << QSize(640, 480) << int(Layout::Arrangement::lying);
    QTest::newRow("1024x576") << QSize(1024, 576) << int(Layout::Arrangement::lying);
    QTest::newRow("720x360") << QSize(720, 360) << int(Layout::Arrangement::lying);
    QTest::newRow("360x720") << QSize(360, 720) << int(Layout::Arrangement::upright);
}

void FrmMainTest::smallWindowGetsTheCompactArrangement() {
    QFETCH(QSize, size);
    QFETCH(int, arrangement);
    window->resize(size);
    const Layout layout(window->viewport().viewport());
    QCOMPARE(int(layout.arrangement()), arrangement);
    random->push({0.75f});
    click();
    checkMappedTable(shot());
    // The revealed symbol stands at its place in the table, in cyan.
    click(5);
    waitForRevealEnd();
    auto* result = control<QLabel>("lblResult");
    QCOMPARE(result->pos(), toQPoint(layout.box(Control::result).topLeft()));
    QVERIFY(window->rect().contains(result->geometry()));
    QVERIFY(count(shot(), result->geometry(), cyan) > 50);
}

void FrmMainTest::compactRevealFillsTheTablesBox_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("secret");  // the deal's first value
    QTest::addColumn<QString>("symbol");
    // The widest pictograph (the ornate ampersand), the tallest and deepest (the lion), and om,
    // drawn by a font of its own on its own baseline.
    const struct {
        float value;
        const char* symbol;
    } secrets[] = {{0.225f, "k"}, {0.0f, "b"}, {0.65f, "\\"}};
    for (const QSize size : {QSize(360, 720), QSize(720, 360)}) {
        for (const auto& secret : secrets) {
            QTest::addRow("%dx%d %s", size.width(), size.height(), secret.symbol)
                << size << secret.value << QString::fromLatin1(secret.symbol);
        }
    }
}

// In a compact window the revealed symbol fills the box the table leaves: its font at least
// 60 % of the box's shorter side, its ink centred within 5 % of the box's size and inside it
// with a margin, as the window's pixels show it, for the widest and the tallest pictographs.
void FrmMainTest::compactRevealFillsTheTablesBox() {
    QFETCH(QSize, size);
    QFETCH(float, secret);
    QFETCH(QString, symbol);
    window->resize(size);
    const Layout layout(window->viewport().viewport());
    // A first turn, then one dealt with this secret.
    random->push({0.75f});
    click(6);
    waitForRevealEnd();
    std::vector<float> deal(89, 0.9f);
    deal[0] = secret;
    deal.push_back(0.75f);
    random->push(deal);
    click(6);
    waitForRevealEnd();
    auto* result = control<QLabel>("lblResult");
    QCOMPARE(result->text(), toQString(pictographText(symbol.toStdString())));
    const QRect box = toQRect(layout.box(Control::table));
    QCOMPARE(result->geometry(), box);
    QVERIFY2(result->font().pixelSize() >= 0.6 * std::min(box.width(), box.height()),
             qPrintable(QStringLiteral("font %1 px in a box %2x%3")
                            .arg(result->font().pixelSize())
                            .arg(box.width())
                            .arg(box.height())));
    const QImage image = shot();
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y) == cyan) ink |= QRect(x, y, 1, 1);
    QVERIFY2(!ink.isEmpty(), "no cyan in the table's box");
    const int margin = 2;
    QVERIFY2(box.adjusted(margin, margin, -margin, -margin).contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 in the box %5,%6 %7x%8")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
    const QPointF off = QRectF(ink).center() - QRectF(box).center();
    QVERIFY2(std::abs(off.x()) <= 0.05 * box.width() && std::abs(off.y()) <= 0.05 * box.height(),
             qPrintable(QStringLiteral("the ink's centre %1, %2 px off the box's").arg(off.x()).arg(off.y())));
}

void FrmMainTest::zoomRedrawsAndKeepsTheTurn() {
    window->resize(1600, 1200);  // room for a zoom of 2
    random->push({0.75f});
    click(2);
    const QImage atDesign = shot();
    const QString message = control<QLabel>("Label1")->text();
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(control<QPushButton>("Command2"), k, modifiers);
    };

    key(Qt::Key_Plus);
    QCOMPARE(window->viewport().scale(), 1.25);
    key(Qt::Key_Equal);
    QCOMPARE(window->viewport().scale(), 1.5);
    QCOMPARE(window->viewport().offset(), QPoint(200, 150));  // centred
    // The same turn, drawn again at the new size: same table, same step.
    QCOMPARE(control<QLabel>("Label1")->text(), message);
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("FATTO"));
    const QImage zoomed = shot();
    checkMappedTable(zoomed);
    QCOMPARE(count(zoomed, QRect(0, 0, 200, 1200), white), 0);  // nothing left at the old place

    key(Qt::Key_Minus);
    QCOMPARE(window->viewport().scale(), 1.25);
    key(Qt::Key_0);
    QCOMPARE(window->viewport().scale(), 1.0);
    QCOMPARE(shot(), atDesign);
    click();
    QVERIFY(control<QLabel>("Label1")->text().startsWith(QLatin1String("Togli")));
}

void FrmMainTest::unzoomedLargeWindowKeepsTheDesignsPixels() {
    // Larger than the design and nothing asked: the design's own pixels, top-left.
    click();
    const QRect design(0, 0, 800, 600);
    const QImage atDesign = shot().copy(design);
    window->resize(1600, 1000);
    QCOMPARE(window->viewport().scale(), 1.0);
    const QImage larger = shot();
    QCOMPARE(larger.copy(design), atDesign);
    checkMappedTable(larger);
}

void FrmMainTest::followsItsScreenAndKeepsTheTurn() {
    // A resolution change or a rotated display, as the screen reports it.
    QScreen* screen = window->screen();
    const QRect original = screen->geometry();
    click(2);
    const QString message = control<QLabel>("Label1")->text();
    emit screen->geometryChanged(QRect(0, 0, 640, 480));
    QCOMPARE(window->size(), QSize(640, 480));
    QCOMPARE(Layout(window->viewport().viewport()).arrangement(), Layout::Arrangement::lying);
    checkMappedTable(shot());
    emit screen->geometryChanged(QRect(0, 0, 480, 640));  // turned
    QCOMPARE(Layout(window->viewport().viewport()).arrangement(), Layout::Arrangement::upright);
    checkMappedTable(shot());
    QCOMPARE(control<QLabel>("Label1")->text(), message);
    emit screen->geometryChanged(original);
    QCOMPARE(window->geometry(), original);
    QCOMPARE(control<QLabel>("Label1")->text(), message);
    checkMappedTable(shot());
}

void FrmMainTest::everyMessageIsAnnouncedAfterItsClick() {
    // What the screen-reader bridge is told is seen by the real-client test; here, when.
    QSignalSpy messages(window->findChild<MessageLabel*>(QStringLiteral("Label1")), &MessageLabel::announced);
    QSignalSpy tables(window->findChild<TableCanvas*>(QStringLiteral("tableCanvas")), &TableCanvas::cellsChanged);
    random->push({0.75f});  // stage 5 shown: six messages in a turn
    for (int click = 1; click <= 6; ++click) {
        messages.clear();
        tables.clear();
        this->click();
        QCOMPARE(messages.size(), 0);  // not yet: after the click's own events
        QTRY_COMPARE(messages.size(), 1);
        // The table's cells change with the deal and with the reveal, and then only.
        QCOMPARE(tables.size(), click == 1 || click == 6 ? 1 : 0);
    }
}

void FrmMainTest::focusFrameContrastsWithFaceAndBackground_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(800, 600);
    QTest::newRow("compact on 640x480") << QSize(640, 480);
    QTest::newRow("zoomed to 2") << QSize(1600, 1200);
}

void FrmMainTest::focusFrameContrastsWithFaceAndBackground() {
    QFETCH(QSize, size);
    window->resize(size);
    if (size.width() > 800) {
        QTest::keyClick(control<QPushButton>("Command2"), Qt::Key_0, Qt::ControlModifier);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(control<QPushButton>("Command2"), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window->viewport().scale(), 2.0);
    }
    auto* step = control<QPushButton>("Command2");
    QCOMPARE(QApplication::focusWidget(), step);
    const QImage focused = testing::logicalShot(*step);
    QTest::keyClick(step, Qt::Key_Tab);
    const QImage unfocused = testing::logicalShot(*step);
    // The frame: the outer 2 pixels all round are one colour on the focused button.
    const QColor frame = focused.pixelColor(0, 0);
    const int w = focused.width();
    const int h = focused.height();
    QVERIFY(testing::framed(focused, frame, 2));
    // At least 3:1 against the face (the unfocused button, just inside its own edge) and
    // against the background around the button.
    const QColor face = unfocused.pixelColor(w / 2, 4);
    const QColor background = shot().pixelColor(step->geometry().topLeft() - QPoint(3, 3));
    QCOMPARE(background, backgroundBlue);
    QVERIFY2(contrast(frame, face) >= 3, qPrintable(QStringLiteral("%1 on %2").arg(frame.name(), face.name())));
    QVERIFY2(contrast(frame, background) >= 3, qPrintable(frame.name()));
    // Unfocused, the edge is the button's own again.
    QVERIFY(unfocused.pixelColor(0, h / 2) != frame);
}

QTEST_MAIN(FrmMainTest)
#include "frmmain_test.moc"
