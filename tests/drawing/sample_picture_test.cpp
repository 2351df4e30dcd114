// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/sample_picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "assets/default_picture.h"
#include "drawing/drawing_model.h"
#include "drawing/jpeg_picture.h"
#include "drawing/picture_error.h"
#include "engine/display_geometry.h"
#include "tests/support/jpeg_test_files.h"

namespace {

using orvalen_test::ErrorOf;

using drawing::TBounds;
using drawing::TDrawingModel;
using drawing::TPictureKind;
using drawing::TSamplePictureState;

// Bounds as text, "W x H at L, T", so that a mismatch reads like the layout it describes.
std::string BoundsOf(const TBounds& b) {
    // The braces in the tables below are in a different order from this text: {177, 90, 580, 435}
    // is left, top, width, height and reads here as "580 x 435 at 177, 90".
    return std::to_string(b.Width) + " x " + std::to_string(b.Height) + " at " +
           std::to_string(b.Left) + ", " + std::to_string(b.Top);
}

// --- The built-in picture ------------------------------------------------------------------

TEST(DefaultPicture, IsA640By480BaselineJpegOf26049Bytes) {
    const QByteArray bytes = assets::DefaultPictureBytes();
    ASSERT_EQ(bytes.size(), 26049);
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));
    // Baseline: the frame header is SOF0, and there is no other frame header.
    EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xC0", 2)));
    // The length 2 is given explicitly so that both marker bytes are searched for as a pair. A
    // plain byte search is enough, because in entropy-coded JPEG data an FF byte is followed by 00
    // or a restart marker and cannot look like a frame header. The 0xFF mask in the message keeps
    // a signed char from printing as a negative number.
    for (const char* other : {"\xFF\xC1", "\xFF\xC2", "\xFF\xC3"}) {
        EXPECT_FALSE(bytes.contains(QByteArray(other, 2)))
            << "frame marker " << int(other[1] & 0xFF);
    }
    const drawing::TJpegHeader header = drawing::ReadJpegHeader(bytes);
    EXPECT_EQ(header.Width, 640);
    EXPECT_EQ(header.Height, 480);
    EXPECT_FALSE(header.MultiScan);

    // Passing the scale denominator itself asks for N/N, the full size, which the size check
    // confirms before pixels are read at fixed positions.
    const QImage image = drawing::DecodeJpeg(bytes, drawing::kJpegScaleDenominator);
    ASSERT_EQ(image.size(), QSize(640, 480));
    // The test card's corners: red, green, blue, yellow.
    const struct {
        // The points lie 20 pixels in from the edges, for example 640 - 20 = 620 and 480 - 20 =
        // 460, so they fall inside the coloured corners and not on a border. JPEG is lossy, hence
        // a margin of 16 instead of an exact match.
        int x, y;
        QColor colour;
    } corners[] = {{20, 20, QColor(220, 30, 30)},
                   {620, 20, QColor(30, 200, 30)},
                   {20, 460, QColor(30, 60, 220)},
                   {620, 460, QColor(230, 200, 20)}};
    for (const auto& corner : corners) {
        EXPECT_TRUE(orvalen_test::NearColor(image.pixel(corner.x, corner.y), corner.colour, 16))
            << corner.x << ", " << corner.y;
    }
}

TEST(DefaultPicture, TheStateStartsWithNothingLoaded) {
    const TSamplePictureState state;
    // This marker differs from "default", so a new state does not count as already showing the
    // default picture and the first load really takes place.
    EXPECT_EQ(state.ImagemAtual, "none");
    EXPECT_TRUE(state.Image1.IsEmpty());
    EXPECT_EQ(state.ImageDefault.Kind(), TPictureKind::Jpeg);
    EXPECT_EQ(state.ImageDefault.Width(), 640);
    EXPECT_EQ(state.ImageDefault.DecodeCount(), 0);  // only its headers are read
}

