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

}  // namespace planner
