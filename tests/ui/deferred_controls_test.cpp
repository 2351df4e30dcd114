// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The drawing window as the program creates it: hidden, its settings read at creation, its
// controls built once the main window has painted, or earlier when a run or a show needs
// them. Whenever they are built, the window ends up as the one built with its controls at
// once: the same controls, texts, places, fonts, choices and Tab order, and the same runs.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ui/radio_group.h"
#include "ui/vcl_look.h"
#include "windows_fixture.h"

namespace {

using ui::ToRect;

// Both windows as the program builds them, the drawing window's controls left for later,
// with a settings file beside the program that names a picture.
struct TDeferredWindows {
    TDeferredWindows() {
        const QString programPath = folder.filePath(QStringLiteral("orvalen"));
        QFile settings(programPath + QStringLiteral(".INI"));
        if (settings.open(QIODevice::WriteOnly)) settings.write(kSettings);
        settings.close();
        form1 = std::make_unique<ui::TForm1>();
        form2 = std::make_unique<ui::TForm2>(*form1, programPath,
                                             ui::TForm2::TControls::BuiltAfterMainWindowPaints);
        form1->SetDrawingWindow(form2.get());
    }

    static constexpr const char* kSettings = "[GERAL]\nImagemStandard=/p/standard.jpg\n";

    QTemporaryDir folder;
    std::unique_ptr<ui::TForm1> form1;
    std::unique_ptr<ui::TForm2> form2;
};

QList<QWidget*> Controls(const ui::TForm2& form) {
    return {form.lblInfoDisplay1, form.lblInfoDisplay2,    form.Label5,
            form.ChkCentralizar,  form.rgpDestacarDisplay, form.rgpAspectoImagem};
}

QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
    return {};
}

// The window's widgets in the order of its focus chain, which the Tab key follows, each by
// its kind, text and place.
QStringList FocusChain(ui::TForm2& form) {
    QStringList chain;
    QWidget* widget = &form;
    do {
        chain.append(QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                     TextOf(widget) + u' ' + QString::number(widget->x()) + u',' +
                     QString::number(widget->y()) + u' ' + QString::number(widget->focusPolicy()));
        widget = widget->nextInFocusChain();
    } while (widget != &form && chain.size() < 100);
    return chain;
}

// The controls one after another, then each radio button, in the order the Tab key visits
// them from the check box.
void CompareControls(ui::TForm2& built, ui::TForm2& reference) {
    const QList<QWidget*> controls = Controls(built);
    const QList<QWidget*> expected = Controls(reference);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY(controls.at(i) != nullptr);
        QCOMPARE(controls.at(i)->parentWidget(), &built);
        QCOMPARE(controls.at(i)->metaObject(), expected.at(i)->metaObject());
        QCOMPARE(TextOf(controls.at(i)), TextOf(expected.at(i)));
        QCOMPARE(controls.at(i)->geometry(), expected.at(i)->geometry());
        QCOMPARE(controls.at(i)->font(), expected.at(i)->font());
        QCOMPARE(controls.at(i)->isHidden(), expected.at(i)->isHidden());
    }
    // Stacking: each lies above the ones created before it.
    QVERIFY(built.children().indexOf(built.Label5) >
            built.children().indexOf(built.lblInfoDisplay2));
    QVERIFY(built.children().indexOf(built.ChkCentralizar) >
            built.children().indexOf(built.Label5));
    QCOMPARE(built.ChkCentralizar->isChecked(), reference.ChkCentralizar->isChecked());
    for (auto [group, expectedGroup] :
         {std::pair{built.rgpDestacarDisplay, reference.rgpDestacarDisplay},
          std::pair{built.rgpAspectoImagem, reference.rgpAspectoImagem}}) {
        QCOMPARE(group->ItemIndex(), expectedGroup->ItemIndex());
        QCOMPARE(group->Count(), expectedGroup->Count());
        for (int i = 0; i < group->Count(); ++i) {
            QCOMPARE(group->Button(i)->text(), expectedGroup->Button(i)->text());
            QCOMPARE(group->Button(i)->geometry(), expectedGroup->Button(i)->geometry());
            QCOMPARE(group->Button(i)->font(), expectedGroup->Button(i)->font());
            QCOMPARE(group->Button(i)->isChecked(), expectedGroup->Button(i)->isChecked());
            QCOMPARE(group->Button(i)->focusPolicy(), expectedGroup->Button(i)->focusPolicy());
        }
    }
    QCOMPARE(FocusChain(built), FocusChain(reference));
}

// What a run leaves in the drawing window's elements and the report.
void CompareRuns(const ui::TForm2& form, const ui::TForm2& reference, const ui::TForm1& form1,
                 const ui::TForm1& referenceForm1) {
    const drawing::TDrawingModel& model = form.Model();
    const drawing::TDrawingModel& expected = reference.Model();
    QCOMPARE(orvalen_test::ReportLines(form1), orvalen_test::ReportLines(referenceForm1));
    QCOMPARE(ToRect(model.ShapeDisplay1), ToRect(expected.ShapeDisplay1));
    QCOMPARE(ToRect(model.ShapeDisplay2), ToRect(expected.ShapeDisplay2));
    QCOMPARE(model.ShapeDisplay1.PenColor, expected.ShapeDisplay1.PenColor);
    QCOMPARE(model.ShapeDisplay2.PenColor, expected.ShapeDisplay2.PenColor);
    QCOMPARE(model.lblInfoDisplay1.Caption, expected.lblInfoDisplay1.Caption);
    QCOMPARE(model.lblInfoDisplay2.Caption, expected.lblInfoDisplay2.Caption);
    QCOMPARE(ToRect(model.lblInfoDisplay1), ToRect(expected.lblInfoDisplay1));
    QCOMPARE(ToRect(model.lblInfoDisplay2), ToRect(expected.lblInfoDisplay2));
    QCOMPARE(ToRect(model.Image1), ToRect(expected.Image1));
    QCOMPARE(model.Image1.Visible, expected.Image1.Visible);
    QCOMPARE(form.lblInfoDisplay1->text(), reference.lblInfoDisplay1->text());
    QCOMPARE(form.lblInfoDisplay2->geometry(), reference.lblInfoDisplay2->geometry());
    QCOMPARE(form.size(), reference.size());
}

}  // namespace