// --- The aspect choices ------------------------------------------------------------------

// Each index the option group gives, and two it cannot, with the ratio, the setting and the
// fit that index stands for.
TEST(AspectChoice, EachIndexHasItsRatioPictureAndFit) {
    TSamplePictureState state;
    state.ImagemStandard = "/p/standard.jpg";
    state.ImagemWide1 = "/p/wide1.jpg";
    state.ImagemWide2 = "/p/wide2.jpg";
    const struct {
        int index;
        const char* caption;
        double ratio;
        const char* path;
        // True means the picture takes the display's height and its width is derived from the
        // ratio; false means it takes the width and the height is derived. On a 580 x 435 display,
        // 4:3 gives 579 x 435 and 16:9 gives 580 x 326.
        bool takesHeight;
    } cases[] = {
        {0, "4:3", 1.3333333333333333, "/p/standard.jpg", true},
        {1, "16:9", 1.7777777777777777, "/p/wide1.jpg", false},
        {2, "2.35:1", 2.35, "/p/wide2.jpg", false},
        {3, "4:3", 1.3333333333333333, "/p/standard.jpg", true},
        {-1, "4:3", 1.3333333333333333, "/p/standard.jpg", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(drawing::AspectChoice(c.index).Caption, c.caption);
        // Exact equality is intended: the literals carry enough digits to name one particular
        // double, and the truncation tests below depend on that very value, not on a ratio close
        // to it.
        EXPECT_EQ(drawing::SampleAspectRatio(c.index), c.ratio);
        EXPECT_EQ(drawing::SamplePicturePath(state, c.index), c.path);
        EXPECT_EQ(drawing::AspectChoice(c.index).TakesHeight, c.takesHeight);
    }
}

// --- Exact truncation ----------------------------------------------------------------------

TEST(Truncation, ProductsAndQuotientsTruncateTheExactValue) {
    const double r4x3 = engine::kRatio4x3, r16x9 = engine::kRatio16x9, r235 = drawing::kRatio235;
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t length;
        double ratio;
        // These are 64 bits wide because a 32-bit length times a ratio above 1 can leave the
        // 32-bit range: 4/3 of 2147483647 is already 2863311529.
        std::int64_t product, quotient;
    };
    const Case cases[] = {
        // The double 4/3 lies below 4/3: 435 x r is just under 580.
        {435, r4x3, 579, 326},
        {515, r4x3, 686, 386},
        {161, r4x3, 214, 120},
        {3, r4x3, 3, 2},
        {580, r16x9, 1031, 326},
        // The double 2.35 lies above 2.35: 611 / r is just under 260.
        {611, r235, 1435, 259},
        {915, r235, 2150, 389},
        {0, r235, 0, 0},
        {-435, r4x3, -579, -326},
        {-611, r235, -1435, -259},
        // 2^31 - 1 = 3 x 715827882 + 1: the product is 2863311529.33..., less the tiny shortfall
        // of the double 4/3 (about 1.6e-7); the quotient is just over 1610612735.
        {max, r4x3, 2863311529, 1610612735},
        {std::numeric_limits<std::int32_t>::min(), r4x3, -2863311530, -1610612736},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " and " + std::to_string(c.ratio));
        // Rounding to double before truncating would break the close cases. 435 x r is only about
        // 3e-14 below 580, less than half the gap between neighbouring doubles there, so a double
        // product becomes 580 and truncates to 580 instead of 579. The negative rows show that
        // truncation goes toward zero: -579, where rounding down would give -580.
        EXPECT_EQ(drawing::TruncatedProduct(c.length, c.ratio), c.product);
        EXPECT_EQ(drawing::TruncatedQuotient(c.length, c.ratio), c.quotient);
    }
}

