// The game menu in the real window: how it opens, its items per screen in both
// languages, and that each item asks the program for what its option does.
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/game_menu.h"
#include "core/setup_steps.h"
#include "net/protocol.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;

// The program's side, as the menu sees it: what the window shows, and what was asked.
struct FakeHost final : app::MenuHost {
    explicit FakeHost(window::MainWindow& form) : w(form) {}
    app::MenuState menuState() override {
        app::MenuState s;
        s.mainMenu = w.Newgame.visible();
        s.network = network;
        s.canResume = canResume;
        s.canRematch = canRematch;
        s.battle = w.Golova.visible();
        s.networkGuest = guest;
        s.hostLevel = hostLevel;
        return s;
    }
    const app::Preferences& preferences() override { return prefs; }
    void changePreferences(const app::Preferences& p) override {
        prefs = p;
        asked.push_back("preferences");
    }
    void chooseLevel(game::Level l) override { asked.push_back("level " + std::string(game::levelWord(l))); }
    void hostGame(std::uint16_t port, bool local, const std::string& code) override {
        asked.push_back("host " + std::to_string(port) + (local ? " local" : "") + " " + code);
    }
    void joinGame(const QString& a, const QString& code) override {
        asked.push_back("join " + a.toStdString() + " " + code.toStdString());
    }
    void leaveNetworkGame() override { asked.push_back("leave"); }
    void watchRecording(const QString& f) override { asked.push_back("watch " + f.toStdString()); }
    void resumeGame() override { asked.push_back("resume"); }
    void rematch() override { asked.push_back("rematch"); }
    void agreeDraw() override { asked.push_back("draw"); }
    void chooseLanguage(text::Language l) override { asked.push_back("language " + std::string(text::code(l))); }
    const app::Statistics& statistics() override { return stats; }
    void resetStatistics() override {
        stats = {};
        asked.push_back("reset");
    }
    QString savedGamesFolder() override { return QDir::tempPath(); }

    window::MainWindow& w;
    bool network = false;
    bool canResume = true;
    bool canRematch = false;
    bool guest = false;  // a network game's guest
    game::Level hostLevel = game::Level::Classic;
    app::Preferences prefs;
    app::Statistics stats;
    // Requests in the order they came. Tests compare the whole list, so a missing, extra or
    // reordered request fails.
    std::vector<std::string> asked;
};

// The menu's items as "Menu/Item" with their state: '+' enabled, '-' disabled,
// '*' a checked item.
std::vector<std::string> items(QMenu* menu, const QString& prefix = {}) {
    // A parent is listed before its submenu's items, whose names carry its path: the checked item
    // "как в &оригинале" under "&Компьютер" becomes "&Компьютер/как в &оригинале +*".
    std::vector<std::string> out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString name = prefix + a->text();
        out.push_back(name.toStdString() + " " + (a->isEnabled() ? "+" : "-") + (a->isChecked() ? "*" : ""));
        if (a->menu())
            for (const std::string& sub : items(a->menu(), name + u'/')) out.push_back(sub);
    }
    return out;
}

// Walks the path one menu level per part: "&Язык/&English" finds "&Язык" in the top menu, steps
// into its submenu and finds "&English" there. Texts must match exactly, mnemonic ampersands and
// ellipses included; a part that isn't found gives null.
QAction* item(QMenu* menu, const QString& path) {
    const QStringList parts = path.split(u'/');
    QAction* found = nullptr;
    for (const QString& part : parts) {
        // Cleared for each part, so that a match from the level above can't pass for one on this
        // level.
        found = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == part) found = a;
        if (!found) return nullptr;
        if (found->menu()) menu = found->menu();
    }
    return found;
}

// Compares whole entries, state included: looking for "&Язык +" doesn't match "&Язык -" or "&Язык
// +*".
bool has(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
}

