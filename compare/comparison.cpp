// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/comparison.h"

#include <cmath>
#include <utility>

#include "compare/messages.h"
#include "compare/plan_layout.h"
#include "engine/errors.h"

namespace compare {
namespace {

void AddFigures(TComparedDisplay& d, const TFigureOptions& options) {
    const engine::TMedidasDisplay& m = d.Figures;
    const std::optional<double> radius = d.Argument.Radius;
    if (radius) {
        try {
            d.Curve = engine::CurvedPanel(m, *radius);
        } catch (const engine::InvalidCurveRadius& e) {
            throw InputError(engine::Fixed(
                wording::kInvalidCurveRadius,
                {engine::Verbatim(Shown(d.Argument.Text)), engine::Phrase(e.Message())}));
        }
    }
    const std::optional<TResolution>& resolution = d.Argument.Resolution;
    if (options.Distance) {
        const double v = *options.Distance;
        TViewing viewing;
        viewing.Angles = engine::FlatViewing(m, v);
        if (radius) viewing.Angles.HorizontalFov = engine::CurvedHorizontalFov(m, *radius, v);
        if (resolution) {
            viewing.PixelsPerDegreeCentre = engine::PixelsPerDegreeAtCentre(m, *resolution, v);
            // Over the field of view across: the curved one for a curved panel.
            viewing.PixelsPerDegreeAverage =
                radius ? engine::TExtended(resolution->Width) / viewing.Angles.HorizontalFov
                       : engine::PixelsPerDegreeAverage(m, *resolution, v);
        }
        d.Viewing = viewing;
    }
    if (options.Recommended()) {
        const auto recommended = [&](double degrees) {
            return radius ? engine::CurvedRecommendedDistance(m, *radius, degrees)
                          : engine::RecommendedDistance(m, degrees);
        };
        bool angleIsStandard = false;
        for (const engine::TRecommendedAngle& angle : engine::kRecommendedAngles) {
            d.RecommendedDistances.push_back({angle.Degrees, recommended(angle.Degrees)});
            if (options.Angle && *options.Angle == angle.Degrees) angleIsStandard = true;
        }
        if (options.Angle && !angleIsStandard) {
            d.RecommendedDistances.push_back({*options.Angle, recommended(*options.Angle)});
        }
        if (resolution) d.AcuityDistance = engine::AcuityDistance(m, *resolution);
    }
    if (options.Bezels) d.OuterSize = engine::OuterSize(m, *options.Bezels);
    if (options.Content) d.Content = engine::FitContent(m, options.Content->Ratio);
    if (options.Equivalent)
        d.Equivalent = engine::EquivalentDiagonals(m, options.Equivalent->Ratio);
}

}  // namespace

TComparedDisplay ComputeDisplay(const TDisplayArgument& argument, const TSettings& settings) {
    TComparedDisplay d;
    d.Argument = argument;
    const double diagonal = engine::DiagonalFromValue(
        argument.Value, engine::MillimetresPerUnit(argument.Unit, settings.MillimetresPerInch));
    const double squared = engine::SquaredDiagonal(diagonal);
    try {
        d.Figures = engine::SearchFigures(diagonal, squared, argument.Ratio);
    } catch (const engine::DiagonalTooLarge&) {
        throw engine::DiagonalTooLargeInUnit(argument.Unit, settings.MillimetresPerInch);
    }
    d.SideBySideDiagonal = engine::SideBySideDiagonal(d.Figures);
    d.TileDiagonal = engine::TileDiagonal(d.Figures);
    if (argument.Resolution && diagonal > 0) {
        const engine::TExtended w = argument.Resolution->Width;
        const engine::TExtended h = argument.Resolution->Height;
        const engine::TExtended pixelDiagonal = engine::Sqrt(w * w + h * h);
        d.PixelsPerMillimetre = pixelDiagonal / engine::TExtended(diagonal);
        d.PixelsPerInch = pixelDiagonal * settings.MillimetresPerInch / engine::TExtended(diagonal);
    }
    if (d.Figures.Found) AddFigures(d, settings.Figures);
    return d;
}

namespace {

void CheckCount(std::size_t count) {
    if (count == 0) throw InputError(engine::Fixed(wording::kNoDisplay));
    if (count > kMostDisplays) {
        throw InputError(engine::Fixed(wording::kTooManyDisplays,
                                       {engine::Verbatim(std::to_string(count)),
                                        engine::Verbatim(std::to_string(kMostDisplays))}));
    }
}

}  // namespace

TComparison Compare(const std::vector<std::string>& displays, const TSettings& settings) {
    // The count is told before any display is read.
    CheckCount(displays.size());
    std::vector<TComparedDisplay> computed;
    computed.reserve(displays.size());
    for (const std::string& text : displays) {
        computed.push_back(ComputeDisplay(ParseDisplay(text, settings.DecimalSeparator), settings));
    }
    return CompareComputed(std::move(computed), settings);
}

TComparison CompareComputed(std::vector<TComparedDisplay> displays, const TSettings& settings) {
    CheckCount(displays.size());
    // The gap is read by ParseGap, but a face may hold one of its own (a session's).
    CheckGap(settings.Figures.Gap);
    TComparison c;
    c.MillimetresPerInch = settings.MillimetresPerInch;
    c.Figures = settings.Figures;
    c.Displays = std::move(displays);

    for (std::size_t i = 1; i < c.Displays.size(); ++i) {
        if (c.Displays[i].Figures.Area > c.Displays[c.Largest].Figures.Area) c.Largest = i;
    }
    const TComparedDisplay& largest = c.Displays[c.Largest];
    c.LargestIsAlone = largest.Figures.Area > 0;
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        TComparedDisplay& d = c.Displays[i];
        if (i != c.Largest && d.Figures.Area == largest.Figures.Area) c.LargestIsAlone = false;
        if (largest.Figures.Area > 0) {
            d.AreaPercentOfLargest = engine::TExtended(100) * engine::TExtended(d.Figures.Area) /
                                     engine::TExtended(largest.Figures.Area);
        }
        d.WidthDifference =
            engine::TExtended(d.Figures.Width) - engine::TExtended(largest.Figures.Width);
        d.HeightDifference =
            engine::TExtended(d.Figures.Height) - engine::TExtended(largest.Figures.Height);
    }
    if (settings.Figures.Bezels) {
        // The row figures are the plan's row, whatever the drawing's arrangement, so that
        // its drawing and its figures cannot part.
        const TPlanLayout layout = LayOutPlan(c, Arrangement::Row, settings.Figures.Gap);
        if (!layout.Displays.empty()) {
            TRow row;
            row.Size = layout.Extent;
            if (settings.Figures.Distance) {
                row.HorizontalFov = engine::FieldOfView(row.Size.Width, *settings.Figures.Distance);
            }
            c.Row = row;
        }
    }
    return c;
}

}  // namespace compare
