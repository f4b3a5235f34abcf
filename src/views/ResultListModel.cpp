#include "views/ResultListModel.h"

#include "platform/Windows1252Text.h"
#include "store/KeyOrder.h"

#include <algorithm>

namespace termora {

void ResultListModel::setKeys(std::vector<std::string_view> keys) {
    // Keys in order already (a search hands them over sorted) stay as they are.
    if (!std::is_sorted(keys.begin(), keys.end(), keyLess)) std::stable_sort(keys.begin(), keys.end(), keyLess);
    beginResetModel();
    m_keys = std::move(keys);
    endResetModel();
}

void ResultListModel::clear() { setKeys({}); }

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_keys.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return cp1252::toText(key(index.row()));
}

}  // namespace termora
