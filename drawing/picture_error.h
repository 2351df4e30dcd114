// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>

#include "engine/errors.h"

namespace drawing {

// A picture file that cannot be loaded or shown. what() is exactly the text of the error box,
// e.g. "Unknown picture file extension (.txt)" or "JPEG error #53".
class PictureError : public engine::Error {
public:
    using engine::Error::Error;
};

// Each message a picture can fail with, built in one place for every file that throws it.

// "Unknown picture file extension (.<extension>)"
PictureError UnknownExtensionError(const std::string& extension);
// "Cannot open file <path>"
PictureError CannotOpenError(const std::string& path);
// "Picture file <path> is too large (more than 256 MiB)"
PictureError FileTooLargeError(const std::string& path);
// "Metafile pictures (.<extension>) cannot be shown"
PictureError MetafileError(const std::string& extension);
// "JPEG error #<code>", with libjpeg's message number.
PictureError JpegLibraryError(int messageCode);
// "The picture is too large to be shown (<width> x <height>)"
PictureError TooLargeToShowError(long long width, long long height);
// "The picture has too many scans to be shown (more than 1000)"
PictureError TooManyScansError();
// "The picture has too many scans for its size to be shown"
PictureError TooMuchScanWorkError();
// "Not enough memory to show the picture"
PictureError NotEnoughMemoryError();

}  // namespace drawing
