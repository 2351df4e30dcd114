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

// The CSV columns in their order, each name beside the value it holds: the header, the rows
// and the count of columns all come from here.
struct TCsvColumn {
    const char* Name;
    std::string (*Value)(const TComparison& c, const TComparedDisplay& d, std::size_t index);
};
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
};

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
    std::string header = batch ? "line," : "";
    for (const TCsvColumn& column : kCsvColumns) {
        if (&column != kCsvColumns) header += ',';
        header += column.Name;
    }
    return batch ? header + ",error" : header;
}

std::string CsvRows(const TComparison& c, std::optional<std::uint64_t> batchLine) {
    std::string rows;
    for (std::size_t i = 0; i < c.Displays.size(); ++i) {
        if (batchLine) rows += std::to_string(*batchLine) + ',';
        for (const TCsvColumn& column : kCsvColumns) {
            if (&column != kCsvColumns) rows += ',';
            rows += column.Value(c, c.Displays[i], i);
        }
        if (batchLine) rows += ',';
        rows += '\n';
    }
    return rows;
}

std::string CsvErrorRow(std::uint64_t lineNumber, const std::string& message) {
    return std::to_string(lineNumber) + std::string(std::size(kCsvColumns) + 1, ',') +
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
        [] { return std::string(); },
        [](std::uint64_t, const TComparison& c, char separator) {
            return TextBatchLine(c, separator) + '\n';
        },
        [](std::uint64_t lineNumber, const std::string& message) {
            return TextBatchErrorLine(lineNumber, message) + '\n';
        },
    },
    {
        "json",
        [](const TComparison& c, char) { return JsonText(ToJson(c), true) + '\n'; },
        [] { return std::string(); },
        [](std::uint64_t lineNumber, const TComparison& c, char) {
            return JsonBatchLine(lineNumber, ToJson(c));
        },
        [](std::uint64_t lineNumber, const std::string& message) {
            return JsonBatchLine(lineNumber, JsonError(message));
        },
    },
    {
        "csv",
        [](const TComparison& c, char) {
            return CsvHeader(false) + '\n' + CsvRows(c, std::nullopt);
        },
        [] { return CsvHeader(true) + '\n'; },
        [](std::uint64_t lineNumber, const TComparison& c, char) { return CsvRows(c, lineNumber); },
        [](std::uint64_t lineNumber, const std::string& message) {
            return CsvErrorRow(lineNumber, message);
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
