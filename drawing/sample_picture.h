// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstdint>
#include <string>

#include "drawing/drawing_model.h"
#include "drawing/picture.h"
#include "engine/display_geometry.h"

class QPainter;

namespace drawing {

// The 2.35:1 picture aspect, as the double 2.35 (just above 2.35). The 4:3 and 16:9 ratios are
// the displays' own (engine::kRatio4x3, engine::kRatio16x9), as kAspectChoices below shows.
inline constexpr double kRatio235 = 2.35;

// ImagemAtual before anything has been loaded, and while Image1 holds the built-in picture.
inline constexpr const char* kImagemAtualNone = "none";
inline constexpr const char* kImagemAtualDefault = "default";

// The drawing window's sample-picture state, alive for the whole run of the program.
struct TSamplePictureState {
    // Loads the built-in default picture into ImageDefault (its headers only).
    TSamplePictureState();

    // The configured pictures for 4:3, 16:9 and 2.35:1; empty when not configured.
    std::string ImagemStandard;
    std::string ImagemWide1;
    std::string ImagemWide2;
    // Which picture Image1 holds: "none", "default" or the path of the file loaded.
    std::string ImagemAtual = kImagemAtualNone;
    // The pictures the boxes hold; Image1's bounds and visibility are in TDrawingModel.
    TPicture Image1;
    TPicture ImageDefault;
};

// The picture aspect choices, in the order the option group shows them: each caption beside
// its ratio, the setting that names its picture and how the picture is fitted, so that a new
// aspect is one more row (and room for it in the group).
struct TAspectChoice {
    const char* Caption;
    double Ratio;
    std::string TSamplePictureState::*Path;
    // A picture narrower than the displays takes the display's height and is centred across
    // it; a wide one takes its width and is centred top to bottom.
    bool TakesHeight;
};
inline constexpr TAspectChoice kAspectChoices[] = {
    {"4:3", engine::kRatio4x3, &TSamplePictureState::ImagemStandard, true},
    {"16:9", engine::kRatio16x9, &TSamplePictureState::ImagemWide1, false},
    {"2.35:1", kRatio235, &TSamplePictureState::ImagemWide2, false},
};

// The row at the index; an index the option group cannot give is 4:3, the first row.
const TAspectChoice& AspectChoice(int aspectIndex);

// The aspect's ratio and configured path, from its row: index 1 is 16:9 and 2 is 2.35:1; 0,
// and any index the option group cannot give, is 4:3.
double SampleAspectRatio(int aspectIndex);
const std::string& SamplePicturePath(const TSamplePictureState& state, int aspectIndex);

// Makes Image1 hold the picture for the path. Nothing happens when the path equals ImagemAtual
// (exactly, case included). A path naming no file, or a folder, counts as empty; an empty path
// copies ImageDefault (sharing its decoded pixels) and sets ImagemAtual to "default". Else the
// file is loaded and becomes ImagemAtual. Throws PictureError (see LoadPictureFile), and then
// ImagemAtual and Image1 stay as they were.
void CarregarImagem(TSamplePictureState& state, const std::string& path);

// Loads the picture for model.rgpAspectoImagemIndex and fits Image1 into the highlighted
// display (model.rgpDestacarDisplayIndex 1: ShapeDisplay2; 0, and any other, ShapeDisplay1),
// then makes it visible. A 4:3 picture takes the display's height and is centred across it; a
// wide one takes its width and is centred top to bottom. On a 580 x 435 display at 177, 90:
// 4:3 gives 579 x 435 at 177, 90 (the double 4/3 lies below 4/3); 16:9 gives 580 x 326 at
// 177, 144. When loading throws, Image1 is left as it was, hidden by the run.
void ExibirImagem(TDrawingModel& model, TSamplePictureState& state);

// Paints the picture stretched over the box, whatever its own proportions, as the drawing
// window shows Image1; nothing when the box is hidden or empty or the picture has nothing to
// draw. Where the picture is transparent the painter's background shows through.
void DrawSamplePicture(QPainter& painter, const TImageElement& box, const TPicture& picture);

// Exact truncations toward zero of length x ratio and length / ratio, as if computed without
// rounding, for a positive finite ratio between 1/1024 and 1024: 435 x (4.0 / 3.0) gives 579,
// 611 / 2.35 gives 259.
std::int64_t TruncatedProduct(std::int32_t length, double ratio);
std::int64_t TruncatedQuotient(std::int32_t length, double ratio);

}  // namespace drawing
