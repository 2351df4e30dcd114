// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Hostile files where the settings name a sample picture, and hostile settings files, taken
// the whole road a run takes: the settings file read at start-up, then ExibirImagem and the
// first draws of Image1. The loaders' own answers for most of these files (a FIFO, /dev/zero,
// a folder, a huge sparse file, unknown extensions, damaged JPEG headers and data) are tested
// in picture_test.cpp; here each row checks what the run makes of them: the error box's
// message, ImagemAtual, whether Image1 shows, what its first draw reports, and that none of
// them takes memory to fail.
#include <gtest/gtest.h>
#include <jerror.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "drawing/drawing_model.h"
#include "drawing/jpeg_picture.h"
#include "drawing/picture.h"
#include "drawing/picture_error.h"
#include "drawing/picture_file.h"
#include "drawing/sample_picture.h"
#include "drawing/settings_file.h"
#include "tests/support/jpeg_test_files.h"

namespace {

using orvalen_test::JpegError;
using orvalen_test::TRecordedErrors;

using orvalen_test::TJpegColor;

// A refusal must not cost memory: a file read whole or a frame allocated at its declared size
// would raise the peak by far more than this.
constexpr long kMaxPeakGrowthKib = 64 * 1024;

// Stands for the row's own path in the expected texts.
constexpr const char* kPathPlaceholder = "<path>";

long PeakResidentKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

std::string WithPath(std::string text, const std::string& path) {
    const std::size_t at = text.find(kPathPlaceholder);
    if (at != std::string::npos) text.replace(at, std::string(kPathPlaceholder).size(), path);
    return text;
}

// --- Fixtures ------------------------------------------------------------------------------

void MakeFile(const std::string& path, const QByteArray& bytes) {
    orvalen_test::WriteFile(path, bytes);
}

void MakeSparseFile(const std::string& path, long long size) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));  // takes no disk space
}

void MakeSymlink(const std::string& target, const std::string& path) {
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0) << path;
}

constexpr long long kTwoGibibytes = 2LL * 1024 * 1024 * 1024;

QByteArray Progressive() { return orvalen_test::MakeJpeg({.progressive = true}); }

// A progressive file cut just after the marker of its second scan: the headers up to the first
// scan are whole, so it loads; the decoder meets the cut header at the first draw.
QByteArray CutInSecondScanHeader() {
    const QByteArray jpeg = Progressive();
    return jpeg.left(orvalen_test::ScanOffsets(jpeg).at(1) + 2);
}

// Cut just before the first scan: the decoder finds the end of the file where it looks for the
// start of the compressed data.
QByteArray CutBeforeFirstScan() {
    const QByteArray jpeg = Progressive();
    return jpeg.left(orvalen_test::ScanOffsets(jpeg).front());
}

// Cut halfway through the compressed data of a noisy file: the decoder warns and goes on.
QByteArray CutInData(bool progressive) {
    const QByteArray jpeg = orvalen_test::MakeJpeg(
        {.width = 64, .height = 64, .progressive = progressive, .noise = true});
    const qsizetype scan = orvalen_test::ScanOffsets(jpeg).front();
    return jpeg.left(scan + (jpeg.size() - scan) / 2);
}

