// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
// jpeglib.h uses size_t and FILE without including their headers.
#include <jerror.h>
#include <jpeglib.h>

#include "drawing/defined_pixels.h"
#include "drawing/jpeg_picture.h"
#include "drawing/picture_error.h"
#include "drawing/picture_file.h"
#include "tests/support/jpeg_test_files.h"

namespace {

using orvalen_test::ErrorOf;
using orvalen_test::JpegError;
using orvalen_test::TRecordedErrors;

using drawing::TPicture;
using drawing::TPictureKind;
using orvalen_test::TJpegColor;
using orvalen_test::TJpegFixture;

// A progressive file whose second scan asks for coefficients 0..255: libjpeg only finds out
// when it reaches that scan, in the compressed data.
QByteArray BadSecondScan() {
    return orvalen_test::WithBadSecondScan(orvalen_test::MakeJpeg({.progressive = true}));
}

// A noisy file cut in the middle of its compressed data.
QByteArray CutInData(const QByteArray& full) {
    // The cut is measured from the first scan, so the headers before it stay whole and half of
    // what follows is lost. With the first scan at byte 600 of 1000, the first 800 bytes are kept.
    const qsizetype scan = orvalen_test::ScanOffsets(full).front();
    return full.left(scan + (full.size() - scan) / 2);
}

// Quadrants count 0 and 1 along the top, then 2 and 3 along the bottom. The sample sits at the
// middle of the quadrant, away from the borders where JPEG compression blends neighbouring
// colours. It is taken relative to the image size, so it works at any decoding scale: quadrant 3
// is read at (24, 24) in a 32 x 32 image and at (6, 6) in an 8 x 8 one.
QRgb QuadrantPixel(const QImage& image, int quadrant) {
    const int x = quadrant % 2 == 0 ? image.width() / 4 : image.width() * 3 / 4;
    const int y = quadrant < 2 ? image.height() / 4 : image.height() * 3 / 4;
    return image.pixel(x, y);
}

// --- Headers -------------------------------------------------------------------------------

TEST(JpegHeader, ReportsSizeComponentsAndScanKind) {
    struct Case {
        const char* name;
        TJpegFixture fixture;
        int components;
        bool multiScan;
    };
    const Case cases[] = {
        {"baseline colour", {.width = 40, .height = 24}, 3, false},
        {"progressive colour", {.width = 24, .height = 40, .progressive = true}, 3, true},
        {"grayscale", {.width = 17, .height = 9, .color = TJpegColor::Gray}, 1, false},
        {"cmyk", {.width = 8, .height = 8, .color = TJpegColor::CmykAdobe}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const drawing::TJpegHeader header =
            drawing::ReadJpegHeader(orvalen_test::MakeJpeg(c.fixture));
        EXPECT_EQ(header.Width, c.fixture.width);
        EXPECT_EQ(header.Height, c.fixture.height);
        EXPECT_EQ(header.Components, c.components);
        EXPECT_EQ(header.MultiScan, c.multiScan);
    }
}

TEST(JpegHeader, RejectedHeadersGiveLibjpegsMessageNumber) {
    const QByteArray good = orvalen_test::MakeJpeg({});
    // The first segment's length stands big-endian in bytes 4 and 5, after two bytes of file start
    // and two of marker. It counts itself, so the segment ends at 4 plus the length: a length of
    // 16 puts the cut at byte 20. The casts keep a byte above 127 from being sign-extended where
    // char is signed.
    const int app0Length =
        static_cast<unsigned char>(good[4]) << 8 | static_cast<unsigned char>(good[5]);
    struct Case {
        const char* name;
        QByteArray bytes;
        int code;
    };
    // The 12-bit row patches byte 4 of the frame segment, the sample precision that follows two
    // marker bytes and two length bytes. The row cut after the JFIF header still has a valid
    // start, so libjpeg complains of a missing image and not of a missing start marker.
    const Case cases[] = {
        {"empty file", QByteArray(), JERR_INPUT_EMPTY},
        {"text", QByteArray("these are not the bytes of a picture"), JERR_NO_SOI},
        {"a bitmap", orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(4, 4), "bmp"),
         JERR_NO_SOI},
        {"cut after the JFIF header", good.left(4 + app0Length), JERR_NO_IMAGE},
        {"12-bit samples", orvalen_test::WithFrameByte(good, 4, 12), JERR_BAD_PRECISION},
        {"zero width", orvalen_test::WithFrameSize(good, 0, 32), JERR_EMPTY_IMAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf([&] { drawing::ReadJpegHeader(c.bytes); }), JpegError(c.code));
    }
}

TEST(JpegHeader, RefusesPicturesBeyondTheSampleLimit) {
    // The limit counts samples, width times height times components, so the gray file with its one
    // component can stand exactly on it: 16384 x 16384 is 268,435,456. The large sizes are written
    // into the header of a 16 x 16 fixture, so no picture of that size has to be encoded.
    const QByteArray gray =
        orvalen_test::MakeJpeg({.width = 16, .height = 16, .color = TJpegColor::Gray});
    const QByteArray colour = orvalen_test::MakeJpeg({.width = 16, .height = 16});
    EXPECT_EQ(ErrorOf([&] {
                  drawing::ReadJpegHeader(orvalen_test::WithFrameSize(colour, 65500, 65500));
              }),
              "The picture is too large to be shown (65500 x 65500)");
    // 16384 x 16384 x 1 is exactly the limit; one column more is past it.
    EXPECT_EQ(drawing::ReadJpegHeader(orvalen_test::WithFrameSize(gray, 16384, 16384)).Width,
              16384);
    // One more column adds 16,384 samples, which is enough to be refused.
    EXPECT_EQ(
        ErrorOf([&] { drawing::ReadJpegHeader(orvalen_test::WithFrameSize(gray, 16385, 16384)); }),
        "The picture is too large to be shown (16385 x 16384)");
}

// --- Scale ---------------------------------------------------------------------------------

TEST(JpegScale, ChoosesTheSmallestScaleThatFillsTheBox) {
    struct Case {
        int boxWidth, boxHeight, eighths;
    };
    // The side that asks for more detail decides. 640 x 480 at 2/8 is 160 x 120, so one pixel more
    // on either side moves to 3/8, which gives 240 x 180. At 7/8 it is 560 x 420, too small for
    // 579 x 435, hence 8. Empty and negative boxes stop at 1, and boxes larger than the picture
    // stop at 8, so decoding does not enlarge.
    const Case cases[] = {
        {160, 120, 2},   {161, 120, 3}, {160, 121, 3}, {80, 60, 1},   {81, 60, 2},
        {0, 0, 1},       {-5, -5, 1},   {560, 420, 7}, {579, 435, 8}, {640, 480, 8},
        {1000, 1000, 8}, {640, 1, 8},   {1, 480, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boxWidth) + " x " + std::to_string(c.boxHeight));
        EXPECT_EQ(drawing::JpegScaleForBox(640, 480, c.boxWidth, c.boxHeight), c.eighths);
    }
    EXPECT_EQ(drawing::JpegScaledSize(33, 1), 5);  // 4.125 rounds up
    EXPECT_EQ(drawing::JpegScaledSize(640, 3), 240);
}

