// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The platform the program asks Qt for, and the icon it carries.

#include "desktop/desktop_integration.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <QIcon>
#include <optional>
#include <string>

namespace {

std::optional<std::string> Platform() {
    const char* value = ::getenv("QT_QPA_PLATFORM");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

struct PlatformCase {
    const char* name;
    std::optional<std::string> before;
    std::string after;
};

const PlatformCase kPlatformCases[] = {
    {"no choice: X11 first, then native Wayland", std::nullopt, "xcb;wayland"},
    {"an empty value is no choice", "", "xcb;wayland"},
    {"the user's choice of Wayland is left alone", "wayland", "wayland"},
    {"the user's choice of X11 is left alone", "xcb", "xcb"},
    {"any other choice is left alone", "offscreen", "offscreen"},
};

TEST(PlatformChoice, AsksForX11ThenWaylandUnlessTheUserChose) {
    for (const auto& c : kPlatformCases) {
        SCOPED_TRACE(c.name);
        if (c.before) {
            ::setenv("QT_QPA_PLATFORM", c.before->c_str(), 1);
        } else {
            ::unsetenv("QT_QPA_PLATFORM");
        }
        desktop::PreferX11Platform();
        EXPECT_EQ(Platform(), c.after);
    }
}

// The application comes up on the platform chosen before it was constructed.
TEST(PlatformChoice, TheApplicationTakesTheChoice) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    desktop::PreferX11Platform();
    int argc = 1;
    char name[] = "orvalen";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));

    // The icon comes from PNG files in the program, at every size it carries.
    const QIcon icon = desktop::ProgramIcon();
    for (const int size : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // Not blank: the red outline of the larger display is there.
        bool red = false;
        for (int y = 0; y < size && !red; ++y) {
            for (int x = 0; x < size && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        }
        EXPECT_TRUE(red);
    }
}

}  // namespace
