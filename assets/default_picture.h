// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QByteArray>

namespace assets {

// The built-in sample picture, carried inside the program: a 640 x 480 baseline JPEG test card
// of exactly this many bytes (made by scripts/make_default_picture.cpp).
inline constexpr int kDefaultPictureWidth = 640;
inline constexpr int kDefaultPictureHeight = 480;
inline constexpr qsizetype kDefaultPictureSize = 26049;

// The picture's file bytes, shared with the program image (no copy is made).
QByteArray DefaultPictureBytes();

}  // namespace assets
