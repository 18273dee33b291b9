// The window's layout, its display and drawing operations, and its ways out.
#include "frmmain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

#include "font_book.h"

using zorbelio::Colour;
using zorbelio::FontBook;

namespace {

// The design, in pixels at 96 dpi (15 twips per pixel); font sizes are points * 4/3.
constexpr const char* title = "ZORBELIO";
constexpr QSize designSize{800, 600};
constexpr QColor designBackground{0, 0, 128};
constexpr QColor designResultColour{0, 0, 128};
constexpr QColor messageColour{255, 255, 0};
constexpr QColor addressColour{0, 255, 255};

constexpr QRect stepButtonRect{645, 520, 123, 32};
constexpr QRect exitButtonRect{645, 561, 123, 32};
constexpr QRect messageRect{612, 120, 185, 363};
constexpr QRect resultRect{315, 244, 48, 53};
constexpr QPoint addressPos{3, 581};

constexpr int buttonPixels = 13;   // 9.75 pt
constexpr int messagePixels = 21;  // 15.75 pt
constexpr int resultPixels = 48;   // 36 pt
constexpr int addressPixels = 13;  // 9.75 pt
constexpr int drawingPixels = 27;  // 20.25 pt, bold

constexpr const char* stepCaption = "PROVACI";
constexpr const char* exitCaption = "ESCI";
constexpr const char* designMessage = "Io sono un computer speciale, capace di leggere il tuo pensiero...";
constexpr const char* address = "www.zorbelio.example";
constexpr const char* resultSpoken = "simbolo rivelato";  // what a screen reader says of lblResult
constexpr int animationInterval = 200;                    // milliseconds

QColor toQColor(Colour c) { return {c.red, c.green, c.blue}; }

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setForeground(label, colour);
    return label;  // labels never fill their background, so the surface shows through
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const QRect& rect) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(FontBook::instance().font(QLatin1String(FontBook::verdana), buttonPixels, true));
    button->setGeometry(rect);
    button->setAutoDefault(true);  // Enter activates the focused button, as Space does
    return button;
}

// The window's icon: the installed application icon, an eye in the program's colours,
// rendered at the sizes window managers and task switchers ask for.
QIcon makeIcon() {
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(frmMain::applicationId)));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The message as a screen reader should say it: its line breaks are pauses, not characters.
QString spoken(const QString& message) { return message.simplified(); }

}  // namespace

frmMain::frmMain(std::unique_ptr<zorbelio::RandomSource> random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), background(designBackground) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QLatin1String(title));
    setWindowIcon(makeIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills every pixel it is given
    resize(designSize);

    const FontBook& fonts = FontBook::instance();
    setFontName(zorbelio::TableRenderer::numberFace);  // the drawing font: "Arial", bold
    textColour = Qt::white;

    // Created in tab order: the step button, then the exit button; labels take no focus.
    Command2 = makeButton(this, "Command2", stepCaption, stepButtonRect);
    Command1 = makeButton(this, "Command1", exitCaption, exitButtonRect);
    setTabOrder(Command2, Command1);

    Label1 =
        makeLabel(this, "Label1", fonts.font(QLatin1String(FontBook::verdana), messagePixels, true), messageColour);
    Label1->setGeometry(messageRect);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setText(QString::fromUtf8(designMessage));
    Label1->setAccessibleName(spoken(Label1->text()));

    // The symbol font itself is loaded when the first symbol is shown, not at start-up.
    lblResult =
        makeLabel(this, "lblResult", fonts.font(QLatin1String(FontBook::wingdings), resultPixels), designResultColour);
    lblResult->setGeometry(resultRect);
    lblResult->setAlignment(Qt::AlignCenter);

    Label2 = makeLabel(this, "Label2", fonts.font(QLatin1String(FontBook::verdana), addressPixels, false, true),
                       addressColour);
    Label2->move(addressPos);
    Label2->setText(QLatin1String(address));
    Label2->adjustSize();

    tmrAni = new QTimer(this);
    tmrAni->setObjectName(QStringLiteral("tmrAni"));
    tmrAni->setInterval(animationInterval);

    connect(Command2, &QPushButton::clicked, this, [this] { sequencer->advance(); });
    connect(Command1, &QPushButton::clicked, this, &frmMain::quit);

    Command2->setFocus();

    // The window "loads": the sequencer sets the background and the greeting now.
    sequencer = std::make_unique<zorbelio::StepSequencer>(*this, std::move(random));
    sequencer->start();
}

frmMain::~frmMain() = default;

void frmMain::showCovering() {
    // Without a window manager, full screen means this geometry, kept when the screen resizes.
    setGeometry(screen()->geometry());
    connect(screen(), &QScreen::geometryChanged, this, qOverload<const QRect&>(&QWidget::setGeometry));
    winId();  // the native window exists now, still unmapped
    markSkipTaskbar();
    showFullScreen();
}

void frmMain::markSkipTaskbar() {
    // Qt has no request for this; on X11 the state goes on the window before it is
    // mapped, and Qt keeps it when it adds its own full-screen state at show().
    // Wayland and others have no such request: covering the screen is all there is.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const auto intern = [connection](const char* name) {
        auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    };
    const xcb_atom_t state = intern("_NET_WM_STATE");
    const xcb_atom_t skip[] = {intern("_NET_WM_STATE_SKIP_TASKBAR"), intern("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(winId()), state, XCB_ATOM_ATOM, 32,
                        2, skip);
    xcb_flush(connection);
}

