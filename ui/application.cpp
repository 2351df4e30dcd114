// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/application.h"

#include <QEvent>
#include <QMetaObject>
#include <utility>

#include "drawing/picture.h"
#include "ui/decimal_separator.h"
#include "ui/error_box.h"

namespace ui {

namespace {

// An exception that is not a std::exception carries no message of its own.
const char* const kUnknownFailure = "Unknown error";

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      m_title(ApplicationTitleFromPath(applicationFilePath())),
      m_decimalSeparator(ReadDecimalSeparator()),
      m_presenter(ShowErrorBox) {
    // On X11 the application's name becomes the class half of each window's WM_CLASS. Task
    // bars show each window's own title, so no task-bar entry carries this one: the main
    // window's entry shows the main window's designed title.
    setApplicationName(m_title);
    setDesktopFileName(QStringLiteral("org.example.Orvalen"));
    // A JPEG picture's compressed data is first decoded while it is painted: its fatal error
    // reaches the same box, once the paint is over.
    drawing::SetPictureErrorHook(
        [this](const std::string& message) { PostErrorMessage(QString::fromStdString(message)); });
}

TApplication::~TApplication() { drawing::SetPictureErrorHook(nullptr); }

TApplication* TApplication::Instance() { return qobject_cast<TApplication*>(instance()); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::LocaleChange) RefreshDecimalSeparator();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    return false;
}

void TApplication::ShowCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        ShowErrorMessage(QString::fromStdString(error.what()));
    } catch (...) {
        ShowErrorMessage(QString::fromLatin1(kUnknownFailure));
    }
}

void TApplication::ShowErrorMessage(const QString& message) {
    if (m_presenter) m_presenter(m_title, WithFinalPeriod(message));
}

void TApplication::PostErrorMessage(const QString& message) {
    QMetaObject::invokeMethod(
        this, [this, message] { ShowErrorMessage(message); }, Qt::QueuedConnection);
}

TErrorPresenter TApplication::SetErrorPresenter(TErrorPresenter presenter) {
    return std::exchange(m_presenter, std::move(presenter));
}

void TApplication::RefreshDecimalSeparator() { m_decimalSeparator = ReadDecimalSeparator(); }

void RunHandler(const std::function<void()>& handler) {
    TApplication* app = TApplication::Instance();
    if (app == nullptr) {
        handler();  // no error box to show it: the caller sees the failure
        return;
    }
    try {
        handler();
    } catch (...) {
        app->ShowCurrentException();
    }
}

char CurrentDecimalSeparator() {
    if (const TApplication* app = TApplication::Instance()) return app->DecimalSeparator();
    return ReadDecimalSeparator();
}

}  // namespace ui
