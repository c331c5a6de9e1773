#pragma once
// The Food Guide's five reference tables as data: title, shape, column
// width fractions, the body-row height rule, headers and cells, and the
// layout of a table in a grid of a given size. No widgets here.
#include <string>
#include <vector>

namespace food_guides {

enum class Table { FoodGuide, CommonMeasures, MenuIdeas, KitchenHints, HealthySubstitutes };
inline constexpr Table kTables[] = {Table::FoodGuide, Table::CommonMeasures, Table::MenuIdeas,
                                    Table::KitchenHints, Table::HealthySubstitutes};

// What a body row's height is a fraction of.
enum class HeightOf { GridHeight, GridWidth };

// A cell is a list of lines; a cell that shows nothing is the one line " ".
using Cell = std::vector<std::string>;

struct ReferenceTable {
  const char* title;                  // the main panel's caption
  std::vector<double> widths;         // fractions of the grid's width, one per column
  double rowFraction;                 // a body row's height as a fraction of ...
  HeightOf heightOf;                  // ... the grid's height or width
  std::vector<std::string> headers;   // row 0
  std::vector<std::vector<Cell>> body;  // body[row - 1][col]

  int rows() const { return static_cast<int>(body.size()) + 1; }  // with the header row
  int cols() const { return static_cast<int>(headers.size()); }
};
const ReferenceTable& referenceTable(Table t);

// A cell's text as the grid holds it: the lines joined by CR.
std::string cellText(const ReferenceTable& table, int row, int col);

// Column widths and the body rows' height in twips for a grid of the given
// size, each to the nearest twip; a grid of no size gives zeros.
struct TableLayout {
  std::vector<int> colWidths;
  int bodyRowHeight = 0;
};
TableLayout layoutTable(const ReferenceTable& table, int gridWidthTwips, int gridHeightTwips);

}  // namespace food_guides
