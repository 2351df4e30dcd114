// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/main.h"

class QAbstractButton;

namespace orvalen_test {

// Both windows as the program builds them, with the settings file looked for in a folder of
// their own. The drawing window goes first, since it refers to the main window.
struct TWindows {
    // settingsText, when given, is written as the program's settings file, with $FOLDER
    // standing for the windows' own folder.
    explicit TWindows(const QByteArray& settingsText = {});

    // Shows the main window and waits until it has the focus, as at start-up.
    void ShowMainWindow();

    QString FilePath(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    std::unique_ptr<ui::TForm1> form1;
    std::unique_ptr<ui::TForm2> form2;
};

// Catches what the application's handler would show, instead of opening the box.
struct TErrorRecorder {
    // With a main window, also keeps its report as it stands when each box would open.
    explicit TErrorRecorder(const ui::TForm1* reportOf = nullptr);
    ~TErrorRecorder();

    QStringList titles;
    QStringList messages;
    QList<QStringList> reports;
    ui::TErrorPresenter previous;
};

// Clicks a check box or radio button on its indicator, where a click always hits it.
void ClickIndicator(QAbstractButton* button);

// The report as lines.
QStringList ReportLines(const ui::TForm1& form1);

// The default report of the design, written with the given decimal separator.
QStringList DefaultReport(char decimalSeparator);

}  // namespace orvalen_test

// Runs a QtTest class with the program's own application object.
#define ORVALEN_UI_TEST_MAIN(TestClass)           \
    int main(int argc, char** argv) {             \
        ui::TApplication application(argc, argv); \
        TestClass test;                           \
        return QTest::qExec(&test, argc, argv);   \
    }