// Runs then on the next modal dialog as soon as it is up (for at most two seconds).
void onDialog(const std::function<void(QWidget*)>& then, int triesLeft = 200) {
    // Call this before the code that opens the dialog: that call blocks in the dialog's own event
    // loop, and the timer fires inside it. The callback is captured by value because it outlives
    // this call. Each miss arms another 10 ms timer with one try fewer, so 200 tries take about
    // two seconds.
    QTimer::singleShot(10, [then, triesLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) return then(modal);
        if (triesLeft > 0) return onDialog(then, triesLeft - 1);
        // This failure isn't fatal, so control goes on to the closing loop below.
        ADD_FAILURE() << "no dialog came up";
        // Whatever did come up is closed, so the test ends instead of waiting.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    });
}

// The order of the fields matters: members are built from top to bottom, the host needs the
// window's form, and the menu needs both the window and the host.
struct GameMenuTest : ::testing::Test {
    GameWindow g;
    FakeHost host{g.w};
    app::GameMenu menu{g.window, host, text::Language::Russian};
};

// Builds the menu on the main menu, in a battle, and in a battle of a network game, and looks for
// the expected entries each time.
TEST_F(GameMenuTest, OnTheMainMenuEverythingActsAndInABattleOnlyWhatCanActThere) {
    std::vector<std::string> all = items(menu.build());
    for (const char* expected :
         {"&Компьютер +", "&Компьютер/как в &оригинале +*", "&Компьютер/&трудный +",
          "&Сетевая игра/&Ждать соперника… +", "&Сетевая игра/&Подключиться… +",
          "&Сетевая игра/П&окинуть сетевую игру -", "&Записи/&Посмотреть запись… +",
          "&Записи/П&родолжить прерванную игру +", "&Записи/&Реванш: те же герои -",
          "&Записи/&Записывать каждую игру +*",
          "&Язык +", "&Язык/&Русский +*", "&Язык/&English +", "С&татистика… +", "&Клавиши… +",
          "О &программе… +"})
        EXPECT_TRUE(has(all, expected)) << expected;

    steps::toShop(g.w, false, 1, {}, 2, {});
    // With two players the shop is ended twice, once for each, before the battle opens.
    g.w.KonecShop1.click();
    g.w.KonecShop1.click();
    // The head button stands for the battle screen; on another screen the greyed items below would
    // prove nothing about a battle.
    ASSERT_TRUE(g.w.Golova.visible());
    // Resuming stays possible, so the greyed resume item below is due to the screen and not to a
    // lack of a game to resume.
    host.canResume = true;
    all = items(menu.build());
    for (const char* expected :
         {"&Компьютер -", "&Сетевая игра/&Ждать соперника… -", "&Сетевая игра/&Подключиться… -",
          "&Записи/&Посмотреть запись… -", "&Записи/П&родолжить прерванную игру -",
          "&Записи/&Записывать каждую игру +*", "&Язык -", "С&татистика… +", "&Клавиши… +"})
        EXPECT_TRUE(has(all, expected)) << expected;

    // Just this flag changes, still in the battle, so leaving the network game depends on it and
    // not on the main menu.
    host.network = true;
    all = items(menu.build());
    EXPECT_TRUE(has(all, "&Сетевая игра/П&окинуть сетевую игру +"));
}

TEST(GameMenuLanguage, TheMenuSpeaksTheGamesLanguageWithMnemonics) {
    GameWindow g(text::Language::English);
    FakeHost host{g.w};
    // Set before the menu is built and unlike the fixture's defaults, so the check marks must
    // follow the preferences: recording loses its mark and the easy level gains one.
    host.prefs.recordGames = false;
    host.prefs.level = game::Level::Easy;
    app::GameMenu menu{g.window, host, text::Language::English};
    const std::vector<std::string> all = items(menu.build());
    for (const char* expected : {"&Computer/&easy +*", "&Network game/&Wait for an opponent… +",
                                 "&Recordings/&Record every game +", "&Language/&English +*",
                                 "&Language/&Русский +", "&Statistics… +", "&About… +"})
        EXPECT_TRUE(has(all, expected)) << expected;
    QMenu* built = menu.build();
    // popup() returns at once, unlike exec(), so the test can wait for the menu to be painted,
    // take its picture and hide it.
    built->popup(g.window.mapToGlobal(QPoint(100, 100)));
    QTest::qWait(50);
    widget_tests::screenshot(*built, QStringLiteral("game_menu_en"));
    built->hide();
}

TEST_F(GameMenuTest, F10TheMenuKeyAndARightClickOnTheGroundOpenItButAnEditKeepsItsOwn) {
    // Opened from the keyboard, the menu is on its first item (which a reader then says).
    const auto openedAndClosed = [](bool byKey = true) {
        QWidget* popup = QApplication::activePopupWidget();
        auto* opened = qobject_cast<QMenu*>(popup);
        const bool ours = opened && popup->parentWidget() != nullptr && opened->actions().size() == 9 &&
                          opened->actions().front()->text() == QStringLiteral("&Компьютер") &&
                          opened->activeAction() == (byKey ? opened->actions().front() : nullptr);
        if (popup) popup->close();
        return ours;
    };
    g.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g.window));
    QTest::keyClick(&g.window, Qt::Key_F10);
    EXPECT_TRUE(openedAndClosed()) << "F10";

    QContextMenuEvent keyMenu(QContextMenuEvent::Keyboard, QPoint(10, 10),
                              g.widget(g.w.Newgame)->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(g.widget(g.w.Newgame), &keyMenu);
    EXPECT_TRUE(openedAndClosed()) << "the Menu key on a button";

    QContextMenuEvent ground(QContextMenuEvent::Mouse, QPoint(5, 5), g.window.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&g.window, &ground);
    EXPECT_TRUE(openedAndClosed(false)) << "a right-click on the ground";

    g.w.Newgame.click();
    g.w.gold650.click();
    QWidget* edit = g.widget(g.w.EditName1);
    ASSERT_NE(qobject_cast<QLineEdit*>(edit), nullptr);
    QContextMenuEvent onEdit(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QTimer::singleShot(50, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QApplication::sendEvent(edit, &onEdit);
    EXPECT_TRUE(host.asked.empty());
    EXPECT_FALSE(openedAndClosed()) << "an edit's own menu is not the game menu";
}

TEST_F(GameMenuTest, EachItemAsksForWhatItsOptionDoes) {
    QMenu* m = menu.build();
    item(m, QStringLiteral("&Компьютер/&трудный"))->trigger();
    item(m, QStringLiteral("&Язык/&English"))->trigger();
    item(m, QStringLiteral("&Язык/&Русский"))->trigger();  // the language already played: nothing
    item(m, QStringLiteral("&Записи/П&родолжить прерванную игру"))->trigger();
    item(m, QStringLiteral("&Записи/&Записывать каждую игру"))->trigger();
    host.canRematch = true;
    item(menu.build(), QStringLiteral("&Записи/&Реванш: те же герои"))->trigger();
    EXPECT_FALSE(host.prefs.recordGames);
    host.network = true;
    item(menu.build(), QStringLiteral("&Сетевая игра/П&окинуть сетевую игру"))->trigger();

    // --host PORT [--listen 127.0.0.1], from its dialog, which shows the join code.
    std::string shownCode;
    onDialog([&shownCode](QWidget* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("port"))->setValue(47411);
        dialog->findChild<QCheckBox*>(QStringLiteral("localOnly"))->setChecked(true);
        shownCode = dialog->findChild<QLabel*>(QStringLiteral("joinCode"))->text().toStdString();
        static_cast<QDialog*>(dialog)->accept();
    });
    menu.askHost();
    EXPECT_EQ(host.prefs.hostPort, 47411);
    EXPECT_TRUE(host.prefs.hostLocalOnly);
    EXPECT_TRUE(net::joinCode(shownCode)) << shownCode;

    // --join HOST[:PORT] CODE: a bad address or code cannot be accepted; a good address is remembered.
    host.prefs.joinAddress = "127.0.0.1:47402";
    onDialog([](QWidget* dialog) {
        auto* address = dialog->findChild<QLineEdit*>(QStringLiteral("address"));
        auto* code = dialog->findChild<QLineEdit*>(QStringLiteral("code"));
        EXPECT_EQ(address->text(), QStringLiteral("127.0.0.1:47402"));
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        EXPECT_FALSE(ok->isEnabled());  // no code yet
        code->setText(QStringLiteral("042917"));
        EXPECT_TRUE(ok->isEnabled());
        address->setText(QStringLiteral("no such host:port"));
        EXPECT_FALSE(ok->isEnabled());
        address->setText(QStringLiteral("[::1]:47403"));
        code->setText(QStringLiteral("04291"));
        EXPECT_FALSE(ok->isEnabled());
        code->setText(QStringLiteral("042917"));
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    menu.askJoin();
    EXPECT_EQ(host.prefs.joinAddress, "[::1]:47403");

    EXPECT_EQ(host.asked, (std::vector<std::string>{"level hard", "language en", "resume", "preferences",
                                                    "rematch", "leave", "preferences", "host 47411 local " + shownCode,
                                                    "preferences", "join [::1]:47403 042917"}));
}

// "Ничья" acts only in a battle of a local game, and only after the player said yes.
TEST_F(GameMenuTest, TheDrawItemActsInALocalBattleOnlyAfterTheQuestion) {
    EXPECT_TRUE(has(items(menu.build()), "&Ничья… -")) << "on the main menu";
    steps::toShop(g.w, false, 1, {}, 2, {});
    EXPECT_TRUE(has(items(menu.build()), "&Ничья… -")) << "in the shop";
    g.w.KonecShop1.click();
    g.w.KonecShop1.click();
    ASSERT_TRUE(g.w.Golova.visible());
    host.network = true;
    EXPECT_TRUE(has(items(menu.build()), "&Ничья… -")) << "in a network game";
    host.network = false;
    EXPECT_TRUE(has(items(menu.build()), "&Ничья… +")) << "in a local battle";

    struct Answer {
        const char* button;
        std::vector<std::string> asked;
    };
    for (const Answer& a : {Answer{"&Продолжить бой", {}}, Answer{"&Ничья", {"draw"}}}) {
        SCOPED_TRACE(a.button);
        host.asked.clear();
        onDialog([&a](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("Закончить бой вничью? Победителя не будет."));
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(a.button)) b->click();
        });
        item(menu.build(), QStringLiteral("&Ничья…"))->trigger();
        EXPECT_EQ(host.asked, a.asked);
    }
}

TEST_F(GameMenuTest, TheStatisticsDialogShowsTheTalliesAndResetsThem) {
    // Each pair is battles, then wins: {3, 2} reads as three battles, two of them won by the left
    // player.
    host.stats.twoPlayers = {3, 2};
    host.stats.onePlayer = {2, 1};
    host.stats.levels[game::Level::Classic] = {2, 1};
    host.stats.classes[1] = {4, 3};
    // A name that looks like markup must appear letter for letter, which is why the label's format
    // is checked for plain text below.
    host.stats.names["<b>Аня</b>"] = {3, 2};
    host.stats.longest = 31;
    host.stats.shortest = 6;
    const QStringList lines = app::statisticsLines(host.stats, text::Language::Russian);
    EXPECT_TRUE(lines.contains(QStringLiteral("Вдвоём — боёв: 3, побед левого игрока: 2"))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Компьютер «как в оригинале» — боёв: 2, побед: 1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Ходов в самом долгом бою: 31, в самом коротком: 6")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<b>Аня</b> — боёв: 3, побед: 2")));
    onDialog([](QWidget* dialog) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("statistics"));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        widget_tests::screenshot(*dialog, QStringLiteral("statistics_dialog"));
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Сбросить")) b->click();
        // The label must be refreshed while the dialog is still open, from the tallies the host
        // has just emptied.
        EXPECT_EQ(label->text(), QStringLiteral("Боёв ещё не было."));
        // Without this the dialog would stay open and showStatistics() would not return.
        static_cast<QDialog*>(dialog)->reject();
    });
    menu.showStatistics();
    EXPECT_EQ(host.asked, std::vector<std::string>{"reset"});

    QMenu* built = menu.build();
    built->popup(g.window.mapToGlobal(QPoint(100, 100)));
    QTest::qWait(50);
    widget_tests::screenshot(*built, QStringLiteral("game_menu_ru"));
    built->hide();
}

}  // namespace

