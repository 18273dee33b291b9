// SPDX-License-Identifier: GPL-3.0-or-later
// The web face: the trick in a page, over the same core as the desktop.
#pragma once

#include <emscripten/val.h>
#include <memory>
#include <optional>
#include <vector>

#include "button_presses.h"
#include "input.h"
#include "layout.h"
#include "page_text.h"
#include "reveal.h"
#include "screen.h"
#include "step_sequencer.h"
#include "viewport.h"

namespace zorbelio::web {

// Shows the core's screen on the page's elements (index.html names them as the desktop names
// its controls), paints its display list on the canvas at the device's pixel ratio, and keeps
// the accessible grid of cells over the canvas. Everything is placed from the core's Layout,
// in CSS pixels, fitted to the browser's window (its viewport).
class WebFace final : public Screen {
public:
    // `page`: the boot script's calls that the module shares, as its take-over hands them
    // over: showMessage(shown, spoken), the message as shown and as read out; end(), the
    // page's ending; and lastStep, the time of its last step, or null.
    WebFace(std::unique_ptr<RandomSource> random, emscripten::val page);

    // The module has loaded: take the page over from its first frame (the greeting, placed
    // by its stylesheet), place everything and start the trick.
    void start();
    // The window changed size, or the device's pixel ratio did (rotation, the browser's zoom).
    void layout();
    // A click, a tap, Enter or Space on a button, at the event's time (event.timeStamp, the boot
    // script's clock too), as the core's rule of presses has it: a step, the end, or nothing.
    void press(Control button, double time) {
        if (presses_ && presses_->press(button, time)) end();
    }
    // A press of the step button that the page's first script kept while the module loaded, by
    // the same rule: a step.
    void step() { sequencer_->advance(); }
    // A key in the grid, with the modifiers held: the screen's table key (its current cell
    // moved by the arrows, Home and End alone); true if it was one.
    bool gridKey(const std::string& key, Modifiers held) { return tableKey(key, held); }
    // ESCI: the page shows that the trick has ended, as the boot script shows it; nothing more
    // happens until a reload.
    void end();
    // Paints the canvas now: once a frame at most, when something asked for it.
    void repaint();
    // One frame of the revealed symbol's motion, at the frame's time (performance.now()'s
    // milliseconds); false once it is at rest.
    bool revealStep(double time);

protected:
    void showChange(Part part) override;

private:
    Layout layoutNow() const { return Layout(viewport_, insets_, uprightRule, Layout::directionOf(language())); }
    void place(const Layout& layout) const;
    void placeChoice(const Layout::LanguageChoice& choice) const;
    void showResult();
    // In a compact arrangement, the revealed symbol's ink about the centre of its box.
    void centreResult(const Layout& layout) const;
    void startReveal();
    void showFrame(const RevealFrame& frame) const;
    void showTable();
    // Asks for a repaint of the canvas at the next frame.
    void askRepaint();
    void buildGrid();
    // The screen's current cell is the grid's one cell in the Tab order; focused if `move`.
    void focusCell(bool move);
    emscripten::val& cell(int index) { return cells_.at(index); }

    Viewport viewport_{Viewport::Start::fit};  // the page fills the browser's window
    WindowMetrics insets_;                     // the safe area's, as the browser has them
    int focused_ = 0;                          // the cell that holds the grid's place in the Tab order
    bool ended_ = false;
    bool paintAsked_ = false;
    RevealClock reveal_;                  // on performance.now()'s milliseconds
    bool revealLoop_ = false;             // a frame loop is asked for, which runs while the clock does
    emscripten::val page_;                // the boot script's calls
    std::vector<emscripten::val> cells_;  // the grid's elements, made once
    std::unique_ptr<StepSequencer> sequencer_;
    std::optional<ButtonPresses> presses_;  // on the sequencer, from the boot script's last step on
};

}  // namespace zorbelio::web
