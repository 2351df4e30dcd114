// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "compare/comparison.h"
#include "compare/plan_layout.h"
#include "planner/scale.h"

namespace planner {

// The view's arrangements are the plan's (compare/figure_options.h): Stand, overlaid on one
// stand; Corner, from the top-left corner as the classic drawing window; Row, side by side.
// The comparison carries its own (Figures.Arrange), which the view follows.
using Arrangement = compare::Arrangement;

// One display's place in the view, in the view's (logical) pixels.
struct TOutline {
    std::size_t Display = 0;        // index in the comparison
    QRectF Screen;                  // the screen's outline
    std::optional<QRectF> Outer;    // with its bezels
    std::optional<QRectF> Content;  // the picture of the content ratio
    bool Largest = false;           // the one largest area, outlined in red
};

struct TLayout {
    std::vector<TOutline> Outlines;
    QSizeF Size;  // the view's size that holds them all, margins included
};

// The room left around the displays, in the view's pixels.
inline constexpr double kViewMargin = 12;

// The plan in millimetres scaled into the view. In the true size, a millimetre is
// devicePixelsPerMillimetre device pixels, each edge at a whole device pixel; in the
// one-pixel mode a display is trunc(width) x height pixels, the classic window's rule; fit
// takes the largest density at which everything fits fitInto (the view's size).
TLayout LayOut(const compare::TPlanLayout& plan, ScaleMode mode, double devicePixelsPerMillimetre,
               double devicePixelRatio, QSizeF fitInto);

// The density fit to window gives for fitInto, in device pixels per millimetre.
double FitPixelsPerMillimetre(const compare::TPlanLayout& plan, QSizeF fitInto,
                              double devicePixelRatio);

// The view: every display to scale, the largest outlined in solid red, the others in dashed
// blue (each edge's dashes start at its corner, so the corners are always drawn), each
// labelled with its name and area ("(largest)" after the red one's) inside its top-left
// corner, or lower where the label of an overlaid display already stands.
class TScaleView : public QWidget {
    Q_OBJECT

public:
    explicit TScaleView(QWidget* parent = nullptr);

    // Shows the comparison in its own arrangement (comparison.Figures.Arrange).
    void SetComparison(const compare::TComparison& comparison, const QStringList& names);
    void SetScale(ScaleMode mode, double devicePixelsPerMillimetre);

    ScaleMode Mode() const { return m_mode; }
    // The device pixels per millimetre in use now (fit's depends on the view's size).
    double PixelsPerMillimetre() const;
    TLayout CurrentLayout() const;
    // The view as a picture at its device pixel ratio, as it is painted; PictureAt lays it out
    // for another device pixel ratio, as a screen of that ratio would show it.
    QImage Picture() const;
    QImage PictureAt(double devicePixelRatio) const;
    // The label of a display: "Name - Area: 252300 mm² (largest)".
    QString Label(const TOutline& outline) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The view's size changed, and fit to window's density with it.
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TLayout LayoutAt(double devicePixelRatio) const;
    void Paint(QPainter& painter, const TLayout& layout) const;
    // The built-in sample picture stretched into every content box.
    void PaintSamplePictures(QPainter& painter, const TLayout& layout) const;
    QSizeF FitRoom() const;

    std::optional<compare::TComparison> m_comparison;
    std::optional<compare::TPlanLayout> m_plan;  // the comparison's, in millimetres
    QStringList m_names;
    ScaleMode m_mode = ScaleMode::TrueSize;
    double m_pixelsPerMillimetre = kAssumedPixelsPerMillimetre;
};

}  // namespace planner
