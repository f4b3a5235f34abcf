/*
 * The Explain Text page: the user pastes, drops or opens a text, and the page shows its glossary
 * beside it. An ExplainRun explains a pasted text, or a file through the reader program. A 100 ms
 * timer polls its progress, and its finished signal brings runFinished, which shows the text,
 * fills the model and hands the glossary to GlossaryServers, whose answers reach the model through
 * serversAnswered. The table shows the model through a sorting proxy, so rows are mapped back to
 * the model's. Choosing a row fills the meaning choice or the suggestions and marks its uses in
 * the text.
 */
#include "explainview/ExplainPage.h"

#include "explain/GlossaryFormats.h"
#include "explainview/DefinitionsFile.h"
#include "explainview/ExplainRun.h"
#include "explainview/ExportFilters.h"
#include "explainview/GlossaryModel.h"
#include "explainview/GlossaryServers.h"
#include "explainview/MeaningChoices.h"
#include "explainview/TextPositions.h"
#include "meanings/DictionaryMeanings.h"
#include "meanings/ServerMeanings.h"
#include "platform/Dialogs.h"
#include "platform/UserDataFolder.h"
#include "store/DictionarySource.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace termora::explainview {
namespace {

// The marker of a chosen row's uses: a yellow band with black letters, which
// read on a light and a dark palette alike.
const QColor kUseBackground(255, 224, 64);

// The local file a drag carries, or an empty text.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    // Only the first URL counts, and only when it names a local file; a drag of a web address
    // gives an empty text, which every caller takes as no file.
    return !urls.isEmpty() && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

// The rows by where their meanings come from; asking: the short forms the
// DICT servers are still asked for.
QString summaryOf(const GlossaryModel& model, double seconds, std::size_t asking) {
    // Dictionary rows are split by whether their meaning came from a DICT server. For example, 3
    // rows after 0.42 s, with one defined and two from the dictionary, one of them from a server,
    // give "3 abbreviations: 1 defined in the text, 1 from the dictionary, 1 from DICT servers, 0
    // not found (0.4 s).".
    int defined = 0, found = 0, remote = 0, missing = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        switch (model.entry(row).from) {
            case explain::MeaningFrom::Text: ++defined; break;
            case explain::MeaningFrom::Dictionary: ++(fromServer(model.entry(row)) ? remote : found); break;
            case explain::MeaningFrom::NotFound: ++missing; break;
        }
    }
    const int rows = model.rowCount();
    QString summary = (rows == 1 ? ExplainPage::tr("1 abbreviation") : ExplainPage::tr("%1 abbreviations").arg(rows)) +
                      ExplainPage::tr(": %1 defined in the text, %2 from the dictionary, ").arg(defined).arg(found);
    // The server part appears only once a server has given a meaning.
    if (remote > 0) summary += ExplainPage::tr("%1 from DICT servers, ").arg(remote);
    summary += ExplainPage::tr("%1 not found (%2 s).").arg(missing).arg(seconds, 0, 'f', 1);
    if (asking > 0) summary += ExplainPage::tr(" Asking the DICT servers for %1 more...").arg(asking);
    return summary;
}

}  // namespace

ExplainPage::ExplainPage(const DictionarySource& source, std::string readerProgram, QWidget* parent)
    : QWidget(parent),
      m_source(source),
      m_readerProgram(std::move(readerProgram)),
      m_suggestions(std::make_shared<SharedSuggestions>()),
      m_run(new ExplainRun(this)),
      m_servers(new GlossaryServers(this)),
      m_model(new GlossaryModel(this)),
      m_sorted(new QSortFilterProxyModel(this)),
      m_progressTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("ExplainPage"));
    resize(575, 540);
    // Drops on the page come here; drops on the text are caught by the viewport's event filter.
    setAcceptDrops(true);
    buildControls();
    m_progressTimer->setInterval(100);
    connect(m_progressTimer, &QTimer::timeout, this, &ExplainPage::showProgress);
    connect(m_run, &ExplainRun::finished, this, &ExplainPage::runFinished);
    // Each change in the count of short forms still asked for rewrites the summary, with the
    // seconds of the last finished run.
    connect(m_servers, &GlossaryServers::asking, this, [this](std::size_t remaining) {
        m_asking = remaining;
        m_status->setText(summaryOf(*m_model, m_seconds, m_asking));
    });
    connect(m_servers, &GlossaryServers::answered, this, &ExplainPage::serversAnswered);
    // Sets the starting state: Cancel, Export and the definitions button off, and the progress
    // hidden. It needs the controls built above.
    setRunning(false);
}

