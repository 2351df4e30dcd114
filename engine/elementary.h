// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include "engine/extended.h"

// Trigonometric functions of the extended format, written once over its correctly rounded
// + - x / and square root, so that the x87 unit and the software type give the same result to
// the last bit on every processor (the C library's sinl and atanl differ between processors
// and between library versions, so they are never called).
//
// How they are computed:
//   Sin, Cos, Tan: the argument is reduced to r = x - k pi/2 with |r| <= pi/4 (Cody and
//     Waite: pi/2 in three parts, the first two short enough that k times them is exact),
//     then the Taylor series of sin r and cos r, nested so that each step divides by a small
//     whole number: sin r = r (1 - r^2/(2.3) (1 - r^2/(4.5) (1 - ...))), and the quadrant k
//     picks the sign and which of the two it is. Tan is the quotient of the two.
//   Atan: |x| > 1 becomes pi/2 - atan(1/|x|); then up to three halvings of the angle,
//     atan(x) = 2 atan(x / (1 + sqrt(1 + x^2))), bring |x| to at most 0.1, where the series
//     x - x^3/3 + x^5/5 - ... has converged to the format's precision after twelve terms.
//   Atan2: the ratio of the smaller magnitude to the larger one, and the quadrant.
//   The ...Degrees forms reduce whole turns and quadrants in degrees, where the subtraction
//     of 90 k is exact, before converting to radians; the conversions multiply by pi/180 or
//     180/pi held in two parts of the format (about 128 bits), so that the product's error is
//     little more than its one rounding.
// The results lie within a few units in the last place of the extended format (so within one
// of a double once rounded to it) for the arguments the viewing figures use: angles up to a
// few turns, ratios from 1e-12 to 1e12 (tests/engine/elementary_test.cpp measures it against a
// 50-digit reference). Beyond the reductions' exact range, |x| of 2^31 quarter turns in radians
// or 2^62 degrees, and for infinite arguments, Sin, Cos and Tan give NaN.
//
// Worked values (as doubles): Atan(1) = 0.7853981633974483 (pi/4),
// Atan2Degrees(1, -1) = 135, SinDegrees(30) = 0.5, TanDegrees(0.5 / 60) = 0.00014544410535843506.

namespace engine {

// pi and pi/2 rounded to the format (no tie can occur: pi is irrational).
// Pi() is 0x4000:C90FDAA22168C235, 3.14159265358979323851...
TExtended Pi();
TExtended HalfPi();

// x pi/180 and x 180/pi: x times the constant's two parts, added.
TExtended RadiansFromDegrees(TExtended degrees);
TExtended DegreesFromRadians(TExtended radians);

// In radians.
TExtended Sin(TExtended x);
TExtended Cos(TExtended x);
TExtended Tan(TExtended x);
// In (-pi/2, pi/2); Atan(+-infinity) is +-pi/2.
TExtended Atan(TExtended x);
// The angle of the point (x, y) in [-pi, pi], with the C library's conventions for zeros and
// infinities: Atan2(+0, -1) = pi, Atan2(-0, -1) = -pi, Atan2(1, 0) = pi/2, Atan2(0, 0) = 0.
TExtended Atan2(TExtended y, TExtended x);

// In degrees: sin 30 deg = 0.5, cos 90 deg = 0 exactly (the quadrant's reduction leaves 0),
// tan 45 deg = 1 within the format's precision.
TExtended SinDegrees(TExtended degrees);
TExtended CosDegrees(TExtended degrees);
TExtended TanDegrees(TExtended degrees);
TExtended AtanDegrees(TExtended x);
TExtended Atan2Degrees(TExtended y, TExtended x);

}  // namespace engine
