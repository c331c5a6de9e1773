// The section toolbars of the window, the status bar's restore panel, and
// the Utilities menu's hand-off to the backup and restore utility.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/record_codec.h"
#include "platform/grid/grid.h"
#include "recipe_card/old_conversion.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"

namespace {
// A name index of the current cookbook holds a record with any text; a
// blank record left by a deletion counts.
bool indexHoldsText(const char* type) {
  const std::string path = platform::programFile(
      recipe_card::recipeIndexFileName(type, recipe_card::currentCookbookNumber()));
  if (path.empty()) return false;
  const auto bytes = platform::readWholeFile(path);
  if (!bytes) return false;
  for (size_t at = 0; at < bytes->size(); at += recipe_card::kIndexRecordLength) {
    const std::string_view record = std::string_view(*bytes).substr(at, recipe_card::kIndexRecordLength);
    if (!records::decodeCountedString(record).empty()) return true;
  }
  return false;
}
}  // namespace

void Form5::mU_Click() {
  mUB->setEnabled(false);
  // Without the backup utility neither item can do anything.
  mUR->setEnabled(static_cast<bool>(backupUtility_));
  if (!backupUtility_) return;
  for (const char* type : recipe_card::RecipeTypeList) {
    if (indexHoldsText(type)) {
      mUB->setEnabled(true);
      return;
    }
  }
}

void Form5::mUB_Click() {
  if (!backupUtility_) return;
  if (card_.RecipeChanged == 1) {
    card_.PromptSaveRecipe();
    ShowCardState();
    if (card_.SaveAnswer == platform::Cancel) {
      HINFO1::MsgAnswer = 0;
      return;
    }
  }
  HINFO1::MsgAnswer = 0;
  HINFO1::RestoreFlag = 0;
  HINFO1::BackupMode = 0;
  backupUtility_();
  HINFO1::ShowDefaultPointer();
}

void Form5::mUR_Click() {
  if (!backupUtility_) return;
  if (!askSaveBeforeReplacingCard()) return;
  HINFO1::RestoreFlag = 99;
  HINFO1::BackupMode = 1;
  backupUtility_();
  ResetAfterReload();
  Form_Load();
  platform::doEvents();
  OldDatabaseFound = recipe_card::DetectOldDatabase() ? 9 : 0;
  card_.commands.Command2 = card_.commands.mOV = true;
  ShowCardState();
  HINFO1::ShowDefaultPointer();
}
