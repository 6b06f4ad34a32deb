// The bridge between the web page and the game: the page draws the window from
// the control model that these functions hand it as JSON, sends back the user's
// actions, and asks after each one what changed. Every game is recorded, so the
// page can save its journal; a journal opened in the page is checked and replayed
// as the desktop game replays one, and one kept by the page continues where it
// stopped, as the desktop's --resume does. The battles are counted as the
// desktop's statistics count them; the page keeps the counts and the journals in
// the browser. One game at a time: the page has one window.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/kept_game.h"
#include "app/recorded_session.h"
#include "app/refusals.h"
#include "app/screen_reader.h"
#include "app/rematch.h"
#include "app/replay.h"
#include "app/statistics.h"
#include "game/classes_table.h"
#include "game/level.h"
#include "journal/journal.h"
#include "journal/state_report.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "window/main_window.h"
#include "window/pictures.h"
#include "ui/action.h"
#include "web/page_words.h"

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

// The site's file of a picture at twice its size (the module holds each picture
// at its own size only), found by the picture's bytes; null for another picture.
const char* twiceFile(std::span<const std::uint8_t> jpeg) {
    static const window::Pictures pictures = window::embeddedPictures();
    const std::pair<std::span<const std::uint8_t>, const char*> files[] = {
        {pictures.title, "pictures/title@2x.jpg"},
        {pictures.heroLeft, "pictures/hero_left@2x.jpg"},
        {pictures.heroRight, "pictures/hero_right@2x.jpg"},
        {pictures.cornerLeft, "pictures/corner_left@2x.jpg"},
        {pictures.cornerRight, "pictures/corner_right@2x.jpg"},
    };
    for (const auto& [bytes, file] : files)
        if (!jpeg.empty() && jpeg.data() == bytes.data()) return file;
    return nullptr;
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
            if (const char* file = twiceFile(i.jpeg())) j.key("file2x").str(file);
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

// What the page needs to know of the game under way: whether one is (for its
// kept copy and the warning before leaving a battle), and its battles, counted.
struct Watch final : game::Events {
    void gameStarted(game::Mode m) override {
        started = underWay = true;
        mode = m;
        if (game) level = game->playing;
    }
    void battleStarted() override { inBattle = true; }
    void battleEnded(const game::BattleEnd& end) override {
        underWay = inBattle = false;
        winner = end.winner;
        if (game) app::count(statistics, *game, mode, level, end);
        counted = true;
    }
    game::Game* game = nullptr;
    bool started = false, underWay = false, inBattle = false;
    bool counted = false;  // a battle counted since the page last asked
    int winner = 0;
    game::Mode mode = game::Mode::TwoPlayers;
    game::Level level = game::Level::Classic;
    app::Statistics statistics;
};

// The one game of the page: played and recorded, or a journal replayed.
struct Page {
    platform::StdRandom random;
    platform::SystemClock clock;
    PageShell shell;
    std::ostringstream journal{std::ios::out | std::ios::ate};
    std::string stopped;  // why the recording stopped early, if it did
    std::unique_ptr<app::KeptGame> game;
    Watch watch;
    std::unique_ptr<app::SetupCollector> setup;  // the last game's set-up, for a rematch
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
    ui::Form& form() { return replay ? static_cast<ui::Form&>(replay->session.window) : game->window(); }
    text::Language language() const { return replay ? replay->session.game.lang : game->game().lang; }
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
    const window::MainWindow& w = p.game->window();
    const game::Game& g = p.game->game();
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
    const std::string refusal = app::refusalReason(p.game->game(), what);
    // The set-up's collector passes each action on to the recorder.
    ui::ActionObserver& observer = p.setup ? static_cast<ui::ActionObserver&>(*p.setup) : p.game->recorded.recorder;
    observer.beforeAction(what);
    try {
        action();
    } catch (...) {
        p.error = describe(std::current_exception());
    }
    observer.afterAction(what);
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

// A fresh game in the language, recorded from its first line; the game before it ends.
// The game before a new one (or a resumed one) ends: its listeners, its replay, its journal.
void retire() {
    Page& p = page();
    if (p.game) p.game->game().events.unsubscribe(p.watch);
    if (p.game && p.setup) p.game->game().events.unsubscribe(*p.setup);
    if (p.game) p.game->game().events.unsubscribe(p.battleEnds);
    p.setup.reset();
    p.replay.reset();
    p.game.reset();
    p.journal.str({});
    p.journal.clear();
    p.stopped.clear();
    forget();
}

void newGame(text::Language language) {
    Page& p = page();
    retire();
    p.game = std::make_unique<app::KeptGame>(p.random, p.clock, p.shell, p.journal,
                                             [&p](const std::string& why) { p.stopped = why; }, language);
}

// From here on the game's battles are counted (what it caught up with was counted before).
void watchGame() {
    Page& p = page();
    Watch& w = p.watch;
    w.game = &p.game->game();
    w.started = w.underWay = w.inBattle = false;
    w.winner = 0;
    w.level = p.game->game().playing;
    w.mode = p.game->game().s.mode();
    w.game->events.subscribe(w);
    p.setup = std::make_unique<app::SetupCollector>(p.game->window(), p.game->random, &p.game->recorded.recorder);
    w.game->events.subscribe(*p.setup);
    p.battleEnds.ended = false;
    w.game->events.subscribe(p.battleEnds);
    p.heard = app::moment(p.game->window(), p.game->game());
}

std::optional<text::Language> languageCode(std::string_view code) { return text::fromCode(code); }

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
    newGame(*language);
    p.game->start(std::time(nullptr));
    watchGame();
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
// since, an item that is not there), and always during a replay; 2 when it is the
// way out of the program, which the page does not take.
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
    // "Выход" (Esc on the main menu presses it) would close the window for good:
    // a page is no program to quit, so the window stays on its menu and the page
    // says that the tab can be closed.
    const ui::Control* exit = &p.game->window().Button1;
    const ui::Control* cancel = form.cancelButton();
    if ((k == "escape" && cancel == exit && cancel->visible()) || (k == "click" && form.find(name) == exit)) return 2;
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
    const window::MainWindow& w = p.game->window();
    const game::Game& g = p.game->game();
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
    if (p.game->recorded.session.window.closed()) return answer("computer: the window is closed");
    const auto level = game::parseLevel(word);
    if (!level) return answer("unknown level: " + std::string(word) + " (" + game::levelWords() + ")");
    if (const auto refused = p.game->recorded.session.chooseComputer(game::levelChoiceText(*level))) return answer(*refused);
    p.game->recorded.recorder.computer(game::levelWord(p.game->recorded.session.game.level), game::levelVersion(p.game->recorded.session.game.level));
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
    return answer(std::string(game::levelWord(p.game->recorded.session.game.level)));
}

EMSCRIPTEN_KEEPALIVE int game_level_open() {
    Page& p = page();
    if (p.replay || !p.game) return 0;
    const window::MainWindow& w = p.game->recorded.session.window;
    return w.Newgame.visible() && !w.closed() ? 1 : 0;
}

// The journal of the game so far, as the desktop's --record writes it; after a
// line "# " with the reason when the recording stopped early. A window that is
// still open (the page never closes it) ends the downloaded copy with the state
// so far as expectations, as a closed window's journal ends, so the runner checks it.
EMSCRIPTEN_KEEPALIVE const char* game_journal() {
    Page& p = page();
    std::string text = p.journal.str();
    if (!p.stopped.empty()) {
        text += "# the recording stopped: " + p.stopped + "\n";
    } else if (p.game && !p.game->recorded.recorder.finished()) {
        std::ostringstream out;
        journal::Writer writer(out);
        try {
            writer.comment("the state when the journal was downloaded");
            const app::Session& s = p.game->recorded.session;
            for (auto& [key, value] : journal::finalKeys(s.form, s.game.s, p.game->recorded.random.seeds()))
                writer.write(journal::Entry::expect(key, value));
            text += out.str();
        } catch (const std::exception&) {
            // (a value no line can hold: the journal goes without its checks)
        }
    }
    return answer(text);
}

// The journal as the page keeps it after every action: the lines written so far.
EMSCRIPTEN_KEEPALIVE const char* game_kept_journal() { return answer(page().journal.str()); }

// Opens a journal to replay: "" when it reproduces (the page then asks for the
// whole window and steps it), else why not, in the page's language (its code).
// A refused journal leaves the game as it was. The replay plays in the language
// the journal names (game_language says which).
EMSCRIPTEN_KEEPALIVE const char* game_replay_open(const char* text, const char* pageLanguage) {
    const text::Language l = languageCode(pageLanguage).value_or(text::Language::Russian);
    std::istringstream in{std::string(text)};
    std::vector<app::JournalLine> lines;
    try {
        lines = app::readJournal(in);
    } catch (const app::ReplayError& e) {
        return answer(web::journalReason(l, journal::visibleText(e.reason)));
    }
    if (std::none_of(lines.begin(), lines.end(),
                     [](const app::JournalLine& line) { return journal::isAction(line.entry.command); }))
        return answer(web::journalReason(l, "it holds no action of a game"));
    if (const auto failure = app::checkJournal(lines))
        return answer(web::journalReason(l, (failure->status == 1 ? "it does not reproduce: " : "") +
                                                journal::visibleText(failure->reason)));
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

// Continues a game the page kept: the journal's game under way played again
// without a window at once, then played on and recorded after it, as the
// desktop's --resume does. "" when it goes on, else why not (in the page's language).
EMSCRIPTEN_KEEPALIVE const char* game_resume(const char* text, const char* pageLanguage) {
    const text::Language l = languageCode(pageLanguage).value_or(text::Language::Russian);
    const std::string bytes(text);
    Page& p = page();
    // Played once, into the kept game that goes on; the game in the window stays
    // as it is when the journal holds none under way.
    auto resumed = app::resume(bytes, [&p](text::Language language) {
        return std::make_unique<app::KeptGame>(p.random, p.clock, p.shell, p.journal,
                                               [&p](const std::string& why) { p.stopped = why; }, language);
    });
    if (!resumed) return answer(web::pageWord(l, "noGame"));
    retire();
    p.game = std::move(resumed->kept);
    // The journal goes on from its last line played.
    p.journal.str(bytes.substr(0, resumed->keepBytes));
    p.journal.clear();
    watchGame();
    p.watch.started = p.watch.underWay = true;
    p.watch.inBattle = p.game->window().Golova.visible();
    return answer("");
}

// The language of the game on the page, or of the replay: its code.
EMSCRIPTEN_KEEPALIVE const char* game_language() {
    Page& p = page();
    if (!p.ready()) return answer("");
    return answer(std::string(text::code(p.language())));
}

// A rematch on the main menu after a battle: the same heroes set up by the same
// actions and draws, up to a new battle. 1 when it was played, 0 when there is none.
EMSCRIPTEN_KEEPALIVE int game_rematch() {
    Page& p = page();
    if (p.replay || !p.game || !p.setup || !p.setup->canRematch() || game_level_open() != 1) return 0;
    ui::Form& form = p.form();
    return app::playRematch(p.setup->setup(), p.game->random,
                            [&form](const ui::Action& action) {
                                const ui::Reach reach = ui::reachable(form, action);
                                if (!reach) return false;
                                perform(action, [&form, &action, &reach] { ui::run(form, action, reach); });
                                return true;
                            })
               ? 1
               : 0;
}

// The page's words in the language named by its code (JSON, see web/page_words.h).
EMSCRIPTEN_KEEPALIVE const char* game_words(const char* code) {
    return answer(web::pageWordsJson(languageCode(code).value_or(text::Language::Russian)));
}

// The game under way, for the page's list of kept games: whether one has started
// and is under way, in a battle, its kind, level, heroes' names and classes (in
// the game's language) and the winner's name once its battle has ended; and
// whether a battle was counted since the last call (the page then keeps the counts).
EMSCRIPTEN_KEEPALIVE const char* game_summary() {
    Page& p = page();
    Json j;
    j.open('{');
    if (p.game && !p.replay) {
        const Watch& w = p.watch;
        const game::Game& g = p.game->game();
        // In a battle: its screen is up (a way back to the menu ends no battle's events).
        const bool inBattle = w.inBattle && p.game->window().Golova.visible();
        j.key("started").boolean(w.started).key("underWay").boolean(w.underWay).key("inBattle").boolean(inBattle);
        j.key("mode").str(w.mode == game::Mode::OnePlayer ? "one" : "two");
        j.key("level").str(game::levelWord(w.level));
        j.key("names").open('[').item().str(g.s.hero1.name).item().str(g.s.hero2.name).close(']');
        j.key("classes").open('[');
        for (const game::chel* h : {&g.s.hero1, &g.s.hero2}) {
            const game::HeroClass* c = game::findClass(h->clas);
            j.item().str(c ? text::translate(g.lang, c->name) : "");
        }
        j.close(']');
        j.key("winner").str(w.winner == 1 ? g.s.hero1.name : w.winner == 2 ? g.s.hero2.name : "");
        j.key("counted").boolean(w.counted);
        j.key("rematch").boolean(p.setup && p.setup->canRematch() && game_level_open() == 1);
        p.watch.counted = false;
    }
    j.close('}');
    return answer(j.text());
}

// The statistics the page kept (their file's text, as the desktop writes it);
// 0 for a damaged text, which leaves the counts at zero.
EMSCRIPTEN_KEEPALIVE int game_statistics_load(const char* text) {
    const auto parsed = app::parseStatistics(text);
    page().watch.statistics = parsed.value_or(app::Statistics{});
    return parsed ? 1 : 0;
}

// The statistics as their file's text, for the page to keep.
EMSCRIPTEN_KEEPALIVE const char* game_statistics_file() { return answer(app::formatStatistics(page().watch.statistics)); }

EMSCRIPTEN_KEEPALIVE void game_statistics_reset() { page().watch.statistics = {}; }

// The statistics as the desktop's dialog shows them, a line each (JSON list), in
// the language named by its code.
EMSCRIPTEN_KEEPALIVE const char* game_statistics_lines(const char* code) {
    const text::Language l = languageCode(code).value_or(text::Language::Russian);
    const app::Statistics& s = page().watch.statistics;
    std::vector<std::string> lines;
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    if (s.empty()) {
        lines.emplace_back(text::tr(l, "Боёв ещё не было."));
    } else {
        if (s.twoPlayers.games > 0)
            lines.push_back(text::say(l, "Вдвоём — боёв: {games}, побед левого игрока: {wins}",
                                      {{"games", n(s.twoPlayers.games)}, {"wins", n(s.twoPlayers.wins)}}));
        if (s.onePlayer.games > 0)
            lines.push_back(text::say(l, "Против компьютера — боёв: {games}, побед: {wins}",
                                      {{"games", n(s.onePlayer.games)}, {"wins", n(s.onePlayer.wins)}}));
        for (const auto& [level, t] : s.levels)
            lines.push_back(text::say(l, "Компьютер «{level}» — боёв: {games}, побед: {wins}",
                                      {{"level", web::pageWord(l, game::levelWord(level))},
                                       {"games", n(t.games)}, {"wins", n(t.wins)}}));
        if (s.longest && s.shortest)
            lines.push_back(text::say(l, "Ходов в самом долгом бою: {moves}, в самом коротком: {shortest}",
                                      {{"moves", n(*s.longest)}, {"shortest", n(*s.shortest)}}));
        if (!s.classes.empty()) {
            lines.emplace_back();
            lines.emplace_back(text::tr(l, "Классы"));
            for (const auto& [id, t] : s.classes) {
                const game::HeroClass* c = game::findClass(id);
                lines.push_back(text::say(l, "{class} — боёв: {games}, побед: {wins}",
                                          {{"class", text::translate(l, c ? c->name : "?")},
                                           {"games", n(t.games)}, {"wins", n(t.wins)}}));
            }
        }
        if (!s.names.empty()) {
            lines.emplace_back();
            lines.emplace_back(text::tr(l, "Игроки (вдвоём)"));
            for (const auto& [name, t] : s.names)
                lines.push_back(text::say(l, "{name} — боёв: {games}, побед: {wins}",
                                          {{"name", name}, {"games", n(t.games)}, {"wins", n(t.wins)}}));
        }
    }
    Json j;
    j.open('[');
    for (const std::string& line : lines) j.item().str(line);
    j.close(']');
    return answer(j.text());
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
