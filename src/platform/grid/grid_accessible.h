#pragma once
// The grid as a screen reader reads it: an accessible table whose children
// are its cells, the header row's cells first, then the data rows' cells
// row by row (the child numbering of Qt's own tables).
#include <optional>
#include <utility>

namespace platform {

class Grid;

// Registers the grid's interface with Qt's accessibility; every grid calls
// it when it is made, so a window has nothing to add.
void installGridAccessibility();

// The child number of a cell (row 0 is the header), or -1 for a cell that
// is not read; and the cell of a child number.
int gridChildIndex(const Grid& grid, int row, int col);
std::optional<std::pair<int, int>> gridCellOfChild(const Grid& grid, int index);

}  // namespace platform
