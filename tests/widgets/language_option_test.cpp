// The language of a run from the command line and the user's preferred languages:
// the option first, then the first preferred language the game has, else Russian;
// an unknown language is refused with the list of those there are.
#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <string>

#include "app/command_line.h"

namespace {

using text::Language;

struct Case {
    const char* what;
    QStringList arguments;        // after the program's name
    QStringList preferred;        // as QLocale::uiLanguages() lists them
    std::optional<Language> language;  // nothing: refused with exit status 2
    std::string error;            // the first line of a refusal
};

const Case kCases[] = {
    {"an English desktop", {}, {"en-US", "en-Latn-US", "en"}, Language::English, ""},
    {"a Russian desktop", {}, {"ru-RU", "ru-Cyrl-RU", "ru"}, Language::Russian, ""},
    {"the first of the desktop's languages that the game has", {}, {"de", "de-DE", "en-GB"}, Language::English, ""},
    {"none of the desktop's languages", {}, {"fr-FR", "de"}, Language::Russian, ""},
    {"the C locale", {}, {"C"}, Language::Russian, ""},
    {"no preferred language", {}, {}, Language::Russian, ""},
    {"the option over the desktop", {"--language", "ru"}, {"en-US"}, Language::Russian, ""},
    {"the option with an equals sign", {"--language=en"}, {"ru-RU"}, Language::English, ""},
    {"the option beside Qt's own", {"-platform", "offscreen", "--language", "en"}, {"C"}, Language::English, ""},
    {"an unknown language", {"--language", "de"}, {"en-US"}, std::nullopt,
     "quillor-torvel: Unknown language 'de'; the game speaks ru, en."},
    {"a language without its value", {"--language"}, {"en-US"}, std::nullopt,
     "quillor-torvel: Missing value after '--language'."},
    // A network game chooses its language like any game; the hello makes both sides agree.
    {"a network game on an English desktop", {"--host"}, {"en-US"}, Language::English, ""},
    {"a network game with the option ru", {"--join", "127.0.0.1", "123456", "--language", "ru"}, {"en-US"},
     Language::Russian, ""},
    {"a network game with the option en", {"--host", "--language", "en"}, {"ru-RU"}, Language::English, ""},
    {"a guest on a desktop without a language", {"--join", "127.0.0.1:47401", "123456"}, {"C"}, Language::Russian, ""},
    {"a network game with an unknown language", {"--host", "--language", "de"}, {}, std::nullopt,
     "quillor-torvel: Unknown language 'de'; the game speaks ru, en."},
};

TEST(LanguageOption, OptionDesktopFallbackAndRefusal) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const app::CommandLine line = app::parseCommandLine(QStringList{"quillor-torvel"} + c.arguments, c.preferred);
        if (c.language) {
            EXPECT_TRUE(line.play);
            EXPECT_EQ(line.language, *c.language);
            EXPECT_EQ(line.standardError, "");
        } else {
            EXPECT_FALSE(line.play);
            EXPECT_EQ(line.exitStatus, 2);
            EXPECT_EQ(line.standardError.substr(0, line.standardError.find('\n')), c.error);
            EXPECT_EQ(line.standardOutput, "");
        }
    }
}

}  // namespace
