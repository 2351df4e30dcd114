// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/elementary.h"

#include <cstdint>

#include "engine/extended.h"

namespace engine {
namespace {

// The constants as the format's fields (sign and biased exponent, significand), each the
// nearest value to the real constant; the "Low" parts are the real constant minus the rounded
// one, rounded again, so that hi + lo carries about 128 bits.
TExtended PiHigh() { return ExtendedFromFields(0x4000, 0xC90FDAA22168C235); }
TExtended PiLow() { return ExtendedFromFields(0xBFBE, 0xECE675D1FC8F8CBB); }  // -5.0166e-20
TExtended HalfPiHigh() { return ExtendedFromFields(0x3FFF, 0xC90FDAA22168C235); }
TExtended HalfPiLow() { return ExtendedFromFields(0xBFBD, 0xECE675D1FC8F8CBB); }  // -2.5083e-20
TExtended RadiansPerDegreeHigh() { return ExtendedFromFields(0x3FF9, 0x8EFA351294E9C8AE); }
TExtended RadiansPerDegreeLow() {
    return ExtendedFromFields(0x3FB5, 0xEC5F66E9485C4D90);  // 9.7761e-23
}
TExtended DegreesPerRadianHigh() { return ExtendedFromFields(0x4004, 0xE52EE0D31E0FBDC3); }
TExtended DegreesPerRadianLow() {
    return ExtendedFromFields(0x3FC0, 0xA97537F40D257D73);  // 1.4354e-19
}

// The quiet NaN the reductions give beyond their range.
TExtended NotANumber() { return ExtendedFromFields(0x7FFF, 0xC000000000000000); }

// pi/2 in three parts for the reduction of radians: the first 32 bits, the next 32 bits (their
// products with a quadrant count below 2^32 are exact), and the rest rounded to the format.
TExtended HalfPiPart1() { return ExtendedFromFields(0x3FFF, 0xC90FDAA200000000); }
TExtended HalfPiPart2() { return ExtendedFromFields(0x3FDD, 0x85A308D000000000); }
TExtended HalfPiPart3() { return ExtendedFromFields(0x3FBF, 0xC4C6628B80DC1CD1); }

// Beyond these the reductions are no longer exact, and the functions return NaN: 2^31 quarter
// turns in radians, 2^62 degrees (below it 90 k and the remainder are exact).
constexpr std::int64_t kLargestRadianQuadrant = std::int64_t{1} << 31;
constexpr double kLargestDegrees = 4611686018427387904.0;  // 2^62

// Terms of the series. For |r| <= pi/4 (a little more after a rounded reduction) the first term
// left out of sin and cos, r^24/24!, lies below 2^-80 of the result; after the halvings
// |x| <= 0.1 and the first term left out of atan, x^25/25, lies below 2^-80 of x.
constexpr int kSineCosineTerms = 12;
constexpr int kArctangentTerms = 12;
constexpr double kSeriesLimit = 0.1;

// sin r for |r| <= about pi/4: r (1 - r^2/(2.3) (1 - r^2/(4.5) (1 - ...))), innermost first.
TExtended SineKernel(TExtended r) {
    const TExtended r2 = r * r;
    TExtended s = 1;
    for (int k = kSineCosineTerms; k >= 1; --k) {
        s = 1 - r2 / TExtended((2 * k) * (2 * k + 1)) * s;
    }
    return r * s;
}

// cos r for |r| <= about pi/4: 1 - r^2/(1.2) (1 - r^2/(3.4) (1 - ...)).
TExtended CosineKernel(TExtended r) {
    const TExtended r2 = r * r;
    TExtended c = 1;
    for (int k = kSineCosineTerms; k >= 1; --k) {
        c = 1 - r2 / TExtended((2 * k - 1) * (2 * k)) * c;
    }
    return c;
}

// atan x for 0 <= x <= 1: halvings of the angle, atan(x) = 2 atan(x / (1 + sqrt(1 + x^2))),
// until x <= 0.1 (at most three from 1), then the series x (1 - x^2 (1/3 - x^2 (1/5 - ...)))
// and the doublings back, which are exact. Small arguments skip the halvings and their
// roundings.
TExtended ArctangentKernel(TExtended x) {
    int halvings = 0;
    while (x > kSeriesLimit) {
        x = x / (1 + Sqrt(1 + x * x));
        ++halvings;
    }
    const TExtended t = x * x;
    TExtended s = TExtended(1) / (2 * kArctangentTerms + 1);
    for (int n = kArctangentTerms - 1; n >= 0; --n) {
        s = TExtended(1) / (2 * n + 1) - t * s;
    }
    return TExtended(1 << halvings) * (x * s);
}

// An angle reduced to a quarter turn: the whole quadrants (0 to 3) and what is left, in
// radians, with |Remainder| <= about pi/4.
struct TReduced {
    int Quadrant = 0;
    TExtended Remainder = 0;
    bool Valid = false;
};

// The nearest whole number of a value (ties away from zero do not matter here: either
// neighbour leaves a remainder the series handle).
TExtended NearestWhole(TExtended x) { return Floor(x + TExtended(0.5)); }

TReduced ReduceRadians(TExtended x) {
    TReduced reduced;
    if (!IsFinite(x)) return reduced;
    const TExtended k = NearestWhole(x / HalfPiHigh());
    if (!(Abs(k) < TExtended(kLargestRadianQuadrant))) return reduced;
    reduced.Remainder = ((x - k * HalfPiPart1()) - k * HalfPiPart2()) - k * HalfPiPart3();
    reduced.Quadrant = static_cast<int>(static_cast<std::int64_t>(k) & 3);
    reduced.Valid = true;
    return reduced;
}

TReduced ReduceDegrees(TExtended degrees) {
    TReduced reduced;
    if (!IsFinite(degrees) || !(Abs(degrees) < TExtended(kLargestDegrees))) return reduced;
    const TExtended k = NearestWhole(degrees / 90);
    // Exact: 90 k is a whole number, a multiple of the last place of any value below 2^63,
    // and the difference is smaller than the value.
    const TExtended left = degrees - 90 * k;
    reduced.Remainder = RadiansFromDegrees(left);
    reduced.Quadrant = static_cast<int>(static_cast<std::int64_t>(k) & 3);
    reduced.Valid = true;
    return reduced;
}

TExtended SineOf(const TReduced& a) {
    if (!a.Valid) return NotANumber();
    switch (a.Quadrant) {
        case 0:
            return SineKernel(a.Remainder);
        case 1:
            return CosineKernel(a.Remainder);
        case 2:
            return -SineKernel(a.Remainder);
        default:
            return -CosineKernel(a.Remainder);
    }
}

TExtended CosineOf(const TReduced& a) {
    if (!a.Valid) return NotANumber();
    switch (a.Quadrant) {
        case 0:
            return CosineKernel(a.Remainder);
        case 1:
            return -SineKernel(a.Remainder);
        case 2:
            return -CosineKernel(a.Remainder);
        default:
            return SineKernel(a.Remainder);
    }
}

// tan is periodic in half turns: sin r / cos r, or -cos r / sin r a quarter turn on.
TExtended TangentOf(const TReduced& a) {
    if (!a.Valid) return NotANumber();
    if (a.Quadrant % 2 == 0) return SineKernel(a.Remainder) / CosineKernel(a.Remainder);
    return -CosineKernel(a.Remainder) / SineKernel(a.Remainder);
}

}  // namespace

TExtended Pi() { return PiHigh(); }
TExtended HalfPi() { return HalfPiHigh(); }

TExtended RadiansFromDegrees(TExtended degrees) {
    return degrees * RadiansPerDegreeHigh() + degrees * RadiansPerDegreeLow();
}

TExtended DegreesFromRadians(TExtended radians) {
    return radians * DegreesPerRadianHigh() + radians * DegreesPerRadianLow();
}

TExtended Sin(TExtended x) { return SineOf(ReduceRadians(x)); }
TExtended Cos(TExtended x) { return CosineOf(ReduceRadians(x)); }
TExtended Tan(TExtended x) { return TangentOf(ReduceRadians(x)); }

TExtended SinDegrees(TExtended degrees) { return SineOf(ReduceDegrees(degrees)); }
TExtended CosDegrees(TExtended degrees) { return CosineOf(ReduceDegrees(degrees)); }
TExtended TanDegrees(TExtended degrees) { return TangentOf(ReduceDegrees(degrees)); }

TExtended Atan(TExtended x) {
    if (IsNaN(x)) return x;
    if (SignBit(x)) return -Atan(-x);
    if (IsInf(x)) return HalfPiHigh();
    if (x <= 1) return ArctangentKernel(x);
    // pi/2 - atan(1/x), with pi/2's low part added last.
    return (HalfPiHigh() - ArctangentKernel(1 / x)) + HalfPiLow();
}

TExtended Atan2(TExtended y, TExtended x) {
    if (IsNaN(x) || IsNaN(y)) return x + y;
    const bool xNegative = SignBit(x);
    const TExtended ay = Abs(y);
    const TExtended ax = Abs(x);
    TExtended angle = 0;
    if (ay == 0) {
        angle = xNegative ? PiHigh() : TExtended(0);
    } else if (ax == 0) {
        angle = HalfPiHigh();
    } else if (IsInf(ay) && IsInf(ax)) {
        angle = (xNegative ? 3 : 1) * (PiHigh() / 4);
    } else if (IsInf(ay)) {
        angle = HalfPiHigh();
    } else if (IsInf(ax)) {
        angle = xNegative ? PiHigh() : TExtended(0);
    } else if (ay <= ax) {
        // The smaller magnitude over the larger lies in [0, 1].
        const TExtended t = ArctangentKernel(ay / ax);
        angle = xNegative ? (PiHigh() - t) + PiLow() : t;
    } else {
        const TExtended u = ArctangentKernel(ax / ay);
        angle = xNegative ? (HalfPiHigh() + u) + HalfPiLow() : (HalfPiHigh() - u) + HalfPiLow();
    }
    return SignBit(y) ? -angle : angle;
}

TExtended AtanDegrees(TExtended x) { return DegreesFromRadians(Atan(x)); }
TExtended Atan2Degrees(TExtended y, TExtended x) { return DegreesFromRadians(Atan2(y, x)); }

}  // namespace engine
