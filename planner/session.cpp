// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cmath>

#include "compare/figure_options.h"
#include "engine/display_units.h"
#include "engine/errors.h"
#include "planner/messages.h"

namespace planner {

namespace {

// A session file names the unit by its symbol, "in", "cm" or "mm"; anything else is the inch.
QString UnitName(DiagonalUnit unit) { return QString::fromLatin1(engine::UnitSymbol(unit)); }

DiagonalUnit UnitNamed(const QString& name) {
    return engine::UnitOfSymbol(name.toStdString()).value_or(DiagonalUnit::Inch);
}

std::string Text(const QVariant& value) { return value.toString().toStdString(); }

}  // namespace

std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Orvalen"),
                                       QStringLiteral("orvalen-planner"));
}

std::optional<TPlan> LoadPlan(QSettings& settings) {
    TPlan plan;
    const int count = settings.beginReadArray(QStringLiteral("displays"));
    for (int i = 0; i < count && plan.Displays.size() < kMostPlannedDisplays; ++i) {
        settings.setArrayIndex(i);
        TPlannedDisplay d;
        d.Name = Text(settings.value(QStringLiteral("name")));
        d.Diagonal = Text(settings.value(QStringLiteral("diagonal")));
        d.Unit = UnitNamed(settings.value(QStringLiteral("unit")).toString());
        d.Ratio = Text(settings.value(QStringLiteral("ratio")));
        d.Radius = Text(settings.value(QStringLiteral("radius")));
        plan.Displays.push_back(d);
    }
    settings.endArray();
    if (plan.Displays.empty()) return {};
    settings.beginGroup(QStringLiteral("options"));
    plan.Options.Inch = settings.value(QStringLiteral("inch")).toString() == QLatin1String("25")
                            ? InchKind::Classic
                            : InchKind::International;
    plan.Options.Distance = Text(settings.value(QStringLiteral("distance")));
    plan.Options.Bezels = Text(settings.value(QStringLiteral("bezels")));
    plan.Options.Content = Text(settings.value(QStringLiteral("content")));
    plan.Options.Equivalent = Text(settings.value(QStringLiteral("equivalent")));
    // A session from before the arrangement was kept has none: the stand, as it then opened.
    plan.Options.Arrange =
        compare::ArrangementNamed(Text(settings.value(QStringLiteral("arrangement"))))
            .value_or(compare::Arrangement::Stand);
    bool isNumber = false;
    const double gap = settings.value(QStringLiteral("gap")).toDouble(&isNumber);
    plan.Options.Gap = isNumber && std::isfinite(gap) && gap > 0 ? gap : 0;
    settings.endGroup();
    return plan;
}

void StorePlan(QSettings& settings, const TPlan& plan) {
    settings.remove(QStringLiteral("displays"));
    settings.beginWriteArray(QStringLiteral("displays"), static_cast<int>(plan.Displays.size()));
    for (std::size_t i = 0; i < plan.Displays.size(); ++i) {
        const TPlannedDisplay& d = plan.Displays[i];
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(QStringLiteral("name"), QString::fromStdString(d.Name));
        settings.setValue(QStringLiteral("diagonal"), QString::fromStdString(d.Diagonal));
        settings.setValue(QStringLiteral("unit"), UnitName(d.Unit));
        settings.setValue(QStringLiteral("ratio"), QString::fromStdString(d.Ratio));
        settings.setValue(QStringLiteral("radius"), QString::fromStdString(d.Radius));
    }
    settings.endArray();
    settings.beginGroup(QStringLiteral("options"));
    settings.setValue(QStringLiteral("inch"), plan.Options.Inch == InchKind::Classic
                                                  ? QStringLiteral("25")
                                                  : QStringLiteral("25.4"));
    settings.setValue(QStringLiteral("distance"), QString::fromStdString(plan.Options.Distance));
    settings.setValue(QStringLiteral("bezels"), QString::fromStdString(plan.Options.Bezels));
    settings.setValue(QStringLiteral("content"), QString::fromStdString(plan.Options.Content));
    settings.setValue(QStringLiteral("equivalent"),
                      QString::fromStdString(plan.Options.Equivalent));
    settings.setValue(QStringLiteral("arrangement"),
                      QString::fromLatin1(compare::ArrangementName(plan.Options.Arrange)));
    settings.setValue(QStringLiteral("gap"), plan.Options.Gap);
    settings.endGroup();
}

