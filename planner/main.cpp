// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "desktop/desktop_integration.h"
#include "desktop/startup_preload.h"
#include "planner/main_window.h"
#include "planner/session.h"
#include "planner/translation.h"

namespace {

void NameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("orvalen-planner"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVALEN_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before any window system is asked for: --help, --version and a
    // wrong argument answer in a terminal without a display, too.
    planner::TStartParse start;
    {
        QCoreApplication reading(argc, argv);
        NameTheProgram();
        QTranslator translator;
        planner::LoadTranslation(translator, QLocale());
        QCoreApplication::installTranslator(&translator);
        start = planner::ParseStartArguments(QCoreApplication::arguments());
    }
    if (!start.Help.isEmpty()) {
        std::fputs(start.Help.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!start.Error.isEmpty()) {
        std::fprintf(stderr, "orvalen-planner: %s\n", start.Error.toLocal8Bit().constData());
        return 2;
    }

    desktop::PreferX11Platform();
    // As the classic program starts: the font configuration loads while the application
    // connects to the display, the session bus and the icon's pictures while the window is
    // built.
    desktop::TPreload fonts(desktop::LoadFontConfiguration);
    QApplication application(argc, argv);
    desktop::TBusAndIconPreload busAndIcon;
    NameTheProgram();
    QApplication::setDesktopFileName(QStringLiteral("org.example.Orvalen.Planner"));
    QTranslator translator;
    planner::LoadTranslation(translator, QLocale());
    QApplication::installTranslator(&translator);
    fonts.Wait();
    planner::TPlannerWindow window(planner::UserSettings(), start.Options);
    busAndIcon.ApplyIcon();
    window.show();
    return QApplication::exec();
}
