// The bridge between the web page and the game: the page draws the window from
// the control model that these functions hand it as JSON, sends back the user's
// actions, and asks after each one what changed. Every game is recorded, so the
// page can save its journal; a journal opened in the page is checked and replayed
// as the desktop game replays one. One game at a time: the page has one window.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/recorded_session.h"
#include "app/refusals.h"
#include "app/screen_reader.h"
#include "app/replay.h"
#include "game/level.h"
#include "journal/journal.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "text/language.h"
#include "window/main_window.h"
#include "ui/action.h"

namespace {

// The addresses the game hands to the desktop, kept until the page opens them.
class PageShell final : public platform::Shell {
public:
    void open(const std::string& address, platform::ShowCommand) override { pending.push_back(address); }
    std::vector<std::string> pending;
};

// JSON text of plain values. Strings are UTF-8 as the game holds them; the page
// shows them as text, never as markup.
class Json {
public:
    Json& raw(std::string_view s) {
        out_ += s;
        return *this;
    }
    Json& str(std::string_view s) {
        out_ += '"';
        for (const char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\n': out_ += "\\n"; break;
                case '\r': out_ += "\\r"; break;
                case '\t': out_ += "\\t"; break;
                default:
                    if (c < 0x20) {
                        static const char hex[] = "0123456789abcdef";
                        out_ += "\\u00";
                        out_ += hex[c >> 4];
                        out_ += hex[c & 15];
                    } else {
                        out_ += ch;
                    }
            }
        }
        out_ += '"';
        return *this;
    }
    Json& num(std::int64_t v) { return raw(std::to_string(v)); }
    Json& boolean(bool v) { return raw(v ? "true" : "false"); }
    Json& key(std::string_view k) {
        comma();
        str(k);
        out_ += ':';
        return *this;
    }
    Json& open(char bracket) {
        comma();
        out_ += bracket;
        return *this;
    }
    Json& close(char bracket) {
        out_ += bracket;
        return *this;
    }
    // Before a value in a list.
    Json& item() {
        comma();
        return *this;
    }
    const std::string& text() const { return out_; }

private:
    // A comma before anything that follows a value.
    void comma() {
        if (!out_.empty() && out_.back() != '[' && out_.back() != '{' && out_.back() != ':' && out_.back() != ',') out_ += ',';
    }
    std::string out_;
};

const char* cursorName(ui::Cursor c) {
    switch (c) {
        case ui::Cursor::Help: return "help";
        case ui::Cursor::Cross: return "crosshair";
        case ui::Cursor::Hand: return "pointer";
        case ui::Cursor::Default: break;
    }
    return "default";
}

void font(Json& j, const ui::Font& f) {
    j.open('{');
    j.key("family").str(f.family).key("height").num(f.height).key("bold").boolean(f.bold);
    j.key("italic").boolean(f.italic).key("underline").boolean(f.underline).key("color").num(f.color);
    j.close('}');
}

// What the page last received of one control.
struct Sent {
    std::uint64_t revision = 0;
    std::size_t memoLength = 0;
};

