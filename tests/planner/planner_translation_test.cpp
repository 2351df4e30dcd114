// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The Portuguese translation carried in the program, chosen by the locale.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "compare/comparison.h"
#include "compare/display_argument.h"
#include "compare/figure_options.h"
#include "compare/messages.h"
#include "engine/display_units.h"
#include "planner/figures_model.h"
#include "planner/main_window.h"
#include "planner/messages.h"
#include "planner/scale_view.h"
#include "planner/translation.h"

class TPlannerTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void LocaleChoosesTheLanguage_data();
    void LocaleChoosesTheLanguage();
    void WindowSpeaksPortuguese();
    void EveryLibraryTextIsTranslated();
    void SentencesKeepTheirCapital_data();
    void SentencesKeepTheirCapital();
    void FieldMessagesSpeakTheLanguage_data();
    void FieldMessagesSpeakTheLanguage();
};

namespace {

// The places %1 to %9 a text has, in order of their number.
QList<QChar> Places(const QString& text) {
    QList<QChar> places;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9') && !places.contains(text[i + 1])) {
            places.push_back(text[i + 1]);
        }
    }
    std::sort(places.begin(), places.end());
    return places;
}

// The message orvalen-compare gives for what run throws.
QString CompareMessage(const std::function<void()>& run) {
    try {
        run();
    } catch (const engine::Error& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("no error");
}

// The sources of the context "compare" in the translation file, which the coverage test keeps
// as lupdate writes it: every text the engine and compare mark where they define it.
std::vector<std::string> MarkedLibraryTexts() {
    QFile file(QStringLiteral(ORVALEN_PLANNER_TS));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<std::string> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source") && context == QLatin1String("compare")) {
            texts.push_back(xml.readElementText().toStdString());
        }
    }
    return texts;
}

void CheckDisplay(const std::string& argument) {
    compare::ComputeDisplay(compare::ParseDisplay(argument, '.'),
                            compare::TSettings('.', engine::kInternationalMillimetresPerInch));
}

}  // namespace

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

void TPlannerTranslationTest::EveryLibraryTextIsTranslated() {
    // The library's one list holds exactly the texts marked for translation, and the
    // translation has each with the places it fills.
    std::vector<std::string> marked = MarkedLibraryTexts();
    std::vector<std::string> listed(compare::wording::MessageTexts().begin(),
                                    compare::wording::MessageTexts().end());
    std::sort(marked.begin(), marked.end());
    std::sort(listed.begin(), listed.end());
    QVERIFY(!marked.empty());
    for (const std::string& text : marked) {
        QVERIFY2(std::binary_search(listed.begin(), listed.end(), text),
                 ("marked but not listed: " + text).c_str());
    }
    for (const std::string& text : listed) {
        QVERIFY2(std::binary_search(marked.begin(), marked.end(), text),
                 ("listed but not marked: " + text).c_str());
    }
    QCOMPARE(listed.size(), marked.size());  // each once
    QTranslator translator;
    QVERIFY(planner::LoadTranslation(translator, QLocale(QStringLiteral("pt_BR"))));
    for (const std::string& text : listed) {
        const QString translation = translator.translate("compare", text.c_str());
        QVERIFY2(!translation.isEmpty(), text.c_str());
        QVERIFY2(translation != QString::fromStdString(text), text.c_str());
        QCOMPARE(Places(translation), Places(QString::fromStdString(text)));
    }
}

void TPlannerTranslationTest::SentencesKeepTheirCapital_data() {
    // The engine's errors give compare's rule phrases as sentences; each reads as it did when
    // it was a text of its own.
    QTest::addColumn<std::function<void()>>("run");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("portuguese");
    QTest::newRow("distance")
        << std::function<void()>([] { throw engine::InvalidViewingDistance(); })
        << "The viewing distance must be a length above zero"
        << "A distância de visualização deve ser um comprimento acima de zero";
    QTest::newRow("curve radius")
        << std::function<void()>([] { throw engine::InvalidCurveRadius(); })
        << "The curve radius must exceed the width divided by pi (less than half a circle)"
        << "O raio da curvatura deve exceder a largura dividida por pi (menos de meio círculo)";
    QTest::newRow("angle") << std::function<void()>([] { throw engine::InvalidViewingAngle(); })
                           << "The viewing angle must lie between 0 and 180 degrees, both excluded"
                           << "O ângulo de visão deve estar entre 0 e 180 graus, ambos excluídos";
    QTest::newRow("bezel") << std::function<void()>([] { throw engine::InvalidBezel(); })
                           << "A bezel must be a length of zero or more millimetres"
                           << "Uma borda deve ser um comprimento de zero ou mais milímetros";
}

