// Ownership of the controls in a network game, its digest, and applying actions there.
#include "app/network_table.h"

#include <algorithm>

#include "app/network_ownership.h"
#include "game/body_parts.h"
#include "journal/state_report.h"
#include "platform/scripted.h"

namespace app {

namespace {

// Player p's own controls, whatever the screen: the name, the class, the training, the slots.
int fixedOwner(const window::MainWindow& w, const ui::Control* c) {
    // Both fixed lists are asked before the slots, and a control found in none of them gives 0,
    // which sends owner() on to the owners that change during play.
    if (ownership::holds(ownership::playerOne, w, c)) return 1;
    if (ownership::holds(ownership::playerTwo, w, c)) return 2;
    for (const game::Player p : game::kPlayers)
        for (int k = 1; k <= 8; ++k)
            if (&w.slot(game::number(p), k) == c) return game::number(p);
    return 0;
}

bool isShopButton(const window::MainWindow& w, const ui::Control* c) {
    // Buttons are matched by address, so c must come from this same window w.
    if (c == &ownership::shopEnd(w)) return true;
    const auto arts = w.artButtons();
    return std::find(arts.begin(), arts.end(), c) != arts.end();
}

bool isBodyPartButton(const window::MainWindow& w, const ui::Control* c) {
    // part.button is a pointer to a member, so w.*part.button picks that part's button in the
    // window given.
    return std::any_of(game::bodyParts.begin(), game::bodyParts.end(),
                       [&](const game::BodyPartRules& part) { return &(w.*part.button) == c; });
}

}  // namespace

// The session is built from the three wrappers, so they must stay declared before session_ in the
// class: members are built in that order.
NetworkTable::NetworkTable(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
                           text::Language language)
    : draws_(random), time_(clock), links_(shell),
      session_(draws_, time_, links_, window::embeddedPictures(), language) {}

ui::Action NetworkTable::normalize(const ui::Action& a) const {
    // Esc is a click on the cancel button while that is shown, and nothing otherwise.
    if (a.kind == ui::Action::Kind::Escape) {
        const ui::Button* cancel = session_.window.cancelButton();
        // A hidden or absent cancel button leaves Escape as it came; reach() then answers Nothing
        // and permits() refuses it.
        if (cancel && cancel->visible()) return ui::Action::click(cancel->name());
    }
    // Typing is cut to the field's length here, as the field would cut it, so that
    // a guest's overlong text travels no further (the history, the other window).
    if (a.kind == ui::Action::Kind::Type) {
        const ui::Control* c = session_.window.find(a.control);
        if (c && c->kind() == ui::Kind::Edit) {
            // The kind was tested just above, which is what lets this cast stand. A maxLength of 0
            // means nothing is cut here.
            const auto& edit = static_cast<const ui::Edit&>(*c);
            if (edit.maxLength() != 0 && a.text.size() > edit.maxLength())
                return ui::Action::type(a.control, ui::firstCodePoints(a.text, edit.maxLength()));
        }
    }
    return a;
}

net::Table::Reach NetworkTable::reach(const ui::Action& a) const {
    const window::MainWindow& w = session_.window;
    switch (a.kind) {
        case ui::Action::Kind::Close: return Reach::Leaves;
        case ui::Action::Kind::Escape: return Reach::Nothing;
        case ui::Action::Kind::Click:
            // This test comes first, so a click on Button1 that cannot be made now is Shared and
            // does not count as leaving.
            if (!ui::reachable(w, a)) return Reach::Shared;
            if (a.control == w.Button1.name()) return Reach::Leaves;
            if (a.control == w.StaticText1.name() || a.control == w.StaticText2.name())
                return Reach::LocalOnly;
            return Reach::Shared;
        default: return Reach::Shared;
    }
}

// The answer holds only for the present state: while shopPlayer is 2 a shop button gives 2, and
// the same button gives 1 once shopPlayer is 1. Ask again for each action.
int NetworkTable::owner(const std::string& name) const {
    const game::GameState& s = session_.game.s;
    const window::MainWindow& w = session_.window;
    const ui::Control* c = w.find(name);
    if (c == nullptr) return 0;
    if (const int p = fixedOwner(w, c)) return p;
    if (isShopButton(w, c)) return s.shopPlayer;
    if (isBodyPartButton(w, c)) return s.hod;
    return 0;
}

bool NetworkTable::permits(net::Side side, const ui::Action& a) const {
    if (!ui::reachable(session_.window, a)) return false;
    if (a.kind == ui::Action::Kind::Escape || a.kind == ui::Action::Kind::Close || a.kind == ui::Action::Kind::Key)
        return false;
    const bool single = session_.game.s.mode() == game::Mode::OnePlayer;
    // With one player the guest is held to the watcherMay list, whoever owns the control; the host
    // goes on to the owner test below.
    if (single && side == net::Side::Guest)
        return ownership::holds(ownership::watcherMay, session_.window, session_.window.find(a.control));
    const int p = owner(a.control);
    // The cast relies on the values of Side being the player numbers: a control owned by 2 is
    // refused to the side whose value is 1.
    return p == 0 || p == static_cast<int>(side);
}

std::optional<net::Step> NetworkTable::applyLive(const ui::Action& a) {
    const ui::Reach reach = ui::reachable(session_.window, a);
    if (!reach) return std::nullopt;
    // Going live also empties the notes, so draws left by an earlier local action do not slip into
    // this step and fail the count in applyExact().
    draws_.useLive();
    time_.useLive();
    ui::run(session_.window, a, reach);
    net::Step step;
    step.clock = time_.reading();
    step.draws = draws_.drawn();
    return step;
}

// Runs an action on the draws and clock of the step, and is true only when the action used up the
// draws exactly. A step of three draws for an action that takes two leaves one queued and gives
// false. After such a false, what the action did stays done; only an unreachable action changes
// nothing.
bool NetworkTable::applyExact(const net::Step& step, const ui::Action& a) {
    const ui::Reach reach = ui::reachable(session_.window, a);
    if (!reach) return false;
    draws_.useExact(step.draws);
    time_.useExact(step.clock);
    bool fits = true;
    try {
        ui::run(session_.window, a, reach);
    } catch (const platform::NoDrawQueued&) {
        // The action asked for more draws than the step held.
        fits = false;
    }
    fits = fits && draws_.left() == 0;
    draws_.useLive();
    time_.useLive();
    return fits;
}

void NetworkTable::applyLocal(const ui::Action& a) {
    draws_.useLive();
    time_.useLive();
    // Links pass only while this is set; applyLive() and applyExact() leave it false, so their
    // links are dropped.
    links_.open_ = true;
    try {
        ui::apply(session_.window, a);
    } catch (...) {
        // Without this, an action that throws would leave links open for the next one from the
        // network.
        links_.open_ = false;
        throw;
    }
    links_.open_ = false;
}

bool NetworkTable::useComputer(const std::string& level) { return !session_.chooseComputer(level); }

std::uint64_t NetworkTable::digest() const {
    net::Digest d;
    for (const auto& [key, value] : journal::stateProperties(session_.game.s)) {
        d.add(key);
        d.add(value);
    }
    // The computer's level decides its hero and its moves: two sides that play
    // different ones have parted. The original adds nothing, so a game against it
    // digests as it always has.
    const game::Game& g = session_.game;
    if (g.level != game::Level::Classic || g.playing != game::Level::Classic) {
        d.add("computer");
        d.add(game::levelChoiceText(g.level));
        d.add(game::levelChoiceText(g.playing));
    }
    for (const ui::Control* c : session_.window.controls())
        if (c->visible())
            for (const auto& [key, value] : journal::controlProperties(*c, false)) {
                d.add(key);
                d.add(value);
            }
    return d.value();
}

}  // namespace app
