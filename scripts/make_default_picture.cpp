// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Writes the program's built-in sample picture: a 640 x 480 baseline JPEG test card of exactly
// 26,049 bytes. A grid of squares and a circle show at once when the picture is stretched out
// of its 4:3 shape; colour bars and coloured corners show the colours and the edges.
//
//   cmake --build <build> --target make_default_picture
//   <build>/assets/make_default_picture assets/default_picture.jpg
//
// The picture is compressed at the best quality that fits, then written again with a comment
// segment (COM, right after the JFIF header) that pads it to the exact size.

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assets/jpeg_writer.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr unsigned long kTargetSize = 26049;
// A COM segment is its marker (FF FE) and a two-byte length that counts itself.
constexpr unsigned long kMarkerOverhead = 4;
constexpr int kGridStep = 40;  // 16 x 12 squares
constexpr char kComment[] = "Orvalen default sample picture (4:3 test card)";

struct TRgb {
    unsigned char r, g, b;
};

class TCanvas {
public:
    TCanvas() : m_pixels(static_cast<std::size_t>(kWidth) * kHeight) {}
    void Set(int x, int y, TRgb c) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) m_pixels[y * kWidth + x] = c;
    }
    void Fill(int x0, int y0, int x1, int y1, TRgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y, c);
    }
    const unsigned char* Row(int y) const {
        return reinterpret_cast<const unsigned char*>(&m_pixels[y * kWidth]);
    }

private:
    std::vector<TRgb> m_pixels;
};

TCanvas DrawTestCard() {
    TCanvas canvas;
    for (int y = 0; y < kHeight; ++y) {  // dark blue-grey, lighter toward the bottom
        const auto shade = static_cast<unsigned char>(40 + 40 * y / kHeight);
        canvas.Fill(0, y, kWidth, y + 1, {shade, static_cast<unsigned char>(shade + 10), 90});
    }
    const TRgb grid{170, 170, 170};
    for (int x = 0; x <= kWidth; x += kGridStep) canvas.Fill(x - 1, 0, x + 1, kHeight, grid);
    for (int y = 0; y <= kHeight; y += kGridStep) canvas.Fill(0, y - 1, kWidth, y + 1, grid);

    // Eight colour bars across the middle.
    const TRgb bars[] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                         {235, 16, 235},  {235, 16, 16},  {16, 16, 235},  {16, 16, 16}};
    for (int i = 0; i < 8; ++i) canvas.Fill(160 + 40 * i, 200, 200 + 40 * i, 280, bars[i]);

    // A circle touching the top and bottom grid lines; a square picture turned into an oval
    // (or the other way round) is the first thing a viewer notices.
    const double cx = kWidth / 2.0, cy = kHeight / 2.0, radius = 200;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (std::fabs(d - radius) < 2.5) canvas.Set(x, y, {255, 255, 255});
        }
    }
    canvas.Fill(319, 160, 321, 320, {255, 255, 255});  // centre cross
    canvas.Fill(240, 239, 400, 241, {255, 255, 255});

    const TRgb corners[] = {{220, 30, 30}, {30, 200, 30}, {30, 60, 220}, {230, 200, 20}};
    canvas.Fill(0, 0, kGridStep, kGridStep, corners[0]);
    canvas.Fill(kWidth - kGridStep, 0, kWidth, kGridStep, corners[1]);
    canvas.Fill(0, kHeight - kGridStep, kGridStep, kHeight, corners[2]);
    canvas.Fill(kWidth - kGridStep, kHeight - kGridStep, kWidth, kHeight, corners[3]);
    return canvas;
}

// Compresses the canvas; with padding > 0 a COM segment of that many bytes follows the JFIF
// header. Errors end the program (libjpeg's default error exit).
std::vector<unsigned char> Compress(const TCanvas& canvas, int quality, unsigned int padding) {
    assets::TJpegWriter writer(kWidth, kHeight, 3, JCS_RGB);  // baseline, YCbCr 4:2:0
    jpeg_set_quality(&writer.Info(), quality, TRUE);
    writer.Info().optimize_coding = TRUE;
    writer.Start();
    if (padding > 0) {
        std::vector<unsigned char> comment(padding, ' ');
        for (std::size_t i = 0; i < sizeof kComment - 1 && i < comment.size(); ++i) {
            comment[i] = static_cast<unsigned char>(kComment[i]);
        }
        jpeg_write_marker(&writer.Info(), JPEG_COM, comment.data(), padding);
    }
    return writer.Finish([&canvas](int y, JSAMPLE* row) {
        std::memcpy(row, canvas.Row(y), static_cast<std::size_t>(kWidth) * 3);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    const TCanvas canvas = DrawTestCard();
    for (int quality = 95; quality >= 10; --quality) {
        const std::size_t plain = Compress(canvas, quality, 0).size();
        if (plain + kMarkerOverhead > kTargetSize) continue;
        const auto padding = static_cast<unsigned int>(kTargetSize - kMarkerOverhead - plain);
        const std::vector<unsigned char> bytes = Compress(canvas, quality, padding);
        if (bytes.size() != kTargetSize) {
            std::fprintf(stderr, "padding went wrong: %zu bytes\n", bytes.size());
            return 1;
        }
        std::FILE* out = std::fopen(argv[1], "wb");
        if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fclose(out) != 0) {
            std::perror(argv[1]);
            return 1;
        }
        std::printf("%s: quality %d, %zu bytes of picture, %u bytes of padding\n", argv[1], quality,
                    plain, padding);
        return 0;
    }
    std::fprintf(stderr, "the test card does not fit %lu bytes\n", kTargetSize);
    return 1;
}
