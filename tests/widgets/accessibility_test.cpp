// The window as a screen reader and a keyboard player meet it: the accessible
// objects of the game's own widgets and their events, the names that tell the
// two players' controls apart, the announcements, Shift+F1, the shop's first
// focus and the question before a game in progress is left.
#include <gtest/gtest.h>

#include <QAccessible>
#include <cstdlib>

#include "app/accessible_window.h"
#include "battle/battle.h"
#include "qt/accessibility.h"
#include "game/body_parts.h"
#include "qt/link_label.h"
#include "qt/scale.h"
#include "window/battle_controls.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;
using widget_tests::q;

// The factory comes first, as in the program: an object asked for before it
// keeps Qt's own interface.
struct FactoryFirst {
    FactoryFirst() { qt::installAccessibility(); }
};

// The game's window with what a screen reader needs attached; the question
// before leaving a game is answered by the test.
struct ReadWindow : FactoryFirst, GameWindow {
    app::AccessibleWindow* access;
    int questions = 0;
    bool leave = false;

    explicit ReadWindow(text::Language language = text::Language::Russian)
        : GameWindow(language), access(new app::AccessibleWindow(window, session.window, session.game)) {
        access->setQuestion([this](const QString&, const QString&, const QString&) {
            ++questions;
            return leave;
        });
    }
    QAccessibleInterface* reader(const ui::Control& c) const {
        return QAccessible::queryAccessibleInterface(window.widget(c));
    }
    QString announced() const { return access->announcer().last(); }

    void toBattle(bool single = false) {
        random.fallback(7);
        click(single ? w.MulGame : w.Newgame);
        click(w.gold400);
        click(w.Savenames);
        click(w.Saveclases);
        for (int i = 0; i < 20; ++i) {
            click(w.KoncProkachka1);
            if (!single) click(w.KoncProkachka2);
        }
        click(w.KonecProkachka);
        click(w.KonecShop1);
        if (!single) click(w.KonecShop1);
        ASSERT_TRUE(w.Golova.visible());
    }
    // One move of the mover: the class's fireball when it may be cast, else a strike.
    void move() {
        const int mover = session.game.s.hod;
        click(w.slot(mover, 7));
        if (session.game.s.hod == mover && w.Golova.visible()) click(w.Grud);
    }
    void fightToTheEnd() {
        for (int i = 0; i < 400 && w.Golova.visible(); ++i) move();
        ASSERT_FALSE(w.Golova.visible()) << "no winner";
    }
};

TEST(ScreenReader, TheBattleLogIsReadOnlyTextOneEntryALineWithACaret) {
    ReadWindow g;
    g.toBattle();
    QAccessibleInterface* log = g.reader(g.w.Memo1);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->role(), QAccessible::EditableText);
    EXPECT_TRUE(log->state().readOnly);
    EXPECT_EQ(log->text(QAccessible::Name), "Ход боя");
    QAccessibleTextInterface* text = log->textInterface();
    ASSERT_NE(text, nullptr);

    std::vector<QString> entries;  // newest first, as the log shows them
    for (const ui::Control* part : {&g.w.Golova, &g.w.Nogi, &g.w.Grud}) {
        SCOPED_TRACE(part->name());
        const std::size_t before = g.w.Memo1.text().size();
        g.click(*part);
        const QString entry = q(g.w.Memo1.text().substr(0, g.w.Memo1.text().size() - before));
        ASSERT_TRUE(entry.endsWith(u' '));
        entries.insert(entries.begin(), entry.chopped(1));
        // The whole content, the same characters as shown, but each entry a line.
        EXPECT_EQ(text->characterCount(), q(g.w.Memo1.text()).size());
        QStringList lines(entries.begin(), entries.end());
        EXPECT_EQ(text->text(0, text->characterCount()), lines.join(u'\n') + u' ');
    }
    // Line by line from the caret, which starts at the newest entry and moves with the arrows.
    auto* box = g.widget<qt::MemoView>(g.w.Memo1);
    box->setFocus();
    EXPECT_EQ(text->cursorPosition(), 0);
    int start = -1, end = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(line.trimmed(), entries[i]);
        EXPECT_EQ(start, text->cursorPosition());
        QTest::keyClick(box, Qt::Key_Down);
    }
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
              entries[entries.size() - 2]);
    // The caret stays on its entry when a move puts a new one in front.
    g.click(g.w.Grud);
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
              entries[entries.size() - 2]);
    // Reading by words and by the whole text.
    EXPECT_EQ(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), "Player2");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), "l");
    EXPECT_EQ(start, 1);
}