void TPlannerTranslationTest::SentencesKeepTheirCapital() {
    QFETCH(std::function<void()>, run);
    QFETCH(QString, english);
    QFETCH(QString, portuguese);
    QString translated;
    try {
        run();
    } catch (const engine::Error& e) {
        QCOMPARE(planner::Translated(e), english);
        QTranslator translator;
        QVERIFY(planner::LoadTranslation(translator, QLocale(QStringLiteral("pt_BR"))));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        translated = planner::Translated(e);
        QCoreApplication::removeTranslator(&translator);
    }
    QCOMPARE(translated, portuguese);
}

void TPlannerTranslationTest::FieldMessagesSpeakTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    // The Portuguese message, or for English what orvalen-compare says.
    QTest::addColumn<QString>("message");
    const auto both = [](const char* name, const char* field, const char* typed, const char* label,
                         const char* portuguese, const std::function<void()>& run) {
        QTest::addRow("%s, Portuguese", name)
            << "pt_BR" << field << typed << label << QString::fromUtf8(portuguese);
        QTest::addRow("%s, English", name) << "C" << field << typed << label << CompareMessage(run);
    };
    both("ratio", "ratio", "0:1", "displayError",
         "Proporção inválida em '27@0:1': a proporção é zero", [] { CheckDisplay("27@0:1"); });
    both("diagonal", "diagonal", "x5", "displayError",
         "'x5' não é um valor de ponto flutuante válido", [] { CheckDisplay("x5@16:9"); });
    both("curve radius", "radius", "100", "displayError",
         "Raio da curvatura inválido em '27@16:9/100R': o raio da curvatura deve exceder a "
         "largura dividida por pi (menos de meio círculo)",
         [] { CheckDisplay("27@16:9/100R"); });
    both("radius without a number", "radius", "R", "displayError",
         "Raio da curvatura inválido em '27@16:9/RR': esperava-se o raio em milímetros seguido de "
         "R, como em 1800R",
         [] { CheckDisplay("27@16:9/RR"); });
    both("distance", "distance", "-2m", "distanceError",
         "Valor inválido para --distance, '-2m': a distância de visualização deve ser um "
         "comprimento acima de zero",
         [] { compare::ParseDistance("-2m", '.', engine::kInternationalMillimetresPerInch); });
    both("bezels", "bezels", "1,2", "bezelsError",
         "Valor inválido para --bezel, '1,2': esperava-se MM ou E,T,D,B (esquerda, topo, direita, "
         "base) em milímetros",
         [] { compare::ParseBezels("1,2", '.'); });
    both("diagonal too large", "diagonal", "3e9", "displayError",
         "Diagonal grande demais: o limite é 84546600 polegadas", [] { CheckDisplay("3e9@16:9"); });
}

void TPlannerTranslationTest::FieldMessagesSpeakTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QTranslator translator;
    planner::LoadTranslation(translator, QLocale(locale));
    QCoreApplication::installTranslator(&translator);
    QTemporaryDir folder;
    planner::TStartOptions start;
    start.Plan = planner::TPlan{};
    start.Plan->Displays = {{"", "27", planner::DiagonalUnit::Inch, "16:9", ""}};
    planner::TPlannerWindow window(
        std::make_unique<QSettings>(folder.filePath(QStringLiteral("p.conf")),
                                    QSettings::IniFormat),
        start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* widget = window.findChild<QWidget*>(field);
    QVERIFY(widget != nullptr);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) edit = combo->lineEdit();
    QVERIFY(edit != nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    auto* error = window.findChild<QLabel*>(label);
    QVERIFY(error != nullptr);
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("⚠ ") + message);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TPlannerTranslationTest)
#include "planner_translation_test.moc"
