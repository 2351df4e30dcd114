// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The messages of a comparison's errors in parts: fixed texts a face can translate, and what
// was typed, which stands as it is.

#include "compare/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "compare/comparison.h"
#include "compare/display_argument.h"
#include "compare/figure_options.h"
#include "engine/errors.h"

namespace {

struct TFailure {
    const char* name;
    std::function<void()> run;
    // What orvalen-compare says, and the message with every fixed text put in brackets.
    const char* english;
    const char* bracketed;
};

void Display(const char* text) {
    compare::ComputeDisplay(compare::ParseDisplay(text, '.'), compare::TSettings('.', 25));
}

const TFailure kFailures[] = {
    {"not a number", [] { Display("x@4:3"); }, "'x' is not a valid floating point value",
     "<'x' is not a valid floating point value>"},
    {"unit", [] { Display("55ft"); }, "Invalid unit in '55ft': 'ft' is not in, cm or mm",
     "<Invalid unit in '55ft': 'ft' is not in, cm or mm>"},
    {"zero ratio", [] { Display("55@0:9"); }, "Invalid ratio in '55@0:9': the ratio is zero",
     "<Invalid ratio in '55@0:9': <the ratio is zero>>"},
    {"a place typed stays as typed", [] { Display("55@%1"); },
     "Invalid ratio in '55@%1': expected W:H, a decimal or a resolution WxH",
     "<Invalid ratio in '55@%1': <expected W:H, a decimal or a resolution WxH>>"},
    {"negative ratio", [] { Display("55@-16:9"); },
     "Invalid ratio in '55@-16:9': the ratio is negative",
     "<Invalid ratio in '55@-16:9': <the ratio is negative>>"},
    {"infinite ratio", [] { Display("55@16:0"); },
     "Invalid ratio in '55@16:0': the ratio is not finite",
     "<Invalid ratio in '55@16:0': <the ratio is not finite>>"},
    {"ratio out of range", [] { Display("55@101:1"); },
     "Invalid ratio in '55@101:1': the ratio must lie between 1:100 and 100:1",
     "<Invalid ratio in '55@101:1': <the ratio must lie between 1:100 and 100:1>>"},
    {"ratio not read", [] { Display("55@wide"); },
     "Invalid ratio in '55@wide': expected W:H, a decimal or a resolution WxH",
     "<Invalid ratio in '55@wide': <expected W:H, a decimal or a resolution WxH>>"},
    {"ratio missing", [] { Display("55@"); },
     "Invalid ratio in '55@': the ratio is missing after the @",
     "<Invalid ratio in '55@': <the ratio is missing after the @>>"},
    {"resolution", [] { Display("27@0x1440"); },
     "Invalid resolution in '27@0x1440': width and height must be whole numbers of pixels from 1 "
     "to 1000000000",
     "<Invalid resolution in '27@0x1440': width and height must be whole numbers of pixels from "
     "1 to 1000000000>"},
    {"radius without R", [] { Display("34/1800"); },
     "Invalid curve radius in '34/1800': expected the radius in millimetres followed by R, as in "
     "1800R",
     "<Invalid curve radius in '34/1800': <expected the radius in millimetres followed by R, as "
     "in 1800R>>"},
    {"radius zero", [] { Display("34/0R"); },
     "Invalid curve radius in '34/0R': the curve radius must exceed the width divided by pi (less "
     "than half a circle)",
     "<Invalid curve radius in '34/0R': <the curve radius must exceed the width divided by pi "
     "(less than half a circle)>>"},
    {"radius too tight for the width", [] { Display("34@21:9/100R"); },
     "Invalid curve radius in '34@21:9/100R': the curve radius must exceed the width divided by pi "
     "(less than half a circle)",
     "<Invalid curve radius in '34@21:9/100R': <the curve radius must exceed the width divided by "
     "pi (less than half a circle)>>"},
    {"diagonal too large in centimetres",
     [] {
         compare::ComputeDisplay(compare::ParseDisplay("3e8cm", '.'), compare::TSettings('.', 25));
     },
     "Diagonal too large: the limit is 214748364 centimetres",
     "<Diagonal too large: the limit is 214748364 <centimetres>>"},
    {"beyond 2^63 mm", [] { Display("1e18"); }, "Invalid floating point operation",
     "<Invalid floating point operation>"},
    {"no display", [] { compare::Compare({}, compare::TSettings()); }, "No display given",
     "<No display given>"},
    {"too many displays",
     [] { compare::Compare(std::vector<std::string>(65, "27"), compare::TSettings()); },
     "65 displays given: at most 64 can be compared",
     "<65 displays given: at most 64 can be compared>"},
    {"distance below zero", [] { compare::ParseDistance("-1m", '.', 25); },
     "Invalid --distance '-1m': the viewing distance must be a length above zero",
     "<Invalid --distance '-1m': <the viewing distance must be a length above zero>>"},
    {"distance without unit", [] { compare::ParseDistance("80", '.', 25); },
     "Invalid --distance '80': the distance needs a unit: mm, cm, m or in",
     "<Invalid --distance '80': <the distance needs a unit: mm, cm, m or in>>"},
    {"distance not read", [] { compare::ParseDistance("80ft", '.', 25); },
     "Invalid --distance '80ft': expected a number followed by mm, cm, m or in",
     "<Invalid --distance '80ft': <expected a number followed by mm, cm, m or in>>"},
    {"angle", [] { compare::ParseAngle("180", '.'); },
     "Invalid --angle '180': the viewing angle must lie between 0 and 180 degrees, both excluded",
     "<Invalid --angle '180': <the viewing angle must lie between 0 and 180 degrees, both "
     "excluded>>"},
    {"angle not read", [] { compare::ParseAngle("wide", '.'); },
     "Invalid --angle 'wide': expected a number of degrees",
     "<Invalid --angle 'wide': <expected a number of degrees>>"},
    {"bezel below zero", [] { compare::ParseBezels("5,5,-1,5", '.'); },
     "Invalid --bezel '5,5,-1,5': a bezel must be a length of zero or more millimetres",
     "<Invalid --bezel '5,5,-1,5': <a bezel must be a length of zero or more millimetres>>"},
    {"distance out of range", [] { compare::ParseDistance("1e308m", '.', 25); },
     "Invalid --distance '1e308m': the viewing distance is out of range (the limit is 2147483647 "
     "millimetres)",
     "<Invalid --distance '1e308m': <the viewing distance is out of range (the limit is "
     "2147483647 millimetres)>>"},
    {"angle out of range", [] { compare::ParseAngle("1e-7", '.'); },
     "Invalid --angle '1e-7': the viewing angle is out of range (the smallest is 0.000001 "
     "degrees)",
     "<Invalid --angle '1e-7': <the viewing angle is out of range (the smallest is 0.000001 "
     "degrees)>>"},
    {"bezel out of range", [] { compare::ParseBezels("5,5,2147483648,5", '.'); },
     "Invalid --bezel '5,5,2147483648,5': a bezel is out of range (the limit is 2147483647 "
     "millimetres)",
     "<Invalid --bezel '5,5,2147483648,5': <a bezel is out of range (the limit is 2147483647 "
     "millimetres)>>"},
    {"gap out of range", [] { compare::ParseGap("9e307", '.'); },
     "Invalid --gap '9e307': the gap is out of range (the limit is 2147483647 millimetres)",
     "<Invalid --gap '9e307': <the gap is out of range (the limit is 2147483647 millimetres)>>"},
    {"a gap held by a face, out of range",
     [] {
         compare::TSettings settings;
         settings.Figures.Gap = 1e300;
         compare::Compare({"27"}, settings);
     },
     "The gap is out of range (the limit is 2147483647 millimetres)",
     "<the gap is out of range (the limit is 2147483647 millimetres)>"},
    {"radius out of range", [] { Display("34/1e400R"); },
     "Invalid curve radius in '34/1e400R': the curve radius is out of range (the limit is "
     "2147483647 millimetres)",
     "<Invalid curve radius in '34/1e400R': <the curve radius is out of range (the limit is "
     "2147483647 millimetres)>>"},
    {"radius infinite", [] { Display("34/infR"); },
     "Invalid curve radius in '34/infR': the curve radius is out of range (the limit is "
     "2147483647 millimetres)",
     "<Invalid curve radius in '34/infR': <the curve radius is out of range (the limit is "
     "2147483647 millimetres)>>"},
    {"bezels with the comma's list", [] { compare::ParseBezels("1;2;3", ','); },
     "Invalid --bezel '1;2;3': expected MM or L;T;R;B in millimetres",
     "<Invalid --bezel '1;2;3': <expected MM or L;T;R;B in millimetres>>"},
    // The engine's own errors give compare's rule phrases as sentences, the capital added after
    // translation (so not to the bracket).
    {"engine: distance", [] { throw engine::InvalidViewingDistance(); },
     "The viewing distance must be a length above zero",
     "<the viewing distance must be a length above zero>"},
    {"engine: curve radius", [] { throw engine::InvalidCurveRadius(); },
     "The curve radius must exceed the width divided by pi (less than half a circle)",
     "<the curve radius must exceed the width divided by pi (less than half a circle)>"},
    {"engine: angle", [] { throw engine::InvalidViewingAngle(); },
     "The viewing angle must lie between 0 and 180 degrees, both excluded",
     "<the viewing angle must lie between 0 and 180 degrees, both excluded>"},
    {"engine: bezel", [] { throw engine::InvalidBezel(); },
     "A bezel must be a length of zero or more millimetres",
     "<a bezel must be a length of zero or more millimetres>"},
    {"engine: aspect ratio", [] { throw engine::InvalidAspectRatio(); },
     "The aspect ratio must be a number above zero",
     "<The aspect ratio must be a number above zero>"},
};

// Every fixed text of the message, its arguments' too.
void FixedTexts(const engine::TMessage& message, std::vector<std::string>& texts) {
    if (message.Verbatim) return;
    texts.push_back(message.Text);
    for (const engine::TMessage& argument : message.Arguments) FixedTexts(argument, texts);
}

TEST(Messages, AreMadeOfTheListedTexts) {
    const std::vector<const char*>& listed = compare::wording::MessageTexts();
    for (const TFailure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        try {
            failure.run();
            ADD_FAILURE() << "no error";
        } catch (const engine::Error& e) {
            EXPECT_EQ(std::string(e.what()), failure.english);
            EXPECT_EQ(engine::RenderedMessage(e.Message()), failure.english);
            EXPECT_EQ(engine::RenderedMessage(e.Message(),
                                              [](const std::string& t) { return "<" + t + ">"; }),
                      failure.bracketed);
            std::vector<std::string> texts;
            FixedTexts(e.Message(), texts);
            EXPECT_FALSE(texts.empty());
            for (const std::string& text : texts) {
                EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const char* l) {
                    return text == l;
                })) << text;
            }
        }
    }
}

