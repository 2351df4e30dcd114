// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

namespace engine {

// The separator the conversions and number texts use when the user's cannot be used.
inline constexpr char kDefaultDecimalSeparator = '.';

// Who reads numbers with the separator, and so which characters can serve as it.
enum class SeparatorReader {
    // The windows take the first character of the user's regional decimal separator as it
    // stands, whenever it is one printable ASCII character: the conversions work on single
    // bytes, so a separator beyond ASCII (the Arabic U+066B) cannot be held, and the entry
    // filter already keeps everything but digits and the comma out of an entry.
    Window,
    // The command line also refuses digits, signs, the exponent letters and the characters
    // of the DISPLAY syntax ("@", ":", "x"): with them an argument such as 27e5 or 16x9 would
    // have two readings. The user can choose the separator there (--separator), so the rule
    // holds for what the user types as well as for the locale's.
    CommandLine,
};

// Whether the character can serve as the decimal separator for that reader:
//   ',' -> both, '5' -> Window only, 'x' -> Window only, ' ' -> neither, U+066B -> neither.
bool IsUsableSeparator(char32_t c, SeparatorReader reader);

// The separator from the first character of a locale's decimal separator (U'\0' when it is
// empty): that character when it is usable, the point otherwise:
//   ',' -> ',', U'\0' -> '.', U+066B -> '.'.
char SeparatorFromFirstCharacter(char32_t first, SeparatorReader reader);

}  // namespace engine
