// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Saves a rectangle of the X screen as a PNG file, for scripts/screenshot.sh:
//   screen_grab <left> <top> <width> <height> <out.png>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: screen_grab <left> <top> <width> <height> <out.png>\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 2;
    const QImage grab =
        screen->grabWindow(0, args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // Compressed as far as PNG goes: the file is committed.
    return grab.save(args[5], "PNG", 0) ? 0 : 1;
}
