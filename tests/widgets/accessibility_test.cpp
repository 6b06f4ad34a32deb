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
#include "qt/link_label.h"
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

TEST(ScreenReader, TheBattleLogIsReadOnlyTextWithEveryNewEntryReported) {
    ReadWindow g;
    g.toBattle();
    QAccessibleInterface* log = g.reader(g.w.Memo1);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->role(), QAccessible::EditableText);
    EXPECT_TRUE(log->state().readOnly);
    EXPECT_EQ(log->text(QAccessible::Name), "Ход боя");
    QAccessibleTextInterface* text = log->textInterface();
    ASSERT_NE(text, nullptr);

    for (const ui::Control* part : {&g.w.Golova, &g.w.Nogi, &g.w.Grud}) {
        SCOPED_TRACE(part->name());
        const std::size_t before = g.w.Memo1.text().size();
        g.click(*part);
        const QString entry = q(g.w.Memo1.text().substr(0, g.w.Memo1.text().size() - before));
        ASSERT_FALSE(entry.isEmpty());
        // The whole content, the new entry at its front (the events that carry it
        // reach a reader over AT-SPI only: see the Xvfb check).
        EXPECT_EQ(text->characterCount(), q(g.w.Memo1.text()).size());
        EXPECT_EQ(text->text(0, text->characterCount()), q(g.w.Memo1.text()));
        EXPECT_EQ(text->text(0, static_cast<int>(entry.size())), entry);
    }
    // Reading by words and by the whole text.
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), "Player1");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(text->textAtOffset(3, QAccessible::NoBoundary, &start, &end), q(g.w.Memo1.text()));
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), "l");
    EXPECT_EQ(start, 1);
}

TEST(ScreenReader, GaugesAreProgressBarsNamedByTheirLabelAndHero) {
    ReadWindow g;
    g.toBattle();
    struct Case {
        const ui::PieGauge* gauge;
        const char* name;
    };
    const Case cases[] = {{&g.w.CGauge1, "НР Player1"}, {&g.w.CGauge2, "МР Player1"},
                          {&g.w.CGauge3, "НР Player2"}, {&g.w.CGauge4, "МР Player2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* gauge = g.reader(*c.gauge);
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->role(), QAccessible::ProgressBar);
        EXPECT_EQ(gauge->text(QAccessible::Name), c.name);
        QAccessibleValueInterface* value = gauge->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.gauge->progress());
        EXPECT_EQ(value->minimumValue().toInt(), 0);
        EXPECT_EQ(value->maximumValue().toInt(), c.gauge->maxValue());
    }
    // A hit changes player 2's hit points: the value follows.
    for (int i = 0; i < 20 && g.w.CGauge3.progress() == g.w.CGauge3.maxValue(); ++i) g.move();
    ASSERT_LT(g.w.CGauge3.progress(), g.w.CGauge3.maxValue());
    EXPECT_EQ(g.reader(g.w.CGauge3)->valueInterface()->currentValue().toInt(), g.w.CGauge3.progress());
}

TEST(ScreenReader, EveryActionThatChangesTheGameIsAnnounced) {
    ReadWindow g;
    g.random.fallback(7);
    g.click(g.w.Newgame);
    EXPECT_EQ(g.announced(), "Золото героев.");
    g.click(g.w.gold400);
    EXPECT_EQ(g.announced(), "Имена героев.");
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    EXPECT_EQ(g.announced(), "Прокачка героев.");
    for (int i = 0; i < 20; ++i) {
        g.click(g.w.KoncProkachka1);
        g.click(g.w.KoncProkachka2);
    }
    g.click(g.w.KonecProkachka);
    EXPECT_EQ(g.announced(), "Магазин: ходит Player1.");
    // "Готово" passes the shop to player 2: said, so the second player knows to buy.
    g.click(g.w.KonecShop1);
    EXPECT_EQ(g.announced(), "Магазин: ходит Player2.");
    g.click(g.w.KonecShop1);
    EXPECT_EQ(g.announced(), "Бой. Ходит Player1.");
    // A move: its log entry and whose move it is now.
    const std::size_t before = g.w.Memo1.text().size();
    g.click(g.w.Grud);
    const std::string entry = g.w.Memo1.text().substr(0, g.w.Memo1.text().size() - before);
    EXPECT_EQ(g.announced(), q(entry.substr(0, entry.size() - 1) + ". ходит Player2."));
    // The end: the winner, as the main menu shows it.
    g.fightToTheEnd();
    ASSERT_TRUE(g.w.Label5.visible());
    EXPECT_EQ(g.announced(), q(g.w.Label5.caption()));
    EXPECT_TRUE(g.announced().contains(" выиграл! Поздравляем")) << g.announced().toStdString();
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

TEST(ScreenReader, TheComputersMoveIsAnnouncedWithThePlayers) {
    ReadWindow g;
    g.toBattle(true);
    const std::size_t before = g.w.Memo1.text().size();
    g.click(g.w.Grud);
    // Two entries: the player's strike and the computer's answer; the player moves again.
    const std::string added = g.w.Memo1.text().substr(0, g.w.Memo1.text().size() - before);
    EXPECT_TRUE(g.announced().startsWith(q(added.substr(0, added.size() - 1))));
    EXPECT_TRUE(g.announced().endsWith(q(g.w.hodit.caption() + "."))) << g.announced().toStdString();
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
        EXPECT_EQ(g.reader(g.w.CGauge3)->text(QAccessible::Name), ru ? "НР Борис" : "HP Борис");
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
