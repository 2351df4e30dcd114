// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QString>

#include "compare/comparison.h"
#include "planner/plan.h"

namespace planner {

class TScaleView;

// What the window exports and copies, from the comparison it shows and the plan that comparison
// came from, so that each file holds what orvalen-compare writes for the copied command.

// orvalen-compare's CSV and JSON of the comparison, with the plan's decimal point.
QString CsvText(const compare::TComparison& comparison);
QString JsonText(const compare::TComparison& comparison);
// The orvalen-compare command line that gives the plan's figures.
QString CommandText(const TPlan& plan);

// Each export writes its file whole or leaves what was there; false with the reason in error
// when it cannot be written (error is never left empty then).
bool ExportSvg(const compare::TComparison& comparison, const QString& path, QString& error);
bool ExportCsv(const compare::TComparison& comparison, const QString& path, QString& error);
bool ExportJson(const compare::TComparison& comparison, const QString& path, QString& error);
// The view as it is painted, at its device pixel ratio.
bool ExportPng(const TScaleView& view, const QString& path, QString& error);

}  // namespace planner