TEST(ScreenReader, GaugesAreProgressBarsNamedByKindHeroAndFigures) {
    ReadWindow g;
    g.toBattle();
    struct Case {
        const ui::PieGauge* gauge;
        const char* kind;
        const game::chel* hero;
        std::int32_t game::chel::*value;
        std::int32_t game::chel::*max;
    };
    const game::GameState& s = g.session.game.s;
    const Case cases[] = {{&g.w.CGauge1, "HP", &s.hero1, &game::chel::hp, &game::chel::hpMax},
                          {&g.w.CGauge2, "MP", &s.hero1, &game::chel::mp, &game::chel::mpMax},
                          {&g.w.CGauge3, "HP", &s.hero2, &game::chel::hp, &game::chel::hpMax},
                          {&g.w.CGauge4, "MP", &s.hero2, &game::chel::mp, &game::chel::mpMax}};
    const auto check = [&g](const Case& c) {
        SCOPED_TRACE(c.gauge->name());
        QAccessibleInterface* gauge = g.reader(*c.gauge);
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->role(), QAccessible::ProgressBar);
        EXPECT_EQ(gauge->text(QAccessible::Name).toStdString(),
                  std::string(c.kind) + " " + c.hero->name + ": " + std::to_string(c.hero->*c.value) + " из " +
                      std::to_string(c.hero->*c.max));
        QAccessibleValueInterface* value = gauge->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.hero->*c.value);
        EXPECT_EQ(value->minimumValue().toInt(), 0);
        EXPECT_EQ(value->maximumValue().toInt(), c.hero->*c.max);
    };
    for (const Case& c : cases) check(c);
    // A hit changes player 2's hit points: the name's figures and the value follow.
    for (int i = 0; i < 20 && s.hero2.hp == s.hero2.hpMax; ++i) g.move();
    ASSERT_LT(s.hero2.hp, s.hero2.hpMax);
    for (const Case& c : cases) check(c);
}

TEST(ScreenReader, TheStrikeButtonsDescribeTheMoversChanceAndDamage) {
    ReadWindow g;
    g.toBattle();
    const game::GameState& s = g.session.game.s;
    for (int moves = 0; moves < 2; ++moves) {
        const game::Player mover = s.mover();
        for (const game::BodyPart part : game::kBodyParts) {
            const ui::Button& button = window::battleControls(g.w).*game::rulesOf(part).button;
            SCOPED_TRACE(button.name());
            const std::size_t i = game::chanceIndex(part, mover);
            // The design shows them as "47%" and "40-121" beside the button.
            EXPECT_EQ(g.reader(button)->text(QAccessible::Description).toStdString(),
                      button.caption() + ": попадание " + std::to_string(s.hitChance[i]) + " %, урон " +
                          s.atakaText[i]);
            EXPECT_EQ(s.procentText[i], std::to_string(s.hitChance[i]) + "%");
        }
        g.click(g.w.Grud);
    }
}

