// The desktop game around the form, in the real window: the menu bar built from the
// game menu with its shortcuts, the status line with a refused press's reason and
// the dimmed slots, and the end-of-battle dialog.
#include <QAction>
#include <QDialog>
#include <QGraphicsEffect>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <functional>
#include <vector>

#include "app/battle_end.h"
#include "app/game_menu.h"
#include "app/refusals.h"
#include "app/status_line.h"
#include "core/setup_steps.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;

// The program's side, as the menu bar sees it: what the window shows, what was asked.
struct Host final : app::MenuHost {
    explicit Host(window::MainWindow& form) : w(form) {}
    app::MenuState menuState() override {
        app::MenuState s;
        s.mainMenu = w.Newgame.visible();
        s.canRematch = canRematch;
        s.canResume = true;
        return s;
    }
    const app::Preferences& preferences() override { return prefs; }
    void changePreferences(const app::Preferences& p) override { prefs = p; }
    void chooseLevel(game::Level l) override { asked.push_back("level " + std::string(game::levelWord(l))); }
    void hostGame(std::uint16_t, bool, const std::string&) override { asked.push_back("host"); }
    void joinGame(const QString&, const QString&) override { asked.push_back("join"); }
    void leaveNetworkGame() override { asked.push_back("leave"); }
    void watchRecording(const QString&) override { asked.push_back("watch"); }
    void resumeGame() override { asked.push_back("resume"); }
    void rematch() override { asked.push_back("rematch"); }
    void chooseLanguage(text::Language l) override { asked.push_back("language " + std::string(text::code(l))); }
    const app::Statistics& statistics() override { return stats; }
    void resetStatistics() override {}
    QString savedGamesFolder() override { return QDir::tempPath(); }
    void newGame() override { asked.push_back("new game"); }
    void quit() override { asked.push_back("quit"); }
    void openTutorial() override { asked.push_back("tutorial"); }
    void chooseLargeText(bool on) override { asked.push_back(on ? "large text" : "design text"); }
    void chooseHighContrast(bool on) override { asked.push_back(on ? "high contrast" : "design colours"); }

    window::MainWindow& w;
    bool canRematch = false;
    app::Preferences prefs;
    app::Statistics stats;
    std::vector<std::string> asked;
};

// The bar's menus as they open now: "Menu/Item" with '+' enabled or '-', the shortcut after a tab.
std::vector<std::string> barItems(QMenuBar& bar) {
    std::vector<std::string> out;
    const std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& prefix) {
        emit menu->aboutToShow();
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            QString line = prefix + a->text() + (a->isEnabled() ? QStringLiteral(" +") : QStringLiteral(" -"));
            if (!a->shortcut().isEmpty()) line += u'\t' + a->shortcut().toString();
            out.push_back(line.toStdString());
            if (a->menu()) walk(a->menu(), prefix + a->text() + u'/');
        }
    };
    for (QAction* top : bar.actions())
        if (top->menu()) walk(top->menu(), top->text() + u'/');
    return out;
}

QAction* barItem(QMenuBar& bar, const QString& path) {
    const QStringList parts = path.split(u'/');
    for (QAction* top : bar.actions()) {
        if (top->text() != parts[0] || !top->menu()) continue;
        emit top->menu()->aboutToShow();
        for (QAction* a : top->menu()->actions())
            if (a->text() == parts[1]) return a;
    }
    return nullptr;
}

bool has(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
}

struct BarTest : ::testing::Test {
    GameWindow g;
    Host host{g.w};
    app::GameMenu menu{g.window, host, text::Language::Russian};
    BarTest() { menu.attachMenuBar(*g.window.menuBar()); }
};

