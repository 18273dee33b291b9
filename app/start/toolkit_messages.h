// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's messages, filtered for the player's terminal: held back while the toolkit
// starts (a platform that cannot start gets one plain line instead of Qt's advice), the
// harmless notices never shown, and everything else passed to Qt's own handler.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <string>
#include <utility>

namespace zorbelio::start {

class ToolkitMessages {
public:
    // Becomes Qt's message handler, holding what comes, for the start of `platform` ("xcb",
    // "wayland", ...). One at a time; the handler it replaced comes back when it goes.
    explicit ToolkitMessages(std::string platform);
    ~ToolkitMessages();
    ToolkitMessages(const ToolkitMessages&) = delete;
    ToolkitMessages& operator=(const ToolkitMessages&) = delete;

    // The toolkit has started: what was held goes to Qt's handler, and so does everything
    // after it, but for the notices below.
    void started();

    // What becomes of one message.
    enum class Action : std::uint8_t { drop, hold, pass, fail };
    Action actionFor(QtMsgType type, const char* category, const QString& message) const;
    // The one line for a platform that could not start (its plugin is not installed, or its
    // display does not answer), from what was held.
    std::string platformFailure() const;

private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::string platform_;
    bool starting_ = true;
    QList<std::pair<QtMsgType, QString>> held_;
    QtMessageHandler toolkitHandler_ = nullptr;
};

}  // namespace zorbelio::start
