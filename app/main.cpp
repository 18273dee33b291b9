// SPDX-License-Identifier: GPL-3.0-or-later
// ZORBELIO: creates the application and the window, shows it and runs the event loop.
#include <QApplication>
#include <QList>
#include <QPixmapCache>
#include <QString>
#include <langinfo.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "app_icon.h"
#include "frmmain.h"
#include "platform_choice.h"
#include "x11_hints.h"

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
    zorbelio::Viewport::Start start = zorbelio::Viewport::Start::design;
    int exitStatus = -1;
};

// An argument as an error line shows it: at most `shown` characters, and every byte that is not
// printable UTF-8 (a control character, the start of an escape sequence, a broken sequence)
// as \xNN, so that a file name cannot drive the terminal.
std::string quoted(const char* argument, int shown = 40) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(argument);
    for (int characters = 0; *p; ++characters) {
        if (characters == shown) {
            out += "...";
            break;
        }
        const unsigned char lead = *p;
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        bool printable = length > 0;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; printable && k < length; ++k) {
            printable = (p[k] & 0xC0) == 0x80;  // stops at the terminating zero, too
            code = (code << 6) | (p[k] & 0x3F);
        }
        static constexpr std::array<char32_t, 5> shortest{0, 0, 0x80, 0x800, 0x10000};
        printable = printable && code >= shortest.at(length) && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) &&
                    code >= 0x20 && (code < 0x7F || code >= 0xA0);
        if (!printable) {
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", lead);
            out += escaped.data();
            ++p;
            continue;
        }
        if (lead == '\\' || lead == '\'') out += '\\';
        out.append(reinterpret_cast<const char*>(p), std::size_t(length));
        p += length;
    }
    return out;
}

// Read before the toolkit starts, so that --help and a mistyped option need no display.
// The program takes no arguments; "--" ends the options, as everywhere.
Options parseOptions(int argc, char* argv[]) {
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const bool option = !optionsEnded && argument[0] == '-';
        if (option && std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
        } else if (option && std::strcmp(argument, "--fit") == 0) {
            options.start = zorbelio::Viewport::Start::fit;
        } else if (option && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)) {
            // Help that could not be written (a full disk, a closed pipe) is a failure.
            if (std::fputs(usage, stdout) == EOF || std::fflush(stdout) != 0) {
                std::fprintf(stderr, "zorbelio: could not write the help: %s\n", std::strerror(errno));
                options.exitStatus = EXIT_FAILURE;
            } else {
                options.exitStatus = EXIT_SUCCESS;
            }
            return options;
        } else {
            std::fprintf(stderr, "zorbelio: %s '%s'; zorbelio --help lists the options\n",
                         option ? "unknown option" : "unexpected argument", quoted(argument).c_str());
            options.exitStatus = 2;
            return options;
        }
    }
    return options;
}

