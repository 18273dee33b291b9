// SPDX-License-Identifier: GPL-3.0-or-later
// Font choice: the designed faces where installed, fixed stand-ins where not, and the
// pictographs for the symbol face pinned to fonts that really have them.
#include "font_book.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include "design.h"
#include "pictographs.h"

namespace zorbelio::desktop {

namespace {

// The installed families, and the program's own font of the choice's CJK names among them.
QStringList familiesWithNames() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/names-cjk.ttf"));
    return QFontDatabase::families();
}

}  // namespace

const FontBook& FontBook::instance() {
    static const FontBook book(familiesWithNames());
    return book;
}

FontBook::FontBook(const QStringList& installed)
    : installed_(installed), hasWingdings_(installed.contains(QLatin1String(design::wingdings), Qt::CaseInsensitive)) {}

QString FontBook::installedOr(const QString& wanted, const QString& fallback) const {
    if (installed_.contains(wanted, Qt::CaseInsensitive)) return wanted;
    if (installed_.contains(fallback, Qt::CaseInsensitive)) return fallback;
    return QGuiApplication::font().family();  // the toolkit's own, which is installed
}

QString FontBook::family(const QString& designedFace) const {
    return installedOr(designedFace, QLatin1String(fontsFor(designedFace.toStdString()).standIn));
}

QFont FontBook::font(const QString& designedFace, int pixelSize, bool bold, bool italic) const {
    QFont f(family(designedFace));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont FontBook::font(const QString& designedFace, int pixelSize, bool bold, bool italic, Language language) const {
    QFont f = font(designedFace, pixelSize, bold, italic);
    const char* letters = scriptFamily(info(language).script);
    if (letters && installed_.contains(QLatin1String(letters), Qt::CaseInsensitive)) {
        f.setFamilies({f.family(), QLatin1String(letters)});
    }
    return f;
}

QFont FontBook::nameFont(int pixelSize, Language language) const {
    QFont f = font(QLatin1String(design::control(Control::message).face), pixelSize, true, false, language);
    if (info(language).script == Script::cjk &&
        installed_.contains(QLatin1String(cjkNamesFamily), Qt::CaseInsensitive)) {
        f.setFamilies({f.family(), QLatin1String(cjkNamesFamily)});
    }
    return f;
}

FontBook::Glyph FontBook::symbol(const QString& character, int pixelSize, bool bold) const {
    const char latin = character.size() == 1 ? character.at(0).toLatin1() : '\0';
    const quint32 key = quint32(quint8(latin)) | quint32(pixelSize) << 8 | quint32(bold) << 31;
    if (const auto found = glyphs_.constFind(key); found != glyphs_.constEnd()) return *found;

    Glyph glyph;
    const char32_t code = pictograph(latin);
    if (hasWingdings_ || code == 0) {
        glyph.text = character;
        glyph.font = font(QLatin1String(design::wingdings), pixelSize, bold);
    } else {
        const QString pinned = QLatin1String(code == om ? devanagariFamily : pictographFamily);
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

}  // namespace zorbelio::desktop
