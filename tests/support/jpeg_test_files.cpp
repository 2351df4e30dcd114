// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "tests/support/jpeg_test_files.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>
// jpeglib.h uses size_t and FILE without including their headers.
#include <jpeglib.h>

#include "assets/jpeg_writer.h"

namespace orvalen_test {
namespace {

int QuadrantOf(int x, int y, int width, int height) {
    return (y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1);
}

// The components libjpeg is given for one pixel.
void Pixel(const TJpegFixture& fixture, int x, int y, std::mt19937& random, unsigned char* out) {
    const int q = QuadrantOf(x, y, fixture.width, fixture.height);
    switch (fixture.color) {
        case TJpegColor::Ycc: {
            const QColor c = kQuadrants[q];
            out[0] = static_cast<unsigned char>(fixture.noise ? random() : c.red());
            out[1] = static_cast<unsigned char>(fixture.noise ? random() : c.green());
            out[2] = static_cast<unsigned char>(fixture.noise ? random() : c.blue());
            return;
        }
        case TJpegColor::Gray:
            out[0] = static_cast<unsigned char>(fixture.noise ? random() : kGrayQuadrants[q]);
            return;
        case TJpegColor::Cmyk:
        case TJpegColor::CmykAdobe:
        case TJpegColor::Ycck: {
            const QColor c = kCmykQuadrants[q];
            const int ink[4] = {255 - c.red(), 255 - c.green(), 255 - c.blue(), 0};
            const bool inverted = fixture.color != TJpegColor::Cmyk;
            for (int i = 0; i < 4; ++i) {
                out[i] = static_cast<unsigned char>(inverted ? 255 - ink[i] : ink[i]);
            }
            return;
        }
    }
}

qsizetype FrameMarker(const QByteArray& jpeg) {
    for (qsizetype i = 2; i + 1 < jpeg.size(); ++i) {
        const auto b = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && b >= 0xC0 && b <= 0xC2) return i;
    }
    throw std::runtime_error("no frame header");
}

// The samples libjpeg is given for each colour kind.
struct TSampleLayout {
    int components;
    J_COLOR_SPACE colorSpace;
};

TSampleLayout SampleLayoutOf(TJpegColor color) {
    switch (color) {
        case TJpegColor::Ycc:
            return {3, JCS_RGB};
        case TJpegColor::Gray:
            return {1, JCS_GRAYSCALE};
        default:
            return {4, JCS_CMYK};
    }
}

}  // namespace

QByteArray MakeJpeg(const TJpegFixture& fixture) {
    // A struct, not a structured binding: the row lambda below captures the component count,
    // and clang 14 cannot capture a binding.
    const TSampleLayout layout = SampleLayoutOf(fixture.color);
    assets::TJpegWriter writer(fixture.width, fixture.height, layout.components, layout.colorSpace);
    jpeg_compress_struct& cinfo = writer.Info();
    if (fixture.color == TJpegColor::Ycck) jpeg_set_colorspace(&cinfo, JCS_YCCK);
    if (fixture.color == TJpegColor::Cmyk) cinfo.write_Adobe_marker = FALSE;
    jpeg_set_quality(&cinfo, fixture.quality, TRUE);
    if (fixture.progressive) jpeg_simple_progression(&cinfo);

    std::mt19937 random(12345);
    const std::vector<unsigned char> jpeg = writer.Finish([&](int y, JSAMPLE* row) {
        for (int x = 0; x < fixture.width; ++x) {
            Pixel(fixture, x, y, random, &row[static_cast<std::size_t>(x) * layout.components]);
        }
    });
    return QByteArray(reinterpret_cast<const char*>(jpeg.data()),
                      static_cast<qsizetype>(jpeg.size()));
}

std::vector<qsizetype> ScanOffsets(const QByteArray& jpeg) {
    // Inside compressed data an FF byte is always followed by 00 or a restart marker, so every
    // FF DA pair is a scan header.
    std::vector<qsizetype> offsets;
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i) {
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF &&
            static_cast<unsigned char>(jpeg[i + 1]) == 0xDA) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

