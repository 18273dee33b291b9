// SPDX-License-Identifier: GPL-3.0-or-later
// ZORBELIO in a browser: makes the web face and hands it the page's events.
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <cstring>
#include <memory>
#include <string>

#include "web_face.h"

namespace {

zorbelio::web::WebFace* face = nullptr;

EM_BOOL onStep(int /*type*/, const EmscriptenMouseEvent* /*event*/, void* /*data*/) {
    face->step();
    return EM_TRUE;
}

EM_BOOL onExit(int /*type*/, const EmscriptenMouseEvent* /*event*/, void* /*data*/) {
    face->end();
    return EM_TRUE;
}

// A held key presses a button once: browsers click again at every repeat of Enter.
EM_BOOL onButtonKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* /*data*/) {
    const bool pressing = std::strcmp(event->key, "Enter") == 0 || std::strcmp(event->key, " ") == 0;
    return pressing && event->repeat ? EM_TRUE : EM_FALSE;  // true: the repeat does nothing
}

EM_BOOL onGridKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* /*data*/) {
    const bool modified = event->ctrlKey || event->altKey || event->metaKey || event->shiftKey;
    return !modified && face->gridKey(event->key) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onResize(int /*type*/, const EmscriptenUiEvent* /*event*/, void* /*data*/) {
    face->layout();
    return EM_FALSE;
}

}  // namespace

int main() {
    static zorbelio::web::WebFace theFace(std::make_unique<zorbelio::ClockRandomSource>());
    face = &theFace;
    emscripten_set_click_callback("#Command2", nullptr, EM_FALSE, onStep);
    emscripten_set_click_callback("#Command1", nullptr, EM_FALSE, onExit);
    emscripten_set_keydown_callback("#Command2", nullptr, EM_FALSE, onButtonKey);
    emscripten_set_keydown_callback("#Command1", nullptr, EM_FALSE, onButtonKey);
    emscripten_set_keydown_callback("#table", nullptr, EM_FALSE, onGridKey);
    // Rotation and the browser's zoom change the window's size in CSS pixels too.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    face->start();
    // The presses made while the module loaded, carried out now, in order: ESCI ends it all.
    const emscripten::val takeOver = emscripten::val::global("zorbelioTakeOver");
    if (takeOver.typeOf().as<std::string>() == "function") {
        const emscripten::val pressed = takeOver();
        if (pressed["exit"].as<bool>()) {
            face->end();
            return 0;
        }
        for (int steps = pressed["steps"].as<int>(); steps > 0; --steps) face->step();
    }
    return 0;  // the runtime stays, and the events do the rest
}