TEST(ScreenReader, EveryActionThatChangesTheGameIsAnnounced) {
    ReadWindow g;
    const game::GameState& s = g.session.game.s;
    const auto said = [&g] { return g.announced().toStdString(); };
    g.random.fallback(7);
    g.click(g.w.Newgame);
    EXPECT_EQ(said(), "Золото героев.");
    g.click(g.w.gold400);
    EXPECT_EQ(said(), "Имена героев.");
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    EXPECT_EQ(said(), "Прокачка героев.");
    // Each training point: whose, the value raised and the points left.
    const std::int32_t sila = s.hero1.sila, konc = s.hero2.konc;
    g.click(g.w.SilaProkachka1);
    EXPECT_EQ(said(), "Player1: Сила " + std::to_string(sila + 1) + ", осталось 19 очков.");
    g.click(g.w.KoncProkachka2);
    EXPECT_EQ(said(), "Player2: Концентрация " + std::to_string(konc + 1) + ", осталось 19 очков.");
    for (int i = 0; i < 19; ++i) {
        g.click(g.w.KoncProkachka1);
        if (i < 18) g.click(g.w.KoncProkachka2);
    }
    // The last point makes "Готово" appear: said with it.
    g.click(g.w.KoncProkachka2);
    EXPECT_EQ(said(), "Player2: Концентрация " + std::to_string(konc + 20) +
                          ", осталось 0 очков. Можно нажать «Готово».");
    g.click(g.w.KonecProkachka);
    EXPECT_EQ(said(), "Магазин: ходит Player1, золото 400.");
    // A purchase: the artifact, its price, the gold left and every value it changed.
    const std::int32_t hp = s.hero1.hp;
    g.click(g.w.Art6);
    ASSERT_EQ(s.hero1.artCount, 1);
    EXPECT_EQ(said(), "Куплен Шлем здоровья за 17, осталось 383 золота; HP " + std::to_string(hp + 300) + ".");
    g.click(g.w.Art3);
    EXPECT_EQ(said(), "Куплен Кольцо воина за 30, осталось 353 золота; Сила " + std::to_string(s.hero1.sila) +
                          ", HP " + std::to_string(hp + 550) + ", регенерация HP " + std::to_string(s.hero1.hpreg) +
                          ", атака " + std::to_string(s.hero1.atak) + ".");
    // "Готово" passes the shop to player 2: said with the gold, so the second player knows to buy.
    g.click(g.w.KonecShop1);
    EXPECT_EQ(said(), "Магазин: ходит Player2, золото 400.");
    g.click(g.w.KonecShop1);
    const auto points = [](const game::chel& h) {
        return h.name + ": HP " + std::to_string(h.hp) + " из " + std::to_string(h.hpMax) + ", MP " +
               std::to_string(h.mp) + " из " + std::to_string(h.mpMax) + ".";
    };
    EXPECT_EQ(said(), "Бой. " + points(s.hero1) + " " + points(s.hero2) + " ходит Player1.");
    // A move: its log entry, both heroes' points, whose move it is now.
    const std::size_t before = g.w.Memo1.text().size();
    g.click(g.w.Grud);
    const std::string entry = g.w.Memo1.text().substr(0, g.w.Memo1.text().size() - before);
    EXPECT_EQ(said(), entry.substr(0, entry.find_last_not_of(' ') + 1) + ". " + points(s.hero1) + " " +
                          points(s.hero2) + " ходит Player2.");
    // The end: the final blow, the points, then the winner as the main menu shows it.
    std::string lastEntry;
    for (int i = 0; i < 400 && g.w.Golova.visible(); ++i) {
        const std::size_t size = g.w.Memo1.text().size();
        g.move();
        lastEntry = g.w.Memo1.text().substr(0, g.w.Memo1.text().size() - size);
    }
    ASSERT_TRUE(g.w.Label5.visible());
    lastEntry = lastEntry.substr(0, lastEntry.find_last_not_of(' ') + 1);
    EXPECT_TRUE(g.announced().endsWith(q(points(s.hero1) + " " + points(s.hero2) + " " + g.w.Label5.caption())))
        << said();
    EXPECT_NE(said().find(lastEntry.substr(lastEntry.rfind("Player"))), std::string::npos) << said();
    EXPECT_TRUE(g.announced().contains(" выиграл! Поздравляем")) << said();
    // The notification is shown again for each message, and paints nothing.
    const qt::NotificationLabel* label = g.access->announcer().label();
    EXPECT_TRUE(label->isVisible());
    QAccessibleInterface* note = QAccessible::queryAccessibleInterface(const_cast<qt::NotificationLabel*>(label));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->role(), QAccessible::Notification);
    EXPECT_EQ(note->text(QAccessible::Name), g.announced());
}

