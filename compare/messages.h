// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <vector>

namespace compare::wording {

// The fixed texts of the messages of InputError, each with its places (%1, %2, ...) filled by
// the arguments of engine::TMessage: what was typed stands as it is, a reason is a phrase.

// The argument as typed and why its ratio is refused, one of the phrases below.
inline constexpr const char* kInvalidRatio = "Invalid ratio in '%1': %2";
inline constexpr const char* kRatioExpected = "expected W:H, a decimal or a resolution WxH";
inline constexpr const char* kRatioNotFinite = "the ratio is not finite";
inline constexpr const char* kRatioNegative = "the ratio is negative";
inline constexpr const char* kRatioZero = "the ratio is zero";
inline constexpr const char* kRatioOutOfRange = "the ratio must lie between 1:100 and 100:1";
inline constexpr const char* kRatioMissing = "the ratio is missing after the @";

// The argument and the largest side.
inline constexpr const char* kInvalidResolution =
    "Invalid resolution in '%1': width and height must be whole numbers of pixels from 1 to %2";

// The argument and why its radius is refused.
inline constexpr const char* kInvalidCurveRadius = "Invalid curve radius in '%1': %2";
inline constexpr const char* kRadiusExpected =
    "expected the radius in millimetres followed by R, as in 1800R";
inline constexpr const char* kCurveRadiusRule =
    "the curve radius must exceed the width divided by pi (less than half a circle)";

// The argument and the unit it names.
inline constexpr const char* kInvalidUnit = "Invalid unit in '%1': '%2' is not in, cm or mm";

inline constexpr const char* kNoDisplay = "No display given";
// The count given and the most that can be compared.
inline constexpr const char* kTooManyDisplays = "%1 displays given: at most %2 can be compared";

// The option ("--distance"), its value as typed and why it is refused.
inline constexpr const char* kInvalidOption = "Invalid %1 '%2': %3";
inline constexpr const char* kDistanceExpected = "expected a number followed by mm, cm, m or in";
inline constexpr const char* kDistanceNeedsUnit = "the distance needs a unit: mm, cm, m or in";
inline constexpr const char* kViewingDistanceRule =
    "the viewing distance must be a length above zero";
inline constexpr const char* kAngleExpected = "expected a number of degrees";
inline constexpr const char* kViewingAngleRule =
    "the viewing angle must lie between 0 and 180 degrees, both excluded";
// The list separator, "," or ";", between the sides.
inline constexpr const char* kBezelsExpected = "expected MM or L%1T%1R%1B in millimetres";
inline constexpr const char* kBezelRule = "a bezel must be a length of zero or more millimetres";
inline constexpr const char* kGapExpected = "expected a number of millimetres";
inline constexpr const char* kGapRule = "the gap must be a length of zero or more millimetres";

// Every fixed text of the messages a comparison can throw: the above and the engine's.
const std::vector<const char*>& MessageTexts();

}  // namespace compare::wording
