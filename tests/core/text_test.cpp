// The languages: which one a run uses, and the catalogue that holds every text
// in Russian beside English.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/session.h"
#include "battle/spells_table.h"
#include "game/body_parts.h"
#include "game/classes_table.h"
#include "info/texts.h"
#include "platform/scripted.h"
#include "shop/catalogue.h"
#include "support/cyrillic.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "window/main_window.h"

using testing_support::hasCyrillic;
using text::Language;

namespace {

// One row of the table: what the user asked for, what the system prefers, and the language that
// must come out.
struct ChoiceCase {
    const char* what;
    // nullopt means that no option was given and the locale decides. An empty string counts as a
    // given option and is refused.
    std::optional<std::string_view> option;
    std::vector<std::string> preferred;  // as QLocale::uiLanguages() lists them
    std::optional<Language> expected;    // nothing: refused
};

// A given option decides alone, and an unknown one is refused instead of falling back to the
// locale. Without an option the preferred list is walked in order and the first language the game
// has wins, so "de", "de-DE", "en" gives English. If none fits, the result is Russian. Only the
// whole language part of a tag counts: "en_GB.UTF-8" matches, "eng" does not.
const ChoiceCase kChoices[] = {
    {"the option ru", "ru", {"en-US", "en"}, Language::Russian},
    {"the option en", "en", {"ru-RU", "ru"}, Language::English},
    {"the option in capitals", "EN", {}, Language::English},
    {"an unknown option, whatever the locale", "de", {"en-US"}, std::nullopt},
    {"an empty option", "", {"en-US"}, std::nullopt},
    {"a locale with a region as the option", "en_US", {}, std::nullopt},
    {"an English locale", std::nullopt, {"en-US", "en-Latn-US", "en"}, Language::English},
    {"a Russian locale", std::nullopt, {"ru-RU", "ru-Cyrl-RU", "ru"}, Language::Russian},
    {"the first language the game has",
     std::nullopt,
     {"de", "de-DE", "en", "en-US"},
     Language::English},
    {"LANGUAGE=fr:ru", std::nullopt, {"fr", "fr-FR", "ru", "ru-RU"}, Language::Russian},
    {"a tag with underscores", std::nullopt, {"en_GB.UTF-8"}, Language::English},
    {"no language the game has", std::nullopt, {"de-DE", "fr"}, Language::Russian},
    {"the C locale", std::nullopt, {"C"}, Language::Russian},
    {"the POSIX locale", std::nullopt, {"POSIX"}, Language::Russian},
    {"no preferred language at all", std::nullopt, {}, Language::Russian},
    {"a tag that merely begins like one", std::nullopt, {"eng", "rus"}, Language::Russian},
};

TEST(LanguageChoice, OptionLocaleAndFallback) {
    for (const ChoiceCase& c : kChoices)
        EXPECT_EQ(text::chooseLanguage(c.option, c.preferred), c.expected) << c.what;
}

TEST(LanguageChoice, CodesRoundTripAndAreListed) {
    // Walking kLanguages means that a language added there is checked too, but the literal list
    // below must then be extended by hand, in the same order.
    for (const Language l : text::kLanguages) EXPECT_EQ(text::fromCode(text::code(l)), l);
    EXPECT_EQ(text::codeList(), "ru, en");
}

// The braces of a text: the placeholders say() fills.
std::multiset<std::string> placeholders(std::string_view s) {
    // A multiset, so a placeholder used twice in one language and once in the other shows up as a
    // difference.
    std::multiset<std::string> names;
    // Each piece runs from an opening brace to the next closing one, both included: "Gold: {gold}"
    // yields "{gold}".
    for (std::size_t open = s.find('{'); open != std::string_view::npos;
         open = s.find('{', open + 1))
        names.emplace(s.substr(open, s.find('}', open) - open + 1));
    return names;
}

// The values an English hint takes from the rules' tables where the Russian writes
// the number itself.
const std::set<std::string> tableValues{
    "{strength}", "{concentration}", "{agility}", "{hp}", "{hpRegeneration}", "{attack}",
    "{mp}", "{mpRegeneration}", "{defence}", "{dodge}", "{accuracy}", "{artifactUse}",
    "{price}", "{mana}", "{needs}"};

// A leg hit burns no mana, so the English does not speak of it.
bool leavesOutTheBurn(const text::Entry& e) { return e.en.find("struck the legs") != std::string_view::npos; }

TEST(Catalogue, EachRussianTextOnceEachEnglishWithoutCyrillicAndTheSamePlaceholders) {
    std::set<std::string_view> seen;
    for (const text::Entry& e : text::catalogue) {
        // The Russian text is the key of a lookup, so a second entry with the same text would be
        // ambiguous. insert reports false in second when the key was already there.
        EXPECT_TRUE(seen.insert(e.ru).second) << "twice: " << e.ru;
        EXPECT_FALSE(e.en.empty()) << e.ru;
        EXPECT_FALSE(hasCyrillic(e.en)) << e.en;
        std::multiset<std::string> en = placeholders(e.en);
        // Table values are taken out of the English side alone. If the Russian had such a
        // placeholder too, the comparison below would fail.
        std::erase_if(en, [](const std::string& p) { return tableValues.contains(p); });
        std::multiset<std::string> ru = placeholders(e.ru);
        // Erasing by value removes every "{burn}" of the Russian. An English text that did mention
        // the burn would then no longer match.
        if (leavesOutTheBurn(e)) ru.erase("{burn}");
        // Multisets ignore position, so the English may put its placeholders in a different order.
        EXPECT_EQ(ru, en) << e.ru;
    }
}

TEST(Catalogue, RussianIsTheSourceUnchanged) {
    // The Russian text is its own key and comes back byte for byte, so its spelling here must
    // equal the catalogue's exactly.
    EXPECT_EQ(text::tr(Language::Russian, "Путой слот"), "Путой слот");
    EXPECT_EQ(text::tr(Language::English, "Путой слот"), "Empty slot");
    // Russian needs no entry at all: the text passes through even when the catalogue does not know
    // it.
    EXPECT_EQ(text::translate(Language::Russian, "anything at all"), "anything at all");
    // Look-alike letters are different texts: the Latin a of the log's "Удaр зверя".
    EXPECT_EQ(text::translate(Language::English, "Удaр зверя"), "Beast Strike");
    // The same words with a Cyrillic letter in place of the Latin one. Both spellings have to lead
    // to the same English.
    EXPECT_EQ(text::translate(Language::English, "Удар зверя"), "Beast Strike");
    // What the catalogue lacks stays as it is: an address, an empty line.
    EXPECT_EQ(text::translate(Language::English, "https://example.org"), "https://example.org");
    EXPECT_EQ(text::translate(Language::English, ""), "");
}

TEST(Catalogue, MemoTextsAreTranslatedLineByLine) {
    // The joined text as a whole is not what gets looked up; each line is a key of its own.
    const std::string opening = info::joinLines(info::tutorialOpening);
    EXPECT_EQ(text::translateLines(Language::Russian, opening), opening);
    // Four lines go in and four come out: the empty line and the address have no entry and keep
    // their places between the translated ones.
    EXPECT_EQ(text::translateLines(Language::English, "Назад\n\nhttps://example.org\nДальше"),
              "Back\n\nhttps://example.org\nNext");
}

// The sentences give in Russian exactly what the rules glue together.
TEST(Sentences, RussianLogEntriesAreTheRulesBytes) {
    // Each body part is checked, since its texts supply the middle of the sentence. The expected
    // string is glued by hand from the pieces, in the order name, hit text, damage, damage text,
    // burn, burn text, and the filled template must equal it.
    for (const auto& part : game::bodyParts) {
        const std::string hit = "Вася" + std::string(part.hitText) + "12" +
                                std::string(game::kHitDamageText) + "-4" +
                                std::string(game::kHitBurnText);
        EXPECT_EQ(text::sayTranslated(Language::Russian, game::hitSentence(part),
                                      {{"name", "Вася"}, {"damage", "12"}, {"burn", "-4"}}),
                  hit);
        // A miss has just the name to fill in, followed directly by the part's own text.
        EXPECT_EQ(
            text::sayTranslated(Language::Russian, game::missSentence(part), {{"name", "Вася"}}),
            "Вася" + std::string(part.missText));
    }
    // The trailing space and the spelling belong to the expected bytes and must not be tidied.
    EXPECT_EQ(text::say(Language::Russian,
                        "{name} сотворил магию \"{spell}\" и нанес {damage} едениц урона ",
                        {{"name", "P"}, {"spell", "Струя воды"}, {"damage", "40"}}),
              "P сотворил магию \"Струя воды\" и нанес 40 едениц урона ");
    // An empty name leaves the leading space in place, because filling in a value does not trim
    // the sentence.
    EXPECT_EQ(text::say(Language::Russian, "{name} выиграл! Поздравляем его со славной победой!",
                        {{"name", ""}}),
              " выиграл! Поздравляем его со славной победой!");
}

TEST(Sentences, EnglishPutsTheValuesInPlaceAndNeverRefillsThem) {
    // The name here looks like a placeholder itself. It must stay as typed while the real {damage}
    // becomes 244, which holds only if inserted values are not scanned again.
    EXPECT_EQ(text::say(Language::English,
                        "{name} сотворил магию \"{spell}\" и нанес {damage} едениц урона ",
                        {{"name", "{damage}"}, {"spell", "Fireball"}, {"damage", "244"}}),
              "{damage} cast \"Fireball\" and dealt 244 damage. ");
    // The name moves from the end of the Russian to the front of the English, so values are
    // matched by placeholder name and not by position.
    EXPECT_EQ(text::say(Language::English, "Выберите героя {name}", {{"name", "Ann"}}),
              "Ann, choose a hero");
    EXPECT_EQ(text::say(Language::English, "Всего денег:{gold}", {{"gold", "0"}}), "Gold: 0");
}

// Every text of the rules' tables has its English.
void expectEnglish(std::string_view russian) {
    // translate returns an unknown text unchanged, so leftover Cyrillic is the sign of a missing
    // entry. A text without Cyrillic passes whether or not it has one.
    const std::string_view english = text::translate(Language::English, russian);
    EXPECT_FALSE(hasCyrillic(english)) << "no English for: " << russian;
}

// Walks the tables themselves instead of a copied list, so a text added to one of their rows is
// checked without touching this test.
TEST(Catalogue, EveryTextOfTheRulesTablesHasItsEnglish) {
    for (const auto& c : game::heroClasses)
        for (std::string_view t :
             {c.radioItem, c.name, c.slot7.caption, c.slot7.hint, c.slot8.caption, c.slot8.hint})
            expectEnglish(t);
    for (const auto& d : game::classDescriptions) expectEnglish(d.caption);
    for (const auto& a : shop::catalogue)
        for (std::string_view t : {a.name, a.shopHint, a.slotHint}) expectEnglish(t);
    // Artifact spells and class spells are gathered into one list first, so that both go through
    // the same checks.
    std::vector<const battle::Spell*> spells;
    for (std::int32_t id = 1; id <= 21; ++id) spells.push_back(battle::artifactSpell(id));
    for (std::int32_t clas = 1; clas <= 10; ++clas)
        for (int slot = 7; slot <= 8; ++slot) spells.push_back(battle::classSpell(clas, slot));
    for (const battle::Spell* s : spells) {
        // A lookup may give null for an id or a slot without a spell, and such a result is passed
        // over.
        if (s == nullptr) continue;
        expectEnglish(s->name);
        if (!s->fixedText.empty()) expectEnglish(s->fixedText);
        if (!s->fixedTextFromA2.empty()) expectEnglish(s->fixedTextFromA2);
    }
    for (const auto& part : game::bodyParts)
        for (const std::string& t : {game::hitSentence(part), game::missSentence(part)})
            expectEnglish(t);
    for (std::string_view t : info::tutorialOpening) expectEnglish(t);
    for (std::string_view t : info::tutorialPages) expectEnglish(t);
    for (const std::string& t :
         info::versionHistory(game::Links{"https://example.org/download", "authors@example.org"}))
        expectEnglish(t);
    for (std::string_view t : info::credits) expectEnglish(t);
}

// The English window is the design's window with other words: every control in
// its place, at its size, in its font, shown or hidden as designed.
TEST(EnglishWindow, KeepsTheDesignsPlacesSizesAndFontsWithEveryTextTranslated) {
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session russian(random, clock, shell);
    // The pictures are passed explicitly because the language comes after them in the parameter
    // list.
    app::Session english(random, clock, shell, window::embeddedPictures(), Language::English);
    const auto& ru = russian.window.controls();
    const auto& en = english.window.controls();
    // This has to be an ASSERT: the loop below uses one index for both lists and would run past
    // the end of a shorter one.
    ASSERT_EQ(ru.size(), en.size());
    EXPECT_EQ(english.window.clientWidth(), russian.window.clientWidth());
    EXPECT_EQ(english.window.clientHeight(), russian.window.clientHeight());
    EXPECT_EQ(english.window.caption(), "Quillor-Torvel");
    for (std::size_t i = 0; i < ru.size(); ++i) {
        const ui::Control& r = *ru[i];
        const ui::Control& e = *en[i];
        SCOPED_TRACE(r.name());
        // Equal names show that both lists hold the controls in the same order, which makes the
        // comparisons after it meaningful.
        EXPECT_EQ(e.name(), r.name());
        EXPECT_EQ(e.bounds(), r.bounds());
        EXPECT_EQ(e.font(), r.font());
        EXPECT_EQ(e.visible(), r.visible());
        EXPECT_FALSE(hasCyrillic(e.caption())) << e.caption();
        EXPECT_FALSE(hasCyrillic(e.hint())) << e.hint();
        // A memo keeps its text apart from caption and hint, so it is checked separately. The kind
        // is tested first because static_cast does no check of its own.
        if (e.kind() == ui::Kind::Memo) {
            EXPECT_FALSE(hasCyrillic(static_cast<const ui::Memo&>(e).text()));
        }
        if (e.kind() == ui::Kind::RadioGroup) {
            // The items of a radio group are separate strings as well, not covered by the caption
            // check.
            for (const std::string& item : static_cast<const ui::RadioGroup&>(e).items()) {
                EXPECT_FALSE(hasCyrillic(item)) << item;
            }
        }
    }
}

}  // namespace
