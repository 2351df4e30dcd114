// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// A yardstick for the program's start-up: the program's two windows built the obvious way,
// with stock Qt widgets in the design's font and places, and nothing more. No text is fitted
// to its control, the radio groups and the check box are Qt's own, the font configuration is
// loaded when the first font asks for it, and the drawing window is created hidden, as the
// program creates it.

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

namespace {

QFont WindowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

void AddLabel(QWidget* window, const QString& text, const QRect& bounds) {
    auto* label = new QLabel(text, window);
    label->setGeometry(bounds);
}

void AddRadioGroup(QWidget* window, const QString& title, const QStringList& items,
                   const QRect& bounds, int selected) {
    auto* group = new QGroupBox(title, window);
    group->setGeometry(bounds);
    const int width = (bounds.width() - 10) / static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), group);
        button->setGeometry(8 + i * width, 14, width, 15);
        button->setChecked(i == selected);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    QWidget form1;
    form1.setWindowTitle(QStringLiteral("Plain widgets"));
    form1.setFixedSize(596, 174);
    form1.setFont(WindowFont());
    AddLabel(&form1, QStringLiteral("Diagonal em polegadas"), {16, 8, 111, 13});
    AddLabel(&form1, QStringLiteral("Display 1"), {36, 44, 43, 13});
    AddLabel(&form1, QStringLiteral("Display 2"), {35, 71, 43, 13});
    auto* entry1 = new QLineEdit(QStringLiteral("29"), &form1);
    entry1->setGeometry(82, 40, 33, 21);
    auto* entry2 = new QLineEdit(QStringLiteral("42"), &form1);
    entry2->setGeometry(83, 68, 33, 21);
    auto* button = new QPushButton(QStringLiteral("Calcular"), &form1);
    button->setGeometry(16, 136, 75, 25);
    auto* memo = new QPlainTextEdit(&form1);
    memo->setGeometry(280, 16, 305, 137);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QStringList ratios{QStringLiteral("4:3"), QStringLiteral("16:9")};
    AddRadioGroup(&form1, QString(), ratios, {120, 32, 105, 31}, 0);
    AddRadioGroup(&form1, QString(), ratios, {120, 62, 105, 31}, 1);
    AddLabel(&form1, QStringLiteral("Nao leva em conta as perdas em monitores CRT"),
             {24, 96, 229, 13});
    entry1->setFocus();
    entry1->selectAll();

    // Created hidden, shown by the first run only.
    QWidget form2(nullptr, Qt::Tool);
    form2.setFixedSize(510, 307);
    form2.setFont(WindowFont());
    AddLabel(&form2, QString(), {224, 32, 68, 13});
    AddLabel(&form2, QString(), {224, 48, 68, 13});
    AddLabel(&form2, QStringLiteral("Em vermelho, o display com area maior"), {16, 8, 183, 13});
    auto* check = new QCheckBox(QStringLiteral("Centralizar tela menor, quando possivel"), &form2);
    check->setGeometry(16, 24, 217, 17);
    check->setChecked(true);
    AddRadioGroup(&form2, QStringLiteral("Destacar Display"),
                  {QStringLiteral("1"), QStringLiteral("2")}, {232, 8, 97, 33}, 0);
    AddRadioGroup(&form2, QStringLiteral("Aspecto Imagem"),
                  {QStringLiteral("4:3"), QStringLiteral("16:9"), QStringLiteral("2.35:1")},
                  {336, 8, 161, 33}, 0);

    form1.show();
    form1.activateWindow();
    return application.exec();
}
