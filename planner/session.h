// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "planner/plan.h"
#include "planner/scale.h"

namespace planner {

// The user's settings: the last session's displays and the screens' calibrations, in the
// XDG configuration folder (~/.config/Orvalen/orvalen-planner.ini).
std::unique_ptr<QSettings> UserSettings();

// The plan kept in settings; none when there is none or it holds no display (a plan of more
// than kMostPlannedDisplays keeps the first ones).
std::optional<TPlan> LoadPlan(QSettings& settings);
void StorePlan(QSettings& settings, const TPlan& plan);

// What the command line asks: displays in orvalen-compare's DISPLAY syntax, the scale and
// a density.
struct TStartOptions {
    std::optional<TPlan> Plan;  // only when displays are given
    std::optional<ScaleMode> Scale;
    std::optional<double> PixelsPerMillimetre;
};

// Reads the program's arguments (argv[0] first). Returns the options, or the message that
// says what is wrong in error (the usage's text for --help in help).
struct TStartParse {
    TStartOptions Options;
    QString Error;
    QString Help;
};
TStartParse ParseStartArguments(const QStringList& arguments);

}  // namespace planner
