// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/output.h"

#include <cmath>

#include "compare/double_text.h"
#include "engine/comparison_report.h"
#include "engine/display_units.h"
#include "engine/errors.h"
#include "engine/number_text.h"

namespace compare {
namespace {

std::string Labelled(const char* label, std::size_t index) {
    return std::string(label) + " Display" + std::to_string(index + 1) + ": ";
}

using engine::UnitSymbol;

// JSON and CSV write what is not a number as null or an empty field.
std::optional<double> Finite(engine::TExtended value) {
    const auto held = static_cast<double>(value);
    if (!std::isfinite(held)) return std::nullopt;
    return held;
}

nlohmann::ordered_json JsonNumber(std::optional<engine::TExtended> value) {
    if (!value) return nullptr;
    const auto finite = Finite(*value);
    if (!finite) return nullptr;
    return *finite;
}

std::string CsvNumber(std::optional<engine::TExtended> value) {
    if (!value) return {};
    const auto finite = Finite(*value);
    return finite ? ShortestNumber(*finite) : std::string();
}

// " (53,51% da maior)", or nothing when no display has an area.
std::string PercentOfLargest(const TComparedDisplay& d, char separator) {
    if (!d.AreaPercentOfLargest) return {};
    return " (" + engine::TwoDecimalForm(*d.AreaPercentOfLargest, separator) + "% da maior)";
}

// Said whenever the inch is not the program's 25 mm.
std::string InchNote(engine::TExtended millimetresPerInch, char separator) {
    return "Polegada de " + engine::GeneralForm(millimetresPerInch, separator) + " mm";
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// "2687,08 mm (107,48")", "2687,08 mm (268,71 cm)" or "2687,08 mm": millimetres, then the
// display's own unit when it is another, each rounded once from the unrounded figure.
std::string Length(engine::TExtended millimetres, engine::LengthUnit unit,
                   engine::TExtended millimetresPerInch, char separator) {
    std::string text = engine::TwoDecimalForm(millimetres, separator) + " mm";
    if (unit == engine::LengthUnit::Millimetre) return text;
    const engine::TExtended inUnit =
        millimetres / engine::MillimetresPerUnit(unit, millimetresPerInch);
    text.append(" (").append(engine::TwoDecimalForm(inUnit, separator));
    return text.append(unit == engine::LengthUnit::Inch ? "\")" : " cm)");
}

// "1218,22 mm x 369,00 mm (48,73" x 14,76")".
std::string Size(engine::TExtended width, engine::TExtended height, engine::LengthUnit unit,
                 engine::TExtended millimetresPerInch, char separator) {
    const std::string mm = engine::TwoDecimalForm(width, separator) + " mm x " +
                           engine::TwoDecimalForm(height, separator) + " mm";
    if (unit == engine::LengthUnit::Millimetre) return mm;
    const engine::TExtended perUnit = engine::MillimetresPerUnit(unit, millimetresPerInch);
    const char* symbol = unit == engine::LengthUnit::Inch ? "\"" : " cm";
    return mm + " (" + engine::TwoDecimalForm(width / perUnit, separator) + symbol + " x " +
           engine::TwoDecimalForm(height / perUnit, separator) + symbol + ")";
}

std::string Degrees(engine::TExtended degrees, char separator) {
    return engine::TwoDecimalForm(degrees, separator) + "°";
}

const char* BarsText(engine::BarKind bars) {
    switch (bars) {
        case engine::BarKind::Letterbox:
            return " acima e abaixo";
        case engine::BarKind::Pillarbox:
            return " à esquerda e à direita";
        case engine::BarKind::None:
            break;
    }
    return "";
}

// The lines of the figures beyond the window's, after the display's comparison lines.
void AddFigureLines(std::vector<std::string>& lines, const TComparison& c,
                    const TComparedDisplay& d, std::size_t i, char separator) {
    const engine::LengthUnit unit = d.Argument.Unit;
    const engine::TExtended inch = c.MillimetresPerInch;
    const auto length = [&](engine::TExtended mm) { return Length(mm, unit, inch, separator); };
    if (d.Curve) {
        lines.push_back(Labelled("Curvatura", i) + "raio " +
                        engine::GeneralForm(d.Curve->Radius, separator) + " mm, corda " +
                        length(d.Curve->Chord) + ", profundidade " + length(d.Curve->Depth));
    }
    if (d.Viewing) {
        const engine::TFlatViewing& a = d.Viewing->Angles;
        lines.push_back("Campo de visão Display" + std::to_string(i + 1) + " a " +
                        length(a.Distance) + ": horizontal " + Degrees(a.HorizontalFov, separator) +
                        ", vertical " + Degrees(a.VerticalFov, separator) + ", diagonal " +
                        Degrees(a.DiagonalFov, separator));
        if (d.Viewing->PixelsPerDegreeCentre) {
            lines.push_back(Labelled("Pixels por grau", i) +
                            engine::TwoDecimalForm(*d.Viewing->PixelsPerDegreeCentre, separator) +
                            " no centro, " +
                            engine::TwoDecimalForm(*d.Viewing->PixelsPerDegreeAverage, separator) +
                            " em média");
        }
    }
    for (const TRecommendedDistance& r : d.RecommendedDistances) {
        lines.push_back("Distância recomendada Display" + std::to_string(i + 1) + " (" +
                        engine::GeneralForm(r.Degrees, separator) + "°): " + length(r.Distance));
    }
    if (d.AcuityDistance) {
        lines.push_back(Labelled("Distância de acuidade", i) + length(*d.AcuityDistance));
    }
    if (d.OuterSize) {
        lines.push_back(Labelled("Tamanho externo", i) +
                        Size(d.OuterSize->Width, d.OuterSize->Height, unit, inch, separator));
    }
    if (d.Content) {
        const engine::TContentFit& f = *d.Content;
        std::string line = "Conteúdo Display" + std::to_string(i + 1) + " (" +
                           c.Figures.Content->Text +
                           "): " + Size(f.Width, f.Height, unit, inch, separator);
        if (f.Bars == engine::BarKind::None) {
            line += ", sem faixas";
        } else {
            line += ", faixas de " + length(f.Bar) + BarsText(f.Bars);
        }
        lines.push_back(line + ", " + engine::TwoDecimalForm(f.ScreenSharePercent, separator) +
                        "% da tela");
    }
    if (d.Equivalent) {
        const engine::TEquivalentDiagonals& e = *d.Equivalent;
        lines.push_back("Diagonal equivalente Display" + std::to_string(i + 1) + " (" +
                        c.Figures.Equivalent->Text + "): mesma altura " + length(e.SameHeight) +
                        ", mesma largura " + length(e.SameWidth) + ", mesma área " +
                        length(e.SameArea));
    }
}

// The same figures in a batch line, in millimetres and shorter.
void AddFigureFragments(std::string& line, const TComparison& c, const TComparedDisplay& d,
                        char separator) {
    const auto mm = [separator](engine::TExtended value) {
        return engine::TwoDecimalForm(value, separator) + " mm";
    };
    if (d.Curve) line += ", corda " + mm(d.Curve->Chord) + ", profundidade " + mm(d.Curve->Depth);
    if (d.Viewing) {
        const engine::TFlatViewing& a = d.Viewing->Angles;
        line += ", campo de visão " + Degrees(a.HorizontalFov, separator) + " x " +
                Degrees(a.VerticalFov, separator) + " a " + mm(a.Distance);
        if (d.Viewing->PixelsPerDegreeCentre) {
            line += ", " + engine::TwoDecimalForm(*d.Viewing->PixelsPerDegreeCentre, separator) +
                    " pixels por grau";
        }
    }
    for (std::size_t k = 0; k < d.RecommendedDistances.size(); ++k) {
        const TRecommendedDistance& r = d.RecommendedDistances[k];
        line += k == 0 ? ", distâncias recomendadas " : ", ";
        line += engine::GeneralForm(r.Degrees, separator) + "° " + mm(r.Distance);
    }
    if (d.AcuityDistance) line += ", acuidade " + mm(*d.AcuityDistance);
    if (d.OuterSize) {
        line +=
            ", externo " + Size(d.OuterSize->Width, d.OuterSize->Height,
                                engine::LengthUnit::Millimetre, c.MillimetresPerInch, separator);
    }
    if (d.Content) {
        line += ", conteúdo " + c.Figures.Content->Text + " " +
                Size(d.Content->Width, d.Content->Height, engine::LengthUnit::Millimetre,
                     c.MillimetresPerInch, separator);
    }
    if (d.Equivalent) {
        line += ", diagonais em " + c.Figures.Equivalent->Text + " " +
                mm(d.Equivalent->SameHeight) + ", " + mm(d.Equivalent->SameWidth) + ", " +
                mm(d.Equivalent->SameArea);
    }
}

// The unit every display with a height was given in, millimetres when they differ.
engine::LengthUnit SharedUnit(const TComparison& c) {
    std::optional<engine::LengthUnit> shared;
    for (const TComparedDisplay& d : c.Displays) {
        if (!d.Figures.Found) continue;
        if (shared && *shared != d.Argument.Unit) return engine::LengthUnit::Millimetre;
        shared = d.Argument.Unit;
    }
    return shared.value_or(engine::LengthUnit::Millimetre);
}

// Whether a figure that depends on the inch was asked with the program's 25 mm: a viewing,
// curve or bezel figure of a display typed in inches, or a distance given in inches.
bool AsksRealInches(const TComparison& c) {
    if (c.MillimetresPerInch != engine::kMillimetresPerInch) return false;
    if (c.Figures.Distance && c.Figures.DistanceInInches) return true;
    for (const TComparedDisplay& d : c.Displays) {
        if (d.Argument.Unit != engine::LengthUnit::Inch || !d.Figures.Found) continue;
        if (c.Figures.Recommended() || c.Figures.Bezels || d.Argument.Radius) return true;
    }
    return false;
}

std::optional<engine::TExtended> WhenFound(const TComparedDisplay& d, engine::TExtended value) {
    if (!d.Figures.Found) return std::nullopt;
    return value;
}

// The CSV columns in their order, each name beside the value it holds: the header, the rows
// and the count of columns all come from here.
// Columns beyond the window's figures come only when their option is given, so that a run
// without them keeps its columns.
enum class CsvGroup {
    Always,
    Viewing,
    Recommended,
    Acuity,
    Angle,
    Curve,
    Bezel,
    Content,
    Equivalent,
    Row,
    RowFov
};
struct TCsvColumn {
    const char* Name;
    std::string (*Value)(const TComparison& c, const TComparedDisplay& d, std::size_t index);
    CsvGroup Group = CsvGroup::Always;
};

std::optional<engine::TExtended> Recommended(const TComparedDisplay& d, double degrees) {
    for (const TRecommendedDistance& r : d.RecommendedDistances) {
        if (r.Degrees == degrees) return r.Distance;
    }
    return std::nullopt;
}

template <typename T, typename F>
std::string CsvOf(const std::optional<T>& figure, F value) {
    return figure ? CsvNumber(value(*figure)) : std::string();
}
constexpr TCsvColumn kCsvColumns[] = {
    {"number", [](const TComparison&, const TComparedDisplay&,
                  std::size_t i) { return std::to_string(i + 1); }},
    {"input", [](const TComparison&, const TComparedDisplay& d,
                 std::size_t) { return CsvField(d.Argument.Text); }},
    {"unit", [](const TComparison&, const TComparedDisplay& d,
                std::size_t) { return std::string(UnitSymbol(d.Argument.Unit)); }},
    {"diagonal_mm", [](const TComparison&, const TComparedDisplay& d,
                       std::size_t) { return ShortestNumber(d.Figures.Diagonal); }},
    {"ratio", [](const TComparison&, const TComparedDisplay& d,
                 std::size_t) { return ShortestNumber(d.Argument.Ratio); }},
    {"found", [](const TComparison&, const TComparedDisplay& d,
                 std::size_t) { return std::string(d.Figures.Found ? "true" : "false"); }},
    {"width_mm", [](const TComparison&, const TComparedDisplay& d,
                    std::size_t) { return ShortestNumber(d.Figures.Width); }},
    {"height_mm", [](const TComparison&, const TComparedDisplay& d,
                     std::size_t) { return ShortestNumber(d.Figures.Height); }},
    {"area_mm2", [](const TComparison&, const TComparedDisplay& d,
                    std::size_t) { return std::to_string(d.Figures.Area); }},
    {"side_by_side_diagonal_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvNumber(WhenFound(d, d.SideBySideDiagonal));
     }},
    {"tile_diagonal_mm", [](const TComparison&, const TComparedDisplay& d,
                            std::size_t) { return CsvNumber(WhenFound(d, d.TileDiagonal)); }},
    {"area_percent_of_largest", [](const TComparison&, const TComparedDisplay& d,
                                   std::size_t) { return CsvNumber(d.AreaPercentOfLargest); }},
    {"width_difference_mm", [](const TComparison&, const TComparedDisplay& d,
                               std::size_t) { return CsvNumber(d.WidthDifference); }},
    {"height_difference_mm", [](const TComparison&, const TComparedDisplay& d,
                                std::size_t) { return CsvNumber(d.HeightDifference); }},
    {"resolution_width_px",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return d.Argument.Resolution ? std::to_string(d.Argument.Resolution->Width) : "";
     }},
    {"resolution_height_px",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return d.Argument.Resolution ? std::to_string(d.Argument.Resolution->Height) : "";
     }},
    {"pixels_per_inch", [](const TComparison&, const TComparedDisplay& d,
                           std::size_t) { return CsvNumber(d.PixelsPerInch); }},
    {"millimetres_per_inch",
     [](const TComparison& c, const TComparedDisplay&, std::size_t) {
         return ShortestNumber(static_cast<double>(c.MillimetresPerInch));
     }},
    {"viewing_distance_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Viewing, [](const TViewing& v) { return v.Angles.Distance; });
     },
     CsvGroup::Viewing},
    {"viewing_horizontal_fov_deg",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Viewing, [](const TViewing& v) { return v.Angles.HorizontalFov; });
     },
     CsvGroup::Viewing},
    {"viewing_vertical_fov_deg",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Viewing, [](const TViewing& v) { return v.Angles.VerticalFov; });
     },
     CsvGroup::Viewing},
    {"viewing_diagonal_fov_deg",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Viewing, [](const TViewing& v) { return v.Angles.DiagonalFov; });
     },
     CsvGroup::Viewing},
    {"viewing_pixels_per_degree_centre",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return d.Viewing ? CsvNumber(d.Viewing->PixelsPerDegreeCentre) : std::string();
     },
     CsvGroup::Viewing},
    {"viewing_pixels_per_degree_average",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return d.Viewing ? CsvNumber(d.Viewing->PixelsPerDegreeAverage) : std::string();
     },
     CsvGroup::Viewing},
    {"recommended_distance_30_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvNumber(Recommended(d, 30));
     },
     CsvGroup::Recommended},
    {"recommended_distance_36_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvNumber(Recommended(d, 36));
     },
     CsvGroup::Recommended},
    {"recommended_distance_40_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvNumber(Recommended(d, 40));
     },
     CsvGroup::Recommended},
    {"angle_deg",
     [](const TComparison& c, const TComparedDisplay&, std::size_t) {
         return ShortestNumber(*c.Figures.Angle);
     },
     CsvGroup::Angle},
    {"recommended_distance_angle_mm",
     [](const TComparison& c, const TComparedDisplay& d, std::size_t) {
         return CsvNumber(Recommended(d, *c.Figures.Angle));
     },
     CsvGroup::Angle},
    {"acuity_distance_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvNumber(d.AcuityDistance);
     },
     CsvGroup::Acuity},
    {"curve_radius_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return d.Argument.Radius ? ShortestNumber(*d.Argument.Radius) : std::string();
     },
     CsvGroup::Curve},
    {"curve_chord_width_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Curve, [](const engine::TCurvedPanel& p) { return p.Chord; });
     },
     CsvGroup::Curve},
    {"curve_depth_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Curve, [](const engine::TCurvedPanel& p) { return p.Depth; });
     },
     CsvGroup::Curve},
    {"bezel_outer_width_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.OuterSize, [](const engine::TSize& size) { return size.Width; });
     },
     CsvGroup::Bezel},
    {"bezel_outer_height_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.OuterSize, [](const engine::TSize& size) { return size.Height; });
     },
     CsvGroup::Bezel},
    {"content_ratio",
     [](const TComparison& c, const TComparedDisplay&, std::size_t) {
         return ShortestNumber(c.Figures.Content->Ratio);
     },
     CsvGroup::Content},
    {"content_width_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Content, [](const engine::TContentFit& f) { return f.Width; });
     },
     CsvGroup::Content},
    {"content_height_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Content, [](const engine::TContentFit& f) { return f.Height; });
     },
     CsvGroup::Content},
    {"content_bars",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return d.Content ? std::string(engine::BarKindName(d.Content->Bars)) : std::string();
     },
     CsvGroup::Content},
    {"content_bar_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Content, [](const engine::TContentFit& f) { return f.Bar; });
     },
     CsvGroup::Content},
    {"content_screen_share_percent",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Content, [](const engine::TContentFit& f) { return f.ScreenSharePercent; });
     },
     CsvGroup::Content},
    {"equivalent_ratio",
     [](const TComparison& c, const TComparedDisplay&, std::size_t) {
         return ShortestNumber(c.Figures.Equivalent->Ratio);
     },
     CsvGroup::Equivalent},
    {"equivalent_same_height_diagonal_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Equivalent,
                      [](const engine::TEquivalentDiagonals& e) { return e.SameHeight; });
     },
     CsvGroup::Equivalent},
    {"equivalent_same_width_diagonal_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Equivalent,
                      [](const engine::TEquivalentDiagonals& e) { return e.SameWidth; });
     },
     CsvGroup::Equivalent},
    {"equivalent_same_area_diagonal_mm",
     [](const TComparison&, const TComparedDisplay& d, std::size_t) {
         return CsvOf(d.Equivalent,
                      [](const engine::TEquivalentDiagonals& e) { return e.SameArea; });
     },
     CsvGroup::Equivalent},
    {"row_width_mm",
     [](const TComparison& c, const TComparedDisplay&, std::size_t) {
         return CsvOf(c.Row, [](const TRow& row) { return row.Size.Width; });
     },
     CsvGroup::Row},
    {"row_height_mm",
     [](const TComparison& c, const TComparedDisplay&, std::size_t) {
         return CsvOf(c.Row, [](const TRow& row) { return row.Size.Height; });
     },
     CsvGroup::Row},
    {"row_horizontal_fov_deg",
     [](const TComparison& c, const TComparedDisplay&, std::size_t) {
         return c.Row ? CsvNumber(c.Row->HorizontalFov) : std::string();
     },
     CsvGroup::RowFov},
};

