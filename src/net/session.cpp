// The rules of the connection: who may do what, in which order, and what ends it.
#include "net/session.h"

#include <algorithm>
#include <array>

namespace net {

namespace reasons {

std::string silent(int seconds) {
    return "соперник не отвечает уже " + std::to_string(seconds) + " с";
}
std::string badVersion(int theirs) {
    return "у соперника другая версия сетевой игры (" + std::to_string(theirs) + ", у нас " +
           std::to_string(kProtocolVersion) + ")";
}
// The length of the UTF-8 character at the start of text, 0 when it is not one.
static std::size_t characterLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > text.size() || (n == 2 && lead < 0xC2)) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(i) >> 6) != 0x2) return 0;
    return n;
}

// What comes from the network is cut short and shown as plain characters on one
// line: control characters and broken UTF-8 become '?'.
static std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 60;  // characters
    std::string out;
    std::size_t shown = 0;
    while (!text.empty() && shown < kShown) {
        const std::size_t n = characterLength(text);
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
std::string badLine(std::string_view line) {
    return "от соперника пришла непонятная строка: " + quoted(line);
}
std::string notAllowed(std::string_view command) {
    return "соперник прислал недопустимую команду: " + quoted(command);
}
std::string outOfTurn(std::string_view line) {
    return "соперник сделал ход не в свою очередь: " + quoted(line);
}
std::string theirFault(std::string_view reason) {
    return "соперник закрыл соединение, у него: " + quoted(reason);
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
    send(hello());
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
                finish({reasons::kOpponentLeft, false, true});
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
    if (line.size() > kMaxLineBytes) return fail(reasons::kTooLong);
    const auto m = parse(line);
    if (!greeted_) {
        if (!m || m->type != Message::Type::Hello) return fail(reasons::badLine(line));
        if (m->version != kProtocolVersion) return fail(reasons::badVersion(m->version));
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
        return fail(runnerCommand(command) ? reasons::notAllowed(command) : reasons::badLine(line));
    }
    if (m->type == Message::Type::Ping) return;
    if (m->type == Message::Type::Bye) {
        if (m->reason.empty()) return finish({reasons::kOpponentLeft, true});
        return finish({reasons::theirFault(m->reason)});
    }
    if (side_ == Side::Host)
        receivedByHost(*m, line);
    else
        receivedByGuest(*m, line);
}

void Session::receivedByHost(const Message& m, std::string_view line) {
    switch (m.type) {
        case Message::Type::Digest:
            if (expected_.empty()) return fail(reasons::badLine(line));
            if (expected_.front() != m.digest) return fail(reasons::kDesync);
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
                    return fail(reasons::outOfTurn(line));
                default: return fail(reasons::notAllowed(line));
            }
        }
        default: return fail(reasons::notAllowed(commandOf(line)));
    }
}

void Session::receivedByGuest(const Message& m, std::string_view line) {
    switch (m.type) {
        case Message::Type::Clock: step_.clock = m.clock; return;
        case Message::Type::Draws:
            if (step_.draws.size() + m.draws.size() > kMaxDrawsPerAction) return fail(reasons::badLine(line));
            step_.draws.insert(step_.draws.end(), m.draws.begin(), m.draws.end());
            return;
        case Message::Type::Action: {
            const Step step = std::move(step_);
            step_ = {};
            if (!table_.applyExact(step, m.action)) return fail(reasons::kDesync);
            return;
        }
        case Message::Type::Digest:
            if (table_.digest() != m.digest) return fail(reasons::kDesync);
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
        default: return fail(reasons::notAllowed(commandOf(line)));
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
