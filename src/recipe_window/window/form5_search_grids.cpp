// The result grids of the two search panels: their set-up, the choice of a
// result row by the mouse or the keyboard, sorting and the scroll tip, and
// "&View Selected Recipe", which brings the chosen recipe onto the card.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/grid/grid.h"
#include "platform/units.h"
#include "recipe_window/window/form5.h"
#include "shared/sections/section_toolbars.h"

using platform::fromCp1252;
namespace rs = recipe_search;
using platform::Grid;

namespace {

void setupResultGrid(Grid* g, const char* const header[2]) {
  g->setRows(2);
  g->setRow(0);
  g->setCol(0);
  g->setText(header[0]);
  g->setCol(1);
  g->setText(header[1]);
  g->setRow(1);
  for (int c = 0; c < 2; ++c) {
    g->setColAlignment(c, platform::align::CenterCenter);
    g->setFixedAlignment(c, platform::align::CenterCenter);
    g->setCol(c);
    g->setText("");
  }
  // No row is chosen in new results.
  g->setHighLight(platform::highlight::Never);
  g->setTopRow(1);
}

}  // namespace

void Form5::SetupWordResultGrid() { setupResultGrid(Grid1, rs::kWordGridHeader); }

void Form5::SetupIngredientResultGrid() { setupResultGrid(Grid2, rs::kIngredientGridHeader); }

void Form5::connectResultGrids() {
  for (Grid* g : {Grid1, Grid2}) {
    g->setHeaderSort(true);
    g->setScrollTips(true);
  }
  connect(Grid1, &Grid::MouseDown, this, [this](int b, int s, int x, int y) { Grid1_MouseDown(b, s, x, y); });
  connect(Grid1, &Grid::Click, this, [this] { Grid1_Click(); });
  connect(Grid1, &Grid::DblClick, this, [this] { Grid1_DblClick(); });
  connect(Grid1, &Grid::MouseUp, this, [this](int b, int s, int x, int y) { Grid1_MouseUp(b, s, x, y); });
  connect(Grid1, &Grid::KeyPress, this, [this](int k) { Grid1_KeyPress(k); });
  connect(Grid1, &Grid::BeforeSort, this, [this](int c, int o) { Grid1_BeforeSort(c, o); });
  connect(Grid1, &Grid::AfterSort, this, [this](int c, int o) { Grid1_AfterSort(c, o); });
  connect(Grid1, &Grid::BeforeScrollTip, this, [this](int r) { Grid1_BeforeScrollTip(r); });
  connect(Grid2, &Grid::MouseDown, this, [this](int b, int s, int x, int y) { Grid2_MouseDown(b, s, x, y); });
  connect(Grid2, &Grid::Click, this, [this] { Grid2_Click(); });
  connect(Grid2, &Grid::DblClick, this, [this] { Grid2_DblClick(); });
  connect(Grid2, &Grid::MouseUp, this, [this](int b, int s, int x, int y) { Grid2_MouseUp(b, s, x, y); });
  connect(Grid2, &Grid::KeyDown, this, [this](int k, int s) { Grid2_KeyDown(k, s); });
  connect(Grid2, &Grid::KeyPress, this, [this](int k) { Grid2_KeyPress(k); });
  connect(Grid2, &Grid::BeforeSort, this, [this](int c, int o) { Grid2_BeforeSort(c, o); });
  connect(Grid2, &Grid::AfterSort, this, [this](int c, int o) { Grid2_AfterSort(c, o); });
  connect(Grid2, &Grid::BeforeScrollTip, this, [this](int r) { Grid2_BeforeScrollTip(r); });
}

// ---- choosing a row -------------------------------------------------------------

void Form5::resultGridMouseDown(Grid* grid, QPushButton* viewSelected, int button, int x, int y) {
  // Only the left button chooses; the row chosen stays the one last clicked.
  if (button != platform::mouse::Left) return;
  const QPoint at = grid->viewport()->mapFrom(grid, QPoint(platform::twipsToPixels(x), platform::twipsToPixels(y)));
  const auto cell = grid->cellAt(at);
  if (cell && cell->first >= platform::GridModel::kFixedRows) {
    // The grid has made the row under the mouse its current row.
    SelectedResultRow = grid->row();
    return;
  }
  // The header, or below the last row: no row is chosen until one is clicked.
  SelectedResultRow = 0;
  grid->setHighLight(platform::highlight::Never);
  viewSelected->setEnabled(false);
}

void Form5::resultGridChooseRow(Grid* grid, QPushButton* viewSelected) {
  grid->setHighLight(platform::highlight::Never);
  grid->setRowSel(grid->row());
  grid->setCol(0);
  grid->setColSel(1);
  grid->setHighLight(platform::highlight::Always);
  viewSelected->setEnabled(true);
}

void Form5::resultGridClick(Grid* grid, QPushButton* viewSelected) {
  if (SelectedResultRow < 1 || grid->row() < 1) return;
  resultGridChooseRow(grid, viewSelected);
}

void Form5::resultGridAfterSort(Grid* grid, QPushButton* viewSelected, QPushButton* close) {
  // The rows have moved: the row chosen before names another recipe now.
  grid->setHighLight(platform::highlight::Never);
  SelectedResultRow = 0;
  viewSelected->setEnabled(false);
  close->setFocus();
}

