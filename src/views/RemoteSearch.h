#pragma once
// The DICT servers the user lists, asked for a term on a worker thread so
// that the window never waits for them: the answers come back as a signal
// on the user-interface thread when they arrive within the time limit, and
// a newer term drops the answers still awaited for an older one. The list
// is read on the worker at each look-up, so that a change shows at once;
// answers are kept for a few minutes for every window of the program.

#include "dictclient/RemoteMeanings.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <vector>

namespace termora {

class RemoteSearch : public QObject {
    Q_OBJECT
public:
    explicit RemoteSearch(QObject* parent = nullptr);
    // Waits for the look-ups under way, which end by their time limit.
    ~RemoteSearch() override;

    // Asks the servers for the term as typed; answers of earlier terms
    // still awaited are dropped.
    void lookUp(const QString& term);
    // Drops the answers still awaited.
    void cancel();

signals:
    // The entries the servers found for the term last looked up, when
    // there are any.
    void answered(const std::vector<dictclient::RemoteEntry>& entries);

private:
    QThreadPool m_workers;
    // The number of the term last looked up: a look-up for an older one
    // that has not begun yet is passed over.
    std::atomic<quint64> m_generation = 0;
};

}  // namespace termora
