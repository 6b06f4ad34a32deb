// The English hints of the artifacts and the spells, made from the rules' tables.
#pragma once

namespace app {

// Fills the numbers of every artifact's and class spell's English hint (price,
// bonuses, mana) from the tables the rules play by, once per run; the Russian
// hints are the game's own texts and stay as they are.
void makeEnglishHints();

}  // namespace app
