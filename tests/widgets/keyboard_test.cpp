// Battle keys in the real window: a digit or F-key on the battle screen does what
// the click on its button does; on other screens the same keys change nothing
// (and a digit typed into a name field stays in the field).
#include <gtest/gtest.h>

#include <QLineEdit>

#include "support.h"

namespace {

using widget_tests::expectShowsForm;
using widget_tests::GameWindow;
using widget_tests::screenshot;

// Everything the form shows, as one text, but for one control left out: two equal
// snapshots mean nothing else differs.
std::string snapshot(const ui::Form& form, const ui::Control* except = nullptr) {
    std::string s;
    for (const ui::Control* c : form.controls()) {
        if (c == except) continue;
        s += c->name() + (c->visible() ? "+" : "-") + c->caption() + "|" + c->hint();
        if (const auto* e = dynamic_cast<const ui::Edit*>(c)) s += "|" + e->text();
        if (const auto* m = dynamic_cast<const ui::Memo*>(c)) s += "|" + m->text();
        if (const auto* r = dynamic_cast<const ui::RadioGroup*>(c)) s += "|" + std::to_string(r->index());
        if (const auto* p = dynamic_cast<const ui::PieGauge*>(c))
            s += "|" + std::to_string(p->minValue()) + ".." + std::to_string(p->maxValue()) + ":" +
                 std::to_string(p->progress());
        s += "\n";
    }
    return s;
}

// A two-player battle of two fire mages; player 1 owns "Шлем здоровья" in slot 1.
struct Battle : GameWindow {
    Battle() {
        random.fallback(7);
        click(w.Newgame);
        click(w.gold400);
        click(w.Savenames);
        click(w.Saveclases);
        for (int i = 0; i < 20; ++i) {
            click(w.SilaProkachka1);
            click(w.SilaProkachka2);
        }
        click(w.KonecProkachka);
        click(w.Art6);
        click(w.KonecShop1);
        click(w.KonecShop1);
        EXPECT_TRUE(widget(w.Golova)->isVisible());
    }
};

TEST(Keyboard, BattleKeysDoWhatTheirButtonsDo) {
    Battle byKeys;
    Battle byClicks;
    struct Step {
        Qt::Key key;
        ui::Control& (*button)(window::MainWindow&);
        int moverAfter;
        const char* logStart;
    };
    const Step steps[] = {
        {Qt::Key_1, [](window::MainWindow& w) -> ui::Control& { return w.Golova; }, 2, "Player1 ударил(а) в челюсть "},
        {Qt::Key_2, [](window::MainWindow& w) -> ui::Control& { return w.Grud; }, 1, "Player2 ударил(а) в грудь "},
        {Qt::Key_F1, [](window::MainWindow& w) -> ui::Control& { return w.A1; }, 2,
         "Player1 сотворил магию \"Струя воды\" и нанес "},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        QTest::keyClick(&byKeys.window, step.key);
        byClicks.click(step.button(byClicks.w));
        EXPECT_EQ(byKeys.session.game.s.hod, step.moverAfter);
        EXPECT_EQ(byClicks.session.game.s.hod, step.moverAfter);
        EXPECT_EQ(byKeys.w.Memo1.text().rfind(step.logStart, 0), 0u) << byKeys.w.Memo1.text();
        EXPECT_EQ(snapshot(byKeys.w), snapshot(byClicks.w));
        expectShowsForm(byKeys);
    }
    screenshot(byKeys.window, "battle_by_keys");

    // A key for a slot of the player who is not to move, or beyond the eight slots, does nothing.
    const std::string before = snapshot(byKeys.w);
    QTest::keyClick(&byKeys.window, Qt::Key_F1);  // player 2 to move, and B1 is empty
    QTest::keyClick(&byKeys.window, Qt::Key_F9);
    QTest::keyClick(&byKeys.window, Qt::Key_6);
    EXPECT_EQ(snapshot(byKeys.w), before);
    EXPECT_EQ(byKeys.session.game.s.hod, 2);
}

TEST(Keyboard, OtherScreensIgnoreTheBattleKeys) {
    GameWindow g;
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_5, Qt::Key_F1, Qt::Key_F8};

    // The main menu: nothing changes.
    std::string before = snapshot(g.w);
    for (const Qt::Key key : keys) QTest::keyClick(&g.window, key);
    EXPECT_EQ(snapshot(g.w), before);
    expectShowsForm(g);

    // The names screen with the focus in a name field: the digit goes into the field,
    // and nothing else changes.
    g.click(g.w.Newgame);
    g.click(g.w.gold500);
    auto* edit = g.widget<QLineEdit>(g.w.EditName1);
    g.click(g.w.EditName1);
    ASSERT_EQ(g.window.focusWidget(), edit);
    edit->end(false);
    before = snapshot(g.w, &g.w.EditName1);
    QTest::keyClick(g.window.focusWidget(), Qt::Key_1);
    QTest::keyClick(g.window.focusWidget(), Qt::Key_F1);
    EXPECT_EQ(edit->text(), "Player11");
    EXPECT_EQ(g.w.EditName1.text(), "Player11");
    EXPECT_EQ(snapshot(g.w, &g.w.EditName1), before);
    expectShowsForm(g);
    screenshot(g.window, "names_after_keys");
}

}  // namespace
