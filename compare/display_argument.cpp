// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/display_argument.h"

#include <cmath>
#include <cstdio>

#include "compare/double_text.h"
#include "engine/text_to_float.h"

namespace compare {
namespace {

struct TUnitName {
    const char* Suffix;
    engine::LengthUnit Unit;
};
constexpr TUnitName kUnits[] = {
    {"in", engine::LengthUnit::Inch},
    {"cm", engine::LengthUnit::Centimetre},
    {"mm", engine::LengthUnit::Millimetre},
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool Converts(std::string_view text, char separator) {
    engine::TExtended ignored = 0;
    return engine::TextToFloat(text, separator, ignored);
}

[[noreturn]] void BadRatio(const std::string& argument, const char* why) {
    throw InputError("Invalid ratio in '" + Shown(argument) + "': " + why);
}

// [+|-] digits [sep digits] [(E|e) [+|-] digits], a digit or the separator before any
// exponent: the window's number syntax without the blanks around it.
bool IsNumberText(std::string_view text, char separator) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool mantissa = false;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            mantissa = true;
        } else if (text[i] == separator && !separatorSeen) {
            separatorSeen = mantissa = true;
        } else {
            break;
        }
    }
    if (!mantissa) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    return i == text.size();
}

bool IsNonFiniteWord(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return EqualsIgnoringCase(text, "inf") || EqualsIgnoringCase(text, "infinity") ||
           EqualsIgnoringCase(text, "nan");
}

// One number of a ratio as the double nearest to its decimal value (not the extended value
// rounded again, which could differ by one unit in the last place). NaN for "nan", an
// infinity for "inf" and for values beyond the double range, a signed zero below it.
double RatioNumber(const std::string& argument, std::string_view text, char separator) {
    if (IsNonFiniteWord(text)) return std::nan("");
    if (!IsNumberText(text, separator)) {
        BadRatio(argument, "expected W:H, a decimal or a resolution WxH");
    }
    const bool negative = text[0] == '-';
    engine::TExtended extended = 0;
    if (!engine::TextToFloat(text, separator, extended)) return negative ? -HUGE_VAL : HUGE_VAL;
    if (extended == 0) return negative ? -0.0 : 0.0;

    std::string normalised;
    for (char c : text) {
        if (c == separator) {
            normalised += '.';
        } else if (c != '+') {
            normalised += c;
        }
    }
    // "1E" and "5," are numbers to the window; from_chars stops before what it cannot read.
    if (!normalised.empty() && (normalised.back() == 'e' || normalised.back() == 'E')) {
        normalised.pop_back();
    }
    if (!normalised.empty() && normalised.back() == '.') normalised.pop_back();
    if (!normalised.empty() && normalised.back() == '-') normalised.pop_back();
    double value = 0;
    const std::errc result = DoubleFromText(normalised, value);
    if (result == std::errc::result_out_of_range) {
        // Beyond the double range one way or the other: the extended value tells which.
        const bool large = engine::Abs(extended) > 1;
        value = large ? HUGE_VAL : 0.0;
        if (negative) value = -value;
    } else if (result != std::errc()) {
        // Only ",5"-like texts reach here: a point with nothing before it.
        value = static_cast<double>(extended);
    }
    return value;
}

// Width and height of a ratio; a side that is negative, zero or not finite is named.
double RatioOfSides(const std::string& argument, double width, double height) {
    if (std::isnan(width) || std::isnan(height)) BadRatio(argument, "the ratio is not finite");
    if (width < 0 || height < 0 || std::signbit(width) || std::signbit(height)) {
        BadRatio(argument, "the ratio is negative");
    }
    if (std::isinf(width) || std::isinf(height) || height == 0) {
        BadRatio(argument, "the ratio is not finite");
    }
    if (width == 0) BadRatio(argument, "the ratio is zero");
    return width / height;
}

double CheckedRatio(const std::string& argument, double ratio) {
    if (std::isnan(ratio) || std::isinf(ratio)) BadRatio(argument, "the ratio is not finite");
    if (ratio == 0) BadRatio(argument, "the ratio is zero");
    if (ratio < 0) BadRatio(argument, "the ratio is negative");
    if (ratio < engine::kSmallestRatio || ratio > engine::kLargestRatio) {
        BadRatio(argument, "the ratio must lie between 1:100 and 100:1");
    }
    return ratio;
}

