// A local game played: recorded to the journal --record names, saved among the
// saved games, or an interrupted game resumed and written on.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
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

// A resumable journal's whole bytes (held once: it is played where it lies), or
// why it cannot be had. The file is opened without waiting, and anything but a
// plain file is refused before a byte is read.
std::optional<std::string> readWhole(const std::string& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "it is not a plain file";
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// Told when the window's first game starts: a run that never leaves the main
// menu leaves no saved game behind (and removes none by pruning).
class FirstGame final : public game::Events {
public:
    explicit FirstGame(std::function<void()> begun) : begun_(std::move(begun)) {}
    void gameStarted(game::Mode) override {
        if (std::exchange(started, true)) return;
        if (begun_) begun_();
    }
    bool started = false;

private:
    std::function<void()> begun_;
};

}  // namespace

std::optional<std::string> Program::newestInterrupted(const std::function<bool(const std::string&)>& resumes) {
    for (const std::string& name : savedGames(storage_)) {
        // The game in this window, or one another window is playing, is no interrupted one.
        if (name == currentSaved_ || storage_.inUse(platform::Place::State, name)) continue;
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
    // switched off), or the interrupted game resumed and written on. Each goes
    // through a file that is cut back to its last whole line when a write fails.
    JournalFile journalFile;
    std::ostream journalOut(&journalFile);
    std::ostream* target = nullptr;
    std::string savedName;  // the saved game's storage name
    bool newSaved = false;  // a new saved game, made once a game has begun
    Services real;
    const auto stopped = [&n, &savedName, &journalFile](const std::string& reason) {
        const std::string where = n.kind == Next::Kind::Record ? n.file : savedName;
        say("recording to " + where + " stopped: " + reason +
            (journalFile.cutBack() ? "; the journal ends at its last whole line" : ""));
    };
    // A resumed game is played once, into the game that goes on from it, before its
    // journal is continued: what it writes meanwhile waits here, then the journal takes it.
    std::stringbuf pending;
    std::ostream resumedOut(&pending);
    std::unique_ptr<KeptGame> kept;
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
        target = &journalOut;
    } else if (n.kind == Next::Kind::Resume) {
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
        if (n.file.empty()) {
            const auto found = newestInterrupted(resumes);
            if (!found) {
                say("there is no interrupted game to continue");
                return kBadCommand;
            }
            savedName = *found;
            const auto file = storage_.pathFor(platform::Place::State, savedName);
            const auto error = file ? journalFile.continueAt(file->string(), resumed->keepBytes)
                                    : std::optional<std::string>("its folder cannot be had");
            if (error) {
                say("cannot continue " + savedName + ": " + *error);
                return kBadCommand;
            }
        } else {
            // A journal of the player's own is read, never written: the game goes on
            // in a new saved game that begins with the lines it played.
            std::string error;
            const auto wrong = notAPlainFile(n.file);
            const auto bytes = wrong ? std::nullopt : readWhole(n.file, error);
            if (!bytes) {
                say("cannot open " + n.file + ": " + (wrong ? *wrong : error));
                return kBadCommand;
            }
            if (!resumes(*bytes)) {
                say("cannot continue " + n.file + ": it holds no game under way that plays as recorded");
                return kBadCommand;
            }
            journalOut.write(bytes->data(), static_cast<std::streamsize>(resumed->keepBytes));
            journalOut.flush();
            newSaved = true;
        }
        // What the game wrote while it caught up, then the rest, go to the journal.
        journalOut << pending.str();
        resumedOut.rdbuf(&journalFile);
        target = &resumedOut;
        kept = std::move(resumed->kept);
        language_ = resumedLanguage;
    } else if (preferences_.get().recordGames) {
        newSaved = true;
        target = &journalOut;
    }
    // The new saved game, created when the game begins: a name of its own, the
    // file created exclusively and locked while it is written; then the oldest
    // beyond the hundred go (never one another window is writing).
    const auto makeSaved = [this, &journalFile, &savedName] {
        std::string reason = "there is no home folder (neither XDG_STATE_HOME nor HOME)";
        for (int attempt = 0; attempt < 8; ++attempt) {
            const std::string name = newGameName(std::time(nullptr), uniquePart());
            const auto file = storage_.pathFor(platform::Place::State, name);
            if (!file) {
                if (!storage_.folder(platform::Place::State).empty())
                    reason = "its folder cannot be made";
                break;
            }
            const auto error = journalFile.createNew(file->string());
            if (!error) {
                savedName = name;
                currentSaved_ = name;
                unsaved_ = false;
                pruneSavedGames(storage_);
                return;
            }
            reason = *error;
            if (*error != std::strerror(EEXIST)) {
                // Created but not written (a full disk): no empty game is left behind.
                storage_.remove(platform::Place::State, name);
                break;
            }
        }
        journalFile.dropLines();
        unsaved_ = true;
        const std::filesystem::path& state = storage_.folder(platform::Place::State);
        say("cannot save this game" + (state.empty() ? std::string() : " under " + (state / kGamesFolder).string()) +
            ": " + reason + "; it is played without being saved");
    };
    const bool resumedGame = kept != nullptr;  // caught up already, at the journal's own level
    if (newSaved && resumedGame) makeSaved();  // a game under way already

    // Unrecorded, the game still goes through the same stand-ins (a rematch
    // needs its draws); the journal's lines go nowhere.
    std::ostream& unrecorded = discardedOutput();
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
    FirstGame first(newSaved && !resumedGame ? std::function<void()>(makeSaved) : std::function<void()>());
    first.started = resumedGame;
    game.events.subscribe(first);
    // The statistics, read whole when first needed, wait until the window has shown
    // its first frame: it does not need them.
    afterFirstFrame_ = [this, &game] { keeper().watch(game); };
    const int status = exec(*window, &game, nullptr);
    recorder_ = nullptr;
    rematch_ = nullptr;
    currentSaved_.clear();
    unsaved_ = false;
    game.events.unsubscribe(rematch.collector);
    game.events.unsubscribe(first);
    if (statistics_) statistics_->unwatch();
    return status;
}

}  // namespace app::program_parts
