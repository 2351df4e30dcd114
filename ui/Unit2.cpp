// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "ui/Unit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "drawing/sample_picture.h"
#include "drawing/scale_layout.h"
#include "drawing/settings_file.h"
#include "engine/engine.h"
#include "ui/activation.h"
#include "ui/application.h"
#include "ui/desktop_integration.h"
#include "ui/frame_placement.h"
#include "ui/main.h"
#include "ui/native_title.h"
#include "ui/radio_group.h"
#include "ui/report_box.h"
#include "ui/text_fit.h"
#include "ui/vcl_look.h"

namespace ui {

namespace {

// The window's client size as designed; its outer position before the first activation is
// the model's.
constexpr int kClientWidth = 510;
constexpr int kClientHeight = 307;

// A 1-pixel dashed pen on Windows: 18 pixels drawn, 6 left out.
constexpr qreal kDashLength = 18;
constexpr qreal kDashGap = 6;

// Outline edges beyond this distance lie outside any window Qt can show; they are drawn as
// if they stood here, which keeps the painter's arithmetic in range.
constexpr qint64 kFarEdge = qint64{1} << 24;

QRectF OutlineThroughPixelCentres(const drawing::TBounds& bounds) {
    // A W x H outline with a 1-pixel pen covers Left .. Left + W - 1; an aliased cosmetic
    // pen covers both ends of the rectangle it is given, so that one is a pixel smaller.
    const qint64 left = std::max(qint64{bounds.Left}, -kFarEdge);
    const qint64 top = std::max(qint64{bounds.Top}, -kFarEdge);
    const qint64 right = std::min(qint64{bounds.Left} + bounds.Width - 1, kFarEdge);
    const qint64 bottom = std::min(qint64{bounds.Top} + bounds.Height - 1, kFarEdge);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void DrawOutline(QPainter& painter, const drawing::TShapeElement& shape, Qt::PenStyle style,
                 const QPalette& palette) {
    if (shape.Width <= 0 || shape.Height <= 0) return;
    QPen pen(ResolveColor(shape.PenColor, palette));
    pen.setWidth(1);
    pen.setCosmetic(true);
    if (style == Qt::DashLine) {
        pen.setDashPattern({kDashLength, kDashGap});
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(OutlineThroughPixelCentres(shape));
}

std::string EntryText(const QLineEdit& entry) { return entry.text().toStdString(); }

// What a screen reader announces for the window, whose title stays empty.
void NameForScreenReaders(TForm2& form) {
    AnnounceFormsAsWindows();
    form.setAccessibleName(QStringLiteral("Desenho em escala"));
}

}  // namespace

TForm2::TForm2(TForm1& form1, const QString& programPath, TControls controls)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_form1(form1) {
    setObjectName(QStringLiteral("Form2"));
    // Closing this window only hides it; the program ends with the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    ApplyDesignLook(*this);
    setFixedSize(kClientWidth, kClientHeight);
    m_placement = new TFramePlacement(*this, QSize(kClientWidth, kClientHeight));
    // Until this window has a frame of its own, the main window's is the best estimate.
    m_placement->SetFrameEstimate([&form1] { return form1.FrameMargins(); });
    // Until the window is shown Qt takes this for the frame's position; the reports after
    // showing check it.
    move(m_model.Form2.Left, m_model.Form2.Top);
    m_placement->ExpectFrame(QPoint(m_model.Form2.Left, m_model.Form2.Top));

    if (controls == TControls::BuiltNow) {
        BuildControls();
    } else {
        form1.installEventFilter(this);
    }
    NameForScreenReaders(*this);
    FormCreate(programPath);
}

void TForm2::BuildControls() {
    if (lblInfoDisplay1 != nullptr) return;
    // Created in painting order: each lies above the ones before.
    lblInfoDisplay1 = MakeLabel(this, QString(), ToRect(m_model.lblInfoDisplay1));
    lblInfoDisplay2 = MakeLabel(this, QString(), ToRect(m_model.lblInfoDisplay2));
    Label5 =
        MakeLabel(this, QStringLiteral("Em vermelho, o display com area maior"), {16, 8, 183, 13});

    ChkCentralizar = new QCheckBox(QStringLiteral("Centralizar tela menor, quando possivel"), this);
    ChkCentralizar->setGeometry(16, 24, 217, 17);
    ChkCentralizar->setChecked(m_model.ChkCentralizar);
    CondenseButtonToFit(*ChkCentralizar, ChkCentralizar->width());

    rgpDestacarDisplay =
        new TRadioGroup(QStringLiteral("Destacar Display"),
                        {QStringLiteral("1"), QStringLiteral("2")}, 2, {232, 8, 97, 33}, this);
    rgpDestacarDisplay->SetItemIndex(m_model.rgpDestacarDisplayIndex);
    // Every aspect side by side, in one row.
    const QStringList aspectItems = ChoiceCaptions(drawing::kAspectChoices);
    rgpAspectoImagem = new TRadioGroup(QStringLiteral("Aspecto Imagem"), aspectItems,
                                       static_cast<int>(aspectItems.size()),
                                       ToRect(m_model.rgpAspectoImagem), this);
    rgpAspectoImagem->SetItemIndex(m_model.rgpAspectoImagemIndex);

    setTabOrder(ChkCentralizar, rgpDestacarDisplay->Button(0));
    setTabOrder(rgpDestacarDisplay->Button(0), rgpDestacarDisplay->Button(1));
    setTabOrder(rgpDestacarDisplay->Button(1), rgpAspectoImagem->Button(0));
    setTabOrder(rgpAspectoImagem->Button(0), rgpAspectoImagem->Button(1));
    setTabOrder(rgpAspectoImagem->Button(1), rgpAspectoImagem->Button(2));

    connect(ChkCentralizar, &QCheckBox::clicked, this, Handler(this, &TForm2::ChkCentralizarClick));
    connect(rgpDestacarDisplay, &TRadioGroup::Click, this,
            Handler(this, &TForm2::rgpDestacarDisplayClick));
    connect(rgpAspectoImagem, &TRadioGroup::Click, this,
            Handler(this, &TForm2::rgpAspectoImagemClick));

    // The captions as the creation handler left them in the model.
    ShowCaptions();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_form1 && event->type() == QEvent::Paint) {
        // Once the main window's first paint is on the screen: the call waits in the queue
        // behind the paint, and first sends the painted pixels to the server.
        m_form1.removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                SendPendingRequests();
                BuildControls();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::setVisible(bool visible) {
    if (visible) BuildControls();
    QWidget::setVisible(visible);
}

void TForm2::FormCreate(const QString& programPath) {
    m_model.lblInfoDisplay1.Caption.clear();
    m_model.lblInfoDisplay2.Caption.clear();
    MeasureCaptions();
    ShowCaptions();
    m_picture.ImagemAtual = drawing::kImagemAtualNone;
    const drawing::TSampleSettings settings = drawing::ReadSampleSettings(drawing::FindSettingsFile(
        QFile::encodeName(programPath).toStdString(), drawing::ConfigFoldersFromEnvironment()));
    m_picture.ImagemStandard = settings.ImagemStandard;
    m_picture.ImagemWide1 = settings.ImagemWide1;
    m_picture.ImagemWide2 = settings.ImagemWide2;
}

bool TForm2::event(QEvent* event) {
    const bool result = QWidget::event(event);
    switch (event->type()) {
        case QEvent::WindowActivate:
            if (BecomesActiveForm(this)) FormActivate();
            break;
        case QEvent::WinIdChange:
        case QEvent::Show:
            // The title stays empty: Qt puts the application's name in the native window's
            // title property when it creates the window.
            ClearNativeWindowTitle(*this);
            // A tool window of the main window for X11 window managers (WM_TRANSIENT_FOR):
            // without a parent Qt makes it the transient of its hidden group leader, which
            // managers reject (metacity, mutter) or read as no owner at all. Only there: on
            // Qt's offscreen platform the focus passing from the main window to its transient
            // reports no activation of the drawing window.
            if (QWindow* window = windowHandle();
                window && m_form1.windowHandle() && QGuiApplication::platformName() == "xcb") {
                window->setTransientParent(m_form1.windowHandle());
            }
            break;
        default:
            break;
    }
    return result;
}

void TForm2::FormActivate() {
    // Directly below the main window, left edges aligned (outer bounds).
    const QRect mainWindow = m_form1.frameGeometry();
    m_model.Form2.Top = mainWindow.top() + mainWindow.height();
    m_model.Form2.Left = mainWindow.left();
    ApplyOuterPosition();
}

void TForm2::ChkCentralizarClick() { CalcularComparacao(); }

void TForm2::rgpDestacarDisplayClick() { CalcularComparacao(); }

void TForm2::rgpAspectoImagemClick() { CalcularComparacao(); }

void TForm2::CalcularComparacao() {
    // The report's lines are collected while the run goes and written into the box at its
    // end, however it ends: nothing paints or reads the box in between, and the box then
    // lays its text out once instead of again for every line.
    try {
        RunComparison();
    } catch (...) {
        WriteReport();
        throw;
    }
    WriteReport();
}

void TForm2::RunComparison() {
    BuildControls();
    const char separator = CurrentDecimalSeparator();

    // The run's report starts empty: its lines replace the box's when the run ends, and a run
    // that fails part-way leaves only the lines written so far.
    m_reportLines.clear();

    // Both rectangles go back to left 10, top 50. Their sizes stay as the last run left them,
    // so a display for which no height is found keeps its rectangle.
    m_model.ShapeDisplay1.Top = drawing::kShapeStartTop;
    m_model.ShapeDisplay2.Top = drawing::kShapeStartTop;
    m_model.ShapeDisplay1.Left = drawing::kShapeStartLeft;
    m_model.ShapeDisplay2.Left = drawing::kShapeStartLeft;
    update();

    // Show the window in front before anything can fail, so that a failed run still shows it.
    // When the focus is in the main window it passes here now, within this step: FormActivate
    // has placed the window below the main window before an entry is read, and a failure
    // later in the run leaves it there. A run started by this window's own options finds the
    // focus here and leaves the window where it is.
    const bool focusInMainWindow = QApplication::activeWindow() == &m_form1;
    show();
    raise();
    if (focusInMainWindow) {
        ActivateWindowNow(*this);
    } else {
        activateWindow();
    }

    // Hide the sample picture; the last step fits and shows it again, so a picture that fails
    // to load stays hidden.
    m_model.Image1.Visible = false;
    update();

    // Both ratio choices are read here, before either display is computed; each option of the
    // drawing window is read later, by the step that uses it.
    const double ratio1 = engine::DisplayRatio(m_form1.RgpRatioDisplay1->ItemIndex());
    const double ratio2 = engine::DisplayRatio(m_form1.RgpRatioDisplay2->ItemIndex());

    // Display 1: its "Diagonal" line is written as soon as the entry is converted, before the
    // diagonal is squared, so a square beyond the double range fails after that line. Then
    // its height is searched, its rectangle sized and its other lines written.
    const double diagonal1 =
        engine::DiagonalFromEntry(EntryText(*m_form1.EditDiagonalDisplay1), separator);
    AppendReport(engine::DiagonalLine(1, diagonal1, separator));
    const engine::TMedidasDisplay display1 =
        engine::SearchFigures(diagonal1, engine::SquaredDiagonal(diagonal1), ratio1);
    SizeDisplay(m_model.ShapeDisplay1, 1, display1, separator);

    // The separator line between the two displays' lines.
    AppendReport(engine::SeparatorLine());

    // Display 2 the same way, except that its diagonal is squared before its "Diagonal" line
    // is written: a square beyond the double range fails with display 2's line missing.
    const double diagonal2 =
        engine::DiagonalFromEntry(EntryText(*m_form1.EditDiagonalDisplay2), separator);
    const double squared2 = engine::SquaredDiagonal(diagonal2);
    AppendReport(engine::DiagonalLine(2, diagonal2, separator));
    const engine::TMedidasDisplay display2 = engine::SearchFigures(diagonal2, squared2, ratio2);
    SizeDisplay(m_model.ShapeDisplay2, 2, display2, separator);

    // Lay out the drawing from both rectangles' new sizes: LayOutDrawing takes this window's
    // layout steps, defined below, in the run's order.
    drawing::LayOutDrawing(m_model, display1.Area, display2.Area, separator, *this);
    // The captions go onto their labels once the layout has written, measured and placed them:
    // nothing is painted in between, and each label is then moved once instead of at every step.
    ShowCaptions();

    // Load and fit the sample picture last, into the highlighted display where the layout
    // left it; a picture that cannot be loaded fails the run with everything else done.
    ExibirImagem();
}

void TForm2::SizeDisplay(drawing::TShapeElement& shape, int displayNumber,
                         const engine::TMedidasDisplay& figures, char decimalSeparator) {
    // A display without a height keeps its rectangle's size. Heights and widths below 2^31 mm
    // are all the search lets through.
    if (figures.Found) {
        shape.Height = static_cast<std::int32_t>(figures.Height);
        shape.Width = static_cast<std::int32_t>(std::trunc(figures.Width));
        update();
    }
    for (const std::string& line : engine::FigureLines(displayNumber, figures, decimalSeparator)) {
        AppendReport(line);
    }
}

void TForm2::AlinharDisplay1() {
    drawing::AlinharDisplay1(m_model);
    update();
}

void TForm2::AlinharDisplay2() {
    drawing::AlinharDisplay2(m_model);
    update();
}

void TForm2::AjustarTamanhoForm() {
    const QRect aspect = rgpAspectoImagem->geometry();
    m_model.rgpAspectoImagem = {aspect.left(), aspect.top(), aspect.width(), aspect.height()};
    drawing::AjustarTamanhoForm(m_model);
    ApplyOuterSize();
}

void TForm2::AtualizarCoresELegendas(std::int64_t area1, std::int64_t area2,
                                     char decimalSeparator) {
    drawing::AtualizarCoresELegendas(m_model, area1, area2, decimalSeparator);
    // Measured now, between writing the captions and placing them: display 2's caption is
    // placed by its height.
    MeasureCaptions();
}

void TForm2::PosicionarInfoDisplays() { drawing::PosicionarInfoDisplays(m_model); }

void TForm2::CentralizarTelaMenor() {
    m_model.ChkCentralizar = ChkCentralizar->isChecked();
    drawing::CentralizarTelaMenor(m_model);
}

void TForm2::ExibirImagem() {
    m_model.rgpDestacarDisplayIndex = rgpDestacarDisplay->ItemIndex();
    m_model.rgpAspectoImagemIndex = rgpAspectoImagem->ItemIndex();
    drawing::ExibirImagem(m_model, m_picture);
    update();
}

void TForm2::AppendReport(const std::string& line) {
    m_reportLines.push_back(QString::fromStdString(line));
}

void TForm2::WriteReport() {
    ShowLines(*m_form1.Memo1, m_reportLines);
    m_reportLines.clear();
}

void TForm2::MeasureCaptions() {
    const QFontMetrics metrics(font());
    for (drawing::TLabelElement* caption : {&m_model.lblInfoDisplay1, &m_model.lblInfoDisplay2}) {
        // Like VCL, an empty caption is measured as a blank, so it keeps the font's height.
        const QString text = QString::fromStdString(caption->Caption);
        caption->Width = metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
        caption->Height = metrics.height();
    }
}

void TForm2::ShowCaptions() {
    if (lblInfoDisplay1 == nullptr) return;  // built later, from the model
    lblInfoDisplay1->setText(QString::fromStdString(m_model.lblInfoDisplay1.Caption));
    lblInfoDisplay1->setGeometry(ToRect(m_model.lblInfoDisplay1));
    lblInfoDisplay2->setText(QString::fromStdString(m_model.lblInfoDisplay2.Caption));
    lblInfoDisplay2->setGeometry(ToRect(m_model.lblInfoDisplay2));
    update();
}

void TForm2::ApplyOuterPosition() {
    m_placement->PlaceFrame(QPoint(m_model.Form2.Left, m_model.Form2.Top));
}

void TForm2::ApplyOuterSize() {
    // The model keeps the exact outer size even where no screen can show it.
    const auto clamped = [](std::int32_t length) { return std::clamp(length, 1, QWIDGETSIZE_MAX); };
    const auto edge = [](std::int32_t start, std::int32_t length) {
        return static_cast<int>(std::clamp<qint64>(qint64{start} + length, 0, QWIDGETSIZE_MAX));
    };
    // Whatever the frame, the client area holds the whole drawing: both rectangles and the
    // options above them.
    const QRect aspect = rgpAspectoImagem->geometry();
    int right = aspect.left() + aspect.width();
    int bottom = aspect.top() + aspect.height();
    for (const drawing::TShapeElement* shape : {&m_model.ShapeDisplay1, &m_model.ShapeDisplay2}) {
        right = std::max(right, edge(shape->Left, shape->Width));
        bottom = std::max(bottom, edge(shape->Top, shape->Height));
    }
    m_placement->SizeFrame(QSize(clamped(m_model.Form2.Width), clamped(m_model.Form2.Height)),
                           QSize(right, bottom));
}

void TForm2::closeEvent(QCloseEvent* event) {
    // Hiding the window that has the focus hands the focus back to the main window.
    if (isActiveWindow()) ActivateWindowNow(m_form1);
    QWidget::closeEvent(event);
}

void TForm2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawImage1(painter);
    DrawOutline(painter, m_model.ShapeDisplay1, Qt::DashLine, palette());
    DrawOutline(painter, m_model.ShapeDisplay2, Qt::SolidLine, palette());
}

void TForm2::DrawImage1(QPainter& painter) const {
    drawing::DrawSamplePicture(painter, m_model.Image1, m_picture.Image1);
}

}  // namespace ui
