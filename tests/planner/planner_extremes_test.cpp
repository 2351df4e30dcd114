// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The planner's view of the largest and smallest plans it takes: in every scale mode and
// arrangement every outline has finite coordinates and a size of zero or more, and a paint of
// the view returns.

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>
#include <string>

#include "compare/plan_layout.h"
#include "engine/viewing_geometry.h"
#include "planner/plan.h"
#include "planner/scale_view.h"

Q_DECLARE_METATYPE(planner::TPlan)

namespace {

// A number as the plan keeps it, read back to the same double.
std::string Typed(double value) { return QString::number(value, 'g', 17).toStdString(); }

// The largest diagonal is just below 2^31 mm; lengths go to the engine's limit.
const std::string kLimit = Typed(engine::kLargestLengthMillimetres);

planner::TPlannedDisplay Planned(const std::string& diagonal, const char* ratio,
                                 const std::string& radius = "") {
    return {"", diagonal, planner::DiagonalUnit::Millimetre, ratio, radius};
}

planner::TPlan Plan(std::vector<planner::TPlannedDisplay> displays, planner::TPlanOptions options) {
    return {std::move(displays), std::move(options)};
}

planner::TPlanOptions Options(const std::string& distance, const std::string& bezels,
                              const char* content, double gap) {
    planner::TPlanOptions o;
    o.Distance = distance;
    o.Bezels = bezels;
    o.Content = content;
    o.Gap = gap;
    return o;
}

bool Finite(const QRectF& r) {
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom());
}

bool Sized(const QRectF& r) { return Finite(r) && r.width() >= 0 && r.height() >= 0; }

constexpr planner::ScaleMode kModes[] = {planner::ScaleMode::TrueSize, planner::ScaleMode::Fit,
                                         planner::ScaleMode::OnePixel};

// One paint of the view, of what a 400 x 300 window onto it shows.
void PaintOnce(planner::TScaleView& view) {
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    view.render(&image, QPoint(), QRegion(0, 0, 400, 300));
}

}  // namespace

class TPlannerExtremesTest : public QObject {
    Q_OBJECT

private slots:
    void EveryOutlineIsFiniteAndThePaintReturns_data();
    void EveryOutlineIsFiniteAndThePaintReturns();
    void FiguresThatAreNoNumberStillPaint();
};

void TPlannerExtremesTest::EveryOutlineIsFiniteAndThePaintReturns_data() {
    QTest::addColumn<planner::TPlan>("plan");
    const std::string largest = "2147483647.99";
    const std::vector<planner::TPlannedDisplay> eightLargest(planner::kMostPlannedDisplays,
                                                             Planned(largest, "100:1", kLimit));
    QTest::newRow("eight of the largest, every length at its limit") << Plan(
        eightLargest, Options(kLimit + "mm", kLimit, "1:100", engine::kLargestLengthMillimetres));
    QTest::newRow("the largest beside the smallest, bezels at the limit on the sides only")
        << Plan({Planned(largest, "1:100"), Planned("1", "100:1"), Planned("0", "16:9")},
                Options("4.9e-324mm", kLimit + ",0," + kLimit + ",0", "100:1", 0));
    QTest::newRow("the smallest, with the smallest bezels and gap")
        << Plan({Planned("1", "16:9", "1"), Planned("1", "4:3")},
                Options("4.9e-324mm", "4.9e-324", "2.39:1", 4.9e-324));
    QTest::newRow("ordinary displays far apart")
        << Plan({Planned("1397", "16:9"), Planned("1651", "16:9")},
                Options("2m", "5", "", engine::kLargestLengthMillimetres));
}

void TPlannerExtremesTest::EveryOutlineIsFiniteAndThePaintReturns() {
    QFETCH(planner::TPlan, plan);
    for (const compare::TArrangementName& arrangement : compare::kArrangementNames) {
        plan.Options.Arrange = arrangement.Value;
        const planner::TEvaluation e = planner::Evaluate(plan);
        QVERIFY2(e.Comparison.has_value(), e.Problems.Count.c_str());
        planner::TScaleView view;
        view.SetComparison(*e.Comparison, {});
        for (const planner::ScaleMode mode : kModes) {
            const QByteArray where = QByteArray(arrangement.Name) + " in mode " +
                                     QByteArray::number(static_cast<int>(mode));
            view.SetScale(mode, 20);
            view.resize(640, 480);
            const planner::TLayout layout = view.CurrentLayout();
            QVERIFY2(!layout.Outlines.empty(), where.constData());
            QVERIFY2(std::isfinite(layout.Size.width()) && std::isfinite(layout.Size.height()),
                     where.constData());
            for (const planner::TOutline& o : layout.Outlines) {
                QVERIFY2(Sized(o.Screen), where.constData());
                QVERIFY2(!o.Outer || Sized(*o.Outer), where.constData());
                QVERIFY2(!o.Content || Sized(*o.Content), where.constData());
            }
            QVERIFY2(view.width() <= QWIDGETSIZE_MAX && view.height() <= QWIDGETSIZE_MAX,
                     where.constData());
            PaintOnce(view);
        }
    }
}

void TPlannerExtremesTest::FiguresThatAreNoNumberStillPaint() {
    // The library refuses every input that would lead here; the view still ends its paint
    // when handed figures that are no number (NaN rectangles meet every other, and a picture
    // drawn into one crashed the painter).
    planner::TPlan plan =
        Plan({Planned("1000", "16:9"), Planned("800", "4:3")}, Options("", "5", "2.39:1", 0));
    const planner::TEvaluation e = planner::Evaluate(plan);
    QVERIFY(e.Comparison.has_value());
    compare::TComparison c = *e.Comparison;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (compare::TComparedDisplay& d : c.Displays) {
        d.Figures.Width = nan;
        d.Content->Width = nan;
        d.Content->Height = nan;
    }
    for (const planner::ScaleMode mode : kModes) {
        planner::TScaleView view;
        view.SetScale(mode, 4);
        view.SetComparison(c, {});
        view.resize(400, 300);
        PaintOnce(view);
        QVERIFY(!view.grab().isNull());
    }
}

QTEST_MAIN(TPlannerExtremesTest)
#include "planner_extremes_test.moc"
