// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/messages.h"

#include <QCoreApplication>

namespace planner {

// The library marks its texts where it defines them (engine/translatable.h), with the context
// "compare", so that lupdate finds them there.
std::string TranslatedMessage(const engine::TMessage& message) {
    return engine::RenderedMessage(message, [](const std::string& text) {
        return QCoreApplication::translate("compare", text.c_str()).toStdString();
    });
}

QString Translated(const engine::Error& error) {
    return QString::fromStdString(TranslatedMessage(error.Message()));
}

}  // namespace planner
