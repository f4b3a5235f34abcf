#pragma once
// The Modern grid: one row per hit with the key ("Abbreviation") and the
// whole expansion ("Expansion"), or the meanings of the source chosen,
// sortable by either column; the keys the DICT servers answered join it as
// rows of their own until the next search.

#include "store/Dictionary.h"
#include "store/MeaningSources.h"

#include <QAbstractTableModel>

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace termora {

class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { cAbr = 0, cExp = 1 };

    using QAbstractTableModel::QAbstractTableModel;

    // A key a DICT server answered: its meanings under the lines that name
    // the servers ("From dict://...:").
    struct RemoteRow {
        std::string key;  // Windows-1252, as the dictionary's keys
        QString meanings;
    };

    // Rows in arrival order, hits of the dictionary, which must outlive
    // them, with the meanings of the source chosen; the caller sorts them
    // afterwards. The servers' rows go.
    void setRows(const Dictionary& dictionary, std::vector<DictionaryHit> rows,
                 const sources::SourceChoice& source = {});
    // The servers' keys after the rows; the caller sorts them afterwards.
    void addRemoteRows(std::vector<RemoteRow> rows);
    void clear();
    // The dictionary's hit a row shows, or nothing for a server's key.
    std::optional<DictionaryHit> hit(int index) const;
    // The key a row shows (Windows-1252).
    std::string_view key(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Alphabetical without regard to case; rows that compare equal keep their order.
    void sort(int column, Qt::SortOrder order) override;

private:
    // A hit of the dictionary, or the index of a server's row; and the
    // index of the hit's meanings of the source chosen (none: all sources).
    struct Row {
        DictionaryHit hit;
        std::optional<std::size_t> remote;
        std::optional<std::size_t> chosen;
    };
    const Row& at(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }
    // What a row shows in the column (Windows-1252 for the dictionary's).
    std::string_view sortText(const Row& row, int column) const;

    const Dictionary* m_dictionary = nullptr;
    std::vector<Row> m_rows;
    std::vector<RemoteRow> m_remote;
    // The servers' meanings as the code page holds them, for sorting.
    std::vector<std::string> m_remoteSortText;
    std::vector<std::string> m_chosen;
};

}  // namespace termora
