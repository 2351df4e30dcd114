// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "planner/scale_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <exception>

#include "assets/default_picture.h"
#include "drawing/jpeg_picture.h"

namespace planner {

namespace {

// No view grows beyond this many pixels a side (Qt's widget limit).
constexpr double kLargestView = 16000000;
// A content box larger than this many device pixels a side shows no picture, only its outline.
constexpr double kLargestSamplePicture = 8192;

// The built-in sample picture, decoded once; a null image should it not decode.
const QImage& SamplePicture() {
    static const QImage picture = [] {
        try {
            return drawing::DecodeJpeg(assets::DefaultPictureBytes(), 8);
        } catch (const std::exception&) {
            return QImage();
        }
    }();
    return picture;
}

double Clamped(double pixels) { return std::clamp(pixels, -kLargestView, kLargestView); }

}  // namespace

double FitPixelsPerMillimetre(const compare::TPlanLayout& plan, QSizeF fitInto,
                              double devicePixelRatio) {
    const auto width = static_cast<double>(plan.Extent.Width);
    const auto height = static_cast<double>(plan.Extent.Height);
    const double roomWidth = std::max(1.0, fitInto.width() - 2 * kViewMargin);
    const double roomHeight = std::max(1.0, fitInto.height() - 2 * kViewMargin);
    if (!(width > 0) || !(height > 0)) return kAssumedPixelsPerMillimetre;
    return std::min(roomWidth / width, roomHeight / height) * devicePixelRatio;
}

TLayout LayOut(const compare::TPlanLayout& plan, ScaleMode mode, double devicePixelsPerMillimetre,
               double devicePixelRatio, QSizeF fitInto) {
    if (mode == ScaleMode::Fit) {
        devicePixelsPerMillimetre = FitPixelsPerMillimetre(plan, fitInto, devicePixelRatio);
    }
    // A length in millimetres from the view's origin to logical pixels: in the one-pixel
    // mode truncated as the classic window sizes its rectangles, otherwise at the nearest
    // whole device pixel.
    const auto at = [&](double mm) {
        if (mode == ScaleMode::OnePixel) return Clamped(std::trunc(mm)) + kViewMargin;
        return Clamped(std::round(mm * devicePixelsPerMillimetre)) / devicePixelRatio + kViewMargin;
    };
    // A rectangle from its corner and size in millimetres; in the one-pixel mode the size is
    // truncated on its own, so that a display is trunc(width) x height pixels wherever it is.
    const auto rect = [&](const compare::TMillimetreRect& r) {
        if (mode == ScaleMode::OnePixel) {
            return QRectF(at(r.Left), at(r.Top), Clamped(std::trunc(r.Width)),
                          Clamped(std::trunc(r.Height)));
        }
        return QRectF(QPointF(at(r.Left), at(r.Top)), QPointF(at(r.Right()), at(r.Bottom())));
    };
    TLayout layout;
    for (const compare::TPlacedDisplay& p : plan.Displays) {
        TOutline outline;
        outline.Display = p.Display;
        outline.Largest = p.Largest;
        outline.Screen = rect(p.Screen);
        if (plan.WithBezels) outline.Outer = rect(p.Outer);
        if (p.Content) outline.Content = rect(*p.Content);
        layout.Outlines.push_back(outline);
    }
    double right = 0;
    double bottom = 0;
    for (const TOutline& o : layout.Outlines) {
        const QRectF r = o.Outer.value_or(o.Screen);
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    layout.Size = QSizeF(right + kViewMargin, bottom + kViewMargin);
    return layout;
}

TScaleView::TScaleView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scaleView"));
    setAccessibleName(tr("Displays to scale"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TScaleView::SetComparison(const compare::TComparison& comparison, const QStringList& names) {
    m_comparison = comparison;
    // Laid out in millimetres once here; every paint, size hint and fit only scales it.
    m_plan = compare::LayOutPlan(comparison);
    m_names = names;
    QString description;
    for (const TOutline& outline : CurrentLayout().Outlines) {
        if (!description.isEmpty()) description += QStringLiteral("; ");
        description += Label(outline);
    }
    setAccessibleDescription(description);
    updateGeometry();
    if (m_mode != ScaleMode::Fit) resize(sizeHint());
    update();
}

void TScaleView::SetScale(ScaleMode mode, double devicePixelsPerMillimetre) {
    m_mode = mode;
    m_pixelsPerMillimetre = devicePixelsPerMillimetre;
    updateGeometry();
    if (m_mode != ScaleMode::Fit) resize(sizeHint());
    update();
}

QSizeF TScaleView::FitRoom() const {
    // Fit to window fills the scroll area's viewport, not the view's own last size.
    for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p)) return QSizeF(area->viewport()->size());
    }
    return QSizeF(size());
}

double TScaleView::PixelsPerMillimetre() const {
    switch (m_mode) {
        case ScaleMode::Fit:
            return m_plan ? FitPixelsPerMillimetre(*m_plan, FitRoom(), devicePixelRatioF())
                          : m_pixelsPerMillimetre;
        case ScaleMode::OnePixel:
            return devicePixelRatioF();
        case ScaleMode::TrueSize:
            break;
    }
    return m_pixelsPerMillimetre;
}

TLayout TScaleView::CurrentLayout() const { return LayoutAt(devicePixelRatioF()); }

TLayout TScaleView::LayoutAt(double devicePixelRatio) const {
    if (!m_plan) return {};
    return LayOut(*m_plan, m_mode, m_pixelsPerMillimetre, devicePixelRatio, FitRoom());
}

QString TScaleView::Label(const TOutline& outline) const {
    const QString name = outline.Display < static_cast<std::size_t>(m_names.size())
                             ? m_names[static_cast<qsizetype>(outline.Display)]
                             : tr("Display %1").arg(outline.Display + 1);
    const std::int64_t area = m_comparison->Displays[outline.Display].Figures.Area;
    QString label = tr("%1 - Area: %2 mm²").arg(name).arg(area);
    if (outline.Largest) label += QLatin1Char(' ') + tr("(largest)");
    return label;
}

QSize TScaleView::sizeHint() const {
    if (m_mode == ScaleMode::Fit || !m_comparison) return {400, 300};
    return CurrentLayout().Size.toSize().expandedTo({1, 1});
}

QSize TScaleView::minimumSizeHint() const {
    return m_mode == ScaleMode::Fit ? QSize(100, 80) : sizeHint();
}

void TScaleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, CurrentLayout());
}

