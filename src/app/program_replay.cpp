// Watching a recording: the journal checked whole before any window, then shown
// a step at a time, with keys for its pace.
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/accessible_window.h"
#include "app/journal_file.h"
#include "app/program_parts.h"
#include "app/recorded_session.h"
#include "app/replay.h"
#include "journal/journal.h"
#include "text/catalogue.h"
#include "ui/form.h"
#include "window/form1.h"

namespace app::program_parts {

namespace {

// Watching a recording: Esc and the close box end it; Space pauses and resumes,
// + and - change the speed, the right arrow takes one step while paused. Nothing
// else of the player's input reaches the game.
class ReplayInput final : public QObject {
public:
    struct Keys {
        std::function<void()> leave, pause, faster, slower, step;
    };
    explicit ReplayInput(Keys keys) : keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                const std::function<void()>* what = nullptr;
                switch (key->key()) {
                    case Qt::Key_Escape: what = &keys_.leave; break;
                    case Qt::Key_Space: what = &keys_.pause; break;
                    case Qt::Key_Plus:
                    case Qt::Key_Equal: what = &keys_.faster; break;
                    case Qt::Key_Minus:
                    case Qt::Key_Underscore: what = &keys_.slower; break;
                    case Qt::Key_Right: what = &keys_.step; break;
                    default: break;
                }
                if (what && *what && !key->isAutoRepeat()) QTimer::singleShot(0, *what);
                return true;
            }
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::InputMethod:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease: return true;
            default: return false;
        }
    }

private:
    Keys keys_;
};

// The journal, read and played through once before any window: a file that is
// not a journal or does not reproduce is refused whole, never half shown. It is
// read as it is played, so a long journal costs time, not memory.
std::optional<text::Language> checkedJournal(const std::string& file) {
    // A named pipe or a device would hold the program before any window, or feed it without end.
    if (const auto wrong = notAPlainFile(file)) {
        say("cannot replay " + file + ": " + *wrong);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        say("cannot open " + file + ": " + std::strerror(errno));
        return std::nullopt;
    }
    const JournalCheck check = checkJournal(in);
    if (const auto& failure = check.error) {
        say(failure->status == 1 ? file + " does not reproduce: " + why(*failure)
                                 : "cannot replay " + file + ": " + why(*failure));
        return std::nullopt;
    }
    // An empty file (or one of comments only) is no recorded game.
    if (!check.hasAction) {
        say("cannot replay " + file + ": it holds no action of a game");
        return std::nullopt;
    }
    return check.language;
}

// The speeds of a recording being watched, as factors of the --delay between actions.
constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4, 8};
constexpr const char* kSpeedNames[] = {"¼", "½", "1", "2", "4", "8"};
constexpr int kNormalSpeed = 2;

}  // namespace

int Program::replay(const Next& n) {
    const auto language = checkedJournal(n.file);
    if (!language) return kBadCommand;
    language_ = *language;
    // Read again as it is shown, a step at a time.
    std::ifstream in(n.file, std::ios::binary);
    if (!in) {
        say("cannot open " + n.file + ": " + std::strerror(errno));
        return kBadCommand;
    }
    std::unique_ptr<Replay> replaying;
    auto window = makeWindow([&]() -> ui::Form& {
        replaying = std::make_unique<Replay>(in);
        // Before the window is made, which takes its texts as it finds them; the
        // journal's own "language" line then changes nothing more.
        replaying->session.useLanguage(language_);
        return window::form(replaying->session.window);
    });
    if (!window) return 1;
    qt::Window& w = *window;
    // Whether the recording has played to its end; a line it cannot read ends it too.
    const auto done = [&replaying, &n] {
        try {
            return replaying->done();
        } catch (const ReplayError& e) {
            say("cannot replay " + n.file + ": " + why(e));
            return true;
        }
    };
    const std::string caption = window::form(replaying->session.window).caption();
    int speed = kNormalSpeed;
    bool paused = false;
    QTimer timer;
    const auto interval = [&] { return static_cast<int>(n.delayMs / kSpeeds[speed]); };
    const auto title = [&] {
        const text::Language l = language_;
        std::string t;
        if (done()) t = text::say(l, "{caption} — запись окончена", {{"caption", caption}});
        else if (paused) t = text::say(l, "{caption} — запись, пауза", {{"caption", caption}});
        else if (speed == kNormalSpeed) t = text::say(l, "{caption} — запись", {{"caption", caption}});
        else t = text::say(l, "{caption} — запись, ×{speed}", {{"caption", caption}, {"speed", kSpeedNames[speed]}});
        w.setWindowTitle(QString::fromStdString(t));
    };
    const auto step = [&] {
        try {
            replaying->step();
        } catch (const ReplayError& e) {
            // Checked beforehand, so only a game that plays differently twice gets here.
            timer.stop();
            say("cannot replay " + n.file + ": " + why(e));
            application().exit(kBadCommand);
            return;
        }
        // Refreshed, not performed: the window stays on the final screen even
        // when the recorded game closed it.
        w.binding().refresh();
        if (done()) timer.stop();
        title();
    };
    QObject::connect(&timer, &QTimer::timeout, &w, step);
    ReplayInput input({
        [&] { w.close(); },
        [&] {
            if (done()) return;
            paused = !paused;
            if (paused) timer.stop();
            else timer.start(interval());
            title();
        },
        [&] {
            speed = std::min<int>(speed + 1, std::size(kSpeeds) - 1);
            timer.setInterval(interval());
            title();
        },
        [&] {
            speed = std::max(speed - 1, 0);
            timer.setInterval(interval());
            title();
        },
        [&] {
            if (paused && !done()) step();
        },
    });
    afterShow_ = [&] {
        application().installEventFilter(&input);
        title();
        if (!done()) timer.start(interval());
    };
    // The recording's window has no game menu: it is no game of the player's.
    new AccessibleWindow(w, replaying->session.window, replaying->session.game);
    window_ = &w;
    if (beforeShow_) beforeShow_(w);
    w.show();
    int status = 1;
    if (!application().failed()) {
        afterShow_();
        status = application().exec();
    }
    afterShow_ = {};
    application().removeEventFilter(&input);
    window_ = nullptr;
    if (n.fromMenu && status == 0 && next_.kind == Next::Kind::Quit) next_ = nextGame(Next::Kind::Play);
    return application().failed() ? 1 : status;
}

}  // namespace app::program_parts
