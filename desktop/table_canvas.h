// SPDX-License-Identifier: GPL-3.0-or-later
// The retained drawing surface beneath the controls: keeps what the table renderer
// printed, in design pixels, and paints it through the viewport at the window's scale. While
// a table is shown it is also the keyboard's way through it: a current cell, moved by the
// arrow keys, framed on screen and told to screen readers.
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
#include "table_model.h"

namespace zorbelio::desktop {

class WindowViewport;

class TableCanvas : public QWidget, public DrawingSurface {
    Q_OBJECT

public:
    // The viewport must outlive the canvas; frmMain owns both. The canvas follows its
    // changes by itself.
    TableCanvas(const WindowViewport& viewport, QWidget* parent);

    // Erases everything printed since the last clear; the table's cells go, and the table
    // leaves the Tab order.
    void clear();
    // The table whose printing has just ended: its cells become readable, and the canvas
    // joins the Tab order after the buttons, with the first cell current.
    void setTable(TableModel table);
    bool isEmpty() const { return printed_.isEmpty(); }

    // The table shown, empty before a deal and after a clear.
    const TableModel& table() const { return table_; }
    // The cell the arrow keys move, or -1.
    int currentCell() const { return table_.empty() ? -1 : current_; }
    // A cell's place on the screen, in global logical pixels; empty for no cell.
    QRect screenRect(int index) const;
    // Goes up by one whenever the cells change: what was read of them before is stale.
    quint64 generation() const { return generation_; }

    // DrawingSurface
    void setFontName(const std::string& name) override;
    void setTextColour(Colour colour) override;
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

    // Takes the mapped area and repaints everything at the new size from what was printed.
    void followViewport();
    Face faceFor(const Printed& item, int pixelSize) const;
    QRect cellArea(int index) const;  // window pixels, relative to the canvas
    void setCurrent(int index);
    void announceCurrent();
    void announceCells();
    const Sprite& spriteFor(const Printed& item, int pixelSize, qreal ratio);

    const WindowViewport& viewport_;
    QList<Printed> printed_;
    mutable QHash<QString, QHash<int, Face>> faces_;  // the text faces, by name and pixel size
    QHash<QString, Sprite> sprites_;                  // by face, colour and text, at one size and ratio
    int spritePixels_ = 0;
    qreal spriteRatio_ = 0;
    QString faceName_;
    QColor textColour_ = Qt::white;
    QPoint position_;
    TableModel table_;
    int current_ = 0;
    quint64 generation_ = 0;
};

}  // namespace zorbelio::desktop
