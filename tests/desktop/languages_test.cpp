// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain in every language, at every arrangement: a whole turn (with its extra step) whose
// every text is the core's in that language, as shown and as screen readers are given it, in
// the fonts chosen for its script, and fits its place by Qt's own font metrics: the message
// within its box, no word wider than it and no number broken, each caption within its button;
// the greeting's choice of language, each name within its box; every glyph drawn from the
// font chosen for it, none the missing-glyph box. A language picked on the greeting: the
// turn in it at once, right to left for Arabic and back. Italian stays exactly as written.
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QtTest>
#include <memory>
#include <vector>

#include "desktop_test_support.h"
#include "fake_clock.h"
#include "fonts.h"
#include "frmmain.h"
#include "language.h"
#include "language_choice.h"
#include "layout.h"
#include "page_lines.h"
#include "pictographs.h"
#include "qt_types.h"
#include "scripted_random.h"
#include "step_sequencer.h"
#include "window_viewport.h"

using namespace zorbelio;
using namespace zorbelio::desktop;
using zorbelio::fakes::ScriptedRandom;

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTheLanguagesAndFits_data();
    void everyTextIsTheLanguagesAndFits();
    void noGlyphIsAMissingGlyphBox_data();
    void noGlyphIsAMissingGlyphBox();
    void pickingALanguageRunsTheTurnInIt_data();
    void pickingALanguageRunsTheTurnInIt();
    void rightToLeftMirrorsTheWindow_data();
    void rightToLeftMirrorsTheWindow();
    void theChoiceScrollsWhereItIsTallerThanItsRoom();
};

namespace {

// The design, a larger screen (the design at its own pixels, and fitted to it), the compact
// arrangements lying and upright (a Linux phone), a tablet held upright, and the smallest
// phones, upright and lying, where the choice scrolls.
struct Screenful {
    QSize size;
    Viewport::Start start = Viewport::Start::design;
};
const Screenful screens[] = {{{800, 600}},  {{1920, 1080}}, {{1920, 1080}, Viewport::Start::fit},
                             {{640, 480}},  {{720, 360}},   {{360, 720}},
                             {{800, 1280}}, {{320, 480}},   {{480, 320}}};

// The texts the sequencer shows, in the order it shows them.
const std::vector<const char*> messages{texts::greeting,    texts::thinkOfNumber, texts::addDigits,
                                        texts::subtractSum, texts::lookUpSymbol,  texts::concentrateHarder,
                                        texts::reveal};
const std::vector<const char*> captions{design::stepCaption, texts::doneCaption, texts::againCaption,
                                        design::exitCaption};

QString accessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// A window in `language` with a scripted deal (every symbol "n"; the toss 0.9 gives the extra
// step), pressed at a player's pace, shown at `size`.
std::unique_ptr<frmMain> windowIn(Language language, QSize size, Viewport::Start start = Viewport::Start::design) {
    std::vector<float> deal(89, 0.3f);
    deal.push_back(0.9f);
    auto window = std::make_unique<frmMain>(std::make_unique<ScriptedRandom>(deal), start, language,
                                            std::make_unique<fakes::FakeClock>(stepPressInterval));
    window->show();
    window->resize(size);
    // The choice of language shows just after the first frame.
    [[maybe_unused]] const bool shown = QTest::qWaitFor([&window] {
        const auto* choice = window->findChild<QWidget*>(QStringLiteral("languageChoice"));
        return choice && choice->isVisible();
    });
    return window;
}

template <typename T = QWidget>
T* control(const QWidget& window, const QString& name) {
    return window.findChild<T*>(name);
}

// The families a text in `language` is drawn with: the designed face's stand-in for its digits
// and Latin letters, then its script's own family where it has one.
QStringList familiesFor(const QString& face, Language language) {
    QStringList families{QLatin1String(fontsFor(face.toStdString()).standIn)};
    if (const char* letters = scriptFamily(info(language).script)) families << QLatin1String(letters);
    return families;
}

// The lines `text` takes in `font`, word-wrapped in `width` as a label wraps it, each with its
// natural width; and whether a line ends inside a number (no blank at the break, a digit on
// either side): Chinese and Japanese may break between any two characters, never there.
struct Wrapped {
    QStringList lines;
    qreal widest = 0;
    bool brokenNumber = false;
};
Wrapped wrapped(const QFont& font, int width, const QString& text) {
    Wrapped out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            out.widest = std::max(out.widest, line.naturalTextWidth());
            const int end = line.textStart() + line.textLength();
            if (end > 0 && end < paragraph.size() && paragraph.at(end - 1).isDigit() && paragraph.at(end).isDigit())
                out.brokenNumber = true;
            out.lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return out;
}

// Whether `text` fits `box` in `font`, word-wrapped as the label wraps it: every line as wide
// as the box at most (a word that cannot be broken shows wider), all lines as high, no number
// broken between two lines.
bool fitsWrapped(const QFont& font, const QRect& box, const QString& text, QString& why) {
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    const Wrapped lines = wrapped(font, box.width(), text);
    why = QStringLiteral("needs %1x%2 in %3x%4, lines %5")
              .arg(needed.width())
              .arg(needed.height())
              .arg(box.width())
              .arg(box.height())
              .arg(lines.lines.join(QLatin1String(" | ")));
    return needed.width() <= box.width() && needed.height() <= box.height() && lines.widest <= box.width() &&
           !lines.brokenNumber;
}

// The choice's boxes, in the window's pixels as the core places them (before any scroll).
QRect placedBox(const LanguageButton* button, const Layout::LanguageChoice& choice) {
    return button->geometry().translated(toQRect(choice.room).topLeft());
}

}  // namespace

