// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "planner/main_window.h"
#include "planner/session.h"
#include "planner/translation.h"
#include "ui/desktop_integration.h"

int main(int argc, char** argv) {
    ui::PreferX11Platform();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvalen-planner"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALEN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Orvalen.Planner"));
    QApplication::setWindowIcon(ui::ProgramIcon());
    QTranslator translator;
    planner::LoadTranslation(translator, QLocale());
    QApplication::installTranslator(&translator);

    const planner::TStartParse start = planner::ParseStartArguments(QApplication::arguments());
    if (!start.Help.isEmpty()) {
        std::fputs(start.Help.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!start.Error.isEmpty()) {
        std::fprintf(stderr, "orvalen-planner: %s\n", start.Error.toLocal8Bit().constData());
        return 2;
    }
    planner::TPlannerWindow window(planner::UserSettings(), start.Options);
    window.show();
    return QApplication::exec();
}
