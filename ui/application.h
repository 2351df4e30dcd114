#pragma once

#include <exception>
#include <functional>

#include <QApplication>
#include <QString>

namespace ui {

// Shows a failure to the user; the default opens the error box and waits for OK.
using TErrorPresenter = std::function<void(const QString& title, const QString& message)>;

// The application object. Event handlers never catch failures: every exception that leaves
// one ends here, in notify(), is shown in the error box and the event loop goes on, with
// nothing rolled back. It also holds the application's title and the regional decimal
// separator.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The running application object, or null when the program runs a plain QApplication.
    static TApplication* Instance();

    bool notify(QObject* receiver, QEvent* event) override;

    // The title of the error box and of the task-bar entry, from the program's file name.
    const QString& Title() const { return m_title; }

    // Read at start-up and again whenever the system announces a change of the regional
    // settings.
    char DecimalSeparator() const { return m_decimalSeparator; }

    // Shows a message in the error box, with its final "." rule.
    void ShowErrorMessage(const QString& message);

    // For failures found while painting: the box opens as soon as the paint is over.
    void PostErrorMessage(const QString& message);

    // Returns the presenter it replaces; tests install one that records instead of blocking.
    TErrorPresenter SetErrorPresenter(TErrorPresenter presenter);

private:
    void HandleException(const std::exception& error);
    void RefreshDecimalSeparator();

    QString m_title;
    char m_decimalSeparator;
    TErrorPresenter m_presenter;
};

// The separator a run uses: the application's, or the system's when there is none.
char CurrentDecimalSeparator();

}  // namespace ui
