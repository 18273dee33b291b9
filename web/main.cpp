// SPDX-License-Identifier: GPL-3.0-or-later
// ZORBELIO in a browser: makes the web face and hands it the page's events.
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design.h"
#include "input.h"
#include "language.h"
#include "page_text.h"
#include "translations.h"
#include "web_face.h"

namespace {

zorbelio::web::WebFace* face = nullptr;
zorbelio::HeldKey held;  // the pressing key held on a button

// A click, a tap, Enter or Space on a button, at the event's time: a second press of a double
// tap is none.
EM_BOOL onStep(int /*type*/, const EmscriptenMouseEvent* event, void* /*data*/) {
    face->press(zorbelio::Control::stepButton, event->timestamp);
    return EM_TRUE;
}

EM_BOOL onExit(int /*type*/, const EmscriptenMouseEvent* event, void* /*data*/) {
    face->press(zorbelio::Control::exitButton, event->timestamp);
    return EM_TRUE;
}

// A held key presses a button once: browsers click again at every repeat of Enter.
EM_BOOL onButtonKey(int type, const EmscriptenKeyboardEvent* event, void* /*data*/) {
    if (type == EMSCRIPTEN_EVENT_KEYUP) {
        held.released(event->key, event->repeat);
        return EM_FALSE;
    }
    return held.pressed(event->key, event->repeat) ? EM_FALSE : EM_TRUE;  // true: the repeat does nothing
}

EM_BOOL onButtonBlur(int /*type*/, const EmscriptenFocusEvent* /*event*/, void* /*data*/) {
    held.reset();  // its key's release goes elsewhere
    return EM_FALSE;
}

// A press on the grid moves no focus: the current cell is the keyboard's.
EM_BOOL onGridPress(int /*type*/, const EmscriptenMouseEvent* /*event*/, void* /*data*/) { return EM_TRUE; }

EM_BOOL onGridKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* /*data*/) {
    const zorbelio::Modifiers held{.control = event->ctrlKey != 0,
                                   .alt = event->altKey != 0,
                                   .meta = event->metaKey != 0,
                                   .shift = event->shiftKey != 0};
    return face->gridKey(event->key, held) ? EM_TRUE : EM_FALSE;
}

// "#NAME", the selector of a control's element (names are short), made without allocating.
std::array<char, 32> selector(zorbelio::Control control) {
    std::array<char, 32> text{'#'};
    std::strncpy(text.data() + 1, zorbelio::design::control(control).name, text.size() - 2);
    return text;
}

EM_BOOL onResize(int /*type*/, const EmscriptenUiEvent* /*event*/, void* /*data*/) {
    face->layout();
    return EM_FALSE;
}

// The page's language's messages, as the boot script hands them over from its file ([italian,
// text] pairs; null for Italian), for the core's translated().
void provideCatalogue(const emscripten::val& catalogue) {
    if (!catalogue.isArray()) return;
    std::vector<std::pair<std::string, std::string>> messages;
    const int count = catalogue["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const emscripten::val message = catalogue[i];
        messages.emplace_back(message[0].as<std::string>(), message[1].as<std::string>());
    }
    const auto lang = emscripten::val::global("document")["documentElement"]["lang"].as<std::string>();
    if (const auto language = zorbelio::languageFor(lang)) {
        zorbelio::catalogue::provideTranslations(*language, std::move(messages));
    }
}

}  // namespace

int main() {
    // The presses of PROVACI made while the module loaded, to be carried out once it has
    // started, and the time of the last, with the page's calls the module shares (its message,
    // its ending); none when the page has ended meanwhile (ESCI): then nothing starts.
    const emscripten::val takeOver = emscripten::val::global("zorbelioTakeOver");
    if (takeOver.typeOf().as<std::string>() != "function") return 0;
    const emscripten::val pressed = takeOver();
    if (pressed.isNull()) return 0;
    // The page's language's messages, from its file (none for Italian, the program's own), before
    // anything is said in it.
    try {
        provideCatalogue(pressed["catalogue"]);
    } catch (const std::exception&) {
        return 1;  // no memory for them: the module cannot start
    }
    static zorbelio::web::WebFace theFace(std::make_unique<zorbelio::ClockRandomSource>(), pressed);
    face = &theFace;
    const auto step = selector(zorbelio::Control::stepButton);
    const auto exit = selector(zorbelio::Control::exitButton);
    emscripten_set_click_callback(step.data(), nullptr, EM_FALSE, onStep);
    emscripten_set_click_callback(exit.data(), nullptr, EM_FALSE, onExit);
    for (const auto* button : {&step, &exit}) {
        emscripten_set_keydown_callback(button->data(), nullptr, EM_FALSE, onButtonKey);
        emscripten_set_keyup_callback(button->data(), nullptr, EM_FALSE, onButtonKey);
        emscripten_set_blur_callback(button->data(), nullptr, EM_FALSE, onButtonBlur);
    }
    static const std::string grid = std::string("#") + zorbelio::web::ids::grid;
    emscripten_set_keydown_callback(grid.c_str(), nullptr, EM_FALSE, onGridKey);
    emscripten_set_mousedown_callback(grid.c_str(), nullptr, EM_FALSE, onGridPress);
    // Rotation and the browser's zoom change the window's size in CSS pixels too.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    face->start();
    for (int steps = pressed["steps"].as<int>(); steps > 0; --steps) face->step();
    return 0;  // the runtime stays, and the events do the rest
}
