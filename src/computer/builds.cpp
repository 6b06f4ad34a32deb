// The build tables' lookup and the test of a build against the set-up screens' rules.
#include "computer/builds.h"

#include <algorithm>

#include "computer/builds_table.h"
#include "game/classes_table.h"
#include "game/flow.h"
#include "shop/catalogue.h"

namespace computer {

int goldIndex(std::int32_t gold) {
    const auto it = std::find(kGolds.begin(), kGolds.end(), gold);
    return it == kGolds.end() ? -1 : static_cast<int>(it - kGolds.begin());
}

std::span<const Build> casualBuilds(int gold) {
    return kCasualBuilds[static_cast<std::size_t>(std::clamp(gold, 0, 2))];
}

std::span<const Build> strongBuilds(int gold) {
    return kStrongBuilds[static_cast<std::size_t>(std::clamp(gold, 0, 2))];
}

std::span<const Build> optimisedBuilds(int gold) {
    return kOptimisedBuilds[static_cast<std::size_t>(std::clamp(gold, 0, 2))];
}

bool possible(const Build& b, std::int32_t gold) {
    const game::HeroClass* c = game::findClass(b.clas);
    if (c == nullptr || b.sila < 0 || b.konc < 0 || b.lovk < 0 || b.sila + b.konc + b.lovk != 20)
        return false;
    game::chel h;
    h.clas = b.clas;
    h.sila = c->sila + b.sila;
    h.konc = c->konc + b.konc;
    h.lovk = c->lovk + b.lovk;
    game::deriveCharacteristics(h);
    // The shop shows a column once the artifact use reaches its threshold, at its
    // opening and after a purchase that can raise it; a shown column stays shown.
    const auto open = [&h] {
        return static_cast<std::int32_t>(std::count_if(shop::columnThresholds.begin(),
                                                       shop::columnThresholds.end(),
                                                       [&h](std::int32_t t) { return h.ispart >= t; }));
    };
    std::int32_t columns = open();
    bool ended = false;
    for (std::int32_t id : b.arts) {
        if (id == 0) {
            ended = true;
            continue;
        }
        const shop::Artifact* a = shop::findArtifact(id);
        if (ended || a == nullptr || a->column > columns || a->price > gold) return false;
        gold -= a->price;
        game::addIncrements(h, a->effects);
        if (std::find(shop::columnOpeners.begin(), shop::columnOpeners.end(), id) !=
            shop::columnOpeners.end())
            columns = std::max(columns, open());
    }
    return true;
}

}  // namespace computer