void LanguagesTest::everyTextIsTheLanguagesAndFits_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fitted");
    for (const LanguageInfo& known : languages) {
        for (const Screenful& screen : screens) {
            const bool fitted = screen.start == Viewport::Start::fit;
            QTest::addRow("%s %dx%d%s", known.code, screen.size.width(), screen.size.height(), fitted ? " fitted" : "")
                << int(known.language) << screen.size << fitted;
        }
    }
}

void LanguagesTest::everyTextIsTheLanguagesAndFits() {
    QFETCH(int, language);
    QFETCH(QSize, size);
    QFETCH(bool, fitted);
    const auto lang = static_cast<Language>(language);
    const auto window = windowIn(lang, size, fitted ? Viewport::Start::fit : Viewport::Start::design);
    QTRY_COMPARE(window->size(), size);
    auto* step = control<QPushButton>(*window, QStringLiteral("Command2"));
    auto* exit = control<QPushButton>(*window, QStringLiteral("Command1"));
    auto* message = control<QLabel>(*window, QStringLiteral("Label1"));
    auto* result = control<QLabel>(*window, QStringLiteral("lblResult"));
    QVERIFY(step && exit && message && result);
    QCOMPARE(window->windowTitle(), toQString(translated("ZORBELIO", lang)));
    QCOMPARE(exit->text(), toQString(translated("ESCI", lang)));
    QCOMPARE(step->text(), toQString(translated("PROVACI", lang)));
    if (lang == Language::italian) QCOMPARE(step->text(), QStringLiteral("PROVACI"));  // as written
    const QString verdana = QLatin1String(design::verdana);
    for (QWidget* text : {static_cast<QWidget*>(step), static_cast<QWidget*>(exit), static_cast<QWidget*>(message)})
        QCOMPARE(text->font().families(), familiesFor(verdana, lang));
    const QString where = QStringLiteral("%1 at %2x%3%4")
                              .arg(QLatin1String(info(lang).code))
                              .arg(size.width())
                              .arg(size.height())
                              .arg(fitted ? QStringLiteral(" fitted") : QString());

    // The choice of language, in the table's place: each name within its box, in the message's
    // bold face at the core's size, in its own script's font, the boxes a finger's target and
    // apart; the current language marked; a group named in the window's language.
    const Layout layout = window->viewport().layout();
    const Layout::LanguageChoice choice = layout.languageChoice();
    auto* chooser = control<LanguageChoice>(*window, QStringLiteral("languageChoice"));
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->geometry(), toQRect(choice.room));
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(chooser);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), toQString(translated(page_lines::languageChoice, lang)));
    QCOMPARE(chooser->buttons().size(), qsizetype(languages.size()));
    QList<QRect> boxes;
    for (const Layout::ChoiceItem& item : choice.items) {
        const LanguageInfo& named = info(item.language);
        auto* button = control<LanguageButton>(*window, QStringLiteral("language_") + QLatin1String(named.code));
        QVERIFY(button);
        const QByteArray place = (where + QStringLiteral(", the choice's ") + QLatin1String(named.code)).toUtf8();
        const QRect box = placedBox(button, choice);
        QCOMPARE(box, toQRect(item.box));
        QVERIFY2(box.width() >= design::fingerTarget && box.height() >= design::fingerTarget, place.constData());
        if (!choice.scrolls) QVERIFY2(toQRect(choice.room).contains(box), place.constData());
        for (const QRect& other : std::as_const(boxes)) {
            const bool apart =
                box.left() - other.right() > Layout::choiceGap || other.left() - box.right() > Layout::choiceGap ||
                box.top() - other.bottom() > Layout::choiceGap || other.top() - box.bottom() > Layout::choiceGap;
            QVERIFY2(apart, place.constData());
        }
        boxes << box;
        QCOMPARE(button->text(), toQString(item.label));
        QCOMPARE(button->font().pixelSize(), choice.fontPixels);
        QVERIFY(button->font().bold());
        QStringList names = familiesFor(verdana, item.language);
        if (info(item.language).script == Script::cjk) names.last() = QLatin1String(cjkNamesFamily);
        QCOMPARE(button->font().families(), names);
        const QRect needed = QFontMetrics(button->font()).boundingRect(box, Qt::AlignCenter, button->text());
        QVERIFY2(box.contains(needed),
                 (place + " needs " + QByteArray::number(needed.width()) + "x" + QByteArray::number(needed.height()))
                     .constData());
        QCOMPARE(button->isCurrent(), item.language == lang);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), toQString(named.name));
        QCOMPARE(face->state().checked, item.language == lang);
        QCOMPARE(button->locale(), QLocale(QLatin1String(named.code)));
        QVERIFY(face->textInterface());
        int start = 0;
        int end = 0;
        QVERIFY(face->textInterface()
                    ->attributes(0, &start, &end)
                    .contains(QStringLiteral("language:") + QLatin1String(named.code) + QLatin1Char(';')));
    }

    for (std::size_t moment = 0; moment < messages.size(); ++moment) {
        const QByteArray place = (where + QStringLiteral(", message %1").arg(moment)).toUtf8();
        QCOMPARE(message->text(), toQString(shownMessage(translated(messages[moment], lang))));
        QCOMPARE(accessibleName(message), toQString(window->state().spokenMessage));
        QString why;
        QVERIFY2(fitsWrapped(message->font(), message->contentsRect(), message->text(), why),
                 (place + ": the message " + why.toUtf8()).constData());
        for (QPushButton* button : {step, exit}) {
            QCOMPARE(accessibleName(button), button->text());
            const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8;
            QVERIFY2(needed <= button->width() && QFontMetrics(button->font()).height() <= button->height(),
                     (place + ": " + button->text().toUtf8() + " needs " + QByteArray::number(needed) + " of " +
                      QByteArray::number(button->width()))
                         .constData());
        }
        if (moment + 1 == messages.size()) {
            QVERIFY(result->isVisible());
            QCOMPARE(accessibleName(result), toQString(window->state().result.spoken));
            // What a screen reader is given at the reveal names the symbol in the language's words.
            const QString name = toQString(translated(symbolName(window->state().result.symbol), lang));
            QVERIFY2(!name.isEmpty() && accessibleName(message).contains(name),
                     (place + ": the reveal is said as '" + accessibleName(message).toUtf8() + "', without '" +
                      name.toUtf8() + "'")
                         .constData());
            QVERIFY(window->rect().contains(result->geometry()));
        }
        step->click();
        if (moment == 0) QTRY_VERIFY(!control(*window, QStringLiteral("languageChoice")));  // the turn has begun
    }
}

