// ZORBELIO: creates the application and the window, shows it and runs the event loop.
#include <QApplication>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "frmmain.h"

namespace {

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
    // With no session bus, libdbus would start one (fork and exec dbus-launch) as soon as
    // the toolkit looks for the screen-reader bus. The program starts no other program: an
    // address libdbus cannot open turns that into a quiet "no bus". A desktop session sets
    // the variable, and the screen-reader bridge uses its bus as usual.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    toolkitHandler = qInstallMessageHandler(filterMessage);
    QApplication app(argc, argv);
    starting = false;
    QGuiApplication::setDesktopFileName(QLatin1String(frmMain::applicationId));
    for (const auto& [type, message] : std::as_const(heldMessages)) toolkitHandler(type, {}, message);

    frmMain window;
    window.showCovering();
    return app.exec();
}