TEST(JpegDecode, ScalesByEighthsWhileDecoding) {
    const QByteArray jpeg = orvalen_test::MakeJpeg({.width = 67, .height = 45});
    // Neither 67 nor 45 is a multiple of 8, so the rounding up matters at every scale but the
    // last: at 3/8 the sides are 25.125 and 16.875 and the image must be 26 x 17.
    for (int eighths = 1; eighths <= 8; ++eighths) {
        SCOPED_TRACE(eighths);
        const QImage image = drawing::DecodeJpeg(jpeg, eighths);
        EXPECT_EQ(image.width(), drawing::JpegScaledSize(67, eighths));
        EXPECT_EQ(image.height(), drawing::JpegScaledSize(45, eighths));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
    }
}

// --- Colours -------------------------------------------------------------------------------

TEST(JpegDecode, GivesTheColoursOfEveryKindOfFile) {
    const std::vector<QColor> rgb(std::begin(orvalen_test::kQuadrants),
                                  std::end(orvalen_test::kQuadrants));
    const std::vector<QColor> cmyk(std::begin(orvalen_test::kCmykQuadrants),
                                   std::end(orvalen_test::kCmykQuadrants));
    // Gray files are decoded to RGB32 as well, so each level is expected back as three equal
    // channels.
    std::vector<QColor> gray;
    for (int level : orvalen_test::kGrayQuadrants) gray.emplace_back(level, level, level);
    struct Case {
        const char* name;
        TJpegFixture fixture;
        // A reference into the three lists above, which must outlive the table.
        const std::vector<QColor>& colours;
    };
    // The four CMYK kinds store their inks differently but share one list of expected colours, so
    // a missed or doubled inversion in one of them shows up as wrong quadrants.
    const Case cases[] = {
        {"baseline YCbCr", {}, rgb},
        {"progressive YCbCr", {.progressive = true}, rgb},
        {"baseline grayscale", {.color = TJpegColor::Gray}, gray},
        {"progressive grayscale", {.color = TJpegColor::Gray, .progressive = true}, gray},
        {"plain CMYK", {.color = TJpegColor::Cmyk}, cmyk},
        {"Adobe inverted CMYK", {.color = TJpegColor::CmykAdobe}, cmyk},
        {"Adobe YCCK", {.color = TJpegColor::Ycck}, cmyk},
        {"progressive Adobe CMYK", {.color = TJpegColor::CmykAdobe, .progressive = true}, cmyk},
    };
    for (const Case& c : cases) {
        const QByteArray jpeg = orvalen_test::MakeJpeg(c.fixture);
        // Full size and 2/8 are both tried, as the colours must also hold when libjpeg scales
        // while decoding. At 2/8 the 32-pixel-wide fixture is 8 wide and is sampled at columns 2
        // and 6.
        for (int eighths : {8, 2}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(eighths) + "/8");
            const QImage image = drawing::DecodeJpeg(jpeg, eighths);
            for (int q = 0; q < 4; ++q) {
                const QRgb pixel = QuadrantPixel(image, q);
                EXPECT_TRUE(orvalen_test::NearColor(pixel, c.colours[q]))
                    << "quadrant " << q << ": got " << qRed(pixel) << "," << qGreen(pixel) << ","
                    << qBlue(pixel) << " for " << c.colours[q].red() << "," << c.colours[q].green()
                    << "," << c.colours[q].blue();
                EXPECT_EQ(qAlpha(pixel), 255);
            }
        }
    }
}

// --- Damaged compressed data ---------------------------------------------------------------

TEST(JpegDecode, IgnoresWarningsOnAFileCutShortInItsData) {
    // Noise keeps the compressed data long, so a cut halfway through it drops real rows and still
    // leaves the top row untouched.
    const QByteArray full = orvalen_test::MakeJpeg({.width = 64, .height = 64, .noise = true});
    const QByteArray cut = CutInData(full);
    const QImage whole = drawing::DecodeJpeg(full, 8);
    const QImage partial = drawing::DecodeJpeg(cut, 8);
    // The pixel comparison below reads both images at the same places, so it makes sense only once
    // the sizes match.
    ASSERT_EQ(partial.size(), whole.size());
    // The rows before the cut are decoded as they are in the whole file.
    for (int x = 0; x < 64; ++x) EXPECT_EQ(partial.pixel(x, 0), whole.pixel(x, 0)) << x;
}

