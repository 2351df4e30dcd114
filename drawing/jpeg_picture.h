// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QByteArray>
#include <QImage>

// The program's use of libjpeg: a header check when a JPEG file is loaded, and a decode at a
// DCT scale when the picture is first drawn. libjpeg's own types stay inside jpeg_picture.cpp.

namespace drawing {

// A decoded picture may take at most this many samples (width x height x components) at full
// size: beyond it neither the pixels nor libjpeg's coefficient buffer for a progressive file
// (two bytes a sample) are worth holding for a sample picture. 256 Mi samples admits a
// 9000 x 9000 colour photograph and refuses JPEG's largest frame, 65500 x 65500.
inline constexpr long long kMaxJpegSamples = 256LL * 1024 * 1024;

// The decoded pixels (four bytes each) may take at most 256 MiB.
inline constexpr long long kMaxDecodedBytes = 256LL * 1024 * 1024;

// libjpeg's working memory: the progressive coefficient buffer (two bytes per sample, so twice
// the sample limit) plus 64 MiB for its row and table buffers.
inline constexpr long kMaxJpegDecoderMemory = 2 * kMaxJpegSamples + 64L * 1024 * 1024;

// A progressive file normally has about ten scans; each scan costs a pass over the whole
// coefficient buffer, so a file of many tiny scans is refused past this count.
inline constexpr int kMaxJpegScans = 1000;

// Each scan of a progressive file passes over every sample of the picture, so the count alone
// does not bound the work: a large frame with a few hundred tiny scans would keep the window
// busy for seconds. Scans times samples may reach 24 passes over the largest picture allowed
// (more than twice the ten or so scans a real progressive file has at that size), which
// libjpeg gets through in well under a second.
inline constexpr long long kMaxJpegScanWork = 24 * kMaxJpegSamples;

// libjpeg scales while it decodes by eighths: scale_denom is always 8, scale_num 1..8.
inline constexpr int kJpegScaleDenominator = 8;

// What a JPEG file's headers say, read up to the start of the compressed data.
struct TJpegHeader {
    int Width = 0;
    int Height = 0;
    int Components = 0;
    bool MultiScan = false;  // progressive (or multi-scan sequential)
};

// Reads the headers of a whole JPEG file held in memory. Throws PictureError:
// "JPEG error #<n>" with libjpeg's message number when libjpeg rejects them, or
// "The picture is too large to be shown (<w> x <h>)" beyond kMaxJpegSamples.
TJpegHeader ReadJpegHeader(const QByteArray& bytes);

// The output size libjpeg gives at a scale of eighths/8: ceil(size x eighths / 8).
int JpegScaledSize(int size, int eighths);

// The smallest scale in eighths (1..8) whose output is not smaller than the box in either
// dimension; 8 when even the full size is smaller. A 640 x 480 picture in a 160 x 120 box
// gives 2 (160 x 120); in a 161 x 120 box 3 (240 x 180); in a 579 x 435 box 8.
int JpegScaleForBox(int imageWidth, int imageHeight, int boxWidth, int boxHeight);

// Decodes the whole picture at a scale of eighths/8 (1..8) into Format_RGB32 pixels: YCbCr,
// RGB and grayscale files through libjpeg, CMYK (Adobe's inverted CMYK and YCCK included)
// converted here. libjpeg's warnings, e.g. on a file cut short in its compressed data, are
// ignored. Throws PictureError: "JPEG error #<n>" on a fatal libjpeg error, the too-large
// message above, "The picture has too many scans to be shown (more than 1000)",
// "The picture has too many scans for its size to be shown" beyond kMaxJpegScanWork, or
// "Not enough memory to show the picture".
QImage DecodeJpeg(const QByteArray& bytes, int eighths);

}  // namespace drawing
