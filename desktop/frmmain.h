// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: its controls, and the display operations the trick asks of it.
#pragma once

#include <QColor>
#include <QWidget>
#include <memory>
#include <string>

#include "display_port.h"
#include "step_sequencer.h"
#include "table_renderer.h"
#include "viewport.h"

class QLabel;
class QTimer;

namespace zorbelio::desktop {

class FocusButton;
class MessageLabel;
class TableCanvas;
class WindowViewport;

class frmMain : public QWidget, public DisplayPort {
    Q_OBJECT

public:
    // Builds the controls and starts the sequencer, before the window is first shown.
    // Tests pass a scripted random source; the program uses the clock-seeded one.
    // `start` says whether the design starts at its own size or fitted to the screen.
    explicit frmMain(std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>(),
                     Viewport::Start start = Viewport::Start::design, QWidget* parent = nullptr);
    ~frmMain() override;

    // Shows the window over the whole of its screen, panels included, out of the taskbar,
    // and keeps it so when the screen changes size or the window moves to another screen.
    void showCovering();

    // The design-to-window mapping in force.
    const WindowViewport& viewport() const { return *viewport_; }

    // DisplayPort
    void setBackground(Colour colour) override;
    void clearSurface() override;
    void setResultVisible(bool visible) override;
    void setResultColour(Colour colour) override;
    void setResultText(const std::string& text) override;
    void drawTable(const SymbolTable& table) override;
    void setMessage(const std::string& text) override;
    void setStepCaption(const std::string& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts every control at its mapped place, with its fonts at the mapped size.
    void placeControls();
    void placeResult();

    WindowViewport* viewport_ = nullptr;
    TableCanvas* canvas = nullptr;  // beneath the controls
    FocusButton* Command2 = nullptr;
    FocusButton* Command1 = nullptr;
    MessageLabel* Label1 = nullptr;
    QLabel* lblResult = nullptr;
    QLabel* Label2 = nullptr;
    QTimer* tmrAni = nullptr;

    TableRenderer renderer;
    std::unique_ptr<StepSequencer> sequencer;

    QColor background;
    std::string resultSymbol;   // what lblResult shows, as the sequencer gave it
    bool resultFitted = false;  // lblResult has been resized to fit a text
};

}  // namespace zorbelio::desktop
