// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's messages in-process: held while it starts and then passed on in order, the
// harmless notices dropped, and the one line for each platform that cannot start.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "failure_lines.h"
#include "toolkit_messages.h"

using namespace zorbelio::start;
using Action = ToolkitMessages::Action;

namespace {

// What reaches Qt's own handler, as the program's filter passes it on.
std::vector<std::string> passed;
void keep(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    passed.push_back(message.toStdString());
}

class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        passed.clear();
        previous_ = qInstallMessageHandler(keep);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_ = nullptr;
};

}  // namespace

TEST_F(Messages, HeldWhileStartingThenPassedOnInOrder) {
    ToolkitMessages messages("xcb");
    qWarning("first");
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qWarning("second");
    EXPECT_TRUE(passed.empty());
    messages.started();
    EXPECT_EQ(passed, (std::vector<std::string>{"first", "second"}));
    qWarning("third");
    EXPECT_EQ(passed.back(), "third");
}

TEST_F(Messages, EachMessageItsAction) {
    ToolkitMessages messages("wayland");
    const QString plain = QStringLiteral("a warning");
    EXPECT_EQ(messages.actionFor(QtFatalMsg, nullptr, plain), Action::fail);
    EXPECT_EQ(messages.actionFor(QtWarningMsg, nullptr, plain), Action::hold);
    EXPECT_EQ(messages.actionFor(QtWarningMsg, "qt.accessibility.atspi", plain), Action::drop);
    EXPECT_EQ(messages.actionFor(QtWarningMsg, nullptr,
                                 QStringLiteral("QStandardPaths: wrong permissions on runtime directory /run/x")),
              Action::drop);
    EXPECT_EQ(messages.actionFor(QtWarningMsg, nullptr,
                                 QStringLiteral("  OpenType support missing for \"DejaVu Sans\", script 11")),
              Action::drop);
    messages.started();
    EXPECT_EQ(messages.actionFor(QtWarningMsg, nullptr, plain), Action::pass);
    EXPECT_EQ(messages.actionFor(QtFatalMsg, nullptr, plain), Action::pass);  // Qt's own, once it runs
    EXPECT_EQ(messages.actionFor(QtWarningMsg, "qt.accessibility.atspi", plain), Action::drop);
    EXPECT_EQ(messages.actionFor(QtInfoMsg, "qt.accessibility.atspi", plain), Action::pass);
}

TEST_F(Messages, OneLineForAPlatformThatCannotStart) {
    setenv("DISPLAY", ":42", 1);
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(ToolkitMessages("xcb").platformFailure(), "the X display :42 does not answer");
    EXPECT_EQ(ToolkitMessages("wayland").platformFailure(), "the Wayland display wayland-0 does not answer");
    EXPECT_EQ(ToolkitMessages("eglfs").platformFailure(), "Qt's platform \"eglfs\" could not start");
    for (const auto& [platform, line] :
         {std::pair{"wayland",
                    "Qt's platform plugin \"wayland\" is not installed (the package qt6-wayland provides it)"},
          std::pair{"xcb", "Qt's platform plugin \"xcb\" is not installed (the package libqt6gui6 provides it)"},
          std::pair{"vnc", "Qt's platform plugin \"vnc\" is not installed"}}) {
        ToolkitMessages messages(platform);
        qWarning(R"(qt.qpa.plugin: Could not find the Qt platform plugin "%s" in "")", platform);
        EXPECT_EQ(messages.platformFailure(), line);
    }
    unsetenv("DISPLAY");
}

TEST(FailureLines, FillTheirValuesAndNotes) {
    EXPECT_EQ(failureLine(Failure::x11Silent, {":0"}), "the X display :0 does not answer");
    EXPECT_EQ(failureLine(Failure::pluginMissing, {"xcb"}), "Qt's platform plugin \"xcb\" is not installed");
    EXPECT_EQ(withNotes("it failed", {"", "one", "two"}), "it failed (one, two)");
    EXPECT_EQ(withNotes("it failed", {""}), "it failed");
}
