// The program's entry: the command line first, then the game.
#include <QLocale>
#include <csignal>
#include <cstdio>

#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char** argv) {
    // A reader that went away (standard error into a closed pipe, a peer gone) is
    // an error to handle where it happens, never a signal that ends the game.
    std::signal(SIGPIPE, SIG_IGN);
    const app::CommandLine commandLine =
        app::parseCommandLine(app::argumentsOf(argc, argv), QLocale::system().uiLanguages());
    if (!commandLine.play) {
        std::fputs(commandLine.standardOutput.c_str(), stdout);
        std::fputs(commandLine.standardError.c_str(), stderr);
        return commandLine.exitStatus;
    }
    return app::runGame(argc, argv, commandLine.journal, {}, commandLine.network,
                        commandLine.language, commandLine.start, commandLine.appearance,
                        commandLine.level);
}
