// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

// Marks a fixed English text for the translation tools where it is defined, as Qt's
// QT_TRANSLATE_NOOP does, without Qt: the text stands as it is, and the planner's lupdate
// reads the pair (context, text) through -tr-function-alias QT_TRANSLATE_NOOP+=ORVALEN_TEXT,
// so that a face translates it with QCoreApplication::translate(context, text).
//   inline constexpr const char* kNoDisplay = ORVALEN_TEXT("compare", "No display given");
#define ORVALEN_TEXT(context, text) text
