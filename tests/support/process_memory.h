// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

// The process's memory as the kernel reports it in /proc/self/status, in kB; -1 for a figure
// the file does not give.

namespace orvalen_test {

struct TProcessMemory {
    long PeakKb = -1;      // VmHWM: the peak resident size
    long ResidentKb = -1;  // VmRSS: the resident size now
};

TProcessMemory ReadProcessMemory();

}  // namespace orvalen_test
