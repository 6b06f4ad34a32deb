// A hero a player could make on the set-up screens: a class, the twenty training
// points and up to six artifacts bought in order. The levels' tables hold them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace computer {

struct Build {
    std::int32_t clas = 1;
    std::int32_t sila = 0, konc = 0, lovk = 0;  // training points, 20 in all
    std::array<std::int32_t, 6> arts{};          // in the order bought; 0 ends the list
};

// The starting gold of a game (400, 500, 650) as an index 0..2; -1 for any other.
int goldIndex(std::int32_t gold);
inline constexpr std::array<std::int32_t, 3> kGolds{400, 500, 650};

// Casual builds (random but sensible: a player's first games) and strong ones
// (the best of many against casual heroes), per gold index.
std::span<const Build> casualBuilds(int gold);
std::span<const Build> strongBuilds(int gold);
// Player 1's builds that beat the original computer most: the optimised set-ups
// of the tournament (the levels themselves never use them).
std::span<const Build> optimisedBuilds(int gold);

// Whether a player could make the build: 20 points, a real class, every artifact
// affordable and in a shop column open at its purchase, at most six.
bool possible(const Build& b, std::int32_t gold);

}  // namespace computer
