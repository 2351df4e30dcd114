// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/translation.h"

namespace planner {

bool LoadTranslation(QTranslator& translator, const QLocale& locale) {
    return translator.load(locale, QStringLiteral("orvalen-planner"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
}

char DecimalSeparator(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace planner
