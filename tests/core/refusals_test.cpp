// Why a press is refused, with the figures: one row per kind of refusal, each
// pressed for real afterwards to show that the rules refuse exactly what is said.
#include <functional>
#include <tuple>

#include "app/refusals.h"
#include "core/battle_fixture.h"
#include "game/classes_table.h"
#include "game/screens.h"
#include "shop/catalogue.h"
#include "text/catalogue.h"

namespace {

using battle_tests::BattleFixture;
using game::Player;

struct RefusalCase {
    const char* what;
    std::function<void(BattleFixture&)> arrange;
    ui::Action action;
    std::optional<Player> side;
    std::string reason;
};

// The slot captions the battle start gives a hero of that class.
void giveClass(BattleFixture& f, Player p, std::int32_t clas) {
    f.s.hero(p).clas = clas;
    const game::HeroClass& c = *game::findClass(clas);
    f.w.slot(game::number(p), 7).setCaption(std::string(text::translate(f.g.lang, c.slot7.caption)));
    f.w.slot(game::number(p), 8).setCaption(std::string(text::translate(f.g.lang, c.slot8.caption)));
}

void giveArtifact(BattleFixture& f, Player p, int k, std::int32_t id) {
    f.s.hero(p).arts[static_cast<std::size_t>(k - 1)] = id;
    f.w.slot(game::number(p), k).setCaption(std::string(text::translate(f.g.lang, shop::findArtifact(id)->name)));
}

void openShop(BattleFixture& f, std::int32_t dengi, std::int32_t artCount) {
    game::screens::open(f.w, game::screens::Screen::Battle, game::screens::Screen::Shop);
    game::screens::show(game::screens::artButtons(f.w));
    f.s.shopPlayer = 1;
    f.s.hero1.dengi = dengi;
    f.s.hero1.artCount = artCount;
}

void openTraining(BattleFixture& f, std::int32_t ochki1) {
    game::screens::open(f.w, game::screens::Screen::Battle, game::screens::Screen::Training);
    f.s.ochki1 = ochki1;
}

// What a press that goes through changes, and a refused one leaves.
auto footprint(const game::GameState& s) {
    return std::tuple(s.hod, s.hero1.mp, s.hero1.hp, s.hero2.hp, s.hero1.artCount, s.hero1.dengi, s.ochki1,
                      s.hero1.sila);
}

const RefusalCase cases[] = {
    {"mana short of the threshold",
     [](BattleFixture& f) { giveClass(f, Player::One, 1); f.s.hero1.mp = 206; },
     ui::Action::click("A7"), std::nullopt, "Огненный шар: нужно 260 маны, у Аня 206"},
    {"mana short, pressed by its key",
     [](BattleFixture& f) { giveClass(f, Player::One, 1); f.s.hero1.mp = 259; },
     ui::Action::key("F7"), std::nullopt, "Огненный шар: нужно 260 маны, у Аня 259"},
    {"enough mana casts",
     [](BattleFixture& f) { giveClass(f, Player::One, 1); f.s.hero1.mp = 260; },
     ui::Action::click("A7"), std::nullopt, ""},
    {"hit points short for the ring that pays with them",
     [](BattleFixture& f) { giveArtifact(f, Player::One, 3, 11); f.s.hero1.hp = 99; },
     ui::Action::click("A3"), std::nullopt, "Кольцо вечной магии: нужно 100 HP, у Аня 99"},
    {"an artifact without a spell",
     [](BattleFixture& f) { giveArtifact(f, Player::One, 1, 2); },
     ui::Action::click("A1"), std::nullopt, "Руна мага: активного заклинания нет"},
    {"an empty slot",
     [](BattleFixture&) {},
     ui::Action::click("A2"), std::nullopt, "в этой ячейке нет артефакта"},
    {"a passive class spell",
     [](BattleFixture& f) { giveClass(f, Player::One, 1); },
     ui::Action::click("A8"), std::nullopt, "Огненный щит: пассивное заклинание"},
    {"the slot cast last",
     [](BattleFixture& f) { giveClass(f, Player::One, 1); f.s.hero1.lastMagic = 7; },
     ui::Action::click("A7"), std::nullopt, "это заклинание нельзя два хода подряд"},
    {"the other player's slot on this player's move",
     [](BattleFixture& f) { giveClass(f, Player::Two, 1); },
     ui::Action::click("B7"), std::nullopt, "сейчас ходит Аня"},
    {"a network guest strikes on the host's move",
     [](BattleFixture&) {},
     ui::Action::click("Golova"), Player::Two, "сейчас ходит Аня"},
    {"a network host presses the guest's slot on its own move",
     [](BattleFixture& f) { giveClass(f, Player::Two, 1); },
     ui::Action::click("B7"), Player::One, "это ячейка Боря"},
    {"gold short of the price",
     [](BattleFixture& f) { openShop(f, 159, 0); },
     ui::Action::click("Art19"), std::nullopt, "не хватает золота: нужно 180, осталось 159"},
    {"the gold just reaches the price",
     [](BattleFixture& f) { openShop(f, 180, 0); },
     ui::Action::click("Art19"), std::nullopt, ""},
    {"six artifacts bought",
     [](BattleFixture& f) { openShop(f, 500, 6); },
     ui::Action::click("Art1"), std::nullopt, "уже куплено 6 артефактов"},
    {"no training points left",
     [](BattleFixture& f) { openTraining(f, 0); },
     ui::Action::click("SilaProkachka1"), std::nullopt, "у Аня не осталось очков"},
    {"a training point left",
     [](BattleFixture& f) { openTraining(f, 1); },
     ui::Action::click("SilaProkachka1"), std::nullopt, ""},
    {"a network guest presses the host's training",
     [](BattleFixture& f) { openTraining(f, 5); },
     ui::Action::click("SilaProkachka1"), Player::Two, "Аня прокачивает своего героя сам"},
};

// A case is named by what it shows in a failure message.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, SaysWhyAndTheRulesRefuseExactlyThat) {
    const RefusalCase& c = GetParam();
    BattleFixture f;
    c.arrange(f);
    EXPECT_EQ(app::refusalReason(f.g, c.action, c.side), c.reason);

