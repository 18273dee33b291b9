// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the installed font for each designed face, and the pictograph for each symbol.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include "design.h"
#include "fonts.h"

namespace zorbelio::desktop {

class FontBook {
public:
    // Named stand-ins for faces Linux rarely has (the core's font table).
    static constexpr const char* arialStandIn = fontsFor(design::arial).standIn;
    static constexpr const char* verdanaStandIn = fontsFor(design::verdana).standIn;
    static constexpr const char* pictographFamily = fontsFor(design::wingdings).standIn;
    static constexpr const char* devanagariFamily = omFamily;

    // One symbol as it is drawn: the text, the font that draws it, and its measures
    // (taken once, since the table draws the same few symbols over and over).
    struct Glyph {
        QString text;
        QFont font;
        qreal ascent = 0;  // from the top of the character cell to the baseline
        qreal height = 0;  // of a line
    };

    // Reads the installed families once; needs a QGuiApplication.
    static const FontBook& instance();

    // The family to ask for in place of a designed face: the face itself when installed,
    // otherwise its named stand-in. Never a family that is not installed.
    QString family(const QString& designedFace) const;
    // A font of the designed face at a size in pixels (96 dpi design: 1 pt = 4/3 px).
    QFont font(const QString& designedFace, int pixelSize, bool bold = false, bool italic = false) const;
    // The same for a text in `language`: its digits and Latin letters in the designed face (or
    // its stand-in), its script's letters in the family chosen for them (fonts.h), where the
    // face has none of them, rather than in whatever family the system would guess.
    QFont font(const QString& designedFace, int pixelSize, bool bold, bool italic, Language language) const;
    // A language's own name as the choice of language shows it, on every greeting: the
    // message's bold face, and its letters in its script's family; for Chinese, Japanese and
    // Korean, in the program's own font of those names' letters alone (fonts.h).
    QFont nameFont(int pixelSize, Language language) const;
    // The symbol face in use: "Wingdings" itself, or the pictographs standing in for it.
    bool hasWingdings() const { return hasWingdings_; }
    // The glyph for one symbol character ('a'-'z', '['-'`'), or for an empty text.
    Glyph symbol(const QString& character, int pixelSize, bool bold = false) const;

    // The families the pictographs are pinned to.
    static QStringList pinnedFamilies() { return {pictographFamily, devanagariFamily}; }

private:
    explicit FontBook(const QStringList& installed);
    QString installedOr(const QString& wanted, const QString& fallback) const;

    QStringList installed_;
    bool hasWingdings_ = false;
    mutable QHash<quint32, Glyph> glyphs_;  // by character, size and weight
};

}  // namespace zorbelio::desktop
