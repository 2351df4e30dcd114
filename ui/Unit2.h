// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QMargins>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

#include "drawing/drawing_model.h"
#include "drawing/sample_picture.h"
#include "drawing/scale_layout.h"

class QCheckBox;
class QLabel;
class QPainter;

namespace engine {
struct TMedidasDisplay;
}

namespace ui {

class TForm1;
class TFramePlacement;
class TRadioGroup;

// The drawing window: the options that steer the drawing, the two display rectangles at one
// pixel per millimetre, their area captions and the sample picture. It owns the comparison
// run.
//
// The rectangles, the captions' geometry and the picture box live in Model(); the window
// paints Image1 and the two outlines from it, and the captions and Label5 are opaque labels
// above them, with the check box and the option groups above all.
class TForm2 : public QWidget, private drawing::TLayoutSteps {
    Q_OBJECT

public:
    // When the window's controls are built. The window itself is created and its creation
    // handler runs (the settings read) in the constructor either way; the controls are all
    // hidden until the first run shows the window, so the program leaves them until the main
    // window has painted for the first time, and builds them at the latest when the window is
    // about to show or a run starts. Until then the control members are null.
    enum class TControls { BuiltNow, BuiltAfterMainWindowPaints };

    // programPath decides where the settings file is looked for first (beside the program).
    TForm2(TForm1& form1, const QString& programPath, TControls controls = TControls::BuiltNow);

    // Builds the controls unless they are built already.
    void BuildControls();

    // One whole comparison: the report in Form1's Memo1, the rectangles, the window's size,
    // the captions and the picture. Stops where a failure is raised and leaves what it did.
    void CalcularComparacao();

    const drawing::TDrawingModel& Model() const { return m_model; }
    const drawing::TSamplePictureState& SamplePicture() const { return m_picture; }

    QLabel* lblInfoDisplay1 = nullptr;
    QLabel* lblInfoDisplay2 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* ChkCentralizar = nullptr;
    TRadioGroup* rgpDestacarDisplay = nullptr;
    TRadioGroup* rgpAspectoImagem = nullptr;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QString& programPath);
    void FormActivate();
    void ChkCentralizarClick();
    void rgpDestacarDisplayClick();
    void rgpAspectoImagemClick();

    // The run's steps on the drawing elements. The layout steps are the model's (see
    // drawing/scale_layout.h), each followed by showing what it changed, except the captions,
    // which the run puts on their labels after the last step; the run takes them in the order
    // drawing::LayOutDrawing gives.
    void SizeDisplay(drawing::TShapeElement& shape, int displayNumber,
                     const engine::TMedidasDisplay& figures, char decimalSeparator);
    void AlinharDisplay1() override;
    void AlinharDisplay2() override;
    void AjustarTamanhoForm() override;
    void AtualizarCoresELegendas(std::int64_t area1, std::int64_t area2,
                                 char decimalSeparator) override;
    void PosicionarInfoDisplays() override;
    void CentralizarTelaMenor() override;
    void ExibirImagem();

    void RunComparison();
    // A report line, kept until WriteReport puts the run's lines into Form1's Memo1.
    void AppendReport(const std::string& line);
    void WriteReport();
    // Labels size to their text: measures both captions into the model.
    void MeasureCaptions();
    // Puts the captions' texts and bounds on their labels and repaints.
    void ShowCaptions();
    // The model holds the window's outer position and size; the placement asks for them.
    void ApplyOuterPosition();
    void ApplyOuterSize();

    void DrawImage1(QPainter& painter) const;

    TForm1& m_form1;
    drawing::TDrawingModel m_model;
    drawing::TSamplePictureState m_picture;
    QStringList m_reportLines;
    TFramePlacement* m_placement;
};

}  // namespace ui