class DeferredControlsTest : public QObject {
    Q_OBJECT

private slots:
    void CreationReadsTheSettingsBeforeAnyControlExists();
    void ControlsAreBuiltOnceTheMainWindowHasPainted();
    void ARunBeforeThatBuildsThemFirst();
    void ShowingTheWindowBuildsThemFirst();
};

void DeferredControlsTest::CreationReadsTheSettingsBeforeAnyControlExists() {
    TDeferredWindows windows;
    for (QWidget* control : Controls(*windows.form2)) QCOMPARE(control, nullptr);
    QCOMPARE(windows.form2->SamplePicture().ImagemStandard, std::string("/p/standard.jpg"));
    QCOMPARE(windows.form2->SamplePicture().ImagemAtual, std::string("none"));
    QCOMPARE(windows.form2->Model().lblInfoDisplay1.Caption, std::string());
    QCOMPARE(windows.form2->Model().lblInfoDisplay2.Height, 13);

    // A settings file changed after creation is not read again when the controls are built.
    QFile settings(windows.folder.filePath(QStringLiteral("orvalen.INI")));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[GERAL]\nImagemStandard=/p/changed.jpg\n");
    settings.close();
    windows.form2->BuildControls();
    QCOMPARE(windows.form2->SamplePicture().ImagemStandard, std::string("/p/standard.jpg"));
}

void DeferredControlsTest::ControlsAreBuiltOnceTheMainWindowHasPainted() {
    TDeferredWindows windows;
    orvalen_test::TWindows reference(TDeferredWindows::kSettings);
    windows.form1->show();
    QTRY_VERIFY(windows.form2->ChkCentralizar != nullptr);
    // Still hidden, with nothing run.
    QVERIFY(!windows.form2->isVisible());
    QVERIFY(windows.form1->Memo1->toPlainText().isEmpty());
    CompareControls(*windows.form2, *reference.form2);
    // Built once: asking again changes nothing.
    QCheckBox* check = windows.form2->ChkCentralizar;
    windows.form2->BuildControls();
    QCOMPARE(windows.form2->ChkCentralizar, check);
    QCOMPARE(windows.form2->findChildren<QCheckBox*>().size(), 1);
}

void DeferredControlsTest::ARunBeforeThatBuildsThemFirst() {
    TDeferredWindows windows;
    orvalen_test::TWindows reference(TDeferredWindows::kSettings);
    // Whatever the configured picture gives, both runs end the same way.
    orvalen_test::TErrorRecorder errors;
    const auto sameOutcome = [&errors] {
        QCOMPARE(errors.messages.size() % 2, 0);
        for (qsizetype i = 0; i < errors.messages.size(); i += 2) {
            QCOMPARE(errors.messages.at(i), errors.messages.at(i + 1));
        }
    };
    windows.form1->btnCalcular->click();
    reference.form1->btnCalcular->click();
    QVERIFY(windows.form2->isVisible());
    CompareControls(*windows.form2, *reference.form2);
    CompareRuns(*windows.form2, *reference.form2, *windows.form1, *reference.form1);
    sameOutcome();
    QCOMPARE(orvalen_test::ReportLines(*windows.form1),
             orvalen_test::DefaultReport(ui::CurrentDecimalSeparator()));
    QCOMPARE(windows.form1->btnCalcular->isEnabled(), reference.form1->btnCalcular->isEnabled());

    // The drawing window's own options start runs as the reference's do.
    orvalen_test::ClickIndicator(windows.form2->rgpAspectoImagem->Button(1));
    orvalen_test::ClickIndicator(reference.form2->rgpAspectoImagem->Button(1));
    CompareRuns(*windows.form2, *reference.form2, *windows.form1, *reference.form1);
    QCOMPARE(windows.form2->rgpAspectoImagem->ItemIndex(), 1);
    orvalen_test::ClickIndicator(windows.form2->ChkCentralizar);
    orvalen_test::ClickIndicator(reference.form2->ChkCentralizar);
    CompareRuns(*windows.form2, *reference.form2, *windows.form1, *reference.form1);
    QVERIFY(!windows.form2->ChkCentralizar->isChecked());
    sameOutcome();
}

void DeferredControlsTest::ShowingTheWindowBuildsThemFirst() {
    TDeferredWindows windows;
    orvalen_test::TWindows reference(TDeferredWindows::kSettings);
    windows.form2->show();
    CompareControls(*windows.form2, *reference.form2);
    QVERIFY(windows.form2->ChkCentralizar->isVisible());
}

ORVALEN_UI_TEST_MAIN(DeferredControlsTest)
#include "deferred_controls_test.moc"
