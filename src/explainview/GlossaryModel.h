#pragma once
// The table of a text's glossary: short form, meaning, from where, uses.
// Each row shows the meaning picked for it (its first at first); a sort
// role orders the columns as a reader expects (uses as numbers, the text's
// definitions by their line).

#include "explain/Glossary.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <string>
#include <vector>

namespace termora::explainview {

class GlossaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ShortForm, Meaning, From, Uses, ColumnCount };
    static constexpr int kSortRole = Qt::UserRole;

    explicit GlossaryModel(QObject* parent = nullptr);

    void setGlossary(explain::Glossary glossary);
    // The row as explained, and the meaning picked for it.
    const explain::GlossaryEntry& entry(int row) const { return m_entries[static_cast<std::size_t>(row)]; }
    std::size_t choice(int row) const { return m_choices[static_cast<std::size_t>(row)]; }
    void choose(int row, std::size_t choice);
    // The rows of the short form not found take the DICT servers'
    // meanings, the first picked; the rows changed.
    std::vector<int> takeServerMeanings(const std::string& shortForm,
                                        const std::vector<explain::RankedMeaning>& meanings);
    // The glossary with the meanings picked, as it is exported.
    explain::Glossary chosenGlossary() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // What a row shows of the meaning picked for it.
    struct Picked {
        std::string meaning;
        std::string origin;
        explain::MeaningFrom from;
    };
    void pick(std::size_t row, std::size_t choice);

    std::vector<explain::GlossaryEntry> m_entries;
    std::vector<std::size_t> m_choices;
    std::vector<Picked> m_picked;
};

}  // namespace termora::explainview