void Form5::resultGridMouseUp(int button) { Form_MouseUp(button); }

void Form5::Grid1_MouseDown(int button, int, int x, int y) { resultGridMouseDown(Grid1, Command15, button, x, y); }
void Form5::Grid2_MouseDown(int button, int, int x, int y) { resultGridMouseDown(Grid2, Command20, button, x, y); }
void Form5::Grid1_Click() { resultGridClick(Grid1, Command15); }
void Form5::Grid2_Click() { resultGridClick(Grid2, Command20); }

void Form5::Grid1_DblClick() {
  if (Grid1->row() > 0 && SelectedResultRow > 0) Command15_Click();
}

void Form5::Grid2_DblClick() {
  if (Grid2->row() > 0 && SelectedResultRow > 0) Command20_Click();
}

void Form5::Grid1_MouseUp(int button, int, int, int) { resultGridMouseUp(button); }
void Form5::Grid2_MouseUp(int button, int, int, int) { resultGridMouseUp(button); }

// The space bar chooses the grid's current row, as a click on it does.
void Form5::Grid1_KeyPress(int keyAscii) {
  if (keyAscii == 32 && Grid1->row() > 0) {
    SelectedResultRow = Grid1->row();
    resultGridChooseRow(Grid1, Command15);
  }
}

void Form5::Grid2_KeyPress(int keyAscii) {
  if (keyAscii == 13) Command19->setFocus();
  if (keyAscii == 32 && Grid2->row() > 0) {
    SelectedResultRow = Grid2->row();
    resultGridChooseRow(Grid2, Command20);
  }
}

void Form5::Grid2_KeyDown(int keyCode, int) {
  if (keyCode == 13) Command19->setFocus();
}

void Form5::Grid1_BeforeSort(int, int) {
  Grid1->setRow(0);
  Grid1->setHighLight(platform::highlight::Never);
}

void Form5::Grid2_BeforeSort(int, int) {
  Grid2->setRow(0);
  Grid2->setHighLight(platform::highlight::Never);
}

void Form5::Grid1_AfterSort(int, int) { resultGridAfterSort(Grid1, Command15, Command13); }
void Form5::Grid2_AfterSort(int, int) { resultGridAfterSort(Grid2, Command20, Command21); }

void Form5::Grid1_BeforeScrollTip(int row) {
  Grid1->setScrollTipText(rs::ScrollTipText(row, Grid1->textMatrix(row, 1)));
}

void Form5::Grid2_BeforeScrollTip(int row) {
  Grid2->setScrollTipText(rs::ScrollTipText(row, Grid2->textMatrix(row, 1)));
}

// ---- View Selected Recipe ----------------------------------------------------------

void Form5::Command15_Click() { viewSelectedResult(Grid1, SSPanel2); }

void Form5::Command20_Click() {
  if (!SSPanel9->isHidden()) return;
  viewSelectedResult(Grid2, SSPanel8);
}

void Form5::viewSelectedResult(Grid* grid, QWidget* panel) {
  // Only a data row that was chosen in the results on show.
  const int row = SelectedResultRow;
  if (row < 1 || row >= grid->rows() || grid->textMatrix(row, 1).empty()) return;

  EnableCookbookMenus();
  RestoreRecipeCommands();
  grid->setRow(row);
  grid->setCol(0);
  const rs::SelectedRecipe chosen = rs::SelectedResult(grid->textMatrix(row, 0), grid->textMatrix(row, 1));
  grid->setCol(1);
  panel->hide();
  Panel3D1->show();
  // The unsaved-recipe question was asked when the search opened.
  card_.RecipeChanged = card_.ModifyMode = card_.AmountsRecalculated = 0;

  // The View command on the result's type: View mode, the type's names read
  // into the recipe picker and the name list.
  card_.boxes.Combo1 = chosen.Combo1;
  card_.SelectedRecipeType = chosen.Combo1;
  card_.boxes.Text8.clear();
  card_.boxes.Combo2.clear();
  Combo2->raise();
  SSPanel3->hide();
  card_.enterViewMode();
  card_.readTypeIndex();
  showTypeLinesInPickers();

  // The recipe picker's load of a search result: the chosen record onto the
  // card, and the picker's own line of that recipe (the record number at the
  // line's end tells recipes of one name apart).
  card_.SaveAnswer = recipe_card::RecipeCard::SearchResultHandOver;
  card_.CurrentRecordNumber = chosen.CurrentRecordNumber;
  card_.showRecipe(chosen.Combo2);
  for (size_t i = 0; i < card_.List1.size(); ++i) {
    if (card_.List1[i].find(chosen.FoundRecipeName) != std::string::npos) {
      ShownRecipeIndex = static_cast<int16_t>(std::min<size_t>(i, 32767));
      const QSignalBlocker block(Combo2->line());
      Combo2->setListIndex(static_cast<int>(i));
      break;
    }
  }
  card_.SaveAnswer = 0;
  openPicker(false);
  {
    const QSignalBlocker block(Combo2->line());
    Combo2->setText(fromCp1252(chosen.Combo2));
  }
  ShowCardState();
  Command5->setFocus();
}
