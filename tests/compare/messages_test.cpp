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
    {"bezels with the comma's list", [] { compare::ParseBezels("1;2;3", ','); },
     "Invalid --bezel '1;2;3': expected MM or L;T;R;B in millimetres",
     "<Invalid --bezel '1;2;3': <expected MM or L;T;R;B in millimetres>>"},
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