TStartParse ParseStartArguments(const QStringList& arguments) {
    TStartParse result;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "planner", "Plans displays side by side: compares their physical size to scale."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("DISPLAY"),
        QCoreApplication::translate(
            "planner", "Displays as DIAGONAL[UNIT][@RATIO][/RADIUSR], e.g. 34@3440x1440/1800R"),
        QStringLiteral("[DISPLAY...]"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QCoreApplication::translate("planner", "The view's scale: true, fit or mm"),
        QStringLiteral("true|fit|mm"));
    const QCommandLineOption density(
        QStringLiteral("pixels-per-mm"),
        QCoreApplication::translate("planner", "Device pixels per millimetre for the true size"),
        QStringLiteral("N"));
    const QCommandLineOption inch(
        QStringLiteral("inch"),
        QCoreApplication::translate("planner",
                                    "Millimetres per inch: 25.4 (default) or 25 (classic)"),
        QStringLiteral("MM"));
    parser.addOptions({scale, density, inch});
    if (!parser.parse(arguments)) {
        result.Error = parser.errorText();
        return result;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        result.Help = parser.helpText();
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.Help = QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(scale)) {
        const QString value = parser.value(scale);
        if (value == QLatin1String("true")) {
            result.Options.Scale = ScaleMode::TrueSize;
        } else if (value == QLatin1String("fit")) {
            result.Options.Scale = ScaleMode::Fit;
        } else if (value == QLatin1String("mm")) {
            result.Options.Scale = ScaleMode::OnePixel;
        } else {
            result.Error =
                QCoreApplication::translate("planner", "--scale: '%1' is not true, fit or mm")
                    .arg(value);
            return result;
        }
    }
    if (parser.isSet(density)) {
        bool ok = false;
        const double value = parser.value(density).toDouble(&ok);
        if (!ok || !std::isfinite(value) || !(value > 0) || value > 1000) {
            result.Error =
                QCoreApplication::translate(
                    "planner", "--pixels-per-mm: '%1' is not a number above 0 and up to 1000")
                    .arg(parser.value(density));
            return result;
        }
        result.Options.PixelsPerMillimetre = value;
    }
    InchKind inchKind = InchKind::International;
    if (parser.isSet(inch)) {
        const QString value = parser.value(inch);
        if (value == QLatin1String("25")) {
            inchKind = InchKind::Classic;
        } else if (value != QLatin1String("25.4")) {
            result.Error =
                QCoreApplication::translate("planner", "--inch: '%1' is not 25.4 or 25").arg(value);
            return result;
        }
    }
    const QStringList displays = parser.positionalArguments();
    if (displays.size() > static_cast<qsizetype>(kMostPlannedDisplays)) {
        result.Error = QCoreApplication::translate("planner", "At most %1 displays, not %2")
                           .arg(kMostPlannedDisplays)
                           .arg(displays.size());
        return result;
    }
    if (!displays.isEmpty() || parser.isSet(inch)) {
        TPlan plan;
        plan.Options.Inch = inchKind;
        for (const QString& argument : displays) {
            try {
                TPlannedDisplay d = DisplayFromArgument(argument.toStdString());
                d.Name = QCoreApplication::translate("planner", "Display %1")
                             .arg(plan.Displays.size() + 1)
                             .toStdString();
                plan.Displays.push_back(d);
            } catch (const engine::Error& e) {
                result.Error = QStringLiteral("%1: %2").arg(argument, Translated(e));
                return result;
            }
        }
        if (!plan.Displays.empty() || parser.isSet(inch)) result.Options.Plan = plan;
    }
    return result;
}

}  // namespace planner