void LanguagesTest::noGlyphIsAMissingGlyphBox_data() {
    QTest::addColumn<int>("language");
    for (const LanguageInfo& known : languages) QTest::newRow(known.code) << int(known.language);
}

// Every text the window shows in the language (the messages, the captions and the choice's
// names), laid out by Qt as the window draws it: every glyph comes from one of the families
// chosen for the text (never a family the system guessed), none is a font's glyph 0 (its
// missing-glyph box), and, from the pixels Qt renders, none looks like that box either.
void LanguagesTest::noGlyphIsAMissingGlyphBox() {
    QFETCH(int, language);
    const auto lang = static_cast<Language>(language);
    const auto window = windowIn(lang, QSize(800, 600));
    QList<std::pair<QString, QFont>> shown;
    const QFont messageFont = control<QLabel>(*window, QStringLiteral("Label1"))->font();
    for (const char* text : messages) shown.append({toQString(shownMessage(translated(text, lang))), messageFont});
    const QFont captionFont = control<QPushButton>(*window, QStringLiteral("Command2"))->font();
    for (const char* text : captions) shown.append({toQString(translated(text, lang)), captionFont});
    for (const LanguageButton* button : control<LanguageChoice>(*window, QStringLiteral("languageChoice"))->buttons())
        shown.append({button->text(), button->font()});

    const auto blank = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) || qGray(image.pixel(x, y))) return false;
        return true;
    };
    int glyphs = 0;
    for (const auto& [text, font] : std::as_const(shown)) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(line, font);
            layout.beginLayout();
            layout.createLine().setLineWidth(100000);
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                const QByteArray what = (line + QStringLiteral(" in ") + raw.familyName()).toUtf8();
                // The program's font of the choice's CJK names is that family's own glyphs of
                // those eight characters, which the toolkit may take for them in any CJK text.
                const bool names = raw.familyName() == QLatin1String(cjkNamesFamily) &&
                                   font.families().contains(QLatin1String(cjkFamily));
                QVERIFY2(font.families().contains(raw.familyName()) || names,
                         ("a family not chosen: " + what).constData());
                const QImage box = raw.alphaMapForGlyph(0, QRawFont::PixelAntialiasing);
                for (const quint32 glyph : run.glyphIndexes()) {
                    QVERIFY2(glyph != 0, ("a missing glyph: " + what).constData());
                    if (!blank(box))
                        QVERIFY2(raw.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing) != box,
                                 ("drawn as the missing box: " + what).constData());
                    ++glyphs;
                }
            }
        }
    }
    QVERIFY(glyphs > 200);
    // The method itself: a character no font has (an unassigned code point) is laid out as glyph
    // 0, drawn as the texts' face's box, which has ink.
    QTextLayout missing(QString(QChar(0x0378)), messageFont);
    missing.beginLayout();
    missing.createLine();
    missing.endLayout();
    const QList<QGlyphRun> runs = missing.glyphRuns();
    QVERIFY(!runs.isEmpty() && runs.first().glyphIndexes().value(0, 1) == 0);
    QVERIFY(!blank(runs.first().rawFont().alphaMapForGlyph(0, QRawFont::PixelAntialiasing)));
}

