// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/picture.h"
#include "drawing/picture_error.h"

// Small picture files the picture tests write for themselves.
namespace orvalen_test {

enum class TJpegColor {
    Ycc,        // RGB input stored as YCbCr, the usual kind
    Gray,       // one component
    Cmyk,       // four components, plain values, no Adobe marker
    CmykAdobe,  // four components stored inverted, with Adobe's APP14 marker
    Ycck,       // Adobe's YCCK (inverted CMYK transformed)
};

// The four quadrants of every test picture (top-left, top-right, bottom-left, bottom-right).
// CMYK pictures are written as the ink values that give these colours.
inline const QColor kQuadrants[4] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                     QColor(255, 255, 255)};
inline const QColor kCmykQuadrants[4] = {QColor(0, 255, 255), QColor(255, 0, 255),
                                         QColor(255, 255, 0), QColor(255, 0, 0)};
inline const int kGrayQuadrants[4] = {0, 85, 170, 255};

struct TJpegFixture {
    int width = 32;
    int height = 32;
    TJpegColor color = TJpegColor::Ycc;
    bool progressive = false;
    int quality = 95;
    bool noise = false;  // fills with noise instead of quadrants, so the data is not tiny
};

// A JPEG file written by libjpeg, quadrants split at the middle.
QByteArray MakeJpeg(const TJpegFixture& fixture);

// Offsets of every SOS marker (FF DA) in the file.
std::vector<qsizetype> ScanOffsets(const QByteArray& jpeg);

// A progressive file whose second scan asks for coefficients up to 255: its headers are sound,
// and libjpeg gives up (JERR_BAD_PROGRESSION) only when it reaches that scan while decoding.
QByteArray WithBadSecondScan(const QByteArray& progressive);

// A progressive file with its last scan repeated until it has totalScans scans.
QByteArray WithScanCount(const QByteArray& progressive, int totalScans);

// The file with the frame header's (SOFn) width and height replaced.
QByteArray WithFrameSize(const QByteArray& jpeg, int width, int height);

// The file with one byte of the frame header replaced (offset from the SOFn marker).
QByteArray WithFrameByte(const QByteArray& jpeg, int offsetFromMarker, unsigned char value);

// A bitmap or icon file written by Qt.
QByteArray MakeQtImageFile(const QImage& image, const char* format);

// One icon file of several images: its directory lists entries[i], an index into images, in
// that order (an image may be listed many times), and each image's data is stored once.
QByteArray MakeIcon(const std::vector<QImage>& images, const std::vector<int>& entries);

QImage QuadrantImage(int width, int height);

void WriteFile(const std::string& path, const QByteArray& bytes);

// Whether a decoded colour is within a few levels of the expected one (JPEG is lossy).
bool NearColor(QRgb actual, const QColor& expected, int tolerance = 8);

// The message of the PictureError the call throws, or "(no error)".
inline std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const drawing::PictureError& error) {
        return error.what();
    }
    return "(no error)";
}

inline std::string JpegError(int code) { return "JPEG error #" + std::to_string(code); }

// Collects what the pictures report while it lives.
class TRecordedErrors {
public:
    TRecordedErrors() {
        m_previous = drawing::SetPictureErrorHook(
            [this](const std::string& message) { m_messages.push_back(message); });
    }
    ~TRecordedErrors() { drawing::SetPictureErrorHook(std::move(m_previous)); }
    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    drawing::TPictureErrorHook m_previous;
    std::vector<std::string> m_messages;
};

}  // namespace orvalen_test