// A battle where nobody loses hit points is said to have stalled once, at its 50th
// move; a draw the players agree on is said as the main menu shows it.
TEST(ScreenReader, AStalledBattleIsSaidOnceAndADrawAsTheMenuShowsIt) {
    ReadWindow g;
    g.toBattle();
    game::GameState& s = g.session.game.s;
    const QString notice = q(app::stallNotice(text::Language::Russian));
    std::vector<std::int32_t> saidAt;
    for (int i = 0; i < 120 && g.w.Golova.visible(); ++i) {
        g.move();
        // Healed and refilled after each move: every move of a player is the same as
        // his last, so the hit points a move leaves never fall.
        s.hero1.hp = s.hero1.hpMax;
        s.hero2.hp = s.hero2.hpMax;
        s.hero1.mp = s.hero1.mpMax;
        s.hero2.mp = s.hero2.mpMax;
        if (g.announced().endsWith(notice)) saidAt.push_back(g.session.game.battleMoves);
    }
    ASSERT_TRUE(g.w.Golova.visible());
    // Compared with the battle's start (full) the 50th move may be lower; the 51st
    // equals the first.
    ASSERT_EQ(saidAt.size(), 1u);
    EXPECT_GE(saidAt[0], 50);
    EXPECT_LE(saidAt[0], 51);
    g.window.binding().perform([&g] { battle::agreeDraw(g.session.game); });
    ASSERT_TRUE(g.w.Label5.visible());
    EXPECT_EQ(g.announced(), QStringLiteral("Ничья по согласию сторон."));
}

// A press the rules refuse changes nothing a sighted player would see either: the
// reason is said, with its figures.
TEST(ScreenReader, ARefusedPressIsSaidWithItsReason) {
    ReadWindow g;
    const game::GameState& s = g.session.game.s;
    g.random.fallback(7);
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    // Agility opens the shop's dear columns (it is the use of artifacts).
    for (int i = 0; i < 20; ++i) {
        g.click(g.w.LovkProkachka1);
        g.click(g.w.KoncProkachka2);
    }
    // A point more than there are.
    g.click(g.w.SilaProkachka1);
    EXPECT_EQ(g.announced().toStdString(), "у Player1 не осталось очков.");
    g.click(g.w.KonecProkachka);
    // Gold short: the price and what is left.
    g.click(g.w.Art1);
    ASSERT_TRUE(g.w.Art18.visible()) << s.hero1.ispart;
    g.click(g.w.Art18);
    ASSERT_EQ(s.hero1.artCount, 2);
    g.click(g.w.Art18);
    ASSERT_EQ(s.hero1.artCount, 2);
    EXPECT_EQ(g.announced().toStdString(),
              "не хватает золота: нужно 220, осталось " + std::to_string(s.hero1.dengi) + ".");
    g.click(g.w.KonecShop1);
    g.click(g.w.KonecShop1);
    // The same spell twice in a row.
    ASSERT_TRUE(g.w.Golova.visible());
    g.click(g.w.Grud);
    g.click(g.w.slot(2, 7));
    ASSERT_EQ(s.hod, 1) << "the fireball was not cast";
    g.click(g.w.Grud);
    ASSERT_EQ(s.hod, 2);
    g.click(g.w.slot(2, 7));
    EXPECT_EQ(s.hod, 2);
    EXPECT_TRUE(g.announced().contains("это заклинание нельзя два хода подряд")) << g.announced().toStdString();
}

