// The languages the game speaks, and which one a run uses.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace text {

// Russian is the game's own language; every other one is translated from it.
enum class Language { Russian, English };

inline constexpr Language kLanguages[] = {Language::Russian, Language::English};

// Whether the language is written from right to left: the direction of every
// paragraph the game lays out, whatever direction a name inside it has.
bool rightToLeft(Language language);

// "ru", "en": the codes of the command line, the scenarios and the locale.
std::string_view code(Language language);
// A code as the player writes it ("en", "EN"); nothing for a language the game lacks.
std::optional<Language> fromCode(std::string_view code);
// "ru, en", for the message that refuses an unknown code.
std::string codeList();

// The language of a run: the one the option names; without the option the
// first of the user's preferred languages that the game has (as Qt lists them:
// "en-GB", "ru_RU", "de"); Russian when none is one of them, as for the C and
// POSIX locales, which name no language. Nothing when the option names a
// language the game lacks.
std::optional<Language> chooseLanguage(std::optional<std::string_view> option,
                                       std::span<const std::string> preferred);

}  // namespace text
