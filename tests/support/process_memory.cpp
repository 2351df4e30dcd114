// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "tests/support/process_memory.h"

#include <fstream>
#include <string>

namespace orvalen_test {

TProcessMemory ReadProcessMemory() {
    TProcessMemory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") status >> memory.PeakKb;
        if (key == "VmRSS:") status >> memory.ResidentKb;
        status.ignore(1 << 10, '\n');
    }
    return memory;
}

}  // namespace orvalen_test
