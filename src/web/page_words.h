// The web page's own words, each a text of the game's catalogue: the bridge hands
// them to the page, and the build writes them into the page's words.js (read
// before the module loads) and its index.html, so the page has one vocabulary.
#pragma once

#include <string>
#include <string_view>

#include "text/language.h"

namespace web {

// {"key":"text",...}: a text with placeholders ({reason}) keeps them for the page to fill.
std::string pageWordsJson(text::Language language);

// One word of the page (a key of pageWordsJson), or "" for a key it lacks.
std::string pageWord(text::Language language, std::string_view key);

// The runner's English reason why a journal cannot be replayed, in the language:
// its known parts translated, the journal's own words (a control's name, a value)
// left as they are.
std::string journalReason(text::Language language, std::string_view english);

}  // namespace web
