// The keys of the reports as tables, each row a key and the function that makes
// its value: state prints every row, expect makes the one row it asks for.
#include "journal/state_report.h"

#include <algorithm>
#include <ostream>
#include <type_traits>
#include <vector>

#include "journal/journal.h"

namespace journal {

namespace {

using game::chel;
using game::GameState;

// Builds the key and value pairs that describe controls, the window and the game state, then
// prints them or finds one by its key. Hero and game-wide keys come from constant tables whose
// rows pair a key with a function reading one member, so printing and lookup share the same rows.
// Controls and the window build their pairs directly, as a control's keys depend on its kind.
// Values stay raw in the pairs and are escaped only when printed.
template <class Sequence>
std::string joined(const Sequence& values) {
    std::string text;
    // A flag rather than a test for empty text, because the first element may itself be empty: ""
    // and "5" must give ",5", not "5".
    bool first = true;
    for (const auto& v : values) {
        if (!first) text += ',';
        // Decided at compile time: strings are appended as they are and anything else goes through
        // std::to_string, which would not compile for a string.
        if constexpr (std::is_convertible_v<decltype(v), std::string_view>)
            text += v;
        else
            text += std::to_string(v);
        first = false;
    }
    return text;
}

std::string flag(bool b) { return b ? "1" : "0"; }

// The member is a template argument and the owner's type is deduced from the signature of
// Key::value. number<&chel::hp> is therefore an ordinary function whose address fits a table row.
// text and list work the same way.
template <auto member>
std::string number(const auto& owner) {
    return std::to_string(owner.*member);
}
template <auto member>
std::string text(const auto& owner) {
    return owner.*member;
}
template <auto member>
std::string list(const auto& owner) {
    return joined(owner.*member);
}

// One table row. It holds a view of a string literal and a plain function pointer, so the tables
// can be constexpr; a new key needs only a new row, and its place there sets the print order.
template <class Owner>
struct Key {
    std::string_view key;
    std::string (*value)(const Owner&);
};

// The keys of a hero, after "hero1." or "hero2.", in print order.
// clang-format off
constexpr Key<chel> heroKeys[] = {
    {"name", text<&chel::name>},          {"dengi", number<&chel::dengi>},
    {"dengiText", text<&chel::dengiText>}, {"clas", number<&chel::clas>},
    {"arts", list<&chel::arts>},          {"lastMagic", number<&chel::lastMagic>},
    {"artCount", number<&chel::artCount>},
    {"sila", number<&chel::sila>},        {"silaText", text<&chel::silaText>},
    {"lovk", number<&chel::lovk>},        {"lovkText", text<&chel::lovkText>},
    {"konc", number<&chel::konc>},        {"koncText", text<&chel::koncText>},
    {"hp", number<&chel::hp>},            {"hpText", text<&chel::hpText>},
    {"mp", number<&chel::mp>},            {"mpText", text<&chel::mpText>},
    {"hpreg", number<&chel::hpreg>},      {"hpregText", text<&chel::hpregText>},
    {"mpreg", number<&chel::mpreg>},      {"mpregText", text<&chel::mpregText>},
    {"toch", number<&chel::toch>},        {"tochText", text<&chel::tochText>},
    {"uclon", number<&chel::uclon>},      {"uclonText", text<&chel::uclonText>},
    {"ispart", number<&chel::ispart>},    {"ispartText", text<&chel::ispartText>},
    {"atak", number<&chel::atak>},        {"atakText", text<&chel::atakText>},
    {"bron", number<&chel::bron>},        {"bronText", text<&chel::bronText>},
    {"hpMax", number<&chel::hpMax>},      {"mpMax", number<&chel::mpMax>},
};

// The game-wide keys, after both heroes, in print order.
constexpr Key<GameState> stateKeys[] = {
    {"ochki1", number<&GameState::ochki1>},         {"ochki2", number<&GameState::ochki2>},
    {"ochki1Text", text<&GameState::ochki1Text>},   {"ochki2Text", text<&GameState::ochki2Text>},
    {"clasText1", text<&GameState::clasText1>},     {"clasText2", text<&GameState::clasText2>},
    {"shopPlayer", number<&GameState::shopPlayer>}, {"artCountText", text<&GameState::artCountText>},
    {"singleGame", number<&GameState::singleGame>}, {"compVariant", number<&GameState::compVariant>},
    {"hod", number<&GameState::hod>},               {"uron", number<&GameState::uron>},
    {"uronText", text<&GameState::uronText>},       {"roll", number<&GameState::roll>},
    {"mpBurn", number<&GameState::mpBurn>},         {"hitChance", list<&GameState::hitChance>},
    {"procentText", list<&GameState::procentText>}, {"atakaText", list<&GameState::atakaText>},
    {"tutorStep", number<&GameState::tutorStep>},
};
// clang-format on

constexpr std::string_view kHeroes[] = {"hero1", "hero2"};

// Compares the keys in turn and calls only the matching row's function, so asking for one key does
// not format the others. N is deduced from the table, so rows can be added without touching this.
template <class Owner, std::size_t N>
std::optional<std::string> valueOf(const Key<Owner> (&keys)[N], const Owner& owner,
                                   std::string_view key) {
    for (const auto& k : keys)
        if (k.key == key) return k.value(owner);
    return std::nullopt;
}

// Only the value is escaped; the key is written as it is.
void print(std::ostream& out, std::string_view key, const std::string& value) {
    out << key << '=' << escapeValue(value) << '\n';
}

}  // namespace

// Every control may carry a hint; show leaves out the empty ones, expect can still ask.
std::vector<Property> controlProperties(const ui::Control& c, bool emptyHint) {
    const std::string& n = c.name();
    std::vector<Property> p;
    p.emplace_back(n + ".visible", flag(c.visible()));
    // A control without a caption gets no such key, so expect reports it as unknown instead of
    // comparing with an empty text.
    if (c.hasCaption()) p.emplace_back(n + ".caption", c.caption());
    if (emptyHint || !c.hint().empty()) p.emplace_back(n + ".hint", c.hint());
    // The casts below are unchecked and rely on kind() naming the control's real class. Kinds not
    // listed have only the common keys above.
    switch (c.kind()) {
        case ui::Kind::Edit:
            p.emplace_back(n + ".text", static_cast<const ui::Edit&>(c).text());
            break;
        case ui::Kind::Memo:
            p.emplace_back(n + ".text", static_cast<const ui::Memo&>(c).text());
            break;
        case ui::Kind::RadioGroup:
            p.emplace_back(n + ".index",
                           std::to_string(static_cast<const ui::RadioGroup&>(c).index()));
            break;
        case ui::Kind::PieGauge: {
            const auto& g = static_cast<const ui::PieGauge&>(c);
            p.emplace_back(n + ".min", std::to_string(g.minValue()));
            p.emplace_back(n + ".max", std::to_string(g.maxValue()));
            p.emplace_back(n + ".progress", std::to_string(g.progress()));
            break;
        }
        default: break;
    }
    return p;
}

// visible and closed both come from closed() and are always opposite: an open window gives visible
// 1 and closed 0.
std::vector<Property> formProperties(const ui::Form& f) {
    return {{f.name() + ".visible", flag(!f.closed())},
            {f.name() + ".caption", f.caption()},
            {f.name() + ".closed", flag(f.closed())}};
}

namespace {

// Takes the list by value so that the match can be moved out of it instead of copied.
std::optional<std::string> find(std::vector<Property> properties, std::string_view key) {
    for (auto& [k, v] : properties)
        if (k == key) return std::move(v);
    return std::nullopt;
}

// Splits at the first dot: "hero2.hp" gives the owner "hero2" and the row "hp", while "hod" has no
// dot and is looked up among the game-wide keys. An unknown owner or row gives nothing.
std::optional<std::string> stateValue(const GameState& s, std::string_view key) {
    const std::size_t dot = key.find('.');
    if (dot == std::string_view::npos) return valueOf(stateKeys, s, key);
    const std::string_view owner = key.substr(0, dot);
    // Heroes are numbered from 1 in s.hero() but from 0 in kHeroes.
    for (int h = 1; h <= 2; ++h)
        if (owner == kHeroes[h - 1]) return valueOf(heroKeys, s.hero(h), key.substr(dot + 1));
    return std::nullopt;
}

}  // namespace

void printControl(std::ostream& out, const ui::Control& c) {
    for (const auto& [key, value] : controlProperties(c, false)) print(out, key, value);
}

void printForm(std::ostream& out, const ui::Form& form) {
    for (const auto& [key, value] : formProperties(form)) print(out, key, value);
}

// All of hero1's rows, then hero2's, then the game-wide ones. finalKeys starts from this list, so
// the recorder's closing expectations follow the same order.
std::vector<Property> stateProperties(const GameState& s) {
    std::vector<Property> p;
    for (int h = 1; h <= 2; ++h)
        for (const auto& k : heroKeys)
            p.emplace_back(std::string(kHeroes[h - 1]) + '.' + std::string(k.key), k.value(s.hero(h)));
    for (const auto& k : stateKeys) p.emplace_back(k.key, k.value(s));
    return p;
}

void printState(std::ostream& out, const GameState& s) {
    for (const auto& [key, value] : stateProperties(s)) print(out, key, value);
}

std::string visibleNames(const ui::Form& form) {
    std::vector<std::string> names;
    for (const ui::Control* c : form.controls())
        if (c->visible()) names.push_back(c->name());
    // Sorting makes the text independent of the order in which the form holds its controls, so
    // expectations compare equal whenever the same names are visible.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& n : names) {
        if (!text.empty()) text += ' ';
        text += n;
    }
    return text;
}