void LanguagesTest::pickingALanguageRunsTheTurnInIt_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QSize>("size");
    QTest::newRow("it to ar by a click") << int(Language::italian) << int(Language::arabic) << "click"
                                         << QSize(800, 600);
    QTest::newRow("ar to it by Space") << int(Language::arabic) << int(Language::italian) << "Space" << QSize(800, 600);
    QTest::newRow("it to zh by Enter, upright")
        << int(Language::italian) << int(Language::chinese) << "Enter" << QSize(360, 720);
    QTest::newRow("de to ar by a double click")
        << int(Language::german) << int(Language::arabic) << "double click" << QSize(800, 600);
    QTest::newRow("ar to en by a click, lying")
        << int(Language::arabic) << int(Language::english) << "click" << QSize(720, 360);
    QTest::newRow("hi to ko by a screen reader")
        << int(Language::hindi) << int(Language::korean) << "reader" << QSize(800, 600);
}

// A language picked on the greeting: the turn goes on in it, as a window started in it would
// have it (every text, title, direction, control's place and font, the screen reader's words),
// with the choice still there, the new language marked and the keyboard where it was; the
// first table then takes the choice away, and the turn is in the new language.
void LanguagesTest::pickingALanguageRunsTheTurnInIt() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, how);
    QFETCH(QSize, size);
    const auto chosen = static_cast<Language>(to);
    const auto window = windowIn(static_cast<Language>(from), size);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_COMPARE(window->size(), size);
    const QString name = QStringLiteral("language_") + QLatin1String(info(chosen).code);
    auto* button = control<LanguageButton>(*window, name);
    QVERIFY(button);
    if (how == QLatin1String("click")) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (how == QLatin1String("double click")) {
        // The second click lands where the first did, on another name once the grid is mirrored.
        const QPoint at = button->mapTo(window.get(), button->rect().center());
        QTest::mouseClick(button, Qt::LeftButton);
        auto* under = qobject_cast<LanguageButton*>(window->childAt(at));
        QVERIFY(under && under != button);
        QTest::mouseDClick(under, Qt::LeftButton);
    } else if (how == QLatin1String("reader")) {
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    } else {
        button->setFocus();
        QTest::keyClick(button, how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(window->language(), chosen);

    const auto fresh = windowIn(chosen, size);
    QTRY_COMPARE(fresh->size(), size);
    window->activateWindow();  // the window to compare with took the keys as it came
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->windowTitle(), fresh->windowTitle());
    QCOMPARE(window->layoutDirection(), rightToLeft(chosen) ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(window->locale(), QLocale(QLatin1String(info(chosen).code)));
    for (const char* controlName : {"Command2", "Command1", "Label1", "Label2", "tableCanvas", "languageChoice"}) {
        QWidget* shown = control(*window, QLatin1String(controlName));
        QWidget* started = control(*fresh, QLatin1String(controlName));
        QVERIFY(shown && started);
        QCOMPARE(shown->geometry(), started->geometry());
        QCOMPARE(shown->font(), started->font());
        QCOMPARE(accessibleName(shown), accessibleName(started));
    }
    auto* message = control<QLabel>(*window, QStringLiteral("Label1"));
    QCOMPARE(message->text(), toQString(shownMessage(translated(texts::greeting, chosen))));
    QCOMPARE(message->alignment(), control<QLabel>(*fresh, QStringLiteral("Label1"))->alignment());
    QCOMPARE(control<QPushButton>(*window, QStringLiteral("Command1"))->text(),
             toQString(translated(design::exitCaption, chosen)));
    for (const LanguageButton* each : control<LanguageChoice>(*window, QStringLiteral("languageChoice"))->buttons()) {
        QCOMPARE(each->isCurrent(), each->language() == chosen);
        QCOMPARE(each->geometry(), control<LanguageButton>(*fresh, each->objectName())->geometry());
    }
    if (how == QLatin1String("Space") || how == QLatin1String("Enter")) QCOMPARE(QApplication::focusWidget(), button);

    // Tab after the buttons still reaches the choice, in the order of the languages.
    auto* step = control<QPushButton>(*window, QStringLiteral("Command2"));
    step->setFocus();
    QTest::keyClick(step, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(),
             QStringLiteral("language_") + QLatin1String(languages.front().code));

    step->click();
    control<QPushButton>(*fresh, QStringLiteral("Command2"))->click();
    QTRY_VERIFY(!control(*window, QStringLiteral("languageChoice")));
    QCOMPARE(message->text(), toQString(shownMessage(translated(texts::thinkOfNumber, chosen))));
    QCOMPARE(window->state().table.cells().at(54).name, fresh->state().table.cells().at(54).name);
    QCOMPARE(window->state().tableName, fresh->state().tableName);
}

void LanguagesTest::rightToLeftMirrorsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize& size : {QSize(800, 600), QSize(1280, 800), QSize(720, 360), QSize(360, 720)})
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

