// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The Portuguese translation carried in the program, chosen by the locale.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "planner/figures_model.h"
#include "planner/main_window.h"
#include "planner/scale_view.h"
#include "planner/translation.h"

class TPlannerTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void LocaleChoosesTheLanguage_data();
    void LocaleChoosesTheLanguage();
    void WindowSpeaksPortuguese();
};

void TPlannerTranslationTest::LocaleChoosesTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("portuguese");
    QTest::newRow("pt_BR") << "pt_BR" << true;
    QTest::newRow("pt_PT") << "pt_PT" << true;
    QTest::newRow("C") << "C" << false;
    QTest::newRow("en_GB") << "en_GB" << false;
    QTest::newRow("de_DE") << "de_DE" << false;
}

void TPlannerTranslationTest::LocaleChoosesTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(bool, portuguese);
    QTranslator translator;
    QCOMPARE(planner::LoadTranslation(translator, QLocale(locale)), portuguese);
    if (portuguese) {
        QCOMPARE(translator.translate("planner::TPlannerWindow", "True size"),
                 QStringLiteral("Tamanho real"));
    }
}

void TPlannerTranslationTest::WindowSpeaksPortuguese() {
    QTranslator translator;
    QVERIFY(planner::LoadTranslation(translator, QLocale(QStringLiteral("pt_BR"))));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTemporaryDir folder;
    planner::TStartOptions start;
    start.Plan = planner::TPlan{};
    start.Plan->Displays = {{"", "7", planner::DiagonalUnit::Inch, "16:9", ""},
                            {"", "5", planner::DiagonalUnit::Inch, "4:3", ""}};
    start.Scale = planner::ScaleMode::TrueSize;
    start.PixelsPerMillimetre = 4;
    planner::TPlannerWindow window(
        std::make_unique<QSettings>(folder.filePath(QStringLiteral("p.conf")),
                                    QSettings::IniFormat),
        start);
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvalen Planejador"));
    QStringList menus;
    for (QAction* action : window.menuBar()->actions()) menus << action->text();
    QCOMPARE(menus, (QStringList{"&Arquivo", "&Editar", "&Vista"}));
    QVERIFY(window.ScaleText().startsWith(QStringLiteral("Tamanho real: 4.00 pixels")));
    QVERIFY(window.Figures().RowLabels().contains(QStringLiteral("Largura (mm)")));
    // The view's labels, as a screen reader reads them.
    QVERIFY2(window.View().accessibleDescription().contains(QStringLiteral("Área:")),
             qPrintable(window.View().accessibleDescription()));
    QVERIFY(window.View().accessibleDescription().contains(QStringLiteral("(a maior)")));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TPlannerTranslationTest)
#include "planner_translation_test.moc"
