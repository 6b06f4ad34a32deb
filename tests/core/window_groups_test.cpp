// The window is made of its groups of controls, one a screen, and the order of the
// groups and of the controls in each is the design's order of creation: the form's
// index, the tab order and which control paints over which all follow it. A group
// listed out of place, or a control moved to another group, shows here.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "window/main_window.h"

namespace {

TEST(WindowGroups, TheGroupsMakeTheControlsInTheDesignsOrder) {
    const window::MainWindow w;
    const auto& controls = w.controls();
    ASSERT_EQ(controls.size(), 183u);

    // Each group's first and last control, where the group begins and how many it makes.
    struct Group {
        std::string first;
        std::string last;
        std::size_t at;
        std::size_t count;
    };
    const Group groups[] = {
        {"Label1", "Button6", 0, 16},               // main menu and window-wide
        {"howmany", "Savenames", 16, 9},            // gold and names
        {"Chooseclasslabel", "Saveclases", 25, 12}, // class choice
        {"NameProkachka1", "KonecProkachka", 37, 15},
        {"ArtChoise", "Art21", 52, 34},
        {"hodit", "B8", 86, 89},
        {"Memo2", "StaticText2", 175, 8},           // tutorial, versions, credits
    };
    std::size_t next = 0;
    for (const Group& g : groups) {
        SCOPED_TRACE(g.first);
        EXPECT_EQ(g.at, next);
        EXPECT_EQ(controls[g.at]->name(), g.first);
        EXPECT_EQ(controls[g.at + g.count - 1]->name(), g.last);
        next = g.at + g.count;
    }
    EXPECT_EQ(next, controls.size());
}

TEST(WindowGroups, AGroupReachedByItsAccessorIsTheWindowsOwn) {
    window::MainWindow w;
    // What a rule writes through the accessor is what the form shows and finds.
    window::battleControls(w).hodit.setCaption("ходит Аня");
    EXPECT_EQ(w.hodit.caption(), "ходит Аня");
    EXPECT_EQ(w.find("Golova"), &window::battleControls(w).Golova);
    EXPECT_EQ(w.find("Art21"), window::shopControls(w).artButtons()[20]);
    EXPECT_EQ(&window::form(w), static_cast<ui::Form*>(&w));
    EXPECT_EQ(window::form(w).controls().front(), &window::menuControls(w).Label1);
}

}  // namespace
