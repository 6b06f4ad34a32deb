// The game's options, parsed with QCommandLineParser's conventions.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

#include "app/version.h"

namespace app {

namespace {

// Options that QGuiApplication and QApplication read themselves: accepted so that
// they do not count as unknown, and kept out of our help (Qt documents them).
struct QtOption {
    const char* name;
    // True when the next word belongs to the option, as xcb does in "-platform xcb".
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},     {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"qmljsdebugger", true},    {"session", true},
    {"display", true},    {"geometry", true},           {"style", true},
    {"stylesheet", true}, {"reverse", false},           {"widgetcount", false},
    {"nograb", false},    {"dograb", false},            {"sync", false},
};

// The name that messages and the usage line begin with: the last part of arguments[0], so
// "/usr/bin/game" gives "game". An empty list, or a path that ends in a slash, leaves no file name
// and falls back to the fixed one.
QString programName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("quillor-torvel") : name;
}

// Builds the result of each ending that starts no game. parseCommandLine() passes status 0 with
// text for standard output for help and version, and status 2 with text for standard error for a
// line it refuses.
CommandLine finish(int status, const QString& out, const QString& err) {
    CommandLine result;
    result.play = false;
    result.exitStatus = status;
    result.standardOutput = out.toStdString();
    result.standardError = err.toStdString();
    return result;
}

// The journal's options, once the parser has read them; an error's text, or nothing.
struct JournalFlags {
    // The three options are members because parseCommandLine() registers them with the parser and
    // read() then asks for the same objects.
    QCommandLineOption record{QStringLiteral("record"),
                              QStringLiteral("Play as usual and write the game to FILE, a journal that "
                                             "--replay shows again and quillor-torvel-script checks."),
                              QStringLiteral("FILE")};
    QCommandLineOption replay{QStringLiteral("replay"),
                              QStringLiteral("Show the game recorded in FILE; Esc or the close box ends it."),
                              QStringLiteral("FILE")};
    // The 600 in this text repeats the default of JournalOptions::delayMs; the two have to change
    // together.
    QCommandLineOption delay{QStringLiteral("delay"),
                             QStringLiteral("With --replay: MS milliseconds between two actions (600)."),
                             QStringLiteral("MS")};