QByteArray WithBadSecondScan(const QByteArray& progressive) {
    QByteArray jpeg = progressive;
    const qsizetype second = ScanOffsets(jpeg).at(1);
    // The scan header: marker, length (2), component count, two bytes a component, then Ss, Se.
    const int components = static_cast<unsigned char>(jpeg[second + 4]);
    jpeg[second + 5 + 2 * components + 1] = static_cast<char>(0xFF);  // Se
    return jpeg;
}

QByteArray WithScanCount(const QByteArray& progressive, int totalScans) {
    const std::vector<qsizetype> scans = ScanOffsets(progressive);
    const qsizetype end = progressive.size() - 2;  // the EOI marker
    const QByteArray last = progressive.mid(scans.back(), end - scans.back());
    QByteArray result = progressive.left(end);
    for (int i = static_cast<int>(scans.size()); i < totalScans; ++i) result += last;
    result += progressive.right(2);
    return result;
}

QByteArray WithFrameSize(const QByteArray& jpeg, int width, int height) {
    // SOFn: marker (2), length (2), precision (1), height (2), width (2), ...
    QByteArray result = jpeg;
    const qsizetype frame = FrameMarker(jpeg);
    result[frame + 5] = static_cast<char>(height >> 8);
    result[frame + 6] = static_cast<char>(height & 0xFF);
    result[frame + 7] = static_cast<char>(width >> 8);
    result[frame + 8] = static_cast<char>(width & 0xFF);
    return result;
}

QByteArray WithFrameByte(const QByteArray& jpeg, int offsetFromMarker, unsigned char value) {
    QByteArray result = jpeg;
    result[FrameMarker(jpeg) + offsetFromMarker] = static_cast<char>(value);
    return result;
}

QImage QuadrantImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, kQuadrants[QuadrantOf(x, y, width, height)].rgb());
        }
    }
    return image;
}

QByteArray MakeQtImageFile(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        throw std::runtime_error("cannot write " + std::string(format) + ": " +
                                 writer.errorString().toStdString());
    }
    return bytes;
}

QByteArray MakeIcon(const std::vector<QImage>& images, const std::vector<int>& entries) {
    // Joined from one-image icons Qt writes: a 6-byte header ending in the 16-bit count, a
    // 16-byte directory entry whose last four bytes are the data's offset, then the data.
    constexpr qsizetype kHeader = 6;
    constexpr qsizetype kEntry = 16;
    std::vector<QByteArray> files;
    for (const QImage& image : images) files.push_back(MakeQtImageFile(image, "ico"));
    std::vector<quint32> dataAt;
    quint32 at = static_cast<quint32>(kHeader + kEntry * static_cast<qsizetype>(entries.size()));
    QByteArray data;
    for (const QByteArray& file : files) {
        dataAt.push_back(at + static_cast<quint32>(data.size()));
        data += file.mid(kHeader + kEntry);
    }
    const auto count = static_cast<quint16>(entries.size());
    QByteArray ico = files.at(0).left(kHeader - 2);
    ico += static_cast<char>(count & 0xFF);
    ico += static_cast<char>(count >> 8);
    for (const int image : entries) {
        QByteArray entry = files.at(static_cast<std::size_t>(image)).mid(kHeader, kEntry);
        const quint32 offset = dataAt.at(static_cast<std::size_t>(image));
        for (int i = 0; i < 4; ++i) entry[12 + i] = static_cast<char>((offset >> (8 * i)) & 0xFF);
        ico += entry;
    }
    return ico + data;
}

void WriteFile(const std::string& path, const QByteArray& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    if (!out) throw std::runtime_error("cannot write " + path);
}

bool NearColor(QRgb actual, const QColor& expected, int tolerance) {
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

}  // namespace orvalen_test
