// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/soft_extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/extended.h"

namespace {

using engine::TSoftExtended;

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

struct TFields {
    std::uint16_t SignAndExponent;
    std::uint64_t Significand;
    bool operator==(const TFields&) const = default;
};

TFields FieldsOf(TSoftExtended x) { return {x.SignAndExponent(), x.Significand()}; }

std::string Describe(TFields f) {
    char text[48];
    std::snprintf(text, sizeof text, "%04x:%016llx", f.SignAndExponent,
                  static_cast<unsigned long long>(f.Significand));
    return text;
}

// Worked values of the 80-bit format, from its definition: the biased exponent of 1 is
// 0x3FFF, the significand carries its leading bit, subnormals have the exponent field 0.
struct TFieldCase {
    const char* Name;
    TSoftExtended Value;
    TFields Expected;
};

TEST(SoftExtendedFormat, OperationsRoundToTheWorkedEncodings) {
    const TSoftExtended smallest = TSoftExtended::FromFields(0, 1);
    const TSoftExtended largest = TSoftExtended::FromFields(0x7FFE, ~std::uint64_t{0});
    const TFieldCase cases[] = {
        {"1", TSoftExtended(1), {0x3FFF, kLeadingBit}},
        {"-2", TSoftExtended(-2), {0xC000, kLeadingBit}},
        // 1/3 = 0.0101...: the 65th bit is 1 and more follow, so the last kept bit rounds up.
        {"1 / 3", TSoftExtended(1) / 3, {0x3FFD, 0xAAAAAAAAAAAAAAABu}},
        {"2 / 3", TSoftExtended(2) / 3, {0x3FFE, 0xAAAAAAAAAAAAAAABu}},
        // The double nearest to 4/3 converts exactly: 53 bits, then zeros.
        {"double 4/3", TSoftExtended(4.0 / 3.0), {0x3FFF, 0xAAAAAAAAAAAAA800u}},
        {"sqrt 2", Sqrt(TSoftExtended(2)), {0x3FFF, 0xB504F333F9DE6484u}},
        {"2^64 - 1 needs all 64 bits",
         TSoftExtended(~std::uint64_t{0}),
         {0x403E, ~std::uint64_t{0}}},
        {"2^64 + 1 ties to the even 2^64",
         TSoftExtended(~std::uint64_t{0}) + 2,
         {0x403F, kLeadingBit}},
        {"2^64 + 3 ties up to the even 2^64 + 4",
         TSoftExtended(~std::uint64_t{0}) + 4,
         {0x403F, kLeadingBit | 2}},
        {"the smallest subnormal", smallest, {0x0000, 1}},
        {"half the smallest subnormal ties to zero", smallest / 2, {0x0000, 0}},
        {"three halves of it ties to two", smallest * 3 / 2, {0x0000, 2}},
        {"the largest subnormal plus the smallest is the smallest normal",
         TSoftExtended::FromFields(0, kLeadingBit - 1) + smallest,
         {0x0001, kLeadingBit}},
        {"the largest finite times 2 overflows", largest * 2, {0x7FFF, kLeadingBit}},
        {"x - x is +0", TSoftExtended(3) - 3, {0x0000, 0}},
        {"-0 + -0 is -0", -TSoftExtended(0) + -TSoftExtended(0), {0x8000, 0}},
        {"1 / -0 is -infinity", TSoftExtended(1) / -TSoftExtended(0), {0xFFFF, kLeadingBit}},
        {"trunc -2.5", Trunc(TSoftExtended(-2.5)), {0xC000, kLeadingBit}},
        {"floor -2.5", Floor(TSoftExtended(-2.5)), {0xC000, 0xC000000000000000u}},
        {"ceil 0.25", Ceil(TSoftExtended(0.25)), {0x3FFF, kLeadingBit}},
        {"ceil -0.25 is -0", Ceil(TSoftExtended(-0.25)), {0x8000, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(FieldsOf(c.Value)), Describe(c.Expected)) << c.Name;
    }
}

TEST(SoftExtendedFormat, ConversionsToDoubleRoundOnceToNearestEven) {
    // 2^53 + 1 is a tie between 2^53 and 2^53 + 2: the even one wins.
    EXPECT_EQ(static_cast<double>(TSoftExtended(9007199254740993LL)), 9007199254740992.0);
    EXPECT_EQ(static_cast<double>(TSoftExtended(9007199254740995LL)), 9007199254740996.0);
    // 1/3 in extended rounds to the double nearest 1/3.
    EXPECT_EQ(static_cast<double>(TSoftExtended(1) / 3), 1.0 / 3.0);
    // Half the smallest double subnormal ties to zero; just above it rounds to the subnormal.
    const TSoftExtended smallestDouble(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(static_cast<double>(smallestDouble / 2), 0.0);
    EXPECT_EQ(static_cast<double>(smallestDouble * 3 / 4 + smallestDouble / 1000),
              std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(static_cast<double>(TSoftExtended(std::numeric_limits<double>::max()) * 2),
              std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(static_cast<double>(TSoftExtended(0) / 0)));
    EXPECT_EQ(static_cast<std::int64_t>(TSoftExtended(-7.9)), -7);
    EXPECT_EQ(static_cast<std::int64_t>(TSoftExtended(INT64_MIN)), INT64_MIN);
}

TEST(SoftExtendedFormat, ComparisonsFollowTheNumbers) {
    const TSoftExtended nan = TSoftExtended(0) / 0;
    EXPECT_TRUE(TSoftExtended(0) == -TSoftExtended(0));
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < 1 || nan >= 1);
    EXPECT_TRUE(TSoftExtended::FromFields(0, 5) < TSoftExtended::FromFields(0x0001, kLeadingBit));
    EXPECT_TRUE(TSoftExtended(-3) < TSoftExtended(-2));
    EXPECT_TRUE(TSoftExtended(-1) / 0 < TSoftExtended(-1e300));
}

// Everything below checks the emulation against the processor's own 80-bit arithmetic; it
// needs a processor that has it.

TFields FieldsOf(long double x) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x, sizeof x);
    TFields f{};
    std::memcpy(&f.Significand, bytes, 8);
    std::memcpy(&f.SignAndExponent, bytes + 8, 2);
    return f;
}

long double HardwareFrom(TFields f) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &f.Significand, 8);
    std::memcpy(bytes + 8, &f.SignAndExponent, 2);
    long double x = 0;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

