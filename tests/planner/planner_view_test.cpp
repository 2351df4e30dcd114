// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// The displays to scale, measured in the painted picture's device pixels.

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <optional>

#include "compare/plan_layout.h"
#include "planner/main_window.h"
#include "planner/plan.h"
#include "planner/scale_view.h"
#include "tests/support/colour_box.h"

namespace {

compare::TComparison Compared(std::vector<planner::TPlannedDisplay> displays,
                              planner::TPlanOptions options = {}) {
    planner::TPlan plan;
    plan.Displays = std::move(displays);
    plan.Options = options;
    const planner::TEvaluation e = planner::Evaluate(plan);
    if (!e.Comparison) qFatal("the plan cannot be compared");
    return *e.Comparison;
}

planner::TPlannedDisplay Planned(const char* diagonal, const char* ratio) {
    return {"", diagonal, planner::DiagonalUnit::Inch, ratio, ""};
}

constexpr QRgb kRed = 0xffff0000u;
constexpr QRgb kBlue = 0xff0000ffu;

}  // namespace

class TPlannerViewTest : public QObject {
    Q_OBJECT

private slots:
    void TrueSizeMeasuresWidthTimesDensity_data();
    void TrueSizeMeasuresWidthTimesDensity();
    void OnePixelPerMillimetreIsTheClassicRule();
    void ArrangementsPlaceTheDisplays();
    void PaintedOutlinesAreThePlans_data();
    void PaintedOutlinesAreThePlans();
    void FitToWindowFitsTheRoom();
    void CommandLineDensityReachesTheView();
    void HugeDisplaysStayInRange();
    void ContentBoxesShowTheSamplePicture();
};

void TPlannerViewTest::TrueSizeMeasuresWidthTimesDensity_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("arrangement");
    QTest::newRow("4 px/mm") << 4.0 << 1.0 << static_cast<int>(planner::Arrangement::Stand);
    QTest::newRow("4 px/mm, twice the pixels")
        << 4.0 << 2.0 << static_cast<int>(planner::Arrangement::Stand);
    QTest::newRow("96 dpi, in a row")
        << 96 / 25.4 << 1.0 << static_cast<int>(planner::Arrangement::Row);
    QTest::newRow("7.3 px/mm at 1.5, in a row")
        << 7.3 << 1.5 << static_cast<int>(planner::Arrangement::Row);
    QTest::newRow("2.2 px/mm at 1.25")
        << 2.2 << 1.25 << static_cast<int>(planner::Arrangement::Stand);
}

void TPlannerViewTest::TrueSizeMeasuresWidthTimesDensity() {
    QFETCH(double, density);
    QFETCH(double, ratio);
    QFETCH(int, arrangement);
    planner::TPlanOptions options;
    options.Arrange = static_cast<planner::Arrangement>(arrangement);
    const compare::TComparison c = Compared({Planned("7", "16:9"), Planned("5", "4:3")}, options);
    planner::TScaleView view;
    view.SetScale(planner::ScaleMode::TrueSize, density);
    view.SetComparison(c, {QStringLiteral("Seven"), QStringLiteral("Five")});
    const QImage picture = view.PictureAt(ratio);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    const std::optional<QRect> red = orvalen_test::ColourBox(picture, kRed);
    const std::optional<QRect> blue = orvalen_test::ColourBox(picture, kBlue);
    QVERIFY(red && blue);
    // The 7-inch display is the larger: red, width x density device pixels each way.
    const auto near = [](int measured, double expected) {
        return std::abs(measured - expected) <= 1;
    };
    const engine::TMedidasDisplay& seven = c.Displays[0].Figures;
    const engine::TMedidasDisplay& five = c.Displays[1].Figures;
    QVERIFY2(
        near(red->width(), seven.Width * density),
        qPrintable(QStringLiteral("%1 against %2").arg(red->width()).arg(seven.Width * density)));
    QVERIFY(near(red->height(), seven.Height * density));
    QVERIFY2(
        near(blue->width(), five.Width * density),
        qPrintable(QStringLiteral("%1 against %2").arg(blue->width()).arg(five.Width * density)));
    QVERIFY(near(blue->height(), five.Height * density));
}

