// The section frame of the Shopping List Maker: start-up, activation,
// unload, keys, the buttons' dispatch and focus rules, the popup and help.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <utility>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QAbstractItemView>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <functional>

#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/focus_moves.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "shared/help_link.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/background_selector.h"
#include "shared/sections/section_toolbars.h"
#include "shopping_list/window/shoplist.h"

// Runs the window's life from loading to unloading and sends its buttons, keys and focus changes
// to the methods that do the work. connectControls ties the signals to the handlers; its focus
// handlers stay silent until Form_Load has called setLoaded, and Form_Activate returns at once
// before that. Command1_Click is the one dispatcher for the fourteen command buttons, and Escape
// uses it too to leave a select screen. The focus rules read ListChanged, the item box and the
// entry boxes' colours to switch buttons and panels.
QString Shoplist::captionText() const {
  return familyCaption(QStringLiteral("Tavolette - Shopping List Maker"));
}

void Shoplist::Form_Load() {
  frameLoadSteps();
  for (QCheckBox* c : SSCheck1) c->setChecked(false);
  setWindowTitle(captionText());
  list.clear();
  LoadGroceryNames();
  SetupItemGrid();
  ListChanged = 0;
  GridDisplayOrder = 0;
  LoadWindowColors();
  // Read after LoadWindowColors has run, so printing starts from the grid's text colour as it then
  // stands.
  HINFO1::PrintFontColor = sections::shownColor(Grid1->foreColor());

  // Only the main panel takes the user's panel colour.
  const int32_t panel = sections::backColor(Label3);
  for (QWidget* w : std::initializer_list<QWidget*>{Panel3D5, SSPanel1, SSPanel2, SSPanel3, SSPanel4,
                                                    Panel3D2, Panel3D6, Panel3D7, SSPanel5})
    sections::setBackColor(w, panel);
  // Text2 is never shown; its back colour is the normal colour of an entry box, which
  // unmarkFocusedEntry also goes back to.
  const int32_t entry = sections::backColor(Text2);
  for (QLineEdit* t : Text1) sections::setBackColor(t, entry);
  sections::setBackColor(Combo1, entry);

  // The heading builds its arrow from the characters' codes.
  Label8->setText(QStringLiteral("Ingredients ") + QChar(61) + QChar(62) + QStringLiteral(" Amount Needed:"));
  printLoadSteps();
  LoadCookbookChoice();
  startTripDate();
  HINFO1::PrintFontUnderline = false;
  HINFO1::PrintFontStrikethru = false;
  platform::doEvents();
  // Comes last, so that focus moves made while loading set off none of the guarded focus handlers.
  setLoaded(true);
}

void Shoplist::SetupItemGrid() {
  Grid1->setCols(2);
  Grid1->setRows(shopping_list::kMinGridRows);
  Grid1->setRow(0);
  Grid1->setTextMatrix(0, 0, shopping_list::kItemHeader);
  Grid1->setTextMatrix(0, 1, shopping_list::kAmountHeader);
  for (int c = 0; c < 2; ++c) Grid1->setFixedAlignment(c, platform::align::CenterCenter);
  Grid1->setColAlignment(1, platform::align::CenterCenter);
  Grid1->setTopRow(1);
  // Entry goes through the boxes; a header click sorts; the tip follows the thumb.
  Grid1->setHeaderSort(true);
  Grid1->setScrollTips(true);
  Grid1->setExtendLastCol(true);
  setRowPicked(false);
}

// Both select screens take the main panel's place exactly, so this must run after placeMainPanel
// has settled it.
void Shoplist::placePanels() {
  for (QWidget* screen : {static_cast<QWidget*>(SSPanel1), static_cast<QWidget*>(SSPanel5)})
    screen->setGeometry(Panel3D1->geometry());
}

