// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace ui {

// Shows a failure to the user; the default opens the error box and waits for OK.
using TErrorPresenter = std::function<void(const QString& title, const QString& message)>;

// The application object. Event handlers never catch failures: every exception that leaves
// one ends here, through RunHandler or, as a last resort, notify(), is shown in the error box
// and the event loop goes on, with nothing rolled back. It also holds the application's title and
// the regional decimal separator.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The running application object, or null when the program runs a plain QApplication.
    static TApplication* Instance();

    bool notify(QObject* receiver, QEvent* event) override;

    // The title of the error box, from the program's file name; also the application's name,
    // which X11 carries in each window's WM_CLASS (no task-bar entry shows it).
    const QString& Title() const { return m_title; }

    // Read at start-up and again whenever the system announces a change of the regional
    // settings. On X11 nothing announces one: a process's regional settings are its LC_ALL,
    // LC_NUMERIC and LANG, fixed when it starts, so in practice the separator is the one read
    // at start-up.
    char DecimalSeparator() const { return m_decimalSeparator; }

    // Shows a message in the error box, with its final "." rule.
    void ShowErrorMessage(const QString& message);

    // For failures found while painting: the box opens as soon as the paint is over.
    void PostErrorMessage(const QString& message);

    // Returns the presenter it replaces; tests install one that records instead of blocking.
    TErrorPresenter SetErrorPresenter(TErrorPresenter presenter);

    // Shows the failure being handled, the one place that turns an exception into its
    // message: a std::exception's what(), "Unknown error" for anything else. Call it only
    // inside a catch block.
    void ShowCurrentException();

private:
    void RefreshDecimalSeparator();

    QString m_title;
    char m_decimalSeparator;
    TErrorPresenter m_presenter;
};

// The separator a run uses: the application's, or the system's when there is none.
char CurrentDecimalSeparator();

// Runs an event handler and hands a failure that leaves it to the application's error box.
// Handlers run inside Qt's frames (a button's click, a signal's emission); Qt is not built to
// be unwound by an exception, which would skip its clean-up and leak its event copies, so the
// failure is stopped here, right outside the handler, and shown as notify() would show it.
void RunHandler(const std::function<void()>& handler);

// A slot for connect() that runs a handler method through RunHandler:
//   connect(button, &QPushButton::clicked, this, Handler(this, &TForm1::btnCalcularClick));
template <typename Form>
auto Handler(Form* form, void (Form::*method)()) {
    return [form, method] { RunHandler([form, method] { (form->*method)(); }); };
}

}  // namespace ui
