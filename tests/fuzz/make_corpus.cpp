// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Writes the starting inputs of jpeg_fuzz and bitmap_fuzz: small pictures of every kind the
// loaders take apart, so that fuzzing begins inside each decoder's paths rather than at its
// magic bytes; and, given a third folder, those of planner_session_fuzz: a session as the
// planner writes it and the damaged ones the planner must hold against.
//   make_corpus <jpeg folder> <bitmap folder> [<session folder>]
// The output is the same on every run; the files are committed in tests/fuzz/corpus/.
#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "assets/jpeg_writer.h"
#ifdef ORVALEN_CORPUS_SESSIONS
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include "planner/scale.h"
#include "planner/session.h"
#endif

namespace {

using TBytes = std::vector<std::uint8_t>;

// Every file stays far below libFuzzer's default input length (4 KiB), so that mutations can
// still grow it.
constexpr std::size_t kLargestCorpusFile = 4096;

// A pattern with edges in both directions and every channel varying, so that the compressed
// data is neither empty nor trivial.
std::uint8_t Sample(int x, int y, int channel) {
    return static_cast<std::uint8_t>((x * 37 + y * 91 + channel * 53 + (x ^ y) * 11) & 0xFF);
}

// --- JPEG ------------------------------------------------------------------------------------

struct TJpegOptions {
    int width = 7;
    int height = 5;
    J_COLOR_SPACE input = JCS_RGB;
    J_COLOR_SPACE stored = JCS_UNKNOWN;  // JCS_UNKNOWN: libjpeg's default for the input
    bool progressive = false;
    unsigned int restartInterval = 0;  // in MCUs
    bool arithmetic = false;
    bool adobeMarker = true;  // only matters for CMYK and YCCK
    int quality = 75;
    int lumaSampling = 2;  // horizontal and vertical factor of the first component
};

int ComponentsOf(J_COLOR_SPACE space) {
    switch (space) {
        case JCS_GRAYSCALE:
            return 1;
        case JCS_CMYK:
            return 4;
        default:
            return 3;
    }
}

bool MakeJpeg(const TJpegOptions& options, TBytes& out) {
    const int components = ComponentsOf(options.input);
    assets::TJpegWriter writer(options.width, options.height, components, options.input);
    jpeg_compress_struct& cinfo = writer.Info();
    if (options.stored != JCS_UNKNOWN) jpeg_set_colorspace(&cinfo, options.stored);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    cinfo.comp_info[0].h_samp_factor = options.lumaSampling;
    cinfo.comp_info[0].v_samp_factor = options.lumaSampling;
    cinfo.write_Adobe_marker = options.adobeMarker ? TRUE : FALSE;
    cinfo.restart_interval = options.restartInterval;
    cinfo.arith_code = options.arithmetic ? TRUE : FALSE;
    if (options.progressive) jpeg_simple_progression(&cinfo);
    const std::vector<unsigned char> jpeg = writer.Finish([&](int y, JSAMPLE* row) {
        for (int x = 0; x < options.width; ++x) {
            for (int c = 0; c < components; ++c) {
                row[static_cast<std::size_t>(x * components + c)] = Sample(x, y, c);
            }
        }
    });
    out.assign(jpeg.begin(), jpeg.end());
    return true;
}

// --- Bitmaps ---------------------------------------------------------------------------------

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;  // BITMAPINFOHEADER
constexpr int kBitfieldMaskBytes = 12;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

void Put16(TBytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(TBytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

struct TBitmapOptions {
    int width = 7;
    int height = 5;  // stored bottom-up; topDown writes a negative height
    int bits = 24;
    std::uint32_t compression = kBiRgb;
    bool topDown = false;
};

// The palette of an indexed bitmap: 2, 16 or 256 BGRX entries.
TBytes Palette(int bits) {
    TBytes palette;
    const int entries = 1 << bits;
    for (int i = 0; i < entries; ++i) {
        palette.push_back(Sample(i, 0, 0));
        palette.push_back(Sample(i, 1, 1));
        palette.push_back(Sample(i, 2, 2));
        palette.push_back(0);
    }
    return palette;
}

// One row of uncompressed pixels, padded to a multiple of four bytes as the format requires.
TBytes Row(const TBitmapOptions& options, int y) {
    TBytes row;
    const int w = options.width;
    switch (options.bits) {
        case 1:
        case 4:
        case 8: {
            const int perByte = 8 / options.bits;
            for (int x = 0; x < w; x += perByte) {
                std::uint8_t byte = 0;
                for (int i = 0; i < perByte && x + i < w; ++i) {
                    const int index = Sample(x + i, y, 0) & ((1 << options.bits) - 1);
                    byte = static_cast<std::uint8_t>(byte | index << (8 - options.bits * (i + 1)));
                }
                row.push_back(byte);
            }
            break;
        }
        case 16:  // 5-5-5
            for (int x = 0; x < w; ++x) {
                Put16(row, static_cast<std::uint32_t>(Sample(x, y, 0) >> 3) << 10 |
                               static_cast<std::uint32_t>(Sample(x, y, 1) >> 3) << 5 |
                               static_cast<std::uint32_t>(Sample(x, y, 2) >> 3));
            }
            break;
        default:
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < 3; ++c) row.push_back(Sample(x, y, c));
                if (options.bits == 32) row.push_back(Sample(x, y, 3));
            }
            break;
    }
    while (row.size() % 4 != 0) row.push_back(0);
    return row;
}

// RLE8 / RLE4: per row one encoded run of two pixels, then the rest absolute, then end of line.
TBytes RunLengthRows(const TBitmapOptions& options) {
    TBytes data;
    const bool four = options.compression == kBiRle4;
    for (int y = 0; y < options.height; ++y) {
        const int run = 2;
        data.push_back(run);
        data.push_back(four ? 0x12 : Sample(0, y, 0));
        const int rest = options.width - run;  // at least 3, so an absolute run is allowed
        data.push_back(0);
        data.push_back(static_cast<std::uint8_t>(rest));
        const int restBytes = four ? (rest + 1) / 2 : rest;
        for (int i = 0; i < restBytes; ++i) data.push_back(Sample(run + i, y, 0));
        if (restBytes % 2 != 0) data.push_back(0);  // absolute runs end on a word boundary
        data.push_back(0);
        data.push_back(0);  // end of line
    }
    data.push_back(0);
    data.push_back(1);  // end of bitmap
    return data;
}

TBytes MakeBitmap(const TBitmapOptions& options) {
    const bool indexed = options.bits <= 8;
    const TBytes palette = indexed ? Palette(options.bits) : TBytes();
    const bool masks = options.compression == kBiBitfields;
    TBytes pixels;
    if (options.compression == kBiRle8 || options.compression == kBiRle4) {
        pixels = RunLengthRows(options);
    } else {
        for (int y = 0; y < options.height; ++y) {
            const TBytes row = Row(options, y);
            pixels.insert(pixels.end(), row.begin(), row.end());
        }
    }
    const std::uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes +
                                 (masks ? kBitfieldMaskBytes : 0) +
                                 static_cast<std::uint32_t>(palette.size());

    TBytes out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 0);  // reserved
    Put32(out, offset);
    Put32(out, kInfoHeaderBytes);
    Put32(out, static_cast<std::uint32_t>(options.width));
    Put32(out, static_cast<std::uint32_t>(options.topDown ? -options.height : options.height));
    Put16(out, 1);  // planes
    Put16(out, static_cast<std::uint32_t>(options.bits));
    Put32(out, options.compression);
    Put32(out, static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 2835);  // 72 dots per inch, in dots per metre
    Put32(out, 2835);
    Put32(out, indexed ? static_cast<std::uint32_t>(1 << options.bits) : 0);
    Put32(out, 0);  // all colours important
    if (masks) {
        Put32(out, 0x00FF0000);
        Put32(out, 0x0000FF00);
        Put32(out, 0x000000FF);
    }
    out.insert(out.end(), palette.begin(), palette.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// --- Icons -----------------------------------------------------------------------------------

// An icon directory of one entry. The entry's data is a BITMAPINFOHEADER whose height counts
// the colour rows and the 1-bit transparency mask together, then the pixels, then the mask.
TBytes MakeIcon(int size, int bits) {
    TBytes image;
    Put32(image, kInfoHeaderBytes);
    Put32(image, static_cast<std::uint32_t>(size));
    Put32(image, static_cast<std::uint32_t>(2 * size));
    Put16(image, 1);
    Put16(image, static_cast<std::uint32_t>(bits));
    for (int i = 0; i < 6; ++i) Put32(image, 0);  // BI_RGB, sizes and palette counts unused
    if (bits <= 8) {
        const TBytes palette = Palette(bits);
        image.insert(image.end(), palette.begin(), palette.end());
    }
    const TBitmapOptions rows{.width = size, .height = size, .bits = bits};
    for (int y = 0; y < size; ++y) {
        const TBytes row = Row(rows, y);
        image.insert(image.end(), row.begin(), row.end());
    }
    const int maskRow = ((size + 31) / 32) * 4;
    for (int y = 0; y < size; ++y) {
        for (int i = 0; i < maskRow; ++i) image.push_back(y == 0 ? 0xFF : 0x00);
    }
    return image;
}

TBytes IconFile(const std::vector<std::pair<TBytes, int>>& images, int bits) {
    TBytes out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const auto& [data, size] : images) {
        out.push_back(static_cast<std::uint8_t>(size & 0xFF));  // 0 would mean 256
        out.push_back(static_cast<std::uint8_t>(size & 0xFF));
        out.push_back(bits <= 8 ? static_cast<std::uint8_t>(1 << bits) : 0);
        out.push_back(0);
        Put16(out, 1);  // planes
        Put16(out, static_cast<std::uint32_t>(bits));
        Put32(out, static_cast<std::uint32_t>(data.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(data.size());
    }
    for (const auto& image : images) out.insert(out.end(), image.first.begin(), image.first.end());
    return out;
}

// Recent icons may hold a PNG stream in place of the bitmap.
TBytes PngBytes(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, qRgba(Sample(x, y, 0), Sample(x, y, 1), Sample(x, y, 2), 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TBytes(bytes.begin(), bytes.end());
}

// --- Output ----------------------------------------------------------------------------------

bool Write(const std::string& folder, const std::string& name, const TBytes& bytes) {
    if (bytes.size() > kLargestCorpusFile) {
        std::cerr << name << ": " << bytes.size() << " bytes, more than " << kLargestCorpusFile
                  << "\n";
        return false;
    }
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// --- Planner sessions ------------------------------------------------------------------------

#ifdef ORVALEN_CORPUS_SESSIONS
TBytes BytesOf(const QByteArray& bytes) { return TBytes(bytes.begin(), bytes.end()); }

// What a QSettings file holds after write has written to it.
template <typename Writer>
QByteArray SettingsText(Writer write) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("session.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        write(settings);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteSessions(const std::string& folder) {
    // The fuzz target runs on Qt's offscreen screen; a calibration is kept under its name.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "make_corpus";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    planner::TPlan plan;
    plan.Displays = {{"Desk", "34", planner::DiagonalUnit::Inch, "3440x1440", "1800"},
                     {"TV", "140", planner::DiagonalUnit::Centimetre, "16:9", ""},
                     {"Tablet", "280", planner::DiagonalUnit::Millimetre, "4:3", ""}};
    plan.Options.Distance = "2.5m";
    plan.Options.Bezels = "5,10,5,20";
    plan.Options.Content = "2.39:1";
    plan.Options.Equivalent = "21:9";
    plan.Options.Arrange = compare::Arrangement::Row;
    plan.Options.Gap = 12.5;
    const QByteArray good =
        SettingsText([&](QSettings& settings) { planner::StorePlan(settings, plan); });
    const QByteArray one = "[displays]\n1\\diagonal=32\n1\\ratio=21:9\n";
    // A list far longer than eight displays, within the corpus's file size.
    QByteArray list = "[displays]\n";
    for (int i = 1; i <= 250; ++i)
        list += QByteArray::number(i) + "\\diagonal=" + QByteArray::number(i) + "\n";
    list += "size=250\n";
    const QByteArray calibration = SettingsText([&](QSettings& settings) {
        planner::StorePlan(settings, plan);
        planner::StoreCalibration(settings, planner::FactsOf(*application.primaryScreen()), 1);
    });
    const struct {
        const char* name;
        QByteArray bytes;
    } sessions[] = {
        {"good_session.ini", good},
        {"size_two.ini", one + "size=two\n"},
        {"size_negative.ini", one + "2\\diagonal=40\nsize=-5\n"},
        {"size_int_max.ini", one + "size=2147483647\n"},
        {"bad_entry.ini", one + "x\\diagonal=40\n2\\diagonal=50\n2\\unit=furlong\nsize=2\n"},
        {"huge_list.ini", list},
        {"bezel_1e308.ini", one + "size=1\n[options]\nbezels=1e308\n"},
        {"calibration_1e300.ini", QByteArray(calibration).replace("=1\n", "=1e300\n")},
    };
    bool ok = true;
    for (const auto& session : sessions) {
        ok = Write(folder, session.name, BytesOf(session.bytes)) && ok;
    }
    return ok;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: make_corpus <jpeg folder> <bitmap folder> [<session folder>]\n";
        return 2;
    }
    const std::string jpegFolder = argv[1];
    const std::string bitmapFolder = argv[2];
    bool ok = true;

    struct TJpegFile {
        const char* name;
        TJpegOptions options;
    };
    const TJpegFile jpegs[] = {
        {"baseline_7x5.jpg", {}},
        {"baseline_444_17x9.jpg", {.width = 17, .height = 9, .lumaSampling = 1}},
        {"progressive_16x12.jpg", {.width = 16, .height = 12, .progressive = true}},
        {"grayscale_9x7.jpg", {.width = 9, .height = 7, .input = JCS_GRAYSCALE}},
        {"grayscale_progressive_8x8.jpg",
         {.width = 8, .height = 8, .input = JCS_GRAYSCALE, .progressive = true}},
        {"cmyk_adobe_8x8.jpg",
         {.width = 8, .height = 8, .input = JCS_CMYK, .stored = JCS_CMYK, .lumaSampling = 1}},
        {"cmyk_plain_8x8.jpg",
         {.width = 8,
          .height = 8,
          .input = JCS_CMYK,
          .stored = JCS_CMYK,
          .adobeMarker = false,
          .lumaSampling = 1}},
        {"ycck_9x9.jpg", {.width = 9, .height = 9, .input = JCS_CMYK, .stored = JCS_YCCK}},
        {"cmyk_progressive_8x8.jpg",
         {.width = 8,
          .height = 8,
          .input = JCS_CMYK,
          .stored = JCS_CMYK,
          .progressive = true,
          .lumaSampling = 1}},
        {"restart_every_mcu_40x24.jpg", {.width = 40, .height = 24, .restartInterval = 1}},
        {"restart_progressive_32x16.jpg",
         {.width = 32, .height = 16, .progressive = true, .restartInterval = 2}},
        {"arithmetic_16x16.jpg", {.width = 16, .height = 16, .arithmetic = true}},
        {"arithmetic_progressive_16x16.jpg",
         {.width = 16, .height = 16, .progressive = true, .arithmetic = true}},
        {"one_pixel.jpg", {.width = 1, .height = 1}},
        {"rgb_stored_as_rgb_8x8.jpg", {.width = 8, .height = 8, .stored = JCS_RGB}},
    };
    for (const TJpegFile& file : jpegs) {
        TBytes bytes;
        ok = MakeJpeg(file.options, bytes) && Write(jpegFolder, file.name, bytes) && ok;
    }

    struct TBitmapFile {
        const char* name;
        TBitmapOptions options;
    };
    const TBitmapFile bitmaps[] = {
        {"1bit_7x5.bmp", {.bits = 1}},
        {"4bit_7x5.bmp", {.bits = 4}},
        {"8bit_7x5.bmp", {.bits = 8}},
        {"16bit_555_7x5.bmp", {.bits = 16}},
        {"24bit_7x5.bmp", {.bits = 24}},
        {"32bit_7x5.bmp", {.bits = 32}},
        {"32bit_bitfields_7x5.bmp", {.bits = 32, .compression = kBiBitfields}},
        {"24bit_top_down_7x5.bmp", {.bits = 24, .topDown = true}},
        {"rle8_7x5.bmp", {.bits = 8, .compression = kBiRle8}},
        {"rle4_7x5.bmp", {.bits = 4, .compression = kBiRle4}},
    };
    for (const TBitmapFile& file : bitmaps) {
        ok = Write(bitmapFolder, file.name, MakeBitmap(file.options)) && ok;
    }
    ok = Write(bitmapFolder, "icon_8bit_16.ico", IconFile({{MakeIcon(16, 8), 16}}, 8)) && ok;
    ok = Write(bitmapFolder, "icon_32bit_two_sizes.ico",
               IconFile({{MakeIcon(8, 32), 8}, {MakeIcon(16, 32), 16}}, 32)) &&
         ok;
    ok = Write(bitmapFolder, "icon_png_12.ico", IconFile({{PngBytes(12), 12}}, 32)) && ok;
    if (argc == 4) {
#ifdef ORVALEN_CORPUS_SESSIONS
        ok = WriteSessions(argv[3]) && ok;
#else
        std::cerr << "make_corpus: built without the planner, no sessions are written\n";
        ok = false;
#endif
    }
    return ok ? 0 : 1;
}
