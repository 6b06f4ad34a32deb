// Looking texts up in the catalogue and filling in their placeholders.
#include "text/catalogue.h"

#include <unordered_map>

namespace text {

namespace {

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

}  // namespace

std::string_view tr(Language language, Source text) {
    return pick(language, catalogue[text.index]);
}

std::string_view translate(Language language, std::string_view russian) {
    if (language == Language::Russian) return russian;
    const auto& index = byRussian();
    const auto it = index.find(russian);
    return it == index.end() ? russian : it->second->en;
}

std::string translateLines(Language language, std::string_view text) {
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
