// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/picture_error.h"

#include "drawing/jpeg_picture.h"
#include "drawing/picture_file.h"

namespace drawing {

// Turns the details of a failure into the finished text of a PictureError. The functions return
// the error and leave the throw to their caller, as LoadPictureFile does for an unknown extension.
// Limits quoted in a text are computed from the shared constants, so changing a constant changes
// its message too.
PictureError UnknownExtensionError(const std::string& extension) {
    return PictureError("Unknown picture file extension (." + extension + ")");
}

PictureError CannotOpenError(const std::string& path) {
    return PictureError("Cannot open file " + path);
}

// The division is between whole numbers: 268435456 / 1048576 gives 256. A limit that is not a
// multiple of one mebibyte would be quoted rounded down.
PictureError FileTooLargeError(const std::string& path) {
    return PictureError("Picture file " + path + " is too large (more than " +
                        std::to_string(kMaxPictureFileBytes / kBytesPerMebibyte) + " MiB)");
}

PictureError MetafileError(const std::string& extension) {
    return PictureError("Metafile pictures (." + extension + ") cannot be shown");
}

PictureError JpegLibraryError(int messageCode) {
    return PictureError("JPEG error #" + std::to_string(messageCode));
}

PictureError TooLargeToShowError(long long width, long long height) {
    return PictureError("The picture is too large to be shown (" + std::to_string(width) + " x " +
                        std::to_string(height) + ")");
}

PictureError TooManyScansError() {
    return PictureError("The picture has too many scans to be shown (more than " +
                        std::to_string(kMaxJpegScans) + ")");
}

PictureError TooMuchScanWorkError() {
    return PictureError("The picture has too many scans for its size to be shown");
}

PictureError NotEnoughMemoryError() {
    return PictureError("Not enough memory to show the picture");
}

}  // namespace drawing
