// The real window: clicking and typing through the first screens, Esc, closing,
// a damaged picture, and the error box for what escapes a handler.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include "platform/jpeg.h"
#include "qt/application.h"
#include "support.h"
#include "window/fonts.h"

namespace {

using widget_tests::GameWindow;
using widget_tests::screenshot;
using widget_tests::type;
using testing_support::kMainMenu;
using testing_support::Names;
using testing_support::with;

// The whole gold screen, which both the single and the two-player game pass through. The sets are
// compared with shown(), so one control too many fails as surely as one missing.
const Names kGold{"howmany", "gold400", "gold500", "gold650", "Button6"};
// Only a part of the class choice screen; with() adds the controls that differ between one and two
// players.
const Names kClassDescriptions{"MagOgnya", "TancSKlinkami", "Palladin", "Shaman",
                               "MagVetra", "UbivVzglyadom", "Druid"};

TEST(Window, IsTheFixedTopmostCentredGameWindow) {
    GameWindow g;
    EXPECT_EQ(g.window.size(), QSize(805, 620));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(g.window.minimumSize(), QSize(805, 620));
    EXPECT_EQ(g.window.maximumSize(), QSize(805, 620));
    EXPECT_EQ(g.window.windowTitle(), "Quillor-Torvel");
    EXPECT_TRUE(g.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(g.window.windowIcon().isNull());
    // Centred on the available area (the offscreen screen is narrower than the window,
    // and a frame is not pushed past the screen's left edge, so only what fits is compared).
    const QRect area = g.window.screen()->availableGeometry();
    const QRect frame = g.window.frameGeometry();
    // One pixel of difference is allowed because integer centres round: an odd width of 805 cannot
    // sit exactly in the middle of an even one.
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
    if (frame.width() <= area.width()) {
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    }
    EXPECT_EQ(g.shown(), kMainMenu);
    screenshot(g.window, "main_menu");
}

TEST(Window, SinglePlayerClicksThroughToTheClassChoice) {
    GameWindow g;
    g.click(g.w.MulGame);
    EXPECT_EQ(g.shown(), kGold);
    // MulGame is the single player button: it sets singleGame to 1, and the names screen then
    // offers one field only, where Newgame leads to two.
    EXPECT_EQ(g.session.game.s.singleGame, 1);
    screenshot(g.window, "gold");

    g.click(g.w.gold500);
    EXPECT_EQ(g.shown(), (Names{"p1name", "EditName1", "Savenames", "Button6"}));
    EXPECT_EQ(g.session.game.s.hero1.dengi, 500);
    screenshot(g.window, "names_single");

    // Plain text everywhere: no markup, and '&' is no mnemonic.
    auto* edit = g.widget<QLineEdit>(g.w.EditName1);
    edit->setFocus();
    widget_tests::clearByKeys(edit);
    type(edit, "<b>x</b> &Аня");
    EXPECT_EQ(g.w.EditName1.text(), "<b>x</b> &Аня");
    g.click(g.w.Savenames);

    EXPECT_EQ(g.shown(), with(kClassDescriptions, {"Chooseclasslabel", "ChooseHero1", "Saveclases", "Button6"}));
    EXPECT_EQ(g.w.ChooseHero1.caption(), "Выберите героя <b>x</b> &Аня");
    auto* group = g.widget<QGroupBox>(g.w.ChooseHero1);
    // The form keeps the name as typed, while the widget's title has the ampersand doubled, since
    // Qt would take a single one as marking a shortcut: "&Аня" becomes "&&Аня", which is drawn as
    // "&Аня".
    EXPECT_EQ(group->title(), "Выберите героя <b>x</b> &&Аня");
    EXPECT_TRUE(QKeySequence::mnemonic(group->title()).isEmpty());
    screenshot(g.window, "class_choice_single");
}

TEST(Window, TwoPlayersTypeTheirNamesAndChooseAClass) {
    GameWindow g;
    g.click(g.w.Newgame);
    EXPECT_EQ(g.shown(), kGold);
    g.click(g.w.gold400);
    EXPECT_EQ(g.shown(), (Names{"p1name", "EditName1", "p2name", "EditName2", "Savenames", "Button6"}));
    screenshot(g.window, "names_two");

    // Holds a reference to the form's own edit, so the loop can compare the form's text with the
    // widget's after typing.
    struct Entry {
        ui::Edit& edit;
        QString name;
    };
    for (const Entry& e : {Entry{g.w.EditName1, "Аня"}, Entry{g.w.EditName2, "Борис Ё"}}) {
        auto* edit = g.widget<QLineEdit>(e.edit);
        edit->setFocus();
        widget_tests::clearByKeys(edit);
        // The emptied text must reach the form as well, or the name typed next could be appended
        // to an old one there.
        EXPECT_EQ(e.edit.text(), "");
        type(edit, e.name);
        EXPECT_EQ(e.edit.text(), e.name.toStdString());
        EXPECT_EQ(edit->text(), e.name);
    }
    g.click(g.w.Savenames);

    EXPECT_EQ(g.shown(), with(kClassDescriptions, {"Chooseclasslabel", "ChooseHero1", "ChooseHero2",
                                                   "Saveclases", "Saveclases2", "Button6"}));
    EXPECT_EQ(g.widget<QGroupBox>(g.w.ChooseHero1)->title(), "Выберите героя Аня");
    EXPECT_EQ(g.widget<QGroupBox>(g.w.ChooseHero2)->title(), "Выберите героя Борис Ё");

    // Choosing an item writes the index back into the group.
    auto* group = g.widget<QGroupBox>(g.w.ChooseHero2);
    // findChildren lists the buttons in the order they were created, so position 3, counted from
    // 0, is the item with index 3, the fourth on screen.
    QRadioButton* third = group->findChildren<QRadioButton*>().at(3);
    // The click lands 8 pixels from the left edge, near the indicator, because a radio button
    // ignores clicks beside its indicator and text.
    QTest::mouseClick(third, Qt::LeftButton, Qt::NoModifier, QPoint(8, third->height() / 2));
    EXPECT_EQ(g.w.ChooseHero2.index(), 3);
    // The first player's group keeps index 0: a choice in one group leaves the other alone.
    EXPECT_EQ(g.w.ChooseHero1.index(), 0);
    EXPECT_TRUE(third->isChecked());
    screenshot(g.window, "class_choice_two");

    // Back to the main menu from anywhere.
    g.click(g.w.Button6);
    EXPECT_EQ(g.shown(), kMainMenu);
}

// A form whose cancel button counts Esc presses, and can close the form.
struct EscForm : ui::Form {
    // The members below are initialised before this body runs, so the cancel button already exists
    // here. The handler captures this, so the form must stay where it was made.
    EscForm() : ui::Form("Esc", "Проверка Esc", 300, 200, window::fonts::kWindow) {
        setCancelButton(&cancel);
        cancel.setOnClick([this] {
            ++presses;
            // Read at each press, so a test can count presses first and let a later one close the
            // form.
            if (closeOnCancel) close();
        });
    }
    ui::Button cancel{*this, "cancel", {8, 8, 100, 25}, "Отмена", window::fonts::kWindow, true};
    ui::Edit edit{*this, "edit", {8, 40, 100, 21}, "", window::fonts::kWindow, true};
    int presses = 0;
    bool closeOnCancel = false;
};

TEST(Window, EscClicksTheCancelButtonOnlyWhileItIsShown) {
    EscForm form;
    qt::Window window(form);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(form.presses, 1);
    // From the focused edit too: the edit leaves Esc to the window.
    QWidget* edit = window.widget(form.edit);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(form.presses, 2);

    form.cancel.setVisible(false);
    // The test changed the form directly, not through a click, so refresh brings the widgets into
    // line before the next key.
    window.binding().refresh();
    QTest::keyClick(&window, Qt::Key_Escape);
    // The count stays at 2: a hidden cancel button gets no click from Esc.
    EXPECT_EQ(form.presses, 2);

    form.cancel.setVisible(true);
    form.closeOnCancel = true;
    window.binding().refresh();
    QTest::keyClick(&window, Qt::Key_Escape);
    // One Esc both runs the handler, raising the count from 2 to 3, and closes the form, which in
    // turn hides the window.
    EXPECT_EQ(form.presses, 3);
    EXPECT_TRUE(form.closed());
    EXPECT_FALSE(window.isVisible());
}

TEST(Window, EscOnTheMainMenuReachesButton1) {
    GameWindow g;
    int exits = 0;
    // Counts the presses in place of a real exit, so the window stays open for the second half of
    // the test.
    g.w.Button1.setOnClick([&] { ++exits; });
    QTest::keyClick(&g.window, Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
    g.click(g.w.MulGame);  // Button1 is hidden on the gold screen
    QTest::keyClick(&g.window, Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
}

TEST(Window, TheCloseBoxClosesTheForm) {
    GameWindow g;
    // QWidget::close returns true only if the close event was accepted.
    EXPECT_TRUE(g.window.close());
    EXPECT_TRUE(g.w.closed());
}

TEST(Window, APictureThatIsNoJpegFailsWindowCreationWithTheReason) {
    const std::vector<std::uint8_t> damaged{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'};
    // Pass 0 damages the title picture and pass 1 the right corner, so each must be checked on its
    // own when the window is made.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        // Taken afresh in each pass, so that only one picture is damaged at a time.
        window::Pictures pictures = window::embeddedPictures();
        (which == 0 ? pictures.title : pictures.cornerRight) = damaged;
        // Set up by hand, since GameWindow always uses the embedded pictures. The session is made
        // outside the try block, so the expected error can come only from creating the window.
        testing_support::ScriptedSession played(pictures);
        try {
            qt::Window window(played.session.window);
            ADD_FAILURE() << "the window was created";
        } catch (const platform::JpegError& e) {
            // The reason quotes the first two bytes: 'n' is 0x6e and 'o' is 0x6f.
            EXPECT_STREQ(e.what(), "cannot decode picture: Not a JPEG file: starts with 0x6e 0x6f");
        }
    }
}

// Closes the error box as soon as it is up and remembers what it said.
struct ErrorBoxWatcher {
    // An open message box runs an event loop of its own, in which this timer keeps firing; that is
    // how the box can be closed while the code that opened it still waits.
    QTimer timer;
    QString text;
    QString title;
    // A count and not a flag, so that a second box for the same error would be noticed.
    int boxes = 0;
    bool critical = false;
    ErrorBoxWatcher() {
        timer.setInterval(10);
        // The lambda captures this, so a watcher must not be copied or moved; the connection ends
        // when the timer is destroyed.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // With no modal widget up, or one that is no message box, the cast gives null and the
            // tick does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                text = box->text();
                title = box->windowTitle();
                critical = box->icon() == QMessageBox::Critical;
                box->done(QMessageBox::Ok);
            }
        });
        timer.start();
    }
};

TEST(Window, AnExceptionFromAHandlerIsShownInTheErrorBoxAndEndsTheLoop) {
    // The tests must run under qt::Application; with a plain QApplication the cast gives null and
    // the test stops here.
    auto* application = qobject_cast<qt::Application*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    struct Case {
        const char* name;
        std::function<void()> handler;
        // The text expected in the box; empty for a thrown value that is no std::exception, as it
        // has no what() to show.
        QString message;
    };
    const Case cases[] = {
        {"std::exception", [] { throw std::runtime_error("Сбой в обработчике"); }, "Сбой в обработчике"},
        {"anything else", [] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EscForm form;
        form.cancel.setOnClick(c.handler);
        qt::Window window(form);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Made before the loop starts, so it is already polling when the box opens and blocks.
        ErrorBoxWatcher watcher;
        QPushButton* button = qobject_cast<QPushButton*>(window.widget(form.cancel));
        // The click happens inside the running loop, as a user's would.
        QTimer click;
        click.setSingleShot(true);
        QObject::connect(&click, &QTimer::timeout, [button] {
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        });
        // A zero timeout fires only once events are processed, so the click waits for exec below.
        click.start(0);
        // Ends the loop should the error never reach the box.
        QTimer stuck;
        stuck.setSingleShot(true);
        // Exit code 99 differs from the expected 1, so a missing error fails the test after ten
        // seconds instead of hanging it.
        QObject::connect(&stuck, &QTimer::timeout, [application] { application->exit(99); });
        stuck.start(10000);

        // The same application object runs its loop once for each case, and each run must end with
        // 1.
        EXPECT_EQ(application->exec(), 1);
        EXPECT_EQ(watcher.boxes, 1);
        EXPECT_TRUE(watcher.critical);
        EXPECT_EQ(watcher.text, c.message);
        EXPECT_EQ(watcher.title, "Quillor-Torvel");
        EXPECT_TRUE(application->failed());
    }
}

// The header is read when the window is made; damage further on is found when the
// picture is painted, and ends the game like a failing handler.
TEST(Window, APictureDamagedPastItsHeaderIsShownInTheErrorBoxWhenPainted) {
    auto* application = qobject_cast<qt::Application*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    window::Pictures pictures = window::embeddedPictures();
    // The first half keeps the header and loses the end of the image data: of 10000 bytes, the
    // first 5000 would stay.
    const std::vector<std::uint8_t> truncated(pictures.heroLeft.begin(),
                                              pictures.heroLeft.begin() + static_cast<long>(pictures.heroLeft.size() / 2));
    pictures.heroLeft = truncated;
    testing_support::ScriptedSession played(pictures);
    qt::Window window(played.session.window);
    // Must exist before the window is shown, since painting is what brings up the box.
    ErrorBoxWatcher watcher;
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [application] { application->exit(99); });
    stuck.start(10000);
    // No wait for exposure here, unlike in the other tests: waiting processes events, so the
    // picture could be painted, and the error raised, before exec runs and can return its code.
    window.show();
    EXPECT_EQ(application->exec(), 1);
    EXPECT_EQ(watcher.boxes, 1);
    EXPECT_TRUE(watcher.critical);
    // Only the decoder's own phrase is looked for, so the text around it may vary.
    EXPECT_TRUE(watcher.text.contains("Premature end of JPEG file")) << watcher.text.toStdString();
}

}  // namespace
