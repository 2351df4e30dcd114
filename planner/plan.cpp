// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/plan.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "compare/display_argument.h"
#include "compare/figure_options.h"
#include "compare/output.h"
#include "engine/display_units.h"
#include "engine/errors.h"
#include "planner/messages.h"

namespace planner {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

const char* UnitSuffix(DiagonalUnit unit) {
    switch (unit) {
        case DiagonalUnit::Centimetre:
            return "cm";
        case DiagonalUnit::Millimetre:
            return "mm";
        case DiagonalUnit::Inch:
            break;
    }
    return "";
}

// The message of an error that stops one field, e.g. "Invalid ratio in '27@0:1': ...", in
// the interface's language.
template <typename Check>
std::string Problem(Check check) {
    try {
        check();
    } catch (const engine::Error& e) {
        return TranslatedMessage(e.Message());
    }
    return {};
}

// A field's message, quoting the field as it is shown: the check runs on the plan's text and,
// when that fails and the interface has another separator, on the shown text with that
// separator, whose message is then the one given.
template <typename Check>
std::string FieldProblem(char separator, Check check) {
    std::string message = Problem([&] { check(kPlanSeparator); });
    if (message.empty() || separator == kPlanSeparator) return message;
    std::string shown = Problem([&] { check(separator); });
    return shown.empty() ? message : shown;
}

// The options each field of its own says what is wrong with.
struct TOptionField {
    std::string TPlanOptions::*Text;
    std::string TPlanProblems::*Problem;
    bool Bezels;
};
constexpr TOptionField kOptionFields[] = {
    {&TPlanOptions::Distance, &TPlanProblems::Distance, false},
    {&TPlanOptions::Bezels, &TPlanProblems::Bezels, true},
    {&TPlanOptions::Content, &TPlanProblems::Content, false},
    {&TPlanOptions::Equivalent, &TPlanProblems::Equivalent, false},
};

}  // namespace

std::string PlanText(std::string_view typed, char separator, bool bezels) {
    std::string text(typed);
    if (separator == kPlanSeparator) return text;
    const bool semicolon = text.find(';') != std::string::npos;
    if (bezels && !semicolon && std::count(text.begin(), text.end(), separator) > 1) return text;
    for (char& c : text) {
        if (c == separator) {
            c = kPlanSeparator;
        } else if (bezels && c == ';') {
            c = ',';
        }
    }
    return text;
}

std::string FieldText(std::string_view plan, char separator, bool bezels) {
    std::string text(plan);
    if (separator == kPlanSeparator) return text;
    for (char& c : text) {
        if (bezels && c == ',') {
            c = ';';
        } else if (c == kPlanSeparator) {
            c = separator;
        }
    }
    return text;
}

TPlannedDisplay FieldDisplay(const TPlannedDisplay& display, char separator) {
    TPlannedDisplay shown = display;
    shown.Diagonal = FieldText(display.Diagonal, separator);
    shown.Ratio = FieldText(display.Ratio, separator);
    shown.Radius = FieldText(display.Radius, separator);
    return shown;
}

std::string DisplayArgument(const TPlannedDisplay& display) {
    std::string argument(Trimmed(display.Diagonal));
    argument.append(UnitSuffix(display.Unit));
    argument.append("@").append(Trimmed(display.Ratio));
    const std::string_view radius = Trimmed(display.Radius);
    if (!radius.empty()) argument.append("/").append(radius).append("R");
    return argument;
}

TPlannedDisplay DisplayFromArgument(const std::string& argument) {
    // compare's reader is the judge of the whole argument; the fields are then cut from it.
    const compare::TDisplayArgument read = compare::ParseDisplay(argument, kPlanSeparator);
    TPlannedDisplay display;
    std::string_view rest = argument;
    std::string_view diagonal = rest.substr(0, rest.find_first_of("@/"));
    rest.remove_prefix(diagonal.size());
    diagonal = Trimmed(diagonal);
    switch (read.Unit) {
        case engine::LengthUnit::Centimetre:
            display.Unit = DiagonalUnit::Centimetre;
            break;
        case engine::LengthUnit::Millimetre:
            display.Unit = DiagonalUnit::Millimetre;
            break;
        case engine::LengthUnit::Inch:
            display.Unit = DiagonalUnit::Inch;
            break;
    }
    // The unit is the letters at the end of the diagonal; the number is what comes before.
    std::size_t numberEnd = diagonal.size();
    while (numberEnd > 0 && std::isalpha(static_cast<unsigned char>(diagonal[numberEnd - 1]))) {
        --numberEnd;
    }
    // A number may end in a letter of its own ("1E3" never does; "inf" and "nan" do).
    const std::string_view letters = diagonal.substr(numberEnd);
    bool isUnit = false;
    for (const char* unit : {"in", "cm", "mm"}) {
        if (letters.size() == 2 &&
            std::tolower(static_cast<unsigned char>(letters[0])) == unit[0] &&
            std::tolower(static_cast<unsigned char>(letters[1])) == unit[1]) {
            isUnit = true;
        }
    }
    display.Diagonal = std::string(Trimmed(isUnit ? diagonal.substr(0, numberEnd) : diagonal));
    display.Ratio = read.RatioText;
    if (!rest.empty() && rest.front() == '@') {
        rest.remove_prefix(1);
        rest = rest.substr(rest.find('/') == std::string_view::npos ? rest.size() : rest.find('/'));
    }
    if (!rest.empty() && rest.front() == '/') {
        std::string_view radius = Trimmed(rest.substr(1));
        if (!radius.empty()) radius.remove_suffix(1);  // the "R"
        display.Radius = std::string(Trimmed(radius));
    }
    return display;
}

