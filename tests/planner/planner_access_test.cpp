// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The planner without a mouse and through a screen reader.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "planner/main_window.h"
#include "planner/translation.h"

namespace {

std::unique_ptr<planner::TPlannerWindow> Window(const QTemporaryDir& folder) {
    planner::TStartOptions start;
    start.Plan = planner::TPlan{};
    start.Plan->Displays = {{"TV", "55", planner::DiagonalUnit::Inch, "16:9", ""},
                            {"Monitor", "27", planner::DiagonalUnit::Inch, "2560x1440", ""}};
    auto window = std::make_unique<planner::TPlannerWindow>(
        std::make_unique<QSettings>(folder.filePath(QStringLiteral("p.conf")),
                                    QSettings::IniFormat),
        start);
    window->show();
    window->activateWindow();
    return window;
}

QList<QWidget*> Focusable(const QWidget& window) {
    QList<QWidget*> widgets;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->focusProxy() == nullptr) {
            widgets.push_back(w);
        }
    }
    return widgets;
}

}  // namespace

class TPlannerAccessTest : public QObject {
    Q_OBJECT

private slots:
    void EveryControlIsNamed();
    void TabReachesEveryControl();
    void DisplaysAreEditedWithKeys();
    void MnemonicsAreUnique_data();
    void MnemonicsAreUnique();
};

void TPlannerAccessTest::EveryControlIsNamed() {
    QTemporaryDir folder;
    const auto window = Window(folder);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (QWidget* w : Focusable(*window)) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a != nullptr);
        QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(w->metaObject()->className() + QStringLiteral(" ") + w->objectName()));
    }
}

void TPlannerAccessTest::TabReachesEveryControl() {
    QTemporaryDir folder;
    const auto window = Window(folder);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QList<QWidget*> focusable = Focusable(*window);
    QVERIFY(focusable.size() > 15);
    focusable.front()->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> reached;
    for (int i = 0; i < 3 * focusable.size(); ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* w : focusable) {
        QVERIFY2(reached.contains(w), qPrintable(w->objectName()));
    }
}

void TPlannerAccessTest::DisplaysAreEditedWithKeys() {
    QTemporaryDir folder;
    const auto window = Window(folder);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Alt+A adds a display and puts the cursor in its diagonal.
    // (A button's mnemonic clicks it as the space bar does, once its pressed look has shown.)
    QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(window->Plan().Displays.size(), std::size_t{3});
    auto* diagonal = window->findChild<QLineEdit*>(QStringLiteral("diagonal"));
    QCOMPARE(QApplication::focusWidget(), diagonal);
    diagonal->selectAll();
    QTest::keyClicks(diagonal, QStringLiteral("65"));
    QCOMPARE(window->Plan().Displays[2].Diagonal, std::string("65"));
    QVERIFY(window->Shown().has_value());
    QCOMPARE(window->Shown()->Displays.size(), std::size_t{3});
    // The 65-inch set is now the largest; Alt+P moves it up, Alt+R removes it.
    QCOMPARE(window->Shown()->Largest, std::size_t{2});
    QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(window->Plan().Displays[1].Diagonal, std::string("65"));
    QCOMPARE(window->Shown()->Largest, std::size_t{1});
    QTest::keyClick(window->windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(window->Plan().Displays.size(), std::size_t{2});
    QCOMPARE(window->Plan().Displays[1].Name, std::string("Monitor"));
}

void TPlannerAccessTest::MnemonicsAreUnique_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "C";
    QTest::newRow("Portuguese") << "pt_BR";
}

void TPlannerAccessTest::MnemonicsAreUnique() {
    // An Alt key that two controls share only moves between them: each must have its own.
    QFETCH(QString, locale);
    QTranslator translator;
    planner::LoadTranslation(translator, QLocale(locale));
    QCoreApplication::installTranslator(&translator);
    QTemporaryDir folder;
    const auto window = Window(folder);
    QMap<QKeySequence, QString> seen;
    const auto check = [&seen](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) return;
        QVERIFY2(!seen.contains(key), qPrintable(text + QStringLiteral(" and ") + seen.value(key)));
        seen.insert(key, text);
    };
    for (QAction* menu : window->menuBar()->actions()) check(menu->text());
    for (const QLabel* label : window->findChildren<QLabel*>()) check(label->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        check(button->text());
    }
    QVERIFY(seen.size() >= 18);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TPlannerAccessTest)
#include "planner_access_test.moc"