ExplainPage::~ExplainPage() = default;

void ExplainPage::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(tr("&Text to explain (paste, drop a file or open one):"), this);
    m_open = new QPushButton(tr("&Open..."), this);
    m_explain = new QPushButton(tr("E&xplain"), this);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    top->addWidget(caption, 1);
    top->addWidget(m_open);
    top->addWidget(m_explain);
    top->addWidget(m_cancel);
    layout->addLayout(top);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    m_text = new QPlainTextEdit(splitter);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setPlaceholderText(
        tr("Paste a text here, drop a document (PDF, ODT, DOCX, HTML, Markdown, LaTeX, "
           "plain text) on the page, or open one."));
    m_text->setAccessibleName(tr("Text to explain"));
    caption->setBuddy(m_text);
    // Drops land on the text's viewport, not on the editor itself, so the filter is installed
    // there.
    m_text->viewport()->installEventFilter(this);

    m_table = new QTableView(splitter);
    m_table->setObjectName(QStringLiteral("glossaryTable"));
    m_table->setAccessibleName(tr("Glossary"));
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(GlossaryModel::kSortRole);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // Column -1 shows the rows in the model's own order until the user sorts by a column.
    m_table->sortByColumn(-1, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(GlossaryModel::Meaning, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(GlossaryModel::ShortForm, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(GlossaryModel::Uses, QHeaderView::ResizeToContents);
    m_table->setColumnWidth(GlossaryModel::From, 150);
    splitter->addWidget(m_text);
    splitter->addWidget(m_table);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* progressRow = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    // The bar counts in thousandths, the same range showProgress sets for a run's progress.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Progress"));
    m_progress->setMaximumWidth(120);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setAccessibleName(tr("Status"));
    progressRow->addWidget(m_progress);
    progressRow->addWidget(m_status, 1);
    layout->addLayout(progressRow);

    auto* choiceRow = new QHBoxLayout;
    m_meaningLabel = new QLabel(tr("&Meaning:"), this);
    m_meanings = new QComboBox(this);
    m_meanings->setObjectName(QStringLiteral("meaningChoice"));
    m_meanings->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_meanings->setMinimumContentsLength(20);
    m_meaningLabel->setBuddy(m_meanings);
    m_meanings->setAccessibleName(tr("Meaning"));
    m_suggestionText = new QLabel(this);
    m_suggestionText->setObjectName(QStringLiteral("suggestions"));
    m_suggestionText->setWordWrap(true);
    choiceRow->addWidget(m_meaningLabel);
    choiceRow->addWidget(m_meanings, 1);
    choiceRow->addWidget(m_suggestionText, 1);
    layout->addLayout(choiceRow);

    auto* bottom = new QHBoxLayout;
    m_export = new QPushButton(tr("Ex&port..."), this);
    m_addDefinitions = new QPushButton(tr("&Add the text's definitions to my entries"), this);
    bottom->addWidget(m_export);
    bottom->addWidget(m_addDefinitions);
    bottom->addStretch(1);
    layout->addLayout(bottom);

    for (auto [button, name] : {std::pair{m_open, "openButton"},
                                {m_explain, "explainButton"},
                                {m_cancel, "cancelButton"},
                                {m_export, "exportButton"},
                                {m_addDefinitions, "addDefinitionsButton"}})
        button->setObjectName(QLatin1String(name));

    connect(m_open, &QPushButton::clicked, this, &ExplainPage::openClicked);
    connect(m_explain, &QPushButton::clicked, this, &ExplainPage::explainClicked);
    connect(m_cancel, &QPushButton::clicked, m_run, &ExplainRun::stop);
    connect(m_export, &QPushButton::clicked, this, &ExplainPage::exportClicked);
    connect(m_addDefinitions, &QPushButton::clicked, this, &ExplainPage::addDefinitionsClicked);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ExplainPage::rowChosen);
    connect(m_meanings, &QComboBox::activated, this, &ExplainPage::meaningPicked);
    // An edit makes the text plain: its markup is the file's no longer.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        // Only edits outside a run reset the markup. runFinished sets the text before the markup,
        // so its own setPlainText cannot undo a document's markup.
        if (!m_run->isRunning()) m_markup = explain::MarkupKind::Plain;
    });
}