void Shoplist::Form_Activate() {
  if (!isLoaded()) return;
  placeMainPanel();
  placePanels();
  // Centres the print panel on the main panel: with the main panel at x 60 and 680 wide, a panel
  // 400 wide goes to 60 + 280 / 2 = 200.
  SSPanel80->move(Panel3D1->x() + (Panel3D1->width() - SSPanel80->width()) / 2,
                  Panel3D1->y() + (Panel3D1->height() - SSPanel80->height()) / 2);
  SSPanel80->activationSteps();
  Image1->setGeometry(Form->rect());
  if (HINFO1::ScreenMode == 0) {
    // 0.91 of the design width as the elastic layout stretched it, at every
    // activation, never narrower.
    const double stretch = static_cast<double>(Form->width()) / platform::twipsToPixels(formDesignWidth_);
    // The width is worked out from the design width and not from the present one, so repeated
    // activations do not add up. A design width of 220 pixels in a form stretched 1.5 times gives
    // 0.91 * 220 * 1.5 = 300.3, rounded to 300.
    for (auto [box, design] : {std::pair{Combo2, combo2DesignWidth_}, std::pair{Combo3, combo3DesignWidth_}})
      box->resize(static_cast<int>(std::lround(0.91 * platform::twipsToPixels(design) * stretch)), box->height());
  }
  const int32_t w = Grid1->widthTwips();
  // The two shares make up the whole width: 4410 twips split into 2381 and 2029.
  Grid1->setColWidth(0, static_cast<int>(std::lround(0.54 * w)));
  Grid1->setColWidth(1, static_cast<int>(std::lround(0.46 * w)));
  finishActivation([this] { Panel3D1->show(); });

  Grid1->setRow(1);
  Grid1->setCol(0);
  // An empty first row means there is nothing to save, clear or copy. This only switches the
  // commands off; Command1_GotFocus switches them on again once ListChanged is 1.
  if (Grid1->text().empty()) setListCommandsEnabled(false);
  if (Command1[0]->isEnabled()) Command1[0]->setFocus();
  HINFO1::ShowDefaultPointer();
}

// Puts the members back to their starting values, so that a later load finds nothing of the old
// list, and leaves the base class's unload to the end.
void Shoplist::Form_Unload() {
  list.clear();
  RememberedNames = shopping_list::GroceryNames();
  ListChanged = 0;
  colors.PanelColorChanged = 0;
  colors.ColorPickMode = 0;
  GridDisplayOrder = 0;
  PickedRow = 0;
  PickedColumn = 0;
  PendingItemText = " 0";
  PrintLayout = 0;
  PrintDateFlag = 0;
  SectionWindow::Form_Unload();
}

// Keeps the Clear and Save buttons, their menu items and the side toolbar's copy button in step.
// The toolbar may have no such button, hence the test.
void Shoplist::setListCommandsEnabled(bool on) {
  Command1[6]->setEnabled(on);
  Command1[5]->setEnabled(on);
  mOS->setEnabled(on);
  mOCl->setEnabled(on);
  if (QAction* copy = toolbars().sideButton(7)) copy->setEnabled(on);
}

int Shoplist::helpTopic() const {
  if (SSPanel80->isOpen()) return shared::topic::PrintPanel;
  if (!SSPanel1->isHidden()) return shared::topic::QuickSelect;
  if (!SSPanel5->isHidden()) return shared::topic::RecipeSelect;
  return shared::topic::ShoppingList;
}

// Each Escape closes one thing, the first one found open in this order. With nothing open it is an
// exit, with the exit's questions.
void Shoplist::Form_KeyPress(int& keyAscii) {
  if (keyAscii != 27) return;
  // Zeroed before any handler runs, so the key counts as used whichever branch returns.
  keyAscii = 0;
  if (SSPanel80->EscapePressed()) return;
  if (!SSPanel1->isHidden()) return Command1_Click(10);
  if (!SSPanel5->isHidden()) return Command1_Click(13);
  if (calendarShown()) return HideCalendar();
  if (SSPanel6->isVisible()) return Command16_Click(3);
  mOex_Click();
}

void Shoplist::mO_Click() { HideCalendar(); }

// The Copy item is hidden by restoreDesignState and shows just while the popup is open, and then
// only if the first row holds an item.
void Shoplist::popupOpening() { mOCopy->setVisible(firstRowHoldsItem()); }

void Shoplist::popupClosed() { mOCopy->setVisible(false); }

void Shoplist::Command1_Click(int index) {
  HideCalendar();
  switch (index) {
    case 0: return mOex_Click();
    case 1: return DeleteRememberedName();
    case 2: return AddItemToList();
    case 3: return mODel_Click();
    case 4: return mOPrt_Click();
    case 5: SaveShoppingList(); return;
    case 6: return mOCl_Click();
    case 7: return mOSel_Click();
    // The checked items are added first; mOSel_Click then closes the screen. The same method opens
    // it for button 7, so it works as a switch.
    case 9:
      AddQuickSelections();
      return mOSel_Click();
    case 10: return mOSel_Click();
    case 8: return mOR_Click();
    case 11:
      AddCheckedIngredients();
      return mOR_Click();
    case 12:
      AddCheckedIngredientsWithAmounts();
      return mOR_Click();
    case 13:
      // Leaving without adding drops the checks, so they do not wait for the next visit.
      ClearIngredientChecks();
      return mOR_Click();
    default: return;
  }
}

void Shoplist::unmarkFocusedEntry() {
  const int32_t entry = sections::backColor(Text2);
  for (QLineEdit* t : Text1)
    if (sections::backColor(t) == kFocusedEntryColor) sections::setBackColor(t, entry);
}

