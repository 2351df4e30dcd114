// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The drawing window's client size under the frames of the common window managers, as
// measured on each of them (_NET_FRAME_EXTENTS: left, top, right, bottom), after the
// default run: the designed outer size 935 x 605, and a drawing that ends where display 2
// does, at 10 + 915 and 50 + 515.

#include "ui/frame_placement.h"

#include <gtest/gtest.h>

#include <QMargins>
#include <QSize>

namespace {

struct FrameCase {
    const char* name;
    QMargins frame;
    QSize content;
    QSize client;
};

constexpr QSize kDesignedOuter{935, 605};
constexpr QSize kDefaultDrawing{925, 565};

const FrameCase kFrameCases[] = {
    {"no window manager: the outer size is the client size", {}, kDefaultDrawing, {935, 605}},
    {"openbox's thin frame leaves the designed outer size",
     {1, 20, 1, 1},
     kDefaultDrawing,
     {933, 584}},
    {"xfwm4's frame leaves it too", {5, 29, 5, 5}, kDefaultDrawing, {925, 571}},
    {"mutter's 35-pixel title bar leaves it too", {0, 35, 0, 0}, kDefaultDrawing, {935, 570}},
    {"kwin's 41-pixel title bar grows the window by the one row missing",
     {0, 41, 0, 0},
     kDefaultDrawing,
     {935, 565}},
    {"side borders wider than the margin grow it by the columns missing",
     {6, 20, 6, 6},
     kDefaultDrawing,
     {925, 579}},
    {"a drawing larger than any outer size is held whole",
     {0, 41, 0, 0},
     {20010, 15050},
     {20010, 15050}},
    {"a frame larger than the window leaves the content", {600, 700, 600, 0}, {1, 1}, {1, 1}},
};

TEST(ClientSizeForFrame, KeepsTheDesignedOuterSizeWhereTheFrameLeavesRoomForTheDrawing) {
    for (const auto& c : kFrameCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::ClientSizeForFrame(kDesignedOuter, c.frame, c.content), c.client);
    }
}

}  // namespace
