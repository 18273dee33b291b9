// SPDX-License-Identifier: GPL-3.0-or-later
// The page's elements as the trick's display, its canvas as the drawing surface, and the
// accessible grid over the canvas.
#include "web_face.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "design.h"
#include "page_text.h"
#include "pictographs.h"
#include "spoken.h"

namespace zorbelio::web {

namespace {

using emscripten::val;

// The page's own fonts (subsets of the Debian fonts, see zorbelio.css) for each designed face.
std::string family(const std::string& face) {
    if (face == design::arial) return "\"Zorbelio Arial\"";
    if (face == design::verdana) return "\"Zorbelio Verdana\"";
    return "\"Zorbelio Symbols\"";
}

constexpr const char* endedText = "ZORBELIO ha finito. Ricarica la pagina per giocare ancora.";

val document() { return val::global("document"); }
val byId(const char* id) { return document().call<val>("getElementById", std::string(id)); }
std::string px(int pixels) { return std::to_string(pixels) + "px"; }
double pixelRatio() { return val::global("window")["devicePixelRatio"].as<double>(); }
int devicePixels(double cssPixels, double ratio) { return static_cast<int>(std::lround(cssPixels * ratio)); }

// The canvas fonts are loaded when first asked for; until then a fallback would draw.
std::string canvasFont(const std::string& face, int pixels) { return "bold " + px(pixels) + " " + family(face); }
bool canvasFontsLoaded() {
    const val fonts = document()["fonts"];
    return fonts.call<bool>("check", canvasFont(design::arial, design::drawingPixels)) &&
           fonts.call<bool>("check", canvasFont(design::wingdings, design::drawingPixels), std::string("\u264F\u0950"));
}

void repaintWhenLoaded(void* face) { static_cast<WebFace*>(face)->repaint(); }
EM_BOOL repaintInFrame(double /*time*/, void* face) {
    static_cast<WebFace*>(face)->repaint();
    return EM_FALSE;  // once
}

// "ArrowLeft" and the rest, as the grid's moves.
bool moveFor(const std::string& key, TableModel::Move& move) {
    if (key == "ArrowLeft")
        move = TableModel::Move::left;
    else if (key == "ArrowRight")
        move = TableModel::Move::right;
    else if (key == "ArrowUp")
        move = TableModel::Move::up;
    else if (key == "ArrowDown")
        move = TableModel::Move::down;
    else if (key == "Home")
        move = TableModel::Move::home;
    else if (key == "End")
        move = TableModel::Move::end;
    else
        return false;
    return true;
}

}  // namespace

WebFace::WebFace(std::unique_ptr<RandomSource> random)
    : face_(design::arial), sequencer_(std::make_unique<StepSequencer>(*this, std::move(random))) {}

void WebFace::start() {
    // Ask for the canvas's fonts now, so that they are there when the first table is drawn.
    const val fonts = document()["fonts"];
    fonts.call<val>("load", canvasFont(design::arial, design::drawingPixels));
    fonts.call<val>("load", canvasFont(design::wingdings, design::drawingPixels), std::string("\u264F\u0950"));
    // The greeting and the address are the page's own (its first frame); the grid is made
    // once, and hidden until a deal.
    buildGrid();
    layout();
    sequencer_->start();
    byId("frmMain").call<void>("removeAttribute", std::string("aria-busy"));
}

void WebFace::place(const char* id, const Rect& designBox) const {
    const Rect box = viewport_.map(designBox);
    val style = byId(id)["style"];
    style.set("left", px(box.x));
    style.set("top", px(box.y));
    style.set("width", px(box.width));
    style.set("height", px(box.height));
}

void WebFace::layout() {
    if (ended_) return;
    const val window = val::global("window");
    viewport_.setWindowSize({.width = window["innerWidth"].as<int>(), .height = window["innerHeight"].as<int>()});
    // The sizes every control's style reads (zorbelio.css), in CSS pixels.
    val root = document()["documentElement"]["style"];
    root.call<void>("setProperty", std::string("--button-font"), px(viewport_.pixels(design::buttonPixels)));
    root.call<void>("setProperty", std::string("--message-font"), px(viewport_.pixels(design::messagePixels)));
    root.call<void>("setProperty", std::string("--address-font"), px(viewport_.pixels(design::addressPixels)));
    root.call<void>("setProperty", std::string("--result-font"), px(viewport_.pixels(design::resultPixels)));
    root.call<void>("setProperty", std::string("--focus-width"),
                    px(std::max(design::focusMinimumWidth, viewport_.pixels(design::focusWidth))));
    place("Command2", design::stepButton);
    place("Command1", design::exitButton);
    place("Label1", design::message);
    const Point address = viewport_.map(design::address);
    val addressStyle = byId("Label2")["style"];
    addressStyle.set("left", px(address.x));
    addressStyle.set("top", px(address.y));
    placeResult();
    place("tableCanvas", design::tableArea);
    placeGrid();
    paintTable();
}

void WebFace::placeResult() const {
    const Point corner = viewport_.map(design::result.topLeft());
    val style = byId("lblResult")["style"];
    style.set("left", px(corner.x));
    style.set("top", px(corner.y));
}

void WebFace::paintTable() {
    if (paintAsked_ || ended_) return;
    paintAsked_ = true;
    emscripten_request_animation_frame(repaintInFrame, this);
}

void WebFace::repaint() {
    paintAsked_ = false;
    if (ended_) return;
    val canvas = byId("tableCanvas");
    const double ratio = pixelRatio();
    const Rect area = viewport_.map(design::tableArea);
    // The canvas holds device pixels: text drawn at the device's own resolution, never scaled.
    const int width = devicePixels(area.width, ratio);
    const int height = devicePixels(area.height, ratio);
    if (canvas["width"].as<int>() != width) canvas.set("width", width);
    if (canvas["height"].as<int>() != height) canvas.set("height", height);
    val context = canvas.call<val>("getContext", std::string("2d"));
    context.call<void>("clearRect", 0, 0, width, height);
    if (printed_.empty()) return;
    if (!canvasFontsLoaded()) {
        emscripten_set_timeout(repaintWhenLoaded, 50, this);
        return;
    }
    const int pixels = devicePixels(viewport_.pixels(design::drawingPixels), ratio);
    // Face by face, so that the font and its measures are set once each, not at every print.
    for (const char* face : {design::arial, design::wingdings}) {
        const bool symbols = face == std::string(design::wingdings);
        context.set("font", canvasFont(face, pixels));
        // The top of the character cell is the font's ascent above the baseline, as on the desktop.
        const auto ascent = context.call<val>("measureText", std::string(" "))["fontBoundingBoxAscent"].as<double>();
        std::string fill;
        for (const Printed& item : printed_) {
            if ((item.face == design::wingdings) != symbols) continue;
            if (cssColour(item.colour) != fill) {
                fill = cssColour(item.colour);
                context.set("fillStyle", fill);
            }
            // Each cell's corner on a whole device pixel, so that every cell of a symbol looks the same.
            const Point corner = viewport_.map(item.position);
            context.call<void>("fillText", item.text, devicePixels(corner.x - area.x, ratio),
                               devicePixels(corner.y - area.y, ratio) + static_cast<int>(std::lround(ascent)));
        }
    }
}

void WebFace::buildGrid() {
    // 17 rows of up to 6 cells, made once; each deal renames them.
    val grid = byId("table");
    grid.call<void>("setAttribute", std::string("aria-label"), std::string(design::tableName));
    const TableModel layout(SymbolTable{});
    val row = val::null();
    for (const TableCell& cell : layout.cells()) {
        cellBoxes_.push_back(cell.box);
        if (cell.column == 0) {
            row = document().call<val>("createElement", std::string("div"));
            row.call<void>("setAttribute", std::string("role"), std::string("row"));
            grid.call<void>("appendChild", row);
        }
        val element = document().call<val>("createElement", std::string("div"));
        element.call<void>("setAttribute", std::string("role"), std::string("gridcell"));
        element.set("id", "cell" + std::to_string(cell.number));
        element.set("tabIndex", -1);
        row.call<void>("appendChild", element);
        cells_.push_back(element);
    }
}

void WebFace::placeGrid() {
    const Rect area = viewport_.map(design::tableArea);
    for (std::size_t number = 0; number < cells_.size(); ++number) {
        const Rect box = viewport_.map(cellBoxes_[number]);
        val style = cells_[number]["style"];
        style.set("left", px(box.x - area.x));
        style.set("top", px(box.y - area.y));
        style.set("width", px(box.width));
        style.set("height", px(box.height));
    }
}

void WebFace::focusCell(int index, bool move) {
    cell(current_).set("tabIndex", -1);
    current_ = index;
    cell(current_).set("tabIndex", 0);
    if (move) cell(current_).call<void>("focus");
}

bool WebFace::gridKey(const std::string& key) {
    TableModel::Move move{};
    if (table_.empty() || !moveFor(key, move)) return false;
    focusCell(table_.moved(current_, move), true);
    return true;
}

void WebFace::end() {
    ended_ = true;
    emscripten_html5_remove_all_event_listeners();
    sequencer_.reset();
    // A page cannot close a tab the user opened; an installed app's window it can.
    val main = byId("frmMain");
    main.set("textContent", std::string());
    val ended = document().call<val>("createElement", std::string("p"));
    ended.set("id", "ended");
    ended.call<void>("setAttribute", std::string("role"), std::string("status"));
    ended.set("textContent", std::string(endedText));
    main.call<void>("appendChild", ended);
    val::global("window").call<void>("close");
}

// --- DisplayPort ---

void WebFace::setBackground(Colour colour) { document()["body"]["style"].set("backgroundColor", cssColour(colour)); }

void WebFace::clearSurface() {
    printed_.clear();
    const bool hadTable = !table_.empty();
    table_ = TableModel();
    paintTable();
    if (!hadTable) return;
    val grid = byId("table");
    // The table goes: so does the focus it had.
    if (grid.call<bool>("contains", document()["activeElement"])) byId("Command2").call<void>("focus");
    grid.set("hidden", true);
}

void WebFace::setResultVisible(bool visible) { byId("lblResult").set("hidden", !visible); }

void WebFace::setResultColour(Colour colour) { byId("lblResult")["style"].set("color", cssColour(colour)); }

void WebFace::setResultText(const std::string& text) {
    resultSymbol_ = text;
    val result = byId("lblResult");
    result.set("textContent", pictographText(text));
    result.call<void>("setAttribute", std::string("aria-label"), spokenResult(text));
}

void WebFace::drawTable(const SymbolTable& table) {
    table_ = TableModel(table);
    renderer_.render(table_, *this);
    for (const TableCell& entry : table_.cells()) cell(entry.number).set("textContent", entry.name);
    byId("table").set("hidden", false);
    focusCell(0, false);
    paintTable();
}

void WebFace::setMessage(const std::string& text) {
    byId("messageShown").set("textContent", shownText(text));
    // What the live region reads out: the words, with the symbol's name at the reveal (the
    // symbol is set only for the reveal, just before its message).
    byId("messageSpoken")
        .set("textContent", resultSymbol_.empty() ? spoken(text) : spokenReveal(text, symbolName(resultSymbol_)));
}

void WebFace::setStepCaption(const std::string& text) { byId("Command2").set("textContent", text); }

// --- DrawingSurface ---

void WebFace::setFontName(const std::string& name) { face_ = name; }
void WebFace::setTextColour(Colour colour) { colour_ = colour; }
void WebFace::moveTo(int x, int y) { position_ = {.x = x, .y = y}; }

void WebFace::printText(const std::string& text) {
    printed_.push_back({face_ == design::wingdings ? pictographText(text) : text, face_, colour_, position_});
}

}  // namespace zorbelio::web
