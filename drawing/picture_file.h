// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>

#include "drawing/picture.h"

namespace drawing {

inline constexpr long long kBytesPerMebibyte = 1024 * 1024;

// A picture file is read whole into memory; larger files are refused before anything is read,
// so that a huge (or sparse) file fails at once instead of taking the memory.
inline constexpr long long kMaxPictureFileBytes = 256 * kBytesPerMebibyte;

// The text after the last dot of the path's file name, as written; empty when the name has no
// dot or ends in one. A dot in a folder name does not count: "a.b/c" has none, "a/c.JPG" has
// "JPG".
std::string PictureFileExtension(const std::string& path);

// Whether something other than a folder exists at the path (a regular file, a device, a
// FIFO...); an empty path never exists.
bool PictureFileExists(const std::string& path);

// Loads a picture file, the kind chosen only by its extension, compared without regard to case:
// "jpg" and "jpeg" (JPEG: headers checked now, decoded when first drawn), "bmp", "ico", and the
// metafiles "emf" and "wmf", which are known but cannot be shown. Throws PictureError:
//   "Unknown picture file extension (.<ext>)"   any other extension, or none (checked first)
//   "Cannot open file <path>"                  cannot be opened, or is not a regular file
//   "Picture file <path> is too large (more than 256 MiB)"
//   "Metafile pictures (.<ext>) cannot be shown"
//   "JPEG error #<n>" and the other messages of ReadJpegHeader
//   "Bitmap image is not valid", "Icon image is not valid"
//   "The picture is too large to be shown (<w> x <h>)"  beyond Qt's image allocation limit
TPicture LoadPictureFile(const std::string& path);

}  // namespace drawing