TEST_F(BarTest, TheBarHoldsTheGameMenuWithItsOwnItemsMnemonicsAndShortcuts) {
    const std::vector<std::string> all = barItems(*g.window.menuBar());
    for (const char* expected :
         {"&Игра/&Новая игра +\tCtrl+N", "&Игра/&Реванш: те же герои -", "&Игра/С&татистика… +",
          "&Игра/В&ыход +\tCtrl+Q", "&Компьютер/как в &оригинале +", "&Компьютер/&трудный +",
          "&Сетевая игра/&Ждать соперника… +", "&Записи/П&родолжить прерванную игру +",
          "&Записи/&Записывать каждую игру +", "&Вид/&Язык +", "&Вид/&Язык/&English +", "&Вид/&Крупный текст +",
          "&Вид/&Высокий контраст +", "&Вид/Показывать &меню +\tCtrl+M", "&Вид/Показывать &строку состояния +",
          "Сп&равка/&Обучение +", "Сп&равка/&Клавиши… +", "Сп&равка/О &программе… +"})
        EXPECT_TRUE(has(all, expected)) << expected;
    // No shortcut takes a key of the battle: digits, F1..F8, Esc.
    for (const std::string& line : all) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const QKeySequence key(QString::fromStdString(line.substr(tab + 1)));
        for (int k = Qt::Key_1; k <= Qt::Key_9; ++k) EXPECT_NE(key, QKeySequence(k)) << line;
        for (int k = Qt::Key_F1; k <= Qt::Key_F8; ++k) EXPECT_NE(key, QKeySequence(k)) << line;
        EXPECT_NE(key, QKeySequence(Qt::Key_Escape)) << line;
    }

    // In a battle what would end or change the game under way is greyed.
    steps::toShop(g.w, false, 1, {}, 2, {});
    g.w.KonecShop1.click();
    g.w.KonecShop1.click();
    const std::vector<std::string> inBattle = barItems(*g.window.menuBar());
    for (const char* expected : {"&Игра/&Новая игра +\tCtrl+N", "&Вид/&Язык -", "&Вид/&Крупный текст -",
                                 "Сп&равка/&Обучение -", "&Записи/&Посмотреть запись… -"})
        EXPECT_TRUE(has(inBattle, expected)) << expected;
}

TEST_F(BarTest, EachItemOfItsOwnAsksForWhatItDoes) {
    QMenuBar& bar = *g.window.menuBar();
    host.canRematch = true;
    for (const char* path : {"&Игра/&Новая игра", "&Игра/&Реванш: те же герои", "&Игра/В&ыход",
                             "&Компьютер/&трудный", "&Записи/П&родолжить прерванную игру", "&Вид/&Крупный текст",
                             "&Вид/&Высокий контраст", "Сп&равка/&Обучение"}) {
        QAction* a = barItem(bar, QString::fromUtf8(path));
        ASSERT_NE(a, nullptr) << path;
        a->trigger();
    }
    EXPECT_EQ(host.asked, (std::vector<std::string>{"new game", "rematch", "quit", "level hard", "resume",
                                                    "large text", "high contrast", "tutorial"}));
    barItem(bar, QStringLiteral("&Вид/Показывать &строку состояния"))->trigger();
    EXPECT_FALSE(host.prefs.statusLine);
    barItem(bar, QStringLiteral("&Вид/Показывать &меню"))->trigger();
    EXPECT_FALSE(host.prefs.menuBar);
}