// A whole count of pixels; 0 when the text is not one or beyond the largest side.
std::uint64_t PixelCount(std::string_view text) {
    if (text.empty() || text.size() > 10) return 0;
    std::uint64_t count = 0;
    for (char c : text) {
        if (!IsDigit(c)) return 0;
        count = count * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return count <= kLargestResolutionSide ? count : 0;
}

TResolution ParseResolution(const std::string& argument, std::string_view text, std::size_t cross) {
    const std::uint64_t width = PixelCount(text.substr(0, cross));
    const std::uint64_t height = PixelCount(text.substr(cross + 1));
    if (width == 0 || height == 0) {
        throw InputError("Invalid resolution in '" + Shown(argument) +
                         "': width and height must be whole numbers of pixels from 1 to " +
                         std::to_string(kLargestResolutionSide));
    }
    return {width, height};
}

void ParseRatio(TDisplayArgument& display, std::string_view text, char separator) {
    if (text.empty()) BadRatio(display.Text, "the ratio is missing after the @");
    display.RatioText = std::string(text);
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const double width = RatioNumber(display.Text, text.substr(0, colon), separator);
        const double height = RatioNumber(display.Text, text.substr(colon + 1), separator);
        display.Ratio = CheckedRatio(display.Text, RatioOfSides(display.Text, width, height));
        return;
    }
    const std::size_t cross = text.find_first_of("xX");
    if (cross != std::string_view::npos) {
        const TResolution resolution = ParseResolution(display.Text, text, cross);
        display.Ratio = CheckedRatio(display.Text, static_cast<double>(resolution.Width) /
                                                       static_cast<double>(resolution.Height));
        display.Resolution = resolution;
        return;
    }
    display.Ratio = CheckedRatio(display.Text, RatioNumber(display.Text, text, separator));
}

// Splits DIAGONAL[UNIT]: a text the window converts as it stands is inches ("1E" included);
// otherwise a known unit is taken off the end; otherwise trailing letters after a number are
// an unknown unit; anything else is a number the window would refuse.
void ParseDiagonal(TDisplayArgument& display, const std::string& text, char separator) {
    std::string number = text;
    if (!Converts(text, separator)) {
        bool known = false;
        for (const TUnitName& unit : kUnits) {
            const std::string_view suffix = unit.Suffix;
            if (text.size() >= suffix.size() &&
                EqualsIgnoringCase(std::string_view(text).substr(text.size() - suffix.size()),
                                   suffix)) {
                number = text.substr(0, text.size() - suffix.size());
                display.Unit = unit.Unit;
                known = true;
                break;
            }
        }
        if (!known) {
            std::size_t letters = text.size();
            while (letters > 0 && IsAsciiLetter(text[letters - 1])) --letters;
            if (letters < text.size() &&
                Converts(std::string_view(text).substr(0, letters), separator)) {
                throw InputError("Invalid unit in '" + Shown(display.Text) + "': '" +
                                 Shown(text.substr(letters)) + "' is not in, cm or mm");
            }
        }
    }
    if (!engine::TextToFloat(number, separator, display.Value)) {
        throw engine::ConversionError(Shown(number));
    }
}

}  // namespace

TDisplayArgument ParseDisplay(const std::string& text, char decimalSeparator) {
    TDisplayArgument display;
    display.Text = text;
    const std::size_t at = text.find('@');
    ParseDiagonal(display, text.substr(0, at), decimalSeparator);
    if (at != std::string::npos) {
        ParseRatio(display, std::string_view(text).substr(at + 1), decimalSeparator);
    }
    return display;
}

std::string Shown(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (shown.size() >= kLongestShownText) {
            // Never cut inside a UTF-8 sequence: drop its continuation bytes too.
            while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) {
                shown.pop_back();
            }
            if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) {
                shown.pop_back();
            }
            return shown + "...";
        }
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

}  // namespace compare
