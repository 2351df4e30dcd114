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

// What a session file gives: the plan, none when no display entry could be read, and the
// parts of the file that could not be read, each a short phrase in the interface's language
// ("the number of displays 'two'"), with what was typed cut as compare::Shown cuts it.
// Only entries that are in the file become displays, whatever count the file names, and only
// the first kMostPlannedDisplays of them; those after are among the parts not read.
struct TSessionReading {
    std::optional<TPlan> Plan;
    QStringList Unread;
};
TSessionReading ReadSession(QSettings& settings);
// The plan of ReadSession alone.
std::optional<TPlan> LoadPlan(QSettings& settings);
void StorePlan(QSettings& settings, const TPlan& plan);

// Where the copy of a session that could not be read whole is kept before it is first saved:
// beside it, with ".bad" after its name (orvalen-planner.ini.bad).
QString UnreadableCopyPath(const QSettings& settings);
// Copies the settings file as it is on disk there, replacing an older copy; false when it
// cannot.
bool KeepUnreadableCopy(const QSettings& settings);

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
