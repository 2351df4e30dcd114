// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/calibration_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "planner/scale.h"

namespace planner {

namespace {

// The densities the card can be drawn at, in device pixels per millimetre: 25 to 508 dpi, from
// a projector's picture to a phone's screen.
constexpr double kLeastCardDensity = 1;
constexpr double kMostCardDensity = 20;

// The card the user matches with a real bank card.
class TCardWidget : public QWidget {
public:
    explicit TCardWidget(QWidget* parent) : QWidget(parent) {
        setMinimumSize(420, 280);
        setFocusPolicy(Qt::NoFocus);
    }
    void SetCardWidth(double logicalWidth) {
        m_width = logicalWidth;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const double height = m_width * kCardHeightMillimetres / kCardWidthMillimetres;
        const QRectF card(10, 10, m_width, height);
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.setBrush(QColor(0xdd, 0xe8, 0xf4));
        painter.drawRoundedRect(card, m_width * 3.18 / kCardWidthMillimetres,
                                m_width * 3.18 / kCardWidthMillimetres);
        painter.drawText(
            card.adjusted(8, 8, -8, -8), Qt::AlignCenter,
            QCoreApplication::translate("planner::TPlannerWindow", "85.60 x 53.98 mm"));
    }

private:
    double m_width = 0;
};

}  // namespace

// The dialog's texts keep the window's translation context, where they were first written
// (lupdate reads the context only from a literal beside each text).
std::optional<double> AskForCalibration(QWidget& parent, double devicePixelsPerMillimetre,
                                        const std::function<QString(double)>& figureText) {
    QDialog dialog(&parent);
    dialog.setObjectName(QStringLiteral("calibration"));
    dialog.setWindowTitle(
        QCoreApplication::translate("planner::TPlannerWindow", "Calibrate the screen"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(
        QCoreApplication::translate("planner::TPlannerWindow",
                                    "Hold a bank card (or any ID-1 card) against the screen and "
                                    "widen or narrow the drawn card with the slider or the arrow "
                                    "keys until both are the same width."),
        &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* card = new TCardWidget(&dialog);
    card->setObjectName(QStringLiteral("card"));
    layout->addWidget(card, 1);
    auto* slider = new QSlider(Qt::Horizontal, &dialog);
    slider->setObjectName(QStringLiteral("cardWidth"));
    slider->setAccessibleName(QCoreApplication::translate("planner::TPlannerWindow", "Card width"));
    const double ratio = parent.devicePixelRatioF();
    // Tenths of a logical pixel, from 1 to 20 device pixels per millimetre. The card opens at
    // the density in use, brought into that range first: a density from outside it would
    // not fit in the slider's int (NaN opens at the least).
    const double opening = !(devicePixelsPerMillimetre >= kLeastCardDensity)
                               ? kLeastCardDensity
                               : std::min(devicePixelsPerMillimetre, kMostCardDensity);
    slider->setRange(static_cast<int>(CardLogicalWidth(kLeastCardDensity, ratio) * 10),
                     static_cast<int>(CardLogicalWidth(kMostCardDensity, ratio) * 10));
    slider->setValue(static_cast<int>(CardLogicalWidth(opening, ratio) * 10));
    slider->setSingleStep(5);
    slider->setPageStep(50);
    auto* figure = new QLabel(&dialog);
    const auto show = [=] {
        const double width = slider->value() / 10.0;
        card->SetCardWidth(width);
        figure->setText(
            QCoreApplication::translate("planner::TPlannerWindow", "%1 pixels per millimetre")
                .arg(figureText(PixelsPerMillimetreFromCard(width, ratio))));
    };
    QObject::connect(slider, &QSlider::valueChanged, &dialog, show);
    show();
    layout->addWidget(slider);
    layout->addWidget(figure);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    slider->setFocus();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return PixelsPerMillimetreFromCard(slider->value() / 10.0, ratio);
}

}  // namespace planner