void ExplainPage::setRunning(bool running) {
    for (QWidget* control : {static_cast<QWidget*>(m_open), static_cast<QWidget*>(m_explain)})
        control->setEnabled(!running);
    m_text->setReadOnly(running);
    m_cancel->setEnabled(running);
    // Export and adding definitions need a finished glossary with at least one row.
    const bool glossary = !running && m_model->rowCount() > 0;
    m_export->setEnabled(glossary);
    m_addDefinitions->setEnabled(glossary);
    m_progress->setVisible(running);
    if (running) {
        m_progressTimer->start();
        // Each run starts at 0 on the full range, undoing the busy bar a document read leaves.
        m_progress->setRange(0, 1000);
        m_progress->setValue(0);
    } else {
        m_progressTimer->stop();
    }
}

void ExplainPage::showProgress() {
    const int progress = m_run->progress();
    if (progress < 0) {
        m_progress->setRange(0, 0);  // reading the document: no measure of how far
        m_status->setText(tr("Reading %1...").arg(m_documentName));
        return;
    }
    m_progress->setRange(0, 1000);
    m_progress->setValue(progress);
    m_status->setText(tr("Explaining..."));
}

void ExplainPage::explainPassage(const QString& text) {
    // A passage asked for during a run waits: the run is stopped, and runFinished explains the
    // latest passage, which replaces any passage already waiting.
    if (m_run->isRunning()) {
        m_waitingPassage = text;
        m_run->stop();
        return;
    }
    // A passage has no file name, so its definitions file is named after pasted text.
    m_documentName.clear();
    m_text->setPlainText(text);
    explainClicked();
}

void ExplainPage::explainFile(const QString& path) {
    // Unlike a passage, a file asked for during a run is dropped.
    if (m_run->isRunning()) return;
    m_documentName = QFileInfo(path).fileName();
    // Server questions for the old glossary are stopped and the old rows cleared before the new
    // run starts.
    stopAskingServers();
    m_model->setGlossary({});
    m_startedAt = QDateTime::currentMSecsSinceEpoch();
    // Each run gets a new meanings source over the dictionary current now, and all runs share one
    // suggestions object.
    m_run->explainFile(path, m_readerProgram, std::make_shared<DictionaryMeanings>(m_source.current(), m_suggestions));
    setRunning(true);
    showProgress();
}

void ExplainPage::openClicked() {
    const QString path = dialogs().openFileName(
        this, tr("Open a Text to Explain"),
        tr("Texts and documents (*.txt *.text *.md *.markdown *.rst *.tex *.ltx *.html *.htm *.xhtml *.pdf *.odt "
           "*.docx);;All files (*)"));
    if (!path.isEmpty()) explainFile(path);
}

void ExplainPage::explainClicked() {
    if (m_run->isRunning()) return;
    // m_explained keeps the exact UTF-8 bytes explained; the glossary's use offsets refer to it,
    // not to the editor's later text.
    m_explained = m_text->toPlainText().toStdString();
    if (m_explained.empty()) {
        m_status->setText(tr("Paste a text, drop a file or open one first."));
        return;
    }
    stopAskingServers();
    m_model->setGlossary({});
    m_startedAt = QDateTime::currentMSecsSinceEpoch();
    // The text goes with the markup of the file it came from, or Plain after any edit.
    m_run->explainText({m_explained, m_markup, {}},
                       std::make_shared<DictionaryMeanings>(m_source.current(), m_suggestions));
    setRunning(true);
    showProgress();
}

void ExplainPage::runFinished() {
    ExplainOutcome outcome = m_run->takeOutcome();
    // The seconds count from the start of the run, including the reading of a document.
    const double seconds = double(QDateTime::currentMSecsSinceEpoch() - m_startedAt) / 1000.0;
    // A read document replaces both the editor's text and the offsets' reference text. Its markup
    // is set after the text, since setPlainText can reset it to Plain.
    if (outcome.document) {
        m_explained = std::move(outcome.document->text);
        m_text->setPlainText(QString::fromStdString(m_explained));
        m_markup = outcome.document->markup;
    }
    if (outcome.glossary) {
        // The short forms not found are asked of the DICT servers; their
        // answers join the table shown now.
        m_servers->lookUp(*outcome.glossary, m_explained);
        // lookUp reads the glossary before setGlossary moves it away.
        m_model->setGlossary(std::move(*outcome.glossary));
    }
    // The buttons follow the new model: Export is enabled only when rows came.
    setRunning(false);
    if (outcome.stopped) {
        m_status->setText(tr("Stopped: the text was not explained."));
    } else if (!outcome.error.isEmpty()) {
        m_status->setText(outcome.error);
        dialogs().message(this, outcome.error, Dialogs::Kind::Warning);
    } else {
        // Seconds are kept only for a finished explanation, so later server answers report the
        // time of the last run that succeeded.
        m_seconds = seconds;
        m_status->setText(summaryOf(*m_model, m_seconds, m_asking));
        // Selecting the first row emits currentRowChanged, which fills the meaning choice and
        // marks the row's uses.
        if (m_model->rowCount() > 0) m_table->selectRow(0);
    }
    // The waiting passage is taken out before it is explained, so a later runFinished cannot
    // explain it twice.
    if (m_waitingPassage) explainPassage(*std::exchange(m_waitingPassage, std::nullopt));
}

