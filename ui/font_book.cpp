// SPDX-License-Identifier: GPL-3.0-or-later
// Font choice: the designed faces where installed, fixed stand-ins where not, and the
// pictographs for the symbol face pinned to fonts that really have them.
#include "font_book.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace zorbelio {

namespace {

// Each symbol character's pictograph, the Unicode character that looks like its Wingdings
// glyph, and the Italian name a screen reader says for it. '[' to '`' first, then 'a' to 'z'.
struct Pictograph {
    char32_t code;
    const char* name;  // UTF-8
};
constexpr Pictograph punctuationPictographs[] = {
    {U'\u262F', "yin e yang"}, {U'\u0950', "om"},   {U'\u2638', "ruota del dharma"},
    {U'\u2648', "ariete"},     {U'\u2649', "toro"}, {U'\u264A', "gemelli"},
};
constexpr Pictograph letterPictographs[] = {
    {U'\u264B', "cancro"},
    {U'\u264C', "leone"},
    {U'\u264D', "vergine"},
    {U'\u264E', "bilancia"},
    {U'\u264F', "scorpione"},
    {U'\u2650', "sagittario"},
    {U'\u2651', "capricorno"},
    {U'\u2652', "acquario"},
    {U'\u2653', "pesci"},
    {U'\U0001F670', "et ornata"},
    {U'\U0001F675', "e commerciale ornata"},
    {U'\u25CF', "cerchio nero"},
    {U'\U0001F53E', "cerchio bianco ombreggiato"},
    {U'\u25A0', "quadrato nero"},
    {U'\u25A1', "quadrato bianco"},
    {U'\U0001F790', "quadrato bianco a bordo spesso"},
    {U'\u2751', "quadrato bianco ombreggiato in basso"},
    {U'\u2752', "quadrato bianco ombreggiato in alto"},
    {U'\u2B27', "losanga nera media"},
    {U'\u29EB', "losanga nera"},
    {U'\u25C6', "rombo nero"},
    {U'\u2756', "quattro rombi neri"},
    {U'\u2B25', "rombo nero medio"},
    {U'\u2327', "riquadro con la X"},
    {U'\u2353', "riquadro con la punta in su"},
    {U'\u2318', "segno di luogo d'interesse"},
};

const Pictograph* pictographOf(char character) {
    if (character >= '[' && character <= '`') return &punctuationPictographs[character - '['];
    if (character >= 'a' && character <= 'z') return &letterPictographs[character - 'a'];
    return nullptr;
}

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
    const Pictograph* found = pictographOf(character);
    return found ? found->code : 0;
}

QString FontBook::symbolName(const QString& character) {
    const Pictograph* found = character.size() == 1 ? pictographOf(character.at(0).toLatin1()) : nullptr;
    return found ? QString::fromUtf8(found->name) : QString();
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
    if (latin || character.isEmpty()) glyphs_.insert(key, glyph);
    return glyph;
}

}  // namespace zorbelio
