// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Any text typed or pasted into a diagonal entry, at both ratios and both separators.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/engine.h"

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        __builtin_trap();
    }
    (void)what;
}

void CheckFigures(const std::string& text, int ratioIndex, char separator) {
    engine::TMedidasDisplay m;
    try {
        m = engine::ComputeFigures(text, ratioIndex, separator);
    } catch (const engine::Error&) {
        return;  // a refused entry: every refusal is one of the engine's errors
    }
    Check(m.Height >= 0 && m.Width >= 0 && m.Area >= 0, "negative figures");
    Check(m.Height == std::floor(m.Height), "height not whole");
    const double squared = engine::SquaredDiagonal(m.Diagonal);
    if (m.Found) {
        Check(engine::HeightQualifies(m.Height, m.Ratio, squared), "found height falls short");
        Check(m.Height == 1 || !engine::HeightQualifies(m.Height - 1, m.Ratio, squared),
              "a lower height qualifies");
    } else {
        Check(m.Height == 0 || m.Height == std::trunc(m.Diagonal), "not found, wrong height");
    }
    // The report lines are formed without failing.
    (void)engine::DisplayLines(1, m, separator);
}

// The general form of a finite value converts back to within 15 significant digits.
void CheckRoundTrip(const std::string& text, char separator) {
    long double value = 0;
    if (!engine::TextToFloat(text, separator, value)) return;
    const std::string general = engine::GeneralForm(value, separator);
    long double back = 0;
    Check(engine::TextToFloat(general, separator, back), "general form does not convert back");
    const long double scale = std::fabs(value);
    if (scale > 1e-4900L) {
        Check(std::fabs(back - value) <= scale * 5.1e-15L, "general form lost digits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (char separator : {',', '.'}) {
        CheckFigures(text, 0, separator);
        CheckFigures(text, 1, separator);
        CheckRoundTrip(text, separator);
    }
    return 0;
}
