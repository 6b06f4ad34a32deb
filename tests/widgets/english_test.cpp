// The English game in the real window: a whole game of two players, a whole game
// against the computer and the information screens. On every screen no text
// shows a Cyrillic letter except the names the players typed, and every caption
// fits its control at the window's design size and fonts.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "game/classes_table.h"
#include "qt/memo_view.h"
#include "shop/catalogue.h"
#include "support.h"
#include "support/cyrillic.h"
#include "text/catalogue.h"

namespace {

using testing_support::hasCyrillic;
using widget_tests::expectShowsForm;
using widget_tests::expectTextsWhole;
using widget_tests::GameWindow;
using widget_tests::q;

// A text as the check sees it: without the names the players typed.
std::string withoutNames(std::string text, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name.empty()) continue;
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.erase(at, name.size());
    }
    return text;
}

struct EnglishGame : GameWindow {
    game::GameState& s = session.game.s;
    std::vector<std::string> typed;  // the players' names, which may be in any script

    EnglishGame() : GameWindow(text::Language::English) { random.fallback(20240611); }

    void draws(std::initializer_list<std::int32_t> values) {
        for (const auto v : values) random.queue(v);
    }
    void clickTimes(const ui::Control& c, int n) {
        for (int i = 0; i < n; ++i) click(c);
    }
    void name(const ui::Edit& edit, const std::string& text) {
        typeInto(edit, QString::fromStdString(text));
        typed.push_back(text);
    }
    std::string log() const { return w.Memo1.text(); }

    // No caption, hint, item or memo line of any control, shown or not, holds a
    // Cyrillic letter once the typed names are taken out; nor does the window's title.
    void expectNoCyrillic() const {
        const auto check = [this](const ui::Control& c, const std::string& what,
                                  const std::string& value) {
            EXPECT_FALSE(hasCyrillic(withoutNames(value, typed)))
                << c.name() << "." << what << ": " << value;
        };
        EXPECT_FALSE(hasCyrillic(window.windowTitle().toStdString()));
        for (const ui::Control* c : w.controls()) {
            check(*c, "caption", c->caption());
            check(*c, "hint", c->hint());
            if (c->kind() == ui::Kind::RadioGroup)
                for (const std::string& item : static_cast<const ui::RadioGroup*>(c)->items())
                    check(*c, "item", item);
            if (c->kind() == ui::Kind::Memo)
                check(*c, "text", static_cast<const ui::Memo*>(c)->text());
        }
    }

    // A label drawn with a size in the design keeps its text within that size.
    void expectDesignWidths() const {
        for (const ui::Control* c : w.controls()) {
            if (!c->visible() || c->kind() != ui::Kind::Label || c->bounds().width == 0) continue;
            auto* label = widget<QLabel>(*c);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), c->bounds().width)
                << c->name() << ": " << c->caption();
        }
    }

    void screen(const QString& name) {
        SCOPED_TRACE(name.toStdString());
        expectShowsForm(*this);
        expectTextsWhole(*this);
        expectDesignWidths();
        expectNoCyrillic();
        widget_tests::screenshot(window, QStringLiteral("english_") + name);
    }

    // Every caption a slot button can take, shown on the slots of the battle screen.
    void expectEverySlotCaptionFits() {
        std::vector<std::string> captions;
        for (const auto& a : shop::catalogue) captions.emplace_back(a.name);
        for (const auto& c : game::heroClasses) {
            captions.emplace_back(c.slot7.caption);
            captions.emplace_back(c.slot8.caption);
        }
        std::vector<std::string> kept;
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 8; ++k) kept.push_back(w.slot(p, k).caption());
        for (std::size_t i = 0; i < captions.size(); i += 16) {
            for (std::size_t j = 0; j < 16; ++j) {
                const std::string& russian = captions[std::min(i + j, captions.size() - 1)];
                w.slot(static_cast<int>(j / 8) + 1, static_cast<int>(j % 8) + 1)
                    .setCaption(std::string(text::translate(session.game.lang, russian)));
            }
            window.binding().refresh();
            expectTextsWhole(*this);
        }
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 8; ++k)
                w.slot(p, k).setCaption(kept[static_cast<std::size_t>((p - 1) * 8 + k - 1)]);
        window.binding().refresh();
    }

    // Moves until the battle ends: each player strikes the body part given, and
    // the log's newest entry names the one who moved.
    int fightToTheEnd(const ui::Control& first, const ui::Control& second) {
        int moves = 0;
        while (w.Golova.visible() && moves < 400) {
            const bool one = s.hod == 1;
            click(one ? first : second);
            ++moves;
            const std::string& mover = one ? s.hero1.name : s.hero2.name;
            EXPECT_NE(log().find(mover + " "), std::string::npos) << moves;
        }
        EXPECT_FALSE(w.Golova.visible()) << "no winner after " << moves << " moves";
        return moves;
    }
};

