// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace planner {

// The dialog in which the user widens or narrows a drawn card until it is as wide as a real
// bank card held against the screen. It opens at devicePixelsPerMillimetre (the scale the
// window uses now) and answers the density the user chose, none when the user cancels.
// figureText writes a density with the interface's decimal separator.
std::optional<double> AskForCalibration(QWidget& parent, double devicePixelsPerMillimetre,
                                        const std::function<QString(double)>& figureText);

}  // namespace planner