// Whether the group's columns are written. The curve's come with a radius in the comparison
// or with any other figure beyond the window's: a batch writes its header before reading a
// line, and there only the options can tell.
bool Written(CsvGroup group, const TFigureOptions& o, bool curves) {
    switch (group) {
        case CsvGroup::Always:
            return true;
        case CsvGroup::Viewing:
            return o.Distance.has_value();
        case CsvGroup::Recommended:
        case CsvGroup::Acuity:
            return o.Recommended();
        case CsvGroup::Angle:
            return o.Angle.has_value();
        case CsvGroup::Curve:
            return curves || o.Any();
        case CsvGroup::Bezel:
        case CsvGroup::Row:
            return o.Bezels.has_value();
        case CsvGroup::RowFov:
            return o.Bezels && o.Distance;
        case CsvGroup::Content:
            return o.Content.has_value();
        case CsvGroup::Equivalent:
            return o.Equivalent.has_value();
    }
    return false;
}

bool HasRadius(const TComparison& c) {
    for (const TComparedDisplay& d : c.Displays) {
        if (d.Argument.Radius) return true;
    }
    return false;
}

// The figures beyond the window's, each key when its option was given (the curve when the
// display has a radius), null when the display has no height.
void AddJsonFigures(nlohmann::ordered_json& j, const TFigureOptions& options,
                    const TComparedDisplay& d) {
    const auto put = [&j](const char* key, bool asked, const auto& figure, const auto& object) {
        if (!asked) return;
        j[key] = figure ? object() : nlohmann::ordered_json(nullptr);
    };
    put("viewing", options.Distance.has_value(), d.Viewing, [&] {
        const engine::TFlatViewing& a = d.Viewing->Angles;
        nlohmann::ordered_json v = {{"distance_mm", JsonNumber(a.Distance)},
                                    {"horizontal_fov_deg", JsonNumber(a.HorizontalFov)},
                                    {"vertical_fov_deg", JsonNumber(a.VerticalFov)},
                                    {"diagonal_fov_deg", JsonNumber(a.DiagonalFov)}};
        if (d.Viewing->PixelsPerDegreeCentre) {
            v["pixels_per_degree_centre"] = JsonNumber(d.Viewing->PixelsPerDegreeCentre);
            v["pixels_per_degree_average"] = JsonNumber(d.Viewing->PixelsPerDegreeAverage);
        }
        return v;
    });
    put("recommended_distance_mm", options.Recommended(), d.Figures.Found, [&] {
        nlohmann::ordered_json r = nlohmann::ordered_json::object();
        for (const TRecommendedDistance& distance : d.RecommendedDistances) {
            r[ShortestNumber(distance.Degrees)] = JsonNumber(distance.Distance);
        }
        return r;
    });
    put("acuity_distance_mm", options.Recommended() && d.Argument.Resolution, d.AcuityDistance,
        [&] { return JsonNumber(d.AcuityDistance); });
    put("curve", d.Argument.Radius.has_value(), d.Curve, [&] {
        return nlohmann::ordered_json{{"radius_mm", JsonNumber(d.Curve->Radius)},
                                      {"chord_width_mm", JsonNumber(d.Curve->Chord)},
                                      {"depth_mm", JsonNumber(d.Curve->Depth)}};
    });
    put("bezel", options.Bezels.has_value(), d.OuterSize, [&] {
        return nlohmann::ordered_json{{"outer_width_mm", JsonNumber(d.OuterSize->Width)},
                                      {"outer_height_mm", JsonNumber(d.OuterSize->Height)}};
    });
    put("content", options.Content.has_value(), d.Content, [&] {
        const engine::TContentFit& f = *d.Content;
        return nlohmann::ordered_json{{"ratio", JsonNumber(f.Ratio)},
                                      {"width_mm", JsonNumber(f.Width)},
                                      {"height_mm", JsonNumber(f.Height)},
                                      {"bars", engine::BarKindName(f.Bars)},
                                      {"bar_mm", JsonNumber(f.Bar)},
                                      {"screen_share_percent", JsonNumber(f.ScreenSharePercent)}};
    });
    put("equivalent", options.Equivalent.has_value(), d.Equivalent, [&] {
        const engine::TEquivalentDiagonals& e = *d.Equivalent;
        return nlohmann::ordered_json{{"ratio", JsonNumber(e.Ratio)},
                                      {"same_height_diagonal_mm", JsonNumber(e.SameHeight)},
                                      {"same_width_diagonal_mm", JsonNumber(e.SameWidth)},
                                      {"same_area_diagonal_mm", JsonNumber(e.SameArea)}};
    });
}

}  // namespace

