// ZORBELIO: creates the application and the window, shows it and runs the event loop.
#include <QApplication>
#include <QList>
#include <QString>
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
    "the buttons, Space or Enter presses one; ESCI or Alt+F4 ends the program.\n";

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

// While the toolkit starts, its messages are held back: if it finds no display it
// aborts with advice that does not help, so that case gets one plain line instead.
void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting && type == QtFatalMsg) {
        std::fputs(
            "zorbelio: a graphical display is needed and none answers; "
            "without one, run: xvfb-run make run\n",
            stderr);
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
