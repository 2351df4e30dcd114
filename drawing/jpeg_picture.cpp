// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/jpeg_picture.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
// jpeglib.h uses size_t and FILE without including their headers.
#include <jpeglib.h>

#include "drawing/picture_error.h"

namespace drawing {
namespace {

// QImage::Format_RGB32 keeps each pixel as the 32-bit word 0xffRRGGBB. In memory that is
// B, G, R, 0xff on a little-endian machine, which libjpeg writes directly as JCS_EXT_BGRX (it
// sets the X byte to 0xff); on a big-endian one it is JCS_EXT_XRGB.
constexpr J_COLOR_SPACE kRgb32ColorSpace =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
constexpr int kBytesPerPixel = 4;

// jpeg_read_scanlines fills at most this many rows per call; libjpeg itself works in groups of
// at most 16 rows (two 8-row blocks with vertical subsampling).
constexpr int kRowsPerRead = 16;

enum TJpegFailure {
    kNoFailure,
    kLibraryError,
    kTooLarge,
    kTooManyScans,
    kTooMuchScanWork,
    kOutOfMemory
};

struct TJpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// Everything one run of libjpeg reads and writes. Plain data only: CallLibjpeg calls setjmp, and a
// longjmp back into it must not skip a destructor. All that changes after the setjmp lives
// here, behind the pointer CallLibjpeg receives, never in a local of that frame.
struct TJpegRun {
    const unsigned char* data;
    unsigned long size;
    int eighths;  // 0: read the headers only

    jpeg_decompress_struct cinfo;
    TJpegErrorManager error;
    jpeg_progress_mgr progress;

    TJpegFailure failure;
    int messageCode;
    int width;
    int height;
    int components;
    bool multiScan;
    unsigned char* pixels;  // malloc'd Format_RGB32 rows; owned by the caller once returned
    int outputWidth;
    int outputHeight;
};

TJpegRun* RunOf(j_common_ptr cinfo) { return static_cast<TJpegRun*>(cinfo->client_data); }

// libjpeg's fatal errors come here from inside its C frames: no exception may cross them, so
// jump back to CallLibjpeg, which cleans up; the C++ caller throws after CallLibjpeg has returned.
[[noreturn]] void ExitWithError(j_common_ptr cinfo) {
    TJpegRun* run = RunOf(cinfo);
    run->failure = kLibraryError;
    run->messageCode = cinfo->err->msg_code;
    std::longjmp(run->error.jump, 1);
}

// Warnings (a file cut short, a bogus progression) and trace messages are ignored: libjpeg
// goes on and the picture shows what it could decode.
void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

void WatchScans(j_common_ptr cinfo) {
    const int scans = reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number;
    TJpegRun* run = RunOf(cinfo);
    const long long samples = static_cast<long long>(run->width) * run->height * run->components;
    if (scans > kMaxJpegScans) {
        run->failure = kTooManyScans;
        std::longjmp(run->error.jump, 1);
    }
    if (scans * samples > kMaxJpegScanWork) {
        run->failure = kTooMuchScanWork;
        std::longjmp(run->error.jump, 1);
    }
}

int ScaleByte(int a, int b) { return (a * b + 127) / 255; }

// libjpeg gives CMYK (and YCCK converted to CMYK) as four bytes a pixel. Adobe's programs store
// the values inverted (255 = no ink), and they mark such files with their APP14 marker.
void CmykRowToRgb32(unsigned char* row, int width, bool inverted) {
    for (int x = 0; x < width; ++x) {
        unsigned char* p = row + x * kBytesPerPixel;
        int c = p[0], m = p[1], y = p[2], k = p[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        const std::uint32_t word = 0xff000000u | std::uint32_t(ScaleByte(c, k)) << 16 |
                                   std::uint32_t(ScaleByte(m, k)) << 8 |
                                   std::uint32_t(ScaleByte(y, k));
        std::memcpy(p, &word, sizeof word);
    }
}

// The one frame that calls libjpeg, with the setjmp its error exit jumps back to.
void CallLibjpeg(TJpegRun* run) {
    run->cinfo.err = jpeg_std_error(&run->error.pub);
    run->error.pub.error_exit = ExitWithError;
    run->error.pub.emit_message = IgnoreMessage;
    run->error.pub.output_message = IgnoreOutput;
    run->cinfo.client_data = run;  // kept by jpeg_create_decompress
    if (setjmp(run->error.jump) != 0) {
        jpeg_destroy_decompress(&run->cinfo);
        std::free(run->pixels);
        run->pixels = nullptr;
        return;
    }
    jpeg_create_decompress(&run->cinfo);
    run->cinfo.mem->max_memory_to_use = kMaxJpegDecoderMemory;
    run->progress.progress_monitor = WatchScans;
    run->cinfo.progress = &run->progress;
    jpeg_mem_src(&run->cinfo, run->data, run->size);
    jpeg_read_header(&run->cinfo, TRUE);

    run->width = static_cast<int>(run->cinfo.image_width);
    run->height = static_cast<int>(run->cinfo.image_height);
    run->components = run->cinfo.num_components;
    run->multiScan = jpeg_has_multiple_scans(&run->cinfo) != 0;
    if (static_cast<long long>(run->width) * run->height * run->components > kMaxJpegSamples) {
        run->failure = kTooLarge;
    }
    if (run->failure != kNoFailure || run->eighths == 0) {
        jpeg_destroy_decompress(&run->cinfo);
        return;
    }

    const bool cmyk =
        run->cinfo.jpeg_color_space == JCS_CMYK || run->cinfo.jpeg_color_space == JCS_YCCK;
    run->cinfo.out_color_space = cmyk ? JCS_CMYK : kRgb32ColorSpace;
    run->cinfo.scale_num = static_cast<unsigned int>(run->eighths);
    run->cinfo.scale_denom = kJpegScaleDenominator;
    jpeg_start_decompress(&run->cinfo);

    run->outputWidth = static_cast<int>(run->cinfo.output_width);
    run->outputHeight = static_cast<int>(run->cinfo.output_height);
    const long long bytes =
        static_cast<long long>(run->outputWidth) * run->outputHeight * kBytesPerPixel;
    if (bytes > kMaxDecodedBytes) {
        run->failure = kTooLarge;
    } else {
        run->pixels = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(bytes)));
        if (run->pixels == nullptr) run->failure = kOutOfMemory;
    }
    if (run->failure != kNoFailure) {
        jpeg_destroy_decompress(&run->cinfo);
        return;
    }

