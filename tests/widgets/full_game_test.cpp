// Whole games played through the real widgets, from the main menu to the winner's
// message: clicks on the buttons, typing into the edits, choices in the radio
// groups, with what every widget shows checked against the form on each screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include "qt/memo_view.h"
#include <QPushButton>

#include "support.h"

namespace {

using widget_tests::expectShowsForm;
using widget_tests::expectTextsWhole;
using widget_tests::GameWindow;
using widget_tests::q;
using widget_tests::toolTipOf;
using testing_support::kMainMenu;
using testing_support::Names;
using testing_support::with;

// A game whose generator gives the queued values first, then a fixed sequence.
struct PlayedGame : GameWindow {
    game::GameState& s = session.game.s;

    PlayedGame() { random.fallback(20240611); }

    void draws(std::initializer_list<std::int32_t> values) {
        for (const auto v : values) random.queue(v);
    }
    void clickTimes(const ui::Control& c, int n) {
        for (int i = 0; i < n; ++i) click(c);
    }
    // What the control's widget shows: a label's or button's caption, a memo's text.
    QString shows(const ui::Control& c) const {
        QWidget* view = window.widget(c);
        if (auto* label = qobject_cast<QLabel*>(view)) return label->text();
        if (auto* button = qobject_cast<QPushButton*>(view)) return button->text();
        if (auto* memo = qobject_cast<qt::MemoView*>(view)) return memo->text();
        ADD_FAILURE() << c.name() << " shows no text";
        return {};
    }
    QString tip(const ui::Control& c) const { return toolTipOf(window.widget(c)); }
    int percentOf(const ui::PieGauge& gauge) const { return widget<qt::PieGaugeWidget>(gauge)->percent(); }

