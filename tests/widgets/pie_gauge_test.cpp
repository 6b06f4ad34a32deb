// The pie gauge draws the share of its range from twelve o'clock clockwise.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "qt/binding.h"
#include "qt/pie_gauge.h"
#include "support.h"
#include "window/fonts.h"

namespace {

// Builds small forms holding one pie gauge, lets a binding create the matching widgets, and checks
// the grabbed pixels and the click handling. Each test changes the control first; the drawing
// tests then call refresh() before they grab the widget. Sample points and clicks are in the
// widget's own coordinates, so the gauge's offset of 10 on the form does not shift them.
struct GaugeForm : ui::Form {
    GaugeForm() : ui::Form("Gauges", "Gauges", 120, 120, window::fonts::kWindow) {}
    ui::PieGauge gauge{*this, "gauge", {10, 10, 100, 100}, 0xFF0000, true};
};

// Clockwise from twelve o'clock, the order in which the pie fills. The values index Case::filled
// and are cast back from 0..3, so the two orders must stay the same.
enum Quarter { UpperRight, LowerRight, LowerLeft, UpperLeft };

// A point well inside each quarter of the pie, away from the text in the middle.
QPoint pointIn(Quarter q) {
    // Around the centre (50, 50) the points lie about 11%, 39%, 61% and 89% of the way round, so a
    // share of 25% covers the first alone and 50% the first two.
    switch (q) {
        case UpperRight: return {70, 25};
        case LowerRight: return {70, 75};
        case LowerLeft: return {30, 75};
        case UpperLeft: return {30, 25};
    }
    // Reached only by a value outside the four, which gives (0, 0).
    return {};
}

TEST(PieGauge, DrawsTheShareOfItsRange) {
    struct Case {
        const char* name;
        int min, max, progress;
        bool filled[4];  // UpperRight, LowerRight, LowerLeft, UpperLeft
        int percent;
    };
    // The share counts from the minimum: 175 in 100..200 is 75 of 100, so 75%. The inverted range
    // expects 0, though plain division, (50 - 100) / (0 - 100), would give 50%.
    const Case cases[] = {
        {"0", 0, 100, 0, {false, false, false, false}, 0},
        {"25", 0, 100, 25, {true, false, false, false}, 25},
        {"50", 0, 100, 50, {true, true, false, false}, 50},
        {"75 of 100..200", 100, 200, 175, {true, true, true, false}, 75},
        {"100", 0, 100, 100, {true, true, true, true}, 100},
        {"above the maximum", 0, 100, 150, {true, true, true, true}, 100},
        {"below the minimum", 0, 100, -20, {false, false, false, false}, 0},
        {"empty range", 50, 50, 50, {false, false, false, false}, 0},
        {"inverted range", 100, 0, 50, {false, false, false, false}, 0},
    };
    // Declared before the binding, form and parent are destroyed after it.
    GaugeForm form;
    QWidget parent;
    parent.resize(120, 120);
    qt::Binding binding(form, &parent);
    auto* gauge = qobject_cast<qt::PieGaugeWidget*>(binding.widget(form.gauge));
    ASSERT_NE(gauge, nullptr);

    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.gauge.setMaxValue(c.max);
        form.gauge.setMinValue(c.min);
        form.gauge.setProgress(c.progress);
        binding.refresh();
        EXPECT_EQ(gauge->percent(), c.percent);

        const QImage image = gauge->grab().toImage();
        ASSERT_EQ(image.size(), QSize(100, 100));
        for (int q = 0; q < 4; ++q) {
            const QPoint p = pointIn(static_cast<Quarter>(q));
            EXPECT_EQ(image.pixelColor(p), c.filled[q] ? red : black) << "quarter " << q;
        }
        // Black corners: no border, no frame.
        EXPECT_EQ(image.pixelColor(0, 0), black);
        EXPECT_EQ(image.pixelColor(99, 99), black);
        // Some white text in the middle, none near the edge.
        int whiteInMiddle = 0;
        // Only pure white counts, so blended glyph edges are ignored; even the 0% cases must show
        // text.
        for (int y = 40; y < 60; ++y)
            for (int x = 25; x < 75; ++x)
                if (image.pixelColor(x, y) == QColor(Qt::white)) ++whiteInMiddle;
        EXPECT_GT(whiteInMiddle, 0);
        widget_tests::screenshot(*gauge, QStringLiteral("gauge_%1").arg(QString(c.name).replace(' ', '_')));
    }
}

TEST(PieGauge, FillColourComesFromTheControl) {
    struct BlueForm : ui::Form {
        BlueForm() : ui::Form("Blue", "Blue", 120, 120, window::fonts::kWindow) {}
        ui::PieGauge gauge{*this, "gauge", {0, 0, 100, 100}, 0x0000FF, true};
    } form;
    QWidget parent;
    qt::Binding binding(form, &parent);
    form.gauge.setProgress(100);
    binding.refresh();
    const QImage image = binding.widget(form.gauge)->grab().toImage();
    // This point is filled only once the share passes about 61%; the range here is the control's
    // default.
    EXPECT_EQ(image.pixelColor(pointIn(LowerLeft)), QColor(0, 0, 255));
}

// A gauge with a handler takes a click as a button does: a left press and release
// inside it, nothing when the release is outside.
TEST(PieGauge, AClickInsideRunsTheHandler) {
    GaugeForm form;
    int clicks = 0;
    form.gauge.setOnClick([&clicks] { ++clicks; });
    QWidget parent;
    parent.resize(120, 120);
    qt::Binding binding(form, &parent);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QWidget* gauge = binding.widget(form.gauge);
    QTest::mouseClick(gauge, Qt::LeftButton, Qt::NoModifier, gauge->rect().center());
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(gauge, Qt::RightButton, Qt::NoModifier, gauge->rect().center());
    QTest::mousePress(gauge, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(gauge, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    // Still 1: neither the right click nor the left press released outside has counted.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
