// Naming, listing and pruning the saved games.
#include "app/saved_games.h"

#include <algorithm>
#include <random>

namespace app {

namespace {

// Saved games are journal files in one storage folder, and their names alone carry the order in
// which the games began. newGameName builds a name from the UTC start time and numbers it when it
// is already there. Listing and pruning share one path: list the folder, drop what isn't a
// journal, sort oldest first. Pruning then deletes from the front, and savedGames reverses the
// list.
constexpr std::string_view kSuffix = ".journal";

bool isJournal(const std::string& name) {
    // The strict size test keeps the subtraction from wrapping and refuses a bare ".journal".
    return name.size() > kSuffix.size() && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

// Sorts as the games began: the stamp first, then a later game of the same second.
bool earlier(const std::string& a, const std::string& b) {
    // 16 characters cover a stamp such as 20261225T101500Z, without "-2" or the suffix.
    const auto stamp = [](const std::string& n) { return n.substr(0, 16); };
    if (stamp(a) != stamp(b)) return stamp(a) < stamp(b);
    if (a.size() != b.size()) return a.size() < b.size();  // "X.journal" before "X-2.journal" before "X-10..."
    return a < b;
}

std::vector<std::string> journals(platform::Storage& storage) {
    std::vector<std::string> names = storage.list(platform::Place::State, kGamesFolder);
    names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& n) { return !isJournal(n); }),
                names.end());
    std::sort(names.begin(), names.end(), earlier);
    return names;
}

}  // namespace

std::string newGameName(std::time_t start, std::string_view unique) {
    char stamp[32] = "00000000T000000Z";
    std::tm utc{};
    if (gmtime_r(&start, &utc)) std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(kGamesFolder) + "/" + stamp + "-" + std::string(unique) + std::string(kSuffix);
}

std::string uniquePart() {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device entropy;
    std::string part;
    for (int i = 0; i < 8; ++i) part += kDigits[entropy() % 36];
    return part;
}

void pruneSavedGames(platform::Storage& storage, std::size_t keep) {
    const std::vector<std::string> names = journals(storage);
    // The oldest go first; a game under way elsewhere stays and counts among those kept.
    std::size_t beyond = names.size() > keep ? names.size() - keep : 0;
    for (std::size_t i = 0; i < names.size() && beyond > 0; ++i) {
        const std::string stored = std::string(kGamesFolder) + "/" + names[i];
        if (storage.inUse(platform::Place::State, stored)) continue;
        if (!storage.remove(platform::Place::State, stored)) --beyond;
    }
}

std::vector<std::string> savedGames(platform::Storage& storage) {
    std::vector<std::string> names = journals(storage);
    std::reverse(names.begin(), names.end());
    for (std::string& n : names) n = std::string(kGamesFolder) + "/" + n;
    return names;
}

}  // namespace app
