#include "explainview/GlossaryServers.h"

#include "dictclient/ListedServers.h"
#include "meanings/ServerMeanings.h"

#include <memory>

namespace termora::explainview {
namespace {

// The answers kept for every page of the program. A short form is asked
// for its definitions alone, so these are kept apart from the dictionary
// page's, which hold the words beginning with a term too.
dictclient::AnswerCache& keptAnswers() {
    static dictclient::AnswerCache cache;
    return cache;
}

// What every look-up of one text shares.
struct TextLookup {
    std::string text;
    std::vector<std::string> shortForms;
    std::vector<std::string> misses;
    std::unique_ptr<TextServers> servers;
    std::atomic<std::size_t> remaining = 0;
};

}  // namespace

GlossaryServers::GlossaryServers(QObject* parent) : QObject(parent) {
    // The short forms asked at once, and the one that reads the list.
    m_workers.setMaxThreadCount(int(kShortFormsAskedAtOnce) + 1);
}

GlossaryServers::~GlossaryServers() {
    cancel();
    m_workers.waitForDone();
}

void GlossaryServers::cancel() { ++m_generation; }

void GlossaryServers::report(quint64 generation, std::function<void()> call) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, call = std::move(call)] {
            if (generation == m_generation) call();
        },
        Qt::QueuedConnection);
}

void GlossaryServers::lookUp(const explain::Glossary& glossary, const std::string& text) {
    const quint64 generation = ++m_generation;
    auto lookup = std::make_shared<TextLookup>();
    lookup->misses = missingShortForms(glossary);
    if (lookup->misses.empty()) return;
    lookup->shortForms = glossaryShortForms(glossary);
    lookup->text = text;
    // The list is read on a worker, at each text, so that a change shows at once.
    m_workers.start([this, generation, lookup] {
        if (generation != m_generation) return;
        std::vector<dictclient::ServerAddress> servers = dictclient::listedServers("termora");
        if (servers.empty()) return;
        lookup->servers = std::make_unique<TextServers>(std::move(servers));
        lookup->remaining = lookup->misses.size();
        report(generation, [this, count = lookup->misses.size()] { emit asking(count); });
        for (const std::string& shortForm : lookup->misses) {
            m_workers.start([this, generation, lookup, &shortForm] {
                std::vector<explain::RankedMeaning> meanings;
                if (generation == m_generation) {
                    meanings =
                        askServersFor(keptAnswers(), *lookup->servers, shortForm, lookup->text, lookup->shortForms)
                            .meanings;
                }
                const std::size_t left = --lookup->remaining;
                report(generation, [this, shortForm, meanings = std::move(meanings), left] {
                    if (!meanings.empty()) emit answered(shortForm, meanings);
                    emit asking(left);
                });
            });
        }
    });
}

}  // namespace termora::explainview
