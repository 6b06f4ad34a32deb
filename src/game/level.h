// How the computer plays a single-player game: one row a level. The original
// plays as it always has and is the default; the other levels choose their hero
// against player 1's and their moves by trial battles of their own. The command
// line, the menu, the journal, the network, the page, the tournament and the
// benchmarks all read this table; the opponent of a row is computer/levels.cpp's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Level { Classic, Easy, Normal, Hard, Expert };

struct LevelRow {
    Level level;
    std::string_view word;     // the command line's, the runner's, the journal's
    std::string_view russian;  // the level's name
    std::string_view english;
    std::string_view menu;     // the game menu's item, with its mnemonic (the catalogue translates it)
    std::string_view description;          // one line, in English
    std::string_view russianDescription;   // the same in Russian
    // A level whose set-up or play changes takes the next version: a journal keeps
    // the version it was recorded against, and no other version replays it.
    int version;
};

inline constexpr std::array<LevelRow, 5> kLevels{{
    // The manual pages read these rows too (cmake/Levels.cmake): each text in
    // double quotes, the fields apart by a comma and blanks or line breaks.
    {Level::Classic, "classic", "Как в оригинале", "As in the original", "как в &оригинале",
     "the original's computer, unchanged (the default)", "компьютер оригинала, без изменений (по умолчанию)", 1},
    {Level::Easy, "easy", "Лёгкий", "Easy", "&лёгкий",
     "a casual hero that strikes carelessly until the battle drags on",
     "обычный герой, небрежные удары, пока бой не затянется", 2},
    {Level::Normal, "normal", "Средний", "Normal", "&средний",
     "a hero chosen for an even battle, now and then a careless strike",
     "герой для равного боя, временами небрежный удар", 2},
    {Level::Hard, "hard", "Трудный", "Hard", "&трудный",
     "a stronger hero, greedy play", "герой сильнее, жадная игра", 2},
    {Level::Expert, "expert", "Мастер", "Expert", "&мастер",
     "the strongest hero and a searching play", "сильнейший герой и игра с перебором", 1},
}};

// A word that once named another level: a journal's "hard" without a version was
// recorded against what is now Expert's first version.
struct FormerWord {
    std::string_view word;
    int version;
    Level level;
};
inline constexpr std::array<FormerWord, 1> kFormerWords{{{"hard", 1, Level::Expert}}};

inline const LevelRow& levelRow(Level level) { return kLevels[static_cast<std::size_t>(level)]; }
inline std::string_view levelWord(Level level) { return levelRow(level).word; }
inline int levelVersion(Level level) { return levelRow(level).version; }

// The level of a word, at its present version.
inline std::optional<Level> parseLevel(std::string_view word) {
    for (const LevelRow& row : kLevels)
        if (row.word == word) return row.level;
    return std::nullopt;
}

// The words of every level, as a message lists them: "classic, easy, ...".
inline std::string levelWords() {
    std::string words;
    for (const LevelRow& row : kLevels) {
        if (!words.empty()) words += ", ";
        words += row.word;
    }
    return words;
}

// A level as a journal or the network names it, "WORD VERSION" (a missing version
// is the first): the level that plays it, or why none does.
struct LevelChoice {
    std::optional<Level> level;
    std::string refused;  // empty when a level plays it
};

inline LevelChoice chooseLevel(std::string_view word, int version) {
    for (const FormerWord& f : kFormerWords)
        if (f.word == word && f.version == version) return {f.level, {}};
    const auto level = parseLevel(word);
    if (!level) return {std::nullopt, "unknown level: " + std::string(word) + " (" + levelWords() + ")"};
    const LevelRow& row = levelRow(*level);
    if (version != row.version)
        return {std::nullopt, "the computer level " + std::string(row.english) + " (" + std::string(word) +
                                  ") is at version " + std::to_string(row.version) + ", not version " +
                                  std::to_string(version) +
                                  ": it was recorded against another computer and cannot be replayed"};
    return {level, {}};
}

// The text "WORD VERSION" of a level, as chooseLevel reads it back.
inline std::string levelChoiceText(Level level) {
    return std::string(levelWord(level)) + " " + std::to_string(levelVersion(level));
}

// Reads "WORD" or "WORD VERSION".
inline LevelChoice chooseLevel(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return chooseLevel(text, 1);
    const std::string_view number = text.substr(blank + 1);
    int version = 0;
    for (const char c : number) {
        if (c < '0' || c > '9' || version > 100000) return {std::nullopt, "bad level version: " + std::string(number)};
        version = version * 10 + (c - '0');
    }
    if (number.empty()) return {std::nullopt, "bad level version: (none)"};
    return chooseLevel(text.substr(0, blank), version);
}

}  // namespace game
