#pragma once
// The DICT servers the user lists asked, on worker threads, for the short
// forms a text's glossary did not find, so that the page never waits for
// them: a few short forms at a time, each answer handed to the
// user-interface thread as it arrives, ranked for the text. A newer text
// (or the page's end) drops the look-ups still to come and the answers
// still awaited. Nothing is sent when no server is listed.

#include "explain/Glossary.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace termora::explainview {

class GlossaryServers : public QObject {
    Q_OBJECT
public:
    explicit GlossaryServers(QObject* parent = nullptr);
    // Waits for the look-ups under way, which end by their time limit.
    ~GlossaryServers() override;

    // Asks the listed servers for the glossary's short forms not found in
    // the text (UTF-8) it was made of, which is copied only when there are
    // such short forms; earlier look-ups are dropped.
    void lookUp(const explain::Glossary& glossary, const std::string& text);
    // Drops the look-ups not begun and the answers still awaited.
    void cancel();

signals:
    // How many short forms are still being asked: their number when
    // servers are listed, then one fewer after each, 0 at the end.
    void asking(std::size_t remaining);
    // The servers' meanings of a short form, ranked for the text.
    void answered(const std::string& shortForm, const std::vector<explain::RankedMeaning>& meanings);

private:
    // Runs the call on the user-interface thread, unless a newer look-up
    // has begun by then.
    void report(quint64 generation, std::function<void()> call);

    QThreadPool m_workers;
    std::atomic<quint64> m_generation = 0;
};

}  // namespace termora::explainview
