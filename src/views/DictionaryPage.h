#pragma once
// The offline dictionary page: the search box and its triggers, the search
// methods, the Classic list and the Modern grid, the length filter, the
// column number and the expansion view, where the user's own meanings are
// marked and explained by a legend.

#include "dictclient/RemoteMeanings.h"
#include "search/DictionarySuggestions.h"
#include "search/LengthBuckets.h"
#include "store/Dictionary.h"
#include "store/MeaningSources.h"
#include "views/HistoryLog.h"

#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QCompleter;
class QStringListModel;
class QTextCursor;

namespace Ui {
class DictionaryPage;
}  // namespace Ui

namespace termora {

class DictionarySource;
class RemoteSearch;
class ResultGridModel;
class ResultListModel;
class SearchHistory;
class SearchScheduler;

class DictionaryPage : public QWidget {
    Q_OBJECT
public:
    // The source must outlive the page.
    explicit DictionaryPage(const DictionarySource& source, QWidget* parent = nullptr);
    ~DictionaryPage() override;

    const LengthBuckets& lengthBuckets() const { return m_buckets; }
    const ResultListModel& resultList() const { return *m_list; }
    const ResultGridModel& resultGrid() const { return *m_grid; }
    int pendingSearches() const;

    // Puts a text into the search box as typing it would (with Auto Search
    // a search follows); the same text again changes nothing.
    void setSearchText(const QString& text);
    // Puts the term into the search box and requests one run for it, with
    // or without Auto Search: a look-up from outside the window.
    void lookUp(const QString& term);
    // What the page shows: the search box's text and the counter "[ n ]".
    QString searchText() const;
    QString shownCounter() const;
    // Gives the search box the keyboard focus.
    void focusSearchBox();