bool SameResult(TSoftExtended soft, long double hardware) {
    if (std::isnan(hardware)) return soft.IsNaN();
    return FieldsOf(soft) == FieldsOf(hardware);
}

// Random operands in the canonical encodings, mixed so that every kind of case comes up
// often: ordinary magnitudes, the whole exponent range, subnormals, the special values, short
// significands (whose products and sums are exact or exactly halfway) and neighbours of the
// other operand (cancellation, and sums exactly half a unit away).
class TOperandSource {
public:
    explicit TOperandSource(std::uint64_t seed) : m_random(seed) {}

    TFields Next() {
        const unsigned kind = Below(100);
        const std::uint16_t sign = (m_random() & 1) ? 0x8000 : 0;
        if (kind < 35)
            return {static_cast<std::uint16_t>(sign | (16383 - 80 + Below(161))), Normal()};
        if (kind < 50) return {static_cast<std::uint16_t>(sign | (1 + Below(32766))), Normal()};
        if (kind < 60) return {sign, m_random() >> (1 + Below(63))};  // subnormal or zero
        if (kind < 65) return Special(sign);
        if (kind < 85) {
            // A short significand: at most 40 bits, so that products of two fit 80 bits.
            const std::uint64_t bits = 1 + Below(40);
            std::uint64_t significand =
                (m_random() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
            significand <<= 64 - bits;
            return {static_cast<std::uint16_t>(sign | (16383 - 70 + Below(141))), significand};
        }
        return Neighbour(sign);
    }

    std::uint64_t Raw() { return m_random(); }
    unsigned Below(unsigned n) { return static_cast<unsigned>(m_random() % n); }

private:
    std::uint64_t Normal() { return m_random() | kLeadingBit; }

    TFields Special(std::uint16_t sign) {
        switch (Below(6)) {
            case 0:
                return {sign, 0};  // zero
            case 1:
                return {static_cast<std::uint16_t>(sign | 0x7FFF), kLeadingBit};  // infinity
            case 2:
                return {0x7FFF, 0xC000000000000000u};  // NaN
            case 3:
                return {static_cast<std::uint16_t>(sign | 0x7FFE), ~std::uint64_t{0}};  // largest
            case 4:
                return {static_cast<std::uint16_t>(sign | 0x0001), kLeadingBit};  // smallest normal
            default:
                return {sign, 1};  // smallest subnormal
        }
    }

    // Close to the previous operand: the same exponent or one to 70 apart, the significand a
    // few units away or a single bit (half a unit of the other's last place and such).
    TFields Neighbour(std::uint16_t sign) {
        const int shift = static_cast<int>(Below(72));
        const int exponent = std::max(
            1, std::min(32766, static_cast<int>(m_previous.SignAndExponent & 0x7FFF) - shift));
        std::uint64_t significand =
            Below(2) ? (m_previous.Significand + Below(5) - 2) | kLeadingBit : kLeadingBit;
        if ((m_previous.SignAndExponent & 0x7FFF) == 0) {  // a subnormal neighbour
            return {sign, (m_previous.Significand + 1) & (kLeadingBit - 1)};
        }
        return {static_cast<std::uint16_t>(sign | exponent), significand};
    }

public:
    void Remember(TFields f) { m_previous = f; }

private:
    std::mt19937_64 m_random;
    TFields m_previous{0x3FFF, kLeadingBit};
};

constexpr int kRandomOperations = 2'000'000;

class SoftExtendedAgainstHardware : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::kHardwareExtended) {
            GTEST_SKIP() << "this processor's long double is not the 80-bit format";
        }
    }
};

