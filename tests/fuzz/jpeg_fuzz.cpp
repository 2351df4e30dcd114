// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Arbitrary bytes loaded as a .jpg file's contents, then drawn the way the drawing window
// draws a sample picture: into a small box, into the largest box the default displays give,
// and into the small one again.
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <string>
// jpeglib.h uses size_t and FILE without including their headers.
#include <jerror.h>
#include <jpeglib.h>

#include "drawing/jpeg_picture.h"
#include "drawing/picture.h"
#include "drawing/picture_error.h"

namespace {

// Display 2 at its default 42 inches 16:9 is 915 x 515; the other is far below one eighth of
// most pictures, so that the two draws decode at different scales.
constexpr int kLargeBoxWidth = 915;
constexpr int kLargeBoxHeight = 515;
constexpr int kSmallBoxWidth = 24;
constexpr int kSmallBoxHeight = 18;

// The loader admits pictures of up to 256 Mi samples, whose decode may take far more than
// libFuzzer's 512 MB and, with many scans, far more than its time limit. The limits themselves
// are tested with such files in picture_test; here larger pictures get their headers checked
// but are not drawn, so that each input costs milliseconds.
constexpr long long kLargestDrawnSamples = 1LL << 20;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The messages a picture may fail with when it is loaded, and when it is first drawn.
bool IsJpegErrorMessage(const std::string& message) {
    const char* prefix = "JPEG error #";
    if (!StartsWith(message, prefix)) return false;
    const std::string number = message.substr(std::string(prefix).size());
    if (number.empty() || number.size() > 4) return false;
    for (char c : number) {
        if (c < '0' || c > '9') return false;
    }
    return std::stoi(number) < JMSG_LASTMSGCODE;
}

bool IsLoadMessage(const std::string& message) {
    return IsJpegErrorMessage(message) ||
           StartsWith(message, "The picture is too large to be shown (");
}

bool IsDrawMessage(const std::string& message) {
    return IsLoadMessage(message) ||
           message == "The picture has too many scans to be shown (more than " +
                          std::to_string(drawing::kMaxJpegScans) + ")" ||
           message == "Not enough memory to show the picture";
}

// How often the hook has been told of a failed draw since the input began.
int& ReportCount() {
    static int count = 0;
    return count;
}

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// The image drawn into a box: null once the decode has failed, else the picture at the scale
// chosen for that box, or at a larger scale decoded before.
void CheckDrawn(const drawing::TPicture& picture, const QImage& image, int boxWidth,
                int boxHeight) {
    if (picture.HasFailed()) {
        Check(image.isNull());
        return;
    }
    Check(!image.isNull());
    Check(image.format() == QImage::Format_RGB32);
    const int eighths =
        drawing::JpegScaleForBox(picture.Width(), picture.Height(), boxWidth, boxHeight);
    Check(image.width() >= drawing::JpegScaledSize(picture.Width(), eighths));
    Check(image.height() >= drawing::JpegScaledSize(picture.Height(), eighths));
    Check(image.width() <= picture.Width() && image.height() <= picture.Height());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    drawing::SetPictureErrorHook([](const std::string& message) {
        Check(IsDrawMessage(message));
        ++ReportCount();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    drawing::TJpegHeader header;
    drawing::TPicture picture;
    try {
        header = drawing::ReadJpegHeader(bytes);
    } catch (const drawing::PictureError& error) {
        Check(IsLoadMessage(error.what()));
        // Loading the file fails the same way, and leaves nothing behind.
        try {
            picture = drawing::TPicture::FromJpeg(bytes);
        } catch (const drawing::PictureError& again) {
            Check(std::string(again.what()) == error.what());
            return 0;
        }
        __builtin_trap();
    }
    picture = drawing::TPicture::FromJpeg(bytes);
    Check(picture.Kind() == drawing::TPictureKind::Jpeg);
    Check(picture.Width() == header.Width && picture.Height() == header.Height);
    Check(header.Width > 0 && header.Height > 0);
    Check(header.Components >= 1 && header.Components <= 10);  // libjpeg's MAX_COMPONENTS
    Check(picture.IsProgressive() == header.MultiScan);
    Check(picture.DecodeCount() == 0);
    if (static_cast<long long>(header.Width) * header.Height * header.Components >
        kLargestDrawnSamples) {
        return 0;
    }

    ReportCount() = 0;
    const drawing::TPicture copy = picture;  // a second box showing the same picture
    const QImage small = picture.ImageForBox(kSmallBoxWidth, kSmallBoxHeight);
    CheckDrawn(picture, small, kSmallBoxWidth, kSmallBoxHeight);
    const QImage large = copy.ImageForBox(kLargeBoxWidth, kLargeBoxHeight);
    CheckDrawn(copy, large, kLargeBoxWidth, kLargeBoxHeight);
    const QImage again = picture.ImageForBox(kSmallBoxWidth, kSmallBoxHeight);
    CheckDrawn(picture, again, kSmallBoxWidth, kSmallBoxHeight);

    // A failure is told once, whichever box meets it, and is never decoded again.
    Check(picture.HasFailed() == copy.HasFailed());
    Check(ReportCount() == (picture.HasFailed() ? 1 : 0));
    Check(picture.DecodeCount() >= 1 && picture.DecodeCount() <= 2);
    if (!picture.HasFailed()) Check(again.constBits() == large.constBits());
    return 0;
}
