// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The planner's session file on arbitrary bytes: the bytes are the file, the window is built
// from it, its view laid out and painted once offscreen. It stops on a coordinate of the
// view's layout that is not finite, and on a save without a change by the user: the file's
// bytes must be the same after the window was built, after what the store timer runs and
// after the window is gone.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "planner/main_window.h"
#include "planner/scale_view.h"

namespace {

QApplication& Application() {
    // Once for the whole run: offscreen, with the settings of no user.
    static int argc = 1;
    static char name[] = "planner_session_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *application;
}

const QString& SessionPath() {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("orvalen-planner.ini"));
    return path;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Stop(const char* why) {
    std::fprintf(stderr, "planner_session_fuzz: %s\n", why);
    std::abort();
}

bool Finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

void CheckLayout(const planner::TLayout& layout) {
    if (!std::isfinite(layout.Size.width()) || !std::isfinite(layout.Size.height())) {
        Stop("the view's size is not finite");
    }
    for (const planner::TOutline& outline : layout.Outlines) {
        if (!Finite(outline.Screen) || (outline.Outer && !Finite(*outline.Outer)) ||
            (outline.Content && !Finite(*outline.Content))) {
            Stop("an outline of the view is not finite");
        }
    }
}

}  // namespace

// Fontconfig keeps the fonts it loads, on the first text laid out, for the life of the process;
// LeakSanitizer would report that cache as a leak of whichever input came first.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Application();
    const QString& path = SessionPath();
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(file) != file.size()) {
            Stop("the session file cannot be written");
        }
    }
    QFile::remove(path + QStringLiteral(".bad"));
    {
        planner::TPlannerWindow window(std::make_unique<QSettings>(path, QSettings::IniFormat), {});
        if (Bytes(path) != file) Stop("the session was saved while the window was built");
        CheckLayout(window.View().CurrentLayout());
        // One paint of the view, into a small picture whatever the view's size.
        QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&picture);
            window.View().render(&painter);
        }
        // What the store timer runs half a second after a change, and the events the window
        // has posted meanwhile.
        QCoreApplication::processEvents();
        window.StoreSession();
        if (window.Changed()) Stop("the window thinks the user changed the plan");
        if (Bytes(path) != file) Stop("the session was saved without a change by the user");
    }
    if (Bytes(path) != file) Stop("the session was saved as the window went");
    if (QFile::exists(path + QStringLiteral(".bad"))) Stop("a copy was kept without a save");
    return 0;
}