void ExplainPage::stopAskingServers() {
    m_servers->cancel();
    // The count is zeroed here so that the next summary mentions no servers being asked.
    m_asking = 0;
}

void ExplainPage::serversAnswered(const std::string& shortForm, const std::vector<explain::RankedMeaning>& meanings) {
    // The changed rows are compared with chosenRow, which is also in the model's numbering.
    const std::vector<int> changed = m_model->takeServerMeanings(shortForm, meanings);
    // The row chosen offers the servers' meanings at once.
    if (std::find(changed.begin(), changed.end(), chosenRow()) != changed.end()) rowChosen();
    m_status->setText(summaryOf(*m_model, m_seconds, m_asking));
}

int ExplainPage::chosenRow() const {
    const QModelIndex current = m_table->currentIndex();
    // The view's rows are the proxy's, so the current index is mapped to the model's row; -1 when
    // no row is current.
    return current.isValid() ? m_sorted->mapToSource(current).row() : -1;
}

void ExplainPage::rowChosen() {
    const int row = chosenRow();
    // Both are cleared first, so a row without choices or suggestions shows none of the previous
    // row's.
    m_meanings->clear();
    m_suggestionText->clear();
    if (row < 0) {
        m_text->setExtraSelections({});
        return;
    }
    const explain::GlossaryEntry& entry = m_model->entry(row);
    for (const MeaningChoice& choice : meaningChoices(entry)) {
        m_meanings->addItem(
            QStringLiteral("%1 (%2)").arg(QString::fromStdString(choice.text), QString::fromStdString(choice.origin)));
    }
    // The items follow meaningChoices' order, so the stored choice index selects the meaning
    // picked earlier.
    m_meanings->setCurrentIndex(static_cast<int>(m_model->choice(row)));
    const bool found = entry.from != explain::MeaningFrom::NotFound;
    m_meaningLabel->setVisible(found);
    m_meanings->setVisible(found);
    // A row that was not found shows its suggestions instead of a choice of meanings.
    m_suggestionText->setVisible(!found);
    if (!found) {
        QStringList keys;
        for (const std::string& key : entry.suggestions) keys << QString::fromStdString(key);
        m_suggestionText->setText(
            keys.isEmpty()
                ? tr("%1 is not in the dictionary, nor any key near it.").arg(QString::fromStdString(entry.shortForm))
                : tr("%1 is not in the dictionary. Did you mean: %2?")
                      .arg(QString::fromStdString(entry.shortForm), keys.join(QStringLiteral(", "))));
    }
    markUses(row);
}

void ExplainPage::markUses(int row) {
    const explain::GlossaryEntry& entry = m_model->entry(row);
    std::vector<std::size_t> bounds;
    for (const explain::Use& use : entry.uses) {
        // Each use gives its start and end byte offsets, which are converted together to UTF-16
        // positions for the editor. With one é (two bytes, one UTF-16 unit) before a use at bytes
        // 10 to 13, the bounds become 9 and 12.
        bounds.push_back(use.offset);
        bounds.push_back(use.offset + use.length);
    }
    const std::vector<std::size_t> positions = utf16Positions(m_explained, bounds);
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat look;
    look.setBackground(kUseBackground);
    look.setForeground(Qt::black);
    // Positions come in pairs, start then end; a lone last value is ignored.
    for (std::size_t i = 0; i + 1 < positions.size(); i += 2) {
        QTextCursor cursor(m_text->document());
        cursor.setPosition(static_cast<int>(positions[i]));
        cursor.setPosition(static_cast<int>(positions[i + 1]), QTextCursor::KeepAnchor);
        marks.append({cursor, look});
    }
    m_text->setExtraSelections(marks);
    if (!marks.isEmpty()) {
        // The first use comes into view, without selecting it.
        QTextCursor first = marks.front().cursor;
        first.clearSelection();
        m_text->setTextCursor(first);
        m_text->ensureCursorVisible();
    }
}

