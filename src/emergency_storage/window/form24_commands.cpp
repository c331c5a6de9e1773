// The storage table's commands: the category switch, load and save, the
// default titles and amounts, clearing the last action columns, and the
// hand-over to the backup and restore utility.
#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include "emergency_storage/storage_copy.h"
#include "emergency_storage/storage_files.h"
#include "emergency_storage/window/form24.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "platform/month_view.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"

using platform::fromCp1252;
using platform::toCp1252;

namespace {
// Both texts are single-byte Windows-1252 and are converted to QString before the message box gets
// them.
void exclaim(std::string_view text, std::string_view title) {
  platform::desktop().msgBox(fromCp1252(text), platform::mb::OKOnly + platform::mb::Exclamation,
                             fromCp1252(title));
}

// The question of Item Defaults and Approx. Amts.: the default files are
// read only after Yes.
using Defaults = std::optional<std::vector<std::string>>;
// An empty result means either that the answer was not Yes or that the read failed. Callers need
// not tell these apart, since the failure message has already been shown here. No is the default
// button, so a hasty Enter changes nothing.
Defaults readDefaultsAfterYes(std::string_view question, Defaults (*read)(),
                              std::string_view missingMessage) {
  const int answer = platform::desktop().msgBox(
      fromCp1252(question),
      platform::mb::YesNo + platform::mb::Question + platform::mb::DefaultButton2,
      fromCp1252(storage::kDefaultsTitle));
  HINFO1::MsgAnswer = answer;
  if (answer != platform::Yes) return std::nullopt;
  Defaults items = read();
  if (!items) exclaim(missingMessage, storage::kDefaultsTitle);
  return items;
}
}  // namespace

void Form24::Command3D1_Click(int index) {
  if (storage::SwitchAsksToSave(index, model.DataChanged)) {
    const int answer = platform::desktop().msgBox(
        fromCp1252(storage::kSwitchQuestion), platform::mb::YesNoCancel + platform::mb::Question,
        fromCp1252(storage::kStorageTitle));
    HINFO1::MsgAnswer = answer;
    switch (storage::SwitchDecision(index, model.DataChanged, answer)) {
      case storage::SwitchAction::Stop:
        // Leaving here keeps DataChanged, the buttons and the rows as they were.
        return;
      case storage::SwitchAction::SaveFirst: {
        HINFO1::ShowBusyPointer();
        // SaveStorageTable itself calls this method with index 0. That inner call never asks,
        // because only an index above 0 does, so the nesting ends there and the outer call then
        // goes on to the wanted category.
        const bool saved = SaveStorageTable();
        HINFO1::ShowDefaultPointer();
        if (!saved) return;  // the view stays, the work stays unsaved
        break;
      }
      case storage::SwitchAction::ReloadFirst:
        LoadStorageTable();
        break;
      case storage::SwitchAction::Switch:
        break;
    }
  }
  model.DataChanged = 0;
  HINFO1::ShowBusyPointer();
  applyEnableSet(index);
  EndCellInput();
  const auto buttons = storage::EnableSetFor(index).categoryButtons;
  for (size_t i = 0; i < Command3D1.size(); ++i) Command3D1[i]->setEnabled(buttons[i]);
  model.view.category = index;
  // SetCategoryRows sets only first and last, so the category is assigned separately. Both must be
  // done before the rows are fetched, or the grid would show the previous view's rows.
  model.view.SetCategoryRows(index);
  const auto rows = storage::ShowStorageRows(model.table, model.view);
  Grid1->setRows(2);
  // One row more than the data, for the header in row 0: Water has a single row and gives 2, the
  // All view gives 61.
  Grid1->setRows(static_cast<int>(rows.size()) + 1);
  for (size_t g = 0; g < rows.size(); ++g)
    for (int c = 0; c < storage::kColumns; ++c)
      Grid1->setTextMatrix(static_cast<int>(g) + 1, c, rows[g][static_cast<size_t>(c)]);
  Text1->clear();
  Grid1->setRow(1);
  Grid1->setCol(0);
  Command2->setFocus(Qt::OtherFocusReason);
  HINFO1::ShowDefaultPointer();
}

// The rows and the family text go in before the totals are recomputed. Unreadable files bring a
// message but do not end the method, so the totals and the cursor are still set.
void Form24::LoadStorageTable() {
  const storage::StorageLoad load = storage::LoadStorageTable(model);
  applyWrites(load.grid, false);
  Text2->setText(fromCp1252(load.familyText));
  if (load.status == storage::LoadStatus::Unreadable)
    exclaim(storage::kUnreadableMessage, storage::kStorageTitle);
  RecomputeTotalsNeeded();
  Grid1->setRow(1);
  Grid1->setCol(0);
}

// The switch to the All view happens whether or not the save worked. On false the changes are
// marked unsaved again and the message has been shown, so callers only need to stop what they were
// about to do.
bool Form24::SaveStorageTable() {
  const storage::StorageSave save = storage::SaveStorageTable(model, toCp1252(Text2->text()));
  applyWrites(save.marks, false);
  Command3D1_Click(0);
  if (save.saved) return true;
  model.DataChanged = 1;  // the switch to the All view cleared it
  exclaim(storage::kSaveFailedMessage, storage::kStorageTitle);
  return false;
}