std::vector<std::string> TextLines(const TComparison& c, char separator) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        const TComparedDisplay& d = c.Displays[i];
        const int number = static_cast<int>(i + 1);
        if (i > 0) lines.push_back(engine::SeparatorLine());
        lines.push_back(engine::DiagonalLine(number, d.Figures.Diagonal, separator));
        for (std::string& line :
             engine::FigureLines(number, d.Figures, separator, c.MillimetresPerInch)) {
            lines.push_back(std::move(line));
        }
    }

    lines.emplace_back();
    lines.push_back("Maior: Display" + std::to_string(c.Largest + 1));
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        const TComparedDisplay& d = c.Displays[i];
        lines.push_back(Labelled("Proporção", i) +
                        engine::GeneralForm(d.Argument.Ratio, separator) + " (" +
                        d.Argument.RatioText + ")");
        const std::string area = Labelled("Área", i) + std::to_string(d.Figures.Area) + " mm2";
        lines.push_back(area + PercentOfLargest(d, separator));
        lines.push_back(Labelled("Diferença de largura", i) +
                        engine::GeneralForm(d.WidthDifference, separator) + " mm");
        lines.push_back(Labelled("Diferença de altura", i) +
                        engine::GeneralForm(d.HeightDifference, separator) + " mm");
        if (d.PixelsPerInch) {
            lines.push_back(
                Labelled("Densidade", i) + engine::TwoDecimalForm(*d.PixelsPerInch, separator) +
                " pixels por polegada (" + std::to_string(d.Argument.Resolution->Width) + "x" +
                std::to_string(d.Argument.Resolution->Height) + ")");
        }
        AddFigureLines(lines, c, d, i, separator);
    }
    if (c.Row) {
        std::string line = "Fileira: " + Size(c.Row->Size.Width, c.Row->Size.Height, SharedUnit(c),
                                              c.MillimetresPerInch, separator);
        if (c.Row->HorizontalFov) {
            line += ", campo de visão horizontal " + Degrees(*c.Row->HorizontalFov, separator);
        }
        lines.push_back(line);
    }
    if (c.MillimetresPerInch != engine::kMillimetresPerInch) {
        lines.push_back(InchNote(c.MillimetresPerInch, separator));
    } else if (AsksRealInches(c)) {
        lines.push_back("Polegada de 25 mm: para medidas reais use --inch 25.4");
    }
    return lines;
}

