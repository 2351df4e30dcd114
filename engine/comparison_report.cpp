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
std::string MillimetresAndInches(double millimetres, char separator) {
    return TwoDecimalForm(millimetres, separator) + " mm (" +
           TwoDecimalForm(TExtended(millimetres) / kMillimetresPerInch, separator) + "\")";
}

}  // namespace

std::string DiagonalLine(int displayNumber, double diagonal, char decimalSeparator) {
    return Numbered("Diagonal Display", displayNumber) + GeneralForm(diagonal, decimalSeparator) +
           " mm";
}

std::vector<std::string> FigureLines(int displayNumber, const TMedidasDisplay& m,
                                     char decimalSeparator) {
    if (!m.Found) return {};
    return {
        Numbered("Largura Display", displayNumber) + GeneralForm(m.Width, decimalSeparator) + " mm",
        Numbered("Altura Display", displayNumber) + GeneralForm(m.Height, decimalSeparator) + " mm",
        "Dois lado a lado teriam diagonal de: " +
            MillimetresAndInches(SideBySideDiagonal(m), decimalSeparator),
        "Quatro em tile teriam diagonal de: " +
            MillimetresAndInches(TileDiagonal(m), decimalSeparator),
    };
}

std::vector<std::string> DisplayLines(int displayNumber, const TMedidasDisplay& m,
                                      char decimalSeparator) {
    std::vector<std::string> lines{DiagonalLine(displayNumber, m.Diagonal, decimalSeparator)};
    for (auto& line : FigureLines(displayNumber, m, decimalSeparator)) lines.push_back(line);
    return lines;
}

std::string SeparatorLine() { return std::string(kSeparatorLength, '-'); }

}  // namespace engine