void TPlannerViewTest::OnePixelPerMillimetreIsTheClassicRule() {
    // The classic drawing window makes a display trunc(width) x height pixels, whatever the
    // density of the screen. In a row, so that no outline covers an edge of another.
    planner::TPlanOptions row;
    row.Arrange = planner::Arrangement::Row;
    const compare::TComparison c = Compared({Planned("29", "4:3"), Planned("21", "16:9")}, row);
    planner::TScaleView view;
    view.SetScale(planner::ScaleMode::OnePixel, 17);
    view.SetComparison(c, {});
    const QImage picture = view.PictureAt(1);
    const std::optional<QRect> red = orvalen_test::ColourBox(picture, kRed);
    const std::optional<QRect> blue = orvalen_test::ColourBox(picture, kBlue);
    QVERIFY(red && blue);
    QCOMPARE(red->width(), static_cast<int>(std::trunc(c.Displays[0].Figures.Width)));
    QCOMPARE(red->height(), static_cast<int>(c.Displays[0].Figures.Height));
    QCOMPARE(blue->width(), static_cast<int>(std::trunc(c.Displays[1].Figures.Width)));
    QCOMPARE(blue->height(), static_cast<int>(c.Displays[1].Figures.Height));
}

void TPlannerViewTest::ArrangementsPlaceTheDisplays() {
    planner::TPlanOptions bezels;
    bezels.Bezels = "10";
    const compare::TComparison c =
        Compared({Planned("55", "16:9"), Planned("32", "4:3"), Planned("43", "21:9")}, bezels);
    const auto layout = [&](planner::Arrangement a) {
        return planner::LayOut(compare::LayOutPlan(c, a, 0), planner::ScaleMode::TrueSize, 1, 1,
                               {});
    };
    // On one stand: the bottoms on one line, every centre on one vertical.
    const planner::TLayout stand = layout(planner::Arrangement::Stand);
    QCOMPARE(stand.Outlines.size(), std::size_t{3});
    for (const planner::TOutline& o : stand.Outlines) {
        QVERIFY(std::abs(o.Outer->bottom() - stand.Outlines[0].Outer->bottom()) <= 1);
        QVERIFY(std::abs(o.Outer->center().x() - stand.Outlines[0].Outer->center().x()) <= 1);
    }
    // From the top-left corner: all outer corners at one point.
    const planner::TLayout topLeft = layout(planner::Arrangement::Corner);
    for (const planner::TOutline& o : topLeft.Outlines) {
        QCOMPARE(o.Outer->topLeft(), topLeft.Outlines[0].Outer->topLeft());
    }
    // In a row: each bezel touches the next, and the row is as wide as orvalen-compare's.
    const planner::TLayout row = layout(planner::Arrangement::Row);
    for (std::size_t i = 1; i < row.Outlines.size(); ++i) {
        QCOMPARE(row.Outlines[i].Outer->left(), row.Outlines[i - 1].Outer->right());
    }
    QVERIFY(c.Row.has_value());
    QVERIFY(std::abs(row.Outlines.back().Outer->right() - row.Outlines.front().Outer->left() -
                     static_cast<double>(c.Row->Size.Width)) <= 1);
    // Only the largest is red.
    QVERIFY(stand.Outlines[0].Largest && !stand.Outlines[1].Largest && !stand.Outlines[2].Largest);
}

void TPlannerViewTest::PaintedOutlinesAreThePlans_data() {
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<double>("gap");
    QTest::newRow("stand") << static_cast<int>(planner::Arrangement::Stand) << 0.0;
    QTest::newRow("corner") << static_cast<int>(planner::Arrangement::Corner) << 0.0;
    QTest::newRow("row") << static_cast<int>(planner::Arrangement::Row) << 0.0;
    QTest::newRow("row 20 mm apart") << static_cast<int>(planner::Arrangement::Row) << 20.0;
}