std::string TextBatchLine(const TComparison& c, char separator) {
    std::string line;
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        const TComparedDisplay& d = c.Displays[i];
        if (i > 0) line += "; ";
        line += "Display" + std::to_string(i + 1) + ": diagonal " +
                engine::GeneralForm(d.Figures.Diagonal, separator) + " mm";
        if (!d.Figures.Found) {
            line += ", sem altura";
            continue;
        }
        line += ", largura " + engine::GeneralForm(d.Figures.Width, separator) + " mm, altura " +
                engine::GeneralForm(d.Figures.Height, separator) + " mm, área " +
                std::to_string(d.Figures.Area) + " mm2" + PercentOfLargest(d, separator);
        AddFigureFragments(line, c, d, separator);
    }
    if (c.Row) {
        line +=
            "; fileira " + Size(c.Row->Size.Width, c.Row->Size.Height,
                                engine::LengthUnit::Millimetre, c.MillimetresPerInch, separator);
        if (c.Row->HorizontalFov) line += ", " + Degrees(*c.Row->HorizontalFov, separator);
    }
    if (c.MillimetresPerInch != engine::kMillimetresPerInch) {
        line += "; " + InchNote(c.MillimetresPerInch, separator);
    }
    return line;
}

std::string TextBatchErrorLine(std::uint64_t lineNumber, const std::string& message) {
    return "Erro na linha " + std::to_string(lineNumber) + ": " + engine::WithFinalPeriod(message);
}