// Every property of a control; a memo whose text only grew at the front since
// the last time sends just the new front part.
void control(Json& j, const ui::Control& c, Sent* sent) {
    j.open('{');
    j.key("name").str(c.name()).key("kind").str(ui::kindName(c.kind()));
    const ui::Rect r = c.bounds();
    j.key("bounds").open('[').item().num(r.left).item().num(r.top).item().num(r.width).item().num(r.height).close(']');
    j.key("visible").boolean(c.visible());
    if (c.hasCaption()) j.key("caption").str(c.caption());
    j.key("hint").str(c.hint()).key("cursor").str(cursorName(c.cursor()));
    j.key("clickable").boolean(c.hasClickHandler());
    j.key("font");
    font(j, c.font());
    switch (c.kind()) {
        case ui::Kind::Label: j.key("autoSize").boolean(static_cast<const ui::Label&>(c).autoSize()); break;
        case ui::Kind::Edit: {
            const auto& e = static_cast<const ui::Edit&>(c);
            j.key("text").str(e.text()).key("maxLength").num(static_cast<std::int64_t>(e.maxLength()));
            break;
        }
        case ui::Kind::RadioGroup: {
            const auto& g = static_cast<const ui::RadioGroup&>(c);
            j.key("items").open('[');
            for (const std::string& item : g.items()) j.item().str(item);
            j.close(']').key("index").num(g.index());
            break;
        }
        case ui::Kind::Memo: {
            const auto& m = static_cast<const ui::Memo&>(c);
            // The log's size and its new front part, without putting its pieces together.
            const std::size_t size = m.size();
            j.key("scrollBar").boolean(m.scrollBar());
            j.key("background").str(m.background() == ui::Memo::Background::ScrollBar ? "scrollbar" : "window");
            const bool onlyPrepended = sent && sent->revision != 0 && m.lastSetRevision() <= sent->revision &&
                                       size >= sent->memoLength;
            if (onlyPrepended) j.key("prepend").str(m.front(size - sent->memoLength));
            else j.key("text").str(m.text());
            if (sent) sent->memoLength = size;
            break;
        }
        case ui::Kind::Image: {
            const auto& i = static_cast<const ui::Image&>(c);
            j.key("autoSize").boolean(i.autoSize()).key("twice").boolean(!i.jpeg2x().empty());
            break;
        }
        case ui::Kind::PieGauge: {
            const auto& g = static_cast<const ui::PieGauge&>(c);
            j.key("min").num(g.minValue()).key("max").num(g.maxValue()).key("progress").num(g.progress());
            j.key("fill").num(g.fillColor());
            break;
        }
        case ui::Kind::Button:
        case ui::Kind::LinkText: break;
    }
    if (sent) sent->revision = c.revision();
    j.close('}');
}

// The one game of the page: played and recorded, or a journal replayed.
struct Page {
    platform::StdRandom random;
    platform::SystemClock clock;
    PageShell shell;
    std::ostringstream journal;
    std::string stopped;  // why the recording stopped early, if it did
    std::unique_ptr<app::RecordedSession> game;
    std::unique_ptr<app::Replay> replay;
    std::unordered_map<const ui::Control*, Sent> sent;
    std::string caption;
    bool closed = false;
    std::string error;   // an error the game raised, for the page to show once
    std::string result;  // the last answer, alive until the next call
    // What a screen reader is told, as the desktop's window tells it: the game as the
    // last action left it, and the sentences not yet handed to the page.
    app::Moment heard;
    std::string announce;
    std::string focus;  // the control the focus goes to: the shop's first artifact for a new buyer
    struct BattleEnds final : game::Events {
        void battleEnded(const game::BattleEnd&) override { ended = true; }
        bool ended = false;
    } battleEnds;

    bool ready() const { return game || replay; }
    // Only once ready(): the page starts a game before it asks for anything.
    ui::Form& form() { return replay ? static_cast<ui::Form&>(replay->session.window) : game->session.window; }
};

Page& page() {
    static Page p;
    return p;
}

const char* answer(std::string text) {
    page().result = std::move(text);
    return page().result.c_str();
}

void forget() {
    Page& p = page();
    p.announce.clear();
    p.focus.clear();
    p.sent.clear();
    p.shell.pending.clear();
    p.caption.clear();
    p.closed = false;
    p.error.clear();
}

std::string describe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown error";
    }
}

// Adds what the action said to the sentences the page's live region is to read.
void announceAfter(const std::string& refusal) {
    Page& p = page();
    const window::MainWindow& w = p.game->session.window;
    const game::Game& g = p.game->session.game;
    app::Moment now = app::moment(w, g);
    if (std::exchange(p.battleEnds.ended, false)) now.winner = w.Label5.caption();
    now.refusal = refusal;
    const std::string said = app::announcement(p.heard, now, w, g);
    if (!said.empty()) p.announce += (p.announce.empty() ? "" : " ") + said;
    if (now.shopPlayer != 0 && now.shopPlayer != p.heard.shopPlayer)
        for (const ui::Button* art : w.artButtons())
            if (art->visible()) {
                p.focus = art->name();
                break;
            }
    p.heard = std::move(now);
}

