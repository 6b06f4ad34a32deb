// Every number an English hint states is the one the rules play by: the price and
// bonuses of the artifact table, the mana of the spell tables, and the fixed
// amounts a cast deals or gives, measured by casting it.
#include <gtest/gtest.h>

#include <map>
#include <regex>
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
    int bonuses = 0;
    const std::regex bonus("([a-zA-Z][a-zA-Z ]*) \\+(\\d+)");
    for (std::sregex_iterator it(part.begin(), part.end(), bonus), end; it != end; ++it) {
        const auto field = bonusFields.find((*it)[1].str());
        ASSERT_NE(field, bonusFields.end()) << (*it)[1].str();
        EXPECT_EQ(inc.*(field->second), number((*it)[2].str())) << (*it)[0].str();
        ++bonuses;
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
    const std::regex costs(fromHp ? "(\\d+) HP(\\. Price|$)" : "(\\d+) MP(,|\\. Price|$)");
    std::string cost;
    const std::string needsWords = "castable from ";
    for (std::sregex_iterator it(hint.begin(), hint.end(), costs), end; it != end; ++it) {
        const auto at = static_cast<std::size_t>(it->position());
        const bool needs = at >= needsWords.size() &&
                           hint.compare(at - needsWords.size(), needsWords.size(), needsWords) == 0;
        if (!needs) cost = (*it)[1].str();
    }
    ASSERT_FALSE(cost.empty()) << hint;
    EXPECT_EQ(number(cost), spell->cost) << "the mana a cast costs";
    std::smatch m;
    if (std::regex_search(hint, m, std::regex("castable from (\\d+) MP"))) {
        EXPECT_EQ(number(m[1].str()), spell->threshold);
    } else {
        EXPECT_EQ(spell->threshold, spell->cost) << "the hint must say what a cast needs";
    }

    const std::string activePart = hint.substr(hint.find(hint.starts_with("Spell: ") ? "Spell: " : "Active: "));
    const Measured done = cast(slot, art, clas);
    // Fixed amounts: a number not followed by a formula.
    if (std::regex_search(activePart, m, std::regex("damage (\\d+)(,|$)"))) {
        EXPECT_EQ(done.damage, number(m[1].str())) << "damage against no armour";
    }
    if (std::regex_search(activePart, m, std::regex("HP \\+(\\d+)(,|$)"))) {
        EXPECT_EQ(done.healed + (fromHp ? spell->cost : 0), number(m[1].str()));
    }
    if (std::regex_search(activePart, m, std::regex("MP \\+(\\d+)(,|$)"))) {
        EXPECT_EQ(done.manaGained + (fromHp ? 0 : spell->cost), number(m[1].str()));
    }
    if (std::regex_search(activePart, m, std::regex("loses (\\d+) MP|MP -(\\d+)"))) {
        EXPECT_EQ(done.manaBurnt, number(m[1].matched ? m[1].str() : m[2].str()));
    }
    if (std::regex_search(activePart, m, std::regex("attack -(\\d+)"))) {
        EXPECT_EQ(done.attackLost, number(m[1].str()));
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
        std::smatch m;
        ASSERT_TRUE(std::regex_search(shop, m, std::regex("Price: (\\d+)$"))) << shop;
        EXPECT_EQ(number(m[1].str()), a.price);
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