    // A local press is applied to show the rules agree: a refused one changes nothing.
    if (c.side) return;
    const auto before = footprint(f.s);
    f.draws({0, 0, 0, 0});
    ASSERT_TRUE(ui::apply(f.w, c.action));
    EXPECT_EQ(footprint(f.s) == before, !c.reason.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RefusalTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<RefusalCase>& param) {
                             std::string name;
                             for (const char ch : std::string(param.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// The English game says the same with the English words and the same figures.
TEST(RefusalEnglish, SaysTheFiguresInEnglish) {
    BattleFixture f;
    f.g.lang = text::Language::English;
    giveClass(f, Player::One, 1);
    f.s.hero1.mp = 206;
    EXPECT_EQ(app::refusalReason(f.g, ui::Action::click("A7")), "Fireball: needs 260 mana, Аня has 206");
    EXPECT_EQ(app::refusalReason(f.g, ui::Action::click("A8")), "Fire Shield: a passive spell, always at work");
    openShop(f, 159, 0);
    EXPECT_EQ(app::refusalReason(f.g, ui::Action::click("Art19")), "not enough gold: 180 needed, 159 left");
}

// What is no press of the rules has no reason: typing, Esc, a hidden control.
TEST(RefusalOther, NoReasonForWhatTheRulesDoNotAnswer) {
    BattleFixture f;
    f.s.hero1.mp = 0;
    EXPECT_EQ(app::refusalReason(f.g, ui::Action::escape()), "");
    EXPECT_EQ(app::refusalReason(f.g, ui::Action::click("Art19")), "");  // the shop is not shown
    EXPECT_EQ(app::refusalReason(f.g, ui::Action::click("NoSuchControl")), "");
}

}  // namespace