// Runs a user's action with the recorder told before and after, as the desktop's window does.
void perform(const ui::Action& what, const std::function<void()>& action) {
    Page& p = page();
    journal::Recorder& recorder = p.game->recorder;
    const std::string refusal = app::refusalReason(p.game->session.game, what);
    recorder.beforeAction(what);
    try {
        action();
    } catch (...) {
        p.error = describe(std::current_exception());
    }
    recorder.afterAction(what);
    announceAfter(refusal);
}

std::vector<std::string> splitList(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        items.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return items;
}

}  // namespace

extern "C" {

// A new game. option: the page's ?lang= ("" for none); preferred: the browser's
// languages, comma-separated, first the most wanted. Returns the language code,
// or "" when the option names a language the game lacks (nothing is started).
EMSCRIPTEN_KEEPALIVE const char* game_start(const char* option, const char* preferred) {
    const std::string_view opt(option);
    const auto languages = splitList(preferred);
    const auto language = text::chooseLanguage(opt.empty() ? std::nullopt : std::optional(opt), languages);
    if (!language) return answer("");
    Page& p = page();
    p.replay.reset();
    p.game.reset();
    p.journal.str({});
    p.journal.clear();
    p.stopped.clear();
    forget();
    p.game = std::make_unique<app::RecordedSession>(p.random, p.clock, p.shell, p.journal,
                                                    [&p](const std::string& why) { p.stopped = why; }, *language);
    p.game->start(std::time(nullptr));
    p.battleEnds.ended = false;
    p.game->session.game.events.subscribe(p.battleEnds);
    p.heard = app::moment(p.game->session.window, p.game->session.game);
    return answer(std::string(text::code(*language)));
}

// The whole window: its caption, size, font, keys' buttons and every control in
// creation order. What it sends counts as sent.
EMSCRIPTEN_KEEPALIVE const char* game_form() {
    Page& p = page();
    if (!p.ready()) return answer("null");
    ui::Form& form = p.form();
    p.sent.clear();
    Json j;
    j.open('{');
    j.key("name").str(form.name()).key("caption").str(form.caption());
    j.key("width").num(form.clientWidth()).key("height").num(form.clientHeight());
    j.key("font");
    font(j, form.font());
    j.key("home").str(form.homeButton() ? form.homeButton()->name() : "");
    j.key("cancel").str(form.cancelButton() ? form.cancelButton()->name() : "");
    j.key("closed").boolean(form.closed());
    j.key("controls").open('[');
    for (const ui::Control* c : form.controls()) {
        j.item();
        control(j, *c, &p.sent[c]);
    }
    j.close(']');
    j.close('}');
    p.caption = form.caption();
    p.closed = form.closed();
    return answer(j.text());
}

// What changed since the last call (or game_form): the controls whose revision
// moved, the caption and the closed state when they did, the addresses to open,
// an error the game raised.
EMSCRIPTEN_KEEPALIVE const char* game_changes() {
    Page& p = page();
    if (!p.ready()) return answer("{\"controls\":[]}");
    ui::Form& form = p.form();
    Json j;
    j.open('{');
    if (form.caption() != p.caption) {
        p.caption = form.caption();
        j.key("caption").str(p.caption);
    }
    if (form.closed() != p.closed) {
        p.closed = form.closed();
        j.key("closed").boolean(p.closed);
    }
    j.key("controls").open('[');
    for (const ui::Control* c : form.controls()) {
        Sent& s = p.sent[c];
        if (s.revision == c->revision()) continue;
        j.item();
        control(j, *c, &s);
    }
    j.close(']');
    if (!p.replay && !p.shell.pending.empty()) {
        j.key("open").open('[');
        for (const std::string& a : p.shell.pending) j.item().str(a);
        j.close(']');
        p.shell.pending.clear();
    }
    if (!p.error.empty()) {
        j.key("error").str(p.error);
        p.error.clear();
    }
    j.close('}');
    return answer(j.text());
}

// A user's action: kind "click", "type", "select", "escape" or "close" on the
// named control. Refused (0) when a user could not do it now (a control hidden
// since, an item that is not there), and always during a replay.
EMSCRIPTEN_KEEPALIVE int game_submit(const char* kind, const char* name, const char* text, int index) {
    Page& p = page();
    if (p.replay || !p.game) return 0;
    ui::Form& form = p.form();
    const std::string_view k(kind);
    ui::Action action;
    if (k == "escape") {
        action = ui::Action::escape();
    } else if (k == "close") {
        action = ui::Action::close();
    } else if (k == "click") {
        // Labels, pictures and gauges with a handler answer a click as the
        // desktop's do: a press of the control, checked and run like every action.
        const ui::Control* c = form.find(name);
        if (c == nullptr) return 0;
        if (c->kind() != ui::Kind::Button && c->kind() != ui::Kind::LinkText) {
            if (!c->visible()) return 0;
            action = ui::Action::press(name);
        } else {
            action = ui::Action::click(name);
        }
    } else if (k == "type") {
        action = ui::Action::type(name, text);
    } else if (k == "select") {
        action = ui::Action::select(name, index);
    } else {
        return 0;
    }
    const ui::Reach reach = ui::reachable(form, action);
    if (!reach) return 0;
    perform(action, [&form, &action, &reach] { ui::run(form, action, reach); });
    return 1;
}

// A key other than Esc ("1".."9", "F1".."F12"): the click it stands for now, if any.
// Returns whether the key meant anything (the page then keeps it from the browser).
EMSCRIPTEN_KEEPALIVE int game_key(const char* key) {
    Page& p = page();
    if (p.replay || !p.game) return 0;
    const ui::Control* target = p.form().keyTarget(key);
    if (target == nullptr) return 0;
    return game_submit("click", target->name().c_str(), "", 0);
}

// What a screen reader is to hear: the sentences said since the last call (the
// desktop window's announcements, from the same source), and for each shown control
// its accessible name and description where the game gives one (the players' names
// on their controls, the gauges' figures, the strikes' chances; the hint otherwise).
EMSCRIPTEN_KEEPALIVE const char* game_access() {
    Page& p = page();
    if (p.replay || !p.game) return answer("{\"announce\":\"\",\"controls\":{}}");
    const window::MainWindow& w = p.game->session.window;
    const game::Game& g = p.game->session.game;
    Json j;
    j.open('{');
    j.key("announce").str(p.announce).key("focus").str(p.focus);
    p.announce.clear();
    p.focus.clear();
    j.key("controls").open('{');
    for (const ui::Control* c : w.controls()) {
        if (!c->visible()) continue;
        const app::ControlTexts t = app::controlTexts(w, g, *c);
        j.key(c->name()).open('{');
        j.key("name").str(t.name).key("description").str(t.description.empty() ? c->hint() : t.description);
        if (!t.items.empty()) {
            j.key("items").open('[');
            for (const std::string& item : t.items) j.item().str(item);
            j.close(']');
        }
        j.close('}');
    }
    j.close('}');
    j.close('}');
    return answer(j.text());
}

// The level of the next single-player game (a word of game::kLevels),
// chosen as the desktop's menu chooses it: on the main menu only, and written to
// the journal then, so the journal plays the same game in the desktop game and
// the runner. Returns "" when taken, else why not.
EMSCRIPTEN_KEEPALIVE const char* game_computer(const char* word) {
    Page& p = page();
    if (p.replay || !p.game) return answer("computer: no game is being played");
    if (p.game->session.window.closed()) return answer("computer: the window is closed");
    const auto level = game::parseLevel(word);
    if (!level) return answer("unknown level: " + std::string(word) + " (" + game::levelWords() + ")");
    if (const auto refused = p.game->session.chooseComputer(game::levelChoiceText(*level))) return answer(*refused);
    p.game->recorder.computer(game::levelWord(p.game->session.game.level), game::levelVersion(p.game->session.game.level));
    return answer("");
}

// The levels of the page's list, from the one table: [{word, ru, en}, ...].
EMSCRIPTEN_KEEPALIVE const char* game_levels() {
    Json j;
    j.open('[');
    for (const game::LevelRow& row : game::kLevels) {
        j.open('{');
        j.key("word").str(row.word).key("ru").str(row.russian).key("en").str(row.english);
        j.close('}');
    }
    j.close(']');
    return answer(j.text());
}

// The level of the game being played, and whether it can be chosen now (1 on the
// main menu of a game being played, else 0), for the page's list.
EMSCRIPTEN_KEEPALIVE const char* game_level() {
    Page& p = page();
    if (p.replay || !p.game) return answer("");
    return answer(std::string(game::levelWord(p.game->session.game.level)));
}

EMSCRIPTEN_KEEPALIVE int game_level_open() {
    Page& p = page();
    if (p.replay || !p.game) return 0;
    const window::MainWindow& w = p.game->session.window;
    return w.Newgame.visible() && !w.closed() ? 1 : 0;
}

// The journal of the game so far, as the desktop's --record writes it; after a
// line "# " with the reason when the recording stopped early.
EMSCRIPTEN_KEEPALIVE const char* game_journal() {
    Page& p = page();
    std::string text = p.journal.str();
    if (!p.stopped.empty()) text += "# the recording stopped: " + p.stopped + "\n";
    return answer(text);
}

// Opens a journal to replay: "" when it reproduces (the page then asks for the
// whole window and steps it), else why not, as the desktop says it. A refused
// journal leaves the game as it was.
EMSCRIPTEN_KEEPALIVE const char* game_replay_open(const char* text) {
    std::istringstream in{std::string(text)};
    std::vector<app::JournalLine> lines;
    try {
        lines = app::readJournal(in);
    } catch (const app::ReplayError& e) {
        return answer(journal::visibleText(e.reason));
    }
    if (std::none_of(lines.begin(), lines.end(),
                     [](const app::JournalLine& l) { return journal::isAction(l.entry.command); }))
        return answer("it holds no action of a game");
    if (const auto failure = app::checkJournal(lines))
        return answer((failure->status == 1 ? "it does not reproduce: " : "") + journal::visibleText(failure->reason));
    text::Language language = text::Language::Russian;
    if (lines.front().entry.command == journal::Command::Language)
        language = text::fromCode(lines.front().entry.name).value_or(language);
    Page& p = page();
    auto replay = std::make_unique<app::Replay>(std::move(lines));
    replay->session.useLanguage(language);
    p.replay = std::move(replay);
    forget();
    return answer("");
}

// Plays the replay's next action; 1 while more is left, 0 at its end, -1 (with
// the reason in the next changes) when it plays differently from its check.
EMSCRIPTEN_KEEPALIVE int game_replay_step() {
    Page& p = page();
    if (!p.replay) return 0;
    try {
        p.replay->step();
    } catch (const app::ReplayError& e) {
        p.error = journal::visibleText(e.reason);
        return -1;
    }
    return p.replay->done() ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE int game_replaying() { return page().replay ? 1 : 0; }

// The JPEG bytes of a picture (at twice its size when twice is set), for the
// browser to decode: the address, and the length from game_picture_size.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* game_picture(const char* name, int twice) {
    if (!page().ready()) return nullptr;
    const ui::Control* c = page().form().find(name);
    if (c == nullptr || c->kind() != ui::Kind::Image) return nullptr;
    const auto& i = static_cast<const ui::Image&>(*c);
    return (twice ? i.jpeg2x() : i.jpeg()).data();
}

EMSCRIPTEN_KEEPALIVE int game_picture_size(const char* name, int twice) {
    if (!page().ready()) return 0;
    const ui::Control* c = page().form().find(name);
    if (c == nullptr || c->kind() != ui::Kind::Image) return 0;
    const auto& i = static_cast<const ui::Image&>(*c);
    return static_cast<int>((twice ? i.jpeg2x() : i.jpeg()).size());
}

}  // extern "C"
