#include "app/CommandLine.h"

#include "search/LookupTerm.h"

#include <QCommandLineParser>
#include <QHash>

namespace termora::launch {

const char* const kUsage =
    "usage: termora [TERM | --selection]\n"
    "       termora --help | --version\n"
    "\n"
    "Opens Termora, the acronym and abbreviation dictionary. One Termora runs\n"
    "per user session: a later start hands its request to the running one,\n"
    "which brings its window to the front, and ends at once.\n"
    "\n"
    "  TERM           look TERM up with the search method and options the window\n"
    "                 has (at most 256 characters; after \"--\" a TERM may begin\n"
    "                 with \"-\")\n"
    "  --selection    look up the text selected in any program, or else the\n"
    "                 clipboard's text: its first line, trimmed, at most 100\n"
    "                 characters; a selection of more than one line or more\n"
    "                 than three words is explained on the Explain Text page\n"
    "                 instead; with nothing selected the window only comes\n"
    "                 to the front\n"
    "  --help         show this help\n"
    "  --version      show the program's name and version\n"
    "\n"
    "The toolkit's own options (-display, -style, -title, -platform, ...) are\n"
    "passed on to it when they come before \"--\".\n"
    "\n"
    "Exit status: 0 when the window opened or the running Termora took the\n"
    "request, 1 when the running Termora did not answer or no display was\n"
    "found, 2 on a usage error.\n";

namespace {

struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// The options the toolkit reads from the command line of every program (its
// core, its windows and widgets, the X11 platform), each also with two dashes
// and, when it takes a value, as -name=value.
constexpr ToolkitOption kToolkitOptions[] = {
    {"display", true},       {"dograb", false},      {"geometry", true},      {"icon", true},
    {"name", true},          {"nograb", false},      {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},       {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true}, {"reverse", false},      {"session", true},
    {"style", true},         {"stylesheet", true},   {"testability", false},  {"title", true},
    {"visual", true},        {"widgetcount", false},
};

const ToolkitOption* toolkitOption(const QString& name) {
    for (const ToolkitOption& option : kToolkitOptions) {
        if (name == QLatin1String(option.name)) return &option;
    }
    return nullptr;
}

// The bytes pass through the parser as Latin-1 characters, one each, so
// that a TERM or a value comes back exactly as given.
QString text(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }
std::string bytes(const QString& text) { return text.toLatin1().toStdString(); }

// The name an option argument gives: without its dashes and its "=value".
QString optionName(const std::string& arg) {
    const std::size_t start = arg.starts_with("--") ? 2 : 1;
    return text(arg.substr(start, arg.find('=') - start));
}

// Why the parser refused the options: the first one it does not know, or a
// value that is missing or not wanted.
std::string refusal(const QCommandLineParser& parser, const std::vector<std::string>& args) {
    const QStringList unknown = parser.unknownOptionNames();
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || !arg.starts_with("-")) continue;
        const QString name = optionName(arg);
        if (!unknown.isEmpty() && name == unknown.front()) return "unknown option \"" + arg + "\"";
        const ToolkitOption* option = toolkitOption(name);
        const bool takesValue = option != nullptr && option->takesValue;
        const bool joined = arg.find('=') != std::string::npos;
        if (takesValue && !joined && i + 1 == args.size()) return arg + " needs a value";
        if (!takesValue && joined) return arg.substr(0, arg.find('=')) + " takes no value";
        if (takesValue && !joined) ++i;  // its value, whatever it looks like
    }
    return bytes(parser.errorText());
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    QCommandLineParser parser;
    // Like the toolkit, "-style" and "--style" are one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption selection(QStringLiteral("selection"));
    parser.addOptions({help, version, selection});
    for (const ToolkitOption& option : kToolkitOptions) {
        parser.addOption(QCommandLineOption(QLatin1String(option.name), QString(),
                                            option.takesValue ? QStringLiteral("value") : QString()));
    }
    QStringList arguments{QStringLiteral("termora")};
    for (const std::string& arg : args) arguments.append(text(arg));
    if (!parser.parse(arguments)) return CommandLineResult::failure(refusal(parser, args));

    CommandLine commandLine;
    commandLine.help = parser.isSet(help);
    commandLine.version = parser.isSet(version);
    commandLine.selection = parser.isSet(selection);
    const QStringList terms = parser.positionalArguments();
    if (terms.size() > 1) {
        return CommandLineResult::failure("more than one TERM given: \"" + bytes(terms[1]) +
                                          "\"; quote a TERM that has blanks");
    }
    if (!terms.isEmpty()) {
        const std::string term = bytes(terms.front());
        if (const auto problem = termProblem(term)) return CommandLineResult::failure("TERM " + *problem);
        commandLine.term = term;
    }
    if (commandLine.selection && commandLine.term) return CommandLineResult::failure("--selection takes no TERM");
    // Each time an option was given, in order, with its value.
    QHash<QString, qsizetype> valuesTaken;
    for (const QString& name : parser.optionNames()) {
        const ToolkitOption* option = toolkitOption(name);
        if (option == nullptr) continue;
        commandLine.toolkitArguments.push_back("-" + bytes(name));
        if (option->takesValue) commandLine.toolkitArguments.push_back(bytes(parser.values(name)[valuesTaken[name]++]));
    }
    return CommandLineResult{commandLine, {}};
}

}  // namespace termora::launch
