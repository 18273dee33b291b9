// SPDX-License-Identifier: GPL-3.0-or-later
// Font choice: installed faces or their stand-ins, and 32 distinct pictographs from pinned fonts.
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QtTest>

#include "design.h"
#include "font_book.h"
#include "pictographs.h"

using zorbelio::desktop::FontBook;

namespace {

const QString symbolCharacters = QStringLiteral("[\\]^_`abcdefghijklmnopqrstuvwxyz");

// Draws text white on black in a square of twice the pixel size.
QImage draw(const QString& text, const QFont& font) {
    const int side = font.pixelSize() * 2;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPointF(side / 4.0, side * 0.7), text);
    return image;
}

int litPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) lit += qGray(image.pixel(x, y)) > 64;
    return lit;
}

}  // namespace

class FontBookTest : public QObject {
    Q_OBJECT

private slots:
    void designedFacesBecomeInstalledFamilies_data();
    void designedFacesBecomeInstalledFamilies();
    void everySymbolIsItsOwnPictographFromAPinnedFont_data();
    void everySymbolIsItsOwnPictographFromAPinnedFont();
};

void FontBookTest::designedFacesBecomeInstalledFamilies_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("Arial") << QString::fromLatin1(zorbelio::design::arial)
                           << QString::fromLatin1(FontBook::arialStandIn);
    QTest::newRow("Verdana") << QString::fromLatin1(zorbelio::design::verdana)
                             << QString::fromLatin1(FontBook::verdanaStandIn);
}

void FontBookTest::designedFacesBecomeInstalledFamilies() {
    QFETCH(QString, designed);
    QFETCH(QString, standIn);
    const QStringList installed = QFontDatabase::families();
    const QString chosen = FontBook::instance().family(designed);
    QVERIFY2(installed.contains(chosen), qPrintable(chosen));
    QCOMPARE(chosen, installed.contains(designed) ? designed : standIn);
    // The font really resolves to that family, not to a fontconfig guess.
    QCOMPARE(QFontInfo(FontBook::instance().font(designed, 27, true)).family(), chosen);
}

void FontBookTest::everySymbolIsItsOwnPictographFromAPinnedFont_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("table") << 27 << true;
    QTest::newRow("result") << 48 << false;
}

void FontBookTest::everySymbolIsItsOwnPictographFromAPinnedFont() {
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    const FontBook& book = FontBook::instance();
    if (book.hasWingdings()) QSKIP("Wingdings is installed and draws the symbols itself");

    const QStringList pinned = FontBook::pinnedFamilies();
    QSet<QByteArray> images;
    for (const QChar character : symbolCharacters) {
        const FontBook::Glyph glyph = book.symbol(QString(character), pixelSize, bold);
        const char32_t code = zorbelio::pictograph(character.toLatin1());
        const QString name = QString(character) + QStringLiteral(" U+") + QString::number(code, 16);
        QCOMPARE(glyph.text, QString::fromUcs4(&code, 1));

        // The glyph is drawn by a pinned family, which has it: no fallback, no emoji font.
        QTextLayout layout(glyph.text, glyph.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY2(!runs.isEmpty(), qPrintable(name));
        for (const QGlyphRun& run : runs) {
            QVERIFY2(pinned.contains(run.rawFont().familyName()),
                     qPrintable(name + " from " + run.rawFont().familyName()));
            QVERIFY2(run.rawFont().supportsCharacter(code), qPrintable(name));
        }

        // It draws something, and not the font's missing-glyph box.
        const QImage image = draw(glyph.text, glyph.font);
        QVERIFY2(litPixels(image) > pixelSize, qPrintable(name));
        QVERIFY2(image != draw(QString(QChar(0xE000)), glyph.font), qPrintable(name + " is the missing-glyph box"));
        images.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    QCOMPARE(images.size(), 32);  // 32 distinct pictographs
}

QTEST_MAIN(FontBookTest)
#include "font_book_test.moc"
