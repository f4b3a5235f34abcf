#pragma once
// The DICT servers the user lists as one more source of a text's meanings:
// the short forms that neither the text nor the dictionary explains are
// asked of the servers, and what they answer becomes the row's meanings,
// ranked for the text as the dictionary's are and marked with the server's
// address (dict://host:port/database) (plain C++, for termora-lookup
// --explain and the window).

#include "dictclient/AnswerCache.h"
#include "dictclient/RemoteMeanings.h"
#include "explain/Glossary.h"

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace termora {

// A short form is asked for its own definitions alone (the words beginning
// with it are other short forms), within the time a term typed is given.
inline constexpr dictclient::LookupOptions kShortFormLookup{.timeLimit = std::chrono::milliseconds(1500),
                                                            .prefixMatches = false};

// A text may miss dozens of short forms: this many are asked at once, each
// of every server listed.
inline constexpr std::size_t kShortFormsAskedAtOnce = 4;

// The short forms of the rows not found, each once, in the glossary's order.
std::vector<std::string> missingShortForms(const explain::Glossary& glossary);

// Every short form of the glossary, each once: the related terms a meaning
// may name when it is ranked.
std::vector<std::string> glossaryShortForms(const explain::Glossary& glossary);

// The servers' meanings of a short form ranked for the text (UTF-8) among
// whose short forms it is, as the dictionary's are, without the numbers of
// the server's article ("2. "); each meaning's origin is its server's
// address.
std::vector<explain::RankedMeaning> rankedServerMeanings(const std::vector<dictclient::RemoteEntry>& entries,
                                                         std::string_view shortForm, std::string_view text,
                                                         const std::vector<std::string>& textShortForms);

// The servers asked for the short forms of one text. A server that does
// not answer one (down, silent, hostile) is not asked for the others, so
// that it costs the text one time limit, not one for each short form.
// Safe to use from several threads.
class TextServers {
public:
    explicit TextServers(std::vector<dictclient::ServerAddress> servers) : m_servers(std::move(servers)) {}

    // The servers that have not failed yet.
    std::vector<dictclient::ServerAddress> answering() const;
    void failed(const dictclient::ServerAddress& server);

private:
    mutable std::mutex m_mutex;
    std::vector<dictclient::ServerAddress> m_servers;
};

// The servers asked for one short form, within kShortFormLookup's time.
struct ServerMeanings {
    std::vector<explain::RankedMeaning> meanings;  // ranked for the text
    std::vector<std::string> problems;             // of the servers that did not answer
};
ServerMeanings askServersFor(dictclient::AnswerCache& cache, TextServers& servers, const std::string& shortForm,
                             std::string_view text, const std::vector<std::string>& textShortForms);

// A row of the short form not found takes the servers' meanings: the first
// is its meaning, its server the origin. False (the row as it was) for
// another row or no meaning.
bool takeServerMeanings(explain::GlossaryEntry& entry, std::string_view shortForm,
                        const std::vector<explain::RankedMeaning>& meanings);

// True when the row's meaning comes from a DICT server.
bool fromServer(const explain::GlossaryEntry& entry);

// Every short form the glossary misses asked of the servers, a few at once,
// and the rows not found given what they answer; the servers' problems,
// each once.
std::vector<std::string> explainMissesOnServers(explain::Glossary& glossary, std::string_view text,
                                                const std::vector<dictclient::ServerAddress>& servers,
                                                dictclient::AnswerCache& cache);

}  // namespace termora
