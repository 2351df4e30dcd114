// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Drawing a large photograph into a display-sized box: the DCT-scaled decode against the full
// decode, side by side in one run. The scaled path should take at most 0.3 of the full one.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "assets/jpeg_writer.h"
#include "drawing/picture.h"

namespace {

// A 24-megapixel camera picture, and display 2's box in the default comparison.
constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
constexpr int kBoxWidth = 915;
constexpr int kBoxHeight = 515;
constexpr int kPhotoQuality = 85;

// Smooth colour fields with some grain, so that the compressed data is about as dense as a
// photograph's (a flat picture would decode unrealistically fast).
QByteArray MakePhoto() {
    assets::TJpegWriter writer(kPhotoWidth, kPhotoHeight, 3, JCS_RGB);
    jpeg_set_quality(&writer.Info(), kPhotoQuality, TRUE);
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> grain(-12, 12);
    const std::vector<unsigned char> jpeg = writer.Finish([&](int row, JSAMPLE* samples) {
        const double y = row;
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double base[3] = {128 + 100 * std::sin(x / 300.0) * std::cos(y / 410.0),
                                    128 + 90 * std::sin((x + y) / 520.0),
                                    128 + 80 * std::cos(x / 170.0 - y / 230.0)};
            for (int c = 0; c < 3; ++c) {
                const int value = static_cast<int>(base[c]) + grain(random);
                samples[x * 3 + c] = static_cast<JSAMPLE>(value < 0     ? 0
                                                          : value > 255 ? 255
                                                                        : value);
            }
        }
    });
    return QByteArray(reinterpret_cast<const char*>(jpeg.data()),
                      static_cast<qsizetype>(jpeg.size()));
}

const QByteArray& Photo() {
    static const QByteArray photo = MakePhoto();
    return photo;
}

void LoadAndDraw(benchmark::State& state, int boxWidth, int boxHeight) {
    const QByteArray& photo = Photo();
    for (auto _ : state) {
        const drawing::TPicture picture = drawing::TPicture::FromJpeg(photo);
        const QImage image = picture.ImageForBox(boxWidth, boxHeight);
        benchmark::DoNotOptimize(image.constBits());
        if (image.isNull()) state.SkipWithError("the picture did not decode");
    }
    state.counters["compressed_MB"] = photo.size() / 1e6;
}

void BM_LoadAndDrawIntoDisplayBox(benchmark::State& state) {
    LoadAndDraw(state, kBoxWidth, kBoxHeight);  // decoded at 2/8: 1500 x 1000
}

void BM_LoadAndDecodeFullSize(benchmark::State& state) {
    LoadAndDraw(state, kPhotoWidth, kPhotoHeight);
}

void BM_RedrawFromTheCache(benchmark::State& state) {
    const drawing::TPicture picture = drawing::TPicture::FromJpeg(Photo());
    benchmark::DoNotOptimize(picture.ImageForBox(kBoxWidth, kBoxHeight).constBits());
    for (auto _ : state) {
        benchmark::DoNotOptimize(picture.ImageForBox(kBoxWidth, kBoxHeight).constBits());
    }
}

BENCHMARK(BM_LoadAndDrawIntoDisplayBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndDecodeFullSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawFromTheCache);

}  // namespace
