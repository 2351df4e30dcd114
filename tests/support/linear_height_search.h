// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstdint>

#include "engine/display_geometry.h"

namespace orvalen_test {

// The height search written as the plain loop over 1, 2, ..., trunc(diagonal): the reference
// the constant-time search must reproduce. `first` lets a test skip a prefix of heights that
// it has shown not to qualify (the test only grows with the height).
inline engine::TMedidasDisplay LinearSearch(double diagonal, double squared, double ratio,
                                            std::int64_t first = 1) {
    engine::TMedidasDisplay m;
    m.Diagonal = diagonal;
    m.Ratio = ratio;
    const auto probes = static_cast<std::int64_t>(diagonal);
    for (std::int64_t i = first; i <= probes; ++i) {
        m.Height = static_cast<double>(i);
        m.Width = engine::WidthForHeight(m.Height, ratio);
        if (engine::HeightQualifies(m.Height, ratio, squared)) {
            m.Found = true;
            break;
        }
    }
    m.Area = engine::TruncatedArea(m.Width, m.Height);
    return m;
}

}  // namespace orvalen_test
