// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// What a screen reader finds in both windows: every control it reaches has a name and the
// role of its kind, and naming them changed nothing on the screen.

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "ui/radio_group.h"
#include "windows_fixture.h"

namespace {

struct TNode {
    QObject* Object;
    QAccessible::Role Role;
    QString Name;
};

// Every node of the accessible tree under the window, in the tree's order.
QList<TNode> AccessibleTree(QWidget* window) {
    QList<TNode> nodes;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (node == nullptr) return;
        nodes.append({node->object(), node->role(), node->text(QAccessible::Name)});
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return nodes;
}

QString Describe(const TNode& node) {
    const QString kind = node.Object ? QString::fromLatin1(node.Object->metaObject()->className())
                                     : QStringLiteral("?");
    return QStringLiteral("%1 role %2 \"%3\"").arg(kind).arg(int(node.Role)).arg(node.Name);
}

struct TExpected {
    QObject* Object;
    QAccessible::Role Role;
    QString Name;
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void EveryControlHasItsNameAndRole();
    void EveryFocusableControlAndGroupIsNamed();
    void LabelsNameTheirEntriesAsBuddies();
    void NamingLeavesTheTextsAsDesigned();

private:
    // Both windows' controls as a screen reader must announce them.
    static QList<TExpected> Expected(const orvalen_test::TWindows& w);
};

QList<TExpected> AccessibilityTest::Expected(const orvalen_test::TWindows& w) {
    const ui::TForm1& f1 = *w.form1;
    const ui::TForm2& f2 = *w.form2;
    return {
        {w.form1.get(), QAccessible::Window, f1.windowTitle()},
        {f1.Label4, QAccessible::StaticText, QStringLiteral("Diagonal em polegadas")},
        {f1.Label2, QAccessible::StaticText, QStringLiteral("Display 1")},
        {f1.Label3, QAccessible::StaticText, QStringLiteral("Display 2")},
        {f1.EditDiagonalDisplay1, QAccessible::EditableText, QStringLiteral("Display 1")},
        {f1.EditDiagonalDisplay2, QAccessible::EditableText, QStringLiteral("Display 2")},
        {f1.btnCalcular, QAccessible::Button, QStringLiteral("Calcular")},
        {f1.Memo1, QAccessible::EditableText, QStringLiteral("Relatório")},
        {f1.RgpRatioDisplay1, QAccessible::Grouping, QStringLiteral("Proporção do Display 1")},
        {f1.RgpRatioDisplay1->Button(0), QAccessible::RadioButton, QStringLiteral("4:3")},
        {f1.RgpRatioDisplay1->Button(1), QAccessible::RadioButton, QStringLiteral("16:9")},
        {f1.RgpRatioDisplay2, QAccessible::Grouping, QStringLiteral("Proporção do Display 2")},
        {f1.RgpRatioDisplay2->Button(0), QAccessible::RadioButton, QStringLiteral("4:3")},
        {f1.RgpRatioDisplay2->Button(1), QAccessible::RadioButton, QStringLiteral("16:9")},
        {f1.Label1, QAccessible::StaticText,
         QStringLiteral("Nao leva em conta as perdas em monitores CRT")},
        {w.form2.get(), QAccessible::Window, QStringLiteral("Desenho em escala")},
        {f2.Label5, QAccessible::StaticText,
         QStringLiteral("Em vermelho, o display com area maior")},
        {f2.ChkCentralizar, QAccessible::CheckBox,
         QStringLiteral("Centralizar tela menor, quando possivel")},
        {f2.rgpDestacarDisplay, QAccessible::Grouping, QStringLiteral("Destacar Display")},
        {f2.rgpDestacarDisplay->Button(0), QAccessible::RadioButton, QStringLiteral("1")},
        {f2.rgpDestacarDisplay->Button(1), QAccessible::RadioButton, QStringLiteral("2")},
        {f2.rgpAspectoImagem, QAccessible::Grouping, QStringLiteral("Aspecto Imagem")},
        {f2.rgpAspectoImagem->Button(0), QAccessible::RadioButton, QStringLiteral("4:3")},
        {f2.rgpAspectoImagem->Button(1), QAccessible::RadioButton, QStringLiteral("16:9")},
        {f2.rgpAspectoImagem->Button(2), QAccessible::RadioButton, QStringLiteral("2.35:1")},
    };
}

void AccessibilityTest::EveryControlHasItsNameAndRole() {
    orvalen_test::TWindows w;
    QList<TNode> tree = AccessibleTree(w.form1.get()) + AccessibleTree(w.form2.get());
    // The tree as a screen reader sees it, for the record.
    for (const TNode& node : tree) std::printf("  %s\n", qPrintable(Describe(node)));

    for (const TExpected& e : Expected(w)) {
        const auto found = std::find_if(tree.cbegin(), tree.cend(),
                                        [&](const TNode& node) { return node.Object == e.Object; });
        QVERIFY2(found != tree.cend(), qPrintable(QStringLiteral("not in the tree: ") + e.Name));
        QCOMPARE(found->Role, e.Role);
        QCOMPARE(found->Name, e.Name);
    }
}

// A control the Tab key reaches and a group of choices are never announced without a name; the
// two ratio groups are told apart.
void AccessibilityTest::EveryFocusableControlAndGroupIsNamed() {
    orvalen_test::TWindows w;
    for (QWidget* window :
         {static_cast<QWidget*>(w.form1.get()), static_cast<QWidget*>(w.form2.get())}) {
        QStringList names;
        for (const TNode& node : AccessibleTree(window)) {
            const auto* widget = qobject_cast<const QWidget*>(node.Object);
            if (widget == nullptr) continue;
            const bool reached = widget->focusPolicy() & Qt::TabFocus;
            if (!reached && node.Role != QAccessible::Grouping) continue;
            QVERIFY2(!node.Name.isEmpty(), qPrintable(Describe(node)));
            if (node.Role == QAccessible::Grouping) {
                QVERIFY2(!names.contains(node.Name), qPrintable(Describe(node)));
                names.append(node.Name);
            }
        }
    }
}

void AccessibilityTest::LabelsNameTheirEntriesAsBuddies() {
    orvalen_test::TWindows w;
    QCOMPARE(w.form1->Label2->buddy(), w.form1->EditDiagonalDisplay1);
    QCOMPARE(w.form1->Label3->buddy(), w.form1->EditDiagonalDisplay2);
    // The entry's own name stays unset: the label speaks for it.
    QVERIFY(w.form1->EditDiagonalDisplay1->accessibleName().isEmpty());
    QAccessibleInterface* entry =
        QAccessible::queryAccessibleInterface(w.form1->EditDiagonalDisplay1);
    QVERIFY(entry != nullptr);
    const auto labels = entry->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), w.form1->Label2);
}

// The names are for screen readers only: the texts on the screen are the designed ones.
void AccessibilityTest::NamingLeavesTheTextsAsDesigned() {
    orvalen_test::TWindows w;
    QCOMPARE(w.form1->Label2->text(), QStringLiteral("Display 1"));
    QCOMPARE(w.form1->Label3->text(), QStringLiteral("Display 2"));
    QCOMPARE(w.form1->RgpRatioDisplay1->title(), QString());
    QCOMPARE(w.form1->RgpRatioDisplay2->title(), QString());
    QCOMPARE(w.form1->Memo1->toPlainText(), QString());
    QCOMPARE(w.form2->windowTitle(), QString());
}

ORVALEN_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
