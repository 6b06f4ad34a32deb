// The keys of the game's state and of a control, as the scenario runner prints them.
#include "app/state_keys.h"

#include <string_view>
#include <type_traits>

namespace app {

namespace {

// State and controls are flattened into ordered lists of key and text pairs, so that they can be
// printed or compared without knowing their types. stateKeys puts both heroes through addHero,
// which prefixes each key with the hero's name, and then appends the game-wide values without a
// prefix. controlKeys does the same for one control, with extra keys chosen by its kind. Lists of
// values become one comma-separated text, and flags become 1 or 0.
template <class Sequence>
std::string joined(const Sequence& values) {
    std::string text;
    // A flag, not a test for empty text, decides on the comma: an empty first element must still
    // hold its place, so "" and "a" give ",a".
    bool first = true;
    for (const auto& v : values) {
        if (!first) text += ',';
        // Chosen per element type at compile time, since to_string takes no strings; the numbers
        // 3, 0, 7 give "3,0,7".
        if constexpr (std::is_convertible_v<decltype(v), std::string_view>)
            text += v;
        else
            text += std::to_string(v);
        first = false;
    }
    return text;
}

std::string flag(bool b) { return b ? "1" : "0"; }

void addHero(std::vector<Property>& p, const std::string& h, const game::chel& c) {
    auto add = [&](const char* key, std::string value) {
        p.emplace_back(h + "." + key, std::move(value));
    };
    auto num = [&](const char* key, std::int32_t value) { add(key, std::to_string(value)); };
    add("name", c.name);
    num("dengi", c.dengi);
    add("dengiText", c.dengiText);
    num("clas", c.clas);
    add("arts", joined(c.arts));
    num("lastMagic", c.lastMagic);
    num("artCount", c.artCount);
    // Pairs each number with the text kept beside it. The text member is a reference into c, so
    // the table must not outlive this call.
    const struct {
        const char* key;
        const char* textKey;
        std::int32_t value;
        const std::string& text;
    } stats[] = {
        {"sila", "silaText", c.sila, c.silaText},
        {"lovk", "lovkText", c.lovk, c.lovkText},
        {"konc", "koncText", c.konc, c.koncText},
        {"hp", "hpText", c.hp, c.hpText},
        {"mp", "mpText", c.mp, c.mpText},
        {"hpreg", "hpregText", c.hpreg, c.hpregText},
        {"mpreg", "mpregText", c.mpreg, c.mpregText},
        {"toch", "tochText", c.toch, c.tochText},
        {"uclon", "uclonText", c.uclon, c.uclonText},
        {"ispart", "ispartText", c.ispart, c.ispartText},
        {"atak", "atakText", c.atak, c.atakText},
        {"bron", "bronText", c.bron, c.bronText},
    };
    // Number first, then its text: hero1.sila comes right before hero1.siliaText's place in the
    // list, and the table's order is the output order.
    for (const auto& s : stats) {
        num(s.key, s.value);
        add(s.textKey, s.text);
    }
    num("hpMax", c.hpMax);
    num("mpMax", c.mpMax);
}

}  // namespace

// Every control may carry a hint; show leaves out the empty ones, expect can still ask.
std::vector<Property> controlKeys(const ui::Control& c, bool emptyHint) {
    const std::string& n = c.name();
    std::vector<Property> p;
    p.emplace_back(n + ".visible", flag(c.visible()));
    if (c.hasCaption()) p.emplace_back(n + ".caption", c.caption());
    if (emptyHint || !c.hint().empty()) p.emplace_back(n + ".hint", c.hint());
    // The casts below are unchecked and rely on kind() naming the control's real class. A new kind
    // with values of its own needs a case here, or it shows only the common keys.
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
        // The braces give g a scope of its own; without them the jump to default would cross its
        // initialisation and not compile.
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

std::vector<Property> stateKeys(const game::GameState& s) {
    std::vector<Property> p;
    // The order of the calls from here on is the order of the keys in the result, so moving one
    // changes what is printed.
    addHero(p, "hero1", s.hero1);
    addHero(p, "hero2", s.hero2);
    auto num = [&](const char* key, std::int32_t value) {
        p.emplace_back(key, std::to_string(value));
    };
    num("ochki1", s.ochki1);
    num("ochki2", s.ochki2);
    p.emplace_back("ochki1Text", s.ochki1Text);
    p.emplace_back("ochki2Text", s.ochki2Text);
    p.emplace_back("clasText1", s.clasText1);
    p.emplace_back("clasText2", s.clasText2);
    num("shopPlayer", s.shopPlayer);
    p.emplace_back("artCountText", s.artCountText);
    num("singleGame", s.singleGame);
    num("compVariant", s.compVariant);
    num("hod", s.hod);
    num("uron", s.uron);
    p.emplace_back("uronText", s.uronText);
    num("roll", s.roll);
    num("mpBurn", s.mpBurn);
    p.emplace_back("hitChance", joined(s.hitChance));
    p.emplace_back("procentText", joined(s.procentText));
    p.emplace_back("atakaText", joined(s.atakaText));
    num("tutorStep", s.tutorStep);
    return p;
}

}  // namespace app
