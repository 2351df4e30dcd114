// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <optional>

namespace orvalen_test {

// The pixel box around every pixel of exactly this colour (alpha left out), e.g. the red
// (255, 0, 0) or blue (0, 0, 255) outlines of a drawing; none when no pixel has it.
inline std::optional<QRect> ColourBox(const QImage& image, QRgb colour) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffffu) != (colour & 0xffffffu)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace orvalen_test