void TPlannerViewTest::PaintedOutlinesAreThePlans() {
    QFETCH(int, arrangement);
    QFETCH(double, gap);
    planner::TPlanOptions options;
    options.Bezels = "10,12,6,20";
    options.Content = "2.39:1";
    options.Arrange = static_cast<planner::Arrangement>(arrangement);
    options.Gap = gap;
    const compare::TComparison c = Compared({Planned("29", "4:3"), Planned("42", "16:9")}, options);
    // The plan of orvalen-compare's drawing, asked for by name, and the view at 2 px/mm.
    const compare::TPlanLayout plan =
        compare::LayOutPlan(c, static_cast<compare::Arrangement>(arrangement), gap);
    planner::TScaleView view;
    view.SetScale(planner::ScaleMode::TrueSize, 2);
    view.SetComparison(c, {});
    const auto pixels = [](const compare::TMillimetreRect& r) {
        const auto at = [](double mm) { return planner::kViewMargin + std::round(2 * mm); };
        return QRectF(QPointF(at(r.Left), at(r.Top)), QPointF(at(r.Right()), at(r.Bottom())));
    };
    const planner::TLayout layout = view.CurrentLayout();
    QCOMPARE(layout.Outlines.size(), plan.Displays.size());
    for (std::size_t i = 0; i < plan.Displays.size(); ++i) {
        const compare::TPlacedDisplay& p = plan.Displays[i];
        const planner::TOutline& o = layout.Outlines[i];
        QCOMPARE(o.Display, p.Display);
        QCOMPARE(o.Screen, pixels(p.Screen));
        QCOMPARE(*o.Outer, pixels(p.Outer));
        QCOMPARE(*o.Content, pixels(*p.Content));
    }
    // And so it is painted: the 42-inch screen in red, the 29-inch one in blue, whole where
    // no red edge lies over one of its own (overlaid, they share the bottom or the corner).
    const QImage picture = view.PictureAt(1);
    const std::optional<QRect> red = orvalen_test::ColourBox(picture, kRed);
    const std::optional<QRect> blue = orvalen_test::ColourBox(picture, kBlue);
    QVERIFY(red && blue);
    QCOMPARE(QRectF(*red), pixels(plan.Displays[1].Screen));
    if (options.Arrange == planner::Arrangement::Row) {
        QCOMPARE(QRectF(*blue), pixels(plan.Displays[0].Screen));
    } else {
        QVERIFY(pixels(plan.Displays[0].Screen).contains(QRectF(*blue)));
    }
}

void TPlannerViewTest::FitToWindowFitsTheRoom() {
    const compare::TComparison c = Compared({Planned("85", "16:9"), Planned("24", "16:10")});
    for (const QSizeF room : {QSizeF(640, 480), QSizeF(300, 900), QSizeF(2000, 200)}) {
        const planner::TLayout layout =
            planner::LayOut(compare::LayOutPlan(c, planner::Arrangement::Row, 0),
                            planner::ScaleMode::Fit, 0, 1, room);
        QVERIFY(layout.Size.width() <= room.width() + 1);
        QVERIFY(layout.Size.height() <= room.height() + 1);
        // and fills it one way
        QVERIFY(layout.Size.width() >= room.width() - 2 ||
                layout.Size.height() >= room.height() - 2);
    }
}

void TPlannerViewTest::CommandLineDensityReachesTheView() {
    QTemporaryDir folder;
    planner::TStartParse start = planner::ParseStartArguments(
        {QStringLiteral("orvalen-planner"), QStringLiteral("7@16:9"), QStringLiteral("5@4:3"),
         QStringLiteral("--scale"), QStringLiteral("true"), QStringLiteral("--pixels-per-mm"),
         QStringLiteral("4")});
    QVERIFY2(start.Error.isEmpty(), qPrintable(start.Error));
    planner::TPlannerWindow window(
        std::make_unique<QSettings>(folder.filePath(QStringLiteral("p.conf")),
                                    QSettings::IniFormat),
        start.Options);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.TrueScale().Source, planner::ScaleSource::CommandLine);
    QCOMPARE(window.View().PixelsPerMillimetre(), 4.0);
    QVERIFY(window.ScaleText().contains(QStringLiteral("4.00")));
    // What is on the screen: the view grabbed as it was painted.
    const QImage shown = window.View().grab().toImage();
    const std::optional<QRect> red = orvalen_test::ColourBox(shown, kRed);
    QVERIFY(red.has_value());
    QVERIFY(std::abs(red->width() - window.Shown()->Displays[0].Figures.Width * 4) <= 1);
}