QImage TScaleView::Picture() const { return PictureAt(devicePixelRatioF()); }

QImage TScaleView::PictureAt(double devicePixelRatio) const {
    const TLayout layout = LayoutAt(devicePixelRatio);
    const QSizeF logical = m_mode == ScaleMode::Fit ? QSizeF(size()) : layout.Size;
    // Beyond this many pixels a side no picture is made (a null image): a true-size view of a
    // display of kilometres would ask for terabytes.
    constexpr double kLargestPictureSide = 32767;
    const QSizeF pixels = logical * devicePixelRatio;
    if (pixels.width() > kLargestPictureSide || pixels.height() > kLargestPictureSide) return {};
    QImage image(pixels.toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    Paint(painter, layout);
    return image;
}

void TScaleView::Paint(QPainter& painter, const TLayout& layout) const {
    if (!m_comparison) return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.lineSpacing();
    // The red one last, so that no blue outline covers it.
    std::vector<const TOutline*> order;
    for (const TOutline& o : layout.Outlines) {
        if (!o.Largest) order.push_back(&o);
    }
    for (const TOutline& o : layout.Outlines) {
        if (o.Largest) order.push_back(&o);
    }
    PaintSamplePictures(painter, layout);
    for (const TOutline* o : order) {
        // A rectangle of W x H pixels covers its left column to its right column - 1 with a
        // one-pixel pen: the edge is drawn through the pixel centres inside it.
        const auto inside = [&painter](const QRectF& r) {
            const double pixel = 1 / painter.device()->devicePixelRatioF();
            return r.adjusted(pixel / 2, pixel / 2, -pixel / 2, -pixel / 2);
        };
        QPen pen(o->Largest ? QColor(Qt::red) : QColor(Qt::blue));
        pen.setCosmetic(true);
        pen.setWidth(1);
        pen.setStyle(o->Largest ? Qt::SolidLine : Qt::DashLine);
        painter.setBrush(Qt::NoBrush);
        if (o->Outer) {
            QPen bezelPen(palette().color(QPalette::Mid));
            bezelPen.setCosmetic(true);
            painter.setPen(bezelPen);
            painter.drawRect(inside(*o->Outer));
        }
        painter.setPen(pen);
        const QRectF r = inside(o->Screen);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomLeft(), r.topLeft());
        if (o->Content) {
            QPen contentPen(palette().color(QPalette::Text));
            contentPen.setCosmetic(true);
            contentPen.setStyle(Qt::DotLine);
            painter.setPen(contentPen);
            painter.drawRect(inside(*o->Content));
        }
    }
    // Labels: inside each screen's top-left corner, moved down a line at a time while they
    // would cover a label already written.
    std::vector<QRectF> written;
    const bool pictures = std::any_of(layout.Outlines.begin(), layout.Outlines.end(),
                                      [](const TOutline& o) { return o.Content.has_value(); });
    painter.setPen(palette().color(QPalette::Text));
    for (const TOutline& o : layout.Outlines) {
        const QString label = Label(o);
        QRectF box(o.Screen.left() + 6, o.Screen.top() + 4, metrics.horizontalAdvance(label),
                   lineHeight);
        const auto covers = [&box](const QRectF& other) { return other.intersects(box); };
        // A label line high meets another at no more than two of its steps down, so this many
        // steps clear them all; the bound also ends the search should a box be no number
        // (a NaN rectangle meets every other).
        for (std::size_t step = 0; step <= 2 * written.size(); ++step) {
            if (!std::any_of(written.begin(), written.end(), covers)) break;
            box.translate(0, lineHeight);
        }
        // Over a sample picture a label stands on the view's background, to stay readable.
        if (pictures) painter.fillRect(box.adjusted(-2, 0, 2, 0), palette().color(QPalette::Base));
        painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), label);
        written.push_back(box);
    }
}

