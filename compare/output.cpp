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

const char* UnitSymbol(engine::LengthUnit unit) {
    switch (unit) {
        case engine::LengthUnit::Centimetre:
            return "cm";
        case engine::LengthUnit::Millimetre:
            return "mm";
        case engine::LengthUnit::Inch:
            break;
    }
    return "in";
}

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

std::optional<engine::TExtended> WhenFound(const TComparedDisplay& d, engine::TExtended value) {
    if (!d.Figures.Found) return std::nullopt;
    return value;
}

constexpr const char* kCsvColumns =
    "number,input,unit,diagonal_mm,ratio,found,width_mm,height_mm,area_mm2,"
    "side_by_side_diagonal_mm,tile_diagonal_mm,area_percent_of_largest,width_difference_mm,"
    "height_difference_mm,resolution_width_px,resolution_height_px,pixels_per_inch,"
    "millimetres_per_inch";
// Every column but the line number and the error.
constexpr std::size_t kCsvFigureColumns = 18;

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
    }
    if (c.MillimetresPerInch != engine::kMillimetresPerInch) {
        lines.push_back(InchNote(c.MillimetresPerInch, separator));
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
        displays.push_back(std::move(j));
    }
    nlohmann::ordered_json result;
    result["millimetres_per_inch"] = static_cast<double>(c.MillimetresPerInch);
    result["largest"] = c.Largest + 1;
    result["displays"] = std::move(displays);
    return result;
}

nlohmann::ordered_json JsonError(const std::string& message) {
    return {{"error", engine::WithFinalPeriod(message)}};
}

std::string JsonText(const nlohmann::ordered_json& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CsvHeader(bool batch) {
    return batch ? std::string("line,") + kCsvColumns + ",error" : std::string(kCsvColumns);
}

std::string CsvRows(const TComparison& c, std::optional<std::uint64_t> batchLine) {
    std::string rows;
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        const TComparedDisplay& d = c.Displays[i];
        const engine::TMedidasDisplay& m = d.Figures;
        const std::vector<std::string> fields = {
            std::to_string(i + 1),
            CsvField(d.Argument.Text),
            UnitSymbol(d.Argument.Unit),
            ShortestNumber(m.Diagonal),
            ShortestNumber(d.Argument.Ratio),
            m.Found ? "true" : "false",
            ShortestNumber(m.Width),
            ShortestNumber(m.Height),
            std::to_string(m.Area),
            CsvNumber(WhenFound(d, d.SideBySideDiagonal)),
            CsvNumber(WhenFound(d, d.TileDiagonal)),
            CsvNumber(d.AreaPercentOfLargest),
            CsvNumber(d.WidthDifference),
            CsvNumber(d.HeightDifference),
            d.Argument.Resolution ? std::to_string(d.Argument.Resolution->Width) : "",
            d.Argument.Resolution ? std::to_string(d.Argument.Resolution->Height) : "",
            CsvNumber(d.PixelsPerInch),
            ShortestNumber(static_cast<double>(c.MillimetresPerInch)),
        };
        if (batchLine) rows += std::to_string(*batchLine) + ',';
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (f > 0) rows += ',';
            rows += fields[f];
        }
        if (batchLine) rows += ',';
        rows += '\n';
    }
    return rows;
}

std::string CsvErrorRow(std::uint64_t lineNumber, const std::string& message) {
    return std::to_string(lineNumber) + std::string(kCsvFigureColumns + 1, ',') +
           CsvField(engine::WithFinalPeriod(message)) + '\n';
}

std::string ShortestNumber(double value) { return ShortestDoubleText(value); }

}  // namespace compare
