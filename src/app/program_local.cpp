// A local game played: recorded to the journal --record names, saved among the
// saved games, or an interrupted game resumed and written on.
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "app/journal_file.h"
#include "app/kept_game.h"
#include "app/program_parts.h"
#include "app/recorded_session.h"
#include "app/rematch.h"
#include "app/saved_games.h"
#include "journal/journal.h"
#include "ui/form.h"
#include "window/form1.h"

namespace app::program_parts {

namespace {

// A resumable journal's whole bytes, or why it cannot be had.
std::optional<std::string> readWhole(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether the current game has started a game at all: a run that never left the
// main menu leaves no saved game behind.
class AnyGame final : public game::Events {
public:
    void gameStarted(game::Mode) override { started = true; }
    bool started = false;
};

}  // namespace

std::optional<std::string> Program::newestInterrupted(const std::function<bool(const std::string&)>& resumes) {
    for (const std::string& name : savedGames(storage_)) {
        if (name == currentSaved_) continue;  // the game in the window is no interrupted one
        const platform::ReadResult read = storage_.read(platform::Place::State, name);
        if (read.status != platform::ReadResult::Status::Ok) continue;
        if (resumes(read.bytes)) return name;
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, ResumePoint>> Program::interrupted() {
    std::optional<ResumePoint> point;
    const auto name = newestInterrupted([&point](const std::string& bytes) {
        point = resumePoint(bytes);
        return point.has_value();
    });
    if (!name) return std::nullopt;
    return std::pair{*name, std::move(*point)};
}

int Program::playLocal(const Next& n) {
    language_ = n.language;
    // A game kept in a journal: the one --record names, the saved games (unless
    // switched off), or the interrupted game resumed and written on.
    std::ofstream out;
    // --record goes through a file that is cut back to its last whole line when
    // a write fails halfway; the saved games are written as plain files.
    JournalFile journalFile;
    std::ostream recordOut(&journalFile);
    std::ostream* target = nullptr;
    std::string savedName;  // the saved game's storage name
    Services real;
    const auto stopped = [&n, &savedName, &journalFile](const std::string& reason) {
        const std::string& where = n.kind == Next::Kind::Record ? n.file : savedName;
        say("recording to " + where + " stopped: " + reason +
            (journalFile.cutBack() ? "; the journal ends at its last whole line" : ""));
    };
    // A resumed game is caught up before its journal is cut back and opened: what
    // it writes meanwhile waits here, then the journal's file takes it and the rest.
    std::stringbuf pending;
    std::ostream resumedOut(&pending);
    std::unique_ptr<KeptGame> kept;
    bool prune = false;  // a saved game was added: the oldest beyond the kept number go
    if (n.kind == Next::Kind::Record) {
        // A folder is the system's to name (creating it fails); a pipe, which would
        // wait for its reader, is ours. A character device (/dev/null, /dev/full) takes the lines.
        if (const auto wrong = notAPlainFile(n.file, false, true)) {
            say("cannot record to " + n.file + ": " + *wrong);
            return kBadCommand;
        }
        if (const auto error = journalFile.create(n.file)) {
            say("cannot create " + n.file + ": " + *error);
            return kBadCommand;
        }
        target = &recordOut;
    } else if (n.kind == Next::Kind::Resume) {
        // The journal is played once, into the game that goes on from it.
        std::optional<Resumed> resumed;
        text::Language resumedLanguage = language_;  // the journal's, the game's once it goes on
        const auto resumes = [&](const std::string& bytes) {
            resumed = resume(bytes, [&](text::Language language) {
                resumedLanguage = language;
                return std::make_unique<KeptGame>(real.random, real.clock, real.shell, resumedOut, stopped,
                                                  language);
            });
            return resumed.has_value();
        };
        std::filesystem::path file = n.file;
        if (n.file.empty()) {
            const auto found = newestInterrupted(resumes);
            if (!found) {
                say("there is no interrupted game to continue");
                return kBadCommand;
            }
            savedName = *found;
            file = storage_.pathFor(platform::Place::State, savedName).value_or(std::filesystem::path());
        } else {
            std::string error;
            const auto bytes = readWhole(file, error);
            if (!bytes) {
                say("cannot open " + n.file + ": " + error);
                return kBadCommand;
            }
            if (!resumes(*bytes)) {
                say("cannot continue " + n.file + ": it holds no game under way that plays as recorded");
                return kBadCommand;
            }
        }
        // Whatever followed the last line played (a cut line, a closing) goes.
        std::error_code ec;
        std::filesystem::resize_file(file, resumed->keepBytes, ec);
        if (!ec) out.open(file, std::ios::binary | std::ios::app);
        if (ec || !out) {
            say("cannot continue " + file.string() + ": " + (ec ? ec.message() : std::strerror(errno)));
            return kBadCommand;
        }
        out << pending.str();
        resumedOut.rdbuf(out.rdbuf());
        kept = std::move(resumed->kept);
        language_ = resumedLanguage;
    } else if (preferences_.get().recordGames) {
        savedName = newGameName(storage_, std::time(nullptr));
        if (const auto path = storage_.pathFor(platform::Place::State, savedName))
            out.open(*path, std::ios::binary | std::ios::trunc);
        if (!out) {
            say("cannot save this game under " + storage_.folder(platform::Place::State).string() +
                "; it is played without being saved");
            savedName.clear();
        } else {
            prune = true;
        }
    }
    if (kept)
        target = &resumedOut;  // the journal's file, through the stream the game was made with
    else if (out.is_open())
        target = &out;

    // Unrecorded, the game still goes through the same stand-ins (a rematch
    // needs its draws); the journal's lines go nowhere.
    std::ostream& unrecorded = discardedOutput();
    const bool resumedGame = kept != nullptr;  // caught up already, at the journal's own level
    auto window = makeWindow([&]() -> ui::Form& {
        if (!kept) {
            kept = std::make_unique<KeptGame>(real.random, real.clock, real.shell,
                                              target ? *target : unrecorded,
                                              stopped, language_);
            // The level of the command line for the first game, else the remembered
            // one: set before the journal starts, which writes it down.
            kept->game().level =
                std::exchange(levelAsked, std::nullopt).value_or(preferences_.get().level);
            kept->start(std::time(nullptr));
        }
        return window::form(kept->window());
    });
    if (!window) return 1;
    game::Game& game = kept->game();
    recorder_ = target ? &kept->recorded.recorder : nullptr;
    Rematch rematch{kept->random, {window::form(kept->window()), kept->random, target ? &kept->recorded.recorder : nullptr}};
    window->binding().setObserver(&rematch.collector);
    game.events.subscribe(rematch.collector);
    rematch_ = &rematch;
    currentSaved_ = savedName;
    AnyGame any;
    any.started = resumedGame;
    game.events.subscribe(any);
    // The statistics (read whole when first needed) and the pruning of the saved
    // games wait until the window has shown its first frame: it needs neither.
    afterFirstFrame_ = [this, &game, prune] {
        keeper().watch(game);
        if (prune) pruneSavedGames(storage_);
    };
    const int status = exec(*window, &game, nullptr);
    recorder_ = nullptr;
    rematch_ = nullptr;
    currentSaved_.clear();
    game.events.unsubscribe(rematch.collector);
    game.events.unsubscribe(any);
    if (statistics_) statistics_->unwatch();
    // A saved game that never left the main menu is no game.
    if (!any.started && !savedName.empty() && n.kind == Next::Kind::Play) {
        out.close();
        storage_.remove(platform::Place::State, savedName);
    }
    return status;
}

}  // namespace app::program_parts
