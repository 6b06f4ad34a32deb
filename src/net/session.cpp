// The rules of the connection: who may do what, in which order, and what ends it.
#include "net/session.h"

#include <algorithm>
#include <array>
#include <random>


namespace net {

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

// A place's token: 128 bits from the system's entropy, never from the game's
// generator (it must not be guessed, and it draws nothing the game would).
std::string freshToken() {
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t v = entropy();
        for (int shift = 28; shift >= 0; shift -= 4) token += kHex[(v >> shift) & 0xF];
    }
    return token;
}

}  // namespace

void Digest::add(std::string_view text) {
    // The length first, so that "ab","c" and "a","bc" differ.
    const std::uint64_t n = text.size();
    for (int shift = 0; shift < 64; shift += 8) {
        value_ ^= (n >> shift) & 0xFF;
        value_ *= 1099511628211ull;
    }
    for (const char c : text) {
        value_ ^= static_cast<unsigned char>(c);
        value_ *= 1099511628211ull;
    }
}

void Session::start(Link& link, bool helloSent) {
    link_ = &link;
    greeted_ = false;
    expected_.clear();
    sentHistory_ = 0;
    sendingHistory_ = false;
    awaiting_ = false;
    waiting_.clear();
    confirmedOnce_ = false;
    const bool resuming = side_ == Side::Guest && holding_ && !token_.empty();
    if (!resuming) {
        // A new game from the start: what a step had gathered belongs to no one.
        step_ = {};
        received_ = 0;
    }
    if (helloSent) return;
    Message h = hello(language_);
    if (side_ == Side::Guest) h.code = code_;
    if (resuming) {
        // The half-gathered step stays: the host goes on from the line after it.
        h.token = token_;
        h.resumeFrom = received_;
    }
    send(h);
}

bool Session::admits(const Message& h) const {
    if (side_ != Side::Host || h.type != Message::Type::Hello) return false;
    return h.version != kProtocolVersion || code_.empty() || h.code == code_;
}

bool Session::resumes(const Message& h) const {
    return side_ == Side::Host && holding_ && h.type == Message::Type::Hello && !h.token.empty() &&
           h.token == token_ && h.resumeFrom && *h.resumeFrom <= history_.size();
}