TEST(ScreenReader, TheComputersMoveIsAnnouncedAfterThePlayersOldestFirst) {
    ReadWindow g;
    g.toBattle(true);
    const std::size_t before = g.w.Memo1.text().size();
    const std::size_t entries = g.w.Memo1.entryTails().size();
    g.click(g.w.Grud);
    // Two entries at the log's front, the computer's answer first: said the other way round.
    ASSERT_EQ(g.w.Memo1.entryTails().size(), entries + 2);
    const std::string& log = g.w.Memo1.text();
    const std::size_t player = g.w.Memo1.entryTails()[entries] - before;
    const std::string added = log.substr(0, log.size() - before);
    const std::string players = added.substr(added.size() - player);
    const std::string computers = added.substr(0, added.size() - player);
    const std::string said = g.announced().toStdString();
    const auto trim = [](const std::string& t) { return t.substr(0, t.find_last_not_of(' ') + 1); };
    ASSERT_NE(said.find(trim(players)), std::string::npos) << said;
    ASSERT_NE(said.find(trim(computers)), std::string::npos) << said;
    EXPECT_LT(said.find(trim(players)), said.find(trim(computers))) << said;
    EXPECT_TRUE(g.announced().endsWith(q("ходит " + g.session.game.s.hero1.name + "."))) << said;
}

TEST(ScreenReader, EachPlayersControlsHaveTheirOwnNames) {
    for (const auto language : {text::Language::Russian, text::Language::English}) {
        ReadWindow g(language);
        const bool ru = language == text::Language::Russian;
        SCOPED_TRACE(ru ? "ru" : "en");
        g.click(g.w.Newgame);
        g.click(g.w.gold400);
        EXPECT_EQ(g.reader(g.w.EditName1)->text(QAccessible::Name),
                  ru ? "Введите свой ник игрок 1" : "Player 1, your name");
        EXPECT_EQ(g.reader(g.w.EditName2)->text(QAccessible::Name),
                  ru ? "Введите свой ник игрок 2" : "Player 2, your name");
        // Labelled by its label, as a reader relates them.
        const auto labels = g.reader(g.w.EditName1)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->object(), g.window.widget(g.w.p1name));
        g.typeInto(g.w.EditName2, QStringLiteral("Борис"));
        g.click(g.w.Savenames);
        // Each class in full, also the three without a description label.
        auto* classes = g.widget<qt::RadioGroupBox>(g.w.ChooseHero2);
        EXPECT_EQ(classes->item(0)->accessibleDescription(),
                  ru ? "Маг огня: сила 27, концентрация 45, ловкость 18; магии: Огненный шар, Огненный щит"
                     : "Fire Mage: strength 27, concentration 45, agility 18; spells: Fireball, Fire Shield");
        EXPECT_FALSE(classes->item(9)->accessibleDescription().isEmpty());
        g.click(g.w.Saveclases);
        struct Case {
            const ui::Control* control;
            const char* ru;
            const char* en;
        };
        const Case training[] = {
            {&g.w.SilaProkachka1, "Player1: +1 к силе", "Player 1: +1 strength"},
            {&g.w.SilaProkachka2, "Борис: +1 к силе", "Борис: +1 strength"},
            {&g.w.LovkProkachka2, "Борис: +1 к ловкости", "Борис: +1 agility"},
        };
        for (const Case& c : training) {
            SCOPED_TRACE(c.control->name());
            // The caption on the screen stays the design's.
            EXPECT_EQ(g.widget<QPushButton>(*c.control)->text(), q(c.control->caption()));
            EXPECT_EQ(g.reader(*c.control)->text(QAccessible::Name), ru ? c.ru : c.en);
        }
        for (int i = 0; i < 20; ++i) {
            g.click(g.w.SilaProkachka1);
            g.click(g.w.SilaProkachka2);
        }
        g.click(g.w.KonecProkachka);
        // An English game's default name is "Player 1".
        EXPECT_EQ(g.reader(g.w.Art1)->text(QAccessible::Name),
                  q((ru ? "Player1: " : "Player 1: ") + g.w.Art1.caption()));
        g.click(g.w.KonecShop1);
        EXPECT_EQ(g.reader(g.w.Art1)->text(QAccessible::Name), q("Борис: " + g.w.Art1.caption()));
        g.click(g.w.KonecShop1);
        const Case battle[] = {
            {&g.w.A1, "Player1, слот 1: Путой слот", "Player 1, slot 1: Empty slot"},
            {&g.w.B3, "Борис, слот 3: Путой слот", "Борис, slot 3: Empty slot"},
            {&g.w.B7, "Борис, слот 7: Огненный шар", "Борис, slot 7: Fireball"},
        };
        for (const Case& c : battle) {
            SCOPED_TRACE(c.control->name());
            EXPECT_EQ(g.reader(*c.control)->text(QAccessible::Name), ru ? c.ru : c.en);
            // The hint is the description.
            EXPECT_EQ(g.reader(*c.control)->text(QAccessible::Description), q(c.control->hint()));
        }
        EXPECT_EQ(g.reader(g.w.Memo1)->text(QAccessible::Name), ru ? "Ход боя" : "Battle log");
        const std::string points = std::to_string(g.w.CGauge3.progress());
        EXPECT_EQ(g.reader(g.w.CGauge3)->text(QAccessible::Name).toStdString(),
                  ru ? "HP Борис: " + points + " из " + points : "HP Борис: " + points + " of " + points);
    }
}