TEST(English, TwoPlayersFromTheMainMenuToTheWinner) {
    EnglishGame g;
    EXPECT_EQ(g.window.windowTitle(), "Quillor-Torvel");
    EXPECT_EQ(g.w.Newgame.caption(), "Two players");
    g.screen("main_menu");

    g.click(g.w.Newgame);
    g.screen("gold");
    g.click(g.w.gold650);
    g.name(g.w.EditName1, "Аня");
    g.name(g.w.EditName2, "Bob");
    g.screen("names");
    g.click(g.w.Savenames);

    EXPECT_EQ(g.w.ChooseHero1.caption(), "Аня, choose a hero");
    g.choose(g.w.ChooseHero1, 9);  // Warlock: the curse and a lightning
    g.choose(g.w.ChooseHero2, 8);  // Healer: a cure by the mana he lacks
    g.screen("class_choice");
    g.click(g.w.Saveclases);

    EXPECT_EQ(g.w.ClasProkachka1.caption(), "Class: Warlock");
    EXPECT_EQ(g.w.Ostalos2.caption(), "Training points left: 20");
    g.clickTimes(g.w.LovkProkachka1, 14);
    g.clickTimes(g.w.KoncProkachka1, 6);
    g.clickTimes(g.w.LovkProkachka2, 12);
    g.clickTimes(g.w.KoncProkachka2, 8);
    EXPECT_EQ(g.w.HarProkachka1.caption(), "Strength 32, concentration 38, agility 40");
    g.screen("training");
    g.click(g.w.KonecProkachka);

    EXPECT_EQ(g.w.ArtChoise.caption(), "Artifacts for Аня");
    EXPECT_EQ(g.w.OstalMesto.caption(), "Artifacts bought: 0");
    g.screen("shop_1_opened");
    g.click(g.w.Art10);  // Amulet of Eternity: Holy Word
    g.click(g.w.Art11);  // Ring of Endless Magic: Mana Restoration, from slot 2
    g.click(g.w.Art19);  // Rune of Strength: Strength Magic
    EXPECT_EQ(g.w.dengi1.caption(), "Gold: 369");
    EXPECT_EQ(g.w.OstalMesto.caption(), "Artifacts bought: 3");
    g.screen("shop_1");
    g.click(g.w.KonecShop1);

    g.click(g.w.Art14);  // Healer's Boots: Healing
    g.click(g.w.Art16);  // Anti-Mage Sabre: Mana Burn
    g.click(g.w.Art8);   // Sword of Truth: Mighty Blow
    EXPECT_EQ(g.w.atakshop.caption(), "Attack 147");
    g.screen("shop_2");
    g.click(g.w.KonecShop1);

    EXPECT_EQ(g.w.hodit.caption(), "Аня to move");
    EXPECT_EQ(g.w.A1.caption(), "Amulet of Eternity");
    EXPECT_EQ(g.w.A4.caption(), "Empty slot");
    EXPECT_EQ(g.w.A7.caption(), "Curse");
    EXPECT_EQ(g.w.B7.hint(), "Active: restores HP equal to lost MP / 5, 200 MP");
    g.screen("battle_start");
    g.expectEverySlotCaptionFits();

    // Each kind of log entry once: fixed heals, a mana restoration from slot 2,
    // damage spells with and without a roll, the curse, the cure.
    g.click(g.w.A1);
    EXPECT_EQ(g.log(), "Аня cast \"Holy Word\" and regained 100 HP. ");
    g.click(g.w.B1);
    EXPECT_EQ(g.log().rfind("Bob cast \"Healing\" and regained 150 HP. Аня ", 0), 0u) << g.log();
    g.click(g.w.A2);
    EXPECT_EQ(g.log().rfind("Аня cast \"Mana Restoration\" and regained 100 MP. ", 0), 0u)
        << g.log();
    g.draws({50});
    g.click(g.w.B2);
    EXPECT_EQ(g.log().rfind("Bob cast \"Mana Burn\" and dealt ", 0), 0u) << g.log();
    g.click(g.w.A7);
    EXPECT_EQ(g.log().rfind("Аня cast \"Curse\" on the opponent. ", 0), 0u) << g.log();
    g.click(g.w.B7);
    EXPECT_EQ(g.log().rfind("Bob cast \"Cure\" and regained ", 0), 0u) << g.log();
    g.click(g.w.A3);
    EXPECT_EQ(g.log().rfind("Аня cast \"Strength Magic\" and dealt ", 0), 0u) << g.log();
    g.draws({0, 100});
    g.click(g.w.Nogi);
    EXPECT_EQ(g.log().rfind("Bob struck the legs for ", 0), 0u) << g.log();
    g.draws({100});
    g.click(g.w.Golova);
    EXPECT_EQ(g.log().rfind("Аня swung at the head and missed. ", 0), 0u) << g.log();
    g.screen("battle_early");

    g.fightToTheEnd(g.w.Grud, g.w.Zivot);
    EXPECT_TRUE(g.w.Label5.visible());
    EXPECT_EQ(g.w.Label5.caption(),
              (g.s.hero1.hp - g.s.hero1.hpreg <= 0 ? "Bob" : "Аня") +
                  std::string(" wins a glorious victory!"));
    EXPECT_EQ(g.w.Label5.hint(), "Congratulations");
    g.screen("winner");
}

