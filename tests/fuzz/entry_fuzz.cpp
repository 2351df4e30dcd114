// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Any text typed or pasted into a diagonal entry, at both ratios and both separators.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
    engine::TExtended value = 0;
    if (!engine::TextToFloat(text, separator, value)) return;
    const std::string general = engine::GeneralForm(value, separator);
    engine::TExtended back = 0;
    Check(engine::TextToFloat(general, separator, back), "general form does not convert back");
    static const engine::TExtended kTiny = engine::StrToFloat("1E-4900", '.');
    static const engine::TExtended kTolerance = engine::StrToFloat("5.1E-15", '.');
    const engine::TExtended scale = engine::Abs(value);
    if (scale > kTiny) {
        Check(engine::Abs(back - value) <= scale * kTolerance, "general form lost digits");
    }
}

// Where the processor has the 80-bit format, the software type converts every entry to the
// same bits, and so to the same diagonal.
void CheckBothExtendedTypes(const std::string& text, char separator) {
    if constexpr (engine::kHardwareExtended) {
        engine::TSoftExtended soft = 7;
        engine::THardwareExtended hard = 7;
        const bool softAccepts = engine::TextToFloatIn(text, separator, soft);
        const bool hardAccepts = engine::TextToFloatIn(text, separator, hard);
        Check(softAccepts == hardAccepts, "the two types accept different entries");
        if (!softAccepts) return;
        unsigned char bytes[sizeof hard] = {};
        std::memcpy(bytes, &hard, sizeof hard);
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, bytes, 8);
        std::memcpy(&signAndExponent, bytes + 8, 2);
        Check(soft.Significand() == significand && soft.SignAndExponent() == signAndExponent,
              "the two types convert to different values");
        const double softDiagonal = static_cast<double>(soft * 25);
        const double hardDiagonal = static_cast<double>(hard * 25);
        Check(std::memcmp(&softDiagonal, &hardDiagonal, sizeof softDiagonal) == 0,
              "the two types give different diagonals");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (char separator : {',', '.'}) {
        CheckFigures(text, 0, separator);
        CheckFigures(text, 1, separator);
        CheckRoundTrip(text, separator);
        CheckBothExtendedTypes(text, separator);
    }
    return 0;
}