nlohmann::ordered_json ToJson(const TComparison& c) {
    nlohmann::ordered_json displays = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        const TComparedDisplay& d = c.Displays[i];
        const engine::TMedidasDisplay& m = d.Figures;
        nlohmann::ordered_json j;
        j["number"] = i + 1;
        j["input"] = d.Argument.Text;
        j["unit"] = UnitSymbol(d.Argument.Unit);
        j["diagonal_mm"] = m.Diagonal;
        j["ratio"] = d.Argument.Ratio;
        j["ratio_text"] = d.Argument.RatioText;
        j["found"] = m.Found;
        j["width_mm"] = m.Width;
        j["height_mm"] = m.Height;
        j["area_mm2"] = m.Area;
        j["side_by_side_diagonal_mm"] = JsonNumber(WhenFound(d, d.SideBySideDiagonal));
        j["side_by_side_diagonal_in"] =
            JsonNumber(WhenFound(d, d.SideBySideDiagonal / c.MillimetresPerInch));
        j["tile_diagonal_mm"] = JsonNumber(WhenFound(d, d.TileDiagonal));
        j["tile_diagonal_in"] = JsonNumber(WhenFound(d, d.TileDiagonal / c.MillimetresPerInch));
        j["area_percent_of_largest"] = JsonNumber(d.AreaPercentOfLargest);
        j["width_difference_mm"] = JsonNumber(d.WidthDifference);
        j["height_difference_mm"] = JsonNumber(d.HeightDifference);
        if (d.Argument.Resolution) {
            j["resolution"] = {
                {"width_px", d.Argument.Resolution->Width},
                {"height_px", d.Argument.Resolution->Height},
                {"pixels_per_inch", JsonNumber(d.PixelsPerInch)},
                {"pixels_per_millimetre", JsonNumber(d.PixelsPerMillimetre)},
            };
        }
        AddJsonFigures(j, c.Figures, d);
        displays.push_back(std::move(j));
    }
    nlohmann::ordered_json result;
    result["millimetres_per_inch"] = static_cast<double>(c.MillimetresPerInch);
    result["largest"] = c.Largest + 1;
    result["displays"] = std::move(displays);
    if (c.Figures.Bezels) {
        if (c.Row) {
            result["row"] = {{"width_mm", JsonNumber(c.Row->Size.Width)},
                             {"height_mm", JsonNumber(c.Row->Size.Height)}};
            if (c.Row->HorizontalFov) {
                result["row"]["horizontal_fov_deg"] = JsonNumber(c.Row->HorizontalFov);
            }
        } else {
            result["row"] = nullptr;
        }
    }
    return result;
}