// Every picture path and settings file below lives in one scratch folder.
class HostileFilesTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const {
        return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    // The drawing window's state as start-up leaves it with an INI file configuring the path
    // for 4:3, then one run with the 4:3 aspect on display 2 at its default size.
    struct TRun {
        std::string error;  // the error box's text, empty when the run went through
        drawing::TSamplePictureState state;
        drawing::TDrawingModel model;
    };
    TRun RunWithStandardPicture(const std::string& picturePath) const {
        const std::string ini = Path("orvalen.INI");
        orvalen_test::WriteFile(ini, QByteArray("[GERAL]\nImagemStandard=") +
                                         QByteArray::fromStdString(picturePath) + "\n");
        TRun run;
        const drawing::TSampleSettings settings = drawing::ReadSampleSettings(ini);
        run.state.ImagemStandard = settings.ImagemStandard;
        run.state.ImagemWide1 = settings.ImagemWide1;
        run.state.ImagemWide2 = settings.ImagemWide2;
        static_cast<drawing::TBounds&>(run.model.ShapeDisplay2) = {10, 50, 915, 515};
        run.model.rgpDestacarDisplayIndex = 1;
        run.model.Image1.Visible = false;  // the run hides the picture before it starts
        try {
            drawing::ExibirImagem(run.model, run.state);
        } catch (const drawing::PictureError& error) {
            run.error = error.what();
        }
        return run;
    }

    QTemporaryDir m_dir;
};

// --- Pictures ------------------------------------------------------------------------------

// What the run makes of the configured picture.
enum class TOutcome {
    Refused,        // the error box shows; ImagemAtual stays "none", Image1 hidden and empty
    DefaultShown,   // the path counts as missing: the built-in picture shows
    FileShown,      // the file loads, becomes ImagemAtual, and draws
    FileDrawsBlank  // the file loads and becomes ImagemAtual; its first draw fails
};

struct THostilePicture {
    const char* name;
    std::function<void(const std::string& path)> make;
    TOutcome outcome;
    std::string message;  // the error box's text, or what the first draw reports
};

