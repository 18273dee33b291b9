// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of whole programs on a real X server, measured from outside:
// time from spawning until the program's background colour shows on screen (its window
// is mapped and painted), and its peak resident memory once settled. Programs are run
// alternately, A B A B ..., after warm-up runs. Prints "name value" lines.
//   startup_bench RUNS WARMUPS PROGRAM_A PROGRAM_B
// A program may carry options after it, separated by blanks: "zorbelio --fit".
#include <xcb/xcb.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t background = 0x00007D;  // 0, 0, 125: both programs paint it

struct Screen {
    xcb_connection_t* connection;
    xcb_window_t root;
    std::int16_t x, y;  // a point that only the background covers

    std::uint32_t pixel() const {
        auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
        std::uint32_t value = 0;
        if (reply && xcb_get_image_data_length(reply) >= 4) {
            const std::uint8_t* data = xcb_get_image_data(reply);
            value = data[0] | (data[1] << 8) | (data[2] << 16);
        }
        std::free(reply);
        return value & 0xFFFFFF;
    }
};

long peakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

struct Run {
    double milliseconds;
    long kilobytes;
};

Run runOnce(const Screen& screen, const char* program) {
    // The previous program's window must be gone, or its colour would count as this one's.
    for (int wait = 0; screen.pixel() == background; ++wait) {
        if (wait == 2000) {
            std::fprintf(stderr, "startup_bench: something already shows the background colour\n");
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::vector<std::string> words;
    std::istringstream split(program);
    for (std::string word; split >> word;) words.push_back(word);
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    while (screen.pixel() != background) {
        if (std::chrono::duration<double>(Clock::now() - start).count() > 20) {
            std::fprintf(stderr, "%s never showed its window\n", program);
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let it settle
    const long kb = peakKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return {ms, kb};
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: startup_bench RUNS WARMUPS PROGRAM_A PROGRAM_B\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int warmups = std::atoi(argv[2]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 1;
    }
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const Screen screen{connection, s->root, static_cast<std::int16_t>(s->width_in_pixels - 20),
                        static_cast<std::int16_t>(s->height_in_pixels - 20)};

    std::vector<double> ms[2];
    std::vector<long> kb[2];
    for (int i = 0; i < warmups + runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            const Run run = runOnce(screen, argv[3 + which]);
            if (i < warmups) continue;
            ms[which].push_back(run.milliseconds);
            kb[which].push_back(run.kilobytes);
        }
    }
    std::printf("startup_a %.1f\nstartup_b %.1f\nmemory_a %ld\nmemory_b %ld\nruns %d\n", median(ms[0]), median(ms[1]),
                median(kb[0]), median(kb[1]), runs);
    xcb_disconnect(connection);
    return 0;
}
