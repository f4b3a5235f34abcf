#pragma once
// One reading of a text on a worker thread, so the window never waits for
// it: a document file read first when one is given (through the document
// reader), then the text's glossary. The page polls its progress and may
// stop it; a stopped run ends within a short time with nothing.

#include "explain/DocumentFile.h"
#include "explain/Glossary.h"
#include "explain/MeaningSource.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTextDocument>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace termora::explainview {

struct ExplainOutcome {
    std::optional<explain::DocumentText> document;  // the document read, when the run read one
    // The document's text laid into the text edit's kind of document, made
    // on the worker beside the glossary: the window swaps it in instead of
    // setting a long text itself. It belongs to the window's thread.
    std::unique_ptr<QTextDocument> shownText;
    std::optional<explain::Glossary> glossary;  // nothing when stopped or unreadable
    QString error;                              // why the document could not be read
    bool stopped = false;
};

class ExplainRun : public QObject {
    Q_OBJECT
public:
    explicit ExplainRun(QObject* parent = nullptr);
    // Stops a run and waits for its end.
    ~ExplainRun() override;

    // Starts a run; none may be running. The source is kept until its end.
    void explainFile(const QString& path, const std::string& readerProgram,
                     std::shared_ptr<const explain::MeaningSource> source);
    void explainText(explain::DocumentText text, std::shared_ptr<const explain::MeaningSource> source);

    bool isRunning() const;
    void stop();
    // How far the glossary is, in thousandths; -1 while a document is read.
    int progress() const;
    // The outcome of the run that has finished.
    ExplainOutcome takeOutcome();

signals:
    void finished();

private:
    struct Shared {
        std::atomic<bool> stop{false};
        std::atomic<int> progress{0};
        ExplainOutcome outcome;  // the worker's, until it has finished
    };
    void start(std::function<ExplainOutcome(Shared&)> work);

    std::shared_ptr<Shared> m_shared;
    QFutureWatcher<void> m_watcher;
};

}  // namespace termora::explainview