TEST(JpegDecode, AFatalErrorInTheCompressedDataGivesLibjpegsMessageNumber) {
    const QByteArray jpeg = BadSecondScan();
    EXPECT_EQ(drawing::ReadJpegHeader(jpeg).Width, 32);  // the headers are sound
    // The same bytes that just passed the header reader fail here, because the bad scan is met
    // only when the compressed data is read.
    EXPECT_EQ(ErrorOf([&] { drawing::DecodeJpeg(jpeg, 8); }), JpegError(JERR_BAD_PROGRESSION));
}

TEST(JpegDecode, StopsAfterTheScanLimit) {
    // A 16 x 16 gray frame has 256 samples, so even a thousand scans come to 256,000 samples of
    // work. That keeps the separate work budget out of play and lets the scan count alone decide.
    const QByteArray progressive = orvalen_test::MakeJpeg(
        {.width = 16, .height = 16, .color = TJpegColor::Gray, .progressive = true});
    const std::string tooMany = "The picture has too many scans to be shown (more than 1000)";
    struct Case {
        int scans;
        std::string error;
    };
    // The limit itself is still accepted and the first count past it is refused. The expected text
    // spells out 1000, so changing kMaxJpegScans means changing this message too.
    const Case cases[] = {{6, "(no error)"},
                          {drawing::kMaxJpegScans, "(no error)"},
                          {drawing::kMaxJpegScans + 1, tooMany},
                          {5000, tooMany}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scans);
        const QByteArray jpeg = orvalen_test::WithScanCount(progressive, c.scans);
        // Proves that the built file really has the wanted number of scans; otherwise a row
        // without an error would say nothing about the limit.
        ASSERT_EQ(orvalen_test::ScanOffsets(jpeg).size(), static_cast<std::size_t>(c.scans));
        EXPECT_EQ(ErrorOf([&] { drawing::DecodeJpeg(jpeg, 8); }), c.error);
    }
}

TEST(JpegDecode, BoundsTheWorkOfManyScansOverALargeFrame) {
    // 8000 x 8000 gray is 64 Mi samples: a few hundred scans already pass the work budget,
    // far below the scan count limit.
    const QByteArray large = orvalen_test::WithFrameSize(
        orvalen_test::MakeJpeg(
            {.width = 16, .height = 16, .color = TJpegColor::Gray, .progressive = true}),
        8000, 8000);
    const long long samples = 8000LL * 8000;
    // The budget is counted in samples times scans, so dividing it by the samples of one frame
    // gives the number of whole scans that fit. Ten more is clearly past it.
    const int allowed = static_cast<int>(drawing::kMaxJpegScanWork / samples);
    // Were the scan count limit reached first, the decoder would give the other message and the
    // budget would go untested.
    ASSERT_LT(allowed + 10, drawing::kMaxJpegScans);
    // Decoding at 1/8 makes the output just 1000 x 1000, well away from the pixel limit, so the
    // scans are what gets refused here. The 12-scan file below has the same frame and passes.
    EXPECT_EQ(
        ErrorOf([&] { drawing::DecodeJpeg(orvalen_test::WithScanCount(large, allowed + 10), 1); }),
        "The picture has too many scans for its size to be shown");
    EXPECT_EQ(ErrorOf([&] { drawing::DecodeJpeg(orvalen_test::WithScanCount(large, 12), 1); }),
              "(no error)");
}

TEST(JpegDecode, RefusesOutputBeyondThePixelLimit) {
    // Within the sample limit, so the file loads; 16384 x 16384 at full size would take 1 GiB.
    const QByteArray jpeg = orvalen_test::WithFrameSize(
        orvalen_test::MakeJpeg({.width = 16, .height = 16, .color = TJpegColor::Gray}), 16384,
        16384);
    // The pixel limit looks at the size of the output, not of the file's frame. The header reader
    // accepts this frame, full size is refused, and the same bytes decode at 1/8, where the pixels
    // take 16 MiB.
    EXPECT_EQ(ErrorOf([&] { drawing::DecodeJpeg(jpeg, 8); }),
              "The picture is too large to be shown (16384 x 16384)");
    // At 1/8 the same file is 2048 x 2048: what the data does not cover is filled in.
    EXPECT_EQ(drawing::DecodeJpeg(jpeg, 1).size(), QSize(2048, 2048));
}

// --- The picture value ---------------------------------------------------------------------

TEST(Picture, AnEmptyPictureDrawsNothing) {
    const TPicture picture;
    EXPECT_TRUE(picture.IsEmpty());
    EXPECT_EQ(picture.Kind(), TPictureKind::Empty);
    EXPECT_EQ(picture.Width(), 0);
    // A null image alone does not mean failure: for an empty picture nothing is decoded and
    // HasFailed stays false.
    EXPECT_TRUE(picture.ImageForBox(100, 100).isNull());
    EXPECT_EQ(picture.DecodeCount(), 0);
    EXPECT_FALSE(picture.HasFailed());
}

