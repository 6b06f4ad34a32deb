// Hints appear by the pointer, within the screen, however long they are.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QScreen>

#include "qt/tool_tip.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;

// The shown tip, if any.
QWidget* shownTip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
}

// Around the pointer: where Qt's tip touches it below, above, right or left.
QRect neighbourhood(const QPoint& pointer) { return QRect(pointer - QPoint(24, 24), QSize(49, 49)); }

// The window with the tip over it where the screen shows it, and a cross at the pointer.
void screenshotWithTip(QWidget& window, QWidget& tip, const QPoint& pointer, const QString& name) {
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QRect both = QRect(origin, window.size()).united(tip.geometry());
    QImage shot(both.size(), QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawImage(origin - both.topLeft(), window.grab().toImage());
    painter.drawImage(tip.geometry().topLeft() - both.topLeft(), tip.grab().toImage());
    const QPoint at = pointer - both.topLeft();
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(at - QPoint(8, 0), at + QPoint(8, 0));
    painter.drawLine(at - QPoint(0, 8), at + QPoint(0, 8));
    painter.end();
    const QString dir = QStringLiteral(TORVEL_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Rests the pointer on the widget at its centre and checks where the hint went.
void expectTipByPointer(QWidget* widget, const QString& shot = QString()) {
    const QPoint at = widget->rect().center();
    const QPoint global = widget->mapToGlobal(at);
    QHelpEvent help(QEvent::ToolTip, at, global);
    QApplication::sendEvent(widget, &help);
    QWidget* tip = shownTip();
    ASSERT_NE(tip, nullptr) << "no tooltip";
    const QRect r = tip->geometry();
    EXPECT_TRUE(r.intersects(neighbourhood(global)))
        << "tip at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ", pointer at "
        << global.x() << "," << global.y();
    EXPECT_TRUE(widget->screen()->availableGeometry().contains(r)) << "tip leaves the screen";
    if (!shot.isEmpty()) screenshotWithTip(*widget->window(), *tip, global, shot);
    QToolTip::hideText();
}

// A game of two players whose heroes reach the shop's third column, in the shop.
void toThirdColumn(GameWindow& g) {
    g.random.fallback(3);
    g.click(g.w.Newgame);
    g.click(g.w.gold650);
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    for (int i = 0; i < 20; ++i) {
        g.click(g.w.LovkProkachka1);
        g.click(g.w.LovkProkachka2);
    }
    g.click(g.w.KonecProkachka);
    // The book's artifact use opens the third column.
    g.click(g.w.Art1);
}

// The placement alone, as Qt's own: right and below, flipped where the screen
// ends, pushed in where even that leaves it.
TEST(PointerHints, PlacedAsQtPlacesItsOwn) {
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        QPoint pointer;
        QSize tip;
        QPoint expected;
    } cases[] = {
        {{100, 100}, {400, 60}, {102, 116}},      // room right and below
        {{1000, 100}, {400, 60}, {598, 116}},     // flipped left of the pointer
        {{100, 1000}, {400, 60}, {102, 932}},     // flipped above it
        {{1000, 1000}, {400, 60}, {598, 932}},    // both
        {{200, 100}, {1300, 30}, {0, 116}},       // wider than the screen: at its left edge
        {{100, 500}, {400, 2000}, {102, 0}},      // taller than the screen: at its top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x() << "," << c.pointer.y());
        EXPECT_EQ(qt::placeToolTip(c.pointer, c.tip, screen), c.expected);
    }
    // On a second screen to the right, the same, within that screen.
    EXPECT_EQ(qt::placeToolTip({2200, 100}, {400, 60}, QRect(1280, 0, 1280, 1024)), QPoint(1798, 116));
    EXPECT_EQ(qt::placeToolTip({1300, 100}, {400, 60}, QRect(1280, 0, 1280, 1024)), QPoint(1302, 116));
}

// On a 1280-wide screen (set by the test's platform configuration) the long hints of
// the shop's third column and of every slot appear by the pointer.
TEST(WideScreen, LongHintsAppearByThePointer) {
    GameWindow g;
    if (g.window.screen()->geometry().width() != 1280) GTEST_SKIP() << "needs the 1280-wide offscreen screen";
    toThirdColumn(g);
    const auto arts = g.w.artButtons();
    for (std::size_t i = 14; i < arts.size(); ++i) {
        SCOPED_TRACE(arts[i]->name());
        ASSERT_TRUE(arts[i]->visible());
        // Rune of Concentration: the longest hint of the column.
        expectTipByPointer(g.window.widget(*arts[i]),
                           i == 19 ? QStringLiteral("wide_screen_shop_long_hint") : QString());
    }
    // Player 1 takes the third column's two longest hints into battle.
    g.click(g.w.Art16);
    g.click(g.w.Art18);
    g.click(g.w.KonecShop1);
    g.click(g.w.KonecShop1);
    ASSERT_TRUE(g.w.A1.visible());
    for (int player = 1; player <= 2; ++player)
        for (int k = 1; k <= 8; ++k) {
            const ui::Button& slot = g.w.slot(player, k);
            SCOPED_TRACE(slot.name());
            expectTipByPointer(g.window.widget(slot));
        }
}

}  // namespace
