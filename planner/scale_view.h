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
#include "planner/scale.h"

namespace planner {

enum class Arrangement {
    Stand,       // overlaid, bottoms aligned and centred, as sets on one stand
    TopLeft,     // overlaid from the top-left corner, as the classic drawing window
    SideBySide,  // in a row from the left, bottoms aligned, with their bezels
};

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

// Where the displays that have a height stand. In the true size, a millimetre is
// devicePixelsPerMillimetre device pixels, each edge at a whole device pixel; in the
// one-pixel mode a display is trunc(width) x height pixels, the classic window's rule; fit
// takes the largest density at which everything fits fitInto (the view's size).
TLayout LayOut(const compare::TComparison& comparison, Arrangement arrangement, ScaleMode mode,
               double devicePixelsPerMillimetre, double devicePixelRatio, QSizeF fitInto);

// The density fit to window gives for fitInto, in device pixels per millimetre.
double FitPixelsPerMillimetre(const compare::TComparison& comparison, Arrangement arrangement,
                              QSizeF fitInto, double devicePixelRatio);

// The view: every display to scale, the largest outlined in solid red, the others in dashed
// blue (each edge's dashes start at its corner, so the corners are always drawn), each
// labelled with its name and area ("(largest)" after the red one's) inside its top-left
// corner, or lower where the label of an overlaid display already stands.
class TScaleView : public QWidget {
    Q_OBJECT

public:
    explicit TScaleView(QWidget* parent = nullptr);

    void SetComparison(const compare::TComparison& comparison, const QStringList& names);
    void SetArrangement(Arrangement arrangement);
    void SetScale(ScaleMode mode, double devicePixelsPerMillimetre);

    Arrangement CurrentArrangement() const { return m_arrangement; }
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
    QStringList m_names;
    Arrangement m_arrangement = Arrangement::Stand;
    ScaleMode m_mode = ScaleMode::TrueSize;
    double m_pixelsPerMillimetre = kAssumedPixelsPerMillimetre;
};

}  // namespace planner