TEST(Picture, AJpegIsDecodedOnlyWhenFirstDrawn) {
    // Making the picture reads the headers, which is why its size is known while the decode count
    // is still 0. The first ImageForBox does the decoding.
    const TPicture picture =
        TPicture::FromJpeg(orvalen_test::MakeJpeg({.width = 40, .height = 30}));
    EXPECT_EQ(picture.Kind(), TPictureKind::Jpeg);
    EXPECT_EQ(picture.Width(), 40);
    EXPECT_EQ(picture.Height(), 30);
    EXPECT_EQ(picture.DecodeCount(), 0);
    EXPECT_EQ(picture.ImageForBox(40, 30).size(), QSize(40, 30));
    EXPECT_EQ(picture.DecodeCount(), 1);
}

TEST(Picture, CopiesShareTheCompressedBytesAndTheDecodedPixels) {
    const TPicture original = TPicture::FromJpeg(orvalen_test::MakeJpeg({}));
    const TPicture copy = original;
    TPicture copyOfCopy;
    // Copy construction and copy assignment are both covered, as each has to hand on the same
    // shared data.
    copyOfCopy = copy;
    EXPECT_TRUE(copyOfCopy.SharesDataWith(original));
    const QImage drawnByCopy = copy.ImageForBox(32, 32);
    const QImage drawnByOriginal = original.ImageForBox(32, 32);
    // This box would need just 4/8, but the full-size pixels decoded for the first copy already
    // hold enough detail and are handed out as they are.
    const QImage drawnByThird = copyOfCopy.ImageForBox(16, 16);
    EXPECT_EQ(original.DecodeCount(), 1);
    // Equal addresses prove that one pixel buffer is shared, which equal colours would not.
    // Reading through constBits does not make a QImage detach and copy its pixels.
    EXPECT_EQ(drawnByCopy.constBits(), drawnByOriginal.constBits());
    EXPECT_EQ(drawnByThird.constBits(), drawnByOriginal.constBits());
}

TEST(Picture, ReusesDecodedPixelsForBoxesThatNeedNoMoreDetail) {
    const TPicture picture =
        TPicture::FromJpeg(orvalen_test::MakeJpeg({.width = 64, .height = 48}));
    struct Step {
        int boxWidth, boxHeight;
        // The count runs on over the whole table, so the order of the rows matters: each row
        // starts from the pixels the rows before it left behind.
        int decodes;  // after the draw
        QSize drawn;
    };
    // For a 64 x 48 picture, 16 x 12 needs 2/8 and is decoded; 8 x 6 needs less and gets the same
    // image. 40 x 30 needs 5/8, a second decode. 17 x 12 needs 3/8, which the 5/8 image covers.
    // The huge box brings the third decode at full size, and from then on even 16 x 12 gets the 64
    // x 48 pixels.
    const Step steps[] = {
        {16, 12, 1, {16, 12}}, {8, 6, 1, {16, 12}},   {16, 12, 1, {16, 12}},
        {40, 30, 2, {40, 30}}, {17, 12, 2, {40, 30}}, {1000, 1000, 3, {64, 48}},
        {16, 12, 3, {64, 48}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.boxWidth) + " x " + std::to_string(s.boxHeight));
        EXPECT_EQ(picture.ImageForBox(s.boxWidth, s.boxHeight).size(), s.drawn);
        EXPECT_EQ(picture.DecodeCount(), s.decodes);
    }
}

TEST(Picture, AFatalErrorAtTheFirstDrawIsReportedOnceAndThePictureStaysBlank) {
    // Stands before the first draw, since that draw is where the report is made.
    TRecordedErrors errors;
    const TPicture picture = TPicture::FromJpeg(BadSecondScan());  // loads: headers are sound
    const TPicture copy = picture;
    EXPECT_TRUE(picture.ImageForBox(32, 32).isNull());
    EXPECT_TRUE(picture.HasFailed());
    // The copy was made before the failure and still sees it, because the outcome belongs to the
    // shared data. Neither another copy nor another box size starts a new attempt, so there is one
    // message and the decode count stays at 1, the failed attempt included.
    EXPECT_TRUE(copy.ImageForBox(32, 32).isNull());
    EXPECT_TRUE(picture.ImageForBox(8, 8).isNull());
    EXPECT_TRUE(copy.ImageForBox(500, 500).isNull());
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{JpegError(JERR_BAD_PROGRESSION)});
    EXPECT_EQ(picture.DecodeCount(), 1);

    // A second load of the same file is a picture of its own, and reports for itself.
    const TPicture reloaded = TPicture::FromJpeg(BadSecondScan());
    // The bytes are equal but the data is not shared with the first picture, so this draw decodes
    // again and adds a second message.
    EXPECT_TRUE(reloaded.ImageForBox(32, 32).isNull());
    EXPECT_EQ(errors.Messages().size(), 2u);
}

TEST(Picture, ReportsWhatStopsTheDecodeThroughTheHook) {
    TRecordedErrors errors;
    const QByteArray gray = orvalen_test::MakeJpeg(
        {.width = 16, .height = 16, .color = TJpegColor::Gray, .progressive = true});
    // Both pictures load without complaint, because the number of scans and the size of the output
    // are checked at decoding time.
    const TPicture manyScans = TPicture::FromJpeg(orvalen_test::WithScanCount(gray, 3000));
    const TPicture huge = TPicture::FromJpeg(orvalen_test::WithFrameSize(
        orvalen_test::MakeJpeg({.width = 16, .height = 16, .color = TJpegColor::Gray}), 16384,
        16384));
    EXPECT_TRUE(manyScans.ImageForBox(16, 16).isNull());
    // The box has to be this large: it forces full size, which is past the pixel limit. A box of
    // 2048 x 2048 would be served at 1/8, which the decoder accepts for such a frame.
    EXPECT_TRUE(huge.ImageForBox(16384, 16384).isNull());
    // The messages come in the order of the draws above.
    EXPECT_EQ(errors.Messages(), (std::vector<std::string>{
                                     "The picture has too many scans to be shown (more than 1000)",
                                     "The picture is too large to be shown (16384 x 16384)"}));
}

