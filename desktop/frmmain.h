// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: its controls, which show the screen that the trick's display
// operations make.
#pragma once

#include <QWidget>
#include <memory>

#include "button_presses.h"
#include "input.h"
#include "screen.h"
#include "step_sequencer.h"
#include "viewport.h"

class QLabel;
class QTimer;

namespace zorbelio::desktop {

class FocusButton;
class LanguageChoice;
class MessageLabel;
class MotionSetting;
class ResultLabel;
class TableCanvas;
class WindowViewport;

class frmMain : public QWidget, public Screen {
    Q_OBJECT

public:
    // Builds the controls and starts the sequencer, before the window is first shown.
    // Tests pass a scripted random source; the program uses the clock-seeded one.
    // `start` says whether the design starts at its own size or fitted to the screen.
    // `language` is every text's. `clock` times the presses of the buttons (one press, one
    // step): the system's monotonic clock, or a test's.
    explicit frmMain(std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>(),
                     Viewport::Start start = Viewport::Start::design, Language language = Language::italian,
                     std::unique_ptr<PressClock> clock = std::make_unique<SteadyPressClock>(),
                     QWidget* parent = nullptr);
    ~frmMain() override;

    // Shows the window over the whole of its screen, panels included, out of the taskbar,
    // and keeps it so when the screen changes size or the window moves to another screen.
    void showCovering();

    // The design-to-window mapping in force.
    const WindowViewport& viewport() const { return *viewport_; }

    // The turn in another language from now on, without a restart and with nothing stored:
    // every text, the title, the direction, the fonts and the screen reader's words at once.
    void chooseLanguage(Language language);

protected:
    // Screen: each change shown on its control at once.
    void showChange(Part part) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts every control at its place in the layout, with its font at the layout's size.
    void placeControls();
    void showResult();
    // The window's own texts, direction and locale, as its language has them.
    void applyLanguage();
    QWidget* widgetFor(Control control) const;

    WindowViewport* viewport_ = nullptr;
    TableCanvas* canvas = nullptr;  // beneath the controls
    FocusButton* Command2 = nullptr;
    FocusButton* Command1 = nullptr;
    MessageLabel* Label1 = nullptr;
    ResultLabel* lblResult = nullptr;
    QLabel* Label2 = nullptr;
    LanguageChoice* languageChoice = nullptr;  // on the greeting only, before the first table
    bool choiceShown_ = false;                 // shown, just after the first frame
    QTimer* tmrAni = nullptr;
    MotionSetting* motion_ = nullptr;

    std::unique_ptr<PressClock> clock_;
    std::unique_ptr<StepSequencer> sequencer;
    std::unique_ptr<ButtonPresses> presses_;  // on the sequencer: a double click is one step
};

}  // namespace zorbelio::desktop
