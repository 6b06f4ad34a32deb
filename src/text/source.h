// Looking a text up in the game's language: the interface alone. A text is named
// by its Russian words, written where it is used (text::Source); the table that
// checks them while compiling is text/catalogue.h, which a file that writes a text
// includes (without it, GCC and Clang stop at the text: the Source's constructor
// "used before its definition"). A file that only passes texts on needs this header.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/language.h"

namespace text {

// A Russian text written where it is used, checked against the catalogue.
struct Source {
    // Not explicit: the call sites write the Russian text itself. Defined in
    // text/catalogue.h, beside the keys it is checked against.
    consteval Source(const char* ru);
    std::size_t index;
};

// The text in the language.
std::string_view tr(Language language, Source text);

// A text that comes from a table of the rules, looked up while the game runs. A
// text that is not in the catalogue (an address, a number, a name) is its own
// translation.
std::string_view translate(Language language, std::string_view russian);

// English made from the rules' own tables while the game starts (the hints that
// state an artifact's or a spell's numbers): translate() gives it in place of the
// catalogue's English, whose placeholders name the values it was made from. Set
// before any window exists; a number written twice would drift apart.
void setMadeEnglish(std::string_view russian, std::string english);

// A memo's text: whole where the catalogue has it whole, else each line on its own.
std::string translateLines(Language language, std::string_view text);

struct Value {
    std::string_view placeholder;  // without the braces: "name"
    std::string_view value;
};

// The sentence in the language with its placeholders filled. The values go in
// as they are: a name typed as "{damage}" stays those characters.
std::string say(Language language, Source sentence, std::initializer_list<Value> values);

// The same for a sentence that comes from a table of the rules.
std::string sayTranslated(Language language, std::string_view russianSentence,
                          std::initializer_list<Value> values);

}  // namespace text
