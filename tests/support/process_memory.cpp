// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "tests/support/process_memory.h"

#include <fstream>
#include <string>

// The C library's own macros come with its headers.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    memory.HeapInUseKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
    return memory;
}

}  // namespace orvalen_test