void ExplainPage::meaningPicked(int index) {
    const int row = chosenRow();
    if (row < 0 || index < 0) return;
    // The pick is stored in the model, so the export and the definitions file use it.
    m_model->choose(row, static_cast<std::size_t>(index));
}

void ExplainPage::exportClicked() {
    const std::vector<ExportFilter> filters = exportFilters();
    QStringList offered;
    for (const ExportFilter& filter : filters) offered << QString::fromStdString(filter.filter);
    const Dialogs::SaveChoice choice = dialogs().saveFileChoosingFilter(this, tr("Export the Glossary"), offered);
    if (choice.path.isEmpty()) return;
    // A filter name that is not known falls back to the first filter.
    const ExportFilter filter = exportFilterNamed(choice.filter.toStdString()).value_or(filters.front());
    const QString path = QString::fromStdString(withSuffix(choice.path.toStdString(), filter.suffix));
    const std::string text = explain::writeGlossary(m_model->chosenGlossary(), filter.format);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
        !file.commit()) {
        dialogs().message(this, tr("The glossary cannot be written to %1: %2").arg(path, file.errorString()),
                          Dialogs::Kind::Error);
        return;
    }
    m_status->setText(tr("The glossary was written to %1.").arg(path));
}

void ExplainPage::addDefinitionsClicked() {
    // The records come from the glossary with the user's picks; only rows defined in the text give
    // records.
    const std::string records = definitionsCsv(m_model->chosenGlossary());
    if (records.empty()) {
        dialogs().message(this, tr("The text defines no abbreviation of its own: there is nothing to add."),
                          Dialogs::Kind::Information);
        return;
    }
    const QString folder = QString::fromStdString(paths::userDataFolder()) + QStringLiteral("dictionaries");
    QFile file;
    QString problem;
    if (!QDir().mkpath(folder)) problem = tr("the folder %1 cannot be made").arg(folder);
    // A new name each time: a file of the same name, perhaps edited since, is never written over.
    for (std::size_t attempt = 1; problem.isEmpty(); ++attempt) {
        file.setFileName(folder + QLatin1Char('/') +
                         QString::fromStdString(definitionsFileName(m_documentName.toStdString(), attempt)));
        // NewOnly fails when the name exists, and the loop then tries the next name: report.pdf
        // gives "definitions from report.pdf.csv", then "definitions from report.pdf (2).csv".
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        // A failure with no file of that name is another error, and 1000 names taken ends the
        // search; both are reported.
        if (!file.exists() || attempt == 1000) problem = file.errorString();
    }
    if (problem.isEmpty()) {
        const bool written = file.write(records.data(), qint64(records.size())) == qint64(records.size());
        const bool flushed = file.flush();
        if (!written || !flushed) {
            // Half a file would load half the definitions: none is better.
            problem = file.errorString();
            file.close();
            file.remove();
        }
    }
    if (!problem.isEmpty()) {
        dialogs().message(this, tr("The text's definitions cannot be added to your entries: %1").arg(problem),
                          Dialogs::Kind::Error);
        return;
    }
    file.close();
    // There is one record per line after the header: a header and two records hold three line
    // ends, so count is 2.
    const int count = int(std::count(records.begin(), records.end(), '\n')) - 1;
    m_status->setText((count == 1 ? tr("1 definition") : tr("%1 definitions").arg(count)) +
                      tr(" added to your entries, in %1; the next search finds them.")
                          .arg(QDir::toNativeSeparators(file.fileName())));
}

void ExplainPage::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is accepted only when it carries a local file and no run is going.
    if (!droppedFile(event->mimeData()).isEmpty() && !m_run->isRunning()) event->acceptProposedAction();
}

void ExplainPage::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty() || m_run->isRunning()) return;
    event->acceptProposedAction();
    explainFile(path);
}

bool ExplainPage::eventFilter(QObject* watched, QEvent* event) {
    // A file dropped on the text is read, not pasted in as its address.
    if (watched == m_text->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!droppedFile(drag->mimeData()).isEmpty()) {
                // During a run a file drag is refused but still consumed, so the editor does not
                // take it in as text.
                if (!m_run->isRunning()) drag->acceptProposedAction();
                else drag->ignore();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!droppedFile(drop->mimeData()).isEmpty()) {
                // The drop is handed to the page's handler, which checks again for a running run.
                dropEvent(drop);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace termora::explainview