TEST_F(HostileFilesTest, EachConfiguredPictureFailsPlainlyOrShows) {
    const QByteArray grayProgressive = orvalen_test::MakeJpeg(
        {.width = 16, .height = 16, .color = TJpegColor::Gray, .progressive = true});
    const std::string tooManyScans = "The picture has too many scans to be shown (more than " +
                                     std::to_string(drawing::kMaxJpegScans) + ")";
    const std::string cannotOpen = std::string("Cannot open file ") + kPathPlaceholder;
    const THostilePicture rows[] = {
        // Opening a FIFO would wait for a writer; /dev/zero never ends; 2 GiB would be read.
        {"x.jpg", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         TOutcome::Refused, cannotOpen},
        {"z.jpg", [](const std::string& p) { MakeSymlink("/dev/zero", p); }, TOutcome::Refused,
         cannotOpen},
        {"big.jpg", [](const std::string& p) { MakeSparseFile(p, kTwoGibibytes); },
         TOutcome::Refused,
         std::string("Picture file ") + kPathPlaceholder + " is too large (more than 256 MiB)"},
        {"loop.jpg", [](const std::string& p) { MakeSymlink(p, p); }, TOutcome::DefaultShown, ""},
        {"pic.jpg", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); },
         TOutcome::DefaultShown, ""},
        {"nodot", [](const std::string& p) { MakeFile(p, Progressive()); }, TOutcome::Refused,
         "Unknown picture file extension (.)"},
        {"enddot.", [](const std::string& p) { MakeFile(p, Progressive()); }, TOutcome::Refused,
         "Unknown picture file extension (.)"},
        {"notes.txt", [](const std::string& p) { MakeFile(p, "ImagemStandard=/etc/passwd"); },
         TOutcome::Refused, "Unknown picture file extension (.txt)"},
        {"drawing.emf", [](const std::string& p) { MakeFile(p, Progressive()); }, TOutcome::Refused,
         "Metafile pictures (.emf) cannot be shown"},
        // A file whose size the system gives as 0, though it has text to read.
        {"status.jpg", [](const std::string& p) { MakeSymlink("/proc/self/status", p); },
         TOutcome::Refused, JpegError(JERR_NO_SOI)},
        {"cut_in_data.jpg", [](const std::string& p) { MakeFile(p, CutInData(false)); },
         TOutcome::FileShown, ""},
        {"cut_in_progressive_data.jpg", [](const std::string& p) { MakeFile(p, CutInData(true)); },
         TOutcome::FileShown, ""},
        {"cut_in_scan_header.jpg",
         [](const std::string& p) { MakeFile(p, CutInSecondScanHeader()); },
         TOutcome::FileDrawsBlank, JpegError(JERR_BAD_LENGTH)},
        {"cut_in_headers.jpg", [](const std::string& p) { MakeFile(p, CutBeforeFirstScan()); },
         TOutcome::Refused, JpegError(JERR_SOF_NO_SOS)},
        {"huge.jpg",
         [](const std::string& p) {
             MakeFile(p, orvalen_test::WithFrameSize(Progressive(), 65500, 65500));
         },
         TOutcome::Refused, "The picture is too large to be shown (65500 x 65500)"},
        {"scans.jpg",
         [&](const std::string& p) {
             MakeFile(p, orvalen_test::WithScanCount(grayProgressive, 5000));
         },
         TOutcome::FileDrawsBlank, tooManyScans},
    };
    for (const THostilePicture& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = Path(row.name);
        row.make(path);
        if (HasFatalFailure()) return;
        const std::string message = WithPath(row.message, path);

        TRecordedErrors reported;
        const long peakBefore = PeakResidentKib();
        TRun run = RunWithStandardPicture(path);
        ASSERT_EQ(run.state.ImagemStandard, path);
        const drawing::TImageElement& image1 = run.model.Image1;
        // Painted twice, then a second run with the same choice, then painted again.
        std::vector<QImage> drawn;
        drawn.push_back(run.state.Image1.ImageForBox(image1.Width, image1.Height));
        drawn.push_back(run.state.Image1.ImageForBox(image1.Width, image1.Height));
        const std::string secondError = [&] {
            try {
                drawing::ExibirImagem(run.model, run.state);
            } catch (const drawing::PictureError& error) {
                return std::string(error.what());
            }
            return std::string();
        }();
        drawn.push_back(run.state.Image1.ImageForBox(image1.Width, image1.Height));
        EXPECT_LT(PeakResidentKib() - peakBefore, kMaxPeakGrowthKib);

        switch (row.outcome) {
            case TOutcome::Refused:
                EXPECT_EQ(run.error, message);
                EXPECT_EQ(secondError, message);  // tried again, and fails again
                EXPECT_EQ(run.state.ImagemAtual, "none");
                EXPECT_TRUE(run.state.Image1.IsEmpty());
                EXPECT_FALSE(image1.Visible);
                EXPECT_TRUE(reported.Messages().empty());
                break;
            case TOutcome::DefaultShown:
                EXPECT_EQ(run.error, "");
                EXPECT_EQ(run.state.ImagemAtual, "default");
                EXPECT_TRUE(run.state.Image1.SharesDataWith(run.state.ImageDefault));
                EXPECT_TRUE(image1.Visible);
                for (const QImage& image : drawn) EXPECT_EQ(image.size(), QSize(640, 480));
                EXPECT_TRUE(reported.Messages().empty());
                break;
            case TOutcome::FileShown:
                EXPECT_EQ(run.error, "");
                EXPECT_EQ(secondError, "");
                EXPECT_EQ(run.state.ImagemAtual, path);
                EXPECT_TRUE(image1.Visible);
                for (const QImage& image : drawn) {
                    EXPECT_EQ(image.size(),
                              QSize(run.state.Image1.Width(), run.state.Image1.Height()));
                }
                EXPECT_TRUE(reported.Messages().empty());
                break;
            case TOutcome::FileDrawsBlank:
                EXPECT_EQ(run.error, "");
                EXPECT_EQ(secondError, "");
                EXPECT_EQ(run.state.ImagemAtual, path);  // so the second run does not load it
                EXPECT_TRUE(image1.Visible);
                for (const QImage& image : drawn) EXPECT_TRUE(image.isNull());
                EXPECT_EQ(reported.Messages(), std::vector<std::string>{message});
                EXPECT_EQ(run.state.Image1.DecodeCount(), 1);
                break;
        }
    }
}