TEST(Picture, AFileCutShortInItsDataDrawsWithoutAReport) {
    TRecordedErrors errors;
    const TPicture picture = TPicture::FromJpeg(
        CutInData(orvalen_test::MakeJpeg({.width = 64, .height = 64, .noise = true})));
    // The missing data costs neither size nor success: the image has its full 64 x 64 pixels,
    // since libjpeg treats the early end as a warning and carries on.
    EXPECT_EQ(picture.ImageForBox(64, 64).size(), QSize(64, 64));
    EXPECT_FALSE(picture.HasFailed());
    EXPECT_TRUE(errors.Messages().empty());
}

TEST(Picture, AFailureWithoutAHookOnlyLeavesThePictureBlank) {
    // Setting a hook returns the one it replaces, which is kept so that it can be put back. The
    // null hook stands for nobody listening.
    const drawing::TPictureErrorHook previous = drawing::SetPictureErrorHook(nullptr);
    const TPicture picture = TPicture::FromJpeg(BadSecondScan());
    EXPECT_TRUE(picture.ImageForBox(32, 32).isNull());
    // The failure is remembered in the picture itself, whether or not anyone was told.
    EXPECT_TRUE(picture.HasFailed());
    // The hook outlasts this test, so leaving it null would silence the reports in later ones. The
    // checks above are EXPECT and not ASSERT, so a failed one still reaches this line.
    drawing::SetPictureErrorHook(previous);
}

// --- Files ---------------------------------------------------------------------------------

TEST(PictureFile, TheExtensionIsTheTextAfterTheLastDotOfTheFileName) {
    struct Case {
        const char* path;
        const char* extension;
    };
    // The last slash bounds the search, so the dot in "dir.v2/name" does not count and "x.jpg/"
    // has an empty file name. A leading dot counts like any other, which makes "hidden" the
    // extension of ".hidden". The case is kept as written; matching without regard to case is left
    // to the loader.
    const Case cases[] = {
        {"a/b.jpg", "jpg"},    {"/x/y/photo.tar.JPG", "JPG"},
        {"name", ""},          {"name.", ""},
        {"dir.v2/name", ""},   {"dir.v2/name.Bmp", "Bmp"},
        {".hidden", "hidden"}, {"dir/.ico", "ico"},
        {"x.jpg/", ""},        {"", ""},
        {"a.b/c", ""},         {"a/c.JPG", "JPG"},  // the header's examples
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(drawing::PictureFileExtension(c.path), c.extension);
    }
}

