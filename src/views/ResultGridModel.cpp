/*
 * Holds each row as a dictionary hit or an index into m_remote. m_chosen holds the meanings of the
 * chosen source, used in place of the whole expansion. sortText gives one string per row and
 * column; sort and key use it, and data turns it into shown text. setRows resets the model and
 * drops the servers' rows, and addRemoteRows appends rows, which the caller sorts afterwards. sort
 * reorders the rows and moves persistent indexes with them.
 */
#include "views/ResultGridModel.h"

#include "platform/Windows1252Text.h"
#include "store/KeyOrder.h"
#include "views/DictionaryText.h"

#include <algorithm>
#include <numeric>

namespace termora {

void ResultGridModel::setRows(const Dictionary& dictionary, std::vector<DictionaryHit> rows,
                              const sources::SourceChoice& source) {
    beginResetModel();
    m_dictionary = &dictionary;
    m_rows.clear();
    m_rows.reserve(rows.size());
    m_chosen.clear();
    for (const DictionaryHit hit : rows) {
        std::optional<std::size_t> chosen;
        // When all sources are shown, chosen stays empty and the expansion is read from the
        // dictionary. Otherwise the index is taken before the push, so it names the text pushed.
        if (source.kind != sources::Kind::All) {
            chosen = m_chosen.size();
            m_chosen.push_back(sources::chosenMeanings(dictionary, hit, source).text);
        }
        m_rows.push_back({hit, std::nullopt, chosen});
    }
    // The servers' rows last until the next setRows.
    m_remote.clear();
    m_remoteSortText.clear();
    endResetModel();
}

void ResultGridModel::addRemoteRows(std::vector<RemoteRow> rows) {
    if (rows.empty()) return;
    // For example, with 10 rows and 3 added, the new rows are 10 to 12. The empty case returns
    // first because the last row would come before the first.
    beginInsertRows({}, rowCount(), rowCount() + int(rows.size()) - 1);
    for (RemoteRow& row : rows) {
        m_rows.push_back({{}, m_remote.size(), std::nullopt});
        // Characters the code page lacks become '?', so compareKeys compares the servers' rows in
        // the same encoding as the dictionary's.
        m_remoteSortText.push_back(cp1252::fromTextReplacing(row.meanings, '?').toStdString());
        m_remote.push_back(std::move(row));
    }
    endInsertRows();
}

void ResultGridModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_remote.clear();
    m_remoteSortText.clear();
    m_chosen.clear();
    endResetModel();
}

std::optional<DictionaryHit> ResultGridModel::hit(int index) const {
    const Row& row = at(index);
    // A server's row holds a default hit, so it is never returned.
    if (row.remote) return std::nullopt;
    return row.hit;
}

std::string_view ResultGridModel::key(int index) const { return sortText(at(index), cAbr); }

std::string_view ResultGridModel::sortText(const Row& row, int column) const {
    // For a server's row, any column but cAbr gives its meanings.
    if (row.remote) return column == cAbr ? m_remote[*row.remote].key : m_remoteSortText[*row.remote];
    if (column == cAbr) return m_dictionary->key(row.hit);
    // With a source chosen, that source's meanings replace the expansion in sorting and display
    // alike.
    return row.chosen ? std::string_view(m_chosen[*row.chosen]) : m_dictionary->expansion(row.hit);
}

int ResultGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ResultGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row& row = at(index.row());
    if (row.remote) {
        const RemoteRow& remote = m_remote[*row.remote];
        if (role == Qt::DisplayRole) {
            // A server's meanings are shown from the QString itself, not from the converted sort
            // text.
            return index.column() == cAbr ? cp1252::toText(remote.key) : shownText(remote.meanings, kGridCellLength);
        }
        if (role == Qt::ToolTipRole && index.column() == cExp) return shownText(remote.meanings, kGridCellLength);
        return {};
    }
    if (role == Qt::DisplayRole) {
        return index.column() == cAbr ? cp1252::toText(m_dictionary->key(row.hit))
                                      : shownExpansion(sortText(row, cExp), kGridCellLength);
    }
    if (role == Qt::ToolTipRole && index.column() == cExp) return shownExpansion(sortText(row, cExp), kGridCellLength);
    return {};
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return section == cAbr ? QStringLiteral("Abbreviation") : QStringLiteral("Expansion");
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

void ResultGridModel::sort(int column, Qt::SortOrder order) {
    // Equal rows are false both ways in either order, so stable_sort keeps them in arrival order.
    const auto comesFirst = [&](const Row& a, const Row& b) {
        const int c = compareKeys(sortText(a, column), sortText(b, column));
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    };
    // Rows in order already (a search hands them over sorted) stay as they are.
    if (std::is_sorted(m_rows.begin(), m_rows.end(), comesFirst)) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // oldRowAt maps a new row to its old one, and newRowOf maps the reverse. For example, keys B,
    // A, C in ascending order give {1, 0, 2} for both.
    std::vector<std::size_t> oldRowAt(m_rows.size());
    std::iota(oldRowAt.begin(), oldRowAt.end(), std::size_t{0});
    std::stable_sort(oldRowAt.begin(), oldRowAt.end(),
                     [&](std::size_t a, std::size_t b) { return comesFirst(m_rows[a], m_rows[b]); });
    std::vector<Row> sorted(m_rows.size());
    std::vector<int> newRowOf(m_rows.size());
    for (std::size_t row = 0; row < oldRowAt.size(); ++row) {
        sorted[row] = m_rows[oldRowAt[row]];
        newRowOf[oldRowAt[row]] = static_cast<int>(row);
    }
    m_rows = std::move(sorted);
    // The selection and the current row move with their entries.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // Each index keeps its column and takes its entry's new row.
        after.append(this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace termora
