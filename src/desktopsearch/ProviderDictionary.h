#pragma once
// The dictionary the desktop's search is answered from: the built-in
// entries and the user's own, loaded as termora-lookup loads them when
// first asked for, and again after the user's files changed (a file added,
// edited, replaced or removed), so that an entry added in the window is
// found by the next search without waiting for the service to end.

#include "desktopsearch/QuickLookup.h"
#include "store/OwnEntries.h"

#include <QFileSystemWatcher>
#include <QObject>

#include <memory>

namespace termora {

class ProviderDictionary : public QObject {
    Q_OBJECT

public:
    explicit ProviderDictionary(QObject* parent = nullptr);
    ~ProviderDictionary() override;

    // The entries to search now; valid until the next call.
    desktopsearch::SearchedEntries entries();

private:
    QFileSystemWatcher m_watcher;
    std::unique_ptr<const OwnEntries> m_own;
    bool m_stale = true;
};

}  // namespace termora
