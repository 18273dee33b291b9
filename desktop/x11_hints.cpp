// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 requests behind x11_hints.h, through Qt's own xcb connection.
#include "x11_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <array>
#include <cstdlib>
#include <xcb/xcb.h>
// xkb.h is C: one of its fields is named explicit.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace {

xcb_connection_t* connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t intern(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto cookie = xcb_get_geometry(connection, window);
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection, cookie, nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return root;
}

}  // namespace

namespace zorbelio::desktop {

void useDetectableAutoRepeat() {
    xcb_connection_t* c = connection();
    if (!c) return;
    // Qt has already enabled the XKB extension on its connection.
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const auto cookie = xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    std::free(xcb_xkb_per_client_flags_reply(c, cookie, nullptr));
}

void setSkipTaskbar(QWidget* window, bool skip) {
    xcb_connection_t* c = connection();
    if (!c || !window) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = intern(c, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skipping{intern(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                             intern(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (!window->isVisible()) {
        // Unmapped: the state goes on the window, and Qt keeps it when it adds its own
        // full-screen state at show(). Nothing to take off before the window was first shown.
        if (skip) {
            xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, skipping.size(),
                                skipping.data());
        }
    } else {
        // Mapped: the window manager owns the state; ask it to add or remove both.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = state;
        message.data.data32[0] = skip ? 1 : 0;  // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
        message.data.data32[1] = skipping[0];
        message.data.data32[2] = skipping[1];
        message.data.data32[3] = 1;  // from an application
        xcb_send_event(c, 0, rootOf(c, id), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(c);
}

}  // namespace zorbelio::desktop
