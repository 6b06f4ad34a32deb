// The game's options, parsed with QCommandLineParser's conventions.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "app/version.h"

namespace app {

namespace {

// Options that QGuiApplication and QApplication read themselves: accepted so that
// they do not count as unknown, and kept out of our help (Qt documents them).
struct QtOption {
    const char* name;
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

QString programName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("quillor-torvel") : name;
}

CommandLine finish(int status, const QString& out, const QString& err) {
    CommandLine result;
    result.play = false;
    result.exitStatus = status;
    result.standardOutput = out.toStdString();
    result.standardError = err.toStdString();
    return result;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    const QString program = programName(arguments);

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb): read them as words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Quillor-Torvel: a turn-based duel of two heroes, for two players at one mouse\n"
        "or one player against the computer. The game's texts are Russian."));
    // Our own help option rather than addHelpOption(): that one adds --help-all, which
    // would promise Qt's options in a help that no application object can print yet.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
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
    if (!parser.positionalArguments().isEmpty())
        return finish(2, {},
                      program + QStringLiteral(": Unexpected argument '") +
                          parser.positionalArguments().first() + QStringLiteral("'.\n") + usage());
    return {};
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace app
