// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Arbitrary bytes loaded as the contents of a .bmp file and of a .ico file, then drawn into a
// sample picture's box. Bitmaps and icons load only from a path, so each input is written to
// one scratch file in memory (/dev/shm, else TMPDIR) under both names.
#include <fcntl.h>
#include <unistd.h>

#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawing/picture.h"
#include "drawing/picture_error.h"
#include "drawing/picture_file.h"

namespace {

constexpr int kBoxWidth = 915;
constexpr int kBoxHeight = 515;

// Qt refuses images beyond its allocation limit (in MB), and the loader refuses them before
// Qt is asked. Lowered from Qt's default so that a header claiming the largest admitted size
// costs 16 MB rather than the default's hundreds, which libFuzzer's 512 MB would not hold
// with ASan's quarantine on top. The check is the same; only the number is smaller.
constexpr int kFuzzAllocationLimitMb = 16;

struct TScratch {
    std::string folder;
    std::string bmp;
    std::string ico;
};

TScratch& Scratch() {
    static TScratch scratch;
    return scratch;
}

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void WriteScratch(const std::string& path, const std::uint8_t* data, std::size_t size) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(descriptor >= 0);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::write(descriptor, data + done, size - done);
        Check(count > 0);
        done += static_cast<std::size_t>(count);
    }
    ::close(descriptor);
}

void LoadAndDraw(const std::string& path, drawing::TPictureKind kind, const char* invalid) {
    drawing::TPicture picture;
    try {
        picture = drawing::LoadPictureFile(path);
    } catch (const drawing::PictureError& error) {
        const std::string message = error.what();
        Check(message == invalid || StartsWith(message, "The picture is too large to be shown ("));
        return;
    }
    Check(picture.Kind() == kind);
    Check(picture.Width() > 0 && picture.Height() > 0);
    Check(static_cast<long long>(picture.Width()) * picture.Height() * 4 <=
          static_cast<long long>(kFuzzAllocationLimitMb) * 1024 * 1024);
    const QImage image = picture.ImageForBox(kBoxWidth, kBoxHeight);
    Check(image.width() == picture.Width() && image.height() == picture.Height());
    Check(picture.ImageForBox(1, 1).constBits() == image.constBits());
}

void RemoveScratch() {
    ::unlink(Scratch().bmp.c_str());
    ::unlink(Scratch().ico.c_str());
    ::rmdir(Scratch().folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string base = "/dev/shm";
    if (::access(base.c_str(), W_OK) != 0) {
        const char* tmp = std::getenv("TMPDIR");
        base = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    }
    std::string folder = base + "/orvalen-bitmap-fuzz-XXXXXX";
    Check(::mkdtemp(folder.data()) != nullptr);
    Scratch() = {folder, folder + "/picture.bmp", folder + "/picture.ico"};
    std::atexit(RemoveScratch);
    QImageReader::setAllocationLimit(kFuzzAllocationLimitMb);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteScratch(Scratch().bmp, data, size);
    LoadAndDraw(Scratch().bmp, drawing::TPictureKind::Bitmap, "Bitmap image is not valid");
    WriteScratch(Scratch().ico, data, size);
    LoadAndDraw(Scratch().ico, drawing::TPictureKind::Icon, "Icon image is not valid");
    return 0;
}
