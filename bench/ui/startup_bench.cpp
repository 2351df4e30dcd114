// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Start-up figures on a real X server: launches a program and a yardstick program in turn,
// many times each, and measures every launch from the moment it is started until its first
// window is mapped, and until that window shows its first painted pixels. Prints both
// programs' medians and their ratios. Figures only: nothing is asserted.
//
//   startup_bench [-n LAUNCHES] PROGRAM YARDSTICK [OTHER ...]
//
// Every program is measured in every round, in an order that rotates from round to round;
// the ratios are each program's painted median over the yardstick's, then the first
// program's over each of the others'.
//
// Needs $DISPLAY on a server with no window manager and a black root window (Xvfb -br): a
// window counts as painted once its client pixel at 2,2 is no longer black. Qt gives its
// windows no background of their own, so until its first paint the server shows the black
// root through them. Each program is started in the current folder and ended with SIGTERM.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kDefaultLaunches = 20;
// A launch that has not painted by then is reported as failed rather than waited for.
constexpr auto kLaunchTimeout = std::chrono::seconds(30);
// Between two looks at the window's pixel; short against a start-up of tens of milliseconds.
constexpr auto kPixelPollInterval = std::chrono::microseconds(250);
// The client point looked at: inside any window's background, clear of its border.
constexpr int kProbeX = 2;
constexpr int kProbeY = 2;

double Milliseconds(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct TLaunch {
    double MappedMs = 0;
    double PaintedMs = 0;
    bool Ok = false;
};

class TServer {
public:
    TServer() {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Every top-level window's map and destruction, without a window manager in between.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(m_connection,
                                  xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr),
            &std::free);
        if (atom) m_pidAtom = atom->atom;
        xcb_flush(m_connection);
    }
    ~TServer() { xcb_disconnect(m_connection); }

    bool Ok() const { return !xcb_connection_has_error(m_connection) && m_pidAtom != 0; }

    // The next event, or null when none came before the deadline.
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> NextEvent(
        TClock::time_point deadline) {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                return {event, &std::free};
            }
            const auto left = deadline - TClock::now();
            if (left <= TClock::duration::zero() || xcb_connection_has_error(m_connection)) {
                return {nullptr, &std::free};
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
            poll(&fd, 1, static_cast<int>(std::max<long long>(1, ms)));
        }
    }

    long WindowPid(xcb_window_t window) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) < 4) return -1;
        return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    }

    // Whether the window's probe pixel shows anything but the black root.
    bool Painted(xcb_window_t window) {
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              kProbeX, kProbeY, 1, 1, 0xffffffffu),
                                nullptr),
            &std::free);
        if (!reply) return false;
        const uint8_t* data = xcb_get_image_data(reply.get());
        const int length = xcb_get_image_data_length(reply.get());
        // 24-bit depth: blue, green, red and a pad byte.
        for (int i = 0; i < std::min(length, 3); ++i) {
            if (data[i] != 0) return true;
        }
        return false;
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};

pid_t Spawn(const char* program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The programs' own messages would only mix with the figures.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

TLaunch Launch(TServer& server, const char* program) {
    TLaunch launch;
    const TClock::time_point start = TClock::now();
    const TClock::time_point deadline = start + kLaunchTimeout;
    const pid_t pid = Spawn(program);
    if (pid < 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(errno));
        return launch;
    }

    xcb_window_t window = 0;
    while (window == 0) {
        auto event = server.NextEvent(deadline);
        if (!event) break;
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        // Qt writes the process id on its windows before mapping them.
        if (!map->override_redirect && server.WindowPid(map->window) == pid) {
            window = map->window;
            launch.MappedMs = Milliseconds(TClock::now() - start);
        }
    }
    while (window != 0 && TClock::now() < deadline) {
        if (server.Painted(window)) {
            launch.PaintedMs = Milliseconds(TClock::now() - start);
            launch.Ok = true;
            break;
        }
        usleep(static_cast<useconds_t>(kPixelPollInterval.count()));
    }
    if (!launch.Ok) std::fprintf(stderr, "%s: no painted window within the time limit\n", program);

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // The next launch must see the black root again where this window was.
    const TClock::time_point gone = TClock::now() + std::chrono::seconds(5);
    while (window != 0) {
        auto event = server.NextEvent(gone);
        if (!event) break;
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == window) {
            break;
        }
    }
    return launch;
}

struct TFigures {
    std::vector<double> Mapped, Painted;
    int Failed = 0;
    void Add(const TLaunch& launch) {
        if (!launch.Ok) {
            ++Failed;
            return;
        }
        Mapped.push_back(launch.MappedMs);
        Painted.push_back(launch.PaintedMs);
    }
};

std::string BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

int main(int argc, char** argv) {
    int launches = kDefaultLaunches;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        launches = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: startup_bench [-n LAUNCHES] PROGRAM YARDSTICK [OTHER ...]\n");
        return 2;
    }
    const std::vector<const char*> programs(argv + first, argv + argc);
    const std::size_t count = programs.size();
    TServer server;
    if (!server.Ok()) {
        std::fprintf(stderr, "startup_bench: cannot use the X server on $DISPLAY\n");
        return 2;
    }

    // One unmeasured launch each, so that all start from warm file caches.
    for (const char* program : programs) Launch(server, program);

    std::vector<TFigures> figures(count);
    for (int i = 0; i < launches; ++i) {
        // Rotating which goes first spreads any drift of the machine over all of them.
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t p = (i + k) % count;
            figures[p].Add(Launch(server, programs[p]));
        }
    }

    std::printf("start-up, %d launches each (median ms: window mapped, window painted)\n",
                launches);
    std::vector<double> painted(count);
    int failed = 0;
    for (std::size_t p = 0; p < count; ++p) {
        painted[p] = Median(figures[p].Painted);
        failed += figures[p].Failed;
        const auto [low, high] =
            std::minmax_element(figures[p].Painted.begin(), figures[p].Painted.end());
        std::printf("  %-16s mapped %7.1f  painted %7.1f  (painted min %.1f, max %.1f%s)\n",
                    BaseName(programs[p]).c_str(), Median(figures[p].Mapped), painted[p],
                    figures[p].Painted.empty() ? 0 : *low, figures[p].Painted.empty() ? 0 : *high,
                    figures[p].Failed ? ", some launches failed" : "");
    }
    constexpr std::size_t kYardstick = 1;
    const auto printRatio = [&](std::size_t p, std::size_t q) {
        if (painted[q] <= 0) return;
        std::printf("  ratio %s / %s (painted medians): %.2f\n", BaseName(programs[p]).c_str(),
                    BaseName(programs[q]).c_str(), painted[p] / painted[q]);
    };
    for (std::size_t p = 0; p < count; ++p) {
        if (p != kYardstick) printRatio(p, kYardstick);
    }
    // The program against each of the other yardsticks as well.
    for (std::size_t q = kYardstick + 1; q < count; ++q) printRatio(0, q);
    return failed > 0 ? 1 : 0;
}