void frmMain::quit() { QCoreApplication::quit(); }

// --- DisplayPort ---

void frmMain::setBackground(Colour colour) {
    // Every turn sets the same blue again: repaint the whole screen only for a real change.
    const QColor wanted = toQColor(colour);
    if (wanted == background) return;
    background = wanted;
    update();
}

void frmMain::clearSurface() {
    printed.clear();
    if (drawn.isEmpty()) return;
    QPainter p(&surface);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(drawn, Qt::transparent);
    update(drawn);
    drawn = QRect();
}

void frmMain::setResultVisible(bool visible) {
    lblResult->setVisible(visible);
    // The reveal starts the timer and the next turn stops it; it drives no animation.
    if (visible) {
        tmrAni->start();
    } else {
        tmrAni->stop();
    }
}

void frmMain::setResultColour(Colour colour) { setForeground(lblResult, toQColor(colour)); }

void frmMain::setResultText(const std::string& text) {
    const FontBook::Glyph glyph = FontBook::instance().symbol(QString::fromStdString(text), resultPixels);
    lblResult->setFont(glyph.font);
    lblResult->setText(glyph.text);
    lblResult->setAccessibleName(glyph.text.isEmpty() ? QString() : QString::fromUtf8(resultSpoken));
    lblResult->adjustSize();  // keeps the top-left corner
}

void frmMain::drawTable(const zorbelio::SymbolTable& table) {
    // One painter and one repaint for the 200 texts of a table.
    ensureSurface();
    tablePainter = std::make_unique<QPainter>(&surface);
    renderer.render(table, *this);
    tablePainter.reset();
    update(tableArea);
    tableArea = QRect();
}

void frmMain::setMessage(const std::string& text) {
    Label1->setText(QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    Label1->setAccessibleName(spoken(Label1->text()));
}

void frmMain::setStepCaption(const std::string& text) { Command2->setText(QString::fromStdString(text)); }

// --- DrawingSurface ---

void frmMain::setFontName(const std::string& name) {
    symbolFace = name == FontBook::wingdings;
    if (symbolFace || name == faceName) return;
    faceName = name;
    face.font = FontBook::instance().font(QString::fromStdString(name), drawingPixels, true);
    face.height = 0;  // measured at the first print: loading the font file can wait till then
}

void frmMain::setTextColour(Colour colour) { textColour = toQColor(colour); }

void frmMain::moveTo(int x, int y) { position = QPoint(x, y); }

void frmMain::printText(const std::string& text) {
    if (!symbolFace && face.height == 0) {
        const QFontMetricsF metrics(face.font);
        face.ascent = metrics.ascent();
        face.height = metrics.height();
    }
    Printed item{QString::fromStdString(text), face.font, textColour, {}};
    qreal ascent = face.ascent;
    qreal height = face.height;
    QRectF extent;  // what the text may touch, relative to its baseline
    if (symbolFace) {
        const FontBook::Glyph glyph = FontBook::instance().symbol(item.text, drawingPixels, true);
        item.text = glyph.text;
        item.font = glyph.font;
        ascent = glyph.ascent;
        height = glyph.height;
        extent = glyph.extent;
    } else {
        extent = QRectF(0, -ascent, QFontMetricsF(item.font).horizontalAdvance(item.text), height);
    }
    item.baseline = QPointF(position.x(), position.y() + ascent);

    // Bold glyphs may reach a little past their cell: mark a margin around it.
    const QRect area = extent.translated(item.baseline).toAlignedRect().adjusted(-2, -2, 2, 2);
    drawn |= area;
    if (tablePainter) {
        paintPrinted(*tablePainter, item);
        tableArea |= area;
    } else {
        ensureSurface();
        QPainter painter(&surface);
        paintPrinted(painter, item);
        update(area);
    }
    printed.append(std::move(item));

    position = QPoint(0, position.y() + qCeil(height));
}

void frmMain::paintPrinted(QPainter& painter, const Printed& item) {
    painter.setFont(item.font);
    painter.setPen(item.colour);
    painter.drawText(item.baseline, item.text);
}

void frmMain::ensureSurface() {
    const qreal ratio = devicePixelRatioF();
    QSize logical = size().expandedTo(designSize);
    if (!surface.isNull()) {
        logical = logical.expandedTo(surface.deviceIndependentSize().toSize());
        if (surface.devicePixelRatio() == ratio && surface.deviceIndependentSize().toSize() == logical) return;
    }
    // New size or pixel ratio: draw everything again at full resolution, not scaled.
    surface = QImage(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    for (const Printed& item : std::as_const(printed)) paintPrinted(painter, item);
}

// --- events ---

void frmMain::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    p.fillRect(area, background);
    if (drawn.intersects(area)) {
        ensureSurface();  // the pixel ratio may have changed since it was drawn
        const qreal ratio = surface.devicePixelRatio();
        const QRect part = drawn & area;
        p.drawImage(part, surface,
                    QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio));
    }
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!surface.isNull()) ensureSurface();  // before the first drawing there is nothing to keep
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    quit();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // Alt+F4 closes the window even where no window manager offers it.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
