// The page's words and the journal's reasons in the page's language.
#include "web/page_words.h"

#include <array>
#include <string>
#include <utility>

#include "game/level.h"
#include "text/catalogue.h"

namespace web {

namespace {

struct Word {
    std::string_view key;
    text::Source text;
};

// A menu's text written with its access key (&): the page shows it without.
constexpr std::array kWords{
    Word{"newGame", "Новая игра"},
    Word{"save", "Скачать запись игры"},
    Word{"open", "Открыть запись игры…"},
    Word{"computer", "Компьютер:"},
    Word{"language", "&Язык"},
    Word{"loading", "Загрузка…"},
    Word{"loaded", "Загрузка… {loaded} КБ из {total} КБ"},
    Word{"needs", "Для игры нужен браузер с WebAssembly и включёнными скриптами."},
    Word{"failed", "Игра не запустилась: {reason}"},
    Word{"closed", "Окно игры закрыто. «Новая игра» начинает другую."},
    Word{"tab", "Игра идёт во вкладке браузера: закройте вкладку, когда захотите, — игра сохраняется сама."},
    Word{"replaying", "Запись игры проигрывается (Esc прекращает)."},
    Word{"replayed", "Запись игры проиграна до конца."},
    Word{"refused", "Эту запись нельзя проиграть: {reason}"},
    Word{"unreadable", "Файл не читается: {reason}"},
    Word{"error", "Ошибка игры: {reason}"},
    Word{"unknownLanguage", "Неизвестный язык: {code} ({codes})"},
    Word{"storage", "Браузер не даёт сохранить игру (место занято или запрещено); игра идёт дальше без сохранения."},
    Word{"turn", "Поверните телефон: окно игры широкое."},
    Word{"continueGame", "Продолжить игру"},
    Word{"noGame", "Нет прерванной игры"},
    Word{"notContinued", "Не удалось продолжить игру: {reason}"},
    Word{"games", "Игры"},
    Word{"lastGames", "Последние игры"},
    Word{"noGames", "Игр ещё не было."},
    Word{"watch", "Смотреть"},
    Word{"continue", "Продолжить"},
    Word{"download", "Скачать"},
    Word{"delete", "Удалить"},
    Word{"rematch", "Реванш"},
    Word{"statistics", "Статистика"},
    Word{"reset", "Сбросить"},
    Word{"close", "Закрыть"},
    Word{"pause", "Пауза"},
    Word{"resume", "Продолжить просмотр"},
    Word{"step", "Шаг"},
    Word{"speed", "Скорость"},
    Word{"twoPlayers", "вдвоём"},
    Word{"onePlayer", "против компьютера"},
    Word{"won", "победил(а) {name}"},
    Word{"unfinished", "не закончена"},
    Word{"noNames", "ещё без имён"},
    Word{"recording", "{caption} — запись"},
    Word{"recordingSpeed", "{caption} — запись, ×{speed}"},
    Word{"recordingPaused", "{caption} — запись, пауза"},
    Word{"recordingEnded", "{caption} — запись окончена"},
};

std::string withoutAccessKey(std::string_view s) {
    std::string out;
    for (const char c : s)
        if (c != '&') out += c;
    return out;
}

void jsonString(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    out += '"';
}

// The runner's reasons, each an English prefix and the catalogue's sentence
// whose {what} takes what follows the prefix.
struct Reason {
    std::string_view english;
    text::Source sentence;
};
constexpr std::array kReasons{
    Reason{"unknown control: ", "неизвестный элемент окна: {what}"},
    Reason{"unknown command: ", "неизвестная команда: {what}"},
    Reason{"unknown key name: ", "неизвестная клавиша: {what}"},
    Reason{"unknown key: ", "неизвестное значение: {what}"},
    Reason{"unknown language: ", "неизвестный язык: {what}"},
    Reason{"missing argument: ", "не хватает слова: {what}"},
    Reason{"too many arguments: ", "лишние слова: {what}"},
    Reason{"bad number: ", "неверное число: {what}"},
};

}  // namespace

// Each level by its word, named as the desktop's game menu names it.
std::string pageWordsJson(text::Language language) {
    std::string out = "{";
    const auto add = [&out](std::string_view key, std::string_view word) {
        if (out.size() > 1) out += ',';
        jsonString(out, key);
        out += ':';
        jsonString(out, withoutAccessKey(word));
    };
    for (const Word& w : kWords) add(w.key, text::tr(language, w.text));
    for (const game::LevelRow& row : game::kLevels) add(row.word, text::translate(language, row.menu));
    out += '}';
    return out;
}

std::string pageWord(text::Language language, std::string_view key) {
    for (const Word& w : kWords)
        if (w.key == key) return withoutAccessKey(text::tr(language, w.text));
    for (const game::LevelRow& row : game::kLevels)
        if (row.word == key) return withoutAccessKey(text::translate(language, row.menu));
    return {};
}

std::string journalReason(text::Language l, std::string_view english) {
    constexpr std::string_view line = "line ";
    if (english.starts_with(line)) {
        const std::size_t colon = english.find(": ");
        if (colon != std::string_view::npos) {
            const std::string_view number = english.substr(line.size(), colon - line.size());
            return text::say(l, "строка {line}: {reason}",
                             {{"line", number}, {"reason", journalReason(l, english.substr(colon + 2))}});
        }
    }
    constexpr std::string_view differs = "it does not reproduce: ";
    if (english.starts_with(differs))
        return text::say(l, "она играется иначе: {reason}", {{"reason", journalReason(l, english.substr(differs.size()))}});
    if (english == "it holds no action of a game") return std::string(text::tr(l, "в ней нет ни одного действия игры"));
    if (english == "the window is closed") return std::string(text::tr(l, "окно закрыто"));
    for (const Reason& r : kReasons)
        if (english.starts_with(r.english)) return text::say(l, r.sentence, {{"what", english.substr(r.english.size())}});
    // An expectation that did not hold: "KEY: expected VALUE, got ACTUAL".
    const std::size_t expected = english.find(": expected ");
    const std::size_t got = english.rfind(", got ");
    if (expected != std::string_view::npos && got != std::string_view::npos && got > expected)
        return text::say(l, "{what}: ожидалось {expected}, получилось {actual}",
                         {{"what", english.substr(0, expected)},
                          {"expected", english.substr(expected + 11, got - expected - 11)},
                          {"actual", english.substr(got + 6)}});
    return std::string(english);
}

}  // namespace web
