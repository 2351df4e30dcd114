// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The engine's own figures-and-report loop as a program, the yardstick for
// `orvalen-compare --batch`: reads "DIAGONAL@4:3" or "DIAGONAL@16:9" lines from standard
// input and writes each display's report lines, with the same stream settings as the
// program.
#include <iostream>
#include <string>

#include "engine/engine.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t at = line.find('@');
        const int ratioIndex = line.compare(at + 1, std::string::npos, "4:3") == 0 ? 0 : 1;
        try {
            const engine::TMedidasDisplay m =
                engine::ComputeFigures(line.substr(0, at), ratioIndex, '.');
            for (const std::string& report : engine::DisplayLines(1, m, '.')) {
                std::cout << report << '\n';
            }
        } catch (const engine::Error& e) {
            std::cout << e.what() << '\n';
        }
    }
    return 0;
}