// One binary operation on many operand pairs; the first few differences are reported.
template <typename TSoftOperation, typename THardOperation>
void CompareBinary(const char* name, std::uint64_t seed, TSoftOperation soft, THardOperation hard) {
    TOperandSource source(seed);
    int failures = 0;
    for (int i = 0; i < kRandomOperations && failures < 5; ++i) {
        const TFields a = source.Next();
        source.Remember(a);
        const TFields b = source.Next();
        const TSoftExtended result =
            soft(TSoftExtended::FromFields(a.SignAndExponent, a.Significand),
                 TSoftExtended::FromFields(b.SignAndExponent, b.Significand));
        const long double expected = hard(HardwareFrom(a), HardwareFrom(b));
        if (!SameResult(result, expected)) {
            ++failures;
            ADD_FAILURE() << name << " of " << Describe(a) << " and " << Describe(b) << ": "
                          << Describe(FieldsOf(result)) << " instead of "
                          << Describe(FieldsOf(expected));
        }
    }
}

TEST_F(SoftExtendedAgainstHardware, SumsDifferencesProductsAndQuotients) {
    CompareBinary(
        "sum", 1, [](auto a, auto b) { return a + b; },
        [](long double a, long double b) { return a + b; });
    CompareBinary(
        "difference", 2, [](auto a, auto b) { return a - b; },
        [](long double a, long double b) { return a - b; });
    CompareBinary(
        "product", 3, [](auto a, auto b) { return a * b; },
        [](long double a, long double b) { return a * b; });
    CompareBinary(
        "quotient", 4, [](auto a, auto b) { return a / b; },
        [](long double a, long double b) { return a / b; });
}

