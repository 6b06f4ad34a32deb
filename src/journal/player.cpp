// Playing one entry of a journal.
#include "journal/player.h"

#include <ostream>

#include "journal/state_report.h"

namespace journal {

Failure failureOf(std::exception_ptr error) {
    try {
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
            if (auto refused = useComputer_(e.name)) throw BadEntry{*refused};
            return;
        }
        default: break;
    }
    if (isAction(e.command))
        act(e);
    else
        query(e, out);
}

void Player::act(const Entry& e) {
    // The queries still answer from the state the window closed with; actions cannot.
    if (form_.closed()) throw BadEntry{"the window is closed"};
    auto userReaches = [](const ui::Control& c) {
        if (!c.visible()) throw BadEntry{c.name() + " is hidden"};
    };
    switch (e.command) {
        case Command::Click: {
            ui::Control& c = control(e.name);
            if (c.kind() != ui::Kind::Button && c.kind() != ui::Kind::LinkText)
                throw BadEntry{c.name() + " is not a button or link"};
            userReaches(c);
            c.click();
            return;
        }
        case Command::Press: {
            ui::Control& c = control(e.name);
            if (!c.hasClickHandler()) throw BadEntry{c.name() + " has no click handler"};
            c.click();
            return;
        }
        case Command::Type: {
            ui::Control& c = control(e.name);
            if (c.kind() != ui::Kind::Edit) throw BadEntry{c.name() + " is not an edit"};
            userReaches(c);
            // As typed by a user: cut to what the field holds.
            static_cast<ui::Edit&>(c).type(e.text);
            return;
        }
        case Command::Select: {
            ui::Control& c = control(e.name);
            if (c.kind() != ui::Kind::RadioGroup) throw BadEntry{c.name() + " is not a radio group"};
            userReaches(c);
            auto& group = static_cast<ui::RadioGroup&>(c);
            const auto count = static_cast<std::int64_t>(group.items().size());
            if (e.number >= count)
                throw BadEntry{c.name() + " has no item " + std::to_string(e.number) + " (it has " +
                               std::to_string(count) + ")"};
            group.setIndex(static_cast<int>(e.number));
            // As the window does after a user's choice, so a recorded choice plays the same.
            group.click();
            return;
        }
        case Command::Key:
            if (e.name != "Escape")
                throw BadEntry{"unknown key name: " + e.name + " (only Escape)"};
            form_.pressEscape();
            return;
        case Command::Close: form_.close(); return;
        default: return;
    }
}

void Player::query(const Entry& e, std::ostream& out) const {
    switch (e.command) {
        case Command::Expect: {
            const auto actual = reportValue(form_, state_, random_.seeds(), e.name);
            if (!actual) throw BadEntry{"unknown key: " + e.name};
            if (*actual != e.text)
                throw Mismatch{e.name + ": expected " + e.written + ", got " + escapeValue(*actual)};
            return;
        }
        case Command::Show:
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
