// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Starts commands the same way, in rotating order, many times each, and prints for each the
// median and the fastest wall time from spawn to exit and its peak resident memory, then
// each command's median over the last one's (the yardstick). Figures only.
//
//   spawn_bench [-n RUNS] [-i INPUT] COMMAND [ARGS...] [::: COMMAND [ARGS...]]...
//
// Standard input is INPUT (else /dev/null) and standard output /dev/null for every run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

struct TCommand {
    std::vector<char*> Argv;
    std::vector<double> Milliseconds;
    long PeakKibibytes = 0;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool RunOnce(TCommand& command, const char* input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = TClock::now();
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, command.Argv[0], &actions, nullptr, command.Argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "spawn_bench: cannot start %s: %s\n", command.Argv[0],
                     std::strerror(error));
        return false;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    command.Milliseconds.push_back(
        std::chrono::duration<double, std::milli>(TClock::now() - start).count());
    command.PeakKibibytes = std::max(command.PeakKibibytes, usage.ru_maxrss);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    const char* input = "/dev/null";
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (std::strcmp(argv[i], "-n") == 0) {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "-i") == 0) {
            input = argv[i + 1];
        } else {
            break;
        }
    }
    std::vector<TCommand> commands(1);
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], ":::") == 0) {
            commands.emplace_back();
        } else {
            commands.back().Argv.push_back(argv[i]);
        }
    }
    for (TCommand& c : commands) {
        if (c.Argv.empty()) {
            std::fprintf(stderr,
                         "usage: spawn_bench [-n RUNS] [-i INPUT] COMMAND [::: COMMAND]...\n");
            return 2;
        }
        c.Argv.push_back(nullptr);
    }
    for (int round = 0; round < runs; ++round) {
        for (std::size_t k = 0; k < commands.size(); ++k) {
            if (!RunOnce(commands[(round + k) % commands.size()], input)) return 1;
        }
    }
    const double yardstick = Median(commands.back().Milliseconds);
    for (const TCommand& c : commands) {
        std::printf("  %-28s median %9.3f ms  fastest %9.3f ms  peak RSS %7ld KiB  ratio %.2f\n",
                    c.Argv[0], Median(c.Milliseconds),
                    *std::min_element(c.Milliseconds.begin(), c.Milliseconds.end()),
                    c.PeakKibibytes, Median(c.Milliseconds) / yardstick);
    }
    return 0;
}
