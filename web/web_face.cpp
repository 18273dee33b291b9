// SPDX-License-Identifier: GPL-3.0-or-later
// The screen on the page's elements, its display list on the canvas, and the accessible grid
// over the canvas.
#include "web_face.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "design.h"
#include "fonts.h"
#include "input.h"
#include "page_text.h"
#include "painting.h"

namespace zorbelio::web {

namespace {

using emscripten::val;

val document() { return val::global("document"); }
val byId(const char* id) { return document().call<val>("getElementById", std::string(id)); }
val byId(Control control) { return byId(design::control(control).name); }
double pixelRatio() { return val::global("window")["devicePixelRatio"].as<double>(); }
int devicePixels(double cssPixels, double ratio) { return static_cast<int>(std::lround(cssPixels * ratio)); }

// The canvas's faces, which the boot script made from their files before the module started:
// any that a change of the page took away put back.
void keepCanvasFonts() { val::global("zorbelioCanvasFonts")(); }

EM_BOOL repaintInFrame(double /*time*/, void* face) {
    static_cast<WebFace*>(face)->repaint();
    return EM_FALSE;  // once
}

EM_BOOL revealInFrame(double time, void* face) {
    return static_cast<WebFace*>(face)->revealStep(time) ? EM_TRUE : EM_FALSE;
}

// Whether the browser asks for less motion (the system's setting, as it has it now).
Motion browserMotion() {
    const bool less = val::global("window")
                          .call<val>("matchMedia", std::string("(prefers-reduced-motion: reduce)"))["matches"]
                          .as<bool>();
    return less ? Motion::reduced : Motion::full;
}

// An element's place: its left or right edge as `across` has it (the other edge's own, or auto
// over the stylesheet's where the layout is mirrored), its box's top, and its box's size unless
// it is sized to its text.
void setBox(const val& element, const Rect& box, const Layout::Across<int>& across, bool sizedToText, bool mirrored) {
    val style = element["style"];
    style.set("left", across.fromRight ? std::string("auto") : px(across.distance));
    style.set("right", across.fromRight ? px(across.distance) : std::string(mirrored ? "auto" : ""));
    style.set("top", px(box.y));
    style.set("width", sizedToText ? std::string() : px(box.width));
    style.set("height", sizedToText ? std::string() : px(box.height));
}

// An element at a box the layout sizes, from its parent's left edge.
void setBox(const val& element, const Rect& box) {
    setBox(element, box, {.fromRight = false, .distance = box.x}, false, false);
}

}  // namespace

namespace {

// The language the page's first frame is in: <html lang>, which the page sets from its address
// before it shows anything.
Language pageLanguage() {
    const auto lang = document()["documentElement"]["lang"].as<std::string>();
    return languageFor(lang).value_or(Language::italian);
}

// The time of the boot script's last step, as its take-over hands it over, if it made one.
std::optional<double> carriedStep(const val& page) {
    const val lastStep = page["lastStep"];
    if (!lastStep.isNumber()) return std::nullopt;
    return lastStep.as<double>();
}

}  // namespace

WebFace::WebFace(std::unique_ptr<RandomSource> random, emscripten::val page)
    : Screen(pageLanguage()),
      page_(std::move(page)),
      sequencer_(std::make_unique<StepSequencer>(*this, std::move(random))),
      presses_(std::in_place, *sequencer_, carriedStep(page_)) {}

void WebFace::start() {
    // The greeting and the address are the page's own (its first frame); the grid is made
    // once, and hidden until a deal.
    buildGrid();
    layout();
    sequencer_->start();
    byId(ids::page).call<void>("removeAttribute", std::string("aria-busy"));
    // The choice of language shows once placed, while the core offers it.
    if (state().languageChoice) byId(ids::languages).set("hidden", false);
}

void WebFace::layout() {
    if (ended_) return;
    const val window = val::global("window");
    viewport_.setWindowSize({.width = window["innerWidth"].as<int>(), .height = window["innerHeight"].as<int>()});
    // The notch and the rounded corners of a phone, as the page's probe of them measures them.
    const val probe = window.call<val>("getComputedStyle", byId(ids::safeArea));
    const auto inset = [&probe](const char* side) {
        return val::global("parseFloat")(probe[std::string("padding") + side]).as<double>();
    };
    insets_.insetLeft = inset("Left");
    insets_.insetTop = inset("Top");
    insets_.insetRight = inset("Right");
    insets_.insetBottom = inset("Bottom");
    place(layoutNow());
    askRepaint();
}

void WebFace::place(const Layout& layout) const {
    document()["documentElement"]["style"].call<void>("setProperty", std::string("--focus-width"),
                                                      px(layout.focusWidth()));
    for (const design::ControlDesign& control : design::controls) {
        const Layout::Placement placed = layout.place(control.control);
        val element = byId(control.name);
        setBox(element, placed.box, layout.across(control.control), layout.sizedToText(control.control),
               layout.mirrored());
        element["style"].set("fontSize", px(placed.fontPixels));
    }
    centreResult(layout);
    // The grid lies on the canvas, and each of its cells on its drawn cell.
    setBox(byId(ids::grid), layout.box(Control::table));
    for (std::size_t number = 0; number < cells_.size(); ++number) {
        setBox(cells_[number], layout.cellInTable(static_cast<int>(number)));
    }
    if (state().languageChoice) placeChoice(layout.languageChoice());
}

void WebFace::placeChoice(const Layout::LanguageChoice& choice) const {
    // The choice lies on its room, each language's link (the page's, in the order of
    // `languages`) at its box in the room, by its name's lines; on the smallest phones the room
    // scrolls, the keyboard's link kept in view.
    val nav = byId(ids::languages);
    setBox(nav, choice.room);
    nav["style"].set("overflowY", choice.scrolls ? "auto" : "");
    const val links = nav["children"];
    for (std::size_t k = 0; k < choice.items.size(); ++k) {
        const Layout::ChoiceItem& item = choice.items[k];
        val link = links[static_cast<int>(k)];
        Rect box = item.box;
        box.x -= choice.room.x;
        box.y -= choice.room.y;
        setBox(link, box);
        link["style"].set("fontSize", px(choice.fontPixels));
        if (link["textContent"].as<std::string>() != item.label) link.set("textContent", item.label);
    }
    const val focused = document()["activeElement"];
    if (choice.scrolls && nav.call<bool>("contains", focused)) {
        val where = val::object();
        where.set("block", "nearest");
        focused.call<void>("scrollIntoView", where);
    }
}

void WebFace::askRepaint() {
    if (paintAsked_ || ended_) return;
    paintAsked_ = true;
    emscripten_request_animation_frame(repaintInFrame, this);
}

void WebFace::repaint() {
    paintAsked_ = false;
    if (ended_) return;
    const Layout layout = layoutNow();
    val canvas = byId(Control::table);
    const double ratio = pixelRatio();
    const Rect area = layout.box(Control::table);
    // The canvas holds device pixels: text drawn at the device's own resolution, never scaled.
    const int width = devicePixels(area.width, ratio);
    const int height = devicePixels(area.height, ratio);
    if (canvas["width"].as<int>() != width) canvas.set("width", width);
    if (canvas["height"].as<int>() != height) canvas.set("height", height);
    val context = canvas.call<val>("getContext", std::string("2d"));
    context.call<void>("clearRect", 0, 0, width, height);
    const DisplayList& drawing = state().drawing;
    if (drawing.empty()) return;
    keepCanvasFonts();
    const Painting painting(drawing, layout);
    const int pixels = devicePixels(painting.pixels(), ratio);
    // Font by font, so that the font and its measures are set once each, not at every print.
    for (const Painting::Font& font : painting.fonts()) {
        context.set("font", cssFont(font.face.c_str(), pixels, font.bold, false));
        // The top of the character cell is the font's ascent above the baseline.
        const auto ascent = context.call<val>("measureText", std::string(" "))["fontBoundingBoxAscent"].as<double>();
        std::string fill;
        for (const std::size_t k : font.texts) {
            const DrawnText& item = drawing.items()[k];
            if (cssColour(item.colour) != fill) {
                fill = cssColour(item.colour);
                context.set("fillStyle", fill);
            }
            // Each cell's corner on a whole device pixel too.
            const Point corner = painting.texts()[k].corner;
            context.call<void>("fillText", item.shown, devicePixels(corner.x, ratio),
                               devicePixels(corner.y, ratio) + static_cast<int>(std::lround(ascent)));
        }
    }
}

void WebFace::buildGrid() {
    // 17 rows of up to 6 cells, made once; each deal renames them.
    val table = byId(ids::grid);
    table.call<void>("setAttribute", std::string("aria-label"), state().tableName);
    val row = val::null();
    const TableModel grid(SymbolTable{});
    for (const TableCell& cell : grid.cells()) {
        if (cell.column == 0) {
            row = document().call<val>("createElement", std::string("div"));
            row.call<void>("setAttribute", std::string("role"), std::string("row"));
            table.call<void>("appendChild", row);
        }
        val element = document().call<val>("createElement", std::string("div"));
        element.call<void>("setAttribute", std::string("role"), std::string("gridcell"));
        element.set("id", ids::cellPrefix + std::to_string(cell.number));
        element.set("tabIndex", -1);
        row.call<void>("appendChild", element);
        cells_.push_back(element);
    }
}

void WebFace::focusCell(bool move) {
    cell(focused_).set("tabIndex", -1);
    focused_ = state().currentCell;
    cell(focused_).set("tabIndex", 0);
    if (move) cell(focused_).call<void>("focus");
}

void WebFace::end() {
    ended_ = true;
    emscripten_html5_remove_all_event_listeners();
    presses_.reset();
    sequencer_.reset();
    page_["end"]();  // the boot script's ending, the page's one
}

// --- the screen's changes ---

void WebFace::showChange(Part part) {
    const ScreenState& shown = state();
    switch (part) {
    case Part::background: document()["body"]["style"].set("backgroundColor", cssColour(shown.background)); break;
    case Part::message:
        page_["showMessage"](shown.message, shown.spokenMessage);  // the live region reads the second
        break;
    case Part::stepCaption: byId(Control::stepButton).set("textContent", shown.stepCaption); break;
    case Part::result: showResult(); break;
    case Part::reveal: startReveal(); break;
    case Part::table: showTable(); break;
    case Part::currentCell: focusCell(true); break;
    }
}

void WebFace::showResult() {
    const ResultView& result = state().result;
    val label = byId(Control::result);
    label.set("hidden", !result.showing());  // an empty label is no picture for a reader
    label["style"].set("color", cssColour(result.colour));
    label.set("textContent", result.pictograph);
    label.call<void>("setAttribute", std::string("aria-label"), result.spoken);
    centreResult(layoutNow());
    if (!result.showing()) {
        reveal_.stop();  // the frame loop stops at its next frame
        showFrame(RevealFrame{});
    }
}

void WebFace::centreResult(const Layout& layout) const {
    val style = byId(Control::result)["style"];
    const std::string& pictograph = state().result.pictograph;
    if (!layout.resultCentred() || pictograph.empty()) {
        for (const char* property : {"lineHeight", "textAlign", "marginLeft", "marginTop"}) style.set(property, "");
        return;
    }
    // One line as tall as the box, its text centred: the symbol face's baseline lies where its
    // line's ascent and descent, centred in the box, put it. The pictograph's own ink is then
    // moved onto the box's centre, as the core has it.
    const Layout::Placement placed = layout.place(Control::result);
    style.set("lineHeight", px(placed.box.height));
    style.set("textAlign", "center");
    val context = byId(Control::table).call<val>("getContext", std::string("2d"));
    keepCanvasFonts();
    const design::ControlDesign& designed = design::control(Control::result);
    context.set("font", cssFont(designed.face, placed.fontPixels, designed.bold, designed.italic));
    const val measured = context.call<val>("measureText", pictograph);
    const auto measure = [&measured](const char* name) { return measured[name].as<double>(); };
    const Layout::Offset shift = Layout::inkCentring({.advance = measure("width"),
                                                      .ascent = measure("fontBoundingBoxAscent"),
                                                      .descent = measure("fontBoundingBoxDescent"),
                                                      .ink = {.left = -measure("actualBoundingBoxLeft"),
                                                              .top = -measure("actualBoundingBoxAscent"),
                                                              .right = measure("actualBoundingBoxRight"),
                                                              .bottom = measure("actualBoundingBoxDescent")}});
    style.set("marginLeft", px(static_cast<int>(std::lround(shift.x))));
    style.set("marginTop", px(static_cast<int>(std::lround(shift.y))));
}

void WebFace::startReveal() {
    showFrame(reveal_.start(emscripten_performance_now(), browserMotion()));
    if (!reveal_.running() || revealLoop_) return;  // a loop still asked for runs this one too
    emscripten_request_animation_frame_loop(revealInFrame, this);
    revealLoop_ = true;
}

bool WebFace::revealStep(double time) {
    if (ended_) reveal_.stop();
    if (reveal_.running()) showFrame(reveal_.step(time));
    revealLoop_ = reveal_.running();
    return revealLoop_;
}

void WebFace::showFrame(const RevealFrame& frame) const {
    // Scaled about its centre and faded: its box, and everything else on the page, stay put.
    val style = byId(Control::result)["style"];
    style.set("transform", frame.atRest() ? std::string() : "scale(" + std::to_string(frame.scale) + ")");
    style.set("opacity", frame.atRest() ? std::string() : std::to_string(frame.opacity));
}

void WebFace::showTable() {
    const TableModel& table = state().table;
    val grid = byId(ids::grid);
    if (table.empty()) {
        // The table goes: so does the focus it had.
        if (grid.call<bool>("contains", document()["activeElement"])) byId(focusWhenTableGoes).call<void>("focus");
        grid.set("hidden", true);
    } else {
        for (const TableCell& entry : table.cells()) cell(entry.number).set("textContent", entry.name);
        grid.set("hidden", false);
        // The choice of language is the greeting's: once a turn has begun, it goes and is laid out
        // no more.
        if (!state().languageChoice) byId(ids::languages).set("hidden", true);
        focusCell(false);
    }
    askRepaint();
}

}  // namespace zorbelio::web