// GoogleTest builds a new fixture for each test, so each one has a scratch folder of its own and
// file names may repeat between tests.
class PictureFileTest : public ::testing::Test {
protected:
    // Names a place in the scratch folder without creating anything, which is what the tests on
    // missing files need.
    std::string Path(const std::string& name) const {
        return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    // Returns the path so that writing and loading fit in one expression, as in
    // LoadError(Write(name, bytes)).
    std::string Write(const std::string& name, const QByteArray& bytes) const {
        const std::string path = Path(name);
        orvalen_test::WriteFile(path, bytes);
        return path;
    }
    // Gives the text of the loader's error. A load that succeeds makes ErrorOf give "(no error)",
    // so it fails the comparison with an expected message.
    std::string LoadError(const std::string& path) const {
        return ErrorOf([&] { drawing::LoadPictureFile(path); });
    }

    // QTemporaryDir deletes the folder and what the test put in it when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(PictureFileTest, UnknownExtensionsFailBeforeTheFileIsLookedAt) {
    const std::string existing = Write("notes.txt", "some text");
    const std::string png = Write(
        "picture.png", orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(4, 4), "png"));
    struct Case {
        std::string path;
        std::string error;
    };
    // Files that exist and files that do not get the same kind of message, which shows that the
    // extension is judged before the file system is asked. In "folder.jpg/name" the dot belongs to
    // the folder, so the extension is empty and the message ends in "(.)".
    const Case cases[] = {
        {existing, "Unknown picture file extension (.txt)"},
        {png, "Unknown picture file extension (.png)"},
        {Path("missing.TXT"), "Unknown picture file extension (.TXT)"},
        {Path("no_extension"), "Unknown picture file extension (.)"},
        {Path("ends_in_a_dot."), "Unknown picture file extension (.)"},
        {Path("folder.jpg/name"), "Unknown picture file extension (.)"},
        {Path("picture.jpg.gif"), "Unknown picture file extension (.gif)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LoadError(c.path), c.error);
    }
}

TEST_F(PictureFileTest, WhatCannotBeOpenedAsARegularFileFails) {
    ASSERT_EQ(::mkfifo(Path("pipe.jpg").c_str(), 0600), 0);  // opening it would wait for a writer
    ASSERT_TRUE(QDir(QString::fromStdString(m_dir.path().toStdString())).mkdir("folder.jpg"));
    // A link is judged by what it leads to: this one has a good name but ends at a device that can
    // be read forever, and the next one leads nowhere.
    ASSERT_EQ(::symlink("/dev/zero", Path("zero.jpg").c_str()), 0);
    ASSERT_EQ(::symlink(Path("gone.jpg").c_str(), Path("dangling.bmp").c_str()), 0);
    // "missing.emf" is here to fix the order of the checks: a metafile's extension is known, so
    // the file has to be opened before the loader says that the kind cannot be shown.
    for (const std::string name :
         {"missing.jpg", "missing.emf", "pipe.jpg", "folder.jpg", "zero.jpg", "dangling.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LoadError(Path(name)), "Cannot open file " + Path(name));
    }
}

TEST_F(PictureFileTest, AHugeFileFailsAtOnce) {
    const std::string path = Path("sparse.jpg");
    {
        // The inner block closes the file before the loader opens it.
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The LL suffix is needed because the product is 2,147,483,648, one more than a 32-bit int
        // can hold.
        ASSERT_TRUE(file.resize(2LL * 1024 * 1024 * 1024));  // sparse: takes no disk space
    }
    EXPECT_EQ(LoadError(path), "Picture file " + path + " is too large (more than 256 MiB)");
}

TEST_F(PictureFileTest, MetafilesAreKnownButCannotBeShown) {
    for (const char* name : {"drawing.emf", "drawing.WMF", "drawing.Emf"}) {
        SCOPED_TRACE(name);
        const std::string extension = drawing::PictureFileExtension(name);
        // The file is really written, since a missing metafile would give the "Cannot open file"
        // message instead. The extension is quoted in the file's own case, so "drawing.WMF" gives
        // "(.WMF)".
        EXPECT_EQ(LoadError(Write(name, "metafile records")),
                  "Metafile pictures (." + extension + ") cannot be shown");
    }
}

TEST_F(PictureFileTest, LoadsEachKnownKindWhateverTheCaseOfItsExtension) {
    const QByteArray jpeg = orvalen_test::MakeJpeg({.width = 24, .height = 16});
    const QByteArray bmp = orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(12, 8), "bmp");
    const QByteArray ico =
        orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(16, 16), "ico");
    struct Case {
        const char* name;
        const QByteArray& bytes;
        TPictureKind kind;
        QSize size;
    };
    const Case cases[] = {
        {"p.jpg", jpeg, TPictureKind::Jpeg, {24, 16}},
        {"P.JPG", jpeg, TPictureKind::Jpeg, {24, 16}},
        {"p.jpeg", jpeg, TPictureKind::Jpeg, {24, 16}},
        {"p.JpEg", jpeg, TPictureKind::Jpeg, {24, 16}},
        {"b.bmp", bmp, TPictureKind::Bitmap, {12, 8}},
        {"b.BMP", bmp, TPictureKind::Bitmap, {12, 8}},
        {"i.ico", ico, TPictureKind::Icon, {16, 16}},
        {"i.IcO", ico, TPictureKind::Icon, {16, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPicture picture = drawing::LoadPictureFile(Write(c.name, c.bytes));
        EXPECT_EQ(picture.Kind(), c.kind);
        EXPECT_EQ(QSize(picture.Width(), picture.Height()), c.size);
        const QImage image = picture.ImageForBox(c.size.width(), c.size.height());
        // Stops the test when the image is null or has another size, before the loop reads pixels
        // that might not exist.
        ASSERT_EQ(image.size(), c.size);
        for (int q = 0; q < 4; ++q) {
            // The comparison allows some tolerance, because JPEG does not give back exact colours.
            EXPECT_TRUE(
                orvalen_test::NearColor(QuadrantPixel(image, q), orvalen_test::kQuadrants[q]))
                << "quadrant " << q;
        }
    }
}

TEST_F(PictureFileTest, TheExtensionAloneChoosesTheDecoder) {
    const QByteArray jpeg = orvalen_test::MakeJpeg({});
    const QByteArray bmp = orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(8, 8), "bmp");
    const QByteArray ico =
        orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(16, 16), "ico");
    struct Case {
        const char* name;
        const QByteArray& bytes;
        std::string error;
    };
    // Each file is sound for its own kind and merely carries the wrong name, so a loader that
    // looked at the content to pick a decoder would accept it. The message is the one of the kind
    // the extension names.
    const Case cases[] = {
        {"jpeg.bmp", jpeg, "Bitmap image is not valid"},
        {"jpeg.ico", jpeg, "Icon image is not valid"},
        {"bitmap.jpg", bmp, JpegError(JERR_NO_SOI)},
        {"bitmap.ico", bmp, "Icon image is not valid"},
        {"icon.bmp", ico, "Bitmap image is not valid"},
        {"icon.jpeg", ico, JpegError(JERR_NO_SOI)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadError(Write(c.name, c.bytes)), c.error);
    }
}

TEST_F(PictureFileTest, DamagedFilesGiveTheirKindsMessage) {
    const QByteArray bmp = orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(8, 8), "bmp");
    QByteArray wrongMagic = bmp;
    wrongMagic[0] = 'X';
    const QByteArray jpeg = orvalen_test::MakeJpeg({});
    const QByteArray ico = orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(8, 8), "ico");
    // Qt's icon reader allocates each image itself: it must fail rather than hand back one it
    // has not read, as for a depth it does not decode (2 bits, in the directory entry at 12
    // and the image's header at 36) or data cut short.
    QByteArray twoBits = ico;
    // Both places are changed because the depth is stored twice, and a reader may go by either.
    twoBits[12] = twoBits[36] = 2;
    struct Case {
        const char* name;
        QByteArray bytes;
        std::string error;
    };
    // The lengths 11 and 13 are passed explicitly because a constructor that looked for the end of
    // the string would stop at the first zero byte, which for the icon is the very first. The
    // bitmap cut at 20 bytes keeps its 14-byte file header and loses most of the info header.
    const Case cases[] = {
        {"empty.bmp", QByteArray(), "Bitmap image is not valid"},
        {"garbage.bmp", QByteArray("BM\x01\x02garbage", 11), "Bitmap image is not valid"},
        {"magic.bmp", wrongMagic, "Bitmap image is not valid"},
        {"header.bmp", bmp.left(20), "Bitmap image is not valid"},
        {"empty.ico", QByteArray(), "Icon image is not valid"},
        {"garbage.ico", QByteArray("\0\0\1\0\1\0garbage", 13), "Icon image is not valid"},
        {"two_bits.ico", twoBits, "Icon image is not valid"},
        {"cut.ico", ico.left(ico.size() - 1), "Icon image is not valid"},
        {"empty.jpg", QByteArray(), JpegError(JERR_INPUT_EMPTY)},
        {"text.jpg", QByteArray("plain text"), JpegError(JERR_NO_SOI)},
        {"huge.jpg", orvalen_test::WithFrameSize(jpeg, 65500, 65500),
         "The picture is too large to be shown (65500 x 65500)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadError(Write(c.name, c.bytes)), c.error);
    }
}