void TScaleView::PaintSamplePictures(QPainter& painter, const TLayout& layout) const {
    // Under every outline, the largest display's first, so that a smaller display's picture
    // stands in front of a larger one's it overlaps.
    std::vector<const TOutline*> boxes;
    for (const TOutline& o : layout.Outlines) {
        if (o.Content) boxes.push_back(&o);
    }
    std::stable_sort(boxes.begin(), boxes.end(), [](const TOutline* a, const TOutline* b) {
        return a->Screen.width() * a->Screen.height() > b->Screen.width() * b->Screen.height();
    });
    const QImage& picture = SamplePicture();
    if (picture.isNull()) return;
    const double ratio = painter.device()->devicePixelRatioF();
    // Stretched as the classic drawing window stretches its picture, pixel by nearest pixel,
    // and only where the paint reaches: a change of scale costs no rescaled copy.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const TOutline* o : boxes) {
        const QRectF box = *o->Content;
        // Only a box of sizes above zero and at most the largest picture (which NaN is not).
        const auto fits = [ratio](double side) {
            return side > 0 && side * ratio <= kLargestSamplePicture;
        };
        if (!fits(box.width()) || !fits(box.height()) || !std::isfinite(box.left()) ||
            !std::isfinite(box.top())) {
            continue;
        }
        painter.drawImage(box, picture);
    }
    painter.restore();
}

void TScaleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit Resized();
}

}  // namespace planner
