// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

// Whether the tests run under AddressSanitizer. Its quarantine keeps freed memory resident,
// so the tests that watch the process's memory only report it there. gcc announces the
// sanitizer with __SANITIZE_ADDRESS__, clang through __has_feature.

namespace orvalen_test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

}  // namespace orvalen_test