// In the order given: seeds 7 and then 12 read "7,12", and no seeds give an empty text.
std::string seedList(const std::vector<std::uint32_t>& seeds) { return joined(seeds); }

std::optional<std::string> reportValue(const ui::Form& form, const GameState& s,
                                       const std::vector<std::uint32_t>& seeds, std::string_view key) {
    if (key == "visible") return visibleNames(form);
    if (key == "seeds") return seedList(seeds);
    // Without a dot, find gives npos and owner is the whole key. The size tests below therefore
    // mean "the key has a dot", which keeps a bare window or control name from matching.
    const std::string_view owner = key.substr(0, key.find('.'));
    if (owner.size() < key.size() && owner == form.name()) return find(formProperties(form), key);
    // A control that is found settles the answer, even when it lacks the key; the state is asked
    // only if neither the window nor a control has the owner's name.
    if (const ui::Control* c = owner.size() < key.size() ? form.find(owner) : nullptr)
        return find(controlProperties(*c, true), key);
    return stateValue(s, key);
}

std::vector<Property> finalKeys(const ui::Form& form, const GameState& s,
                                const std::vector<std::uint32_t>& seeds) {
    std::vector<Property> p = stateProperties(s);
    // These two names must stay the ones reportValue tests for, or the expectations written from
    // this list would fail as unknown keys.
    p.emplace_back("visible", visibleNames(form));
    p.emplace_back("seeds", seedList(seeds));
    return p;
}

}  // namespace journal
