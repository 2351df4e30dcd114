// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/messages.h"

#include "engine/errors.h"

namespace compare::wording {

const std::vector<const char*>& MessageTexts() {
    static const std::vector<const char*> texts = [] {
        std::vector<const char*> all = {
            kInvalidRatio,       kRatioExpected,       kRatioNotFinite,  kRatioNegative,
            kRatioZero,          kRatioOutOfRange,     kRatioMissing,    kInvalidResolution,
            kInvalidCurveRadius, kRadiusExpected,      kCurveRadiusRule, kInvalidUnit,
            kNoDisplay,          kTooManyDisplays,     kInvalidOption,   kDistanceExpected,
            kDistanceNeedsUnit,  kViewingDistanceRule, kAngleExpected,   kViewingAngleRule,
            kBezelsExpected,     kBezelRule,           kGapExpected,     kGapRule,
        };
        const std::vector<const char*>& engine = engine::MessageTexts();
        all.insert(all.end(), engine.begin(), engine.end());
        return all;
    }();
    return texts;
}

}  // namespace compare::wording
