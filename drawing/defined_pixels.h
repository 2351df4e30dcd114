// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace drawing {

// The value of every pixel a bitmap file leaves undefined (RLE data that ends early or skips
// ahead with a delta, a file cut short): transparent, so that the picture box's background
// (clBtnFace) shows through there, as Windows shows such a bitmap. One fixed value, so that a
// file decodes to the same pixels every time.
inline constexpr QRgb kUndefinedPixel = 0x00000000;

// Qt's reader for the format the extension names ("bmp", "ico") over a whole file in memory;
// the content never chooses the decoder.
class TQtPictureReader {
public:
    TQtPictureReader(const QByteArray& bytes, const char* format);
    TQtPictureReader(const TQtPictureReader&) = delete;
    TQtPictureReader& operator=(const TQtPictureReader&) = delete;
    QImageReader& Reader() { return m_reader; }
    // The current image's size as it is drawn: Qt reports a top-down bitmap's height negative.
    QSize Size();

private:
    QBuffer m_buffer;
    QImageReader m_reader;
};

// Reads image number `index` of a bitmap ("bmp") or icon ("ico") file with Qt's reader so
// that every pixel comes from the file or is kUndefinedPixel, never from memory the reader did
// not write; a null image when Qt cannot read it that way.
//
// Qt's bitmap reader decodes into the image it is handed when that has the size and format it
// needs, and leaves every pixel the file does not set as it was. So the file is decoded into an
// image filled with zero bits and again into one filled with one bits: a pixel that differs
// between the two was never written. A top-down file is decoded with its height made positive
// and turned over afterwards, since for a negative height Qt decodes into an image of its own.
// Should Qt still decode elsewhere, the image is refused rather than shown.
//
// Qt's icon reader always decodes into an image of its own, but it reads every pixel of it
// (and the mask) or fails: an image cut short, of a depth it does not decode, or a PNG image
// cut short gives no image at all.
//
// The pixels come back 32-bit (RGB32, or ARGB32 when the picture has any transparency): Qt's
// conversion makes a colour index beyond the file's colour table opaque black, where its
// painter, handed the indexed image, would read past the table.
QImage ReadImageWithDefinedPixels(const QByteArray& bytes, const char* format, int index);

}  // namespace drawing
