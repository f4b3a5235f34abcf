// termora-lookup: Termora's offline dictionary for the terminal. It works on
// the packed entries directly and writes through one buffer, without
// iostreams, so that a look-up costs little more than starting a process.

#include "base/VersionLine.h"
#include "cli/Lookup.h"
#include "cli/LookupOptions.h"
#include "cli/OutputBuffer.h"
#include "cli/RemoteOutput.h"
#include "dictclient/ServerList.h"
#include "exchange/ExportError.h"
#include "exchange/ProgramDictionaryExport.h"
#include "explain/DocumentFile.h"
#include "explain/GlossaryFormats.h"
#include "explain/ReaderLocation.h"
#include "meanings/DictionaryMeanings.h"
#include "meanings/ServerMeanings.h"
#include "platform/FileDescriptor.h"
#include "platform/StandardError.h"
#include "platform/UserDataFolder.h"
#include "platform/Utf8.h"
#include "platform/Windows1252.h"
#include "store/AcronymTables.h"
#include "store/DictionaryReader.h"
#include "store/ShownLines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace termora {
namespace {

void tell(const std::string& message) { tellOnStandardError("termora-lookup", message); }

// Results that cannot be written are an error, as for grep: exit code 2. A
// reader that went away (head) knows it; it is not told.
int outputFailure(int code) {
    if (code != EPIPE) tell(std::string("cannot write the results: ") + std::strerror(code));
    return 2;
}

// The longest term, in characters, as the window takes it.
constexpr std::size_t kMaxTermLength = 256;
// A line of standard input longer than this holds no term: it is not kept.
constexpr std::size_t kMaxTermLineBytes = 4 * kMaxTermLength + 1;

std::string tooLong(const std::string& subject) {
    return subject + " is longer than " + std::to_string(kMaxTermLength) + " characters";
}

// Why a term cannot be looked up, named by subject ("TERM"), or nothing.
std::optional<std::string> termProblem(std::string_view utf8, const cp1252::Conversion& term,
                                       const std::string& subject) {
    if (term.invalidUtf8) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(term.offending[0])));
        return subject + " is not valid UTF-8 (byte " + hex + ")";
    }
    if (!term.ok) {
        return "the dictionary cannot hold the character \"" + term.offending + "\" of " + subject +
               " (Windows-1252 only)";
    }
    for (const char byte : term.bytes) {
        const char32_t scalar = cp1252::toUnicode(static_cast<unsigned char>(byte));
        if (utf8::isControl(scalar)) return subject + " holds a control character (" + utf8::codeOf(scalar) + ")";
    }
    if (utf8::length(utf8) > kMaxTermLength) return tooLong(subject);
    return std::nullopt;
}

// The dictionary the answers come from. For look-ups the user's set is read
// from its cache as the searches come to it; a search that finds the cache
// cut short or changed since (it is removed then) runs again over the set
// read anew. A glossary asks for many keys and their near keys: it reads
// the set whole.
class SearchedDictionary {
public:
    SearchedDictionary(bool userEntries, usercache::Reading reading)
        : m_reader(userEntries ? DictionaryReader::ofTheUser(data::kAcronymEntries)
                               : DictionaryReader(data::kAcronymEntries)),
          m_reading(m_reader.read(reading)) {
        for (const std::string& line : describeBadLines(m_reading.badLines)) tell(line);
    }

    const Dictionary& dictionary() const { return *m_reading.dictionary; }
    const std::shared_ptr<const Dictionary>& shared() const { return m_reading.dictionary; }

    // The answer for a term, of which the note and the suggestions are told.
    cli::Answer answer(const cli::LookupOptions& options, std::string_view termUtf8, std::string_view term1252) {
        cli::Answer found;
        try {
            found = cli::answerTerm(m_reading.dictionary, m_suggestions, options, term1252);
        } catch (const OwnEntriesUnreadable&) {
            // Its lines that cannot be loaded were told at the start.
            m_reading = m_reader.read();
            found = cli::answerTerm(m_reading.dictionary, m_suggestions, options, term1252);
        }
        for (const std::string& line : {cli::noteLine(found), cli::suggestionLine(found, termUtf8)}) {
            if (!line.empty()) tell(line);
        }
        return found;
    }

private:
    DictionaryReader m_reader;
    DictionaryReading m_reading;
    DictionarySuggestions m_suggestions;
};

