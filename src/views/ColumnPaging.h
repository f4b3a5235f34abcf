#pragma once
// Page Up and Page Down in a list that fills its columns top to bottom and
// scrolls sideways (the Classic result list with a number of columns): a
// page is what the list shows at once, its columns by their rows, and a key
// moves the current item by one page, never beyond the first or the last.

namespace termora {

struct ColumnPage {
    int rowsPerColumn = 1;
    int columnsInView = 1;
};

// The row a page key moves to from current, in a list of count rows; current
// itself when the list is empty.
int pageStepTarget(int current, int count, ColumnPage page, bool forward);

}  // namespace termora
