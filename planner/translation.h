// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QLocale>
#include <QTranslator>

namespace planner {

// Loads the planner's translation for the locale's languages (Portuguese for pt_BR, pt_PT
// and pt) from the program's resources; English, the source language, needs none. Returns
// whether a translation was loaded.
bool LoadTranslation(QTranslator& translator, const QLocale& locale);

// The decimal separator of the fields and figures for the locale the interface is chosen by:
// the comma where the locale writes decimals with it (pt_BR, pt_PT, de_DE), the point
// everywhere else.
char DecimalSeparator(const QLocale& locale);

}  // namespace planner
