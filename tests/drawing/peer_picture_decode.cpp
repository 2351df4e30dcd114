// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Loads every picture file under a folder the way the drawing window does (CarregarImagem, then
// the pixels for the default 4:3 box, painted as the window paints Image1) and prints one line
// per file, in path order:
//   <path below the folder> shown <width>x<height> decoded <digest> painted <digest>
//   <path below the folder> error <message>
// Two runs over the same files must print the same lines: a pixel that depends on anything
// but the file shows up as a different digest. The digests look at every pixel in this
// program's own code, so valgrind's memcheck reports an undefined pixel here as well.
//
// Usage: peer_picture_decode <folder>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <string>

#include "drawing/drawing_model.h"
#include "drawing/picture.h"
#include "drawing/picture_error.h"
#include "drawing/sample_picture.h"

namespace {

// Display 1 of the default run, which puts the 4:3 picture in a 579 x 435 box.
constexpr drawing::TBounds kDefaultDisplay1{177, 90, 580, 435};
// What lies beneath the picture box: any fixed colour will do.
constexpr QRgb kBackground = 0xFFEFEFEF;

bool IsPictureFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "bmp" || suffix == "ico" || suffix == "jpg" || suffix == "jpeg";
}

// The MD5 of the pixels as 32-bit ARGB (padding left out), with the number of places where a
// pixel differs from the one before it: a branch on every pixel, where memcheck looks.
std::string PixelDigest(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    long long changes = 0;
    QRgb previous = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] != previous) ++changes;
            previous = line[x];
        }
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(line),
                                    static_cast<qsizetype>(pixels.width()) * sizeof(QRgb)));
    }
    return hash.result().toHex().toStdString() + "/" + std::to_string(changes);
}

std::string Outcome(const QString& path) {
    std::string drawError;
    const drawing::TPictureErrorHook previous = drawing::SetPictureErrorHook(
        [&drawError](const std::string& message) { drawError = message; });
    drawing::TDrawingModel model;
    static_cast<drawing::TBounds&>(model.ShapeDisplay1) = kDefaultDisplay1;
    drawing::TSamplePictureState state;
    state.ImagemStandard = QFile::encodeName(path).toStdString();
    std::string line;
    try {
        drawing::ExibirImagem(model, state);
        const drawing::TImageElement& box = model.Image1;
        QImage canvas(box.Width, box.Height, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(kBackground);
        {
            QPainter painter(&canvas);
            painter.translate(-box.Left, -box.Top);
            drawing::DrawSamplePicture(painter, box, state.Image1);
        }
        if (!drawError.empty()) {
            line = "error " + drawError;
        } else {
            line = "shown " + std::to_string(state.Image1.Width()) + "x" +
                   std::to_string(state.Image1.Height()) + " decoded " +
                   PixelDigest(state.Image1.ImageForBox(box.Width, box.Height)) + " painted " +
                   PixelDigest(canvas);
        }
    } catch (const drawing::PictureError& error) {
        line = std::string("error ") + error.what();
    }
    drawing::SetPictureErrorHook(previous);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QStringList paths;
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (IsPictureFile(path)) paths.append(path);
    }
    paths.sort();
    for (const QString& path : paths) {
        std::printf("%s %s\n", qPrintable(folder.relativeFilePath(path)), Outcome(path).c_str());
    }
    return 0;
}
