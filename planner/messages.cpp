// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/messages.h"

#include <QCoreApplication>

namespace planner {

namespace {

// The texts of compare/messages.h and engine/errors.h, for the translation's tools.
const std::vector<const char*> kTexts = {
    QT_TRANSLATE_NOOP("compare", "Invalid ratio in '%1': %2"),
    QT_TRANSLATE_NOOP("compare", "expected W:H, a decimal or a resolution WxH"),
    QT_TRANSLATE_NOOP("compare", "the ratio is not finite"),
    QT_TRANSLATE_NOOP("compare", "the ratio is negative"),
    QT_TRANSLATE_NOOP("compare", "the ratio is zero"),
    QT_TRANSLATE_NOOP("compare", "the ratio must lie between 1:100 and 100:1"),
    QT_TRANSLATE_NOOP("compare", "the ratio is missing after the @"),
    QT_TRANSLATE_NOOP("compare",
                      "Invalid resolution in '%1': width and height must be whole numbers of "
                      "pixels from 1 to %2"),
    QT_TRANSLATE_NOOP("compare", "Invalid curve radius in '%1': %2"),
    QT_TRANSLATE_NOOP("compare", "expected the radius in millimetres followed by R, as in 1800R"),
    QT_TRANSLATE_NOOP(
        "compare",
        "the curve radius must exceed the width divided by pi (less than half a circle)"),
    QT_TRANSLATE_NOOP("compare", "Invalid unit in '%1': '%2' is not in, cm or mm"),
    QT_TRANSLATE_NOOP("compare", "No display given"),
    QT_TRANSLATE_NOOP("compare", "%1 displays given: at most %2 can be compared"),
    QT_TRANSLATE_NOOP("compare", "Invalid %1 '%2': %3"),
    QT_TRANSLATE_NOOP("compare", "expected a number followed by mm, cm, m or in"),
    QT_TRANSLATE_NOOP("compare", "the distance needs a unit: mm, cm, m or in"),
    QT_TRANSLATE_NOOP("compare", "the viewing distance must be a length above zero"),
    QT_TRANSLATE_NOOP("compare", "expected a number of degrees"),
    QT_TRANSLATE_NOOP("compare",
                      "the viewing angle must lie between 0 and 180 degrees, both excluded"),
    QT_TRANSLATE_NOOP("compare", "expected MM or L%1T%1R%1B in millimetres"),
    QT_TRANSLATE_NOOP("compare", "a bezel must be a length of zero or more millimetres"),
    QT_TRANSLATE_NOOP("compare", "expected a number of millimetres"),
    QT_TRANSLATE_NOOP("compare", "the gap must be a length of zero or more millimetres"),
    QT_TRANSLATE_NOOP("compare", "'%1' is not a valid floating point value"),
    QT_TRANSLATE_NOOP("compare", "Floating point overflow"),
    QT_TRANSLATE_NOOP("compare", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("compare", "Diagonal too large: the limit is %1 %2"),
    QT_TRANSLATE_NOOP("compare", "inches"),
    QT_TRANSLATE_NOOP("compare", "centimetres"),
    QT_TRANSLATE_NOOP("compare", "millimetres"),
    QT_TRANSLATE_NOOP("compare", "The viewing distance must be a length above zero"),
    QT_TRANSLATE_NOOP(
        "compare",
        "The curve radius must exceed the width divided by pi (less than half a circle)"),
    QT_TRANSLATE_NOOP("compare",
                      "The viewing angle must lie between 0 and 180 degrees, both excluded"),
    QT_TRANSLATE_NOOP("compare", "A bezel must be a length of zero or more millimetres"),
    QT_TRANSLATE_NOOP("compare", "The aspect ratio must be a number above zero"),
};

}  // namespace

std::string TranslatedMessage(const engine::TMessage& message) {
    return engine::RenderedMessage(message, [](const std::string& text) {
        return QCoreApplication::translate("compare", text.c_str()).toStdString();
    });
}

QString Translated(const engine::Error& error) {
    return QString::fromStdString(TranslatedMessage(error.Message()));
}

const std::vector<const char*>& TranslatedTexts() { return kTexts; }

}  // namespace planner
