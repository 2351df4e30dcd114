// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QString>
#include <string>

#include "engine/errors.h"

namespace planner {

// The messages of compare's and the engine's errors in the interface's language: each fixed
// text translated, what was typed as it was typed. With no translation, the English message
// orvalen-compare gives. A sentence gets its capital after translation.
std::string TranslatedMessage(const engine::TMessage& message);
QString Translated(const engine::Error& error);

}  // namespace planner
