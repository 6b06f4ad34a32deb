// Ownership of the controls in a network game, its digest, and applying actions there.
#include "app/network_table.h"

#include <string_view>

#include "journal/state_report.h"
#include "platform/scripted.h"

namespace app {

namespace {

bool isOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
    for (auto n : names)
        if (name == n) return true;
    return false;
}

// Player p's own controls, whatever the screen: the name, the class, the training, the slots.
int fixedOwner(const std::string& c) {
    if (isOneOf(c, {"EditName1", "ChooseHero1", "SilaProkachka1", "KoncProkachka1", "LovkProkachka1"}))
        return 1;
    if (isOneOf(c, {"EditName2", "ChooseHero2", "SilaProkachka2", "KoncProkachka2", "LovkProkachka2"}))
        return 2;
    if (c.size() == 2 && c[1] >= '1' && c[1] <= '8') {
        if (c[0] == 'A') return 1;
        if (c[0] == 'B') return 2;
    }
    return 0;
}

bool isShopButton(const std::string& c) {
    if (c == "KonecShop1") return true;
    if (c.size() < 4 || c.size() > 5 || c.compare(0, 3, "Art") != 0) return false;
    const std::string digits = c.substr(3);
    if (digits[0] == '0') return false;
    for (char ch : digits)
        if (ch < '0' || ch > '9') return false;
    const int id = std::stoi(digits);
    return id >= 1 && id <= 21;
}

// What the guest may still do while it watches the host play the computer:
// the main menu, the information screens and the way back to the menu.
bool watcherMay(const std::string& c) {
    return isOneOf(c, {"Newgame", "MulGame", "Button2", "Button3", "Button4", "Button6", "Nazad",
                       "Dalse", "Button5"});
}

}  // namespace

NetworkTable::NetworkTable(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
                           text::Language language)
    : draws_(random), time_(clock), links_(shell),
      session_(draws_, time_, links_, window::embeddedPictures(), language) {}

ui::Action NetworkTable::normalize(const ui::Action& a) const {
    // Esc is a click on the cancel button while that is shown, and nothing otherwise.
    if (a.kind == ui::Action::Kind::Escape) {
        const ui::Button* cancel = session_.window.cancelButton();
        if (cancel && cancel->visible()) return ui::Action::click(cancel->name());
    }
    return a;
}

net::Table::Reach NetworkTable::reach(const ui::Action& a) const {
    const window::MainWindow& w = session_.window;
    switch (a.kind) {
        case ui::Action::Kind::Close: return Reach::Leaves;
        case ui::Action::Kind::Escape: return Reach::Nothing;
        case ui::Action::Kind::Click:
            if (!ui::reachable(w, a)) return Reach::Shared;
            if (a.control == w.Button1.name()) return Reach::Leaves;
            if (a.control == w.StaticText1.name() || a.control == w.StaticText2.name())
                return Reach::LocalOnly;
            return Reach::Shared;
        default: return Reach::Shared;
    }
}

int NetworkTable::owner(const std::string& c) const {
    const game::GameState& s = session_.game.s;
    if (const int p = fixedOwner(c)) return p;
    if (isShopButton(c)) return s.shopPlayer;
    if (isOneOf(c, {"Golova", "Grud", "Zivot", "Ruki", "Nogi"})) return s.hod;
    return 0;
}

bool NetworkTable::permits(net::Side side, const ui::Action& a) const {
    if (!ui::reachable(session_.window, a)) return false;
    if (a.kind == ui::Action::Kind::Escape || a.kind == ui::Action::Kind::Close) return false;
    const bool single = session_.game.s.mode() == game::Mode::OnePlayer;
    if (single && side == net::Side::Guest) return watcherMay(a.control);
    const int p = owner(a.control);
    return p == 0 || p == static_cast<int>(side);
}

std::optional<net::Step> NetworkTable::applyLive(const ui::Action& a) {
    if (!ui::reachable(session_.window, a)) return std::nullopt;
    draws_.useLive();
    time_.useLive();
    ui::apply(session_.window, a);
    net::Step step;
    step.clock = time_.reading();
    step.draws = draws_.drawn();
    return step;
}

bool NetworkTable::applyExact(const net::Step& step, const ui::Action& a) {
    if (!ui::reachable(session_.window, a)) return false;
    draws_.useExact(step.draws);
    time_.useExact(step.clock);
    bool fits = true;
    try {
        ui::apply(session_.window, a);
    } catch (const platform::NoDrawQueued&) {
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
    links_.open_ = true;
    try {
        ui::apply(session_.window, a);
    } catch (...) {
        links_.open_ = false;
        throw;
    }
    links_.open_ = false;
}

std::uint64_t NetworkTable::digest() const {
    net::Digest d;
    for (const auto& [key, value] : journal::stateProperties(session_.game.s)) {
        d.add(key);
        d.add(value);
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