TEST_F(BarTest, TheShortcutsWorkWithTheBarHiddenAndNoneTakesTheBattlesKeys) {
    g.window.showBars(false, false);
    host.prefs.menuBar = false;
    g.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g.window));
    QTest::keyClick(&g.window, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&g.window, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&g.window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(host.asked, (std::vector<std::string>{"new game", "quit"}));
    EXPECT_TRUE(host.prefs.menuBar) << "Ctrl+M shows the hidden bar";
    QTest::keyClick(&g.window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(host.prefs.menuBar);
}

TEST_F(BarTest, WithBothBarsHiddenTheWindowIsTheFormsAreaAndShownTheyAddTheirHeightOnly) {
    ASSERT_NE(g.widget(g.w.Newgame), nullptr);
    const QPoint design = g.widget(g.w.Newgame)->pos();
    g.window.showBars(true, true);
    const int top = g.window.menuBar()->height();
    EXPECT_GT(top, 0);
    EXPECT_EQ(g.window.size(), QSize(805, 620 + top + g.window.statusLine()->height()));
    EXPECT_EQ(g.widget(g.w.Newgame)->pos(), design + QPoint(0, top));
    EXPECT_EQ(g.window.statusLine()->y(), top + 620);
    widget_tests::screenshot(g.window, QStringLiteral("menu_bar_ru"));
    g.window.showBars(false, false);
    EXPECT_EQ(g.window.size(), QSize(805, 620));
    EXPECT_EQ(g.widget(g.w.Newgame)->pos(), design);
}

// The status line says why a press was refused, and the slots that cannot cast are dimmed.
TEST(StatusLineTest, ARefusedPressSaysWhyAndTheSlotsThatCannotCastAreDimmedWithTheReasonFirst) {
    GameWindow g;
    g.window.showBars(false, true);
    app::StatusLine line(g.window, g.session.game, [] { return QStringLiteral("игра записывается"); }, std::nullopt);
    auto* who = g.window.statusLine()->findChild<QLabel*>(QStringLiteral("statusWho"));
    ASSERT_NE(who, nullptr);
    EXPECT_EQ(who->text(), QStringLiteral("Компьютер: как в оригинале · игра записывается"));

    steps::toTraining(g.w, false, 0, 1);  // Маг огня against Танцующий с клинками
    g.window.binding().refresh();
    emit g.window.binding().actionDone();
    EXPECT_EQ(who->text(), QStringLiteral("Два игрока · игра записывается"));
    auto* where = g.window.statusLine()->findChild<QLabel*>(QStringLiteral("statusWhere"));
    EXPECT_TRUE(where->text().contains(QStringLiteral("ловкость — точность и уклонение"))) << where->text().toStdString();
    steps::train(g.w, 1, {20, 0, 0});
    steps::train(g.w, 2, {20, 0, 0});
    g.w.KonecProkachka.click();
    g.w.KonecShop1.click();
    g.w.KonecShop1.click();
    ASSERT_TRUE(g.w.A7.visible());
    g.window.binding().refresh();

    // Strength alone leaves the fire mage 45 concentration: 900 mana, enough for the fireball.
    g.session.game.s.hero1.mp = 206;
    for (int i = 0; i < 10; ++i) g.random.queue(50);
    g.click(g.w.A7);
    EXPECT_EQ(g.window.statusLine()->currentMessage(), QStringLiteral("Огненный шар: нужно 260 маны, у Player1 206"));
    EXPECT_EQ(g.session.game.s.hod, 1) << "the refused press changed nothing";
    QWidget* shield = g.window.widget(g.w.A8);
    EXPECT_NE(shield->graphicsEffect(), nullptr);
    EXPECT_TRUE(shield->toolTip().startsWith(QStringLiteral("Огненный щит: пассивное заклинание\n")))
        << shield->toolTip().toStdString();
    widget_tests::screenshot(g.window, QStringLiteral("status_line_refusal_ru"));

    // Hidden, the status line leaves the slots as the design draws them.
    g.window.showBars(false, false);
    g.click(g.w.Golova);
    EXPECT_EQ(shield->graphicsEffect(), nullptr);
    EXPECT_FALSE(shield->toolTip().startsWith(QStringLiteral("Огненный щит: пассивное")));
}

// The end of a battle: who won, in how many moves, the heroes' last points, the log
// one entry a line, and the way on.
TEST(BattleEndTest, TheDialogSummarisesTheBattleAndItsButtonsAskForTheWayOn) {
    GameWindow g;
    Host host{g.w};
    host.canRematch = true;
    app::BattleEndDialog ending(g.window, g.session.game, host);
    game::GameState& s = g.session.game.s;
    s.hero1.name = "Аня";
    s.hero2.name = "<b>Боря</b>";
    s.hero1.hp = 120;
    s.hero1.mp = 30;
    s.hero2.hp = 0;
    s.hero2.mp = 455;
    ui::Memo& log = g.w.Memo1;
    log.setText("");
    log.prepend("Аня ударил в голову и нанес 10 едениц урона ");
    log.prepend("<b>Боря</b> промахнулся ");
    g.session.game.events.battleEnded({1, 7});
    QTest::qWait(20);
    QDialog* dialog = ending.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("summary"))->text(),
              QStringLiteral("Победил Аня\nХодов: 7\nАня: HP 120, МР 30\n<b>Боря</b>: HP 0, МР 455"));
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(QStringLiteral("log"))->toPlainText(),
              QStringLiteral("<b>Боря</b> промахнулся\nАня ударил в голову и нанес 10 едениц урона"));
    EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>(QStringLiteral("log"))->isReadOnly());
    widget_tests::screenshot(*dialog, QStringLiteral("battle_end_ru"));
    dialog->findChild<QPushButton*>(QStringLiteral("rematch"))->click();
    EXPECT_EQ(host.asked, std::vector<std::string>{"rematch"});

    g.session.game.events.battleEnded({2, 3});
    QTest::qWait(20);
    ASSERT_NE(ending.dialog(), nullptr);
    ending.dialog()->findChild<QPushButton*>(QStringLiteral("newGame"))->click();
    EXPECT_EQ(host.asked, (std::vector<std::string>{"rematch", "new game"}));
}

}  // namespace