    // The maintainers' export panel: the tables offered in its choice box
    // (the first one chosen), the one chosen, the export button that a
    // right-click on the counter shows and hides, and the exported lines.
    void offerExportTables(const QStringList& tables);
    QString chosenExportTable() const;
    void toggleExportButton();
    void showExportedLines(const QStringList& lines);

signals:
    // "&Acronym to Search :" was clicked: the full-listing tool's door.
    void fullListingCodeRequested();
    // A right-click on the counter "[ n ]".
    void counterRightClicked();
    // The export button was clicked.
    void exportRequested();
    // A right-click on "&Expansion :": the add-entry tool's door.
    void expansionLabelRightClicked();
    // "Favourites": the list of the keys kept, and a key kept or let go here.
    void favouritesRequested();
    void favouritesChanged();

public slots:
    // Search triggers: each requests one run, which executes after the
    // handler returns. The search button (and Enter), a changed search text
    // with Auto Search checked; a click on Auto Search puts the focus back
    // into the search box; the Anagram method enables "Same Length".
    void CariClick();
    void FindChange();
    void AutoClick();
    void m1Click();
    // The search run itself: the text searched as every way in reads a
    // typed term (search/TypedTerm.h), its hits into the list, the grid and
    // the counter, the note of what was searched instead above the list, or
    // on a miss the keys it may have meant; then the length buckets of the
    // hits.
    void DoSearch();
    void finsearch();
    // The length buttons (the list shows the keys of one length), the
    // column number, and the Classic or Modern view.
    void t1Click(QAbstractButton* sender);
    void KClick();
    void vsClassicClick(QAbstractButton* sender);
    // The source chosen ("All Sources", "Built-in", "Your Entries", a file,
    // a domain): the list, the grid, the counter and the view show the hits
    // and meanings of that source alone, and the choice is kept for the
    // next start. The choices follow the user's files as they change.
    void cmbSourceChange();
    void offerSources();
    // A key chosen in the list or a row in the grid: its meanings into the
    // expansion view, arranged one a line with their markers highlighted.
    void SALClick();
    void GridSelectCell();
    void ArrangeMeanings();
    // "Copy to Clipboard" and a right-click on the view: the meanings onto
    // the clipboard.
    void CopyClick();
    void KepContextPopup();
    // A double-click on "Search Results :": the number of meanings listed.
    void Label4Click();
    // The star (or Ctrl+D): the key in the expansion view, with its meanings,
    // kept among the favourites or let go.
    void FavClick();
    // The star shows whether the file keeps the key in the view now.
    void showFavouriteState();
    // Back and Forward (Alt+Left, Alt+Right, the arrows beside Auto Search,
    // the mouse's side buttons): the search before or after the one shown,
    // its term and method searched again without adding to the history.
    void goBack();
    void goForward();
    // The search box's menu: its editing commands, "Keep History" and
    // "Clear History".
    void FindContextPopup(const QPoint& position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text into the view (as much of it as the view lays out), the
    // user's own meanings from ownFrom (a position in text; npos for none),
    // and after them the meanings the DICT servers gave for the key.
    void showExpansion(const QString& text, std::size_t ownFrom = std::string::npos, const QString& remote = {});
    // The DICT servers' entries for the search shown: their keys join the
    // list, their meanings the view of their key.
    void joinRemoteEntries(const std::vector<dictclient::RemoteEntry>& entries);
    // The meanings the servers gave for the key (Windows-1252), each
    // server's under a line that names it; empty when none.
    QString remoteMeaningsOf(std::string_view key) const;
    // The servers' meanings after the text in the view, in their colour,
    // the lines naming the servers in bold.
    void showRemoteMeanings(QTextCursor& cursor);
    // The page's own colours, made readable on the current palette.
    void showColours();
    // The hits of the search shown that the source chosen keeps into the
    // list, the grid and the counter (with all sources, the servers' keys
    // too).
    void showHits();
    // A hit's meanings of the source chosen into the view, after them the
    // servers' meanings of its key.
    void showHitExpansion(DictionaryHit hit);
    const sources::SourceChoice& chosenSource() const;
    void setListColumns(int columns);
    void selectFirstKeyAndShow();
    // Page Up or Page Down in the Classic list laid out in columns.
    void pageResultList(bool forward);
    void setCounter(int count);
    void setCounter(int position, int count);
    void setGridCounter(int row);
    static int selectedRow(const QAbstractItemView& view);
    void enableLengthButtons();
    QAbstractButton* lengthButton(int n) const;
    SearchMethod chosenMethod() const;
    // The search run is recorded, unless it revisits one.
    void recordSearch(const QString& text, SearchMethod method);
    void revisit(const history::HistoryEntry* entry);
    void showRecentTerms();
    // Shows the recent terms that begin with the search box's text; false
    // when there are none.
    bool dropDownRecentTerms();
    void enableBackForward();

    std::unique_ptr<Ui::DictionaryPage> ui;
    // The entry in the expansion view, of the dictionary shown.
    std::optional<DictionaryHit> m_viewedHit;
    QString m_favouritesPath;
    const DictionarySource& m_source;
    // The dictionary the results point into, kept until the next search.
    std::shared_ptr<const Dictionary> m_shown;
    // The search's hits of every source, and the sources to choose from.
    std::vector<DictionaryHit> m_hits;
    std::vector<sources::SourceChoice> m_sourceChoices;
    ResultListModel* m_list;
    ResultGridModel* m_grid;
    SearchScheduler* m_scheduler;
    LengthBuckets m_buckets;
    // Made at the first search that finds nothing.
    DictionarySuggestions m_suggestions;
    QString m_expansion;               // the view's whole text, of which it may show a part
    bool m_expansionArranged = false;  // the view's text has its lines already
    int m_ownFrom = -1;                // where the view's own meanings begin, or -1
    qreal m_listDesignPointSize = 0;   // the result list's font size at design
    std::shared_ptr<SearchHistory> m_history;
    history::BackForward m_backForward;  // this page's searches, kept or not
    bool m_revisiting = false;           // the next run is Back's or Forward's
    QCompleter* m_recent;
    QStringListModel* m_recentTerms;
    QAction* m_keepHistory;
    QAction* m_clearHistory;
    RemoteSearch* m_remote;
    // The servers' entries for the search shown, and the keys they added to
    // the list (which points into them until the next search).
    std::vector<dictclient::RemoteEntry> m_remoteEntries;
    std::deque<std::string> m_remoteKeys;
    QString m_remoteText;   // the servers' meanings of the key shown
    int m_remoteFrom = -1;  // where they begin in the view, or -1 while not in it
};

}  // namespace termora