// The DICT servers the user lists, read once when the look-ups ask them;
// the lines skipped are named.
class ListedServers {
public:
    explicit ListedServers(const cli::LookupOptions& options) : m_form(options.form) {
        if (!cli::asksServers(options)) return;
        dictclient::ServerList list = dictclient::readServerList(dictclient::serverListPath());
        for (const std::string& problem : list.problems) tell(problem);
        m_servers = std::move(list.servers);
    }

    // Puts the servers' entries for the term (UTF-8) into the output, by
    // the time limit; a server that fails is named. True when there are any.
    bool answer(std::string_view termUtf8, cli::OutputBuffer& out) const {
        const std::optional<std::string> term = dictclient::remoteTerm(termUtf8);
        if (m_servers.empty() || !term) return false;
        const auto answers = dictclient::lookUpOnServers(m_servers, *term, dictclient::kTypedTermLookup);
        for (const dictclient::ServerAnswer& answer : answers) {
            if (!answer.problem.empty()) tell("DICT server " + answer.problem);
        }
        const std::vector<dictclient::RemoteEntry> entries = dictclient::remoteEntries(answers);
        cli::printRemoteEntries(m_form, entries, out);
        return !entries.empty();
    }

private:
    cli::OutputForm m_form;
    std::vector<dictclient::ServerAddress> m_servers;
};

int answerTerm(const cli::LookupOptions& options, SearchedDictionary& dictionary, const ListedServers& servers) {
    const cp1252::Conversion term = cp1252::fromUtf8(options.term);
    if (const auto problem = termProblem(options.term, term, "TERM")) {
        tell(*problem);
        return 2;
    }
    const cli::Answer answer = dictionary.answer(options, options.term, term.bytes);
    cli::OutputBuffer out(STDOUT_FILENO);
    cli::printAnswer(dictionary.dictionary(), data::kShownLines, options.form, answer, out);
    // The dictionary's answer goes out before the servers are waited for.
    if (const int code = out.flush(); code != 0) return outputFailure(code);
    const bool foundOnServers = servers.answer(options.term, out);
    if (const int code = out.flush(); code != 0) return outputFailure(code);
    return answer.hits.empty() && !foundOnServers ? 1 : 0;
}

// The short forms the glossary misses, asked of the DICT servers the user
// lists; a server that fails is named once.
void askServers(explain::Glossary& glossary, std::string_view text) {
    dictclient::ServerList list = dictclient::readServerList(dictclient::serverListPath());
    for (const std::string& problem : list.problems) tell(problem);
    dictclient::AnswerCache answers;
    for (const std::string& problem : explainMissesOnServers(glossary, text, list.servers, answers)) {
        tell("DICT server " + problem);
    }
}

// The glossary of a file: 0 when the text uses an abbreviation, 1 when it
// uses none, 2 when the file cannot be read or the glossary written.
int explainFile(const cli::LookupOptions& options) {
    try {
        const explain::DocumentText document =
            explain::readDocument(*options.explainFile, explain::documentReaderPath());
        const SearchedDictionary dictionary(options.userEntries, usercache::Reading::Whole);
        explain::Glossary glossary = explain::explainDocument(document, DictionaryMeanings(dictionary.shared()));
        if (options.remote) askServers(glossary, document.text);
        if (const int code = posixio::writeAll(STDOUT_FILENO, explain::writeGlossary(glossary, options.format));
            code != 0) {
            return outputFailure(code);
        }
        return glossary.entries.empty() ? 1 : 0;
    } catch (const explain::DocumentError& error) {
        tell(error.what());
        return 2;
    }
}

// The dictionary written into a folder: 0 when its files are written, 2
// when they cannot be (the files of an earlier export stay whole then).
// Success is silent, as for cp.
int exportInto(const cli::LookupOptions& options) {
    const exchange::ExportedSets sets = !options.userEntries      ? exchange::ExportedSets::builtInOnly
                                        : !options.builtInEntries ? exchange::ExportedSets::usersOnly
                                                                  : exchange::ExportedSets::builtInAndUsers;
    try {
        const std::vector<BadLine> badLines = exchange::exportProgramDictionary(
            *options.exportFormat, sets, options.exportFolder, paths::userDataFolder());
        for (const std::string& line : describeBadLines(badLines)) tell(line);
        return 0;
    } catch (const exchange::ExportError& error) {
        tell(error.what());
        return 2;
    }
}