// The run treats a path that stat cannot follow as missing; the loader, asked directly, says
// it cannot open it.
TEST_F(HostileFilesTest, TheLoaderCannotOpenASymlinkLoop) {
    MakeSymlink(Path("loop.jpg"), Path("loop.jpg"));
    MakeSymlink(Path("b.bmp"), Path("a.bmp"));
    MakeSymlink(Path("a.bmp"), Path("b.bmp"));
    for (const char* name : {"loop.jpg", "a.bmp"}) {
        SCOPED_TRACE(name);
        const std::string path = Path(name);
        EXPECT_FALSE(drawing::PictureFileExists(path));
        try {
            drawing::LoadPictureFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const drawing::PictureError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
        }
    }
}

// An icon whose directory lists one small red image `copies` times, then a larger blue one.
QByteArray IconWithRepeatedEntries(int copies) {
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::red);
    QImage large(32, 32, QImage::Format_RGB32);
    large.fill(Qt::blue);
    std::vector<int> entries(static_cast<std::size_t>(copies), 0);
    entries.push_back(1);
    return orvalen_test::MakeIcon({small, large}, entries);
}

// Every image an icon lists is decoded in full, so a directory of thousands of entries that
// all point at one large image would hold the program for minutes: only the first 64 count.
TEST_F(HostileFilesTest, AnIconIsReadNoFurtherThanItsFirst64Images) {
    struct Case {
        int copies;
        int keptSize;
        QColor keptColour;
    };
    const Case cases[] = {
        {1, 32, Qt::blue}, {63, 32, Qt::blue}, {64, 16, Qt::red}, {65534, 16, Qt::red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        const std::string path = Path("entries" + std::to_string(c.copies) + ".ico");
        orvalen_test::WriteFile(path, IconWithRepeatedEntries(c.copies));
        const drawing::TPicture picture = drawing::LoadPictureFile(path);
        EXPECT_EQ(QSize(picture.Width(), picture.Height()), QSize(c.keptSize, c.keptSize));
        const QImage image = picture.ImageForBox(c.keptSize, c.keptSize);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(orvalen_test::NearColor(image.pixel(4, 4), c.keptColour, 0));
    }
}

// --- Settings files ------------------------------------------------------------------------

struct THostileSettings {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* imagemStandard;  // what the settings give for 4:3
};

// Not a readable regular file: no settings, at once. A huge sparse file is read up to the cap
// and no further, so its first lines still count.
TEST_F(HostileFilesTest, AHostileSettingsFileGivesNoSettingsOrItsFirstLines) {
    const THostileSettings rows[] = {
        {"loop.INI", [](const std::string& p) { MakeSymlink(p, p); }, ""},
        {"z.INI", [](const std::string& p) { MakeSymlink("/dev/zero", p); }, ""},
        {"random.INI", [](const std::string& p) { MakeSymlink("/dev/urandom", p); }, ""},
        {"x.INI", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, ""},
        {"big.INI",
         [](const std::string& p) {
             MakeFile(p, "[GERAL]\nImagemStandard=/p/a.jpg\n");
             QFile file(QString::fromStdString(p));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.resize(kTwoGibibytes));
         },
         "/p/a.jpg"},
    };
    for (const THostileSettings& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = Path(row.name);
        row.make(path);
        if (HasFatalFailure()) return;
        const long peakBefore = PeakResidentKib();
        const drawing::TSampleSettings settings = drawing::ReadSampleSettings(path);
        EXPECT_LT(PeakResidentKib() - peakBefore, kMaxPeakGrowthKib);
        EXPECT_EQ(settings.ImagemStandard, row.imagemStandard);
        EXPECT_EQ(settings.ImagemWide1, "");
        EXPECT_EQ(settings.ImagemWide2, "");
    }
}

}  // namespace
