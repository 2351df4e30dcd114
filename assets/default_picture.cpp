// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "assets/default_picture.h"

#include <QResource>

namespace assets {

QByteArray DefaultPictureBytes() {
    // uncompressedData() hands out the resource's own bytes when they are stored as they are,
    // which the resource list asks for (a JPEG does not compress anyway).
    static const QByteArray bytes =
        QResource(QStringLiteral(":/orvalen/default_picture.jpg")).uncompressedData();
    return bytes;
}

}  // namespace assets
