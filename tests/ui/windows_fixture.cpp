// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "windows_fixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QPlainTextEdit>

namespace orvalen_test {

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
    form1->SetDrawingWindow(form2.get());
}

void TWindows::ShowMainWindow() {
    form1->show();
    form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
}

TErrorRecorder::TErrorRecorder() {
    previous = ui::TApplication::Instance()->SetErrorPresenter(
        [this](const QString& title, const QString& message) {
            titles.append(title);
            messages.append(message);
        });
}

TErrorRecorder::~TErrorRecorder() { ui::TApplication::Instance()->SetErrorPresenter(previous); }

void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QStringList ReportLines(const ui::TForm1& form1) {
    const QString text = form1.Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QStringList DefaultReport(char decimalSeparator) {
    QStringList lines{
        QStringLiteral("Diagonal Display1: 725 mm"),
        QStringLiteral("Largura Display1: 580 mm"),
        QStringLiteral("Altura Display1: 435 mm"),
        QStringLiteral("Dois lado a lado teriam diagonal de: 1238,88 mm (49,56\")"),
        QStringLiteral("Quatro em tile teriam diagonal de: 1450,00 mm (58,00\")"),
        QStringLiteral("------------------------------"),
        QStringLiteral("Diagonal Display2: 1050 mm"),
        QStringLiteral("Largura Display2: 915,555555555556 mm"),
        QStringLiteral("Altura Display2: 515 mm"),
        QStringLiteral("Dois lado a lado teriam diagonal de: 1902,15 mm (76,09\")"),
        QStringLiteral("Quatro em tile teriam diagonal de: 2100,92 mm (84,04\")"),
    };
    for (QString& line : lines) line.replace(u',', QChar::fromLatin1(decimalSeparator));
    return lines;
}

}  // namespace orvalen_test
