// Which language a run uses.
#include "text/language.h"

#include <algorithm>

namespace text {

namespace {

// Translates between languages and their codes, and picks the language of a run. The spellings
// live in code() alone: fromCode() and codeList() walk kLanguages and ask it, so a new language
// needs an entry there and a case here. Letter case is ignored for A to Z only.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameCode(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string_view code(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::Russian:
            break;
    }
    return "ru";
}

bool rightToLeft(Language language) {
    switch (language) {
        case Language::Russian:
        case Language::English:
            break;
    }
    return false;
}

std::optional<Language> fromCode(std::string_view c) {
    for (const Language l : kLanguages)
        if (sameCode(c, code(l))) return l;
    return std::nullopt;
}

std::string codeList() {
    std::string list;
    for (const Language l : kLanguages) {
        if (!list.empty()) list += ", ";
        list += code(l);
    }
    return list;
}

std::optional<Language> chooseLanguage(std::optional<std::string_view> option,
                                       std::span<const std::string> preferred) {
    if (option) return fromCode(*option);
    // The user's order decides: with "de", "en_GB", "ru" the first matches nothing, the second is
    // cut to "en" and returned, and the third is not reached. A tag without a separator is
    // compared whole, because substr accepts npos as its length.
    for (const std::string& tag : preferred) {
        // The language is the tag's first part: "en" of "en-Latn-US", of "en_GB.UTF-8".
        const std::string_view primary = std::string_view(tag).substr(0, tag.find_first_of("-_.@"));
        if (const auto l = fromCode(primary)) return l;
    }
    return Language::Russian;
}

}  // namespace text