    // The checks every screen gets, and its picture for a person to look at.
    void screen(const QString& name) {
        expectShowsForm(*this);
        expectTextsWhole(*this);
        widget_tests::screenshot(window, name);
    }
};

// Two players at one mouse: each strikes and casts, until one is beaten.
TEST(FullGame, TwoPlayersFromTheMainMenuToTheWinner) {
    PlayedGame g;
    g.screen("two_main_menu");

    g.click(g.w.Newgame);
    EXPECT_EQ(g.shown(), (Names{"howmany", "gold400", "gold500", "gold650", "Button6"}));
    g.screen("two_gold");

    g.click(g.w.gold400);
    EXPECT_EQ(g.s.hero1.dengi, 400);
    EXPECT_EQ(g.s.hero2.dengi, 400);
    g.typeInto(g.w.EditName1, "Аня");
    g.typeInto(g.w.EditName2, "Борис");
    g.screen("two_names");
    g.click(g.w.Savenames);

    EXPECT_EQ(g.shows(g.w.Chooseclasslabel), "Выбор класса героя");
    g.choose(g.w.ChooseHero1, 0);  // "Маг огня"
    g.choose(g.w.ChooseHero2, 9);  // "Проклинатель", a class without a description
    EXPECT_EQ(g.w.ChooseHero1.index(), 0);
    EXPECT_EQ(g.w.ChooseHero2.index(), 9);
    g.screen("two_class_choice");
    g.click(g.w.Saveclases);

    EXPECT_EQ(g.shows(g.w.NameProkachka1), "Распределите ваши очки обучения Аня");
    EXPECT_EQ(g.shows(g.w.ClasProkachka2), "Класс-Проклинатель");
    EXPECT_EQ(g.shows(g.w.HarProkachka1), "Сила-27 Концентрация-45 Ловкость-18");
    EXPECT_EQ(g.shows(g.w.Ostalos2), "Осталось очков обучения:20");
    g.clickTimes(g.w.SilaProkachka1, 10);
    g.clickTimes(g.w.KoncProkachka1, 5);
    g.clickTimes(g.w.LovkProkachka1, 5);
    EXPECT_FALSE(g.widget(g.w.KonecProkachka)->isVisible()) << "player 2 has points left";
    g.clickTimes(g.w.LovkProkachka2, 20);
    EXPECT_EQ(g.shows(g.w.HarProkachka1), "Сила-37 Концентрация-50 Ловкость-23");
    EXPECT_EQ(g.shows(g.w.HarProkachka2), "Сила-32 Концентрация-32 Ловкость-46");
    EXPECT_EQ(g.shows(g.w.Ostalos1), "Осталось очков обучения:0");
    g.screen("two_training");
    g.click(g.w.KonecProkachka);

    // Player 1's shop: artifact use 23 opens the first column only.
    EXPECT_EQ(g.shows(g.w.ArtChoise), "Выбор артефактов Аня");
    EXPECT_EQ(g.shows(g.w.dengi1), "Всего денег:400");
    EXPECT_EQ(g.shows(g.w.hpshop), "HP 925");
    EXPECT_TRUE(g.widget(g.w.Art7)->isVisible());
    EXPECT_FALSE(g.widget(g.w.Art8)->isVisible());
    EXPECT_EQ(g.tip(g.w.Art1), "Пассивные эффекты:+10 использования артефактов.Стоимость:10");
    for (const ui::Button* art : g.w.artButtons()) {
        if (art->visible()) {
            EXPECT_EQ(g.tip(*art), q(art->hint())) << art->name();
        }
    }
    g.click(g.w.Art6);  // "Шлем здоровья"
    g.click(g.w.Art7);  // "Перчатки маны"
    g.click(g.w.Art1);  // "Книга артефактов": artifact use 33 opens the second column
    EXPECT_TRUE(g.widget(g.w.Art8)->isVisible());
    EXPECT_FALSE(g.widget(g.w.Art15)->isVisible());
    g.click(g.w.Art8);  // "Меч правды"
    EXPECT_EQ(g.shows(g.w.dengi1), "Всего денег:290");
    EXPECT_EQ(g.shows(g.w.OstalMesto), "артефактов уже куплено 4");
    EXPECT_EQ(g.shows(g.w.hpshop), "HP 1225");
    EXPECT_EQ(g.shows(g.w.mpshop), "МР 1250");
    EXPECT_EQ(g.shows(g.w.atakshop), "атака 77");
    EXPECT_EQ(g.shows(g.w.ispartshop), "использование артефактов 33");
    g.screen("two_shop_1");
    g.click(g.w.KonecShop1);

    // Player 2's shop: artifact use 46 opens all three columns.
    EXPECT_EQ(g.shows(g.w.ArtChoise), "Выбор артефактов Борис");
    EXPECT_EQ(g.shows(g.w.ClasProkachka2), "Класс-Проклинатель");
    EXPECT_EQ(g.shows(g.w.dengi1), "Всего денег:400");
    for (const ui::Button* art : g.w.artButtons()) {
        EXPECT_TRUE(g.widget(*art)->isVisible()) << art->name();
        EXPECT_EQ(g.tip(*art), q(art->hint())) << art->name();
    }
    widget_tests::tooltipScreenshot(g.widget(g.w.Art17), "tooltip_artifact");
    g.click(g.w.Art21);  // "Руна ловкости"
    g.click(g.w.Art10);  // "Амулет вечности"
    EXPECT_EQ(g.shows(g.w.dengi1), "Всего денег:168");
    EXPECT_EQ(g.shows(g.w.tochshop), "точность 238");
    g.screen("two_shop_2");
    g.click(g.w.KonecShop1);

    // The battle opens with player 1 to move and full gauges.
    EXPECT_EQ(g.shows(g.w.hodit), "Ходит Аня");
    EXPECT_EQ(g.shows(g.w.HarName2), "Борис");
    EXPECT_EQ(g.shows(g.w.HarClas1), "Маг огня");
    EXPECT_EQ(g.shows(g.w.HarHP1), "1225");
    EXPECT_EQ(g.shows(g.w.HarAtak1), "38-115");
    EXPECT_EQ(g.shows(g.w.ProcentGolova), "0%");
    EXPECT_EQ(g.shows(g.w.ProcentNogi), "12%");
    EXPECT_EQ(g.shows(g.w.AtakaGolova), "53-161");
    for (const ui::PieGauge* gauge : {&g.w.CGauge1, &g.w.CGauge2, &g.w.CGauge3, &g.w.CGauge4})
        EXPECT_EQ(g.percentOf(*gauge), 100) << gauge->name();
    EXPECT_EQ(g.tip(g.w.CGauge1), "HP игрока 1");
    EXPECT_EQ(g.shows(g.w.A1), "Шлем здоровья");
    EXPECT_EQ(g.tip(g.w.A1), "Заклинание Струя воды атака 50 МР 50");
    EXPECT_EQ(g.shows(g.w.A3), "Книга артефактов");
    EXPECT_EQ(g.tip(g.w.A3), "Активных заклинаний нет");
    EXPECT_EQ(g.shows(g.w.A5), "Путой слот");
    EXPECT_EQ(g.tip(g.w.A5), "Пустой слот");
    EXPECT_EQ(g.shows(g.w.A7), "Огненный шар");
    EXPECT_EQ(g.tip(g.w.A8), "Пассивное защита+5");
    EXPECT_EQ(g.shows(g.w.B1), "Руна ловкости");
    EXPECT_EQ(g.tip(g.w.B1), "Заклинание Магия ловкости атака=ЛОВКОСТЬх10 МР 450");
    EXPECT_EQ(g.shows(g.w.B8), "Темная молния");
    EXPECT_EQ(g.tip(g.w.B8), "Активное атака=НР/5 МР 350");
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(g.tip(g.w.slot(p, k)), q(g.w.slot(p, k).hint())) << p << k;
    EXPECT_EQ(g.tip(g.w.Memo1), "Тут можно найти много полезной информации");
    g.screen("two_battle_start");

    // Player 1 hits the head: a roll of 0 against a chance of 0, damage at 100%.
    g.draws({0, 50});
    g.click(g.w.Golova);
    EXPECT_EQ(g.shows(g.w.Memo1), "Аня ударил(а) в челюсть и нанес(ла) 96 едениц урона сжег(ла)33 маны противника ");
    EXPECT_EQ(g.shows(g.w.HarHP2), "723");
    EXPECT_EQ(g.shows(g.w.HarMP2), "616");
    EXPECT_EQ(g.percentOf(g.w.CGauge3), 90);
    EXPECT_EQ(g.shows(g.w.hodit), "ходит Борис");
    EXPECT_EQ(g.shows(g.w.ProcentGolova), "88%");
    EXPECT_EQ(g.shows(g.w.AtakaGolova), "36-109");

    // Player 2 casts from his artifact, player 1 from her class slot.
    g.click(g.w.B1);
    EXPECT_TRUE(g.shows(g.w.Memo1).startsWith("Борис сотворил магию \"Магия ловкости\" и нанес 521 едениц урона Аня "));
    EXPECT_EQ(g.shows(g.w.HarHP1), "715");
    EXPECT_EQ(g.shows(g.w.HarMP2), "175");
    g.click(g.w.A7);
    EXPECT_TRUE(g.shows(g.w.Memo1).startsWith("Аня сотворил магию \"Огненный шар\" и нанес 280 едениц урона Борис "));
    EXPECT_EQ(g.shows(g.w.HarHP2), "481");
    EXPECT_EQ(g.shows(g.w.HarMP1), "1014");
    EXPECT_EQ(g.percentOf(g.w.CGauge2), 81);

    // Player 2 strikes the legs, which he cannot miss.
    g.draws({100, 100});
    g.click(g.w.Nogi);
    EXPECT_TRUE(g.shows(g.w.Memo1).startsWith("Борис ударил(а) по ногам и нанес(ла) 36 едениц урона сжег(ла)0 маны противника Аня "));
    EXPECT_EQ(g.shows(g.w.HarHP1), "701");
    EXPECT_EQ(g.percentOf(g.w.CGauge1), 57);
    EXPECT_EQ(g.shows(g.w.hodit), "ходит Аня");
    g.screen("two_battle_early");

    // Strikes from here on, drawn from the fixed sequence, until one of them is beaten:
    // she aims at the chest, he at the belly.
    QPixmap beforeLast;
    int moves = 0;
    while (g.w.Golova.visible() && moves < 400) {
        beforeLast = g.window.grab();
        const bool first = g.s.hod == 1;
        g.click(first ? g.w.Grud : g.w.Zivot);
        ++moves;
        const QString log = g.shows(g.w.Memo1);
        EXPECT_TRUE(log.startsWith(first ? "Аня ударил(а) в грудь " : "Борис ударил(а) в живот ")) << moves;
        if (g.w.Golova.visible()) {
            EXPECT_EQ(g.shows(g.w.hodit), first ? "ходит Борис" : "ходит Аня");
            expectShowsForm(g);
        }
    }
    ASSERT_FALSE(g.w.Golova.visible()) << "no winner after " << moves << " strikes";
    EXPECT_GT(moves, 10);
    ASSERT_TRUE(beforeLast.save(QStringLiteral(TORVEL_SCREENSHOT_DIR "/two_battle_late.png")));

    // The winner is named under the main menu.
    EXPECT_LE(g.s.hero1.hp - g.s.hero1.hpreg, 0);
    EXPECT_EQ(g.shown(), with(kMainMenu, {"Label5"}));
    EXPECT_EQ(g.shows(g.w.Label5), "Борис выиграл! Поздравляем его со славной победой!");
    EXPECT_EQ(g.tip(g.w.Label5), "Поздравляем");
    g.screen("two_winner");
}

// One player against the computer, which moves by itself after each of his moves
// and makes the last move of the game.
TEST(FullGame, OnePlayerAgainstTheComputerToTheComputersWin) {
    PlayedGame g;
    g.click(g.w.MulGame);
    g.click(g.w.gold650);
    EXPECT_EQ(g.shown(), (Names{"p1name", "EditName1", "Savenames", "Button6"}));
    g.typeInto(g.w.EditName1, "Вася");
    g.screen("single_names");
    g.click(g.w.Savenames);

    EXPECT_FALSE(g.widget(g.w.ChooseHero2)->isVisible());
    EXPECT_FALSE(g.widget(g.w.Saveclases2)->isVisible());
    g.choose(g.w.ChooseHero1, 6);  // "Друид"
    EXPECT_EQ(g.w.ChooseHero1.index(), 6);
    g.screen("single_class_choice");
    g.click(g.w.Saveclases);

    EXPECT_EQ(g.shows(g.w.ClasProkachka1), "Класс-Друид");
    EXPECT_FALSE(g.widget(g.w.SilaProkachka2)->isVisible());
    for (int i = 0; i < 10; ++i) {
        g.click(g.w.SilaProkachka1);
        g.click(g.w.KoncProkachka1);
    }
    EXPECT_EQ(g.shows(g.w.HarProkachka1), "Сила-40 Концентрация-40 Ловкость-30");
    g.screen("single_training");
    g.click(g.w.KonecProkachka);

    EXPECT_EQ(g.shows(g.w.ArtChoise), "Выбор артефактов Вася");
    EXPECT_EQ(g.shows(g.w.ClasProkachka1), "Класс-Друид");
    g.click(g.w.Art6);   // "Шлем здоровья"
    g.click(g.w.Art14);  // "Ботинки лекаря"
    EXPECT_EQ(g.shows(g.w.dengi1), "Всего денег:563");
    EXPECT_EQ(g.shows(g.w.hpshop), "HP 1800");
    g.screen("single_shop");

    // The computer shops by itself (plan 0) and the battle opens at once.
    g.draws({0});
    g.click(g.w.KonecShop1);
    EXPECT_EQ(g.shows(g.w.hodit), "Ходит Вася");
    EXPECT_EQ(g.shows(g.w.HarName2), "Компьютер");
    EXPECT_EQ(g.shows(g.w.HarClas2), "Рыцарь смерти");
    EXPECT_EQ(g.shows(g.w.HarHP2), "2125");
    EXPECT_EQ(g.shows(g.w.B2), "Сабля антимага");
    EXPECT_EQ(g.shows(g.w.B3), "Сабля антимага");
    EXPECT_EQ(g.tip(g.w.B2), "Заклинание Сжигание маны атака=5х,противнику МР-200 МР 400");
    widget_tests::tooltipScreenshot(g.widget(g.w.B2), "tooltip_slot");
    EXPECT_EQ(g.shows(g.w.A2), "Ботинки лекаря");
    EXPECT_EQ(g.shows(g.w.B7), "Атакующая аура");
    EXPECT_EQ(g.shows(g.w.Memo1), "");
    g.screen("single_battle_start");

    // He misses the head; the computer burns his mana from B2 at once.
    g.draws({100, 0});
    g.click(g.w.Golova);
    EXPECT_EQ(g.shows(g.w.Memo1), "Компьютер сотворил магию \"Сжигание маны\" и нанес 510 едениц урона "
                                  "Вася ударил(а) в челюсть но не попал(а) ");
    EXPECT_EQ(g.shows(g.w.hodit), "ходит Вася");
    EXPECT_EQ(g.shows(g.w.HarHP1), "1312");
    EXPECT_EQ(g.shows(g.w.HarMP1), "1022");
    EXPECT_EQ(g.shows(g.w.HarMP2), "926");
    EXPECT_EQ(g.percentOf(g.w.CGauge1), 72);
    EXPECT_EQ(g.shows(g.w.ProcentGolova), "0%");

    // He heals from his boots; the computer answers from B3.
    g.draws({50});
    g.click(g.w.A2);
    EXPECT_TRUE(g.shows(g.w.Memo1).startsWith("Компьютер сотворил магию \"Сжигание маны\" и нанес 1022 едениц урона "
                                              "Вася сотворил магию \"Лечение\" и востановил 150 НР Компьютер "));
    EXPECT_EQ(g.shows(g.w.HarHP1), "462");
    EXPECT_EQ(g.percentOf(g.w.CGauge1), 25);
    EXPECT_EQ(g.percentOf(g.w.CGauge4), 42);
    g.screen("single_battle_late");

    // He hits the legs; the computer's third burn beats him.
    g.draws({0, 100, 100});
    g.click(g.w.Nogi);
    EXPECT_EQ(g.random.queued(), 0u);
    EXPECT_EQ(g.shown(), with(kMainMenu, {"Label5"}));
    EXPECT_EQ(g.shows(g.w.Label5), "Компьютер выиграл! Поздравляем его со славной победой!");
    EXPECT_TRUE(g.shows(g.w.Memo1).startsWith("Компьютер сотворил магию \"Сжигание маны\" и нанес 1532 едениц урона "
                                              "Вася ударил(а) по ногам и нанес(ла) 28 едениц урона "));
    EXPECT_EQ(g.s.hero1.hp, 0);
    g.screen("single_winner");
}

}  // namespace
