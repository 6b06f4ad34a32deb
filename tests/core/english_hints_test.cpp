// Every number an English hint states is the one the rules play by: the price and
// bonuses of the artifact table, the mana of the spell tables, and the fixed
// amounts a cast deals or gives, measured by casting it.
#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "battle/spells_table.h"
#include "battle_fixture.h"
#include "game/classes_table.h"
#include "shop/catalogue.h"
#include "text/catalogue.h"

namespace {

using battle_tests::BattleFixture;

// The hero's field an English bonus names.
const std::map<std::string, std::int32_t game::Increments::*> bonusFields{
    {"strength", &game::Increments::sila},     {"concentration", &game::Increments::konc},
    {"agility", &game::Increments::lovk},      {"HP", &game::Increments::hp},
    {"HP regeneration", &game::Increments::hpreg}, {"attack", &game::Increments::atak},
    {"MP", &game::Increments::mp},             {"MP regeneration", &game::Increments::mpreg},
    {"defence", &game::Increments::bron},      {"dodge", &game::Increments::uclon},
    {"accuracy", &game::Increments::toch},     {"artifact use", &game::Increments::ispart},
};

std::int32_t number(const std::string& s) { return std::stoi(s); }

bool digit(char c) { return c >= '0' && c <= '9'; }

// The number right after the first `words` that a number follows, itself followed
// by one of `ends` ('$' for the end of the text); empty when there is none.
std::string after(std::string_view text, std::string_view words, std::string_view ends) {
    for (std::size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        std::size_t end = at + words.size();
        while (end < text.size() && digit(text[end])) ++end;
        if (end == at + words.size()) continue;
        const bool ended = end == text.size() ? ends.find('$') != std::string_view::npos
                                              : ends.find(text[end]) != std::string_view::npos;
        if (ended) return std::string(text.substr(at + words.size(), end - at - words.size()));
    }
    return {};
}

// "Passive: a +1, b +2." : each bonus against the table; "strength, concentration
// and agility +N" names all three.
void checkPassive(const std::string& hint, const game::Increments& inc) {
    const std::size_t at = hint.find("Passive: ");
    if (at == std::string::npos) return;
    std::string part = hint.substr(at + 9, hint.find('.', at) - at - 9);
    if (part.starts_with("strength, concentration and agility +")) {
        const std::int32_t n = number(part.substr(part.find('+') + 1));
        EXPECT_EQ(inc.sila, n);
        EXPECT_EQ(inc.konc, n);
        EXPECT_EQ(inc.lovk, n);
        return;
    }
    // "label +N" items parted by ", ".
    int bonuses = 0;
    for (std::size_t from = 0; from < part.size();) {
        std::size_t to = part.find(", ", from);
        if (to == std::string::npos) to = part.size();
        const std::string item = part.substr(from, to - from);
        const std::size_t plus = item.find(" +");
        ASSERT_NE(plus, std::string::npos) << item;
        const auto field = bonusFields.find(item.substr(0, plus));
        ASSERT_NE(field, bonusFields.end()) << item;
        EXPECT_EQ(inc.*(field->second), number(item.substr(plus + 2))) << item;
        ++bonuses;
        from = to + 2;
    }
    EXPECT_GT(bonuses, 0) << part;
}

// What one cast from player 1's slot does, everything else kept still.
struct Measured {
    std::int32_t damage = 0, healed = 0, manaGained = 0, manaBurnt = 0, attackLost = 0;
};

Measured cast(int slot, std::int32_t art, std::int32_t clas) {
    BattleFixture f;
    for (game::chel* h : {&f.s.hero1, &f.s.hero2}) {
        h->hpreg = h->mpreg = 0;
        h->hp = 2000;
        h->hpMax = h->mpMax = 5000;
        h->mp = 1000;
        h->bron = 0;
        h->atak = 30;
    }
    f.s.hero1.clas = clas;
    f.s.hero1.arts[0] = art;
    for (int i = 0; i < 4; ++i) f.random.queue(50);
    const game::chel before1 = f.s.hero1, before2 = f.s.hero2;
    f.w.slot(1, slot).click();
    Measured m;
    m.damage = before2.hp - f.s.hero2.hp;
    m.manaBurnt = before2.mp - f.s.hero2.mp;
    m.attackLost = before2.atak - f.s.hero2.atak;
    m.healed = f.s.hero1.hp - before1.hp;
    m.manaGained = f.s.hero1.mp - before1.mp;
    return m;
}

// The active part of a hint against the spell's row and one cast of it.
void checkSpell(const std::string& hint, const battle::Spell* spell, int slot, std::int32_t art,
                std::int32_t clas) {
    const bool active = hint.find("Active: ") != std::string::npos || hint.starts_with("Spell: ");
    ASSERT_EQ(active, spell != nullptr) << hint;
    if (spell == nullptr) return;
    const bool fromHp = spell->pool == &game::chel::hp;
    // The cost is the last amount of the pool the hint names (", 150 MP", "costs 400 MP.").
    const std::string pool = fromHp ? " HP" : " MP";
    const std::string needsWords = "castable from ";
    std::string cost;
    for (std::size_t at = hint.find(pool); at != std::string::npos; at = hint.find(pool, at + 1)) {
        std::size_t start = at;
        while (start > 0 && digit(hint[start - 1])) --start;
        const std::size_t end = at + pool.size();
        const bool ended = end == hint.size() || hint[end] == ',' || hint.compare(end, 7, ". Price") == 0;
        const bool needs = start >= needsWords.size() &&
                           hint.compare(start - needsWords.size(), needsWords.size(), needsWords) == 0;
        if (start < at && ended && !needs) cost = hint.substr(start, at - start);
    }
    ASSERT_FALSE(cost.empty()) << hint;
    EXPECT_EQ(number(cost), spell->cost) << "the mana a cast costs";
    if (const std::string needs = after(hint, needsWords, " "); !needs.empty()) {
        EXPECT_EQ(number(needs), spell->threshold);
    } else {
        EXPECT_EQ(spell->threshold, spell->cost) << "the hint must say what a cast needs";
    }

    const std::string activePart = hint.substr(hint.find(hint.starts_with("Spell: ") ? "Spell: " : "Active: "));
    const Measured done = cast(slot, art, clas);
    // Fixed amounts: a number not followed by a formula.
    if (const std::string n = after(activePart, "damage ", ",$"); !n.empty()) {
        EXPECT_EQ(done.damage, number(n)) << "damage against no armour";
    }
    if (const std::string n = after(activePart, "HP +", ",$"); !n.empty()) {
        EXPECT_EQ(done.healed + (fromHp ? spell->cost : 0), number(n));
    }
    if (const std::string n = after(activePart, "MP +", ",$"); !n.empty()) {
        EXPECT_EQ(done.manaGained + (fromHp ? 0 : spell->cost), number(n));
    }
    if (const std::string n = after(activePart, "loses ", " "); !n.empty()) {
        EXPECT_EQ(done.manaBurnt, number(n));
    }
    if (const std::string n = after(activePart, "MP -", ",$"); !n.empty()) {
        EXPECT_EQ(done.manaBurnt, number(n));
    }
    if (const std::string n = after(activePart, "attack -", ",$"); !n.empty()) {
        EXPECT_EQ(done.attackLost, number(n));
    }
}

std::string english(std::string_view russianHint) {
    const std::string made(text::translate(text::Language::English, russianHint));
    EXPECT_EQ(made.find('{'), std::string::npos) << "a value left unfilled: " << made;
    return made;
}

TEST(EnglishHints, ArtifactsStateTheirTablesNumbers) {
    testing_support::ScriptedSession game(window::embeddedPictures(), text::Language::English);
    for (const shop::Artifact& a : shop::catalogue) {
        SCOPED_TRACE(std::string(a.name));
        const battle::Spell* spell = battle::artifactSpell(a.id);
        // As the shop's button shows it.
        const std::string shop = game.w.artButtons()[static_cast<std::size_t>(a.id - 1)]->hint();
        EXPECT_EQ(shop, english(a.shopHint));
        const std::string price = after(shop, "Price: ", "$");
        ASSERT_FALSE(price.empty()) << shop;
        EXPECT_EQ(number(price), a.price);
        checkPassive(shop, a.effects);
        checkSpell(shop, spell, 1, a.id, 8);
        checkSpell(english(a.slotHint), spell, 1, a.id, 8);
    }
}

TEST(EnglishHints, ClassSpellsStateTheirTablesNumbers) {
    // The game's start makes the English hints.
    const testing_support::ScriptedSession game(window::embeddedPictures(), text::Language::English);
    for (const game::HeroClass& c : game::heroClasses)
        for (const int slot : {7, 8}) {
            const game::ClassSlot& s = slot == 7 ? c.slot7 : c.slot8;
            SCOPED_TRACE(std::string(c.name) + " slot " + std::to_string(slot));
            const std::string hint = english(s.hint);
            EXPECT_EQ(s.passive, hint.starts_with("Passive: ")) << hint;
            if (s.passive) checkPassive(hint, c.passive);
            checkSpell(hint, battle::classSpell(c.id, slot), slot, 0, c.id);
        }
}

// The Russian hints are the game's own texts, numbers and all.
TEST(EnglishHints, RussianHintsStayAsTheyAre) {
    testing_support::ScriptedSession game;
    for (const shop::Artifact& a : shop::catalogue) {
        EXPECT_EQ(game.w.artButtons()[static_cast<std::size_t>(a.id - 1)]->hint(), a.shopHint);
        EXPECT_EQ(text::translate(text::Language::Russian, a.slotHint), a.slotHint);
    }
    EXPECT_EQ(text::translate(text::Language::Russian, "Заклинание взгляд Незелрува атака 350 МР 200"),
              "Заклинание взгляд Незелрува атака 350 МР 200");
}

}  // namespace
