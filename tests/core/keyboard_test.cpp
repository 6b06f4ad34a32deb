// Keyboard play in battle: each key clicks what its button would, and only there.
#include <gtest/gtest.h>

#include "game/body_parts.h"
#include "battle_fixture.h"

namespace {

using battle_tests::BattleFixture;

TEST(BattleKeys, DigitsStrikeTheirBodyPart) {
    const struct {
        const char* key;
        std::size_t part;  // the body part; its miss text names it in the log
    } cases[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        BattleFixture f;
        f.draws({100});  // a miss: one roll, and the log names the part
        ASSERT_TRUE(f.w.pressKey(c.key));
        EXPECT_EQ(f.w.Memo1.text(), "Аня" + std::string(game::bodyParts[c.part].missText));
        EXPECT_EQ(f.s.hod, 2);
    }
}

TEST(BattleKeys, FunctionKeysCastFromTheMoversSlots) {
    BattleFixture f;
    f.s.hero1.arts[0] = 6;  // "Шлем здоровья": "Струя воды" from A1
    f.s.hero2.arts[0] = 6;
    ASSERT_TRUE(f.w.pressKey("F1"));
    EXPECT_EQ(f.s.hero1.lastMagic, 1);
    EXPECT_EQ(f.s.hod, 2);
    ASSERT_TRUE(f.w.pressKey("F1"));  // now player 2's move: B1
    EXPECT_EQ(f.s.hero2.lastMagic, 1);
    EXPECT_EQ(f.s.hod, 1);
    // A slot without a spell: the key does what the click does, which is nothing.
    const auto log = f.w.Memo1.text();
    ASSERT_TRUE(f.w.pressKey("F2"));
    EXPECT_EQ(f.w.Memo1.text(), log);
    EXPECT_EQ(f.s.hod, 1);
}

TEST(BattleKeys, DoNothingOffTheBattleScreen) {
    testing_support::GameFixture f;
    for (const char* key : {"1", "5", "F1", "F8", "6", "F9", "x"}) EXPECT_FALSE(f.w.pressKey(key));
    f.click(f.w.Newgame);
    const auto before = f.w.revision();
    EXPECT_FALSE(f.w.pressKey("2"));
    EXPECT_EQ(f.w.revision(), before);
    // Keys that mean nothing in battle either.
    BattleFixture b;
    for (const char* key : {"0", "6", "F9", "F10"}) EXPECT_FALSE(b.w.pressKey(key));
    EXPECT_EQ(b.s.hod, 1);
}

}  // namespace
