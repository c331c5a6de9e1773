// The search: the "Searc&h" command and its Search Options panel, the word
// and ingredient search panels in the card panel's place, what the card's
// commands lose while a search is up and how they come back, and the two
// searches run through their engines.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>

#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "platform/text_rules.h"
#include "shared/ui/typing_rules.h"

using platform::fromCp1252;
using platform::toCp1252;
namespace rs = recipe_search;

namespace {

constexpr int kTermWidth = 35;      // an ingredient's width

}  // namespace

void Form5::connectSearchPanels() {
  // Lets the card's save question and Command7_Click close the Search Options panel without
  // knowing its controls.
  card_.hooks.closeSearchOptions = [this] { CloseSearchOptions(); };

  // A checkable menu item turns its mark over before its handler runs; the
  // handler decides the mark itself.
  connect(mOsr, &QAction::triggered, this, [this](bool checked) {
    mOsr->setChecked(!checked);
    mOsr_Click();
  });
  connect(Command16, &QPushButton::clicked, this, [this] { Command16_Click(); });
  connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
  connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
  connect(Command18, &QPushButton::clicked, this, [this] { Command18_Click(); });
  connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
  connect(Command21, &QPushButton::clicked, this, [this] { Command21_Click(); });
  connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
  connect(Command20, &QPushButton::clicked, this, [this] { Command20_Click(); });
  connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
  connect(Command17, &QPushButton::clicked, this, [this] { Command17_Click(); });
  connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
  connect(Command22, &QPushButton::clicked, this, [this] { Command22_Click(); });
  for (int i = 0; i < 2; ++i)
    connect(SSOption1[i], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });

  // The word box: Enter is swallowed as it goes down and searches as it
  // comes up, once however long it is held.
  shared_ui::typing::install(Text10, 0);
  platform::hookEvents(Text10, {.keyDown = [](int code) { return code == platform::key::Return; },
                                .keyUp =
                                    [this](int code) {
                                      if (code == platform::key::Return) Command14_Click();
                                    },
                                .gotFocus = [this] { Text10_GotFocus(); },
                                .lostFocus = [this] { Text10_LostFocus(); }});

  // The term boxes. Enter anywhere in the ingredient panel runs the search
  // by type through the window's key handling, so a box only swallows it.
  for (QLineEdit* box : {Text12, Text13, Text14}) {
    // The term boxes are held to an ingredient's width, while the word box above passes 0.
    shared_ui::typing::install(box, kTermWidth);
    platform::hookEvents(box, {.keyDown = [](int code) { return code == platform::key::Return; },
                               .gotFocus =
                                   [this, box] {
                                     sections::setBackColor(box, platform::QBColor(14));
                                     // A box holding a single blank counts as empty, so typing
                                     // starts at its beginning. Clearing it also runs the box's
                                     // Change handler.
                                     if (box->text() == QLatin1String(" ")) box->clear();
                                   },
                               .lostFocus =
                                   [this, box] {
                                     sections::setBackColor(box, sections::backColor(Text11));
                                   }});
  }
  connect(Text12, &QLineEdit::textChanged, this, [this] { Text12_Change(); });
  connect(Text13, &QLineEdit::textChanged, this, [this] { Text13_Change(); });
  connect(Text14, &QLineEdit::textChanged, this, [this] { Text14_Change(); });

  // The type box: its list opening, and a double-click in its text.
  platform::hookEvents(Combo7->view()->parentWidget(), {.shown = [this] { Combo7_DropDown(); }});
  // A combo box has a text line only when it is editable, so the pointer is tested first.
  if (QLineEdit* line = Combo7->lineEdit()) {
    shared_ui::typing::install(line, 0);
    platform::hookEvents(line, {.dblClick = [this] { Combo7_DblClick(); }});
  }

  // The count labels stand centred in their panels, also when the window stretches them.
  Label32->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Label7->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

  connectResultGrids();
}

// ---- opening and closing ------------------------------------------------------

void Form5::Command16_Click() { mOsr_Click(); }