void TPlannerViewTest::HugeDisplaysStayInRange() {
    // The largest diagonal the height search takes, in true size at 20 pixels per millimetre:
    // 2^31 mm make 4 x 10^10 pixels, which no widget and no picture can be.
    const compare::TComparison c = Compared({Planned("84546600", "16:9"), Planned("0.1", "4:3")});
    planner::TScaleView view;
    view.SetScale(planner::ScaleMode::TrueSize, 20);
    view.SetComparison(c, {});
    QVERIFY(view.width() <= QWIDGETSIZE_MAX && view.height() <= QWIDGETSIZE_MAX);
    QVERIFY(view.PictureAt(1).isNull());
    // Painting what the screen shows of it works.
    view.resize(400, 300);
    QVERIFY(!view.grab().isNull());
    // Fit to window brings both into the room.
    view.SetScale(planner::ScaleMode::Fit, 20);
    view.resize(640, 480);
    const planner::TLayout fit = view.CurrentLayout();
    QVERIFY(fit.Size.width() <= 641 && fit.Size.height() <= 481);
}

void TPlannerViewTest::ContentBoxesShowTheSamplePicture() {
    // The built-in test card has a red patch in its top-left corner, green top right, blue
    // bottom left and yellow bottom right, each 1/16 of its width and 1/12 of its height.
    enum class Hue { Green, Blue, Yellow };
    const auto is = [](QRgb pixel, Hue hue) {
        const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
        switch (hue) {
            case Hue::Green:
                return g > 160 && r < 90 && b < 90;
            case Hue::Blue:
                return b > 160 && r < 90 && g < 110;
            case Hue::Yellow:
                return r > 160 && g > 160 && b < 90;
        }
        return false;
    };
    planner::TPlanOptions options;
    options.Content = "16:9";
    // On one stand the 5-inch 4:3 display's letterboxed picture lies inside the 7-inch one's.
    const compare::TComparison c = Compared({Planned("7", "16:9"), Planned("5", "4:3")}, options);
    planner::TScaleView view;
    view.SetScale(planner::ScaleMode::TrueSize, 4);
    view.SetComparison(c, {QStringLiteral("Seven"), QStringLiteral("Five")});
    const QImage picture = view.PictureAt(1).convertToFormat(QImage::Format_RGB32);
    const planner::TLayout layout = view.CurrentLayout();
    QCOMPARE(layout.Outlines.size(), std::size_t{2});
    for (const planner::TOutline& o : layout.Outlines) {
        QVERIFY(o.Content);
        const QRectF box = *o.Content;
        QVERIFY(std::abs(box.width() / box.height() - 16.0 / 9) < 0.02);
        const double dx = box.width() / 32, dy = box.height() / 32;
        const auto at = [&picture](double x, double y) {
            return picture.pixel(static_cast<int>(x), static_cast<int>(y));
        };
        const QByteArray which = QByteArray::number(static_cast<int>(o.Display));
        // Upright, not mirrored, stretched to the box, and the smaller display's in front.
        // (The top-left corner holds the display's label.)
        QVERIFY2(is(at(box.right() - dx, box.top() + dy), Hue::Green), which);
        QVERIFY2(is(at(box.left() + dx, box.bottom() - dy), Hue::Blue), which);
        QVERIFY2(is(at(box.right() - dx, box.bottom() - dy), Hue::Yellow), which);
    }

    // Without a content ratio the screens stay empty.
    planner::TScaleView plain;
    plain.SetScale(planner::ScaleMode::TrueSize, 4);
    plain.SetComparison(Compared({Planned("7", "16:9")}), {QStringLiteral("Seven")});
    const QImage empty = plain.PictureAt(1).convertToFormat(QImage::Format_RGB32);
    const QRectF screen = plain.CurrentLayout().Outlines.front().Screen;
    const QPoint inside(static_cast<int>(screen.left() + screen.width() / 32),
                        static_cast<int>(screen.bottom() - screen.height() / 32));
    QCOMPARE(empty.pixel(inside), empty.pixel(0, 0));
}

QTEST_MAIN(TPlannerViewTest)
#include "planner_view_test.moc"
