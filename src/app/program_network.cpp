// A network game: the host listens before any window (a port it cannot have
// ends the program), the guest joins once its window is up.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/network_play.h"
#include "app/network_table.h"
#include "app/program_parts.h"
#include "game/level.h"
#include "ui/form.h"
#include "window/form1.h"

namespace app::program_parts {

int Program::playAcross(const Next& n) {
    language_ = n.language;
    Services real;
    std::unique_ptr<NetworkTable> table;
    auto window = makeWindow([&]() -> ui::Form& {
        table = std::make_unique<NetworkTable>(real.random, real.clock, real.shell, language_);
        return window::form(table->window());
    });
    if (!window) return 1;
    const net::NetworkOptions& options = n.network;
    const bool host = options.mode == net::NetworkOptions::Mode::Host;
    NetworkPlay play(host ? net::Side::Host : net::Side::Guest, *table, *window);
    // A dropped link is not a lost battle: the game is held for two minutes.
    play.keepDroppedGames(std::chrono::seconds(120));
    // The host's computer plays both games: the command line's level for the first
    // game, else the remembered one; the guest's comes from the host.
    const std::optional<game::Level> given = std::exchange(levelAsked, std::nullopt);
    if (host) {
        const game::Level level = given.value_or(preferences_.get().level);
        if (level != game::Level::Classic) play.session().chooseComputer(game::levelChoiceText(level));
    }
    QObject::connect(&play, &NetworkPlay::gameEnded, window.get(),
                     [&window](const QString& reason) { showEnding(*window, reason); });
    if (host) {
        // The code the host's dialog showed; --host's is made with the window's.
        if (!options.code.empty()) play.session().setJoinCode(options.code);
        const QString error = play.listen(QString::fromStdString(options.address), options.port);
        if (!error.isEmpty()) {
            say(error.toStdString());
            return kBadCommand;
        }
        say("waiting for an opponent on port " + std::to_string(play.port()) + ", join code " + play.joinCode());
        // Started from the desktop, the player sees no standard error: the caption names
        // the port and the code.
        play.showWaitingInCaption();
    }
    if (!host)
        afterShow_ = [&] { play.join(QString::fromStdString(options.address), options.port, options.code); };
    return exec(*window, &table->game(), &play);
}

}  // namespace app::program_parts
