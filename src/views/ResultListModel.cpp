#include "views/ResultListModel.h"

#include "platform/Windows1252Text.h"
#include "store/KeyOrder.h"
#include "store/KeyRules.h"

#include <algorithm>

namespace termora {
namespace {

// The key order, in which spellings that differ only in letter case keep
// the order given: a search puts the spelling typed first among them.
bool listedBefore(std::string_view a, std::string_view b) {
    return compareKeysIgnoringCase(withoutCaseSuffix(a), withoutCaseSuffix(b)) < 0;
}

}  // namespace

void ResultListModel::setKeys(std::vector<std::string_view> keys) {
    // Keys in order already (a search hands them over so) stay as they are;
    // others, such as the DICT servers' keys appended, join their place.
    if (!std::is_sorted(keys.begin(), keys.end(), listedBefore)) {
        std::stable_sort(keys.begin(), keys.end(), listedBefore);
    }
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