    const std::size_t stride = static_cast<std::size_t>(run->outputWidth) * kBytesPerPixel;
    while (run->cinfo.output_scanline < run->cinfo.output_height) {
        JSAMPROW rows[kRowsPerRead];
        JDIMENSION count = run->cinfo.output_height - run->cinfo.output_scanline;
        if (count > static_cast<JDIMENSION>(kRowsPerRead)) count = kRowsPerRead;
        for (JDIMENSION i = 0; i < count; ++i) {
            rows[i] = run->pixels + (run->cinfo.output_scanline + i) * stride;
        }
        const JDIMENSION read = jpeg_read_scanlines(&run->cinfo, rows, count);
        if (cmyk) {
            for (JDIMENSION i = 0; i < read; ++i) {
                CmykRowToRgb32(rows[i], run->outputWidth, run->cinfo.saw_Adobe_marker != 0);
            }
        }
    }
    jpeg_finish_decompress(&run->cinfo);
    jpeg_destroy_decompress(&run->cinfo);
}

void ThrowOnFailure(const TJpegRun& run) {
    switch (run.failure) {
        case kNoFailure:
            return;
        case kLibraryError:
            throw JpegLibraryError(run.messageCode);
        case kTooLarge:
            throw TooLargeToShowError(run.width, run.height);
        case kTooManyScans:
            throw TooManyScansError();
        case kTooMuchScanWork:
            throw TooMuchScanWorkError();
        case kOutOfMemory:
            throw NotEnoughMemoryError();
    }
}

// Reads the headers (eighths 0) or decodes the whole picture at eighths/8 into run.
void RunJpeg(TJpegRun& run, const QByteArray& bytes, int eighths) {
    run.data = reinterpret_cast<const unsigned char*>(bytes.constData());
    run.size = static_cast<unsigned long>(bytes.size());
    run.eighths = eighths;
    CallLibjpeg(&run);
}

}  // namespace

TJpegHeader ReadJpegHeader(const QByteArray& bytes) {
    TJpegRun run{};
    RunJpeg(run, bytes, 0);
    ThrowOnFailure(run);
    return {run.width, run.height, run.components, run.multiScan};
}

int JpegScaledSize(int size, int eighths) {
    return static_cast<int>((static_cast<long long>(size) * eighths + kJpegScaleDenominator - 1) /
                            kJpegScaleDenominator);
}

int JpegScaleForBox(int imageWidth, int imageHeight, int boxWidth, int boxHeight) {
    for (int eighths = 1; eighths < kJpegScaleDenominator; ++eighths) {
        if (JpegScaledSize(imageWidth, eighths) >= boxWidth &&
            JpegScaledSize(imageHeight, eighths) >= boxHeight) {
            return eighths;
        }
    }
    return kJpegScaleDenominator;
}

QImage DecodeJpeg(const QByteArray& bytes, int eighths) {
    if (eighths < 1 || eighths > kJpegScaleDenominator) eighths = kJpegScaleDenominator;
    TJpegRun run{};
    RunJpeg(run, bytes, eighths);
    ThrowOnFailure(run);
    QImage image(
        run.pixels, run.outputWidth, run.outputHeight,
        static_cast<qsizetype>(run.outputWidth) * kBytesPerPixel, QImage::Format_RGB32,
        [](void* pixels) { std::free(pixels); }, run.pixels);
    if (image.isNull()) {
        std::free(run.pixels);
        throw NotEnoughMemoryError();
    }
    return image;
}

}  // namespace drawing
