// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "drawing/defined_pixels.h"
#include "drawing/jpeg_picture.h"
#include "drawing/path_text.h"
#include "drawing/picture_error.h"
#include "engine/ascii.h"

namespace drawing {
namespace {

// One row for each kind of picture file the program knows. The extensions are compared
// without regard to case; a kind of Empty marks files that are known but cannot be shown.
// Bitmaps and icons are decoded by Qt's reader for the format the row names, JPEG files by
// libjpeg.
struct TPictureFormat {
    std::string_view extensions[2];  // the second may be empty
    TPictureKind kind;
    const char* qtFormat;        // bitmaps and icons only
    const char* invalidMessage;  // when Qt's reader finds no image in the file
};

constexpr TPictureFormat kPictureFormats[] = {
    {{"jpg", "jpeg"}, TPictureKind::Jpeg, nullptr, nullptr},
    {{"bmp", ""}, TPictureKind::Bitmap, "bmp", "Bitmap image is not valid"},
    {{"ico", ""}, TPictureKind::Icon, "ico", "Icon image is not valid"},
    {{"emf", "wmf"}, TPictureKind::Empty, nullptr, nullptr},
};

// Qt's reader counts its allocation limit in mebibytes.
// What one pixel costs once a picture is drawn (32 bits), whatever depth the file has.
constexpr long long kDrawnBytesPerPixel = 4;
// Files are read in pieces of at least this size while they grow past what fstat reported.
constexpr qsizetype kReadStep = 64 * 1024;
// An icon holds one image per size, a handful in practice. Its directory may list up to 65535,
// all pointing at one large compressed image: each is decoded in full, so the count is capped
// to keep such a file from holding the program for minutes.
constexpr int kMaxIconImages = 64;

// The row for the extension; null for an extension the program does not know.
const TPictureFormat* FormatOfExtension(const std::string& extension) {
    for (const TPictureFormat& format : kPictureFormats) {
        for (const std::string_view known : format.extensions) {
            if (!known.empty() && engine::EqualsIgnoringAsciiCase(extension, known)) return &format;
        }
    }
    return nullptr;
}

[[noreturn]] void ThrowCannotOpen(const std::string& path) { throw CannotOpenError(path); }

// An open file descriptor, closed on every way out.
class TOpenFile {
public:
    explicit TOpenFile(int descriptor) : m_descriptor(descriptor) {}
    ~TOpenFile() { ::close(m_descriptor); }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    int Descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

// Opens a regular file for reading. A FIFO, device or folder is refused before it is opened,
// since opening a FIFO would wait for a writer; O_NONBLOCK and the second check keep that true
// should the path be swapped for one between the two steps.
int OpenRegularFile(const std::string& path, long long& size) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) ThrowCannotOpen(path);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) ThrowCannotOpen(path);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        ThrowCannotOpen(path);
    }
    size = status.st_size;
    return descriptor;
}

[[noreturn]] void ThrowTooLargeFile(const std::string& path) { throw FileTooLargeError(path); }

// Reads to the end of the file, not just the size fstat gave: the file may grow meanwhile.
QByteArray ReadWholeFile(const TOpenFile& file, long long size, const std::string& path) {
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(size) + 1);  // + 1: a read of 0 confirms the end
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > kMaxPictureFileBytes) ThrowTooLargeFile(path);
            bytes.resize(
                std::min<qsizetype>(used + std::max(used, kReadStep), kMaxPictureFileBytes + 1));
        }
        const ssize_t count = ::read(file.Descriptor(), bytes.data() + used,
                                     static_cast<std::size_t>(bytes.size() - used));
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowCannotOpen(path);
        }
        if (count == 0) break;
        used += count;
        if (used > kMaxPictureFileBytes) ThrowTooLargeFile(path);
    }
    bytes.resize(used);
    return bytes;
}

bool TooLargeToDraw(const QSize& size) {
    long long limit = kMaxDecodedBytes;
    if (QImageReader::allocationLimit() > 0) {
        limit = std::min(limit, QImageReader::allocationLimit() * kBytesPerMebibyte);
    }
    return static_cast<long long>(size.width()) * size.height() * kDrawnBytesPerPixel > limit;
}

// Decodes a bitmap or an icon with Qt's reader for the format the extension names; the content
// never chooses the decoder. An icon file holds several sizes: the largest of the first
// kMaxIconImages is kept, since the box stretches the picture.
QImage ReadWithQt(const QByteArray& bytes, const TPictureFormat& format) {
    TQtPictureReader opened(bytes, format.qtFormat);
    QImageReader& reader = opened.Reader();

    QImage best;
    const int count = std::clamp(reader.imageCount(), 1, kMaxIconImages);
    for (int index = 0; index < count; ++index) {
        if (index > 0 && !reader.jumpToImage(index)) break;
        const QSize size = opened.Size();
        if (size.isValid() && TooLargeToDraw(size)) {
            throw TooLargeToShowError(size.width(), size.height());
        }
        QImage image = ReadImageWithDefinedPixels(bytes, format.qtFormat, index);
        if (image.isNull()) break;
        if (best.isNull() || static_cast<long long>(image.width()) * image.height() >
                                 static_cast<long long>(best.width()) * best.height()) {
            best = std::move(image);
        }
    }
    if (best.isNull()) throw PictureError(format.invalidMessage);
    return best;
}

}  // namespace

std::string PictureFileExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < FileNameStart(path)) {
        return {};
    }
    return path.substr(dot + 1);
}

bool PictureFileExists(const std::string& path) {
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

TPicture LoadPictureFile(const std::string& path) {
    const std::string extension = PictureFileExtension(path);
    const TPictureFormat* format = FormatOfExtension(extension);
    if (format == nullptr) throw UnknownExtensionError(extension);

    long long size = 0;
    const TOpenFile file(OpenRegularFile(path, size));
    if (format->kind == TPictureKind::Empty) throw MetafileError(extension);
    if (size > kMaxPictureFileBytes) ThrowTooLargeFile(path);
    QByteArray bytes = ReadWholeFile(file, size, path);

    if (format->kind == TPictureKind::Jpeg) return TPicture::FromJpeg(std::move(bytes));
    return TPicture::FromImage(ReadWithQt(bytes, *format), format->kind);
}

}  // namespace drawing
