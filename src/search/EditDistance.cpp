#include "search/EditDistance.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace termora {

int editDistance(std::string_view a, std::string_view b, int limit) {
    const int beyond = limit + 1;
    const auto gap = static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
    if (gap > limit) return beyond;
    // Row i holds the edits from a's first i characters to each beginning of
    // b; a swap looks back two rows.
    const std::size_t width = b.size() + 1;
    std::vector<int> beforeLast(width);
    std::vector<int> last(width);
    std::vector<int> row(width);
    for (std::size_t j = 0; j < width; ++j) last[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = static_cast<int>(i);
        int least = row[0];
        for (std::size_t j = 1; j < width; ++j) {
            const int replace = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            int edits = std::min({last[j] + 1, row[j - 1] + 1, replace});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                edits = std::min(edits, beforeLast[j - 2] + 1);
            }
            row[j] = edits;
            least = std::min(least, edits);
        }
        // Every later row is at least the least of this one.
        if (least > limit) return beyond;
        std::swap(beforeLast, last);
        std::swap(last, row);
    }
    return std::min(last[b.size()], beyond);
}

}  // namespace termora
