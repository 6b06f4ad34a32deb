// Looking texts up in the catalogue and filling in their placeholders.
#include "text/catalogue.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace text {

// clang-format off
// to_array rather than a deduced std::array: Clang refuses to deduce one from
// this many initialisers (its fold passes the nesting limit).
constexpr std::array<Entry, std::size(kRussian)> catalogue = std::to_array<Entry>({
#include "text/catalogue_table.inc"
});
// clang-format on

namespace {

// The keys the other files are checked against are this table's Russian column:
// copied by the build, they cannot drift, but a copy that went wrong stops here.
consteval bool keysAreTheTable() {
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].ru != kRussian[i]) return false;
    return true;
}
static_assert(keysAreTheTable(), "text/catalogue_keys.h is not the Russian column of the table");

std::string_view pick(Language language, const Entry& e) {
    return language == Language::English ? e.en : e.ru;
}

// Built once: the log looks up a spell's name at every cast.
const std::unordered_map<std::string_view, const Entry*>& byRussian() {
    static const auto index = [] {
        std::unordered_map<std::string_view, const Entry*> m;
        for (const Entry& e : catalogue) m.emplace(e.ru, &e);
        return m;
    }();
    return index;
}

std::string fill(std::string_view pattern, std::initializer_list<Value> values) {
    std::string out;
    out.reserve(pattern.size() + 32);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(pattern, i, open - i);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const Value* v = nullptr;
        for (const Value& candidate : values)
            if (candidate.placeholder == name) v = &candidate;
        if (v != nullptr)
            out += v->value;
        else
            out.append(pattern, open, close - open + 1);
        i = close + 1;
    }
    out.append(pattern, i);
    return out;
}

// Written once while the game starts, before any window, then only read.
std::map<std::string, std::string, std::less<>>& madeEnglish() {
    static std::map<std::string, std::string, std::less<>> made;
    return made;
}

}  // namespace

void setMadeEnglish(std::string_view russian, std::string english) {
    madeEnglish().insert_or_assign(std::string(russian), std::move(english));
}

std::string_view tr(Language language, Source text) {
    return pick(language, catalogue[text.index]);
}

std::string_view translate(Language language, std::string_view russian) {
    if (language == Language::Russian) return russian;
    const auto& made = madeEnglish();
    if (!made.empty())
        if (const auto it = made.find(russian); it != made.end()) return it->second;
    const auto& index = byRussian();
    const auto it = index.find(russian);
    return it == index.end() ? russian : it->second->en;
}

std::string translateLines(Language language, std::string_view text) {
    // A text the catalogue holds whole reads as one: its lines are only the design's breaks.
    if (language != Language::Russian && text.find('\n') != std::string_view::npos) {
        const auto& index = byRussian();
        if (const auto it = index.find(text); it != index.end()) return std::string(it->second->en);
    }
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        out += translate(language, text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

std::string say(Language language, Source sentence, std::initializer_list<Value> values) {
    return fill(tr(language, sentence), values);
}

std::string sayTranslated(Language language, std::string_view russianSentence,
                          std::initializer_list<Value> values) {
    return fill(translate(language, russianSentence), values);
}

}  // namespace text