nlohmann::ordered_json JsonError(const std::string& message) {
    return {{"error", engine::WithFinalPeriod(message)}};
}

std::string JsonText(const nlohmann::ordered_json& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CsvHeader(bool batch, const TFigureOptions& options, bool curves) {
    std::string header = batch ? "line," : "";
    for (const TCsvColumn& column : kCsvColumns) {
        if (!Written(column.Group, options, curves)) continue;
        if (&column != kCsvColumns) header += ',';
        header += column.Name;
    }
    return batch ? header + ",error" : header;
}

std::string CsvRows(const TComparison& c, std::optional<std::uint64_t> batchLine) {
    // A batch's columns were chosen before its first line.
    const bool curves = !batchLine && HasRadius(c);
    std::string rows;
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        if (batchLine) rows += std::to_string(*batchLine) + ',';
        for (const TCsvColumn& column : kCsvColumns) {
            if (!Written(column.Group, c.Figures, curves)) continue;
            if (&column != kCsvColumns) rows += ',';
            rows += column.Value(c, c.Displays[i], i);
        }
        if (batchLine) rows += ',';
        rows += '\n';
    }
    return rows;
}

std::string CsvErrorRow(std::uint64_t lineNumber, const std::string& message,
                        const TFigureOptions& options) {
    std::size_t columns = 0;
    for (const TCsvColumn& column : kCsvColumns) {
        if (Written(column.Group, options, false)) ++columns;
    }
    return std::to_string(lineNumber) + std::string(columns + 1, ',') +
           CsvField(engine::WithFinalPeriod(message)) + '\n';
}

