// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The end-to-end test's hand on the X selections, for which the test machine has no other
// client:
//
//   x_selection own clipboard|primary TEXT   owns the selection with TEXT and serves it until
//                                            another client takes it over or it is ended;
//                                            prints "owned" once it owns it
//   x_selection print clipboard|primary      prints the selection's text
//
// Exits with 2 on a wrong command line, 1 when it cannot own the selection.

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    const bool own = args.size() == 4 && args[1] == "own";
    const bool print = args.size() == 3 && args[1] == "print";
    if ((!own && !print) || (args[2] != "clipboard" && args[2] != "primary")) {
        std::fprintf(stderr,
                     "usage: x_selection own clipboard|primary TEXT\n"
                     "       x_selection print clipboard|primary\n");
        return 2;
    }
    const QClipboard::Mode mode =
        args[2] == "primary" ? QClipboard::Selection : QClipboard::Clipboard;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (print) {
        std::printf("%s\n", clipboard->text(mode).toUtf8().constData());
        return 0;
    }
    const auto owns = [clipboard, mode] {
        return mode == QClipboard::Selection ? clipboard->ownsSelection()
                                             : clipboard->ownsClipboard();
    };
    clipboard->setText(args[3], mode);
    if (!owns()) {
        std::fprintf(stderr, "could not own the %s selection\n", qPrintable(args[2]));
        return 1;
    }
    QObject::connect(clipboard, &QClipboard::changed, &application,
                     [owns, mode](QClipboard::Mode m) {
                         if (m == mode && !owns()) QCoreApplication::quit();
                     });
    std::printf("owned\n");
    std::fflush(stdout);
    return application.exec();
}
