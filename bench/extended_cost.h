// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

// The loops that extended_cost (Google Benchmark) and extended_cost_plain (std::chrono, for
// targets without Google Benchmark) both time: one operation of the extended format over
// arrays of operands like the figures of a display, for the processor's long double, our
// TSoftExtended and Boost's binary floating-point type of the same format. This header needs
// only engine/'s headers and Boost's, so that a cross compiler builds it without CMake.

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/extended.h"
#include "engine/soft_extended.h"

namespace extended_cost {

// Boost's type with the format's 64-bit significand and exponent range, expression templates
// off: the other emulation that was measured. It was not chosen, partly because it is slower
// and partly because it has no subnormals: a result below the smallest normal value becomes
// zero (numeric_limits::min() / 4 is 0), where the format and the x87 unit keep it.
using TBoostExtended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void,
                                         std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

// Enough operands that the loop dominates its overhead, few enough that the three arrays stay
// in the first-level cache for every type (Boost's is the largest, 32 bytes a value).
inline constexpr std::size_t kOperandCount = 512;

inline long double SquareRoot(long double x) { return std::sqrt(x); }
inline engine::TSoftExtended SquareRoot(engine::TSoftExtended x) { return engine::Sqrt(x); }
inline TBoostExtended SquareRoot(const TBoostExtended& x) { return boost::multiprecision::sqrt(x); }

struct TAdd {
    static constexpr const char* kName = "add";
    template <typename T>
    T operator()(const T& a, const T& b) const {
        return a + b;
    }
};
struct TSubtract {
    static constexpr const char* kName = "subtract";
    template <typename T>
    T operator()(const T& a, const T& b) const {
        return a - b;
    }
};
struct TMultiply {
    static constexpr const char* kName = "multiply";
    template <typename T>
    T operator()(const T& a, const T& b) const {
        return a * b;
    }
};
struct TDivide {
    static constexpr const char* kName = "divide";
    template <typename T>
    T operator()(const T& a, const T& b) const {
        return a / b;
    }
};
struct TSquareRoot {
    static constexpr const char* kName = "sqrt";
    template <typename T>
    T operator()(const T& a, const T&) const {
        return SquareRoot(a);
    }
};
struct TToDouble {
    static constexpr const char* kName = "to_double";
    template <typename T>
    double operator()(const T& a, const T&) const {
        return static_cast<double>(a);
    }
};

// Operands between 1 and 100000 with fractions, formed as the figures are: a whole number
// divided in the type by a small one (3, 9 and 16 as in the aspect ratios, 25 as in the
// millimetres per inch, 337 = 16² + 9²), so most have all 64 significand bits in use. The
// generator's output is fixed by the standard and reduced by hand, so every type and every
// target gets the same operands (to the rounding of its own format).
template <typename T>
std::vector<T> MakeOperands(std::uint64_t seed) {
    constexpr std::uint64_t kDivisors[] = {1, 3, 9, 16, 25, 337};
    constexpr std::uint64_t kLargest = 100000;
    std::mt19937_64 generator(seed);
    std::vector<T> operands;
    operands.reserve(kOperandCount);
    for (std::size_t i = 0; i < kOperandCount; ++i) {
        const std::uint64_t divisor = kDivisors[generator() % std::size(kDivisors)];
        const std::uint64_t whole = divisor + generator() % (kLargest * divisor - divisor + 1);
        operands.push_back(T(whole) / T(divisor));
    }
    return operands;
}

// One operation of one type over the arrays; Run() does kOperandCount operations. The
// operands and results are independent, so this is the operation's throughput.
template <typename T, typename TOperation>
class TWorkload {
public:
    using TResult = decltype(TOperation{}(T{}, T{}));

    TWorkload()
        : m_left(MakeOperands<T>(1)), m_right(MakeOperands<T>(2)), m_results(kOperandCount) {}

    void Run() {
        const TOperation operation;
        for (std::size_t i = 0; i < kOperandCount; ++i) {
            m_results[i] = operation(m_left[i], m_right[i]);
        }
        // The compiler must assume that the results are read and the operands changed, so
        // neither the loop nor a later run of it can be left out.
        asm volatile(""
                     :
                     : "r"(m_results.data()), "r"(m_left.data()), "r"(m_right.data())
                     : "memory");
    }

private:
    std::vector<T> m_left;
    std::vector<T> m_right;
    std::vector<TResult> m_results;
};

}  // namespace extended_cost
