// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// A second yardstick for the program's start-up: the bare window with one label in the
// design's font, started the way the program starts (the font configuration and the session
// bus loaded meanwhile). It is the least a window that shows any text has to do: its launch
// pays for the font database, a font engine and the first glyphs, which the bare window never
// needs.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "desktop/startup_preload.h"
#include "ui/vcl_look.h"

int main(int argc, char** argv) {
    desktop::TPreload fonts(desktop::LoadFontConfiguration);
    QApplication application(argc, argv);
    desktop::TPreload bus(desktop::ConnectSessionBus);
    fonts.Wait();
    QWidget window;
    window.setWindowTitle(QStringLiteral("One label"));
    window.setFixedSize(596, 174);
    window.setFont(ui::DesignFont());
    QLabel label(QStringLiteral("Diagonal em polegadas"), &window);
    label.setGeometry(16, 8, 111, 13);
    window.show();
    return application.exec();
}