// One term per line of standard input (a CR before the LF is dropped); each
// answer ends with an empty line, or is the one line of its count, so that
// answers and terms pair up even where a term finds nothing or is refused.
// Each byte read is looked at once, and a line too long for a term is
// passed over without being kept.
class InputTerms {
public:
    InputTerms(const cli::LookupOptions& options, SearchedDictionary& dictionary, const ListedServers& servers)
        : m_options(options), m_dictionary(dictionary), m_servers(servers), m_out(STDOUT_FILENO) {}

    int answerAll() {
        char buffer[64 * 1024];
        for (;;) {
            // Answers go out before a read that may wait for the next terms.
            if (const int code = m_out.flush(); code != 0) return outputFailure(code);
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                tell(std::string("cannot read the terms: ") + std::strerror(errno));
                return 2;
            }
            if (got == 0) break;
            take(std::string_view(buffer, static_cast<std::size_t>(got)));
        }
        if (!m_line.empty() || m_lineTooLong) endLine();
        if (const int code = m_out.flush(); code != 0) return outputFailure(code);
        return m_refused ? 2 : m_found ? 0 : 1;
    }

private:
    void take(std::string_view bytes) {
        for (;;) {
            const std::size_t end = bytes.find('\n');
            const std::string_view piece = bytes.substr(0, end);
            if (!m_lineTooLong && m_line.size() + piece.size() > kMaxTermLineBytes) {
                m_lineTooLong = true;
                m_line.clear();
                m_line.shrink_to_fit();
            }
            if (!m_lineTooLong) m_line.append(piece);
            if (end == std::string_view::npos) return;
            endLine();
            bytes.remove_prefix(end + 1);
        }
    }

    void endLine() {
        ++m_lineNumber;
        const std::string subject = "the term on line " + std::to_string(m_lineNumber);
        std::string_view line = m_line;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const cp1252::Conversion term = m_lineTooLong ? cp1252::Conversion{} : cp1252::fromUtf8(line);
        const auto problem = m_lineTooLong ? std::optional(tooLong(subject)) : termProblem(line, term, subject);
        cli::Answer answer;
        if (problem) {
            tell(*problem);
            m_refused = true;
        } else {
            answer = m_dictionary.answer(m_options, line, term.bytes);
        }
        cli::printAnswer(m_dictionary.dictionary(), data::kShownLines, m_options.form, answer, m_out);
        const bool foundOnServers = !problem && m_servers.answer(line, m_out);
        m_found = m_found || !answer.hits.empty() || foundOnServers;
        if (m_options.form != cli::OutputForm::Count) m_out.append("\n");
        m_line.clear();
        m_lineTooLong = false;
    }

    const cli::LookupOptions& m_options;
    SearchedDictionary& m_dictionary;
    const ListedServers& m_servers;
    cli::OutputBuffer m_out;
    std::string m_line;  // the line read so far
    bool m_lineTooLong = false;
    int m_lineNumber = 0;
    bool m_found = false;
    bool m_refused = false;
};

}  // namespace
}  // namespace termora

int main(int argc, char** argv) {
    using namespace termora;
    posixio::failWritesInsteadOfSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const cli::ParseResult parsed = cli::parseLookupArguments(args);
    if (!parsed.options) {
        tell(parsed.error + " (see --help)");
        return 2;
    }
    if (parsed.options->help || parsed.options->version) {
        const std::string text = parsed.options->help ? cli::kLookupUsage : constants::versionLine("termora-lookup");
        const int code = posixio::writeAll(STDOUT_FILENO, text);
        return code == 0 ? 0 : outputFailure(code);
    }
    if (parsed.options->explainFile) return explainFile(*parsed.options);
    if (parsed.options->exportFormat) return exportInto(*parsed.options);
    SearchedDictionary dictionary(parsed.options->userEntries, usercache::Reading::AsSearched);
    const ListedServers servers(*parsed.options);
    if (parsed.options->termsFromInput) return InputTerms(*parsed.options, dictionary, servers).answerAll();
    return answerTerm(*parsed.options, dictionary, servers);
}
