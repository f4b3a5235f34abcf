#pragma once
// The Modern grid: one row per hit with the key ("Abbreviation") and the
// whole expansion ("Expansion"), or the meanings of the source chosen,
// sortable by either column.

#include "store/Dictionary.h"
#include "store/MeaningSources.h"

#include <QAbstractTableModel>

#include <string>
#include <string_view>
#include <vector>

namespace termora {

class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { cAbr = 0, cExp = 1 };

    using QAbstractTableModel::QAbstractTableModel;

    // Rows in arrival order, hits of the dictionary, which must outlive
    // them, with the meanings of the source chosen; the caller sorts them
    // afterwards.
    void setRows(const Dictionary& dictionary, std::vector<DictionaryHit> rows,
                 const sources::SourceChoice& source = {});
    void clear();
    DictionaryHit row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Alphabetical without regard to case; rows that compare equal keep their order.
    void sort(int column, Qt::SortOrder order) override;

private:
    std::string_view expansion(std::size_t row) const;

    const Dictionary* m_dictionary = nullptr;
    std::vector<DictionaryHit> m_rows;
    // Each row's meanings of the source chosen; empty for all sources.
    std::vector<std::string> m_chosen;
};

}  // namespace termora
