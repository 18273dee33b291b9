// SPDX-License-Identifier: GPL-3.0-or-later
// The environment the toolkit is started with: a UTF-8 character type chosen quietly, and the
// session bus found where a desktop keeps it, or none, but never one started.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "session_setup.h"

using namespace zorbelio::start;

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

void clearLocale() {
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_COLLATE", "LC_MESSAGES", "LC_NUMERIC",
                             "LC_TIME", "LC_MONETARY"}) {
        unsetenv(name);
    }
}

class SessionBus : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("zorbelio-bus-" + std::to_string(getpid()) + " ~x");
        std::filesystem::create_directories(folder_);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        if (socket_ >= 0) close(socket_);
        std::filesystem::remove_all(folder_);
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void listenAtBus() {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder_ / "bus").string();
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        ASSERT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }

    std::filesystem::path folder_;
    int socket_ = -1;
};

}  // namespace

TEST_F(SessionBus, ANamedBusStaysAsItIs) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
    listenAtBus();
    chooseSessionBus();
    EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");
}

TEST_F(SessionBus, TheRuntimeFoldersSocketIsTakenEscaped) {
    listenAtBus();
    chooseSessionBus();
    EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + dbusEscaped((folder_ / "bus").string()));
    EXPECT_NE(variable("DBUS_SESSION_BUS_ADDRESS").find("%20%7Ex/bus"), std::string::npos);
}

TEST_F(SessionBus, NoSocketThereMeansNoBus) {
    std::ofstream(folder_ / "bus") << "a plain file";
    chooseSessionBus();
    EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    chooseSessionBus();
    EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

TEST(CharacterType, TheCLocaleGetsUtf8QuietlyAndKeepsTheRest) {
    clearLocale();
    setenv("LANG", "C", 1);
    setenv("LC_MESSAGES", "C", 1);
    chooseUtf8CharacterType();
    EXPECT_EQ(variable("LC_CTYPE"), "C.UTF-8");
    EXPECT_EQ(variable("LANG"), "C");
    EXPECT_EQ(variable("LC_MESSAGES"), "C");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST(CharacterType, LcAllGoesToTheOtherCategories) {
    clearLocale();
    setenv("LC_ALL", "POSIX", 1);
    chooseUtf8CharacterType();
    EXPECT_EQ(variable("LC_ALL"), "(unset)");
    EXPECT_EQ(variable("LC_CTYPE"), "C.UTF-8");
    EXPECT_EQ(variable("LC_COLLATE"), "POSIX");
    EXPECT_EQ(variable("LC_TIME"), "POSIX");
}

TEST(CharacterType, ALocaleThisSystemLacksBecomesCUtf8) {
    clearLocale();
    setenv("LANG", "xx_NOWHERE.ISO-8859-1", 1);
    chooseUtf8CharacterType();
    EXPECT_EQ(variable("LANG"), "(unset)");
    EXPECT_EQ(variable("LC_ALL"), "C.UTF-8");
}

TEST(CharacterType, AUtf8LocaleIsLeftAlone) {
    clearLocale();
    setenv("LANG", "C.UTF-8", 1);
    chooseUtf8CharacterType();
    EXPECT_EQ(variable("LANG"), "C.UTF-8");
    EXPECT_EQ(variable("LC_CTYPE"), "(unset)");
    EXPECT_EQ(variable("LC_ALL"), "(unset)");
}