int Session::holdSecondsLeft() const {
    if (!holding_) return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(holdUntil_ - now_()).count();
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

void Session::dropped(const std::string& reason) {
    if (!connected() || holding_ || (side_ == Side::Host && !guestMoved_)) return lost(reason);
    Link* link = link_;
    link_ = nullptr;
    greeted_ = false;
    expected_.clear();
    sendingHistory_ = false;
    awaiting_ = false;
    waiting_.clear();
    holding_ = true;
    holdReason_ = reason;
    holdUntil_ = now_() + holdTime_;
    if (link) link->hangUp();
}

void Session::tick() {
    if (!holding_ || now_() < holdUntil_) return;
    const std::string reason = side_ == Side::Host
                                   ? reasons::notBack(static_cast<int>(holdTime_.count()), language_)
                                   : holdReason_;
    holding_ = false;
    Ending ending{reason};
    ending.greeted = true;
    if (ended_) ended_(ending);
}

void Session::giveUp() {
    if (!holding_) return;
    if (link_) {
        send(bye());
        Link* link = link_;
        link_ = nullptr;
        link->hangUp();
    }
    holding_ = false;
    Ending ending{holdReason_};
    ending.greeted = true;
    if (ended_) ended_(ending);
}

bool Session::catchingUp() const {
    if (!connected()) return false;
    return side_ == Side::Host ? sendingHistory_ : !confirmedOnce_;
}

bool Session::sendHistory(std::size_t lines) {
    if (!connected() || !sendingHistory_) return true;
    const std::size_t end = std::min(history_.size(), sentHistory_ + lines);
    for (; sentHistory_ < end; ++sentHistory_) link_->send(history_[sentHistory_]);
    if (sentHistory_ < history_.size()) return false;
    // The steps taken while it went are in the history too: one digest covers all.
    sendingHistory_ = false;
    sendDigest();
    return true;
}

void Session::send(const Message& m) {
    if (link_) link_->send(format(m));
}

void Session::sendDigest() {
    // A guest that confirms nothing is let go before what it owes grows without end.
    if (expected_.size() >= kMaxUnconfirmed) return fail(reasons::shown(reasons::kUnconfirmed, language_));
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
    if (joining_ && side_ == Side::Guest && !greeted_) return false;
    if (holding_) {
        // The place is kept: the host plays its own part only, the guest waits.
        if (side_ == Side::Guest || !table_.permits(side_, a)) return false;
        return applyOnHost(a);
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
    record(lines);
    return true;
}

void Session::record(const std::vector<Message>& lines) {
    // While the history goes out these lines follow it in their turn.
    const bool live = connected() && !sendingHistory_;
    for (const Message& m : lines) {
        history_.push_back(format(m));
        if (live) send(m);
    }
    if (live) {
        sentHistory_ = history_.size();
        sendDigest();
    }
}

bool Session::chooseComputer(const std::string& level) {
    if (side_ != Side::Host) return false;
    const Message m = computerLevel(level);
    if (!parse(format(m)) || !table_.useComputer(level)) return false;
    record({m});
    return true;
}

void Session::received(std::string_view line) {
    if (!link_) return;
    if (line.size() > kMaxLineBytes) return fail(reasons::shown(reasons::kTooLong, language_));
    const auto m = parse(line);
    if (!greeted_ && holding_ && side_ == Side::Guest && (!m || m->type != Message::Type::Hello)) {
        // Coming back too soon (the host has not seen the old link go, and says it is
        // busy): this try ends quietly and the next one follows while the hold lasts.
        Link* link = link_;
        link_ = nullptr;
        link->hangUp();
        return;
    }
    if (!greeted_) {
        if (!m || m->type != Message::Type::Hello) return fail(reasons::badLine(line, language_));
        if (m->version != kProtocolVersion) return fail(reasons::badVersion(m->version, language_));
        const auto theirs = text::fromCode(m->language);
        if (!theirs) return fail(reasons::badLine(line, language_));
        if (*theirs != language_) {
            const bool host = side_ == Side::Host;
            return fail(reasons::otherLanguage(host ? language_ : *theirs, host ? *theirs : language_, language_));
        }
        // A hello without the code is a stranger's: let go unanswered, as before any hello.
        if (side_ == Side::Host && !admits(*m)) return finish({reasons::shown(reasons::kNoCode, language_)});
        greeted_ = true;
        if (side_ == Side::Host) {
            // A guest that comes back to its held place goes on from where it stood.
            const bool back = resumes(*m);
            holding_ = false;
            if (!back) {
                token_ = tokenSource_ ? tokenSource_() : freshToken();
                guestMoved_ = false;
            }
            send(seat(token_));
            sendingHistory_ = true;
            sentHistory_ = back ? *m->resumeFrom : 0;
            if (!pump_) sendHistory(history_.size());
        } else {
            holding_ = false;
        }
        if (joined_) joined_();
        if (side_ == Side::Host && pump_ && link_) pump_();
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
            // An action chosen before the guest stood where we stand (the history
            // still going, or many steps unconfirmed) is refused, as the guest's own
            // queue refuses past its limit: what a guest may pile up here is bounded.
            if (sendingHistory_ || expected_.size() >= kMaxUnconfirmedForActions) return send(refused());
            // An action the guest chose before it saw our last steps is taken if it is
            // still its to take, and refused otherwise: both clicked at the same moment.
            // One it chose on the state we stand on must be allowed.
            const bool stale = !expected_.empty();
            const ui::Action a = table_.normalize(m.action);
            switch (table_.reach(a)) {
                case Table::Reach::Nothing: return send(refused());
                case Table::Reach::Shared:
                    if (table_.permits(Side::Guest, a) && applyOnHost(a)) {
                        guestMoved_ = true;
                        return;
                    }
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
        case Message::Type::Seat: token_ = m.token; return;
        case Message::Type::Clock:
            ++received_;
            step_.clock = m.clock;
            return;
        case Message::Type::Draws:
            if (step_.draws.size() + m.draws.size() > kMaxDrawsPerAction) return fail(reasons::badLine(line, language_));
            ++received_;
            step_.draws.insert(step_.draws.end(), m.draws.begin(), m.draws.end());
            return;
        case Message::Type::Computer:
            // Between two steps, where the host chose it on its main menu, never inside one.
            if (step_.clock || !step_.draws.empty()) return fail(reasons::badLine(line, language_));
            ++received_;
            if (!table_.useComputer(m.level)) return fail(reasons::badLine(line, language_));
            return;
        case Message::Type::Action: {
            ++received_;
            const Step step = std::move(step_);
            step_ = {};
            if (!table_.applyExact(step, m.action)) return fail(reasons::shown(reasons::kDesync, language_));
            return;
        }
        case Message::Type::Digest:
            if (table_.digest() != m.digest) return fail(reasons::shown(reasons::kDesync, language_));
            confirmedOnce_ = true;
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

void Session::leave() {
    if (!link_) return;
    send(bye());
    finish({reasons::shown(reasons::kOpponentLeft, language_), false, true});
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

void Session::finish(const Ending& how) {
    Ending ending = how;
    ending.greeted = greeted_ || holding_;
    holding_ = false;
    Link* link = link_;
    link_ = nullptr;
    greeted_ = false;
    expected_.clear();
    sendingHistory_ = false;
    sentHistory_ = 0;
    step_ = {};
    awaiting_ = false;
    waiting_.clear();
    if (link) link->hangUp();
    if (ended_) ended_(ending);
}

}  // namespace net