TEST(English, OnePlayerAgainstTheComputerToTheEnd) {
    EnglishGame g;
    g.click(g.w.MulGame);
    g.click(g.w.gold400);
    g.name(g.w.EditName1, "Вася");
    g.screen("single_names");
    g.click(g.w.Savenames);
    EXPECT_EQ(g.s.hero2.name, "Computer");

    g.choose(g.w.ChooseHero1, 2);  // Paladin: a heal of his own
    g.screen("single_class_choice");
    g.click(g.w.Saveclases);
    g.clickTimes(g.w.LovkProkachka1, 20);
    g.screen("single_training");
    g.click(g.w.KonecProkachka);

    g.click(g.w.Art6);  // Helm of Health: Water Jet
    g.screen("single_shop");
    g.draws({0});
    g.click(g.w.KonecShop1);
    EXPECT_EQ(g.w.HarName2.caption(), "Computer");
    EXPECT_EQ(g.w.HarClas2.caption(), "Death Knight");
    EXPECT_EQ(g.w.B7.caption(), "Aura of Attack");
    g.screen("single_battle_start");

    g.click(g.w.A7);
    EXPECT_EQ(g.log().rfind("Computer cast \"Mana Burn\" and dealt ", 0), 0u) << g.log();
    EXPECT_NE(g.log().find(" Вася cast \"Healing\" and regained "), std::string::npos) << g.log();
    g.click(g.w.A1);
    EXPECT_NE(g.log().find("Вася cast \"Water Jet\" and dealt "), std::string::npos) << g.log();
    g.screen("single_battle_early");

    g.fightToTheEnd(g.w.Golova, g.w.Grud);
    EXPECT_TRUE(g.w.Label5.caption().ends_with(" wins a glorious victory!"));
    g.screen("single_winner");
}

TEST(English, TutorialVersionsAndCreditsShowWholeInEnglish) {
    EnglishGame g;
    g.click(g.w.Button3);
    for (int page = 0; page <= 8; ++page) {
        if (page > 0) g.click(g.w.Dalse);
        auto* memo = g.widget<qt::MemoView>(g.w.Memo2);
        // The tutorial has no scroll bar: each page must fit the box.
        EXPECT_LE(memo->lineCount() * QFontMetrics(memo->font()).lineSpacing(),
                  memo->viewport()->height())
            << page;
        g.screen(QStringLiteral("tutorial_%1").arg(page));
    }
    EXPECT_EQ(g.w.Memo2.text().rfind("Step 8. Conclusion.", 0), 0u);
    g.click(g.w.Nazad);
    EXPECT_EQ(g.w.Memo2.text().rfind("Tutorial. The tutorial will help you", 0), 0u);
    g.click(g.w.Nazad);

    g.click(g.w.Button4);
    EXPECT_NE(g.w.Memo3.text().find("If you have found bugs"), std::string::npos);
    g.screen("versions");
    g.click(g.w.StaticText2);
    ASSERT_EQ(g.shell.requests().size(), 1u);
    EXPECT_FALSE(hasCyrillic(g.shell.requests()[0].address)) << g.shell.requests()[0].address;
    g.click(g.w.Button5);

    g.click(g.w.Button2);
    EXPECT_EQ(g.w.Memo4.text().rfind("Programming, graphics and balance", 0), 0u);
    g.screen("credits");
}

}  // namespace
