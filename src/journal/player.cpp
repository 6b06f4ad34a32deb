// Playing one entry of a journal.
#include "journal/player.h"

#include <ostream>

#include "journal/state_report.h"

namespace journal {

// Plays journal entries one at a time and turns what goes wrong into an exit status with a reason.
// play deals with the entries that script the services or choose language and level, and hands the
// rest to act for the user's actions or to query for output and expectations. All of them report
// trouble by throwing, so a failed entry ends at once. The caller passes the caught exception to
// failureOf, which sorts it by type.
Failure failureOf(std::exception_ptr error) {
    try {
        // Rethrowing lets the catch clauses pick the type; error must hold an exception, since
        // rethrowing a null pointer is undefined. Mismatch and BadEntry have no base class, so
        // without clauses of their own they would fall to the catch-all and lose their reason.
        std::rethrow_exception(error);
    } catch (const Mismatch& e) {
        return {1, e.reason};
    } catch (const SyntaxError& e) {
        return {2, e.reason};
    } catch (const BadEntry& e) {
        return {2, e.reason};
    } catch (const platform::NoDrawQueued& e) {
        return {2, std::string(e.what()) + " (queue values with draws or set a sequence with random)"};
    } catch (const std::exception& e) {
        // In the game the toolkit's error box would show it; a journal cannot go on.
        return {2, std::string("a handler raised an error: ") + e.what()};
    } catch (...) {
        return {2, "a handler raised an error"};
    }
}

ui::Control& Player::control(const std::string& name) const {
    ui::Control* c = form_.find(name);
    if (!c) throw BadEntry{"unknown control: " + name};
    return *c;
}

void Player::play(const Entry& e, std::ostream& out) {
    const bool first = !started_;
    started_ = true;
    switch (e.command) {
        case Command::Draws:
            for (const auto v : e.draws) random_.queue(v);
            return;
        case Command::Random: random_.fallback(static_cast<std::uint32_t>(e.number)); return;
        case Command::Clock: clock_.set(e.number); return;
        case Command::Language: {
            if (!first) throw BadEntry{"language: only as the first command"};
            const auto language = text::fromCode(e.name);
            if (!language)
                throw BadEntry{"unknown language: " + e.name + " (" + text::codeList() + ")"};
            useLanguage_(*language);
            return;
        }
        case Command::Computer: {
            if (form_.closed()) throw BadEntry{"the window is closed"};
            if (!useComputer_) throw BadEntry{"computer: no single-player game here"};
            const std::string choice = e.number != 0 ? e.name + " " + std::to_string(e.number) : e.name;
            if (auto refused = useComputer_(choice)) throw BadEntry{*refused};
            return;
        }
        case Command::AgreedDraw: {
            if (form_.closed()) throw BadEntry{"the window is closed"};
            if (!agreeDraw_) throw BadEntry{"agreed-draw: no draw can be agreed here"};
            if (auto refused = agreeDraw_()) throw BadEntry{*refused};
            return;
        }
        default: break;
    }
    if (isAction(e.command))
        act(e);
    else
        query(e, out);
}

namespace {

// Why the runner refuses an action, in its own words.
std::string refusalText(const ui::Reach& r, const ui::Action& a) {
    switch (r.refusal) {
        case ui::Refusal::None: break;
        case ui::Refusal::Closed: return "the window is closed";
        case ui::Refusal::UnknownControl: return "unknown control: " + a.control;
        case ui::Refusal::Hidden: return a.control + " is hidden";
        case ui::Refusal::NoSuchItem:
            // The cast is unchecked, so NoSuchItem must come with r.control pointing at a radio
            // group. Index 5 in a group of three items reads "has no item 5 (it has 3)".
            return a.control + " has no item " + std::to_string(a.index) + " (it has " +
                   std::to_string(static_cast<const ui::RadioGroup*>(r.control)->items().size()) + ")";
        case ui::Refusal::NoKeyTarget: return "unknown key name: " + a.text + " (only Escape)";
        case ui::Refusal::WrongKind:
            switch (a.kind) {
                case ui::Action::Kind::Press: return a.control + " has no click handler";
                case ui::Action::Kind::Type: return a.control + " is not an edit";
                case ui::Action::Kind::Select: return a.control + " is not a radio group";
                default: return a.control + " is not a button or link";
            }
    }
    return {};
}

}  // namespace

void Player::act(const Entry& e) {
    const ui::Action& action = e.action;
    // The queries still answer from the state the window closed with; actions cannot.
    if (form_.closed()) throw BadEntry{"the window is closed"};
    // A journal writes a battle key as the click it stands for: Esc is its only key.
    if (action.kind == ui::Action::Kind::Key)
        throw BadEntry{"unknown key name: " + action.text + " (only Escape)"};
    // As the window does: typing is cut to what the field holds, a choice runs
    // the group's handler, so a recorded action plays the same.
    const ui::Reach r = ui::reachable(form_, action);
    // Thrown before ui::run, so a refused action has changed nothing.
    if (!r) throw BadEntry{refusalText(r, action)};
    ui::run(form_, action, r);
}

void Player::query(const Entry& e, std::ostream& out) const {
    switch (e.command) {
        case Command::Expect: {
            const auto actual = reportValue(form_, state_, random_.seeds(), e.name);
            // An unknown key is a bad entry and ends with status 2; a known key with another value
            // is a Mismatch and ends with status 1.
            if (!actual) throw BadEntry{"unknown key: " + e.name};
            // The raw values are compared; escaping is only for the message.
            if (*actual != e.text)
                throw Mismatch{e.name + ": expected " + e.written + ", got " + escapeValue(*actual)};
            return;
        }
        case Command::Show:
            // The window's own name is tried first, because control() looks only among what the
            // form finds and throws for the rest.
            if (e.name == form_.name())
                printForm(out, form_);
            else
                printControl(out, control(e.name));
            return;
        case Command::State: printState(out, state_); return;
        case Command::Screen: out << "visible=" << visibleNames(form_) << '\n'; return;
        case Command::Shell:
            for (const auto& r : shell_.requests())
                out << "shell=open " << escapeValue(r.address) << ' '
                    << platform::showCommandName(r.show) << '\n';
            return;
        case Command::Seeds: out << "seeds=" << seedList(random_.seeds()) << '\n'; return;
        default: return;
    }
}

}  // namespace journal