// A bitmap (BITMAPINFOHEADER) of 1 or 8 bits a pixel with the colour table and pixel data
// given: rows bottom-up for a positive height, top-down for a negative one; RLE8 when rle.
QByteArray MakeBitmap(int bits, int width, int height, const std::vector<QRgb>& palette,
                      const QByteArray& data, bool rle) {
    constexpr int kFileHeader = 14;
    constexpr int kInfoHeader = 40;
    // Pixel data follows the two headers and the colour table of 4 bytes a colour. With three
    // colours it starts at 14 + 40 + 12 = 66.
    const int dataAt = kFileHeader + kInfoHeader + 4 * static_cast<int>(palette.size());
    QByteArray bytes("BM");
    const auto add32 = [&bytes](quint32 value) {
        char le[4];
        // Writes the low byte first whatever the byte order of the machine, as the format demands.
        qToLittleEndian(value, le);
        bytes.append(le, 4);
    };
    const auto add16 = [&bytes](quint16 value) {
        char le[2];
        qToLittleEndian(value, le);
        bytes.append(le, 2);
    };
    // The fields from here on must keep this order and width, since a reader finds them by their
    // offset alone. First comes the size of the whole file, then a reserved field, then where the
    // pixels start.
    add32(static_cast<quint32>(dataAt + data.size()));
    add32(0);
    add32(static_cast<quint32>(dataAt));
    add32(kInfoHeader);
    add32(static_cast<quint32>(width));
    // A negative height keeps its bit pattern in the cast: -3 is written as 0xFFFFFFFD, which a
    // reader takes back as -3 and so as rows stored from the top down.
    add32(static_cast<quint32>(height));
    add16(1);  // planes
    add16(static_cast<quint16>(bits));
    // In the compression field 1 stands for RLE8 and 0 for uncompressed pixels.
    add32(rle ? 1 : 0);
    // The size of the data as given, even when the rows would need more; the cut files depend on
    // that.
    add32(static_cast<quint32>(data.size()));
    add32(0);
    add32(0);
    add32(static_cast<quint32>(palette.size()));
    add32(0);
    // A QRgb holds alpha, red, green and blue from the high byte down. The mask clears alpha, so
    // red, 0xFFFF0000, becomes 0x00FF0000 and is written as 0, 0, 255, 0.
    for (const QRgb colour : palette) add32(colour & 0xFFFFFF);  // blue, green, red, 0
    return bytes + data;
}

