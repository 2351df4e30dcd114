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
// jpeglib.h uses size_t and FILE without including their headers.
#include <jpeglib.h>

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
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = kPhotoWidth;
    cinfo.image_height = kPhotoHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kPhotoQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> grain(-12, 12);
    std::vector<unsigned char> row(kPhotoWidth * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const double y = cinfo.next_scanline;
        for (int x = 0; x < kPhotoWidth; ++x) {
            const double base[3] = {128 + 100 * std::sin(x / 300.0) * std::cos(y / 410.0),
                                    128 + 90 * std::sin((x + y) / 520.0),
                                    128 + 80 * std::cos(x / 170.0 - y / 230.0)};
            for (int c = 0; c < 3; ++c) {
                const int value = static_cast<int>(base[c]) + grain(random);
                row[x * 3 + c] = static_cast<unsigned char>(value < 0     ? 0
                                                            : value > 255 ? 255
                                                                          : value);
            }
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&cinfo, &pointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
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
