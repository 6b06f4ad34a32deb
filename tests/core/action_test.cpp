// The one check of a user's action: what it refuses and why, and the index
// that finds a control by name.
#include <gtest/gtest.h>

#include "ui/action.h"
#include "ui/form.h"

namespace {

// Checks the path from a user's action to a control: reachable resolves the target and gives a
// reason for a refusal, and apply acts only when that check passes. This form supplies controls
// for the different outcomes, among them a hidden one, one without a handler and two of the same
// name. The handlers are attached in the constructor body, when the members exist; they capture
// this, so a Form must stay where it was built.
struct Form : ui::Form {
    Form() : ui::Form("F", "F", 100, 100, {}) {
        picture.setOnClick([] {});
        button.setOnClick([this] { ++clicks; });
        // Only the key "1" has a target. Another key gives null, which the check reports as
        // NoKeyTarget, apart from Escape.
        setKeyTarget([this](std::string_view key) -> ui::Control* { return key == "1" ? &button : nullptr; });
    }
    int clicks = 0;
    ui::Button button{*this, "button", {}, "b", {}, true};
    ui::Button hidden{*this, "hidden", {}, "h", {}, false};
    ui::Edit edit{*this, "edit", {}, "", {}, true};
    // Two items, so 0 and 1 are valid indexes; 2 and -1 lie just outside.
    ui::RadioGroup group{*this, "group", {}, "g", {"a", "b"}, 0, {}, true};
    ui::Label label{*this, "label", {}, "l", {}, true};
    ui::Label picture{*this, "picture", {}, "p", {}, false};  // hidden, with a handler
    // Declared after button, so it joins the form later and a lookup of "button" must still return
    // the first.
    ui::Button twin{*this, "button", {}, "second of the name", {}, true};
};

TEST(Action, ReachableSaysWhyItRefuses) {
    using ui::Action;
    using ui::Refusal;
    struct Case {
        Action action;
        Refusal refusal;
    };
    const Case cases[] = {
        {Action::click("button"), Refusal::None},
        {Action::click("nobody"), Refusal::UnknownControl},
        {Action::click("label"), Refusal::WrongKind},
        {Action::click("hidden"), Refusal::Hidden},
        {Action::type("edit", "x"), Refusal::None},
        {Action::type("button", "x"), Refusal::WrongKind},
        {Action::select("group", 1), Refusal::None},
        {Action::select("group", 2), Refusal::NoSuchItem},
        {Action::select("group", -1), Refusal::NoSuchItem},
        {Action::select("edit", 0), Refusal::WrongKind},
        // A press needs a handler, not a visible control.
        {Action::press("picture"), Refusal::None},
        {Action::press("label"), Refusal::WrongKind},
        {Action::escape(), Refusal::None},
        // A key other than Esc needs a control that it stands for now.
        {Action::key("1"), Refusal::None},
        {Action::key("2"), Refusal::NoKeyTarget},
        {Action::key("Escape"), Refusal::None},
    };
    Form f;
    for (const Case& c : cases) {
        const ui::Reach r = ui::reachable(f, c.action);
        EXPECT_EQ(r.refusal, c.refusal) << c.action.control;
        EXPECT_EQ(static_cast<bool>(r), c.refusal == Refusal::None) << c.action.control;
        // A refusal such as Hidden or WrongKind still reports the control it found. An unknown
        // name has none to compare, and actions that name no control are left out.
        if (c.refusal != Refusal::UnknownControl && !c.action.control.empty()) {
            EXPECT_EQ(r.control, f.find(c.action.control)) << c.action.control;
        }
    }
    EXPECT_EQ(ui::reachable(f, Action::key("1")).control, &f.button);
    // The toolkit's own events come from widgets it shows: it asks no visibility.
    EXPECT_TRUE(ui::reachable(f, Action::click("hidden"), ui::Visibility::Trusted));
    // Waiving visibility does not waive the rest: a click on a label is still the wrong kind.
    EXPECT_EQ(ui::reachable(f, Action::click("label"), ui::Visibility::Trusted).refusal, Refusal::WrongKind);
    EXPECT_EQ(Action::key("Escape"), Action::escape());
    // Closing outranks the other answers: even Esc, accepted above, is now refused.
    f.close();
    EXPECT_EQ(ui::reachable(f, Action::click("button")).refusal, Refusal::Closed);
    EXPECT_EQ(ui::reachable(f, Action::key("1")).refusal, Refusal::Closed);
    EXPECT_EQ(ui::reachable(f, Action::escape()).refusal, Refusal::Closed);
}

// Applying runs the control the check found, and nothing when it refuses.
TEST(Action, ApplyRunsOnlyWhatIsReachable) {
    Form f;
    EXPECT_TRUE(ui::apply(f, ui::Action::click("button")));
    EXPECT_TRUE(ui::apply(f, ui::Action::key("1")));
    // One click came by name, one through the key "1"; the refused clicks below must leave the
    // count at 2.
    EXPECT_EQ(f.clicks, 2);
    EXPECT_FALSE(ui::apply(f, ui::Action::key("2")));
    EXPECT_FALSE(ui::apply(f, ui::Action::click("hidden")));
    EXPECT_TRUE(ui::apply(f, ui::Action::type("edit", "abc")));
    EXPECT_EQ(f.edit.text(), "abc");
    EXPECT_TRUE(ui::apply(f, ui::Action::select("group", 1)));
    EXPECT_EQ(f.group.index(), 1);
    EXPECT_FALSE(ui::apply(f, ui::Action::select("group", 2)));
    // A refused selection must not move the index.
    EXPECT_EQ(f.group.index(), 1);
    EXPECT_TRUE(ui::apply(f, ui::Action::close()));
    EXPECT_TRUE(f.closed());
    EXPECT_FALSE(ui::apply(f, ui::Action::click("button")));
    EXPECT_EQ(f.clicks, 2);
}

TEST(Action, TheIndexFindsEveryControlAndTheFirstOfATwinName) {
    Form f;
    for (ui::Control* c : f.controls())
        if (c != &f.twin) {
            EXPECT_EQ(f.find(c->name()), c) << c->name();
        }
    EXPECT_EQ(f.find("button"), &f.button);
    // Names match as a whole: neither a prefix nor an empty string finds anything.
    EXPECT_EQ(f.find("butto"), nullptr);
    EXPECT_EQ(f.find(""), nullptr);
}

}  // namespace
