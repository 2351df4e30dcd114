// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "desktop/desktop_integration.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

namespace desktop {

namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

// The sizes carried in the program (the icon theme's PNG files, by their folder).
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

}  // namespace

void PreferX11Platform() {
    if (qEnvironmentVariableIsEmpty(kPlatformVariable)) {
        qputenv(kPlatformVariable, QByteArray(kPreferredPlatforms));
    }
}

QList<QImage> ProgramIconImages() {
    QList<QImage> images;
    for (const int size : kIconSizes) {
        const QImage image(
            QStringLiteral(":/orvalen/icons/%1x%1/apps/org.example.Orvalen.png").arg(size), "PNG");
        if (image.size() == QSize(size, size)) images.append(image);
    }
    return images;
}

QIcon ProgramIcon(const QList<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace desktop
