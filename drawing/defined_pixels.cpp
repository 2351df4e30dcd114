// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/defined_pixels.h"

#include <QImageIOHandler>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <optional>

namespace drawing {
namespace {

// The two fills of a bitmap's decodes, as bytes: index 0 or 255 on 8 bits, 0 or 1 on one bit,
// 0x00000000 or 0xFFFFFFFF on 32.
constexpr unsigned char kFirstFillByte = 0x00;
constexpr unsigned char kSecondFillByte = 0xFF;

// A bitmap file starts with a 14-byte file header, then the info header, whose first four
// bytes give its size. OS/2's 12-byte core header holds the height as a signed 16-bit number at
// its byte 6, every later header as a signed 32-bit number at its byte 8.
constexpr qsizetype kFileHeaderBytes = 14;
constexpr quint32 kCoreHeaderBytes = 12;
constexpr qsizetype kCoreHeightOffset = kFileHeaderBytes + 6;
constexpr qsizetype kInfoHeightOffset = kFileHeaderBytes + 8;

template <typename T>
std::optional<T> LittleEndianAt(const QByteArray& bytes, qsizetype offset) {
    if (offset < 0 || bytes.size() - offset < static_cast<qsizetype>(sizeof(T))) return {};
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Makes a negative (top-down) height positive; returns whether it did. The one negative height
// without a positive counterpart stays.
template <typename T>
bool MakeHeightPositive(QByteArray& bytes, qsizetype offset) {
    const std::optional<T> height = LittleEndianAt<T>(bytes, offset);
    if (!height || *height >= 0 || *height == std::numeric_limits<T>::min()) return false;
    qToLittleEndian<T>(static_cast<T>(-*height), bytes.data() + offset);
    return true;
}

// Turns a top-down bitmap into the bottom-up one whose rows, turned over, are the same.
bool MakeBottomUp(QByteArray& bytes) {
    const std::optional<quint32> headerBytes = LittleEndianAt<quint32>(bytes, kFileHeaderBytes);
    if (!headerBytes) return false;
    if (*headerBytes == kCoreHeaderBytes) {
        return MakeHeightPositive<qint16>(bytes, kCoreHeightOffset);
    }
    return MakeHeightPositive<qint32>(bytes, kInfoHeightOffset);
}

// A pixel's bits as they are stored: Qt's images hold 1 bit a pixel or whole bytes.
quint64 StoredPixel(const QImage& image, const uchar* line, int x) {
    const int depth = image.depth();
    if (depth == 1) {
        const int bit = image.format() == QImage::Format_MonoLSB ? x % 8 : 7 - x % 8;
        return (line[x / 8] >> bit) & 1U;
    }
    const int bytes = depth / 8;
    quint64 value = 0;
    std::memcpy(&value, line + static_cast<qsizetype>(x) * bytes, static_cast<std::size_t>(bytes));
    return value;
}

QImage ThirtyTwoBit(const QImage& image) {
    if (image.depth() == 32) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

// The first decode's pixels, kUndefinedPixel wherever the second decode's differ. Converted to
// 32 bits first, as a picture without them would be: straight from indexed to ARGB32, Qt
// would make an index beyond the colour table transparent instead of black.
QImage WithUnwrittenPixelsCleared(const QImage& first, const QImage& second) {
    QImage result;
    for (int y = 0; y < first.height(); ++y) {
        const uchar* firstLine = first.constScanLine(y);
        const uchar* secondLine = second.constScanLine(y);
        for (int x = 0; x < first.width(); ++x) {
            if (StoredPixel(first, firstLine, x) == StoredPixel(second, secondLine, x)) continue;
            if (result.isNull()) {
                result = ThirtyTwoBit(first).convertToFormat(QImage::Format_ARGB32);
            }
            reinterpret_cast<QRgb*>(result.scanLine(y))[x] = kUndefinedPixel;
        }
    }
    return result.isNull() ? ThirtyTwoBit(first) : result;
}

// One decode into an image of the given size and format whose every byte is fillByte; with no
// size given, the size and format Qt's reader reports before it decodes. Null when the read
// fails; intoGiven tells whether the reader decoded into that image.
QImage DecodeIntoFilled(const QByteArray& bytes, int index, unsigned char fillByte, QSize size,
                        QImage::Format pixelFormat, bool& intoGiven) {
    intoGiven = false;
    TQtPictureReader opened(bytes, "bmp");
    QImageReader& reader = opened.Reader();
    if (index > 0 && !reader.jumpToImage(index)) return {};
    if (!size.isValid()) {
        size = reader.size();
        pixelFormat = reader.imageFormat();
    }
    // Within Qt's allocation limit, as the reader's own image would be.
    QImage image;
    if (!QImageIOHandler::allocateImage(size, pixelFormat, &image)) return {};
    std::memset(image.bits(), fillByte, static_cast<std::size_t>(image.sizeInBytes()));
    const uchar* given = image.constBits();
    if (!reader.read(&image)) return {};
    intoGiven = image.constBits() == given;
    return image;
}

QImage ReadBitmap(const QByteArray& fileBytes, int index) {
    QByteArray bytes = fileBytes;
    const bool turned = MakeBottomUp(bytes);

    bool intoGiven = false;
    QImage first = DecodeIntoFilled(bytes, index, kFirstFillByte, {}, {}, intoGiven);
    if (!first.isNull() && !intoGiven) {
        // The reader wanted another size or format than it reported: give it those.
        first =
            DecodeIntoFilled(bytes, index, kFirstFillByte, first.size(), first.format(), intoGiven);
    }
    if (first.isNull() || !intoGiven) return {};

    // Always a second decode: a pixel still holding zero bits may be the file's, and the reader
    // may change unwritten pixels after all (a 1-bit file whose colour 0 is the darker has
    // every bit inverted, the unwritten ones too).
    const QImage second =
        DecodeIntoFilled(bytes, index, kSecondFillByte, first.size(), first.format(), intoGiven);
    if (second.isNull() || !intoGiven) return {};
    const QImage result = WithUnwrittenPixelsCleared(first, second);
    return turned ? result.mirrored(false, true) : result;
}

QImage ReadIcon(const QByteArray& bytes, int index) {
    TQtPictureReader opened(bytes, "ico");
    QImageReader& reader = opened.Reader();
    if (index > 0 && !reader.jumpToImage(index)) return {};
    const QImage image = reader.read();
    return image.isNull() ? image : ThirtyTwoBit(image);
}

}  // namespace

TQtPictureReader::TQtPictureReader(const QByteArray& bytes, const char* format)
    : m_reader(&m_buffer, format) {
    m_buffer.setData(bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_reader.setAutoDetectImageFormat(false);
    m_reader.setDecideFormatFromContent(false);
}

QSize TQtPictureReader::Size() {
    const QSize size = m_reader.size();
    if (size.height() >= 0 || size.height() == std::numeric_limits<int>::min()) return size;
    return {size.width(), -size.height()};
}

QImage ReadImageWithDefinedPixels(const QByteArray& bytes, const char* format, int index) {
    if (qstrcmp(format, "bmp") == 0) return ReadBitmap(bytes, index);
    return ReadIcon(bytes, index);
}

}  // namespace drawing
