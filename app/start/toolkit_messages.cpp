// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's message handler for the program, and the line for a platform that cannot start.
#include "toolkit_messages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "environment.h"
#include "failure_lines.h"

namespace zorbelio::start {

namespace {

// Qt's message handler is a plain function: it finds its filter here.
ToolkitMessages* current = nullptr;

// Qt's notice that it picked a runtime folder itself (seen when run as root, or under Xvfb
// with no session), or that the one it was given may be read by others, so it uses its own:
// harmless, and a normal run prints nothing; the program keeps nothing in either.
bool isRuntimeDirNotice(const QString& message) {
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
           message.startsWith(QLatin1String("QStandardPaths: wrong permissions on runtime directory"));
}

// Qt 6.8's screen-reader bridge warns whenever a client asks about an object that has just
// gone, as the cells of a table do at the reveal while a reader still handles their last
// events. The client gets its answer (no such object); the player's terminal need not.
bool isStaleAccessibleQuery(QtMsgType type, const char* category) {
    return type == QtWarningMsg && category && std::strcmp(category, "qt.accessibility.atspi") == 0;
}

// Qt tries each family of a font in turn for a script that needs OpenType's shaping
// (Devanagari), and says so of the texts' face, which has no Devanagari, before it takes the
// family chosen for that script (fonts.h), which draws it.
bool isScriptFamilyNotice(const QString& message) {
    return message.trimmed().startsWith(QLatin1String("OpenType support missing for"));
}

}  // namespace

ToolkitMessages::ToolkitMessages(std::string platform) : platform_(std::move(platform)) {
    current = this;
    toolkitHandler_ = qInstallMessageHandler(filter);
}

ToolkitMessages::~ToolkitMessages() {
    qInstallMessageHandler(toolkitHandler_);
    current = nullptr;
}

void ToolkitMessages::started() {
    starting_ = false;
    for (const auto& [type, message] : std::as_const(held_)) toolkitHandler_(type, {}, message);
    held_.clear();
}

ToolkitMessages::Action ToolkitMessages::actionFor(QtMsgType type, const char* category, const QString& message) const {
    if (starting_ && type == QtFatalMsg) return Action::fail;
    if (isRuntimeDirNotice(message) || isScriptFamilyNotice(message) || isStaleAccessibleQuery(type, category)) {
        return Action::drop;
    }
    return starting_ ? Action::hold : Action::pass;
}

std::string ToolkitMessages::platformFailure() const {
    const bool missing = std::ranges::any_of(held_, [](const auto& held) {
        return held.second.contains(QLatin1String("Could not find the Qt platform plugin"));
    });
    if (missing) {
        const char* package = platform_ == "wayland" ? "qt6-wayland" : platform_ == "xcb" ? "libqt6gui6" : "";
        return failureLine(Failure::pluginMissing,
                           {platform_, *package ? failureLine(Failure::pluginPackage, {package}) : std::string()});
    }
    if (platform_ == "xcb") return failureLine(Failure::x11Silent, {variable("DISPLAY")});
    if (platform_ == "wayland") return failureLine(Failure::waylandSilent, {waylandDisplay().name});
    return failureLine(Failure::platformCannotStart, {platform_});
}

void ToolkitMessages::filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    ToolkitMessages& self = *current;
    switch (self.actionFor(type, context.category, message)) {
    case Action::fail:
        // Qt would abort with advice that does not help: one plain line, and out at once.
        report(self.platformFailure());
        std::_Exit(EXIT_FAILURE);
    case Action::drop: return;
    case Action::hold: self.held_.append({type, message}); return;
    case Action::pass: self.toolkitHandler_(type, context, message); return;
    }
}

}  // namespace zorbelio::start
