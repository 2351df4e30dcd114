// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/elementary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/constants/constants.hpp>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "decimal_reference.h"
#include "engine/extended.h"

namespace {

using engine::TExtended;
using reference::TReference;

// The functions stay within this many units of the extended format's last place of the exact
// value, and within one unit of a double's once rounded to double (the figures are doubles).
constexpr double kLargestExtendedUlps = 4;
constexpr double kLargestDoubleUlps = 1;
// Random arguments per function; few enough for the cross builds' emulators.
constexpr int kRandomArguments = 3000;

const TReference kPi = boost::math::constants::pi<TReference>();

TReference DegreesToRadians(const TReference& x) { return x * kPi / 180; }

// Random arguments with all 64 bits of the format in use: a double divided by 7.
class TArguments {
public:
    // Uniform in [-limit, limit].
    TExtended Uniform(double limit) {
        return TExtended(std::uniform_real_distribution<double>(-limit, limit)(m_random)) / 7;
    }
    // Magnitudes spread evenly over the decades from 10^lowest to 10^highest, either sign.
    TExtended Decades(double lowest, double highest) {
        const double exponent = std::uniform_real_distribution<double>(lowest, highest)(m_random);
        const double sign = (m_random() & 1) != 0 ? -1.0 : 1.0;
        return TExtended(sign * 7 * std::pow(10.0, exponent)) / 7;
    }

private:
    std::mt19937_64 m_random{20261217};
};

struct TAccuracy {
    double ExtendedUlps = 0;
    double DoubleUlps = 0;
    std::string Worst;
};

void Measure(TAccuracy& accuracy, const std::string& argument, TExtended value,
             const TReference& exact) {
    const double extendedUlps = reference::ExtendedUlpsFrom(value, exact);
    const double doubleUlps = reference::DoubleUlpsFrom(static_cast<double>(value), exact);
    if (extendedUlps > accuracy.ExtendedUlps) {
        accuracy.ExtendedUlps = extendedUlps;
        accuracy.Worst = argument;
    }
    accuracy.DoubleUlps = std::max(accuracy.DoubleUlps, doubleUlps);
}

void ExpectAccurate(const std::string& name, const TAccuracy& accuracy) {
    SCOPED_TRACE(name);
    std::printf("%-14s max %.3f extended ulps (at %s), %.3f double ulps\n", name.c_str(),
                accuracy.ExtendedUlps, accuracy.Worst.c_str(), accuracy.DoubleUlps);
    EXPECT_LE(accuracy.ExtendedUlps, kLargestExtendedUlps) << "worst at " << accuracy.Worst;
    EXPECT_LE(accuracy.DoubleUlps, kLargestDoubleUlps);
}

std::string Text(TExtended x) { return reference::FromExtended(x).str(25); }

// One function of one argument against its reference, over a generator of arguments.
struct TUnaryCase {
    const char* Name;
    std::function<TExtended(TExtended)> Function;
    std::function<TReference(const TReference&)> Exact;
    std::function<TExtended(TArguments&)> Argument;
};

TEST(ElementaryFunctions, StayWithinAFewUlpsOfTheFiftyDigitReference) {
    using boost::multiprecision::atan;
    using boost::multiprecision::cos;
    using boost::multiprecision::sin;
    using boost::multiprecision::tan;
    const TUnaryCase cases[] = {
        {"Sin", engine::Sin, [](const TReference& x) { return TReference(sin(x)); },
         [](TArguments& a) { return a.Uniform(4 * 3.14159); }},
        {"Sin small", engine::Sin, [](const TReference& x) { return TReference(sin(x)); },
         [](TArguments& a) { return a.Decades(-12, 0); }},
        {"Cos", engine::Cos, [](const TReference& x) { return TReference(cos(x)); },
         [](TArguments& a) { return a.Uniform(4 * 3.14159); }},
        {"Cos small", engine::Cos, [](const TReference& x) { return TReference(cos(x)); },
         [](TArguments& a) { return a.Decades(-12, 0); }},
        {"Tan", engine::Tan, [](const TReference& x) { return TReference(tan(x)); },
         [](TArguments& a) { return a.Uniform(4 * 3.14159); }},
        {"Atan", engine::Atan, [](const TReference& x) { return TReference(atan(x)); },
         [](TArguments& a) { return a.Decades(-12, 12); }},
        {"SinDegrees", engine::SinDegrees,
         [](const TReference& x) { return TReference(sin(DegreesToRadians(x))); },
         [](TArguments& a) { return a.Uniform(720); }},
        {"CosDegrees", engine::CosDegrees,
         [](const TReference& x) { return TReference(cos(DegreesToRadians(x))); },
         [](TArguments& a) { return a.Uniform(720); }},
        {"TanDegrees", engine::TanDegrees,
         [](const TReference& x) { return TReference(tan(DegreesToRadians(x))); },
         [](TArguments& a) { return a.Uniform(720); }},
        {"TanDegrees small", engine::TanDegrees,
         [](const TReference& x) { return TReference(tan(DegreesToRadians(x))); },
         [](TArguments& a) { return a.Decades(-9, 1); }},
        {"AtanDegrees", engine::AtanDegrees,
         [](const TReference& x) { return TReference(atan(x) * 180 / kPi); },
         [](TArguments& a) { return a.Decades(-12, 12); }},
    };
    for (const auto& c : cases) {
        TArguments arguments;
        TAccuracy accuracy;
        for (int i = 0; i < kRandomArguments; ++i) {
            const TExtended x = c.Argument(arguments);
            Measure(accuracy, Text(x), c.Function(x), c.Exact(reference::FromExtended(x)));
        }
        ExpectAccurate(c.Name, accuracy);
    }
}

TEST(ElementaryFunctions, Atan2StaysWithinAFewUlpsInEveryQuadrant) {
    TArguments arguments;
    TAccuracy radians;
    TAccuracy degrees;
    for (int i = 0; i < kRandomArguments; ++i) {
        const TExtended y = arguments.Decades(-6, 9);
        const TExtended x = arguments.Decades(-6, 9);
        const TReference exact =
            boost::multiprecision::atan2(reference::FromExtended(y), reference::FromExtended(x));
        const std::string argument = Text(y) + ", " + Text(x);
        Measure(radians, argument, engine::Atan2(y, x), exact);
        Measure(degrees, argument, engine::Atan2Degrees(y, x), TReference(exact * 180 / kPi));
    }
    ExpectAccurate("Atan2", radians);
    ExpectAccurate("Atan2Degrees", degrees);
}

TEST(ElementaryFunctions, ConstantsAreTheNearestValuesOfTheFormat) {
    // Half a unit of the last place of pi and of pi/2: 2^-63 and 2^-64 times 2^... below one.
    EXPECT_LE(reference::ExtendedUlpsFrom(engine::Pi(), kPi), 0.5);
    EXPECT_LE(reference::ExtendedUlpsFrom(engine::HalfPi(), TReference(kPi / 2)), 0.5);
    EXPECT_LE(reference::ExtendedUlpsFrom(engine::RadiansFromDegrees(1), TReference(kPi / 180)),
              0.5);
    EXPECT_LE(reference::ExtendedUlpsFrom(engine::DegreesFromRadians(1), TReference(180 / kPi)),
              0.5);
}

// The header's worked values, and the values whose exactness the degree reduction promises.
struct TWorkedCase {
    const char* Name;
    TExtended Value;
    double Expected;
};

TEST(ElementaryFunctions, WorkedValuesOfTheHeader) {
    const TWorkedCase cases[] = {
        {"Atan(1) is pi/4", engine::Atan(1), 0.7853981633974483},
        {"Atan2Degrees(1, -1)", engine::Atan2Degrees(1, -1), 135},
        {"Atan2Degrees(-1, -1)", engine::Atan2Degrees(-1, -1), -135},
        {"Atan2Degrees(+0, -1) is a half turn", engine::Atan2Degrees(0, -1), 180},
        {"Atan2Degrees(1, 0) is a quarter turn", engine::Atan2Degrees(1, 0), 90},
        {"Atan2Degrees(0, 0)", engine::Atan2Degrees(0, 0), 0},
        {"SinDegrees(30)", engine::SinDegrees(30), 0.5},
        {"SinDegrees(90)", engine::SinDegrees(90), 1},
        {"CosDegrees(90) is exactly 0", engine::CosDegrees(90), 0},
        {"CosDegrees(-270) is exactly 0", engine::CosDegrees(-270), 0},
        {"CosDegrees(60)", engine::CosDegrees(60), 0.5},
        {"TanDegrees(45)", engine::TanDegrees(45), 1},
        {"TanDegrees(half an arcminute)", engine::TanDegrees(TExtended(0.5) / 60),
         0.00014544410535843506},
        {"Sin(0)", engine::Sin(0), 0},
        {"Cos(0)", engine::Cos(0), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(static_cast<double>(c.Value), c.Expected);
    }
}

TEST(ElementaryFunctions, ArgumentsBeyondTheReductionGiveNotANumber) {
    const TExtended infinity = engine::ExtendedFromFields(0x7FFF, std::uint64_t{1} << 63);
    ASSERT_TRUE(engine::IsInf(infinity));
    EXPECT_TRUE(engine::IsNaN(engine::Sin(infinity)));
    EXPECT_TRUE(engine::IsNaN(engine::CosDegrees(infinity)));
    EXPECT_TRUE(engine::IsNaN(engine::Tan(TExtended(1e300))));
    EXPECT_EQ(static_cast<double>(engine::AtanDegrees(infinity)), 90);
    EXPECT_EQ(static_cast<double>(engine::AtanDegrees(-infinity)), -90);
}

}  // namespace