// In Arabic every control stands where the Italian window has it mirrored, the table's cells
// still in their order from the left, where the Italian's columns are mirrored, and each line
// of the message ends at the box's right edge.
void LanguagesTest::rightToLeftMirrorsTheWindow() {
    QFETCH(QSize, size);
    const auto italian = windowIn(Language::italian, size);
    const auto arabic = windowIn(Language::arabic, size);
    QTRY_COMPARE(italian->size(), size);
    QTRY_COMPARE(arabic->size(), size);
    const auto mirrored = [&size](const QRect& box) {
        return QRect(size.width() - box.x() - box.width(), box.y(), box.width(), box.height());
    };
    QCOMPARE(arabic->layoutDirection(), Qt::RightToLeft);
    for (const char* controlName : {"Command2", "Command1", "Label1", "Label2", "tableCanvas", "languageChoice"}) {
        QWidget* left = control(*italian, QLatin1String(controlName));
        QWidget* right = control(*arabic, QLatin1String(controlName));
        QVERIFY(left && right);
        QCOMPARE(right->geometry(), mirrored(left->geometry()));
    }
    // The cells in their order from the left, where the Italian's columns are mirrored.
    const Layout layout = arabic->viewport().layout();
    const Layout unmirrored = italian->viewport().layout();
    for (int row : {0, 9, 16}) {
        const QRect first = toQRect(layout.cell(6 * row));
        const QRect last = toQRect(layout.cell(6 * row + 5));
        QVERIFY(first.x() < last.x());
        QVERIFY(std::abs(last.x() + last.width() - (size.width() - unmirrored.cell(6 * row).x)) <= 1);
        QCOMPARE(first.size(), toQRect(unmirrored.cell(6 * row)).size());
    }

    // The step that shows the sum: each line's yellow ink ends at the same place, the box's
    // right edge.
    for (int click = 0; click < 2; ++click) control<QPushButton>(*arabic, QStringLiteral("Command2"))->click();
    auto* message = control<QLabel>(*arabic, QStringLiteral("Label1"));
    QCOMPARE(message->text(), toQString(shownMessage(translated(texts::addDigits, Language::arabic))));
    const QImage image = testing::logicalShot(*arabic).copy(message->geometry());
    const auto ink = [&image](int x, int y) {
        const QColor pixel = image.pixelColor(x, y);
        return pixel.red() > 128 && pixel.green() > 128 && pixel.blue() < 128;  // yellow, or mostly
    };
    QList<int> lineEnds;  // each line's rightmost ink: rows with ink, lines apart by rows without
    int rightmost = -1;
    for (int y = 0; y <= image.height(); ++y) {
        int end = -1;
        for (int x = image.width() - 1; y < image.height() && x >= 0 && end < 0; --x)
            if (ink(x, y)) end = x;
        if (end >= 0) {
            rightmost = std::max(rightmost, end);
        } else if (rightmost >= 0) {
            lineEnds << rightmost;
            rightmost = -1;
        }
    }
    QVERIFY2(lineEnds.size() >= 3, QByteArray::number(lineEnds.size()).constData());
    for (const int end : std::as_const(lineEnds)) {
        QVERIFY2(end >= image.width() - 1 - qCeil(message->font().pixelSize() * 0.2),
                 QStringLiteral("a line ends at %1 in a box %2 wide").arg(end).arg(image.width()).toUtf8().constData());
    }
}

// On the smallest phones the choice's grid is taller than the table's box: it scrolls there,
// and the name the keyboard reaches is scrolled into view.
void LanguagesTest::theChoiceScrollsWhereItIsTallerThanItsRoom() {
    const auto window = windowIn(Language::italian, QSize(320, 480));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_COMPARE(window->size(), QSize(320, 480));
    const Layout::LanguageChoice choice = window->viewport().layout().languageChoice();
    QVERIFY(choice.scrolls);
    auto* chooser = control<LanguageChoice>(*window, QStringLiteral("languageChoice"));
    QVERIFY(chooser->verticalScrollBar()->maximum() > 0);
    QTest::keyClick(control(*window, QStringLiteral("Command2")), Qt::Key_Tab);
    for (const LanguageButton* button : chooser->buttons()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        const QRect seen(button->mapTo(chooser, QPoint(0, 0)), button->size());
        QVERIFY2(chooser->viewport()->rect().contains(seen), qPrintable(button->objectName()));
    }
    QVERIFY(chooser->verticalScrollBar()->value() > 0);
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