TEST_F(PictureFileTest, PixelsABitmapLeavesUndefinedAreTransparentEveryTime) {
    // Rows top to bottom as drawn: a, b and c are the colour table's three colours, k opaque
    // black (an index beyond the table), and '.' a pixel the file never sets.
    const std::vector<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    // The letters count up from 'a', so 'b' is entry 1, green. The full palette is used here even
    // for files that get two colours; at() throws on a letter past the third.
    const auto expected = [&palette](char c) -> QRgb {
        if (c == '.') return drawing::kUndefinedPixel;
        if (c == 'k') return qRgb(0, 0, 0);
        return palette.at(static_cast<std::size_t>(c - 'a'));
    };
    struct Case {
        const char* name;
        int height;  // negative: top-down
        bool rle;
        QByteArray data;
        std::vector<const char*> rows;
        // How many palette entries go into the file. Rows that leave this and the depth out get
        // three colours at 8 bits.
        std::size_t colours = 3;
        int bits = 8;
    };
    // Bitmap data starts with the bottom row, so the first run lands in the last line of the
    // expected rows. In the skipping case one b leaves the position at column 1, and the jump of
    // two right and one up leads to column 3 of the middle row, where c is drawn. Uncompressed
    // rows are padded to 4 bytes: four 8-bit pixels fill that exactly, and four 1-bit pixels take
    // a whole 4-byte row too.
    const Case cases[] = {
        // Four of b, end of bitmap: the two upper rows are never reached.
        {"RLE data that ends early", 3, true, QByteArray("\4\1\0\1", 4), {"....", "....", "bbbb"}},
        // One b, a jump two right and one up, one c, end of bitmap.
        {"RLE data that skips ahead",
         3,
         true,
         QByteArray("\1\1\0\2\2\1\1\2\0\1", 10),
         {"....", "...c", "b..."}},
        {"RLE of colour 0 everywhere",
         2,
         true,
         QByteArray("\4\0\0\0\4\0\0\1", 8),
         {"aaaa", "aaaa"}},
        {"uncompressed, cut after one row",
         3,
         false,
         QByteArray("\0\1\2\0", 4),
         {"....", "....", "abca"}},
        {"top-down, cut after one row",
         -3,
         false,
         QByteArray("\0\1\2\0", 4),
         {"abca", "....", "...."}},
        {"top-down, whole", -2, false, QByteArray("\0\1\2\0\2\1\0\1", 8), {"abca", "cbab"}},
        {"index beyond a two-colour table", 1, false, QByteArray("\0\1\5\5", 4), {"abkk"}, 2},
        // Colour 0 is the darker, so Qt turns every bit over, those it never wrote as well.
        {"1 bit, cut after one row of colour 0",
         2,
         false,
         QByteArray(4, '\0'),
         {"....", "aaaa"},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = 4;
        // Taken from the expected rows because the case's own height may be negative, while the
        // decoded image has a positive height either way.
        const int height = static_cast<int>(c.rows.size());
        // A shortened table is what makes index 5 in the two-colour case point past its end.
        const std::vector<QRgb> colours(palette.begin(), palette.begin() + c.colours);
        const std::string path =
            Write("undefined.bmp", MakeBitmap(c.bits, width, c.height, colours, c.data, c.rle));
        // Twice, with the heap reused in between: the second decode must not see the first's.
        for (int load = 0; load < 2; ++load) {
            const QImage image = drawing::LoadPictureFile(path).ImageForBox(width, height);
            ASSERT_EQ(image.size(), QSize(width, height));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // The expected text is indexed by row first and pixel coordinates by column
                    // first.
                    EXPECT_EQ(image.pixel(x, y), expected(c.rows[y][x])) << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(PictureFileTest, ABitmapBeyondTheAllocationLimitIsRefused) {
    // BITMAPINFOHEADER: width at offset 18, height at 22, little-endian 32-bit. 8000 x 8000
    // takes 256 MB once drawn, twice Qt's default limit (larger headers Qt calls invalid).
    // A negative height (top-down rows) is as large, though Qt reports it negative.
    for (const int height : {8000, -8000}) {
        SCOPED_TRACE(height);
        QByteArray bmp = orvalen_test::MakeQtImageFile(orvalen_test::QuadrantImage(8, 8), "bmp");
        // Writes a 32-bit value over the header byte by byte, low byte first. The mask makes it
        // work for negative numbers too: -8000 is 0xFFFFE0C0 and becomes C0 E0 FF FF.
        const auto put32 = [&bmp](int offset, int value) {
            for (int i = 0; i < 4; ++i)
                bmp[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        put32(18, 8000);
        put32(22, height);
        // The file still holds 8 x 8 pixels of data, so the refusal has to come from the header
        // alone. Both heights give the same text, without the minus sign.
        EXPECT_EQ(LoadError(Write("large.bmp", bmp)),
                  "The picture is too large to be shown (8000 x 8000)");
    }
}

TEST_F(PictureFileTest, AnIconKeepsItsLargestImage) {
    // One .ico with a 16 x 16 red and a 32 x 32 blue image.
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::red);
    QImage large(32, 32, QImage::Format_RGB32);
    large.fill(Qt::blue);
    // The smaller image is listed first, so a loader that simply kept the first one would give 16
    // x 16 and red.
    const QByteArray ico = orvalen_test::MakeIcon({small, large}, {0, 1});

    const TPicture picture = drawing::LoadPictureFile(Write("sizes.ico", ico));
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), QSize(32, 32));
    // A tolerance of 0 is possible because nothing here is compressed with loss, unlike in the
    // JPEG tests.
    EXPECT_TRUE(orvalen_test::NearColor(picture.ImageForBox(32, 32).pixel(5, 5), Qt::blue, 0));
}

TEST_F(PictureFileTest, ALoadedJpegKeepsItsDataUndecodedUntilDrawn) {
    TRecordedErrors errors;
    // The load succeeds although the second scan is bad, as the file's headers are sound. The
    // message comes from the draw further down, so the recorder has to be in place by then.
    const TPicture picture = drawing::LoadPictureFile(Write("bad_scan.jpg", BadSecondScan()));
    EXPECT_EQ(picture.DecodeCount(), 0);
    EXPECT_TRUE(errors.Messages().empty());
    EXPECT_TRUE(picture.ImageForBox(32, 32).isNull());
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{JpegError(JERR_BAD_PROGRESSION)});
}

TEST(PictureFileExists, FoldersAndEmptyPathsDoNotCount) {
    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath("a.jpg").toStdString();
    orvalen_test::WriteFile(file, "x");
    // The folder carries a picture's extension, so the name alone cannot be what turns it down.
    ASSERT_TRUE(QDir(dir.path()).mkdir("b.jpg"));
    const std::string folder = QDir(dir.path()).filePath("b.jpg").toStdString();
    EXPECT_TRUE(drawing::PictureFileExists(file));
    EXPECT_FALSE(drawing::PictureFileExists(folder));
    EXPECT_FALSE(drawing::PictureFileExists(folder + "/"));
    EXPECT_FALSE(drawing::PictureFileExists(file + ".missing"));
    EXPECT_FALSE(drawing::PictureFileExists(""));
}

// The examples of jpeg_picture.h.
TEST(JpegScale, CommentExamples) {
    // These calls follow the header's worked examples: 640 x 480 at 2/8 is exactly 160 x 120, and
    // a box one pixel wider needs 3/8, whose height is 180. A change to the rounding has to be
    // made in both places.
    EXPECT_EQ(drawing::JpegScaleForBox(640, 480, 160, 120), 2);
    EXPECT_EQ(drawing::JpegScaledSize(640, 2), 160);
    EXPECT_EQ(drawing::JpegScaleForBox(640, 480, 161, 120), 3);
    EXPECT_EQ(drawing::JpegScaledSize(480, 3), 180);
    EXPECT_EQ(drawing::JpegScaleForBox(640, 480, 579, 435), 8);
}

}  // namespace
