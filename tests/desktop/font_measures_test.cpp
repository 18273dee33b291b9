// SPDX-License-Identifier: GPL-3.0-or-later
// The font measures the core keeps as constants (fonts.h), measured again from the installed
// fonts they come from (the designed faces' stand-ins, which the desktop draws with where the
// faces are not installed, and the page cuts its own from): each must stay within its last digit
// of the constant, or the test names it, with the constant and the measure.
#include <QFontMetrics>
#include <QRawFont>
#include <QSet>
#include <QtTest>
#include <algorithm>

#include "design.h"
#include "font_book.h"
#include "fonts.h"
#include "layout.h"
#include "pictographs.h"
#include "step_sequencer.h"

using namespace zorbelio;
using zorbelio::desktop::FontBook;

class FontMeasuresTest : public QObject {
    Q_OBJECT

private slots:
    void theCoresMeasuresAreTheInstalledFonts_data();
    void theCoresMeasuresAreTheInstalledFonts();
};

namespace {

// A font's outlines at its own units per em, unhinted: its measures in ems, to the unit.
QRawFont unhinted(QFont font) {
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(raw.unitsPerEm());
    return raw;
}

// A character's glyph (the text of one character, a surrogate pair for a pictograph past U+FFFF).
quint32 glyph(const QRawFont& font, const QString& character) { return font.glyphIndexesForString(character).at(0); }
double advanceEm(const QRawFont& font, const QString& character) {
    return font.advancesForGlyphIndexes({glyph(font, character)}).at(0).x() / font.pixelSize();
}
// The box a character's ink covers, in ems from its origin, y down.
QRectF inkEm(const QRawFont& font, const QString& character) {
    const QRectF box = font.boundingRect(glyph(font, character));
    const double em = font.pixelSize();
    return {box.x() / em, box.y() / em, box.width() / em, box.height() / em};
}

struct Pictographs {
    double widest = 0;     // the farthest right an ink reaches from its origin
    double ascender = 0;   // above the baseline
    double descender = 0;  // below it
};
// Every symbol's pictograph, in the font the desktop draws it with (the pinned stand-ins), at its
// regular weight.
Pictographs pictographs() {
    Pictographs all;
    for (const char character : symbolCharacters) {
        const FontBook::Glyph drawn = FontBook::instance().symbol(QString(QLatin1Char(character)), 100);
        const QRectF ink = inkEm(unhinted(drawn.font), drawn.text);
        all.widest = std::max(all.widest, ink.right());
        all.ascender = std::max(all.ascender, -ink.top());
        all.descender = std::max(all.descender, ink.bottom());
    }
    return all;
}

// The message's sizes in the compact arrangements, over every shorter side from the smallest
// phone's to a tablet's.
QList<int> compactMessagePixels() {
    QSet<int> sizes;
    for (int shorter = 320; shorter <= 800; ++shorter) {
        Viewport viewport(Viewport::Start::fit);
        viewport.setWindowSize({shorter, 2 * shorter});
        sizes.insert(Layout(viewport).place(Control::message).fontPixels);
    }
    QList<int> sorted(sizes.begin(), sizes.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The height of the longest message's lines as Qt lays out a word-wrapped label's text, in ems
// of the message's type, at the most over the compact sizes.
double longestMessage() {
    const design::ControlDesign& message = design::control(Control::message);
    QStringList lines = QString::fromUtf8(texts::greeting).split(QLatin1Char(' '));
    lines = lines.mid(0, longestMessageLines);
    double most = 0;
    for (const int pixels : compactMessagePixels()) {
        QFont font(QLatin1String(fontsFor(message.face).standIn));
        font.setPixelSize(pixels);
        font.setBold(message.bold);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000),
                                                             Qt::TextWordWrap | Qt::AlignHCenter, lines.join('\n'));
        most = std::max(most, double(needed.height()) / pixels);
    }
    return most;
}

}  // namespace

void FontMeasuresTest::theCoresMeasuresAreTheInstalledFonts_data() {
    QTest::addColumn<double>("constant");
    QTest::addColumn<double>("measured");
    QTest::addColumn<double>("lastDigit");
    const FontBook& book = FontBook::instance();
    if (book.hasWingdings()) QSKIP("Wingdings is installed and draws the symbols itself");
    const auto standIn = [](const char* designed, bool bold) {
        QFont font(QLatin1String(fontsFor(designed).standIn));
        font.setPixelSize(100);
        font.setBold(bold);
        return unhinted(font);
    };
    const QRawFont number = standIn(design::arial, true);
    const QRawFont symbols = standIn(design::wingdings, false);
    const Pictographs drawn = pictographs();
    const double symbolAscent = symbols.ascent() / symbols.pixelSize();
    double leastDigitBearing = 1;
    for (const QChar digit : QStringLiteral("0123456789"))
        leastDigitBearing = std::min(leastDigitBearing, inkEm(number, QString(digit)).left());

    QTest::newRow("numberWidthEm, a space and two digits")
        << numberWidthEm << advanceEm(number, QStringLiteral(" ")) + 2 * advanceEm(number, QStringLiteral("0")) << 0.01;
    QTest::newRow("pictographWidthEm, the widest pictograph's ink from its origin")
        << pictographWidthEm << drawn.widest << 0.01;
    QTest::newRow("pictographLineEm, the symbol face's ascent and descent")
        << pictographLineEm << (symbols.ascent() + symbols.descent()) / symbols.pixelSize() << 0.01;
    QTest::newRow("pictographInkTopEm, the tallest ascender from the line's top")
        << pictographInkTopEm << symbolAscent - drawn.ascender << 0.001;
    QTest::newRow("pictographInkBottomEm, the deepest descender from the line's top")
        << pictographInkBottomEm << symbolAscent + drawn.descender << 0.001;
    QTest::newRow("numberLeadEm, a space and a digit's bearing")
        << numberLeadEm << advanceEm(number, QStringLiteral(" ")) + leastDigitBearing << 0.001;
    QTest::newRow("longestMessageEm, six lines by Qt's metrics") << longestMessageEm << longestMessage() << 0.1;
}

void FontMeasuresTest::theCoresMeasuresAreTheInstalledFonts() {
    QFETCH(double, constant);
    QFETCH(double, measured);
    QFETCH(double, lastDigit);
    QVERIFY2(std::abs(constant - measured) < lastDigit,
             qPrintable(QStringLiteral("expected %1 (the core's), measured %2 in the installed fonts")
                            .arg(constant)
                            .arg(measured, 0, 'f', 4)));
}

QTEST_MAIN(FontMeasuresTest)
#include "font_measures_test.moc"