TEST(ScreenReader, LinksArePressableAndPicturesNamedByTheirHint) {
    ReadWindow g;
    QAccessibleInterface* title = g.reader(g.w.Label2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->role(), QAccessible::Graphic);
    EXPECT_EQ(title->text(QAccessible::Name), q(g.w.Label2.hint()));
    EXPECT_EQ(g.announced(), "");

    g.click(g.w.Button4);
    EXPECT_EQ(g.announced(), "Версии.");
    EXPECT_EQ(g.reader(g.w.Memo3)->text(QAccessible::Name), "Версии");
    EXPECT_EQ(g.reader(g.w.Memo3)->textInterface()->text(0, 5), q(g.w.Memo3.text()).left(5));
    auto* link = qobject_cast<qt::LinkLabel*>(g.window.widget(g.w.StaticText1));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->focusHolder()->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* reader = g.reader(g.w.StaticText1);
    EXPECT_EQ(reader->role(), QAccessible::Link);
    EXPECT_EQ(reader->text(QAccessible::Name), q(g.w.StaticText1.caption()));
    ASSERT_NE(reader->actionInterface(), nullptr);
    ASSERT_EQ(reader->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The reader's action, Space and Enter on the focused link, each opens it once as a click does.
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(g.shell.requests().size(), 1u);
    link->setFocus();
    EXPECT_TRUE(reader->state().focused);
    QTest::keyClick(g.window.focusWidget(), Qt::Key_Space);
    QTest::keyClick(g.window.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.shell.requests().size(), 3u);
    widget_tests::screenshot(g.window, "versions_link_focused");
    g.click(g.w.StaticText1);
    ASSERT_EQ(g.shell.requests().size(), 4u);
    for (const auto& r : g.shell.requests()) EXPECT_EQ(r.address, g.shell.requests().front().address);
}

TEST(KeyboardPlayer, ShiftF1ShowsTheFocusedControlsHintBesideIt) {
    ReadWindow g;
    g.toBattle();
    QWidget* slot = g.window.widget(g.w.A7);
    slot->setFocus();
    QToolTip::hideText();
    QTest::keyPress(&g.window, Qt::Key_F1, Qt::ShiftModifier);
    // The battle key F1 is not taken: nothing was cast.
    EXPECT_EQ(g.session.game.s.hod, 1);
    QTest::keyRelease(&g.window, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), q(g.w.A7.hint()));
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr);
    // Near the control, not where the pointer happens to be.
    const QRect control(slot->mapToGlobal(QPoint(0, 0)), slot->size());
    EXPECT_LE(std::abs(tip->geometry().top() - control.bottom()), 40) << tip->geometry().top();
    EXPECT_LE(std::abs(tip->geometry().left() - control.left()), 40) << tip->geometry().left();
    // Said too: a tip shown for the keyboard is not read by itself.
    EXPECT_EQ(g.announced(), q(g.w.A7.hint()));
    const QFontInfo normal(tip->font());
    QToolTip::hideText();
    // With larger text, a larger tip.
    qt::setTextScale(1.5);
    QTest::keyPress(&g.window, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyRelease(&g.window, Qt::Key_F1, Qt::ShiftModifier);
    qt::setTextScale(1.0);
    ASSERT_TRUE(QToolTip::isVisible());
    tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr);
    EXPECT_GE(QFontInfo(tip->font()).pixelSize(), normal.pixelSize() * 14 / 10) << normal.pixelSize();
    QToolTip::hideText();
}