void Form24::RecomputeTotalsNeeded() {
  // The "&All" button is off only while the All view is shown, so its state tells the calculation
  // whether a category view is up.
  const storage::Outcome o = storage::RecomputeTotalsNeeded(model, toCp1252(family()), allButtonEnabled());
  applyWrites(o, true);
  if (o.tooLarge) showTooLarge();
}

void Form24::Command4_Click() {
  EndCellInput();
  // No titles, after a refusal or a failed read, leaves the table untouched.
  const auto titles = readDefaultsAfterYes(
      storage::kItemDefaultsQuestion, storage::ReadDefaultTitles, storage::kTitlesMissingMessage);
  if (titles) applyWrites(storage::ApplyItemDefaults(model, *titles), false);
}

void Form24::Command5_Click() {
  EndCellInput();
  const auto amounts =
      readDefaultsAfterYes(storage::kApproxAmountsQuestion, storage::ReadDefaultAmounts,
                           storage::kAmountsMissingMessage);
  if (!amounts) return;
  // The family number and the view go in along with the amounts. The resulting cells are put on
  // the grid before a too large result is reported.
  const storage::Outcome o =
      storage::ApplyApproxAmounts(model, *amounts, toCp1252(family()), allButtonEnabled());
  applyWrites(o, true);
  if (o.tooLarge) showTooLarge();
}

void Form24::Command6_Click() {
  EndCellInput();
  mOS_Click();
}

void Form24::mOS_Click() {
  HINFO1::ShowBusyPointer();
  // The result can be dropped here because SaveStorageTable reports a failure itself and sets
  // DataChanged again.
  SaveStorageTable();
  HINFO1::ShowDefaultPointer();
}

void Form24::mOClr_Click() {
  // The clearing is the All view's; the side button reaches here from a category too.
  if (allButtonEnabled()) return ShowAllViewOnlyMessage();
  toolbars().setStatusText(fromCp1252(storage::kClearStatus));
  const int answer = platform::desktop().msgBox(
      fromCp1252(storage::kClearQuestion), platform::mb::YesNoCancel + platform::mb::DefaultButton2,
      fromCp1252(storage::kClearTitle));
  HINFO1::MsgAnswer = answer;
  // No and Cancel have the same effect here: nothing is cleared and the status text goes back to
  // the title.
  if (answer == platform::Yes) applyWrites(storage::ClearLastActionColumns(model), false);
  toolbars().setStatusText(windowTitle());
}

// The menu's print item takes over the print button's state, so the two agree when the menu is
// used.
void Form24::mO_Click() { mOPrt->setEnabled(Command1->isEnabled()); }

// Cancel ends the command, Yes goes on only after a successful save, and No starts the utility
// without saving. Nothing happens until setBackupUtility has supplied a function.
void Form24::mUB_Click() {
  if (!backupUtility_) return;
  if (model.DataChanged == 1) {
    HINFO1::MsgAnswer = 0;
    const int answer = platform::desktop().msgBox(
        QStringLiteral("Save changes made to Food Storage data before making backup?"),
        platform::mb::YesNoCancel + platform::mb::Question, fromCp1252(storage::kStorageTitle));
    HINFO1::MsgAnswer = answer;
    if (answer == platform::Cancel) return;
    if (answer == platform::Yes) {
      HINFO1::ShowBusyPointer();
      const bool saved = SaveStorageTable();
      if (saved) HINFO1::PauseOneSecond();
      HINFO1::ShowDefaultPointer();
      if (!saved) return;
    }
    // No: the changes stay marked, so Exit still asks about them.
  }
  // Both shared values are set before the utility is called: 0 and 16 for a backup, 99 and 17 for
  // a restore.
  HINFO1::RestoreFlag = 0;
  HINFO1::BackupMode = 16;
  backupUtility_();
  HINFO1::ShowDefaultPointer();
}

void Form24::mUR_Click() {
  if (!backupUtility_) return;
  // The reload after the utility would drop unsaved work unasked.
  if (model.DataChanged == 1 && !askSaveBefore("Save changes made to Food Storage data before restoring?"))
    return;
  HINFO1::RestoreFlag = 99;
  HINFO1::BackupMode = 17;
  backupUtility_();
  // The utility is modal, so this reload runs after it has closed and shows the files as they are
  // then.
  Form_Load();
  HINFO1::ShowDefaultPointer();
}

void Form24::mOCopy_Click() {
  // The rows the grid holds: all 60 in the All view, a category's in its view.
  std::vector<std::array<std::string, storage::kColumns>> rows;
  // The grid's row count includes the header, hence r < rows(): the Food view has 11 rows and
  // copies 1 to 10. The texts come from the grid, not from the model.
  for (int r = 1; r < Grid1->rows() && r <= storage::kRows; ++r) {
    std::array<std::string, storage::kColumns> row;
    for (int c = 0; c < storage::kColumns; ++c) row[static_cast<size_t>(c)] = Grid1->textMatrix(r, c);
    rows.push_back(std::move(row));
  }
  const QFontMetrics metrics(font());
  // Widths are measured in the window's font and passed on in twips; each text is decoded first,
  // so that the real characters are measured.
  const std::string text = storage::StorageClipboardText(rows, [&](std::string_view s) {
    return platform::pixelsToTwips(metrics.horizontalAdvance(fromCp1252(s)));
  });
  platform::desktop().setClipboardText(fromCp1252(text));
  platform::desktop().msgBox(fromCp1252(storage::kCopiedMessage),
                             platform::mb::OKOnly + platform::mb::Information,
                             fromCp1252(storage::kCopyTitle));
}
