// The program's entry: the command line first, then the game.
#include <QLocale>
#include <cstdio>

#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char** argv) {
    const app::CommandLine commandLine =
        app::parseCommandLine(app::argumentsOf(argc, argv), QLocale::system().uiLanguages());
    if (!commandLine.play) {
        std::fputs(commandLine.standardOutput.c_str(), stdout);
        std::fputs(commandLine.standardError.c_str(), stderr);
        return commandLine.exitStatus;
    }
    return app::runGame(argc, argv, commandLine.journal, {}, commandLine.network,
                        commandLine.language, commandLine.level);
}
