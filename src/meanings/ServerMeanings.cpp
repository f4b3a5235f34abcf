#include "meanings/ServerMeanings.h"

#include "explain/ContextRanking.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <system_error>
#include <thread>

namespace termora {
namespace {

// The short forms of the rows that pass, each once, in the glossary's order.
template <typename Passes>
std::vector<std::string> shortFormsOf(const explain::Glossary& glossary, Passes passes) {
    std::vector<std::string> shortForms;
    for (const explain::GlossaryEntry& entry : glossary.entries) {
        if (!passes(entry)) continue;
        // A short form defined twice has adjacent rows.
        if (shortForms.empty() || shortForms.back() != entry.shortForm) shortForms.push_back(entry.shortForm);
    }
    return shortForms;
}

// A meaning without the number a server's article puts before it ("2. "):
// a glossary's row holds one meaning, and the formats number nothing.
std::string unnumbered(const std::string& meaning) {
    const std::size_t digits = meaning.find_first_not_of("0123456789");
    // Only a leading run of digits followed by ". " is cut: "2. A meaning" becomes "A meaning".
    // "Meaning", "12" and "3.x" come back unchanged.
    if (digits == 0 || digits == std::string::npos || meaning.compare(digits, 2, ". ") != 0) return meaning;
    return meaning.substr(digits + 2);
}

}  // namespace

std::vector<std::string> missingShortForms(const explain::Glossary& glossary) {
    return shortFormsOf(
        glossary, [](const explain::GlossaryEntry& entry) { return entry.from == explain::MeaningFrom::NotFound; });
}

std::vector<std::string> glossaryShortForms(const explain::Glossary& glossary) {
    return shortFormsOf(glossary, [](const explain::GlossaryEntry&) { return true; });
}

std::vector<explain::RankedMeaning> rankedServerMeanings(const std::vector<dictclient::RemoteEntry>& entries,
                                                         std::string_view shortForm, std::string_view text,
                                                         const std::vector<std::string>& textShortForms) {
    std::vector<explain::DictionaryMeaning> meanings;
    for (const dictclient::RemoteEntry& entry : entries) {
        for (const std::string& meaning : entry.meanings) meanings.push_back({unnumbered(meaning), entry.source});
    }
    // With no meanings at all, no ranking is built.
    if (meanings.empty()) return {};
    // The words of these meanings alone weigh against each other: the
    // dictionary's meanings of the text's other short forms are not at hand
    // when a server answers.
    explain::ContextRanking ranking({&meanings});
    ranking.readText(text, textShortForms);
    // The order comes from the ranking, not from the order of the servers' answers.
    return ranking.rank(meanings, shortForm);
}

std::vector<dictclient::ServerAddress> TextServers::answering() const {
    const std::lock_guard lock(m_mutex);
    // A copy is returned, so a caller can go through it without the lock while other threads call
    // failed.
    return m_servers;
}

void TextServers::failed(const dictclient::ServerAddress& server) {
    const std::lock_guard lock(m_mutex);
    std::erase(m_servers, server);
}

ServerMeanings askServersFor(dictclient::AnswerCache& cache, TextServers& servers, const std::string& shortForm,
                             std::string_view text, const std::vector<std::string>& textShortForms) {
    ServerMeanings found;
    // A snapshot: a server that another thread marks failed during this look-up is still asked
    // here.
    const std::vector<dictclient::ServerAddress> asked = servers.answering();
    if (asked.empty()) return found;
    const std::vector<dictclient::ServerAnswer> answers =
        dictclient::lookUpRemembering(cache, asked, shortForm, kShortFormLookup);
    for (const dictclient::ServerAnswer& answer : answers) {
        // Only an answer with a problem drops its server, so the text's later short forms no
        // longer wait on it.
        if (answer.problem.empty()) continue;
        found.problems.push_back(answer.problem);
        servers.failed(answer.server);
    }
    found.meanings = rankedServerMeanings(dictclient::remoteEntries(answers), shortForm, text, textShortForms);
    return found;
}

bool takeServerMeanings(explain::GlossaryEntry& entry, std::string_view shortForm,
                        const std::vector<explain::RankedMeaning>& meanings) {
    // A row already found, a row of another short form, or an empty answer leaves the row
    // untouched. Taking the same meanings twice changes nothing the second time.
    if (meanings.empty() || entry.from != explain::MeaningFrom::NotFound || entry.shortForm != shortForm) return false;
    entry.from = explain::MeaningFrom::Dictionary;
    entry.meaning = meanings.front().text;
    entry.origin = meanings.front().origin;
    entry.meanings = meanings;
    // The row is found now, so its nearest-key suggestions no longer apply.
    entry.suggestions.clear();
    return true;
}

bool fromServer(const explain::GlossaryEntry& entry) {
    return entry.from == explain::MeaningFrom::Dictionary && entry.origin.starts_with("dict://");
}

std::vector<std::string> explainMissesOnServers(explain::Glossary& glossary, std::string_view text,
                                                const std::vector<dictclient::ServerAddress>& servers,
                                                dictclient::AnswerCache& cache) {
    const std::vector<std::string> misses = missingShortForms(glossary);
    // With no servers or no misses, no thread is started.
    if (servers.empty() || misses.empty()) return {};
    const std::vector<std::string> shortForms = glossaryShortForms(glossary);
    TextServers asked(servers);
    std::vector<ServerMeanings> found(misses.size());
    std::atomic<std::size_t> next = 0;
    const auto askInTurn = [&] {
        // Each next++ hands one index to exactly one thread. Each thread writes only its own
        // found[i], so found needs no lock. A thread stops once the counter passes the number of
        // misses.
        for (std::size_t i = next++; i < misses.size(); i = next++) {
            found[i] = askServersFor(cache, asked, misses[i], text, shortForms);
        }
    };
    std::vector<std::thread> askers;
    // One thread for each miss, up to kShortFormsAskedAtOnce. Two misses get two threads; ten
    // misses get four, each pulling the next index.
    for (std::size_t n = 0; n < std::min(kShortFormsAskedAtOnce, misses.size()); ++n) {
        try {
            askers.emplace_back(askInTurn);
        } catch (const std::system_error&) {
            // Out of threads: the askers that run take every short form.
            break;
        }
    }
    // If no thread could be started, the calling thread asks for every short form itself.
    if (askers.empty()) askInTurn();
    for (std::thread& asker : askers) asker.join();

    std::vector<std::string> problems;
    std::set<std::string> told;
    for (std::size_t i = 0; i < misses.size(); ++i) {
        // takeServerMeanings checks the short form, so only the rows of misses[i] change.
        for (explain::GlossaryEntry& entry : glossary.entries) takeServerMeanings(entry, misses[i], found[i].meanings);
        for (const std::string& problem : found[i].problems) {
            // Threads running at once may report the same server's problem for different short
            // forms. The set keeps only the first of each.
            if (told.insert(problem).second) problems.push_back(problem);
        }
    }
    return problems;
}

}  // namespace termora
