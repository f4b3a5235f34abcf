/*
 * A table model over the glossary's entries, with one row per entry and the columns short form,
 * meaning, from and uses. Each row keeps the index of its chosen meaning and a Picked copy of that
 * meaning's text, origin and source, so data() reads only this cache. setGlossary resets every
 * choice to the first; choose and takeServerMeanings change rows in place and emit dataChanged.
 * chosenGlossary gives the entries back with their choices applied.
 */
#include "explainview/GlossaryModel.h"

#include "explainview/MeaningChoices.h"
#include "meanings/ServerMeanings.h"

namespace termora::explainview {

GlossaryModel::GlossaryModel(QObject* parent) : QAbstractTableModel(parent) {}

void GlossaryModel::setGlossary(explain::Glossary glossary) {
    beginResetModel();
    m_entries = std::move(glossary.entries);
    // Both side vectors must match m_entries in size before pick() indexes them.
    m_choices.assign(m_entries.size(), 0);
    m_picked.assign(m_entries.size(), {});
    // This runs inside the model reset, so no dataChanged is sent for each row.
    for (std::size_t row = 0; row < m_entries.size(); ++row) pick(row, 0);
    endResetModel();
}

void GlossaryModel::pick(std::size_t row, std::size_t choice) {
    m_choices[row] = choice;
    explain::GlossaryEntry picked = withChoice(m_entries[row], choice);
    // Only the fields that the table shows are cached.
    m_picked[row] = {std::move(picked.meaning), std::move(picked.origin), picked.from};
}

void GlossaryModel::choose(int row, std::size_t choice) {
    pick(static_cast<std::size_t>(row), choice);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

std::vector<int> GlossaryModel::takeServerMeanings(const std::string& shortForm,
                                                   const std::vector<explain::RankedMeaning>& meanings) {
    std::vector<int> changed;
    for (std::size_t row = 0; row < m_entries.size(); ++row) {
        // Rows that this server answer does not change keep their current choice. Rows it does
        // change go back to choice 0.
        if (!termora::takeServerMeanings(m_entries[row], shortForm, meanings)) continue;
        pick(row, 0);
        changed.push_back(static_cast<int>(row));
        emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), ColumnCount - 1));
    }
    return changed;
}

explain::Glossary GlossaryModel::chosenGlossary() const {
    explain::Glossary glossary;
    // Rows come out in the model's order, not in any sorted order a view shows.
    for (int row = 0; row < rowCount(); ++row) glossary.entries.push_back(withChoice(entry(row), choice(row)));
    return glossary;
}

int GlossaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int GlossaryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant GlossaryModel::data(const QModelIndex& index, int role) const {
    // Only the display, tooltip and kSortRole roles have values.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != kSortRole)) return {};
    const explain::GlossaryEntry& row = entry(index.row());
    const Picked& picked = m_picked[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case ShortForm:
            // The case-folded text is compared, so sorting by short form ignores case.
            return role == kSortRole ? QVariant(QString::fromStdString(row.shortForm).toCaseFolded())
                                     : QVariant(QString::fromStdString(row.shortForm));
        case Meaning: return QString::fromStdString(picked.meaning);
        case From:
            // The text's definitions in the order of their lines, then the
            // dictionary's meanings, then what was not found.
            if (role == kSortRole) {
                const qulonglong line = picked.from == explain::MeaningFrom::Text ? row.definedAtLine : 0;
                return QVariant::fromValue(static_cast<qulonglong>(picked.from) << 48 | line);
            }
            return QString::fromStdString(picked.origin);
        case Uses:
            // The uses count has no tooltip.
            if (role == Qt::ToolTipRole) return {};
            return static_cast<qulonglong>(row.uses.size());
        default: return {};
    }
}

QVariant GlossaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the column titles have text; rows and other roles have no header data.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case ShortForm: return tr("Short form");
        case Meaning: return tr("Meaning");
        case From: return tr("From");
        case Uses: return tr("Uses");
        default: return {};
    }
}

}  // namespace termora::explainview
