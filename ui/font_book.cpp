// SPDX-License-Identifier: GPL-3.0-or-later
// Font choice: the designed faces where installed, fixed stand-ins where not, and the
// pictographs for the symbol face pinned to fonts that really have them.
#include "font_book.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace zorbelio {

namespace {

// The Unicode pictographs that look like the Wingdings glyphs of '[' to '`'.
constexpr char32_t punctuationPictographs[] = {
    U'\u262F', U'\u0950', U'\u2638', U'\u2648', U'\u2649', U'\u264A',
};
// ... and of 'a' to 'z'.
constexpr char32_t letterPictographs[] = {
    U'\u264B',     U'\u264C',     U'\u264D', U'\u264E',     U'\u264F', U'\u2650', U'\u2651',     U'\u2652', U'\u2653',
    U'\U0001F670', U'\U0001F675', U'\u25CF', U'\U0001F53E', U'\u25A0', U'\u25A1', U'\U0001F790', U'\u2751', U'\u2752',
    U'\u2B27',     U'\u29EB',     U'\u25C6', U'\u2756',     U'\u2B25', U'\u2327', U'\u2353',     U'\u2318',
};

}  // namespace

const FontBook& FontBook::instance() {
    static const FontBook book(QFontDatabase::families());
    return book;
}

FontBook::FontBook(const QStringList& installed)
    : installed_(installed), hasWingdings_(installed.contains(QLatin1String(wingdings), Qt::CaseInsensitive)) {}

QString FontBook::installedOr(const QString& wanted, const QString& fallback) const {
    if (installed_.contains(wanted, Qt::CaseInsensitive)) return wanted;
    if (installed_.contains(fallback, Qt::CaseInsensitive)) return fallback;
    return QGuiApplication::font().family();  // the toolkit's own, which is installed
}

QString FontBook::family(const QString& designedFace) const {
    if (designedFace == QLatin1String(arial)) return installedOr(designedFace, QLatin1String(arialStandIn));
    if (designedFace == QLatin1String(verdana)) return installedOr(designedFace, QLatin1String(verdanaStandIn));
    return installedOr(designedFace, QLatin1String(pictographFamily));
}

QFont FontBook::font(const QString& designedFace, int pixelSize, bool bold, bool italic) const {
    QFont f(family(designedFace));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

char32_t FontBook::pictograph(char character) {
    if (character >= '[' && character <= '`') return punctuationPictographs[character - '['];
    if (character >= 'a' && character <= 'z') return letterPictographs[character - 'a'];
    return 0;
}

FontBook::Glyph FontBook::symbol(const QString& character, int pixelSize, bool bold) const {
    const char latin = character.size() == 1 ? character.at(0).toLatin1() : '\0';
    const quint32 key = quint32(quint8(latin)) | quint32(pixelSize) << 8 | quint32(bold) << 31;
    if (const auto found = glyphs_.constFind(key); found != glyphs_.constEnd()) return *found;

    Glyph glyph;
    const char32_t code = pictograph(latin);
    if (hasWingdings_ || code == 0) {
        glyph.text = character;
        glyph.font = font(QLatin1String(wingdings), pixelSize, bold);
    } else {
        const QString pinned = QLatin1String(code == U'\u0950' ? devanagariFamily : pictographFamily);
        glyph.text = QString::fromUcs4(&code, 1);
        glyph.font = QFont(installedOr(pinned, QLatin1String(pictographFamily)));
        glyph.font.setPixelSize(pixelSize);
        glyph.font.setBold(bold);
        // The pinned font has the pictograph: never let another font (a colour emoji
        // font above all) stand in for it.
        if (installed_.contains(pinned, Qt::CaseInsensitive)) glyph.font.setStyleStrategy(QFont::NoFontMerging);
    }
    const QFontMetricsF metrics(glyph.font);
    glyph.ascent = metrics.ascent();
    glyph.height = metrics.height();
    glyph.extent = metrics.boundingRect(glyph.text)
                       .united(QRectF(0, -glyph.ascent, metrics.horizontalAdvance(glyph.text), glyph.height));
    if (latin || character.isEmpty()) glyphs_.insert(key, glyph);
    return glyph;
}

}  // namespace zorbelio
