// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/sample_picture.h"

#include <QPainter>
#include <QRectF>
#include <cmath>
#include <iterator>

#include "assets/default_picture.h"
#include "drawing/coordinates.h"
#include "drawing/picture_file.h"
#include "engine/arithmetic.h"
#include "engine/display_geometry.h"
#include "engine/extended.h"

namespace drawing {
namespace {

using engine::TInt128;

// Chooses, loads, fits and paints the sample picture shown over one of the two displays.
// ExibirImagem takes the aspect's row from kAspectChoices, has CarregarImagem bring Image1 of the
// state up to date, and then sets the bounds of the model's Image1. DrawSamplePicture later
// stretches the picture over those bounds, and only then are a JPEG's pixels needed. The box sizes
// come from truncations done in integers, so that rounding in floating point cannot shift an edge
// by a pixel.
constexpr int kHighlightDisplay2 = 1;

// TruncatedProduct and TruncatedQuotient work exactly for ratios within 2^-10 .. 2^10.
constexpr double kSmallestExactRatio = 1.0 / 1024;
constexpr double kLargestExactRatio = 1024;

// A NaN fails both comparisons, so it takes the extended-precision path, as ratios out of range
// do.
bool RatioIsExact(double ratio) {
    return ratio >= kSmallestExactRatio && ratio <= kLargestExactRatio;
}

// Integer division and right shifts of the magnitude both truncate toward zero.
std::int64_t ShiftRightTowardZero(TInt128 value, int bits) {
    // Shifting -7 itself right by one bit would round down to -4; shifting 7 gives 3, and
    // restoring the sign gives -3.
    const TInt128 magnitude = value < 0 ? -value : value;
    const auto shifted = static_cast<std::int64_t>(magnitude >> bits);
    return value < 0 ? -shifted : shifted;
}

}  // namespace

// Bytes with unreadable headers would make this constructor throw PictureError.
TSamplePictureState::TSamplePictureState()
    : ImageDefault(TPicture::FromJpeg(assets::DefaultPictureBytes())) {}

const TAspectChoice& AspectChoice(int aspectIndex) {
    if (aspectIndex >= 0 && aspectIndex < static_cast<int>(std::size(kAspectChoices))) {
        return kAspectChoices[aspectIndex];
    }
    return kAspectChoices[0];
}

double SampleAspectRatio(int aspectIndex) { return AspectChoice(aspectIndex).Ratio; }

// The reference points into state, so it must not outlive it, and it shows later changes to the
// setting.
const std::string& SamplePicturePath(const TSamplePictureState& state, int aspectIndex) {
    return state.*AspectChoice(aspectIndex).Path;
}

std::int64_t TruncatedProduct(std::int32_t length, double ratio) {
    if (!RatioIsExact(ratio)) {
        return static_cast<std::int64_t>(
            engine::Trunc(engine::TExtended(length) * engine::TExtended(ratio)));
    }
    // A length of up to 31 bits times a 53-bit significand stays far inside 128 bits, so nothing
    // is lost before the shift.
    const engine::TSplitDouble split = engine::SplitDouble(ratio);  // exponent in -62 .. -42
    return ShiftRightTowardZero(static_cast<TInt128>(length) * split.Significand, -split.Exponent);
}

// The only fraction dropped is in the final integer division. The numerator stays within 2^93,
// since the shift is at most 62 bits. For ratio 0.5 the significand is 2^52 and the exponent -53,
// so length 7 gives 7 x 2^53 / 2^52 = 14.
std::int64_t TruncatedQuotient(std::int32_t length, double ratio) {
    if (!RatioIsExact(ratio)) {
        return static_cast<std::int64_t>(
            engine::Trunc(engine::TExtended(length) / engine::TExtended(ratio)));
    }
    const engine::TSplitDouble split = engine::SplitDouble(ratio);
    // length / (significand x 2^exponent) = length x 2^-exponent / significand.
    const TInt128 numerator =
        static_cast<TInt128>(length) * (static_cast<TInt128>(1) << -split.Exponent);
    return static_cast<std::int64_t>(numerator / split.Significand);
}

void CarregarImagem(TSamplePictureState& state, const std::string& path) {
    // A file already loaded is not read again, even if it has since changed on disk or been
    // deleted.
    if (path == state.ImagemAtual) return;
    if (PictureFileExists(path)) {
        // Assigned only once the whole load has succeeded.
        state.Image1 = LoadPictureFile(path);
        state.ImagemAtual = path;
    } else {
        // With no picture configured this branch runs on every call, because an empty path never
        // equals "default"; it only copies a shared pointer.
        state.Image1 = state.ImageDefault;
        state.ImagemAtual = kImagemAtualDefault;
    }
}

// Loading comes first because it may throw, and the box must not have been touched by then.
void ExibirImagem(TDrawingModel& model, TSamplePictureState& state) {
    const TAspectChoice& aspect = AspectChoice(model.rgpAspectoImagemIndex);
    CarregarImagem(state, state.*aspect.Path);

    const TShapeElement& target = model.rgpDestacarDisplayIndex == kHighlightDisplay2
                                      ? model.ShapeDisplay2
                                      : model.ShapeDisplay1;
    TImageElement& image = model.Image1;
    if (aspect.TakesHeight) {
        image.Height = target.Height;
        // The width is not limited by the display's: a 400 x 400 display gives a 4:3 box 533 wide,
        // which sticks out on both sides.
        image.Width = ClampToInt32(TruncatedProduct(image.Height, aspect.Ratio));
        image.Left = CentredStartTruncatingHalf(target.Left, target.Width, image.Width);
        image.Top = target.Top;
    } else {
        image.Width = target.Width;
        // At 2.35:1 on a 580 x 435 display at 177, 90 the height is 246, and half of the remaining
        // 189 puts the top at 184.
        image.Height = ClampToInt32(TruncatedQuotient(image.Width, aspect.Ratio));
        image.Left = target.Left;
        image.Top = CentredStartTruncatingHalf(target.Top, target.Height, image.Height);
    }
    image.Visible = true;
}

void DrawSamplePicture(QPainter& painter, const TImageElement& box, const TPicture& picture) {
    // Tested before ImageForBox, so a hidden or empty box never sets off a decode or an error
    // report.
    if (!box.Visible || box.Width <= 0 || box.Height <= 0) return;
    const QImage image = picture.ImageForBox(box.Width, box.Height);
    if (image.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(box.Left, box.Top, box.Width, box.Height), image);
}

}  // namespace drawing