bool utf8CharacterType() {
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

// The first of the locale's own language in UTF-8 ("it_IT.UTF-8" for "it_IT.ISO-8859-1")
// and C.UTF-8 that this system has; empty if none.
std::string utf8CharacterTypeFor(const char* current) {
    std::string own = current ? current : "C";
    own = own.substr(0, own.find_first_of(".@")) + ".UTF-8";
    for (const std::string& candidate : {own, std::string("C.UTF-8"), std::string("C.utf8")}) {
        if (std::setlocale(LC_CTYPE, candidate.c_str())) return candidate;
    }
    return {};
}

// Qt needs a UTF-8 character type. In the C or POSIX locale, or any other whose character
// set is not UTF-8, it switches LC_CTYPE itself and prints four lines about it; this makes
// the same choice first, quietly, through the environment that Qt reads the locale from.
// Every other category keeps what the user set.
void chooseUtf8CharacterType() {
    const bool valid = std::setlocale(LC_ALL, "") != nullptr;
    if (valid && utf8CharacterType()) return;
    static constexpr std::array categories{"LC_COLLATE",   "LC_MONETARY",    "LC_NUMERIC",       "LC_TIME",
                                           "LC_MESSAGES",  "LC_PAPER",       "LC_NAME",          "LC_ADDRESS",
                                           "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
    if (valid) {
        const std::string ctype = utf8CharacterTypeFor(std::setlocale(LC_CTYPE, nullptr));
        if (ctype.empty()) return;
        // LC_ALL overrides LC_CTYPE: hand its value to every other category instead.
        if (const char* all = std::getenv("LC_ALL"); all && *all) {
            const std::string value = all;
            for (const char* category : categories) setenv(category, value.c_str(), 1);
            unsetenv("LC_ALL");
        }
        setenv("LC_CTYPE", ctype.c_str(), 1);
    } else {
        // A locale this system does not have: every category is C already; only the
        // character type changes.
        const std::string ctype = utf8CharacterTypeFor("C");
        if (ctype.empty()) return;
        for (const char* category : categories) unsetenv(category);
        unsetenv("LANG");
        setenv("LC_ALL", ctype.c_str(), 1);
    }
    std::setlocale(LC_ALL, "C");  // the toolkit sets it from the environment
}

// The session bus, on which screen readers find the program. A desktop session names it in
// DBUS_SESSION_BUS_ADDRESS; many Wayland sessions have it only at $XDG_RUNTIME_DIR/bus,
// which libdbus falls back to, as here, when it is a socket of the user's. Failing that,
// libdbus would start a bus (fork and exec dbus-launch) as soon as the toolkit looks for
// the screen-reader bus: the program starts no other program, and an address libdbus
// cannot open turns that into a quiet "no bus".
void chooseSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QByteArray bus = runtime + "/bus";
        struct stat status = {};
        if (stat(bus.constData(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid()) {
            // Bytes outside D-Bus's plain set are escaped as %XX in an address.
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus.toPercentEncoding("/\\*", "~"));
            return;
        }
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

QtMessageHandler toolkitHandler = nullptr;
bool starting = true;
QList<std::pair<QtMsgType, QString>> heldMessages;

// Qt's notice that it picked a runtime folder itself (seen when run as root, or under
// Xvfb with no session): harmless, and a normal run prints nothing.
// The same for a runtime folder that others may read: Qt then uses a folder of its own, and
// the program keeps nothing in either.
bool isRuntimeDirNotice(const QString& message) {
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
           message.startsWith(QLatin1String("QStandardPaths: wrong permissions on runtime directory"));
}

// Qt 6.8's screen-reader bridge warns whenever a client asks about an object that has just
// gone, as the cells of a table do at the reveal while a reader still handles their last
// events. The client gets its answer (no such object); the player's terminal need not.
bool isStaleAccessibleQuery(QtMsgType type, const QMessageLogContext& context) {
    return type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.accessibility.atspi") == 0;
}

QByteArray platformName;

// The one line for a platform that could not start: its plugin is not installed, or its
// display does not answer.
void reportPlatformFailure() {
    const bool missing = std::ranges::any_of(heldMessages, [](const auto& held) {
        return held.second.contains(QLatin1String("Could not find the Qt platform plugin"));
    });
    if (missing) {
        const char* package = platformName == "wayland" ? " (the package qt6-wayland provides it)"
                              : platformName == "xcb"   ? " (the package libqt6gui6 provides it)"
                                                        : "";
        std::fprintf(stderr, "zorbelio: Qt's platform plugin \"%s\" is not installed%s\n", platformName.constData(),
                     package);
    } else if (platformName == "xcb") {
        std::fprintf(stderr, "zorbelio: the X display %s does not answer\n", qgetenv("DISPLAY").constData());
    } else if (platformName == "wayland") {
        std::fprintf(stderr, "zorbelio: the Wayland display %s does not answer\n",
                     qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")).toLocal8Bit().constData());
    } else {
        std::fprintf(stderr, "zorbelio: Qt's platform \"%s\" could not start\n", platformName.constData());
    }
}

// While the toolkit starts, its messages are held back: if its platform cannot start it
// aborts with advice that does not help, so that case gets one plain line instead.
void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting && type == QtFatalMsg) {
        reportPlatformFailure();
        std::_Exit(EXIT_FAILURE);
    }
    if (isRuntimeDirNotice(message) || isStaleAccessibleQuery(type, context)) return;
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
    chooseUtf8CharacterType();
    chooseSessionBus();
    // X11 or Wayland, whichever display answers: each failure is one line, not Qt's advice.
    const zorbelio::desktop::PlatformChoice choice = zorbelio::desktop::choosePlatform(quoted(argv[0], 200));
    if (choice.name.empty()) {
        std::fprintf(stderr, "zorbelio: %s\n", choice.failure.c_str());
        return EXIT_FAILURE;
    }
    platformName = QByteArray::fromStdString(choice.name);
    toolkitHandler = qInstallMessageHandler(filterMessage);
    int toolkitArgc = 1;  // the options are ours, already read; the toolkit gets the name
    QApplication app(toolkitArgc, argv);
    starting = false;
    // A platform with no screen to show the window on (linuxfb without a framebuffer, say)
    // would abort at the first window.
    if (QGuiApplication::screens().isEmpty()) {
        std::fprintf(stderr, "zorbelio: Qt's platform \"%s\" has no screen to show the window on\n",
                     platformName.constData());
        std::_Exit(EXIT_FAILURE);  // at once, as for a platform that cannot start: nothing to tidy
    }
    QGuiApplication::setDesktopFileName(QLatin1String(zorbelio::desktop::applicationId));
    QApplication::setWindowIcon(zorbelio::desktop::applicationIcon());
    // Qt's pixmap cache (the window icon's sizes, the style's button faces) flushes itself
    // on a 30-second timer for as long as it holds anything: a program that waits for a
    // click should not wake. The table keeps its own images; nothing here needs the cache.
    QPixmapCache::setCacheLimit(0);
    zorbelio::desktop::useDetectableAutoRepeat();  // a held key presses a button once
    for (const auto& [type, message] : std::as_const(heldMessages)) toolkitHandler(type, {}, message);

    zorbelio::desktop::frmMain window(std::make_unique<zorbelio::ClockRandomSource>(), options.start);
    window.showCovering();
    return app.exec();
}
