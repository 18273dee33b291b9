// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain in every language, at every arrangement: a whole turn (with its extra step) whose
// every text is the core's in that language, as shown and as screen readers are given it, and
// fits its place by Qt's own font metrics: the message within its box, no word wider than
// it, each caption within its button. Italian stays exactly as written.
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "fake_clock.h"
#include "frmmain.h"
#include "language.h"
#include "layout.h"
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
};

namespace {

QString accessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// Whether `text` fits `box` in `font`, word-wrapped as the label wraps it: every line as wide
// as the box at most (a word that cannot be broken shows wider), all lines as high.
bool fitsWrapped(const QFont& font, const QRect& box, const QString& text, QString& why) {
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    why = QStringLiteral("needs %1x%2 in %3x%4")
              .arg(needed.width())
              .arg(needed.height())
              .arg(box.width())
              .arg(box.height());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

}  // namespace

void LanguagesTest::everyTextIsTheLanguagesAndFits_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    // The design, a larger screen, the compact arrangements lying and upright (a Linux phone),
    // and a tablet held upright.
    const QSize sizes[] = {{800, 600}, {1920, 1080}, {640, 480}, {720, 360}, {360, 720}, {800, 1280}};
    for (const LanguageInfo& known : languages) {
        for (const QSize& size : sizes) {
            QTest::addRow("%s %dx%d", known.code, size.width(), size.height()) << int(known.language) << size;
        }
    }
}

void LanguagesTest::everyTextIsTheLanguagesAndFits() {
    QFETCH(int, language);
    QFETCH(QSize, size);
    const auto lang = static_cast<Language>(language);
    // Every symbol "n"; the toss 0.9 gives the extra step.
    std::vector<float> deal(89, 0.3f);
    deal.push_back(0.9f);
    frmMain window(std::make_unique<ScriptedRandom>(deal), Viewport::Start::design, lang,
                   std::make_unique<fakes::FakeClock>(stepPressInterval));  // a player's pace
    window.show();
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    auto* step = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* exit = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* message = window.findChild<QLabel*>(QStringLiteral("Label1"));
    auto* result = window.findChild<QLabel*>(QStringLiteral("lblResult"));
    QVERIFY(step && exit && message && result);
    QCOMPARE(window.windowTitle(), toQString(translated("ZORBELIO", lang)));
    QCOMPARE(exit->text(), toQString(translated("ESCI", lang)));
    QCOMPARE(step->text(), toQString(translated("PROVACI", lang)));
    if (lang == Language::italian) QCOMPARE(step->text(), QStringLiteral("PROVACI"));  // as written

    // The texts the sequencer shows, in the order it shows them, translated by the core.
    const std::vector<const char*> messages{texts::greeting,    texts::thinkOfNumber, texts::addDigits,
                                            texts::subtractSum, texts::lookUpSymbol,  texts::concentrateHarder,
                                            texts::reveal};
    for (std::size_t moment = 0; moment < messages.size(); ++moment) {
        const QString where = QStringLiteral("%1 at %2x%3, message %4")
                                  .arg(QLatin1String(info(lang).code))
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(moment);
        const QByteArray place = where.toUtf8();
        QCOMPARE(message->text(), toQString(shownMessage(translated(messages[moment], lang))));
        QCOMPARE(accessibleName(message), toQString(window.state().spokenMessage));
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
            QCOMPARE(accessibleName(result), toQString(window.state().result.spoken));
            QVERIFY(window.rect().contains(result->geometry()));
        }
        step->click();
    }
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