TEST(KeyboardPlayer, TheShopOpensOnItsFirstArtifact) {
    ReadWindow g;
    g.random.fallback(7);
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    for (int i = 0; i < 20; ++i) {
        g.click(g.w.SilaProkachka1);
        g.click(g.w.SilaProkachka2);
    }
    g.click(g.w.KonecProkachka);
    ASSERT_NE(g.window.focusWidget(), nullptr);
    EXPECT_EQ(g.window.focusWidget(), g.window.widget(g.w.Art1)) << g.window.focusWidget()->objectName().toStdString();
    g.click(g.w.KonecShop1);
    EXPECT_EQ(g.window.focusWidget(), g.window.widget(g.w.Art1));
    // Enter buys, it does not end the shopping.
    QTest::keyClick(g.window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(g.w.KonecShop1.visible());
    EXPECT_NE(g.session.game.s.hero2.arts[0], 0);
}

// Counts what a journal would be told.
struct Counter : ui::ActionObserver {
    int before = 0, after = 0;
    void beforeAction(const ui::Action&) override { ++before; }
    void afterAction(const ui::Action&) override { ++after; }
};

TEST(KeyboardPlayer, LeavingABattleOrShopByTheKeyboardAsksFirst) {
    ReadWindow g;
    Counter journal;
    g.window.binding().setObserver(&journal);
    g.toBattle();
    const int recorded = journal.before;
    QWidget* home = g.window.widget(g.w.Button6);
    home->setFocus();
    // Declined: no action at all, the journal is told nothing.
    g.leave = false;
    QTest::keyClick(home, Qt::Key_Space);
    EXPECT_EQ(g.questions, 1);
    EXPECT_TRUE(g.w.Golova.visible());
    EXPECT_EQ(journal.before, recorded);
    EXPECT_EQ(journal.after, recorded);
    // Accepted: the click it always was.
    g.leave = true;
    QTest::keyClick(home, Qt::Key_Space);
    EXPECT_EQ(g.questions, 2);
    EXPECT_TRUE(g.w.Newgame.visible());
    EXPECT_EQ(journal.before, recorded + 1);
    // On the menu's other screens, and for the mouse, nothing is asked.
    g.click(g.w.Newgame);
    home->setFocus();
    QTest::keyClick(home, Qt::Key_Space);
    EXPECT_TRUE(g.w.Newgame.visible());
    EXPECT_EQ(g.questions, 2);
    g.toBattle();
    g.click(g.w.Button6);
    EXPECT_TRUE(g.w.Newgame.visible());
    EXPECT_EQ(g.questions, 2);
    g.window.binding().setObserver(nullptr);
}

// A reader's press comes with no key and no click: it asks, even when the last
// input to the window was the mouse's.
TEST(KeyboardPlayer, AReadersPressOfTheWayOutAsksAfterTheMouseToo) {
    ReadWindow g;
    g.toBattle();  // clicked all the way
    g.leave = false;
    QAccessibleInterface* home = g.reader(g.w.Button6);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->actionInterface(), nullptr);
    home->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is animated: its click follows within a moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.questions == 1; }, 5000));
    EXPECT_TRUE(g.w.Golova.visible());
}

}  // namespace
