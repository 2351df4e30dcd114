// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Orvalen compares the physical size of two displays: the report in the main window, the two
// displays drawn to scale in the drawing window.

#include <QApplication>

#include "desktop/desktop_integration.h"
#include "desktop/startup_preload.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/main.h"

int main(int argc, char** argv) {
    desktop::PreferX11Platform();
    // The font configuration loads while the application connects to the display; the
    // session bus connects and the icon's pictures are decoded while the main window is built.
    desktop::TPreload fonts(desktop::LoadFontConfiguration);
    ui::TApplication application(argc, argv);
    desktop::TBusAndIconPreload busAndIcon;
    fonts.Wait();

    // Created first, the main window is the application's main window; closing it ends the
    // program even while the drawing window is visible. The drawing window, created hidden,
    // reads its settings now and builds its controls once the main window is on the screen.
    ui::TForm1 form1;
    ui::TForm2 form2(form1, QCoreApplication::applicationFilePath(),
                     ui::TForm2::TControls::BuiltAfterMainWindowPaints);
    form1.SetDrawingWindow(&form2);
    // Both windows take the icon when they are first shown.
    busAndIcon.ApplyIcon();

    form1.CentreOnScreen();
    form1.show();
    form1.activateWindow();
    return application.exec();
}
