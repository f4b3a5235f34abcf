#include "views/ColumnPaging.h"

#include <algorithm>

namespace termora {

int pageStepTarget(int current, int count, ColumnPage page, bool forward) {
    if (count <= 0) return current;
    // A list too small for one whole item still pages by one.
    const long long step = static_cast<long long>(std::max(page.rowsPerColumn, 1)) *
                           static_cast<long long>(std::max(page.columnsInView, 1));
    const long long target = forward ? static_cast<long long>(current) + step : static_cast<long long>(current) - step;
    return static_cast<int>(std::clamp<long long>(target, 0, count - 1));
}

}  // namespace termora
