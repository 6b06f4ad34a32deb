// Why a connection ends, in words both sides show alike: the fixed reasons of the
// catalogue, and what a peer sent, cut short and shown as plain characters.
#include <string>
#include <string_view>

#include "journal/journal.h"
#include "net/session.h"
#include "text/catalogue.h"

namespace net {

namespace reasons {

// Each fixed reason is a text of the catalogue.
static_assert(text::indexOf(kOpponentLeft) < text::catalogue.size() && text::indexOf(kDropped) < text::catalogue.size() &&
              text::indexOf(kDesync) < text::catalogue.size() && text::indexOf(kTooLong) < text::catalogue.size() &&
              text::indexOf(kBusy) < text::catalogue.size() && text::indexOf(kNotReading) < text::catalogue.size() &&
              text::indexOf(kUnconfirmed) < text::catalogue.size() &&
              text::indexOf(kHeldForAnother) < text::catalogue.size() &&
              text::indexOf(kNoCode) < text::catalogue.size());

std::string shown(const char* reason, Language language) {
    return std::string(text::translate(language, reason));
}
std::string silent(int seconds, Language language) {
    return text::say(language, "соперник не отвечает уже {seconds} с", {{"seconds", std::to_string(seconds)}});
}
std::string notBack(int seconds, Language language) {
    return text::say(language, "соперник не вернулся за {seconds} с", {{"seconds", std::to_string(seconds)}});
}
std::string badVersion(int theirs, Language language) {
    // The side with the older version is told that it is the one to update.
    return text::say(language,
                     theirs < kProtocolVersion
                         ? text::Source("у соперника старая версия сетевой игры ({theirs}, у нас {ours}): ему нужно обновить игру")
                         : text::Source("у соперника новая версия сетевой игры ({theirs}, у нас {ours}): нужно обновить игру"),
                     {{"theirs", std::to_string(theirs)}, {"ours", std::to_string(kProtocolVersion)}});
}
static std::string_view languageName(Language named, Language language) {
    return text::tr(language, named == Language::English ? text::Source("английском") : text::Source("русском"));
}
std::string otherLanguage(Language host, Language guest, Language language) {
    return text::say(language,
                     "хозяин играет на {host}, гость — на {guest}: играть можно только на одном языке (--language)",
                     {{"host", languageName(host, language)}, {"guest", languageName(guest, language)}});
}
// A character that would act instead of showing: the C0 and C1 controls, DEL,
// and the marks that reorder or hide text (bidi embeddings, overrides, isolates,
// the directional marks, the line and paragraph separators).
static bool actsOnText(std::string_view c) {
    const auto b = [&c](std::size_t i) { return static_cast<unsigned char>(c[i]); };
    switch (c.size()) {
        case 1: return b(0) < 0x20 || b(0) == 0x7F;
        case 2:
            return (b(0) == 0xC2 && b(1) < 0xA0) ||   // U+0080..U+009F
                   (b(0) == 0xD8 && b(1) == 0x9C);    // U+061C
        case 3:
            if (b(0) == 0xE2 && b(1) == 0x80)
                return (b(2) >= 0x8E && b(2) <= 0x8F) ||  // U+200E, U+200F
                       (b(2) >= 0xA8 && b(2) <= 0xAE);    // U+2028..U+202E
            if (b(0) == 0xE2 && b(1) == 0x81) return b(2) >= 0xA6 && b(2) <= 0xA9;  // U+2066..U+2069
            return false;
        default: return false;
    }
}

// What comes from the network is cut short and shown as plain characters on one
// line: control characters, marks that reorder text, and broken UTF-8 become '?'.
static std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 60;  // characters
    std::string out;
    std::size_t shown = 0;
    while (!text.empty() && shown < kShown) {
        const std::size_t n = journal::characterLength(text);
        if (n == 0 || actsOnText(text.substr(0, n))) {
            out += '?';  // one for a whole character, one for each stray byte
            text.remove_prefix(n == 0 ? 1 : n);
        } else {
            out.append(text.substr(0, n));
            text.remove_prefix(n);
        }
        ++shown;
    }
    if (!text.empty()) out += "…";
    return out;
}
std::string badLine(std::string_view line, Language language) {
    return text::say(language, "от соперника пришла непонятная строка: {line}", {{"line", quoted(line)}});
}
std::string notAllowed(std::string_view command, Language language) {
    return text::say(language, "соперник прислал недопустимую команду: {command}", {{"command", quoted(command)}});
}
std::string outOfTurn(std::string_view line, Language language) {
    return text::say(language, "соперник сделал ход не в свою очередь: {line}", {{"line", quoted(line)}});
}
std::string theirFault(std::string_view reason, Language language) {
    // The host's timeout speaks of us as the one who went quiet: the guest is told so plainly.
    const std::string_view timeout = text::tr(language, "соперник не отвечает уже {seconds} с");
    const std::size_t at = timeout.find("{seconds}");
    const std::string_view before = timeout.substr(0, at), after = timeout.substr(at + 9);
    if (reason.size() > before.size() + after.size() && reason.starts_with(before) && reason.ends_with(after)) {
        const std::string_view seconds = reason.substr(before.size(), reason.size() - before.size() - after.size());
        if (seconds.size() <= 6 && seconds.find_first_not_of("0123456789") == std::string_view::npos)
            return text::say(language, "связь прервалась: соперник не получал от вас ответа {seconds} с",
                             {{"seconds", seconds}});
    }
    return text::say(language, "соперник закрыл соединение, у него: {reason}", {{"reason", quoted(reason)}});
}

}  // namespace reasons

}  // namespace net
