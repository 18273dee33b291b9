// The program's one window: the trick's buttons and labels over the retained number table.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>

#include "display_port.h"
#include "drawing_surface.h"
#include "step_sequencer.h"
#include "table_renderer.h"

class QLabel;
class QPainter;
class QPushButton;
class QTimer;

class frmMain : public QWidget, public zorbelio::DisplayPort, public zorbelio::DrawingSurface {
    Q_OBJECT

public:
    // The program's desktop identity: its desktop entry, icon and metadata carry this name.
    static constexpr const char* applicationId = "org.example.Zorbelio";

    // Builds the controls and starts the sequencer, before the window is first shown.
    // Tests pass a scripted random source; the program uses the clock-seeded one.
    explicit frmMain(std::unique_ptr<zorbelio::RandomSource> random = std::make_unique<zorbelio::ClockRandomSource>(),
                     QWidget* parent = nullptr);
    ~frmMain() override;

    // Shows the window over the whole of its screen, panels included, out of the taskbar.
    void showCovering();

    // DisplayPort
    void setBackground(zorbelio::Colour colour) override;
    void clearSurface() override;
    void setResultVisible(bool visible) override;
    void setResultColour(zorbelio::Colour colour) override;
    void setResultText(const std::string& text) override;
    void drawTable(const zorbelio::SymbolTable& table) override;
    void setMessage(const std::string& text) override;
    void setStepCaption(const std::string& text) override;

    // DrawingSurface
    void setFontName(const std::string& name) override;
    void setTextColour(zorbelio::Colour colour) override;
    void moveTo(int x, int y) override;
    void printText(const std::string& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One printText() call, kept so the surface can be drawn again at a new size or ratio.
    struct Printed {
        QString text;
        QFont font;
        QColor colour;
        QPointF baseline;
    };

    // The drawing font for a face other than the symbol face, with its measures.
    struct Face {
        QFont font;
        qreal ascent = 0;
        qreal height = 0;
    };

    void quit();
    void markSkipTaskbar();
    void ensureSurface();
    void paintPrinted(QPainter& painter, const Printed& printed);

    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblResult = nullptr;
    QLabel* Label2 = nullptr;
    QTimer* tmrAni = nullptr;

    zorbelio::TableRenderer renderer;
    std::unique_ptr<zorbelio::StepSequencer> sequencer;

    QColor background;
    QImage surface;                          // made at the first drawing; transparent where nothing is drawn
    QList<Printed> printed;                  // everything drawn since the last clear
    QRect drawn;                             // the area that holds drawing, in logical pixels
    std::unique_ptr<QPainter> tablePainter;  // open on the surface while a table is drawn
    QRect tableArea;                         // what that drawing touched, repainted at its end
    bool symbolFace = false;                 // the current face is the symbol face
    std::string faceName;                    // the current face otherwise, as the renderer named it
    Face face;
    QColor textColour;
    QPoint position;
};
