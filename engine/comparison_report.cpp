// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/comparison_report.h"

#include "engine/number_text.h"

namespace engine {
namespace {

constexpr int kSeparatorLength = 30;

std::string Numbered(const char* prefix, int displayNumber) {
    return std::string(prefix) + std::to_string(displayNumber) + ": ";
}

// "<mm> mm (<inches>")", the inches formed in extended precision and never rounded to double.
std::string MillimetresAndInches(double millimetres, char separator, TExtended millimetresPerInch) {
    return TwoDecimalForm(millimetres, separator) + " mm (" +
           TwoDecimalForm(TExtended(millimetres) / millimetresPerInch, separator) + "\")";
}

}  // namespace

std::string DiagonalLine(int displayNumber, double diagonal, char decimalSeparator) {
    return Numbered("Diagonal Display", displayNumber) + GeneralForm(diagonal, decimalSeparator) +
           " mm";
}

std::vector<std::string> FigureLines(int displayNumber, const TMedidasDisplay& m,
                                     char decimalSeparator, TExtended millimetresPerInch) {
    if (!m.Found) return {};
    return {
        Numbered("Largura Display", displayNumber) + GeneralForm(m.Width, decimalSeparator) + " mm",
        Numbered("Altura Display", displayNumber) + GeneralForm(m.Height, decimalSeparator) + " mm",
        "Dois lado a lado teriam diagonal de: " +
            MillimetresAndInches(SideBySideDiagonal(m), decimalSeparator, millimetresPerInch),
        "Quatro em tile teriam diagonal de: " +
            MillimetresAndInches(TileDiagonal(m), decimalSeparator, millimetresPerInch),
    };
}

std::vector<std::string> DisplayLines(int displayNumber, const TMedidasDisplay& m,
                                      char decimalSeparator, TExtended millimetresPerInch) {
    std::vector<std::string> lines{DiagonalLine(displayNumber, m.Diagonal, decimalSeparator)};
    for (auto& line : FigureLines(displayNumber, m, decimalSeparator, millimetresPerInch)) {
        lines.push_back(line);
    }
    return lines;
}

std::string AreaCaption(int displayNumber, std::int64_t area, char decimalSeparator) {
    // A 64-bit area converts to the extended type exactly (64-bit significand).
    return "Display " + std::to_string(displayNumber) +
           " - Area: " + GeneralForm(TExtended(area), decimalSeparator) + " mm2";
}

std::string SeparatorLine() { return std::string(kSeparatorLength, '-'); }

}  // namespace engine
