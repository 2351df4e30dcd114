// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/sample_picture.h"

#include <QPainter>
#include <QRectF>
#include <cmath>
#include <limits>

#include "assets/default_picture.h"
#include "drawing/picture_file.h"
#include "engine/display_geometry.h"

namespace drawing {
namespace {

constexpr int kAspect16x9 = 1;
constexpr int kAspect235 = 2;
constexpr int kHighlightDisplay2 = 1;

// TruncatedProduct and TruncatedQuotient work exactly for ratios within 2^-10 .. 2^10.
constexpr double kSmallestExactRatio = 1.0 / 1024;
constexpr double kLargestExactRatio = 1024;
// A double's significand has 53 bits.
constexpr int kSignificandBits = 53;

// 128-bit integers hold the exact products: a 32-bit length times a 53-bit significand,
// shifted by at most 62 bits.
__extension__ using TInt128 = __int128;

// ratio = significand x 2^exponent exactly, with the significand a 53-bit integer.
void SplitRatio(double ratio, std::int64_t& significand, int& exponent) {
    const double fraction = std::frexp(ratio, &exponent);  // in [0.5, 1)
    significand = static_cast<std::int64_t>(std::ldexp(fraction, kSignificandBits));
    exponent -= kSignificandBits;
}

bool RatioIsExact(double ratio) {
    return ratio >= kSmallestExactRatio && ratio <= kLargestExactRatio;
}

// Integer division and right shifts of the magnitude both truncate toward zero.
std::int64_t ShiftRightTowardZero(TInt128 value, int bits) {
    const TInt128 magnitude = value < 0 ? -value : value;
    const auto shifted = static_cast<std::int64_t>(magnitude >> bits);
    return value < 0 ? -shifted : shifted;
}

std::int32_t ClampToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// Half the difference, truncated toward zero before it is added: -21 gives -10, as
// trunc(-21 / 2.0) does; C++ integer division truncates toward zero too.
std::int64_t HalfOf(std::int64_t difference) { return difference / 2; }

}  // namespace

TSamplePictureState::TSamplePictureState()
    : ImageDefault(TPicture::FromJpeg(assets::DefaultPictureBytes())) {}

double SampleAspectRatio(int aspectIndex) {
    switch (aspectIndex) {
        case kAspect16x9:
            return engine::kRatio16x9;
        case kAspect235:
            return kRatio235;
        default:
            return engine::kRatio4x3;
    }
}

const std::string& SamplePicturePath(const TSamplePictureState& state, int aspectIndex) {
    switch (aspectIndex) {
        case kAspect16x9:
            return state.ImagemWide1;
        case kAspect235:
            return state.ImagemWide2;
        default:
            return state.ImagemStandard;
    }
}

std::int64_t TruncatedProduct(std::int32_t length, double ratio) {
    if (!RatioIsExact(ratio)) {
        return static_cast<std::int64_t>(std::trunc(static_cast<long double>(length) * ratio));
    }
    std::int64_t significand = 0;
    int exponent = 0;
    SplitRatio(ratio, significand, exponent);  // exponent in -62 .. -42
    return ShiftRightTowardZero(static_cast<TInt128>(length) * significand, -exponent);
}

std::int64_t TruncatedQuotient(std::int32_t length, double ratio) {
    if (!RatioIsExact(ratio)) {
        return static_cast<std::int64_t>(std::trunc(static_cast<long double>(length) / ratio));
    }
    std::int64_t significand = 0;
    int exponent = 0;
    SplitRatio(ratio, significand, exponent);
    // length / (significand x 2^exponent) = length x 2^-exponent / significand.
    const TInt128 numerator = static_cast<TInt128>(length) * (static_cast<TInt128>(1) << -exponent);
    return static_cast<std::int64_t>(numerator / significand);
}

void CarregarImagem(TSamplePictureState& state, const std::string& path) {
    if (path == state.ImagemAtual) return;
    if (PictureFileExists(path)) {
        // Assigned only once the whole load has succeeded.
        state.Image1 = LoadPictureFile(path);
        state.ImagemAtual = path;
    } else {
        state.Image1 = state.ImageDefault;
        state.ImagemAtual = kImagemAtualDefault;
    }
}

void ExibirImagem(TDrawingModel& model, TSamplePictureState& state) {
    const int aspect = model.rgpAspectoImagemIndex;
    const double ratio = SampleAspectRatio(aspect);
    CarregarImagem(state, SamplePicturePath(state, aspect));

    const TShapeElement& target = model.rgpDestacarDisplayIndex == kHighlightDisplay2
                                      ? model.ShapeDisplay2
                                      : model.ShapeDisplay1;
    TImageElement& image = model.Image1;
    if (aspect != kAspect16x9 && aspect != kAspect235) {
        image.Height = target.Height;
        image.Width = ClampToInt32(TruncatedProduct(image.Height, ratio));
        image.Left = ClampToInt32(target.Left + HalfOf(std::int64_t{target.Width} - image.Width));
        image.Top = target.Top;
    } else {
        image.Width = target.Width;
        image.Height = ClampToInt32(TruncatedQuotient(image.Width, ratio));
        image.Left = target.Left;
        image.Top = ClampToInt32(target.Top + HalfOf(std::int64_t{target.Height} - image.Height));
    }
    image.Visible = true;
}

void DrawSamplePicture(QPainter& painter, const TImageElement& box, const TPicture& picture) {
    if (!box.Visible || box.Width <= 0 || box.Height <= 0) return;
    const QImage image = picture.ImageForBox(box.Width, box.Height);
    if (image.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(box.Left, box.Top, box.Width, box.Height), image);
}

}  // namespace drawing
