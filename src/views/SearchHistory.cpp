#include "views/SearchHistory.h"

#include "base/TermoraConstants.h"
#include "platform/Registry.h"
#include "platform/UserError.h"
#include "views/HistoryFile.h"
#include "views/HistoryLog.h"

#include <QSet>

#include <utility>

namespace termora {
namespace {

// Searches made in a quick row are written once.
constexpr int kSaveDelayMs = 500;
const QString kValueName = QStringLiteral("KeepHistory");

bool keepingSetting() {
    try {
        return registry::ReadUserRegString(QString::fromLatin1(constants::kTermoraRegistryKey), kValueName) !=
               QStringLiteral("0");
    } catch (const UserError&) {
        return true;  // a value of another type is no choice made: the default holds
    }
}

}  // namespace

std::shared_ptr<SearchHistory> SearchHistory::shared() {
    static std::weak_ptr<SearchHistory> program;
    std::shared_ptr<SearchHistory> history = program.lock();
    if (!history) {
        history = std::make_shared<SearchHistory>(history::historyPath());
        program = history;
    }
    return history;
}

SearchHistory::SearchHistory(std::string path)
    : m_path(std::move(path)), m_entries(history::readHistoryFile(m_path)), m_keeping(keepingSetting()) {
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &SearchHistory::save);
}

SearchHistory::~SearchHistory() {
    if (m_saveTimer.isActive()) save();
}

void SearchHistory::setKeeping(bool keep) {
    registry::WriteUserRegString(QString::fromLatin1(constants::kTermoraRegistryKey), kValueName,
                                 keep ? QStringLiteral("1") : QStringLiteral("0"));
    m_keeping = keep;
}

void SearchHistory::add(history::HistoryEntry entry, bool whileTyping) {
    if (!m_keeping || !history::addSearch(m_entries, std::move(entry), whileTyping)) return;
    m_saveTimer.start();
    emit changed();
}

void SearchHistory::clear() {
    m_saveTimer.stop();
    m_entries.clear();
    // The history is a convenience: a file that cannot be removed (its
    // folder is not ours) is left as it is, and so is a failed write below.
    history::removeHistoryFile(m_path);
    emit changed();
}

QStringList SearchHistory::recentTerms() const { return termora::recentTerms(m_entries); }

void SearchHistory::save() {
    m_saveTimer.stop();
    history::writeHistoryFile(m_path, m_entries);
}

QStringList recentTerms(std::span<const history::HistoryEntry> entries) {
    QStringList terms;
    QSet<QString> listed;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const QString term = QString::fromStdString(entry->term);
        if (listed.contains(term.toCaseFolded())) continue;
        listed.insert(term.toCaseFolded());
        terms << term;
    }
    return terms;
}

}  // namespace termora
