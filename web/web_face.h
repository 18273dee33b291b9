// SPDX-License-Identifier: GPL-3.0-or-later
// The web face: the trick in a page, over the same core as the desktop.
#pragma once

#include <emscripten/val.h>
#include <memory>
#include <string>
#include <vector>

#include "display_port.h"
#include "drawing_surface.h"
#include "step_sequencer.h"
#include "table_model.h"
#include "table_renderer.h"
#include "viewport.h"

namespace zorbelio::web {

// Carries out the display operations on the page's elements (index.html names them as the
// desktop window names its controls), draws the table on its canvas at the device's pixel
// ratio, and keeps the accessible grid of cells over it. Everything is placed through the
// core's Viewport, in CSS pixels, fitted to the browser's window (its viewport).
class WebFace final : public DisplayPort, public DrawingSurface {
public:
    explicit WebFace(std::unique_ptr<RandomSource> random);

    // The module has loaded: take the page over from its first frame (the greeting, placed
    // by its stylesheet), place everything and start the trick.
    void start();
    // The window changed size, or the device's pixel ratio did (rotation, the browser's zoom).
    void layout();
    // A click, a tap, Enter or Space on the step button.
    void step() { sequencer_->advance(); }
    // A key in the grid: the arrows, Home and End move the current cell; true if it moved one.
    bool gridKey(const std::string& key);
    // ESCI: the page shows that the trick has ended; nothing more happens until a reload.
    void end();
    bool ended() const { return ended_; }
    // Paints the canvas now: once a frame at most, when something asked for it.
    void repaint();

    // DisplayPort
    void setBackground(Colour colour) override;
    void clearSurface() override;
    void setResultVisible(bool visible) override;
    void setResultColour(Colour colour) override;
    void setResultText(const std::string& text) override;
    void drawTable(const SymbolTable& table) override;
    void setMessage(const std::string& text) override;
    void setStepCaption(const std::string& text) override;

    // DrawingSurface
    void setFontName(const std::string& name) override;
    void setTextColour(Colour colour) override;
    void moveTo(int x, int y) override;
    void printText(const std::string& text) override;

private:
    // One printText() call, kept so the table can be painted again at any scale.
    struct Printed {
        std::string text;  // the number text, or the pictograph of the symbol
        std::string face;  // the designed face
        Colour colour;
        Point position;  // design pixels
    };

    void place(const char* id, const Rect& design) const;
    void placeResult() const;
    // Asks for a repaint of the canvas at the next frame.
    void paintTable();
    void buildGrid();
    void placeGrid();
    void focusCell(int index, bool move);
    emscripten::val& cell(int index) { return cells_.at(index); }

    Viewport viewport_{Viewport::Start::fit};  // the page fills the browser's window
    TableRenderer renderer_;
    TableModel table_;
    std::vector<Printed> printed_;
    std::string face_;
    Colour colour_ = colours::white;
    Point position_;
    std::string resultSymbol_;
    int current_ = 0;
    bool ended_ = false;
    bool paintAsked_ = false;
    std::vector<emscripten::val> cells_;  // the grid's elements, made once
    std::vector<Rect> cellBoxes_;         // their places, the same for every deal
    std::unique_ptr<StepSequencer> sequencer_;
};

}  // namespace zorbelio::web
