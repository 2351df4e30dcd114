// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/picture.h"

#include <utility>

#include "drawing/jpeg_picture.h"
#include "drawing/picture_error.h"

namespace drawing {

struct TPicture::TData {
    TPictureKind kind = TPictureKind::Empty;
    QByteArray jpegBytes;
    TJpegHeader header;
    // A bitmap's or icon's pixels; for a JPEG the cached decode, at decodedEighths.
    QImage image;
    int decodedEighths = 0;
    int decodeCount = 0;
    bool failed = false;
};

namespace {

TPictureErrorHook& ErrorHook() {
    static TPictureErrorHook hook;
    return hook;
}

}  // namespace

TPictureErrorHook SetPictureErrorHook(TPictureErrorHook hook) {
    return std::exchange(ErrorHook(), std::move(hook));
}

TPicture TPicture::FromJpeg(QByteArray fileBytes) {
    TPicture picture;
    picture.m_data = std::make_shared<TData>();
    picture.m_data->kind = TPictureKind::Jpeg;
    picture.m_data->header = ReadJpegHeader(fileBytes);
    picture.m_data->jpegBytes = std::move(fileBytes);
    return picture;
}

TPicture TPicture::FromImage(QImage image, TPictureKind kind) {
    TPicture picture;
    picture.m_data = std::make_shared<TData>();
    picture.m_data->kind = kind;
    picture.m_data->image = std::move(image);
    return picture;
}

TPictureKind TPicture::Kind() const { return m_data ? m_data->kind : TPictureKind::Empty; }

int TPicture::Width() const {
    if (!m_data) return 0;
    return m_data->kind == TPictureKind::Jpeg ? m_data->header.Width : m_data->image.width();
}

int TPicture::Height() const {
    if (!m_data) return 0;
    return m_data->kind == TPictureKind::Jpeg ? m_data->header.Height : m_data->image.height();
}

bool TPicture::IsProgressive() const {
    return m_data && m_data->kind == TPictureKind::Jpeg && m_data->header.MultiScan;
}

QImage TPicture::ImageForBox(int boxWidth, int boxHeight) const {
    if (!m_data || m_data->failed) return {};
    TData& data = *m_data;
    if (data.kind != TPictureKind::Jpeg) return data.image;

    const int eighths = JpegScaleForBox(data.header.Width, data.header.Height, boxWidth, boxHeight);
    // Pixels decoded for a larger box serve a smaller one as well: stretching scales them down.
    if (data.decodedEighths >= eighths) return data.image;

    ++data.decodeCount;
    try {
        data.image = DecodeJpeg(data.jpegBytes, eighths);
        data.decodedEighths = eighths;
        return data.image;
    } catch (const PictureError& error) {
        // Marked before the hook runs: an error box may repaint the picture while it is open,
        // and that repaint must neither decode again nor report again.
        data.failed = true;
        data.image = QImage();
        data.decodedEighths = 0;
        // A copy, so that a hook may replace itself while it runs.
        if (const TPictureErrorHook hook = ErrorHook()) hook(error.what());
        return {};
    }
}

int TPicture::DecodeCount() const { return m_data ? m_data->decodeCount : 0; }

bool TPicture::HasFailed() const { return m_data && m_data->failed; }

}  // namespace drawing
