/*
 * Runs DICT commands over one DictConnection. The constructor reads the greeting and announces the
 * client. Then showDatabases, define and match each send one command and read a status, any text
 * blocks and a closing 250. Each exchange must be read to its end before the next command, since
 * answers arrive in order on the one stream. An unexpected code becomes a DictError through
 * refused, and every text line passes through shownText.
 */
#include "dictclient/DictSession.h"

#include "base/TermoraConstants.h"
#include "dictclient/DictError.h"

namespace termora::dictclient {
namespace {

// The status codes of RFC 2229 that a client acts on.
enum Code {
    kDatabasesFollow = 110,
    kDefinitionsFollow = 150,
    kDefinitionFollows = 151,
    kMatchesFollow = 152,
    kGreeting = 220,
    kDone = 250,
    kInvalidDatabase = 550,
    kInvalidStrategy = 551,
    kNoMatch = 552,
    kNoDatabases = 554,
};

// A line quoted in a message, shortened.
std::string quotedLine(std::string_view line) {
    // A 200-byte line shows its first 80 bytes and then "..."; a cut inside a UTF-8 character
    // comes out as U+FFFD from shownText.
    constexpr std::size_t kShown = 80;
    std::string shown = shownText(line.substr(0, kShown));
    return "\"" + shown + (line.size() > kShown ? "...\"" : "\"");
}

}  // namespace

DictSession::DictSession(const ServerAddress& server, Clock::time_point deadline, std::size_t maxAnswerBytes)
    : m_connection(server, deadline, maxAnswerBytes) {
    const StatusLine greeting = readStatus();
    // Any code other than 220 fails the session before a single command is sent.
    if (greeting.code != kGreeting) refused(greeting, "the connection");
    sendCommand("CLIENT", {std::string(constants::kProgramName) + " " + constants::kVersion});
    // A server that does not know CLIENT answers anyway; only the answer's
    // form matters.
    readStatus();
}

StatusLine DictSession::readStatus() {
    const std::string line = m_connection.readLine();
    auto status = parseStatusLine(line);
    // A line that is no status line means the stream is out of step, so the session fails instead
    // of guessing.
    if (!status) throw DictError(m_connection.name() + ": sent a malformed answer: " + quotedLine(line));
    return *status;
}

std::vector<std::string> DictSession::readText() {
    std::vector<std::string> lines;
    // The end test is made on the raw line, so a stuffed ".." line counts as data and loses its
    // first dot only afterwards.
    for (std::string line = m_connection.readLine(); line != "."; line = m_connection.readLine()) {
        lines.push_back(shownText(unstuffedLine(line)));
    }
    return lines;
}

void DictSession::sendCommand(std::string_view command, const std::vector<std::string_view>& parameters) {
    const auto line = commandLine(command, parameters);
    if (!line) throw DictError(m_connection.name() + ": the request cannot be sent (too long, or a control character)");
    m_connection.send(*line);
}

// Always throws; callers depend on this to stop after calling it.
void DictSession::refused(const StatusLine& status, std::string_view what) const {
    throw DictError(m_connection.name() + ": refused " + std::string(what) + " (" + std::to_string(status.code) + " " +
                    status.text + ")");
}

std::vector<DatabaseInfo> DictSession::showDatabases() {
    sendCommand("SHOW", {"DB"});
    const StatusLine status = readStatus();
    // 554 means no databases: an empty list, with no text or closing 250 to read.
    if (status.code == kNoDatabases) return {};
    if (status.code != kDatabasesFollow) refused(status, "to list its databases");
    std::vector<DatabaseInfo> databases;
    for (const std::string& line : readText()) {
        std::vector<std::string> parameters = lineParameters(line);
        // Blank lines are skipped, and a line with only a name gets an empty description.
        if (parameters.empty()) continue;
        databases.push_back({parameters[0], parameters.size() > 1 ? parameters[1] : std::string()});
    }
    const StatusLine done = readStatus();
    if (done.code != kDone) refused(done, "to list its databases");
    return databases;
}

std::vector<Definition> DictSession::define(std::string_view database, std::string_view word) {
    sendCommand("DEFINE", {database, word});
    StatusLine status = readStatus();
    // 552 ends the answer with no text or 250 to follow, so the method returns at once.
    if (status.code == kNoMatch) return {};
    if (status.code == kInvalidDatabase) refused(status, "the database \"" + std::string(database) + "\"");
    if (status.code != kDefinitionsFollow) refused(status, "to define the word");
    std::vector<Definition> definitions;
    // Each 151 heads one definition's text block; the first other status ends the list and must be
    // 250.
    for (status = readStatus(); status.code == kDefinitionFollows; status = readStatus()) {
        std::vector<std::string> parameters = lineParameters(status.text);
        // Pads a short 151 line with empty strings so that all three fields exist: a 151 line with
        // only a word and a database gets an empty third field.
        parameters.resize(3);
        Definition definition{parameters[0], parameters[1], parameters[2], {}};
        for (const std::string& line : readText()) {
            // Lines are joined by newlines, with none before the first line.
            if (!definition.text.empty()) definition.text += '\n';
            definition.text += line;
        }
        definitions.push_back(std::move(definition));
    }
    if (status.code != kDone) refused(status, "to define the word");
    return definitions;
}

std::vector<Match> DictSession::match(std::string_view database, std::string_view strategy, std::string_view word) {
    sendCommand("MATCH", {database, strategy, word});
    const StatusLine status = readStatus();
    if (status.code == kNoMatch) return {};
    if (status.code == kInvalidDatabase) refused(status, "the database \"" + std::string(database) + "\"");
    if (status.code == kInvalidStrategy) refused(status, "the strategy \"" + std::string(strategy) + "\"");
    if (status.code != kMatchesFollow) refused(status, "to match the word");
    std::vector<Match> matches;
    for (const std::string& line : readText()) {
        std::vector<std::string> parameters = lineParameters(line);
        // Lines with fewer than two parameters are skipped rather than failing the answer.
        if (parameters.size() >= 2) matches.push_back({parameters[0], parameters[1]});
    }
    const StatusLine done = readStatus();
    if (done.code != kDone) refused(done, "to match the word");
    return matches;
}

// QUIT's reply is never read; the command is only sent.
void DictSession::quit() { m_connection.send("QUIT\r\n"); }

}  // namespace termora::dictclient