TEST(Messages, ListEachTextOnce) {
    std::vector<std::string> listed(compare::wording::MessageTexts().begin(),
                                    compare::wording::MessageTexts().end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
}

struct TCapitalCase {
    const char* name;
    const char* translation;
    const char* expected;
};

// UTF-8 spelt out, so that the bytes the capital changes are seen.
const TCapitalCase kCapitalCases[] = {
    {"small ASCII letter", "a borda %1", "A borda x"},
    {"a with circumflex", "\xC3\xA2ngulo %1", "\xC3\x82ngulo x"},
    {"e with acute", "\xC3\xA9 %1", "\xC3\x89 x"},
    {"c with cedilla", "\xC3\xA7%1", "\xC3\x87x"},
    {"thorn, the last with a capital", "\xC3\xBE%1", "\xC3\x9Ex"},
    {"division sign among them", "\xC3\xB7 %1", "\xC3\xB7 x"},
    {"y with diaeresis, its capital elsewhere", "\xC3\xBF%1", "\xC3\xBFx"},
    {"sharp s, no capital", "\xC3\x9F%1", "\xC3\x9Fx"},
    {"capital already", "\xC3\x82ngulo %1", "\xC3\x82ngulo x"},
    {"a quote first", "'%1' b", "'x' b"},
    {"a place first: what fills it stands", "%1 b", "x b"},
    {"a lone lead byte", "\xC3", "\xC3"},
    {"empty", "", ""},
};

TEST(Messages, SentencesTakeTheirCapitalAfterTranslation) {
    const engine::TMessage phrase = engine::Fixed("phrase %1", {engine::Verbatim("x")});
    for (const TCapitalCase& c : kCapitalCases) {
        SCOPED_TRACE(c.name);
        const auto translate = [&](const std::string&) { return std::string(c.translation); };
        EXPECT_EQ(engine::RenderedMessage(engine::Sentence(phrase), translate), c.expected);
    }
    // Only a sentence: the phrase itself, and one filling a place, keep their small letter.
    EXPECT_EQ(engine::RenderedMessage(phrase), "phrase x");
    EXPECT_EQ(engine::RenderedMessage(engine::Sentence(phrase)), "Phrase x");
    EXPECT_EQ(engine::RenderedMessage(engine::Fixed("%1", {phrase})), "phrase x");
}

TEST(Messages, PlacesAreFilledOnce) {
    // A translation may put the places in another order; what fills one is never read again.
    const engine::TMessage message = engine::Fixed(
        "%1 and %2, 100%", {engine::Verbatim("%2"), engine::Fixed("x%1", {engine::Verbatim("y")})});
    EXPECT_EQ(engine::RenderedMessage(message), "%2 and xy, 100%");
    EXPECT_EQ(engine::RenderedMessage(message,
                                      [](const std::string& t) {
                                          return t == "x%1" ? std::string("%1x") : "%2 %1 %3";
                                      }),
              "yx %2 %3");
    // A message given whole stands as it is.
    EXPECT_EQ(engine::RenderedMessage(engine::Error("50% %1").Message(),
                                      [](const std::string&) { return std::string("no"); }),
              "50% %1");
}

}  // namespace