namespace {

// In a network game the host chooses the computer for both: its items act on its
// main menu, and its guest's are greyed, with the host's level checked (the guest
// can open the submenu to see it).
TEST_F(GameMenuTest, TheComputersLevelIsTheHostsToChooseInANetworkGame) {
    host.network = true;
    host.prefs.level = game::Level::Easy;
    std::vector<std::string> all = items(menu.build());
    for (const char* expected : {"&Компьютер +", "&Компьютер/&лёгкий +*", "&Компьютер/&трудный +"})
        EXPECT_TRUE(has(all, expected)) << expected;
    item(menu.build(), QStringLiteral("&Компьютер/&трудный"))->trigger();
    EXPECT_EQ(host.asked, std::vector<std::string>{"level hard"});

    host.guest = true;
    host.hostLevel = game::Level::Expert;
    all = items(menu.build());
    for (const char* expected : {"&Компьютер +", "&Компьютер/как в &оригинале -", "&Компьютер/&лёгкий -",
                                 "&Компьютер/&средний -", "&Компьютер/&трудный -", "&Компьютер/&мастер -*"})
        EXPECT_TRUE(has(all, expected)) << expected;
    // The rest of the guest's menu is as it was.
    EXPECT_TRUE(has(all, "&Сетевая игра/П&окинуть сетевую игру +"));
    EXPECT_TRUE(has(all, "С&татистика… +"));
}

}  // namespace