TEST_F(SoftExtendedAgainstHardware, ComparisonsAgree) {
    CompareBinary(
        "ordering", 5,
        [](auto a, auto b) {
            return TSoftExtended((a < b) * 1 + (a == b) * 2 + (a > b) * 4 + (a <= b) * 8 +
                                 (a >= b) * 16);
        },
        [](long double a, long double b) {
            return static_cast<long double>((a < b) * 1 + (a == b) * 2 + (a > b) * 4 +
                                            (a <= b) * 8 + (a >= b) * 16);
        });
}

TEST_F(SoftExtendedAgainstHardware, RootsAndWholeNumbers) {
    TOperandSource source(6);
    int failures = 0;
    for (int i = 0; i < kRandomOperations && failures < 5; ++i) {
        const TFields f = source.Next();
        const TSoftExtended soft = TSoftExtended::FromFields(f.SignAndExponent, f.Significand);
        const long double hard = HardwareFrom(f);
        const struct {
            const char* Name;
            TSoftExtended Soft;
            long double Hard;
        } results[] = {
            {"sqrt", Sqrt(soft), std::sqrt(hard)},
            {"trunc", Trunc(soft), std::trunc(hard)},
            {"floor", Floor(soft), std::floor(hard)},
            {"ceil", Ceil(soft), std::ceil(hard)},
        };
        for (const auto& r : results) {
            if (!SameResult(r.Soft, r.Hard)) {
                ++failures;
                ADD_FAILURE() << r.Name << " of " << Describe(f) << ": "
                              << Describe(FieldsOf(r.Soft)) << " instead of "
                              << Describe(FieldsOf(r.Hard));
            }
        }
    }
}

TEST_F(SoftExtendedAgainstHardware, ConversionsFromAndToDoublesAndIntegers) {
    TOperandSource source(7);
    int failures = 0;
    for (int i = 0; i < kRandomOperations && failures < 5; ++i) {
        // Any double's bits, any 64-bit integer, and extended values around the double's range.
        const auto doubleBits = source.Raw();
        double d = 0;
        std::memcpy(&d, &doubleBits, sizeof d);
        const auto integer = static_cast<std::int64_t>(source.Raw() >> source.Below(64));
        TFields f = source.Next();
        if (source.Below(2)) {
            // The double's normal and subnormal range, and beyond it: 2^-1130 .. 2^1030.
            f.SignAndExponent = static_cast<std::uint16_t>((f.SignAndExponent & 0x8000) |
                                                           (16383 - 1130 + source.Below(2160)));
            f.Significand |= kLeadingBit;
        }
        const TSoftExtended soft = TSoftExtended::FromFields(f.SignAndExponent, f.Significand);
        const long double hard = HardwareFrom(f);
        const double softDouble = static_cast<double>(soft);
        const double hardDouble = static_cast<double>(hard);
        const bool sameDouble = std::isnan(hardDouble)
                                    ? std::isnan(softDouble)
                                    : engine::BitCast<std::uint64_t>(softDouble) ==
                                          engine::BitCast<std::uint64_t>(hardDouble);
        const bool sameFromDouble = SameResult(TSoftExtended(d), static_cast<long double>(d));
        const bool sameFromInteger =
            SameResult(TSoftExtended(integer), static_cast<long double>(integer));
        // Truncation to an integer is defined only inside the 64-bit range.
        const bool inRange = std::isfinite(hard) && std::fabs(hard) < 9.2e18L;
        const bool sameInteger =
            !inRange || static_cast<std::int64_t>(soft) == static_cast<std::int64_t>(hard);
        if (!(sameDouble && sameFromDouble && sameFromInteger && sameInteger)) {
            ++failures;
            ADD_FAILURE() << "conversions of " << Describe(f) << ", double bits " << doubleBits
                          << ", integer " << integer << ": to double " << sameDouble
                          << ", from double " << sameFromDouble << ", from integer "
                          << sameFromInteger << ", to integer " << sameInteger;
        }
    }
}

}  // namespace