TEST(Truncation, AgreesWithTheBoundsOfTheExactValueOverARangeOfLengths) {
    // t = trunc(x) for x >= 0 exactly when t <= x < t + 1; checked through extended
    // multiplication of t and t + 1 by the ratio, which is exact at these sizes (t < 2^11 and a
    // 53-bit ratio fit a 64-bit significand).
    for (double ratio : {engine::kRatio4x3, engine::kRatio16x9, drawing::kRatio235}) {
        // Lengths stay below 2^11, so a length times a 53-bit ratio also fits in 64 bits and the
        // product checks compare exact values too.
        for (std::int32_t length = 0; length < 2000; ++length) {
            const engine::TExtended l = length, r = ratio;
            // For 611 and 2.35 this is 259: 259 x 2.35 = 608.65 does not exceed 611, while 260
            // times the double 2.35 lies just above 611. A result one too high fails the first
            // check, one too low the second.
            const std::int64_t q = drawing::TruncatedQuotient(length, ratio);
            ASSERT_LE(q * r, l) << length << " / " << ratio;
            ASSERT_GT((q + 1) * r, l) << length << " / " << ratio;
            const std::int64_t p = drawing::TruncatedProduct(length, ratio);
            ASSERT_LE(engine::TExtended(p), l * r) << length << " x " << ratio;
            ASSERT_GT(engine::TExtended(p + 1), l * r) << length << " x " << ratio;
        }
    }
}

// --- Fitting -------------------------------------------------------------------------------

