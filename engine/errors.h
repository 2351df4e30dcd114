// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The error box adds a "." to a message that is not empty and whose last character has a
// higher code than "." (letters, digits, ":" and the like); a message ending in ".", ")", a
// blank or any other character up to "." stands as it is.
constexpr bool TakesFinalPeriod(char32_t lastCharacter) { return lastCharacter > U'.'; }

// The message as the error box shows it, for UTF-8 text: the last byte of a character beyond
// ASCII lies above "." as the character does. "Bad" -> "Bad.", "(x)" -> "(x)", "" -> "".
std::string WithFinalPeriod(const std::string& message);

// Every failure of a comparison run travels as one of these; what() is exactly the text the
// error box shows (before the box adds its final ".").
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The entry text is not a number: "'<text>' is not a valid floating point value".
class ConversionError : public Error {
public:
    explicit ConversionError(const std::string& entryText);
};

// The diagonal or its square is beyond the range of a double.
class FloatingPointOverflow : public Error {
public:
    FloatingPointOverflow();
};

// The diagonal cannot be truncated to a 64-bit count of probes (2^63 mm or more).
class InvalidFloatingPointOperation : public Error {
public:
    InvalidFloatingPointOperation();
};

// The diagonal fits a 64-bit count but not the window's signed 32-bit geometry.
class DiagonalTooLarge : public Error {
public:
    DiagonalTooLarge();
};

// The viewing figures' inputs: each message names the quantity and the rule it breaks, so that
// a face can prefix the argument it came from.

// A viewing distance that is not a finite length above zero.
class InvalidViewingDistance : public Error {
public:
    InvalidViewingDistance();
};

// A curve radius for which the panel would bend into half a circle or more (R <= W/pi), or
// one that is not finite.
class InvalidCurveRadius : public Error {
public:
    InvalidCurveRadius();
};

// A viewing angle outside (0, 180) degrees.
class InvalidViewingAngle : public Error {
public:
    InvalidViewingAngle();
};

// A bezel below zero millimetres, or not a finite length.
class InvalidBezel : public Error {
public:
    InvalidBezel();
};

// A content or equivalent ratio that is not a finite number above zero.
class InvalidAspectRatio : public Error {
public:
    InvalidAspectRatio();
};

}  // namespace engine