    // Returns an empty string on success. It fills o as it goes, so after an error o may be half
    // set; the caller then drops the whole result and returns finish() instead.
    QString read(const QCommandLineParser& parser, JournalOptions& o) const {
        // value() gives only the last value of a repeated option, so without this check "--record
        // a --record b" would silently ignore a.
        for (const QCommandLineOption* option : {&record, &replay, &delay})
            if (parser.values(*option).size() > 1)
                return QStringLiteral("--%1 is given twice.").arg(option->names().first());
        if (parser.isSet(record) && parser.isSet(replay))
            return QStringLiteral("--record and --replay cannot be used together.");
        if (parser.isSet(delay) && !parser.isSet(replay)) return QStringLiteral("--delay goes with --replay.");
        // At most one of the two is set by now, so the mode and the file are assigned once or stay
        // at their defaults.
        for (const QCommandLineOption* option : {&record, &replay}) {
            if (!parser.isSet(*option)) continue;
            const QString file = parser.value(*option);
            // "--record=" counts as set with an empty value, which the parser itself accepts.
            if (file.isEmpty()) return QStringLiteral("--%1 needs a file name.").arg(option->names().first());
            o.mode = option == &record ? JournalOptions::Mode::Record : JournalOptions::Mode::Replay;
            o.file = QFile::encodeName(file).toStdString();
        }
        if (parser.isSet(delay)) {
            bool number = false;
            const int ms = parser.value(delay).toInt(&number);
            // toInt() would take "+5", hence the test for the sign. "250" passes; "-1" fails the
            // range and "1.5" fails the conversion. The upper limit is one hour.
            if (!number || ms < 0 || ms > 3'600'000 || parser.value(delay).startsWith(u'+'))
                return QStringLiteral("--delay takes whole milliseconds from 0 to 3600000, not '%1'.")
                    .arg(parser.value(delay));
            o.delayMs = ms;
        }
        return {};
    }
};

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QStringList& preferred) {
    const QString program = programName(arguments);

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb): read them as words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Quillor-Torvel: a turn-based duel of two heroes, for two players at one mouse\n"
        "or on two machines, or one player against the computer, in Russian or English."));
    // Our own help option rather than addHelpOption(): that one adds --help-all, which
    // would promise Qt's options in a help that no application object can print yet.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Play in this language. Without it the game speaks the first of the "
                       "desktop's languages that it has, else Russian."),
        QString::fromStdString(text::codeList())
            .replace(QStringLiteral(", "), QStringLiteral("|")));
    const QCommandLineOption host(
        QStringLiteral("host"),
        QStringLiteral("Wait for an opponent across the network: --host [PORT] listens on TCP "
                       "port PORT of all interfaces (47400 when none is given, 0 for any free one)."));
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("With --host: listen on this address only."),
                                    QStringLiteral("address"));
    const QCommandLineOption join(QStringLiteral("join"),
                                  QStringLiteral("Join the game of a host with the join code it shows: --join "
                                                 "HOST[:PORT] CODE (port 47400 when none is given)."),
                                  QStringLiteral("host[:port]"));
    // The levels from their table: each word with its one line.
    QString levelLines, levelWords;
    for (const game::LevelRow& row : game::kLevels) {
        const QString word = QString::fromUtf8(row.word.data(), static_cast<qsizetype>(row.word.size()));
        levelLines += QStringLiteral(" ") + word + QStringLiteral(": ") +
                      QString::fromUtf8(row.description.data(), static_cast<qsizetype>(row.description.size())) +
                      QStringLiteral(".");
        levelWords += (levelWords.isEmpty() ? QString() : QStringLiteral("|")) + word;
    }
    const QCommandLineOption computer(
        QStringLiteral("computer"),
        QStringLiteral("The computer of a single-player game.") + levelLines +
            QStringLiteral(" With --host it plays on both sides; a guest plays the host's."),
        levelWords);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    parser.addOption(computer);
    const JournalFlags journal;
    for (const QCommandLineOption* option : {&journal.record, &journal.replay, &journal.delay})
        parser.addOption(*option);
    const QCommandLineOption resume(
        QStringLiteral("resume"),
        QStringLiteral("Continue an interrupted game: --resume [FILE] plays the journal FILE (the "
                       "newest interrupted saved game when none is given) and goes on from its "
                       "last line, written on to the same journal."));
    parser.addOption(resume);
    const QCommandLineOption askJoin(
        QStringLiteral("ask-join"),
        QStringLiteral("Start by asking for the address of a host to join, as the game menu's "
                       "\"Connect...\" does (the desktop entry's action)."));
    parser.addOption(askJoin);
    parser.addOption(host);
    parser.addOption(listen);
    parser.addOption(join);
    const QCommandLineOption highContrast(
        QStringLiteral("high-contrast"),
        QStringLiteral("Take the desktop's colours, with high-contrast gauges and texts, as on a\n"
                       "high-contrast desktop scheme (which the game follows by itself)."));
    const QCommandLineOption textScale(
        QStringLiteral("text-scale"),
        QStringLiteral("Scale the texts, and the window with them, by FACTOR from 1 to 4 (1.5:\n"
                       "half as large again). Without it the desktop's font size decides."),
        QStringLiteral("FACTOR"));
    parser.addOption(highContrast);
    parser.addOption(textScale);
    for (const QtOption& qtOption : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The usage line names the program itself; with no application object yet Qt
    // would write a placeholder there.
    const auto usage = [&] {
        return parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    };

    if (!parser.parse(arguments))
        return finish(2, {}, program + QStringLiteral(": ") + parser.errorText() + u'\n' + usage());
    if (parser.isSet(help))
        return finish(0, usage(), {});
    if (parser.isSet(version))
        return finish(0, program + u' ' + QString::fromUtf8(kVersion.data(), kVersion.size()) + u'\n',
                      {});
    // --host takes its port as the word after it, when there is one; --resume its
    // file; --join its code.
    QStringList positional = parser.positionalArguments();
    net::NetworkArguments network;
    network.host = parser.isSet(host);
    if (network.host && parser.isSet(resume))
        return finish(2, {}, program + QStringLiteral(": --resume does not go with --host.\n") + usage());
    if (network.host && !positional.isEmpty()) network.port = positional.takeFirst().toStdString();
    QString resumeFile;
    if (parser.isSet(resume) && !positional.isEmpty()) resumeFile = positional.takeFirst();
    if (parser.isSet(listen)) network.listen = parser.value(listen).toStdString();
    if (parser.isSet(join)) network.join = parser.value(join).toStdString();
    // --join's code is the word after its address.
    if (parser.isSet(join) && !positional.isEmpty()) network.code = positional.takeFirst().toStdString();
    if (!positional.isEmpty())
        return finish(2, {},
                      program + QStringLiteral(": Unexpected argument '") + positional.first() +
                          QStringLiteral("'.\n") + usage());
    CommandLine result;
    if (const QString error = journal.read(parser, result.journal); !error.isEmpty())
        return finish(2, {}, program + QStringLiteral(": ") + error + u'\n' + usage());
    const auto checked = net::networkOptions(network);
    if (const auto* error = std::get_if<std::string>(&checked))
        return finish(2, {}, program + QStringLiteral(": ") + QString::fromStdString(*error) + u'\n' + usage());
    result.network = std::get<net::NetworkOptions>(checked);
    // A journal of a network game would hold the other side's actions too: not yet.
    if (result.network.mode != net::NetworkOptions::Mode::Local &&
        result.journal.mode != JournalOptions::Mode::Play)
        return finish(2, {},
                      program + QStringLiteral(": --record and --replay do not go with --host or --join.\n") +
                          usage());

    if (parser.isSet(resume) && (result.journal.mode != JournalOptions::Mode::Play ||
                                 result.network.mode != net::NetworkOptions::Mode::Local))
        return finish(2, {},
                      program + QStringLiteral(": --resume does not go with --record, --replay or --join.\n") +
                          usage());
    result.start.resume = parser.isSet(resume);
    result.start.resumeFile = QFile::encodeName(resumeFile).toStdString();
    result.start.languageGiven = parser.isSet(language);
    result.start.askJoin = parser.isSet(askJoin);
    if (result.start.askJoin && (result.start.resume || result.journal.mode != JournalOptions::Mode::Play ||
                                 result.network.mode != net::NetworkOptions::Mode::Local))
        return finish(2, {}, program + QStringLiteral(": --ask-join goes with no other game option.\n") + usage());

    if (parser.isSet(computer)) {
        const auto level = game::parseLevel(parser.value(computer).toStdString());
        if (!level)
            return finish(2, {},
                          program + QStringLiteral(": Unknown computer level '") + parser.value(computer) +
                              QStringLiteral("'; the levels are ") +
                              QString::fromStdString(game::levelWords()) + QStringLiteral(".\n") + usage());
        // A journal names the level it was played with.
        if (result.journal.mode == JournalOptions::Mode::Replay)
            return finish(2, {},
                          program + QStringLiteral(": --computer does not go with --replay: the journal names its level.\n") +
                              usage());
        // Both sides of a network game play one computer, the host's: it tells the guest.
        if (result.network.mode == net::NetworkOptions::Mode::Join)
            return finish(2, {},
                          program + QStringLiteral(": --computer does not go with --join: the host chooses the computer's level.\n") +
                              usage());
        result.level = *level;
    }
    std::optional<std::string> option;
    if (parser.isSet(language)) option = parser.value(language).toStdString();
    std::vector<std::string> tags;
    for (const QString& tag : preferred) tags.push_back(tag.toStdString());
    const auto chosen = text::chooseLanguage(option, tags);
    if (!chosen)
        return finish(2, {},
                      program + QStringLiteral(": Unknown language '") + parser.value(language) +
                          QStringLiteral("'; the game speaks ") +
                          QString::fromStdString(text::codeList()) + QStringLiteral(".\n") +
                          usage());
    result.language = *chosen;

    result.appearance.highContrast = parser.isSet(highContrast);
    if (parser.isSet(textScale)) {
        if (parser.values(textScale).size() > 1)
            return finish(2, {}, program + QStringLiteral(": --text-scale is given twice.\n") + usage());
        bool number = false;
        const double factor = parser.value(textScale).toDouble(&number);
        if (!number || !(factor >= 1.0 && factor <= 4.0))
            return finish(2, {},
                          program + QStringLiteral(": --text-scale takes a factor from 1 to 4, not '") +
                              parser.value(textScale) + QStringLiteral("'.\n") + usage());
        result.appearance.textScale = factor;
    }
    return result;
}

// Decodes each argument from the local 8-bit encoding. With argc 0 the list is empty, a case
// programName() allows for.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace app
