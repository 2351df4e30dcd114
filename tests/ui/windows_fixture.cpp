// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "windows_fixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QPlainTextEdit>
#include <string>

#include "tests/support/default_report.h"

namespace orvalen_test {

// The settings file must be on disk before form2 is built, since the settings are read at start-up
// and later changes go unseen. With empty text no file is written here, and a user's own settings
// file can then apply.
TWindows::TWindows(const QByteArray& settingsText) {
    const QString programPath = folder.filePath(QStringLiteral("orvalen"));
    if (!settingsText.isEmpty()) {
        QFile settings(programPath + QStringLiteral(".INI"));
        QByteArray text = settingsText;
        text.replace("$FOLDER", QFile::encodeName(folder.path()));
        if (settings.open(QIODevice::WriteOnly)) settings.write(text);
    }
    form1 = std::make_unique<ui::TForm1>();
    form2 = std::make_unique<ui::TForm2>(*form1, programPath);
    // form2 needs form1 in its constructor, so form1 can be told of form2 only afterwards.
    form1->SetDrawingWindow(form2.get());
}

void TWindows::ShowMainWindow() {
    form1->show();
    form1->activateWindow();
    // On a timeout QVERIFY records the failure and returns from this function only; the calling
    // test goes on.
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
}

TErrorRecorder::TErrorRecorder(const ui::TForm1* reportOf) {
    // The handler captures this, so the recorder must outlive its installation; nested recorders
    // must end in reverse order to restore the right presenter.
    previous = ui::TApplication::Instance()->SetErrorPresenter(
        [this, reportOf](const QString& title, const QString& message) {
            titles.append(title);
            messages.append(message);
            if (reportOf != nullptr) reports.append(ReportLines(*reportOf));
        });
}

TErrorRecorder::~TErrorRecorder() { ui::TApplication::Instance()->SetErrorPresenter(previous); }

void ClickIndicator(QAbstractButton* button) {
    // A button 20 pixels high is clicked at (6, 10).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QStringList ReportLines(const ui::TForm1& form1) {
    const QString text = form1.Memo1->toPlainText();
    // Splitting an empty string would give one empty line, not none.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QStringList DefaultReport(char decimalSeparator) {
    QStringList lines;
    // Latin-1, as the window takes its decimal separator; the rest of the lines is ASCII.
    for (const std::string& line : orvalen_test::DefaultReportLines(decimalSeparator)) {
        lines.append(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    }
    return lines;
}

}  // namespace orvalen_test
