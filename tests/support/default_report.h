// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvalen_test {

// The report of the default entries (29 at 4:3, 42 at 16:9) written with a comma as decimal
// separator, exactly as the design lists it: display 1's five lines, the separator line of 30
// hyphens, display 2's five lines.
inline constexpr std::string_view kDefaultReportLines[] = {
    "Diagonal Display1: 725 mm",
    "Largura Display1: 580 mm",
    "Altura Display1: 435 mm",
    "Dois lado a lado teriam diagonal de: 1238,88 mm (49,56\")",
    "Quatro em tile teriam diagonal de: 1450,00 mm (58,00\")",
    "------------------------------",
    "Diagonal Display2: 1050 mm",
    "Largura Display2: 915,555555555556 mm",
    "Altura Display2: 515 mm",
    "Dois lado a lado teriam diagonal de: 1902,15 mm (76,09\")",
    "Quatro em tile teriam diagonal de: 2100,92 mm (84,04\")",
};

// The same report written with another decimal separator: every comma of the lines above is
// a decimal separator (the report has no thousands separator and no other comma).
inline std::vector<std::string> DefaultReportLines(char decimalSeparator) {
    std::vector<std::string> lines;
    for (const std::string_view line : kDefaultReportLines) {
        std::string text(line);
        for (char& c : text) {
            if (c == ',') c = decimalSeparator;
        }
        lines.push_back(text);
    }
    return lines;
}

}  // namespace orvalen_test