std::string ShortestNumber(double value) { return ShortestDoubleText(value); }

namespace {

// A JSON object with the input line's number first, then what the line gave.
std::string JsonBatchLine(std::uint64_t lineNumber, const nlohmann::ordered_json& value) {
    nlohmann::ordered_json j = {{"line", lineNumber}};
    j.update(value);
    return JsonText(j, false) + '\n';
}

constexpr TOutputFormat kOutputFormats[] = {
    {
        "text",
        [](const TComparison& c, char separator) {
            std::string text;
            for (const std::string& line : TextLines(c, separator)) text += line + '\n';
            return text;
        },
        [](const TFigureOptions&) { return std::string(); },
        [](std::uint64_t, const TComparison& c, char separator) {
            return TextBatchLine(c, separator) + '\n';
        },
        [](std::uint64_t lineNumber, const std::string& message, const TFigureOptions&) {
            return TextBatchErrorLine(lineNumber, message) + '\n';
        },
    },
    {
        "json",
        [](const TComparison& c, char) { return JsonText(ToJson(c), true) + '\n'; },
        [](const TFigureOptions&) { return std::string(); },
        [](std::uint64_t lineNumber, const TComparison& c, char) {
            return JsonBatchLine(lineNumber, ToJson(c));
        },
        [](std::uint64_t lineNumber, const std::string& message, const TFigureOptions&) {
            return JsonBatchLine(lineNumber, JsonError(message));
        },
    },
    {
        "csv",
        [](const TComparison& c, char) {
            return CsvHeader(false, c.Figures, HasRadius(c)) + '\n' + CsvRows(c, std::nullopt);
        },
        [](const TFigureOptions& options) { return CsvHeader(true, options, false) + '\n'; },
        [](std::uint64_t lineNumber, const TComparison& c, char) { return CsvRows(c, lineNumber); },
        [](std::uint64_t lineNumber, const std::string& message, const TFigureOptions& options) {
            return CsvErrorRow(lineNumber, message, options);
        },
    },
};

}  // namespace

std::span<const TOutputFormat> OutputFormats() { return kOutputFormats; }

const TOutputFormat* OutputFormatNamed(std::string_view name) {
    for (const TOutputFormat& format : kOutputFormats) {
        if (name == format.Name) return &format;
    }
    return nullptr;
}

}  // namespace compare
