// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>
#include <memory>
#include <string>

namespace drawing {

enum class TPictureKind { Empty, Jpeg, Bitmap, Icon };

// Receives the message of a JPEG picture whose compressed data fails when it is first drawn.
// It is called from inside ImageForBox, so usually from a paint event: the window should post
// its error box rather than open it there.
using TPictureErrorHook = std::function<void(const std::string& message)>;

// Installs the hook for every picture and returns the one it replaces. Without a hook such
// failures only leave the picture blank.
TPictureErrorHook SetPictureErrorHook(TPictureErrorHook hook);

// The picture a picture box holds. A copy is cheap and shares everything with the original: a
// JPEG picture's compressed bytes as well as the pixels decoded from them, so a picture copied
// into several boxes is decoded once. Bitmaps and icons are decoded when they are made.
//
// JPEG pictures decode lazily, at the first ImageForBox, at the smallest DCT scale that still
// fills the box, and keep those pixels for every later draw that needs no more detail. A fatal
// error at that decode goes to the hook once; the picture then stays blank for good, in every
// copy.
class TPicture {
public:
    TPicture() = default;  // holds nothing

    // A whole JPEG file. Checks its headers only; throws PictureError as ReadJpegHeader does.
    static TPicture FromJpeg(QByteArray fileBytes);
    // An already decoded bitmap or icon.
    static TPicture FromImage(QImage image, TPictureKind kind);

    TPictureKind Kind() const;
    bool IsEmpty() const { return Kind() == TPictureKind::Empty; }
    // The picture's own size: a JPEG's from its headers.
    int Width() const;
    int Height() const;
    bool IsProgressive() const;  // a JPEG with several scans

    // The pixels to stretch over a box of the given size; a null image when there is nothing to
    // draw (no picture, or a JPEG whose decoding failed). The result shares the cached pixels.
    QImage ImageForBox(int boxWidth, int boxHeight) const;

    // How often the shared compressed data has been decoded, failed attempts included.
    int DecodeCount() const;
    // Whether the decoding failed (the hook has been told).
    bool HasFailed() const;
    bool SharesDataWith(const TPicture& other) const { return m_data == other.m_data; }

private:
    struct TData;
    std::shared_ptr<TData> m_data;  // null for an empty picture
};

}  // namespace drawing
