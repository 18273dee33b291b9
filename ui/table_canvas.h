// SPDX-License-Identifier: GPL-3.0-or-later
// The retained drawing surface beneath the controls: keeps what the table renderer
// printed, in design pixels, and paints it through the stage at the window's scale. It
// also reads the drawn table back as cells, for the keyboard and for screen readers.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <string>

#include "drawing_surface.h"

class Stage;

class TableCanvas : public QWidget, public zorbelio::DrawingSurface {
    Q_OBJECT

public:
    // The drawing font: "Arial" 20.25 points, bold, that is 27 pixels at 96 dpi.
    static constexpr int drawingPixels = 27;
    // What the canvas covers, in design pixels: the grid of 6 columns of 100 and 17 rows
    // of 30, and a margin for the glyphs that reach past their cells.
    static constexpr QRect designArea{0, 0, 620, 530};

    // One number of the drawn table and the symbol beside it, as a reader reads them.
    struct Cell {
        QString name;  // "54 scorpione"
        int row = 0;
        int column = 0;
    };

    // The stage must outlive the canvas; frmMain owns both.
    TableCanvas(const Stage& stage, QWidget* parent);

    // Erases everything printed since the last clear; the table leaves the Tab order.
    void clear();
    // Called by frmMain when a whole table has been drawn: its cells become readable, and
    // the canvas joins the Tab order after the buttons, with the first cell current.
    void tableDrawn();
    // Called by frmMain after the stage changed: takes the mapped area and repaints
    // everything at the new size from what was printed.
    void restage();
    bool isEmpty() const { return printed_.isEmpty(); }

    // The cells of the table drawn, in reading order; none before a deal and after a clear.
    const QList<Cell>& cells() const { return cells_; }
    int rowCount() const;
    // The cell the arrow keys move, or -1.
    int currentCell() const { return cells_.isEmpty() ? -1 : current_; }
    // A cell's place on the screen, in global logical pixels.
    QRect screenRect(int index) const;
    // Goes up by one whenever the cells change: what was read of them before is stale.
    quint64 generation() const { return generation_; }

    // DrawingSurface
    void setFontName(const std::string& name) override;
    void setTextColour(zorbelio::Colour colour) override;
    void moveTo(int x, int y) override;
    void printText(const std::string& text) override;

signals:
    // Screen readers have been told of a new table, or of none.
    void cellsChanged();
    // Screen readers have been told that this cell is the current one (it has the focus).
    void currentCellAnnounced(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // One printText() call, as the renderer asked for it: kept so it can be painted at any scale.
    struct Printed {
        QString text;  // the number text, or the symbol character before its pictograph
        QString face;  // the designed face; the symbol face for symbols
        QColor colour;
        QPoint position;  // top-left of the first character cell, design pixels
    };
    // What painting one text needs: the text as drawn, its font and its measures.
    struct Face {
        QString text;
        QFont font;
        double ascent = 0;
        double height = 0;
    };

    // One printed text rendered once at the current size and pixel ratio, then copied at
    // every paint: Qt caches no glyph above 64 pixels, and drawing a fitted 4K table from
    // outlines costs 20 ms a frame. A table has at most 100 numbers and 32 symbols.
    struct Sprite {
        QImage image;
        QPoint offset;  // of the image's top-left from the cell's corner, logical pixels
    };

    Face faceFor(const Printed& item, int pixelSize) const;
    QRect cellArea(int index) const;  // window pixels, relative to the canvas
    void setCurrent(int index);
    void announceCurrent();
    void announceCells();
    const Sprite& spriteFor(const Printed& item, int pixelSize, qreal ratio);

    const Stage& stage_;
    QList<Printed> printed_;
    mutable QHash<QString, QHash<int, Face>> faces_;  // the text faces, by name and pixel size
    QHash<QString, Sprite> sprites_;                  // by face, colour and text, at one size and ratio
    int spritePixels_ = 0;
    qreal spriteRatio_ = 0;
    QString faceName_;
    QColor textColour_ = Qt::white;
    QPoint position_;
    QList<Cell> cells_;
    int current_ = 0;
    quint64 generation_ = 0;
};
