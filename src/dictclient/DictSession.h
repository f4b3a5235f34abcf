#pragma once
// A conversation with a DICT server (RFC 2229): the greeting, CLIENT, then
// SHOW DB, DEFINE and MATCH, each answer read to its end and checked.
// Everything it gives back is safe to show (DictProtocol.h, shownText).

#include "dictclient/DictConnection.h"
#include "dictclient/DictProtocol.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace termora::dictclient {

// What one server may send in all: far more than any real answer, far less
// than would hurt.
inline constexpr std::size_t kDefaultAnswerLimit = 1024 * 1024;

// The strategies of MATCH that every server knows.
inline constexpr std::string_view kExactStrategy = "exact";
inline constexpr std::string_view kPrefixStrategy = "prefix";

struct DatabaseInfo {
    std::string name;
    std::string description;
};

struct Definition {
    std::string word;                 // the headword, as the server spells it
    std::string database;             // the database it comes from
    std::string databaseDescription;  // that database's description
    std::string text;                 // its lines, joined by "\n"
};

struct Match {
    std::string database;
    std::string word;
};

class DictSession {
public:
    // Connects, reads the greeting and names the client. Throws DictError,
    // as every call does when the server fails, refuses or does not answer
    // by the deadline.
    DictSession(const ServerAddress& server, Clock::time_point deadline,
                std::size_t maxAnswerBytes = kDefaultAnswerLimit);

    std::vector<DatabaseInfo> showDatabases();
    // The definitions of the word; none when the server has no match.
    std::vector<Definition> define(std::string_view database, std::string_view word);
    // The words the strategy finds; none when the server has no match.
    std::vector<Match> match(std::string_view database, std::string_view strategy, std::string_view word);
    // Ends the conversation politely; the answer is not awaited.
    void quit();

private:
    StatusLine readStatus();
    // The lines of a text answer up to the line ".", without their
    // dot-stuffing, each made safe to show.
    std::vector<std::string> readText();
    void sendCommand(std::string_view command, const std::vector<std::string_view>& parameters);
    [[noreturn]] void refused(const StatusLine& status, std::string_view what) const;

    DictConnection m_connection;
};

}  // namespace termora::dictclient
