// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include <exception>
#include <iostream>

#include "compare/command_line.h"
#include "compare/decimal_separator.h"

int main(int argc, char** argv) {
    // The standard streams need not stay in step with C's stdio: nothing here writes through
    // both, and batches go faster without it.
    std::ios::sync_with_stdio(false);
    try {
        return compare::Run(argc, argv, std::cin, std::cout, std::cerr,
                            compare::ReadDecimalSeparator());
    } catch (const std::exception& e) {
        std::cerr << "orvalen-compare: " << e.what() << '\n';
        return compare::kExitFailure;
    }
}
