// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

// The process's memory as the kernel reports it in /proc/self/status, and as the C library's
// allocator counts it, in kB; -1 for a figure that is not known here.

namespace orvalen_test {

struct TProcessMemory {
    long PeakKb = -1;      // VmHWM: the peak resident size
    long ResidentKb = -1;  // VmRSS: the resident size now
    // What the allocator has handed out and not had back (glibc's mallinfo2): unlike the
    // resident size, it leaves out what the allocator keeps for reuse and the threads' stacks.
    long HeapInUseKb = -1;
};

TProcessMemory ReadProcessMemory();

}  // namespace orvalen_test