compare::TSettings PlanSettings(const TPlanOptions& options, char separator) {
    compare::TSettings settings(separator, options.Inch == InchKind::International
                                               ? engine::kInternationalMillimetresPerInch
                                               : engine::kMillimetresPerInch);
    compare::TFigureOptions& figures = settings.Figures;
    figures.Viewing = true;
    if (!Trimmed(options.Distance).empty()) {
        const compare::TDistance distance = compare::ParseDistance(
            Trimmed(options.Distance), separator, settings.MillimetresPerInch);
        figures.Distance = distance.Millimetres;
        figures.DistanceInInches = distance.InInches;
    }
    if (!Trimmed(options.Bezels).empty()) {
        figures.Bezels = compare::ParseBezels(Trimmed(options.Bezels), separator);
    }
    // A ratio is named with its option, as orvalen-compare names it: "--content 0:1".
    const auto ratio = [separator](const char* option, const std::string& value) {
        std::optional<compare::TRatioArgument> read;
        const std::string text(Trimmed(value));
        if (!text.empty()) {
            read = compare::ParseRatioArgument(std::string(option).append(" ").append(text), text,
                                               separator);
        }
        return read;
    };
    figures.Content = ratio("--content", options.Content);
    figures.Equivalent = ratio("--equivalent", options.Equivalent);
    figures.Arrange = options.Arrange;
    figures.Gap = options.Gap;
    return settings;
}

bool TPlanProblems::Any() const {
    for (const std::string& message : Displays) {
        if (!message.empty()) return true;
    }
    return !Count.empty() || !Distance.empty() || !Bezels.empty() || !Content.empty() ||
           !Equivalent.empty();
}

TEvaluation Evaluate(const TPlan& plan, char separator) {
    TEvaluation result;
    TPlanProblems& problems = result.Problems;
    if (plan.Displays.empty()) {
        problems.Count =
            QCoreApplication::translate("planner", "There is no display to compare").toStdString();
    } else if (plan.Displays.size() > kMostPlannedDisplays) {
        problems.Count =
            QCoreApplication::translate("planner", "At most %1 displays can be compared")
                .arg(kMostPlannedDisplays)
                .toStdString();
    }
    // Each option alone, so that every field can say what is wrong with it.
    for (const TOptionField& field : kOptionFields) {
        problems.*field.Problem = FieldProblem(separator, [&](char shownWith) {
            TPlanOptions one;
            one.Inch = plan.Options.Inch;
            one.*field.Text = FieldText(plan.Options.*field.Text, shownWith, field.Bezels);
            PlanSettings(one, shownWith);
        });
    }
    TPlanOptions inchOnly;
    inchOnly.Inch = plan.Options.Inch;
    const compare::TSettings settings =
        problems.Any() ? PlanSettings(inchOnly) : PlanSettings(plan.Options);
    std::vector<std::string> arguments;
    for (const TPlannedDisplay& display : plan.Displays) {
        arguments.push_back(DisplayArgument(display));
        problems.Displays.push_back(FieldProblem(separator, [&](char shownWith) {
            compare::ComputeDisplay(
                compare::ParseDisplay(DisplayArgument(FieldDisplay(display, shownWith)), shownWith),
                settings);
        }));
    }
    if (problems.Any()) return result;
    try {
        result.Comparison = compare::Compare(arguments, settings);
    } catch (const engine::Error& e) {
        // Every display passed alone; what is left is the comparison's own.
        problems.Count = TranslatedMessage(e.Message());
    }
    return result;
}

std::vector<std::string> CommandArguments(const TPlan& plan) {
    std::vector<std::string> arguments;
    for (const TPlannedDisplay& display : plan.Displays) {
        arguments.push_back(DisplayArgument(display));
    }
    arguments.insert(arguments.end(), {"--separator", "."});
    if (plan.Options.Inch == InchKind::International) {
        arguments.insert(arguments.end(), {"--inch", "25.4"});
    }
    arguments.push_back("--viewing");
    const auto add = [&arguments](const char* option, const std::string& value) {
        const std::string_view text = Trimmed(value);
        if (!text.empty()) arguments.insert(arguments.end(), {option, std::string(text)});
    };
    add("--distance", plan.Options.Distance);
    add("--bezel", plan.Options.Bezels);
    add("--content", plan.Options.Content);
    add("--equivalent", plan.Options.Equivalent);
    arguments.insert(arguments.end(),
                     {"--arrange", compare::ArrangementName(plan.Options.Arrange)});
    if (plan.Options.Gap != 0) {
        arguments.insert(arguments.end(), {"--gap", compare::ShortestNumber(plan.Options.Gap)});
    }
    return arguments;
}

std::string CommandLine(const TPlan& plan) {
    std::string line = "orvalen-compare";
    for (const std::string& argument : CommandArguments(plan)) {
        bool plain = !argument.empty();
        for (const char c : argument) {
            if (!std::isalnum(static_cast<unsigned char>(c)) &&
                std::string_view("@:./,+-_=%").find(c) == std::string_view::npos) {
                plain = false;
            }
        }
        line.append(" ");
        if (plain) {
            line.append(argument);
            continue;
        }
        line.append("'");
        for (const char c : argument) {
            if (c == '\'') {
                line.append("'\\''");
            } else {
                line.push_back(c);
            }
        }
        line.append("'");
    }
    return line;
}

}  // namespace planner
