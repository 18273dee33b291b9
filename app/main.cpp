// SPDX-License-Identifier: GPL-3.0-or-later
// ZORBELIO: creates the application and the window, shows it and runs the event loop.
#include <QApplication>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "frmmain.h"

namespace {

constexpr const char* usage =
    "Usage: zorbelio [--fit]\n"
    "A special computer that reads your mind with a number trick (in Italian).\n"
    "\n"
    "  --fit        start with the design scaled to fill the screen\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Keys: Ctrl+Plus and Ctrl+Minus zoom in and out, between the design's own size and\n"
    "the screen's; Ctrl+0 returns to the size the program started with. Tab moves between\n"
    "the buttons (and, while a table is drawn, to the table, where the arrow keys move\n"
    "from cell to cell); Space or Enter presses a button; ESCI or Alt+F4 ends the program.\n";

// What the command line asks for; exitStatus >= 0 means: end now with that status.
struct Options {
    Stage::Start start = Stage::Start::design;
    int exitStatus = -1;
};

// Read before the toolkit starts, so that --help and a mistyped option need no display.
Options parseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fit") == 0) {
            options.start = Stage::Start::fit;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            options.exitStatus = EXIT_SUCCESS;
            return options;
        } else {
            std::fprintf(stderr, "zorbelio: %s '%s'; zorbelio --help lists the options\n",
                         argv[i][0] == '-' ? "unknown option" : "unexpected argument", argv[i]);
            options.exitStatus = 2;
            return options;
        }
    }
    return options;
}

QtMessageHandler toolkitHandler = nullptr;
bool starting = true;
QList<std::pair<QtMsgType, QString>> heldMessages;

// Qt's notice that it picked a runtime folder itself (seen when run as root, or under
// Xvfb with no session): harmless, and a normal run prints nothing.
bool isRuntimeDirNotice(const QString& message) {
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// The platform the toolkit starts on. Left to the user when they chose one; otherwise X11
// wherever an X display is there (on a Wayland desktop that is XWayland, where the window
// can be kept out of the taskbar), and Wayland where it is alone. Empty: no display at all.
QByteArray choosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return qgetenv("QT_QPA_PLATFORM").split(':').first();
    QByteArray platform;
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        platform = "xcb";
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        platform = "wayland";
    } else {
        return {};
    }
    qputenv("QT_QPA_PLATFORM", platform);
    return platform;
}

QByteArray platform;

// The one line for a platform that could not start: its plugin is not installed, or its
// display does not answer.
void reportPlatformFailure() {
    const bool missing = std::any_of(heldMessages.cbegin(), heldMessages.cend(), [](const auto& held) {
        return held.second.contains(QLatin1String("Could not find the Qt platform plugin"));
    });
    if (missing) {
        const char* package = platform == "wayland" ? " (the package qt6-wayland provides it)"
                              : platform == "xcb"   ? " (the package libqt6gui6 provides it)"
                                                    : "";
        std::fprintf(stderr, "zorbelio: Qt's platform plugin \"%s\" is not installed%s\n", platform.constData(),
                     package);
    } else if (platform == "xcb") {
        std::fprintf(stderr, "zorbelio: the X display %s does not answer\n", qgetenv("DISPLAY").constData());
    } else if (platform == "wayland") {
        std::fprintf(stderr, "zorbelio: the Wayland display %s does not answer\n",
                     qgetenv("WAYLAND_DISPLAY").constData());
    } else {
        std::fprintf(stderr, "zorbelio: Qt's platform \"%s\" could not start\n", platform.constData());
    }
}

// While the toolkit starts, its messages are held back: if its platform cannot start it
// aborts with advice that does not help, so that case gets one plain line instead.
void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting && type == QtFatalMsg) {
        reportPlatformFailure();
        std::_Exit(EXIT_FAILURE);
    }
    if (isRuntimeDirNotice(message)) return;
    if (starting) {
        heldMessages.append({type, message});
    } else {
        toolkitHandler(type, context, message);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    if (options.exitStatus >= 0) return options.exitStatus;
    // With no session bus, libdbus would start one (fork and exec dbus-launch) as soon as
    // the toolkit looks for the screen-reader bus. The program starts no other program: an
    // address libdbus cannot open turns that into a quiet "no bus". A desktop session sets
    // the variable, and the screen-reader bridge uses its bus as usual.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    platform = choosePlatform();
    if (platform.isEmpty()) {
        std::fputs(
            "zorbelio: no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set "
            "(to run it without a screen, for testing: xvfb-run zorbelio, from the package xvfb)\n",
            stderr);
        return EXIT_FAILURE;
    }
    // libwayland would say so itself, in a line of its own, and then the toolkit would fail.
    if (platform == "wayland" && !qgetenv("WAYLAND_DISPLAY").startsWith('/') &&
        qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::fprintf(stderr, "zorbelio: the Wayland display %s does not answer (XDG_RUNTIME_DIR is not set)\n",
                     qgetenv("WAYLAND_DISPLAY").constData());
        return EXIT_FAILURE;
    }
    toolkitHandler = qInstallMessageHandler(filterMessage);
    int toolkitArgc = 1;  // the options are ours, already read; the toolkit gets the name
    QApplication app(toolkitArgc, argv);
    starting = false;
    QGuiApplication::setDesktopFileName(QLatin1String(frmMain::applicationId));
    for (const auto& [type, message] : std::as_const(heldMessages)) toolkitHandler(type, {}, message);

    frmMain window(std::make_unique<zorbelio::ClockRandomSource>(), options.start);
    window.showCovering();
    return app.exec();
}