// Works as a switch. With the menu mark on, it closes the search that is up; with it off, it asks
// about unsaved work, puts the card's commands away and shows the Search Options panel.
void Form5::mOsr_Click() {
  DisableCookbookMenus();
  ConvertOldDatabase();
  SSPanel6->hide();
  if (!SSPanel2->isHidden()) SSPanel2->hide();
  if (!SSPanel8->isHidden()) SSPanel8->hide();
  HideAmountList();
  HideMeasureLists();
  if (mOsr->isChecked()) {
    // Command13_Click hides just the word panel, but both search panels are already hidden by now.
    // It also brings the card panel back, so this closes either search.
    Command13_Click();
    return;
  }

  mOsr->setChecked(true);
  SSPanel6->show();
  SSPanel6->raise();
  // Cleared first, so that a Cancel from an earlier question is not taken for an answer to this
  // one. When nothing is unsaved, no question is asked, it stays 0 and the search goes on.
  card_.SaveAnswer = 0;
  recipe_card::SaveOutcome saved = recipe_card::SaveOutcome::NotAsked;
  if (card_.hasUnsavedWork()) {
    card_.PromptSaveRecipe(&saved);  // closes the Search Options panel first
    ShowCardState();
  }
  // A save that was refused or failed stops the search as Cancel does; the
  // Save command has already put the focus where the name is typed.
  if (saved == recipe_card::SaveOutcome::Refused || saved == recipe_card::SaveOutcome::Failed) {
    SSPanel6->hide();
    mOsr->setChecked(false);
    return;
  }
  const bool stopped = card_.SaveAnswer == platform::Cancel;
  // Results listed before the save may no longer match the recipes, so both grids are set up
  // afresh and hidden with their counts and no-match panels.
  if (saved == recipe_card::SaveOutcome::Saved) {
    SetupWordResultGrid();
    Grid1->hide();
    SSPanel7->hide();
    Label32->hide();
    SetupIngredientResultGrid();
    Grid2->hide();
    SSPanel9->hide();
    Label7->hide();
  }
  if (stopped) {
    SSPanel6->hide();
    // The focus returns to the first ingredient line only if the Command1 command is off or
    // ModifyMode is 1; otherwise it stays where it is.
    if (!card_.commands.Command1 || card_.ModifyMode == 1) Text1[0]->setFocus();
    return;
  }

  // The card's commands are put away while a search is up; the question
  // above gave them back, so the search's state is set whole again.
  for (QAction* a : {mOCr, mOV, mOCal, mOMo, mOP, mODel, mOSa, mO1, mO2, mO3, mO4, mO8}) a->setVisible(false);
  // Through the card's commands, so a later redraw of the card keeps them off.
  card_.commands.Toolbar2Copy = false;
  card_.commands.Toolbar2Print = false;
  ShowCardState();
  mEdit->setEnabled(false);
  // Needed a second time: the save question closes the Search Options panel through
  // CloseSearchOptions, which enables these menus again.
  DisableCookbookMenus();
  mOsr->setChecked(true);

  // Centred on the main screen until a search is chosen.
  for (QWidget* panel : {static_cast<QWidget*>(SSPanel2), static_cast<QWidget*>(SSPanel8)}) {
    // The main window's size is kept in twips, so the panel's pixels are converted before centring
    // and the result is converted back. With a main width of 15000 and a panel 9000 wide, left is
    // 7500 - 4500 = 3000. The top is worked out the same way and then raised by 275.
    const int32_t h = platform::pixelsToTwips(panel->height());
    const int32_t w = platform::pixelsToTwips(panel->width());
    panel->move(platform::twipsToPixels(HINFO1::MainWidth / 2 - w / 2),
                platform::twipsToPixels(HINFO1::MainHeight / 2 - h / 2 - 275));
  }
  const int32_t panelColor = sections::backColor(SSPanel2);
  sections::setBackColor(SSPanel7, panelColor);
  sections::setBackColor(SSPanel9, panelColor);
  Grid1->setColAlignment(0, platform::align::CenterCenter);
  Grid2->setColAlignment(0, platform::align::CenterCenter);
  // No result row is selected yet, so there is nothing to view.
  Command15->setEnabled(false);
  SSPanel6->show();
  SSPanel6->raise();
  // Lets the panel appear before the focus is moved to one of its buttons.
  platform::doEvents();
  if (Command18->isEnabled()) Command18->setFocus();
}

void Form5::CloseSearchOptions() {
  // Callers use this without knowing whether the panel is up. Without the test, a call made while
  // a word or ingredient search is open would bring the card's commands back in the middle of it.
  if (SSPanel6->isHidden()) return;
  EnableCookbookMenus();
  RestoreRecipeCommands();
  SSPanel6->hide();
}

void Form5::Command11_Click() {
  // The word panel takes over the card panel's place, so the position is read here, replacing the
  // centred one set by mOsr_Click.
  SSPanel2->move(Panel3D1->pos());
  Panel3D1->hide();
  SSPanel6->hide();
  SSPanel2->show();
  SSPanel2->raise();
  // The mark must stay on while the panel is up, because mOsr_Click reads it to decide between
  // closing and opening.
  mOsr->setChecked(true);
}

// The ingredient panel's counterpart of Command11_Click: the same exchange with the card panel,
// which Command21_Click reverses.
void Form5::Command12_Click() {
  SSPanel8->move(Panel3D1->pos());
  Panel3D1->hide();
  SSPanel6->hide();
  SSPanel8->show();
  SSPanel8->raise();
  mOsr->setChecked(true);
}

