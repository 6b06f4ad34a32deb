// The rules of the connection: who may do what, in which order, and what ends it.
#include "net/session.h"

#include <algorithm>
#include <array>

#include "journal/journal.h"
#include "text/catalogue.h"

namespace net {

namespace reasons {

// Each fixed reason is a text of the catalogue.
static_assert(text::indexOf(kOpponentLeft) < text::catalogue.size() && text::indexOf(kDropped) < text::catalogue.size() &&
              text::indexOf(kDesync) < text::catalogue.size() && text::indexOf(kTooLong) < text::catalogue.size() &&
              text::indexOf(kBusy) < text::catalogue.size());

std::string shown(const char* reason, Language language) {
    return std::string(text::translate(language, reason));
}
std::string silent(int seconds, Language language) {
    return text::say(language, "соперник не отвечает уже {seconds} с", {{"seconds", std::to_string(seconds)}});
}
std::string badVersion(int theirs, Language language) {
    return text::say(language, "у соперника другая версия сетевой игры ({theirs}, у нас {ours})",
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
// What comes from the network is cut short and shown as plain characters on one
// line: control characters and broken UTF-8 become '?'.
static std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 60;  // characters
    std::string out;
    std::size_t shown = 0;
    while (!text.empty() && shown < kShown) {
        const std::size_t n = journal::characterLength(text);
        if (n == 0 || static_cast<unsigned char>(text[0]) < 0x20 || text[0] == 0x7F) {
            out += '?';
            text.remove_prefix(1);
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

namespace {

// The runner's commands a guest never sends: naming them tells a foreign client
// from plain garbage.
bool runnerCommand(std::string_view command) {
    static constexpr std::array<std::string_view, 13> known = {
        "press", "expect", "draws", "clock",  "random", "language", "close",
        "show",  "state",  "screen", "shell", "seeds",  "hello"};
    for (auto k : known)
        if (command == k) return true;
    return false;
}

}  // namespace

void Digest::add(std::string_view text) {
    // The length first, so that "ab","c" and "a","bc" differ.
    const std::uint64_t n = text.size();
    for (int shift = 0; shift < 64; shift += 8) {
        value_ ^= (n >> shift) & 0xFF;
        value_ *= 1099511628211ull;
    }
    for (unsigned char c : text) {
        value_ ^= c;
        value_ *= 1099511628211ull;
    }
}

void Session::start(Link& link) {
    link_ = &link;
    greeted_ = false;
    expected_.clear();
    step_ = {};
    awaiting_ = false;
    waiting_.clear();
    send(hello(language_));
}

void Session::send(const Message& m) {
    if (link_) link_->send(format(m));
}

void Session::sendDigest() {
    const std::uint64_t d = table_.digest();
    expected_.push_back(d);
    send(digestOf(d));
}

bool Session::local(const ui::Action& done) {
    const ui::Action a = table_.normalize(done);
    switch (table_.reach(a)) {
        case Table::Reach::Nothing: return false;
        case Table::Reach::LocalOnly: table_.applyLocal(a); return true;
        case Table::Reach::Leaves:
            if (link_) {
                send(bye());
                finish({reasons::shown(reasons::kOpponentLeft, language_), false, true});
            }
            table_.applyLocal(a);
            return true;
        case Table::Reach::Shared: break;
    }
    if (!link_) {
        if (side_ == Side::Host) return applyOnHost(a);
        return table_.applyLive(a).has_value();
    }
    if (!greeted_) {
        // A host plays on while the guest says hello; the guest joins where it stands.
        return side_ == Side::Host && applyOnHost(a);
    }
    if (!table_.permits(side_, a)) return false;
    if (side_ == Side::Host) return applyOnHost(a);
    if (awaiting_) {
        // The user goes on while the host answers: the actions follow, one an
        // answer, each checked again on the state it will meet. Typing into the
        // same field keeps its latest text only.
        if (!waiting_.empty() && a.kind == ui::Action::Kind::Type && waiting_.back().kind == a.kind &&
            waiting_.back().control == a.control) {
            waiting_.back() = a;
            return true;
        }
        if (waiting_.size() >= kMaxWaitingActions) return false;
        waiting_.push_back(a);
        return true;
    }
    send(actionOf(a));
    lastSent_ = a;
    awaiting_ = true;
    return true;
}

bool Session::applyOnHost(const ui::Action& a) {
    if (!sendable(a)) return false;
    const auto step = table_.applyLive(a);
    if (!step) return false;
    std::vector<Message> lines;
    if (step->clock && step->clock != lastClock_) {
        lines.push_back(clockAt(*step->clock));
        lastClock_ = step->clock;
    }
    if (!step->draws.empty()) lines.push_back(drawsOf(step->draws));
    lines.push_back(actionOf(a));
    for (const Message& m : lines) {
        history_.push_back(format(m));
        if (connected()) send(m);
    }
    if (connected()) sendDigest();
    return true;
}

void Session::received(std::string_view line) {
    if (!link_) return;
    if (line.size() > kMaxLineBytes) return fail(reasons::shown(reasons::kTooLong, language_));
    const auto m = parse(line);
    if (!greeted_) {
        if (!m || m->type != Message::Type::Hello) return fail(reasons::badLine(line, language_));
        if (m->version != kProtocolVersion) return fail(reasons::badVersion(m->version, language_));
        const auto theirs = text::fromCode(m->language);
        if (!theirs) return fail(reasons::badLine(line, language_));
        if (*theirs != language_) {
            const bool host = side_ == Side::Host;
            return fail(reasons::otherLanguage(host ? language_ : *theirs, host ? *theirs : language_, language_));
        }
        greeted_ = true;
        if (side_ == Side::Host) {
            for (const std::string& h : history_) link_->send(h);
            sendDigest();
        }
        if (joined_) joined_();
        return;
    }
    if (!m) {
        const auto command = commandOf(line);
        return fail(runnerCommand(command) ? reasons::notAllowed(command, language_) : reasons::badLine(line, language_));
    }
    if (m->type == Message::Type::Ping) return;
    if (m->type == Message::Type::Bye) {
        if (m->reason.empty()) return finish({reasons::shown(reasons::kOpponentLeft, language_), true});
        return finish({reasons::theirFault(m->reason, language_)});
    }
    if (side_ == Side::Host)
        receivedByHost(*m, line);
    else
        receivedByGuest(*m, line);
}

void Session::receivedByHost(const Message& m, std::string_view line) {
    switch (m.type) {
        case Message::Type::Digest:
            if (expected_.empty()) return fail(reasons::badLine(line, language_));
            if (expected_.front() != m.digest) return fail(reasons::shown(reasons::kDesync, language_));
            expected_.pop_front();
            return;
        case Message::Type::Action: {
            // An action the guest chose before it saw our last steps is taken if it is
            // still its to take, and refused otherwise: both clicked at the same moment.
            // One it chose on the state we stand on must be allowed.
            const bool stale = !expected_.empty();
            const ui::Action a = table_.normalize(m.action);
            switch (table_.reach(a)) {
                case Table::Reach::Nothing: return send(refused());
                case Table::Reach::Shared:
                    if (table_.permits(Side::Guest, a) && applyOnHost(a)) return;
                    if (stale) return send(refused());
                    return fail(reasons::outOfTurn(line, language_));
                default: return fail(reasons::notAllowed(line, language_));
            }
        }
        default: return fail(reasons::notAllowed(commandOf(line), language_));
    }
}

void Session::receivedByGuest(const Message& m, std::string_view line) {
    switch (m.type) {
        case Message::Type::Clock: step_.clock = m.clock; return;
        case Message::Type::Draws:
            if (step_.draws.size() + m.draws.size() > kMaxDrawsPerAction) return fail(reasons::badLine(line, language_));
            step_.draws.insert(step_.draws.end(), m.draws.begin(), m.draws.end());
            return;
        case Message::Type::Action: {
            const Step step = std::move(step_);
            step_ = {};
            if (!table_.applyExact(step, m.action)) return fail(reasons::shown(reasons::kDesync, language_));
            return;
        }
        case Message::Type::Digest:
            if (table_.digest() != m.digest) return fail(reasons::shown(reasons::kDesync, language_));
            send(digestOf(m.digest));
            awaiting_ = false;
            return sendWaiting();
        case Message::Type::Refused: {
            // Typing met a step of the host's: it is sent again on the state that
            // follows, unless newer typing into the field replaces it.
            awaiting_ = false;
            const bool newer = std::any_of(waiting_.begin(), waiting_.end(), [this](const ui::Action& w) {
                return w.kind == ui::Action::Kind::Type && w.control == lastSent_.control;
            });
            if (lastSent_.kind == ui::Action::Kind::Type && !newer) waiting_.push_front(lastSent_);
            return sendWaiting();
        }
        default: return fail(reasons::notAllowed(commandOf(line), language_));
    }
}

void Session::sendWaiting() {
    while (!awaiting_ && !waiting_.empty() && connected()) {
        const ui::Action a = std::move(waiting_.front());
        waiting_.pop_front();
        if (!table_.permits(side_, a)) continue;  // the state it was meant for is gone
        send(actionOf(a));
        lastSent_ = a;
        awaiting_ = true;
    }
}

void Session::lost(const std::string& reason) {
    if (!link_) return;
    fail(reason);
}

void Session::fail(const std::string& reason) {
    if (!link_) return;
    send(bye(reason));
    finish({reason});
}

void Session::finish(const Ending& ending) {
    Link* link = link_;
    link_ = nullptr;
    greeted_ = false;
    expected_.clear();
    step_ = {};
    awaiting_ = false;
    waiting_.clear();
    if (link) link->hangUp();
    if (ended_) ended_(ending);
}

}  // namespace net