TEST(ExibirImagem, FitsThePictureIntoTheHighlightedDisplay) {
    struct Case {
        const char* name;
        int aspect, highlight;
        TBounds display1, display2;
        // The derived side is centred on the display by half the difference, truncated toward zero
        // before it is added. For 16:9 on display 1 the top is 90 + trunc((435 - 326) / 2) = 90 +
        // 54 = 144. When the picture is wider than its display the half is negative: 371 +
        // trunc((193 - 214) / 2) = 371 - 10 = 361. Adding first and truncating afterwards would
        // give 360.
        TBounds expected;  // Image1
    };
    // The display that is not highlighted is given odd bounds, so that using it shows.
    const TBounds other{1, 2, 300, 200};
    const Case cases[] = {
        {"defaults, 4:3 on display 1", 0, 0, {177, 90, 580, 435}, other, {177, 90, 579, 435}},
        {"16:9 on display 1", 1, 0, {177, 90, 580, 435}, other, {177, 144, 580, 326}},
        {"2.35:1 on display 2", 2, 1, other, {10, 50, 915, 515}, {10, 113, 915, 389}},
        {"4:3 on display 2", 0, 1, other, {10, 50, 915, 515}, {124, 50, 686, 515}},
        {"2.35:1 on a 611 x 344 display", 2, 0, {162, 135, 611, 344}, other, {162, 177, 611, 259}},
        {"4:3 wider than its display", 0, 0, {371, 227, 193, 161}, other, {361, 227, 214, 161}},
        {"the same, centring off", 0, 0, {10, 227, 193, 161}, other, {0, 227, 214, 161}},
        {"16:9 on display 2", 1, 1, other, {10, 50, 915, 515}, {10, 50, 915, 514}},
        {"an aspect beyond the options counts as 4:3",
         7,
         0,
         {177, 90, 580, 435},
         other,
         {177, 90, 579, 435}},
        {"a negative aspect counts as 4:3", -1, 1, other, {10, 50, 915, 515}, {124, 50, 686, 515}},
        {"a highlight beyond the options counts as display 1",
         1,
         5,
         {177, 90, 580, 435},
         other,
         {177, 144, 580, 326}},
        {"a negative highlight counts as display 1",
         0,
         -1,
         {177, 90, 580, 435},
         other,
         {177, 90, 579, 435}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDrawingModel model;
        // No picture paths are configured, so the default picture is used in these cases. The
        // boxes still differ with the aspect, which shows that they come from the chosen ratio and
        // the display, not from the picture's own 640 x 480.
        TSamplePictureState state;
        model.rgpAspectoImagemIndex = c.aspect;
        model.rgpDestacarDisplayIndex = c.highlight;
        // The cast assigns only the bounds part of the shape and leaves its other members, such as
        // the colour, as the model set them up.
        static_cast<TBounds&>(model.ShapeDisplay1) = c.display1;
        static_cast<TBounds&>(model.ShapeDisplay2) = c.display2;
        model.Image1.Visible = false;  // the run hides it first
        drawing::ExibirImagem(model, state);
        EXPECT_EQ(BoundsOf(model.Image1), BoundsOf(c.expected));
        EXPECT_TRUE(model.Image1.Visible);
        EXPECT_EQ(BoundsOf(model.ShapeDisplay1),
                  BoundsOf(c.display1));  // the displays are only read
        EXPECT_EQ(BoundsOf(model.ShapeDisplay2), BoundsOf(c.display2));
    }
}

// The indexes stay at the model's defaults, which select 4:3 on display 1. The unclamped width
// would be 2863311529, beyond a 32-bit integer. The left edge must be worked out after clamping:
// (10 - 2147483647) / 2 = -1073741818.5, truncated to -1073741818.
TEST(ExibirImagem, ClampsABoxBeyondTheWindowsGeometry) {
    TDrawingModel model;
    TSamplePictureState state;
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    static_cast<TBounds&>(model.ShapeDisplay1) = {0, 0, 10, max};
    drawing::ExibirImagem(model, state);
    EXPECT_EQ(model.Image1.Height, max);
    EXPECT_EQ(model.Image1.Width, max);  // 4/3 of the height does not fit: the largest that does
    EXPECT_EQ(model.Image1.Left, -1073741818);  // trunc((10 - max) / 2.0), from the clamped width
}

// --- Loading -------------------------------------------------------------------------------

class SamplePictureTest : public ::testing::Test {
protected:
    // Only builds the name inside the temporary folder; nothing is created. The name is joined as
    // it stands, so "./sample.jpg" keeps its "./", which the test of respelt paths needs.
    std::string Path(const std::string& name) const {
        return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    // Writing the same name again replaces the file and returns the same text, which is how the
    // tests change a picture behind a path that is already shown.
    std::string WriteJpeg(const std::string& name, int width, int height) const {
        const std::string path = Path(name);
        orvalen_test::WriteFile(path, orvalen_test::MakeJpeg({.width = width, .height = height}));
        return path;
    }
    std::string Write(const std::string& name, const QByteArray& bytes) const {
        const std::string path = Path(name);
        orvalen_test::WriteFile(path, bytes);
        return path;
    }

    // GoogleTest builds a new fixture for each test, so files and the loaded picture do not carry
    // over from one test to the next. The folder is removed when the fixture is destroyed.
    QTemporaryDir m_dir;
    TSamplePictureState m_state;
};

TEST_F(SamplePictureTest, AnEmptyOrMissingPathGivesTheDefaultPicture) {
    // A folder with a picture's extension: the path exists, yet it has to be treated like a
    // missing file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.jpg"));
    // The missing .txt file gives the default picture and not the unknown-extension error, so
    // whether the file exists is settled before its extension is looked at.
    for (const std::string& path : {std::string(), Path("missing.jpg"), Path("missing.txt"),
                                    Path("folder.jpg"), Path("folder.jpg") + "/"}) {
        SCOPED_TRACE(path);
        // A new state for each path, because one that already showed the default would pass the
        // checks below even if the next call did nothing.
        TSamplePictureState state;
        drawing::CarregarImagem(state, path);
        EXPECT_EQ(state.ImagemAtual, "default");
        EXPECT_TRUE(state.Image1.SharesDataWith(state.ImageDefault));
    }
}

TEST_F(SamplePictureTest, TheDefaultIsCopiedOnEveryRunAndDecodedOnce) {
    TDrawingModel model;
    static_cast<TBounds&>(model.ShapeDisplay1) = {177, 90, 580, 435};  // the default run's
    for (int run = 0; run < 3; ++run) {
        model.Image1.Visible = false;
        drawing::ExibirImagem(model, m_state);
        EXPECT_EQ(m_state.ImagemAtual, "default");
        // Sharing is what keeps repeated runs cheap: a decode made through Image1 also serves
        // ImageDefault. That is why the count read from ImageDefault after three runs and three
        // draws is 1, not 0 or 3.
        EXPECT_TRUE(m_state.Image1.SharesDataWith(m_state.ImageDefault));
        const QImage drawn = m_state.Image1.ImageForBox(model.Image1.Width, model.Image1.Height);
        EXPECT_EQ(drawn.size(), QSize(640, 480));  // 579 x 435 needs the full size
    }
    EXPECT_EQ(m_state.ImageDefault.DecodeCount(), 1);
}

TEST_F(SamplePictureTest, AFileIsLoadedOnlyWhenItsPathDiffersFromTheOneShown) {
    const std::string path = WriteJpeg("sample.jpg", 40, 30);
    drawing::CarregarImagem(m_state, path);
    EXPECT_EQ(m_state.ImagemAtual, path);
    EXPECT_EQ(m_state.Image1.Kind(), TPictureKind::Jpeg);
    EXPECT_EQ(m_state.Image1.Width(), 40);

    // Replaced on disk: the same path is not read again.
    WriteJpeg("sample.jpg", 64, 48);
    drawing::CarregarImagem(m_state, path);
    // The widths tell the two versions of the file apart: 40 is the one read first, 64 the one now
    // on disk.
    EXPECT_EQ(m_state.Image1.Width(), 40);

    // The comparison is of the text: another spelling of the same file loads it again.
    const std::string respelt = Path("./sample.jpg");
    ASSERT_NE(respelt, path);
    drawing::CarregarImagem(m_state, respelt);
    EXPECT_EQ(m_state.ImagemAtual, respelt);
    EXPECT_EQ(m_state.Image1.Width(), 64);

    // The default in between, then the first path again: read anew.
    drawing::CarregarImagem(m_state, "");
    // Showing the default replaces the marker, so the earlier path now differs from it and the
    // next call has to read the file again.
    EXPECT_EQ(m_state.ImagemAtual, "default");
    drawing::CarregarImagem(m_state, path);
    EXPECT_EQ(m_state.ImagemAtual, path);
    EXPECT_EQ(m_state.Image1.Width(), 64);
}

TEST_F(SamplePictureTest, APathEqualToTheMarkerIsNotLoaded) {
    // "default" names a file here, but equals the marker once the default is shown.
    const QString previous = QDir::currentPath();
    // The relative name "default" is resolved against the current folder. That folder belongs to
    // the whole process, so the old one is put back at the end; the checks in between are EXPECTs,
    // which carry on after a failure and still reach that line.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    orvalen_test::WriteFile("default", "not a picture");
    drawing::CarregarImagem(m_state, "");
    EXPECT_NO_THROW(drawing::CarregarImagem(m_state, "default"));
    EXPECT_TRUE(m_state.Image1.SharesDataWith(m_state.ImageDefault));
    TSamplePictureState fresh;  // ImagemAtual "none": the file is tried, and fails
    // The file name has no dot, so the extension in the message is empty and only the "." remains.
    EXPECT_EQ(ErrorOf([&] { drawing::CarregarImagem(fresh, "default"); }),
              "Unknown picture file extension (.)");
    QDir::setCurrent(previous);
}

TEST_F(SamplePictureTest, AFailedLoadKeepsTheMarkerAndThePreviousPicture) {
    const std::string good = WriteJpeg("good.jpg", 40, 30);
    const std::string notes = Write("notes.txt", "a configured text file");
    const std::string damaged = Write("damaged.bmp", QByteArray("BMnot really"));
    const std::string metafile = Write("drawing.emf", "records");
    drawing::CarregarImagem(m_state, good);
    // The copy shares its data with Image1. Checking against it after each failure shows that
    // Image1 still holds the very same picture, not merely one that looks alike.
    const drawing::TPicture shown = m_state.Image1;
    struct Case {
        std::string path, error;
    };
    const Case cases[] = {
        {notes, "Unknown picture file extension (.txt)"},
        {damaged, "Bitmap image is not valid"},
        {metafile, "Metafile pictures (.emf) cannot be shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Tried again on every call, failing each time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The marker may change only after a load has succeeded. If it were set beforehand,
            // the second attempt would find its path equal to the marker, skip the load and raise
            // no error, leaving the old picture under the new name.
            EXPECT_EQ(ErrorOf([&] { drawing::CarregarImagem(m_state, c.path); }), c.error);
            EXPECT_EQ(m_state.ImagemAtual, good);
            EXPECT_TRUE(m_state.Image1.SharesDataWith(shown));
        }
    }
}

TEST_F(SamplePictureTest, AFailedLoadLeavesImage1HiddenWhereItWas) {
    TDrawingModel model;
    m_state.ImagemWide1 = Write("notes.txt", "text");
    model.rgpAspectoImagemIndex = 1;
    model.Image1.Visible = false;
    const std::string before = BoundsOf(model.Image1);
    // The picture is loaded before the box is placed or shown. The exception therefore leaves the
    // bounds and the visibility untouched, and Image1 stays hidden as the caller left it.
    EXPECT_EQ(ErrorOf([&] { drawing::ExibirImagem(model, m_state); }),
              "Unknown picture file extension (.txt)");
    EXPECT_FALSE(model.Image1.Visible);
    EXPECT_EQ(BoundsOf(model.Image1), before);
    EXPECT_EQ(m_state.ImagemAtual, "none");
    EXPECT_TRUE(m_state.Image1.IsEmpty());
}

TEST_F(SamplePictureTest, EachAspectUsesItsConfiguredPicture) {
    m_state.ImagemStandard = WriteJpeg("standard.jpg", 40, 30);
    m_state.ImagemWide1 = WriteJpeg("wide1.jpg", 48, 27);
    m_state.ImagemWide2 = WriteJpeg("wide2.jpg", 47, 20);
    const struct {
        int aspect;
        const std::string& path;
        // Each file has its own width, so the width identifies the picture that was loaded. The
        // last row returns to the first aspect and shows that its picture replaces the one from
        // the third.
        int width;
    } cases[] = {{0, m_state.ImagemStandard, 40},
                 {1, m_state.ImagemWide1, 48},
                 {2, m_state.ImagemWide2, 47},
                 {0, m_state.ImagemStandard, 40}};
    TDrawingModel model;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        model.rgpAspectoImagemIndex = c.aspect;
        drawing::ExibirImagem(model, m_state);
        EXPECT_EQ(m_state.ImagemAtual, c.path);
        EXPECT_EQ(m_state.Image1.Width(), c.width);
    }
}

TEST_F(SamplePictureTest, SwitchingBetweenAspectsThatShareAFileLoadsItOnce) {
    const std::string path = WriteJpeg("shared.jpg", 40, 30);
    m_state.ImagemStandard = path;
    m_state.ImagemWide1 = path;
    TDrawingModel model;
    drawing::ExibirImagem(model, m_state);
    WriteJpeg("shared.jpg", 64, 48);  // unseen until the path changes
    const struct {
        int aspect;
        std::string marker;
        // The path decides whether to load, not the aspect. Steps 1 and 2 keep the old 40-pixel
        // picture although the file has changed. Step 3 has no configured picture and falls back
        // to the default, so in step 4 the path differs from the marker and the 64-pixel file is
        // read.
        int width;
    } steps[] = {{1, path, 40}, {0, path, 40}, {2, "default", 640}, {1, path, 64}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.aspect);
        model.rgpAspectoImagemIndex = s.aspect;
        drawing::ExibirImagem(model, m_state);
        EXPECT_EQ(m_state.ImagemAtual, s.marker);
        EXPECT_EQ(m_state.Image1.Width(), s.width);
    }
}

