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

}  // namespace engine