// Leaves from the Search Options panel, before a search was chosen. The card panel has not been
// hidden at that point, so it need not be shown again.
void Form5::Command18_Click() {
  EnableCookbookMenus();
  RestoreRecipeCommands();
  SSPanel6->hide();
}

// Leaves the word search: the commands and menus come back first, then the card panel replaces the
// search panel.
void Form5::Command13_Click() {
  EnableCookbookMenus();
  RestoreRecipeCommands();
  SSPanel2->hide();
  Panel3D1->show();
}

void Form5::Command21_Click() {
  EnableCookbookMenus();
  RestoreRecipeCommands();
  SSPanel8->hide();
  Panel3D1->show();
}

void Form5::ReportNoRecipesOfType(const std::string& type) {
  openPicker(false);
  rs::ShowNoRecipesMessage(type);
  // Not while a search panel covers the card.
  if (Combo1->isVisible() && Combo1->isEnabled()) Combo1->setFocus();
}

// ---- what a search shows -------------------------------------------------------

void Form5::showSearchResult(const rs::SearchResult& result, platform::Grid* grid, QLabel* count,
                             QWidget* noMatch, QPushButton* viewSelected) {
  // This can only turn the button off; a result without the flag leaves it as it is.
  if (result.disableViewSelected) viewSelected->setEnabled(false);
  if (result.outcome == rs::Outcome::Searched) {
    noMatch->hide();
    // Hidden while it is set up and filled, and shown again below only if there is a count to go
    // with it.
    grid->hide();
    if (grid == Grid1) SetupWordResultGrid();
    else SetupIngredientResultGrid();
    // Result rows start at 1, so 0 means that none is selected.
    SelectedResultRow = 0;
    const auto& rows = result.rows;
    grid->setRows(rs::GridRows(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      // Row 0 is left to the headings: the first result goes to row 1, the third to row 3. Column
      // 0 takes the type and column 1 the recipe's line.
      const int r = static_cast<int>(i) + 1;
      grid->setTextMatrix(r, 0, rows[i].type);
      grid->setTextMatrix(r, 1, rows[i].line);
    }
    grid->setTopRow(1);
    // The current row becomes the last result, row 3 for three results. With no results the row is
    // not touched.
    if (!rows.empty()) grid->setRow(static_cast<int>(rows.size()));
    if (!result.countLabel.empty()) {
      count->setText(fromCp1252(result.countLabel));
      // The label must take the width of its new text before it is centred. In a parent 400 wide,
      // a label 100 wide is put at (400 - 100) / 2 = 150.
      count->adjustSize();
      count->move((count->parentWidget()->width() - count->width()) / 2, count->y());
      count->show();
      grid->show();
    } else {
      // With an empty count label the grid stays hidden as well, since it was hidden above.
      count->hide();
    }
    if (result.showNoMatchPanel) {
      noMatch->show();
      noMatch->raise();
    }
  } else if (result.outcome == rs::Outcome::NoRecipesOfType) {
    ReportNoRecipesOfType(result.reportType);
  }
  // The engines name the control by an enum and know no widgets; here the name becomes a pointer.
  // None leaves the focus alone.
  QWidget* focus = nullptr;
  switch (result.focus) {
    case rs::FocusTo::Combo7: focus = Combo7; break;
    case rs::FocusTo::Text12: focus = Text12; break;
    case rs::FocusTo::Command14: focus = Command14; break;
    case rs::FocusTo::Command19: focus = Command19; break;
    case rs::FocusTo::Command22: focus = Command22; break;
    case rs::FocusTo::None: break;
  }
  // A control on a hidden panel is passed over.
  if (focus && focus->isVisible()) focus->setFocus();
}

// ---- the word search -------------------------------------------------------------

void Form5::Command14_Click() {
  // An empty word box starts no search unless MsgAnswer carries the ViewAll mark.
  if (HINFO1::MsgAnswer != HINFO1::mark::ViewAll && Text10->text().isEmpty()) return;
  mOChange->setEnabled(false);
  const rs::SearchResult result = wordSearch_.Search(toCp1252(Text10->text()));
  // NotRun returns before the grid, the count and the panels are touched, so the results of the
  // last search stay on screen.
  if (result.outcome == rs::Outcome::NotRun) return;
  showSearchResult(result, Grid1, Label32, SSPanel7, Command15);
}

void Form5::Command17_Click() {
  // The whole list does not depend on a word, so the box is emptied to match what is shown.
  Text10->clear();
  mOChange->setEnabled(false);
  const rs::SearchResult result = wordSearch_.ViewAllRecipes();
  if (result.outcome == rs::Outcome::NotRun) return;
  showSearchResult(result, Grid1, Label32, SSPanel7, Command15);
}

void Form5::Text10_GotFocus() {
  sections::setBackColor(Text10, platform::QBColor(14));
  if (Text10->text() == QLatin1String(" ")) Text10->clear();
  // The amount and measure lists belong to the card, so they are closed when typing moves to the
  // search.
  HideAmountList();
  HideMeasureLists();
}

void Form5::Text10_LostFocus() { sections::setBackColor(Text10, sections::backColor(Text11)); }

// ---- the ingredient search ---------------------------------------------------------

namespace {
// The order of the arguments is the order of the TermBoxes fields, Text12, Text13, Text14; callers
// must keep to it.
rs::TermBoxes termBoxes(const QLineEdit* a, const QLineEdit* b, const QLineEdit* c) {
  return {toCp1252(a->text()), toCp1252(b->text()), toCp1252(c->text())};
}
void putBack(QLineEdit* box, const std::string& bytes) {
  const QString text = fromCp1252(bytes);
  // Text that is already right is not set again, so no Change handler runs without need.
  if (box->text() != text) box->setText(text);  // its Change runs, as after typing
}
}  // namespace

void Form5::Command19_Click() {
  rs::TermBoxes boxes = termBoxes(Text12, Text13, Text14);
  // The engine has its own copy of the match option, so the window's choice is passed on before
  // each search.
  ingredientSearch_.IngredientMatchOption = IngredientMatchOption;
  const rs::SearchResult result =
      ingredientSearch_.SearchByType(boxes, toCp1252(Combo7->currentText()), Frame1->isEnabled());
  if (result.outcome == rs::Outcome::NotRun) return;
  // The search may change the terms it is given, and the boxes then show the changed ones. This
  // must come before showSearchResult: a changed box runs its Change handler, which hides SSPanel9
  // and would take away a no-match message just put up.
  putBack(Text12, boxes.Text12);
  putBack(Text13, boxes.Text13);
  putBack(Text14, boxes.Text14);
  showSearchResult(result, Grid2, Label7, SSPanel9, Command20);
}

// Works like Command19_Click but takes no type from Combo7. The terms are put back before the
// result is shown for the same reason.
void Form5::Command22_Click() {
  rs::TermBoxes boxes = termBoxes(Text12, Text13, Text14);
  ingredientSearch_.IngredientMatchOption = IngredientMatchOption;
  const rs::SearchResult result = ingredientSearch_.SearchAllRecipes(boxes, Frame1->isEnabled());
  if (result.outcome == rs::Outcome::NotRun) return;
  putBack(Text12, boxes.Text12);
  putBack(Text13, boxes.Text13);
  putBack(Text14, boxes.Text14);
  showSearchResult(result, Grid2, Label7, SSPanel9, Command20);
}

void Form5::SSOption1_Click(int index) {
  // The index itself is the stored option, and a value other than 0 or 1 changes nothing.
  if (index == 0 || index == 1) IngredientMatchOption = static_cast<int16_t>(index);
}

namespace {
void applyFrame(QGroupBox* frame, const std::array<QRadioButton*, 2>& options, std::optional<bool> on) {
  // No value means that this change has no bearing on the options, so the frame keeps its present
  // state.
  if (!on) return;
  frame->setEnabled(*on);
  for (QRadioButton* o : options) o->setEnabled(*on);
}
}  // namespace

void Form5::Text12_Change() {
  // The number tells the rule which box changed. Only the texts of Text13 and Text14 are passed,
  // also when Text12 is the one edited.
  applyFrame(Frame1, SSOption1, rs::OptionsFrameAfterChange(12, toCp1252(Text13->text()), toCp1252(Text14->text())));
  // A no-match message belongs to the terms searched for, so it goes as soon as one of them is
  // edited.
  if (!SSPanel9->isHidden()) SSPanel9->hide();
}

void Form5::Text13_Change() {
  applyFrame(Frame1, SSOption1, rs::OptionsFrameAfterChange(13, toCp1252(Text13->text()), toCp1252(Text14->text())));
  if (!SSPanel9->isHidden()) SSPanel9->hide();
}

void Form5::Text14_Change() {
  applyFrame(Frame1, SSOption1, rs::OptionsFrameAfterChange(14, toCp1252(Text13->text()), toCp1252(Text14->text())));
  if (!SSPanel9->isHidden()) SSPanel9->hide();
}

// Opening the type list starts a new question, so the last search's no-match message and result
// grid are put away before a type is picked.
void Form5::Combo7_DropDown() {
  if (!SSPanel9->isHidden()) SSPanel9->hide();
  Grid2->hide();
}

void Form5::Combo7_DblClick() {
  const std::string type = toCp1252(Combo7->currentText());
  // A double-click reports only a type without recipes; for a type that has some, nothing happens.
  if (ingredientSearch_.TypeHasNoRecipes(type)) ReportNoRecipesOfType(type);
}
