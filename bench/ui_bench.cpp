// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing and response of the real window, in-process on the offscreen platform:
// TableRenderer::render onto the window's canvas and its painting (through drawTable), and click-to-frame at step 1
// (clear, deal, draw, repaint); and its baseline, a bare widget of the same size that paints the
// same 100 numbers and 100 pictographs with QPainter at the same scale after each "click"; and
// the revealed symbol's paint at each frame of its motion, against its paint at rest.
// Prints "name value" lines in milliseconds.
//   ui_bench [SAMPLES [--fit]]   (--fit: the design scaled to fill the screen)
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fake_clock.h"
#include "font_book.h"
#include "frmmain.h"
#include "layout.h"
#include "pictographs.h"
#include "qt_types.h"
#include "reveal.h"
#include "table_renderer.h"
#include "window_viewport.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[index];
}

// The least a table can cost: its texts drawn straight onto a widget, a new deal each time.
class BareTable : public QWidget {
public:
    explicit BareTable(const zorbelio::Viewport& viewport) : viewport_(viewport) {}

    void deal() {
        zorbelio::dealTable(table_, random_);
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        using namespace zorbelio;
        QPainter painter(this);
        painter.fillRect(rect(), desktop::toQColor(colours::backgroundBlue));
        const Layout layout(viewport_);
        const int pixels = layout.drawingPixels();
        const auto& fonts = desktop::FontBook::instance();
        const QFont numbers = fonts.font(QLatin1String(design::arial), pixels, true);
        for (int n = 0; n < tableSize; ++n) {
            const QRect cell = desktop::toQRect(layout.cell(n));
            painter.setFont(numbers);
            painter.setPen(desktop::toQColor(design::numberColour));
            painter.drawText(cell.topLeft() + QPoint(0, pixels), desktop::toQString(TableRenderer::numberText(n)));
            const desktop::FontBook::Glyph glyph = fonts.symbol(desktop::toQString(table_.entries[n]), pixels, true);
            painter.setFont(glyph.font);
            painter.setPen(desktop::toQColor(design::symbolColour));
            painter.drawText(cell.topLeft() + QPoint(cell.width() / 2, pixels), glyph.text);
        }
    }

private:
    const zorbelio::Viewport& viewport_;
    zorbelio::SymbolTable table_;
    zorbelio::ClockRandomSource random_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::atoi(argv[1]) : 300;
    const bool fit = argc > 2 && std::strcmp(argv[2], "--fit") == 0;

    using zorbelio::Viewport;
    // The presses a player's pace apart on the window's clock (one press, one step), at the
    // benchmark's own pace.
    zorbelio::desktop::frmMain window(std::make_unique<zorbelio::ClockRandomSource>(),
                                      fit ? Viewport::Start::fit : Viewport::Start::design, zorbelio::Language::italian,
                                      std::make_unique<zorbelio::fakes::FakeClock>(zorbelio::stepPressInterval));
    window.showCovering();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    auto* step = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    const QString inTurn = QStringLiteral("FATTO");

    std::vector<double> clicks;
    for (int i = 0; i < samples + 10; ++i) {
        while (step->text() == inTurn) {  // play the rest of the turn, untimed
            QTest::mouseClick(step, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        const auto start = Clock::now();
        QTest::mouseClick(step, Qt::LeftButton);  // step 1: clear, deal, draw
        QCoreApplication::processEvents();        // the repaint it asked for, flushed
        if (i >= 10) clicks.push_back(millisecondsSince(start));
    }

    // The renderer onto the window's surface, as drawTable runs it, with a table just dealt.
    zorbelio::SymbolTable table;
    zorbelio::ClockRandomSource random;
    zorbelio::dealTable(table, random);
    auto* canvas = window.findChild<QWidget*>(QStringLiteral("tableCanvas"));
    std::vector<double> renders;
    for (int i = 0; i < samples; ++i) {
        window.clearSurface();
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        window.drawTable(table);
        canvas->repaint();  // the printed texts painted at the window's scale
        renders.push_back(millisecondsSince(start));
    }

    // The reveal's frames, each painted as the animation clock paints it: the label's box over
    // the window's background, the symbol scaled and faded; then the symbol at rest.
    while (!window.findChild<QLabel*>(QStringLiteral("lblResult"))->isVisible()) {
        QTest::mouseClick(step, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    auto* result = window.findChild<QLabel*>(QStringLiteral("lblResult"));
    auto* motion = window.findChild<QVariantAnimation*>(QStringLiteral("revealMotion"));
    motion->stop();
    constexpr int frameStep = 16;  // a 60 Hz display's frames
    std::vector<double> moving;
    std::vector<double> resting;
    for (int i = 0; i < samples; ++i) {
        const int elapsed = (i * frameStep) % zorbelio::revealDuration;
        motion->setCurrentTime(elapsed);
        auto start = Clock::now();
        result->repaint();
        moving.push_back(millisecondsSince(start));
        motion->setCurrentTime(zorbelio::revealDuration);
        start = Clock::now();
        result->repaint();
        resting.push_back(millisecondsSince(start));
    }

    // The baseline, at the window's size and scale, in its place.
    const QSize size = window.size();
    window.hide();
    BareTable bare(window.viewport().viewport());
    bare.resize(size);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare)) return 1;
    std::vector<double> bareClicks;
    for (int i = 0; i < samples + 10; ++i) {
        const auto start = Clock::now();
        bare.deal();
        QCoreApplication::processEvents();  // its repaint
        if (i >= 10) bareClicks.push_back(millisecondsSince(start));
    }

    std::printf(
        "click_median %.3f\nclick_p99 %.3f\nrender_median %.3f\nbaseline_median %.3f\n"
        "reveal_paint_median %.3f\nreveal_paint_max %.3f\nreveal_rest_paint_median %.3f\nratio %.2f\nscale %.2f\n",
        percentile(clicks, 0.5), percentile(clicks, 0.99), percentile(renders, 0.5), percentile(bareClicks, 0.5),
        percentile(moving, 0.5), percentile(moving, 1), percentile(resting, 0.5), window.devicePixelRatioF(),
        window.viewport().scale());
    return 0;
}
