// The section frame of the storage window: load, activation, unload, keys,
// the right-button popup, Help and Exit.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cmath>

#include "emergency_storage/storage_table.h"
#include "emergency_storage/window/form24.h"
#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/control_events.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "platform/month_view.h"
#include "shared/dates.h"
#include "shared/help_link.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/background_selector.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"

namespace {
constexpr const char* kTitle = "Tavolette - Emergency Storage";
}  // namespace

QString Form24::captionText() const {
  return familyCaption(QString::fromLatin1(kTitle));
}

// Builds the window's state anew: colours, headers and an empty grid first, then the table's data,
// and last the flags that let the handlers work. The order matters, as later steps read what
// earlier ones set.
void Form24::Form_Load() {
  frameLoadSteps();
  // Holds back the number filters and the Input Box's keys until the value returns to 0 near the
  // end of the load.
  model.EntryBusy = 99;
  windowColors_->LoadWindowColors();
  model.ResetStorageState();

  // Text3 and Label4 carry the normal box and panel colours, so they are read after
  // LoadWindowColors has run.
  const int32_t normal = sections::backColor(Text3);
  sections::setBackColor(Text1, normal);
  sections::setBackColor(Text2, normal);
  const int32_t panel = sections::backColor(Label4);
  for (QWidget* w : std::initializer_list<QWidget*>{SSPanel4, Panel3D4, Panel3D5, Panel3D6})
    sections::setBackColor(w, panel);
  Command16[2]->setEnabled(false);
  Grid1->setBackColorBkg(panel);
  printLoadSteps();
  HINFO1::MsgAnswer = 0;

  for (int c = 0; c < storage::kColumns; ++c) {
    Grid1->setTextMatrix(0, c, storage::columnHeader(c, HINFO1::DateOrder));
    Grid1->setFixedAlignment(c, platform::align::CenterCenter);
    Grid1->setColAlignment(c, storage::dataAlignment(c) == storage::CellAlign::LeftCenter
                                  ? platform::align::LeftCenter
                                  : platform::align::CenterCenter);
  }
  setWindowTitle(QString::fromLatin1(kTitle));
  model.view.SetCategoryRows(model.view.category);

  // The All view as at a first load, also after a restore made in a category.
  Grid1->setRows(storage::kRows + 1);
  // The grid may still hold cells from an earlier load; row 0 is left out because it has just
  // received its headers.
  for (int r = 1; r <= storage::kRows; ++r)
    for (int c = 0; c < storage::kColumns; ++c) Grid1->setTextMatrix(r, c, {});
  for (QPushButton* b : Command3D1) b->setEnabled(true);
  applyEnableSet(0);
  // Enabled outright, since applyEnableSet touches the box just for those sets that ask for it.
  Text1->setEnabled(true);
  LoadStorageTable();
  // Marks the All view as the current one, which is how allButtonEnabled tells the views apart. It
  // must follow the loop above that enables every category button.
  Command3D1[0]->setEnabled(false);

  setWindowTitle(captionText());
  MonthView1->setValue(shared::dates::today());
  HINFO1::PrintFontUnderline = false;
  HINFO1::PrintFontStrikethru = false;
  HINFO1::PrintFontColor = sections::shownColor(Grid1->foreColor());
  // Lets waiting events run while EntryBusy is still 99, so that they meet the handlers in their
  // held-back state.
  platform::doEvents();
  model.EntryBusy = 0;
  setLoaded(true);
}

// Fits the contents to the window's present size. It does nothing until Form_Load has finished and
// set the loaded flag.
void Form24::Form_Activate() {
  if (!isLoaded()) return;
  placeMainPanel();
  // Centres the print panel on the main panel: with a main panel 800 wide at x 40 and a print
  // panel 640 wide, x is 40 + 160 / 2 = 120.
  SSPanel80->move(Panel3D1->x() + (Panel3D1->width() - SSPanel80->width()) / 2,
                  Panel3D1->y() + (Panel3D1->height() - SSPanel80->height()) / 2);
  SSPanel80->activationSteps();
  Image1->setGeometry(Form->rect());
  // Widths are shares of the grid's current width, so the columns follow a resized window: at
  // 10440 twips a share of 0.25 gives 2610.
  const double w = Grid1->widthTwips();
  for (int c = 0; c < storage::kColumns; ++c)
    Grid1->setColWidth(c, static_cast<int>(std::lround(w * storage::kColumnShares[static_cast<size_t>(c)])));
  // The header row takes 17 percent of the grid's height; at the design height of 5040 twips that
  // is 856.8, rounded to 857.
  Grid1->setRowHeight(0, static_cast<int>(std::lround(Grid1->heightTwips() * 0.17)));
  finishActivation([this] {
    Panel3D1->show();
    if (Command2->isVisible() && Command2->isEnabled()) Command2->setFocus();
  });
}

