// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/errors.h"

namespace engine {

ConversionError::ConversionError(const std::string& entryText)
    : Error("'" + entryText + "' is not a valid floating point value") {}

FloatingPointOverflow::FloatingPointOverflow() : Error("Floating point overflow") {}

InvalidFloatingPointOperation::InvalidFloatingPointOperation()
    : Error("Invalid floating point operation") {}

// 2^31 mm / 25 = 85899345.92 inches: 85899345 is the largest whole number of inches that fits.
DiagonalTooLarge::DiagonalTooLarge() : Error("Diagonal too large: the limit is 85899345 inches") {}

InvalidViewingDistance::InvalidViewingDistance()
    : Error("The viewing distance must be a length above zero") {}

InvalidCurveRadius::InvalidCurveRadius()
    : Error("The curve radius must exceed the width divided by pi (less than half a circle)") {}

InvalidViewingAngle::InvalidViewingAngle()
    : Error("The viewing angle must lie between 0 and 180 degrees, both excluded") {}

InvalidBezel::InvalidBezel() : Error("A bezel must be a length of zero or more millimetres") {}

InvalidAspectRatio::InvalidAspectRatio() : Error("The aspect ratio must be a number above zero") {}

std::string WithFinalPeriod(const std::string& message) {
    if (!message.empty() && TakesFinalPeriod(static_cast<unsigned char>(message.back()))) {
        return message + '.';
    }
    return message;
}

}  // namespace engine