namespace {

// The three classes without a label of the design are described too, in their item's hint.
TEST(ClassHints, EveryClassItemDescribesItsClassWithItsSpells) {
    GameWindow g;
    app::describeClassItems(g.window, g.session.game);
    auto* box = qobject_cast<qt::RadioGroupBox*>(g.window.widget(g.w.ChooseHero2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->item(7)->toolTip(),
              QStringLiteral("Рыцарь смерти: сила 40, концентрация 15, ловкость 35; магии: Атакующая аура (Пассивное "
                             "атака+10 точность+20), Защитная аура (Пассивное защита+5)"));
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(box->item(i)->toolTip().isEmpty()) << i;
}

}  // namespace

namespace {

// The English game says the same around the form: the bar's menus, a refusal, the end.
TEST(NewcomerEnglish, TheBarTheStatusLineAndTheEndDialogSpeakEnglish) {
    GameWindow g(text::Language::English);
    Host host{g.w};
    app::GameMenu menu{g.window, host, text::Language::English};
    menu.attachMenuBar(*g.window.menuBar());
    g.window.showBars(true, true);
    app::StatusLine line(g.window, g.session.game, {}, std::nullopt);
    const std::vector<std::string> all = barItems(*g.window.menuBar());
    for (const char* expected : {"&Game/&New game +\tCtrl+N", "&Game/&Quit +\tCtrl+Q", "&View/Show &menu bar +\tCtrl+M",
                                 "&View/Lar&ge text +", "&Help/&Tutorial +", "&Computer/&easy +"})
        EXPECT_TRUE(has(all, expected)) << expected;
    widget_tests::screenshot(g.window, QStringLiteral("menu_bar_en"));

    steps::toShop(g.w, false, 0, {}, 1, {});
    g.w.KonecShop1.click();
    g.w.KonecShop1.click();
    g.window.binding().refresh();
    g.session.game.s.hero1.mp = 206;
    for (int i = 0; i < 10; ++i) g.random.queue(50);
    g.click(g.w.A7);
    EXPECT_EQ(g.window.statusLine()->currentMessage(), QStringLiteral("Fireball: needs 260 mana, Player 1 has 206"));
    widget_tests::screenshot(g.window, QStringLiteral("status_line_refusal_en"));

    app::BattleEndDialog ending(g.window, g.session.game, host);
    g.session.game.events.battleEnded({2, 12});
    QTest::qWait(20);
    ASSERT_NE(ending.dialog(), nullptr);
    EXPECT_TRUE(ending.dialog()->findChild<QLabel*>(QStringLiteral("summary"))->text().startsWith(
        QStringLiteral("Player 2 wins\nMoves: 12\n")));
    widget_tests::screenshot(*ending.dialog(), QStringLiteral("battle_end_en"));
    ending.dialog()->close();
}

}  // namespace

namespace {

// The network dialogs are as wide as their titles need, in both languages.
TEST(DialogTitles, TheNetworkDialogsAreWideEnoughForTheirTitles) {
    for (const text::Language l : {text::Language::Russian, text::Language::English}) {
        GameWindow g(l);
        Host host{g.w};
        app::GameMenu menu{g.window, host, l};
        for (const auto ask : {&app::GameMenu::askHost, &app::GameMenu::askJoin}) {
            QTimer::singleShot(50, [] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                EXPECT_GT(dialog->width(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + 100)
                    << dialog->windowTitle().toStdString();
                dialog->reject();
            });
            (menu.*ask)();
        }
    }
}

}  // namespace
