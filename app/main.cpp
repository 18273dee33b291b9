// SPDX-License-Identifier: GPL-3.0-or-later
// ZORBELIO: reads the command line, prepares the environment and the display, creates the
// application and the window, shows it and runs the event loop.
#include <QApplication>
#include <QPixmapCache>
#include <cstdlib>

#include "app_icon.h"
#include "command_line.h"
#include "failure_lines.h"
#include "frmmain.h"
#include "platform_choice.h"
#include "session_setup.h"
#include "toolkit_messages.h"
#include "x11_hints.h"

using namespace zorbelio::desktop;
using namespace zorbelio::start;

int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    if (options.exitStatus >= 0) return options.exitStatus;
    chooseUtf8CharacterType();
    chooseSessionBus();
    // X11 or Wayland, whichever display answers: each failure is one line, not Qt's advice.
    const PlatformChoice choice = choosePlatform(quoted(argv[0], 200));
    if (choice.name.empty()) {
        report(choice.failure);
        return EXIT_FAILURE;
    }
    ToolkitMessages messages(choice.name);
    int toolkitArgc = 1;  // the options are ours, already read; the toolkit gets the name
    QApplication app(toolkitArgc, argv);
    // A platform with no screen to show the window on (linuxfb without a framebuffer, say)
    // would abort at the first window: at once, as for a platform that cannot start.
    if (QGuiApplication::screens().isEmpty()) {
        report(failureLine(Failure::noScreen, {choice.name}));
        std::_Exit(EXIT_FAILURE);
    }
    messages.started();
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    QApplication::setWindowIcon(applicationIcon());
    // Qt's pixmap cache (the window icon's sizes, the style's button faces) flushes itself
    // on a 30-second timer for as long as it holds anything: a program that waits for a
    // click should not wake. The table keeps its own images; nothing here needs the cache.
    QPixmapCache::setCacheLimit(0);
    useDetectableAutoRepeat();  // a held key presses a button once

    frmMain window(std::make_unique<zorbelio::ClockRandomSource>(), options.start, options.language);
    window.showCovering();
    return app.exec();
}
