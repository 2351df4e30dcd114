// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>
#include <vector>

namespace orvalen_test {

struct TProgramRun {
    int Status = -1;  // the exit status, or 128 + the signal that ended the program
    std::string Out;
    std::string Err;
};

// Runs program with args (argv[0] is the program), feeds input to its standard input and
// collects both outputs, all at once so that no pipe fills up. environment entries
// ("NAME=value") are set on top of the test's own environment; an entry "NAME=" unsets NAME.
TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& input = {},
                       const std::vector<std::string>& environment = {});

}  // namespace orvalen_test
