// SPDX-License-Identifier: GPL-3.0-or-later
// The character type and the session bus, chosen through the environment.
#include "session_setup.h"

#include <langinfo.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>

namespace zorbelio::start {

namespace {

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

}  // namespace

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

std::string dbusEscaped(const std::string& path) {
    static constexpr const char* hex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= 'A' && byte <= 'Z') || byte == '-' || byte == '_' || byte == '/' || byte == '.' ||
                           byte == '\\' || byte == '*';
        if (plain) {
            escaped += c;
        } else {
            escaped.append({'%', hex[byte >> 4], hex[byte & 0xF]});
        }
    }
    return escaped;
}

void chooseSessionBus() {
    if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); named && *named) return;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string bus = std::string(runtime) + "/bus";
        struct stat status = {};
        if (stat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid()) {
            setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dbusEscaped(bus)).c_str(), 1);
            return;
        }
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace zorbelio::start