void Shoplist::Command1_GotFocus(int index) {
  unmarkFocusedEntry();
  // With no item typed there is no name to delete or add. Button 3 is spared when it takes the
  // focus itself, or it would be disabled under the user's click.
  if (Text1[0]->text().isEmpty() && index != 3)
    for (int i : {1, 2, 3}) Command1[i]->setEnabled(false);
  if (ListChanged == 1 && !Command1[6]->isEnabled()) setListCommandsEnabled(true);
}

void Shoplist::Text1_GotFocus(int index) {
  unmarkFocusedEntry();
  sections::setBackColor(Text1[index], kFocusedEntryColor);
  // The amount keys serve the amount box alone, so the item and date boxes bring their cover back
  // on top.
  if (index == 0 || index == 2) {
    SSPanel4->show();
    SSPanel4->raise();
  }
  if (index == 2) setRowPicked(false);
  // Row 0 is the header, so the picked row is never left below 1 here.
  if (PickedRow < 1) PickedRow = 1;
}

void Shoplist::connectControls() {
  // The controls' GotFocus, however the focus comes to them inside the window.
  auto gotFocus = [this](QWidget* control, std::function<void()> handler) {
    platform::watchControlFocus(control, [this, handler = std::move(handler)] {
      if (isLoaded()) handler();
    }, nullptr);
  };
  for (int i = 0; i < 3; ++i) gotFocus(Text1[i], [this, i] { Text1_GotFocus(i); });
  for (int i = 0; i < 14; ++i) gotFocus(Command1[i], [this, i] { Command1_GotFocus(i); });
  gotFocus(Combo1, [this] { Combo1_GotFocus(); });
  gotFocus(Combo3, [this] { Combo3_GotFocus(); });
  for (int i = 0; i < 14; ++i)
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  for (int i = 0; i < 2; ++i)
    connect(SSOption1[i], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
  for (int i = 0; i < 10; ++i)
    connect(SSCommand2[i], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
  for (int i = 0; i < 14; ++i)
    connect(SSCommand3[i], &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
  for (int i = 0; i < 2; ++i)
    connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
  for (int i = 0; i < 90; ++i)
    connect(SSCheck1[i], &QCheckBox::clicked, this, [this, i] { SSCheck1_Click(i); });

  // activated is emitted for a choice by the user, also of the entry already shown, and not when
  // code fills the box or sets its index.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
  for (int i = 0; i < 20; ++i)
    connect(SSCheck2[i], &QCheckBox::clicked, this, [this, i] { SSCheck2_Click(i); });
  // A combo box has no signal for its list opening, so the showing of the popup that holds the
  // view stands for it.
  platform::hookEvents(Combo1->view()->parentWidget(), {.shown = [this] { Combo1_DropDown(); }});
  platform::ControlHandlers combo;
  combo.keyDown = [this](int keyCode) { return Combo1_KeyDown(keyCode); };
  platform::hookEvents(Combo1, combo, {Combo1->lineEdit()});

  connect(Grid1, &platform::Grid::Click, this, [this] { Grid1_Click(); });
  connect(Grid1, &platform::Grid::GotFocus, this, [this] { Grid1_GotFocus(); });
  connect(Grid1, &platform::Grid::MouseUp, this,
          [this](int button, int, int, int) { Grid1_MouseUp(button); });
  connect(Grid1, &platform::Grid::SelChange, this, [this] { Grid1_SelChange(); });
  connect(Grid1, &platform::Grid::AfterSort, this, [this](int col, int order) { Grid1_AfterSort(col, order); });
  connect(Grid1, &platform::Grid::BeforeScrollTip, this, [this](int row) { Grid1_BeforeScrollTip(row); });

  for (int i = 0; i < 3; ++i) {
    QLineEdit* box = Text1[i];
    // textChanged also comes from setText and clear, so Text1_Change runs for changes made by code
    // too.
    connect(box, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    platform::ControlHandlers h;
    h.keyDown = [this, i](int keyCode) { return Text1_KeyDown(i, keyCode); };
    h.keyPress = [this, i](int& keyAscii) { Text1_KeyPress(i, keyAscii); };
    h.mouseDown = [this, i](int button) {
      // The click is the press's end: the box has the focus by then.
      if (button == platform::mouse::Left) QTimer::singleShot(0, this, [this, i] { Text1_Click(i); });
    };
    h.dblClick = [this, i] { Text1_DblClick(i); };
    h.keyUp = [this, i](int keyCode) { Text1_KeyUp(i, keyCode); };
    platform::hookEvents(box, h);
  }
}