TEST_F(SamplePictureTest, AJpegWhoseDataFailsLoadsAndReportsOnceWhenDrawn) {
    std::vector<std::string> reported;
    // The hook writes to the local vector by reference, so it must not stay installed once this
    // test is over; the previous hook is kept to be put back.
    const drawing::TPictureErrorHook previous = drawing::SetPictureErrorHook(
        [&](const std::string& message) { reported.push_back(message); });
    // The damage sits in the second scan, past the headers. Loading therefore succeeds, and the
    // fault comes to light only when the picture is decoded for drawing.
    const QByteArray jpeg =
        orvalen_test::WithBadSecondScan(orvalen_test::MakeJpeg({.progressive = true}));
    const std::string path = Write("bad_data.jpg", jpeg);
    m_state.ImagemStandard = path;

    TDrawingModel model;
    drawing::ExibirImagem(model, m_state);
    EXPECT_EQ(m_state.ImagemAtual, path);
    EXPECT_TRUE(model.Image1.Visible);
    EXPECT_TRUE(reported.empty());
    for (int paint = 0; paint < 2; ++paint) {
        // A failed decode gives a null image and does not throw, so a caller that paints has to be
        // ready for one.
        EXPECT_TRUE(m_state.Image1.ImageForBox(model.Image1.Width, model.Image1.Height).isNull());
    }
    drawing::ExibirImagem(model, m_state);  // not loaded again: the same path is shown
    EXPECT_TRUE(m_state.Image1.ImageForBox(model.Image1.Width, model.Image1.Height).isNull());
    // Three draws, the last after another run, produce one message: the failure is remembered with
    // the loaded picture and not reported at each paint.
    ASSERT_EQ(reported.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the error number open.
    EXPECT_EQ(reported[0].rfind("JPEG error #", 0), 0u) << reported[0];
    drawing::SetPictureErrorHook(previous);
}

TEST_F(SamplePictureTest, AFileThatCannotBeReadFailsWithItsPath) {
    const std::string pipe = Path("pipe.jpg");
    // Because the pipe exists, the default picture is not used in its place. Opening a pipe with
    // no writer normally blocks, so the test also needs the loader to give up instead of waiting.
    // Mode 0600 lets the owner read it, so permissions are not the cause of the error.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // exists, but is no file to read
    EXPECT_EQ(ErrorOf([&] { drawing::CarregarImagem(m_state, pipe); }), "Cannot open file " + pipe);
    EXPECT_EQ(m_state.ImagemAtual, "none");
}

// The examples of sample_picture.h, in its order.
TEST(SamplePicture, CommentExamples) {
    TSamplePictureState state;
    const struct {
        int aspect;
        const char* image;
    } cases[] = {{0, "579 x 435 at 177, 90"}, {1, "580 x 326 at 177, 144"}};
    for (const auto& c : cases) {
        // The model is new for each case, while the state is shared, so the second case starts
        // with the default picture already shown and only the box has to change.
        TDrawingModel model;
        model.ShapeDisplay1 = {{177, 90, 580, 435}, drawing::clRed};
        model.rgpAspectoImagemIndex = c.aspect;
        drawing::ExibirImagem(model, state);
        EXPECT_EQ(BoundsOf(model.Image1), c.image);
    }
    EXPECT_EQ(drawing::TruncatedProduct(435, 4.0 / 3.0), 579);
    EXPECT_EQ(drawing::TruncatedQuotient(611, 2.35), 259);
}

}  // namespace