// The model is reset here, so unsaved work has to be dealt with before this call, as
// Command2_Click does.
void Form24::Form_Unload() {
  model.ResetStorageState();
  HINFO1::StorageKind = 0;
  SectionWindow::Form_Unload();
}

// The table is asked about first, and Cancel or a failed save keeps the window open. The colours
// have a question of their own, which comes after the table's and cannot stop the exit.
void Form24::Command2_Click() {
  EndCellInput();
  if (model.DataChanged == 1 && !askSaveBefore("Save changes made to Food Storage data before exiting?"))
    return;
  HINFO1::MsgAnswer = 0;
  if (StorageColorsChanged == 1) windowColors_->AskSaveWindowColors();
  StorageColorsChanged = 0;
  HINFO1::MsgAnswer = 0;
  Form_Unload();
  WindowClosedByExit = 9;
}

void Form24::mOe_Click() { Command2_Click(); }

// Returns true when the caller may go on: after No, or after Yes with a save that worked. The raw
// answer is also left in HINFO1::MsgAnswer.
bool Form24::askSaveBefore(const char* question) {
  const int answer = platform::desktop().msgBox(QString::fromLatin1(question),
                                                platform::mb::YesNoCancel + platform::mb::Question,
                                                platform::fromCp1252(storage::kStorageTitle));
  HINFO1::MsgAnswer = answer;
  if (answer == platform::Cancel) return false;
  if (answer != platform::Yes) return true;
  HINFO1::ShowBusyPointer();
  const bool saved = SaveStorageTable();
  if (saved) HINFO1::PauseOneSecond();
  HINFO1::ShowDefaultPointer();
  // A save that failed acts as Cancel: the work stays on screen.
  return saved;
}

int Form24::helpTopic() const {
  return SSPanel80->isOpen() ? shared::topic::PrintPanel : shared::topic::StorageWindow;
}

// Escape closes one layer at a time: the print panel if it takes the key, then SSPanel4 if it is
// showing, and the window itself last.
void Form24::Form_KeyPress(int& keyAscii) {
  if (keyAscii != platform::key::Escape) return;
  keyAscii = 0;
  if (SSPanel80->EscapePressed()) return;
  if (SSPanel4->isVisible()) return Command16_Click(3);
  Command2_Click();
}

void Form24::Form_MouseUp(int button) {
  // Set before the base handler runs so that a popup opened there finds it in popupOpening.
  if (button == platform::mouse::Right) PopupKind = 2;
  SectionWindow::Form_MouseUp(button);
  PopupKind = 0;
}

void Form24::popupOpening() {
  // Edit > "&Copy" stands for the table's copy, always there in this window:
  // a right click offers it in the popup.
  mOCop->setVisible(PopupKind == 2);
  PopupKind = 0;
}

// Back to hidden, the state restoreDesignState gives the item.
void Form24::popupClosed() { mOCop->setVisible(false); }

// Each command exists as a button and as a menu item, and both must change together, or one would
// still offer what the view forbids.
void Form24::applyEnableSet(int index) {
  const storage::ViewEnableSet set = storage::EnableSetFor(index);
  Command6->setEnabled(set.save);
  mOS->setEnabled(set.save);
  Text2->setEnabled(set.changers);
  for (QAction* a : {mOClr, mOAA, mOID}) a->setEnabled(set.changers);
  mOPrt->setEnabled(set.changers);
  for (QPushButton* b : {Command1, Command4, Command5}) b->setEnabled(set.changers);
  // This can enable the box but not disable it: a set without the flag leaves it as it was.
  if (set.enableInputBox) Text1->setEnabled(true);
}

void Form24::showTooLarge() {
  platform::desktop().msgBox(platform::fromCp1252(storage::kTooLargeMessage),
                             platform::mb::OKOnly + platform::mb::Exclamation,
                             platform::fromCp1252(storage::kEntryTitle));
}
