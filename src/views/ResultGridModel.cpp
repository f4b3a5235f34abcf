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
    m_rows = std::move(rows);
    m_chosen.clear();
    if (source.kind != sources::Kind::All) {
        for (const DictionaryHit hit : m_rows)
            m_chosen.push_back(sources::chosenMeanings(dictionary, hit, source).text);
    }
    endResetModel();
}

void ResultGridModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_chosen.clear();
    endResetModel();
}

std::string_view ResultGridModel::expansion(std::size_t row) const {
    return m_chosen.empty() ? m_dictionary->expansion(m_rows[row]) : std::string_view(m_chosen[row]);
}

int ResultGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ResultGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const DictionaryHit hit = row(index.row());
    if (role == Qt::DisplayRole) {
        return index.column() == cAbr ? cp1252::toText(m_dictionary->key(hit))
                                      : shownExpansion(expansion(std::size_t(index.row())), kGridCellLength);
    }
    if (role == Qt::ToolTipRole && index.column() == cExp)
        return shownExpansion(expansion(std::size_t(index.row())), kGridCellLength);
    return {};
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return section == cAbr ? QStringLiteral("Abbreviation") : QStringLiteral("Expansion");
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

void ResultGridModel::sort(int column, Qt::SortOrder order) {
    const auto text = [&](std::size_t row) { return column == cAbr ? m_dictionary->key(m_rows[row]) : expansion(row); };
    const auto comesFirst = [&](std::size_t a, std::size_t b) {
        const int c = compareKeys(text(a), text(b));
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    };
    std::vector<std::size_t> oldRowAt(m_rows.size());
    std::iota(oldRowAt.begin(), oldRowAt.end(), std::size_t{0});
    // Rows in order already (a search hands them over sorted) stay as they are.
    if (std::is_sorted(oldRowAt.begin(), oldRowAt.end(), comesFirst)) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(oldRowAt.begin(), oldRowAt.end(), comesFirst);
    std::vector<DictionaryHit> sorted(m_rows.size());
    std::vector<std::string> sortedChosen(m_chosen.size());
    std::vector<int> newRowOf(m_rows.size());
    for (std::size_t row = 0; row < oldRowAt.size(); ++row) {
        sorted[row] = m_rows[oldRowAt[row]];
        if (!m_chosen.empty()) sortedChosen[row] = std::move(m_chosen[oldRowAt[row]]);
        newRowOf[oldRowAt[row]] = static_cast<int>(row);
    }
    m_rows = std::move(sorted);
    m_chosen = std::move(sortedChosen);
    // The selection and the current row move with their entries.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        after.append(this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace termora
