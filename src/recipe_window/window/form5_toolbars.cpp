// The section toolbars of the window, the status bar's restore panel, and
// the Utilities menu's hand-off to the backup and restore utility.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "recipe_card/old_conversion.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"


void Form5::mU_Click() {
  mUB->setEnabled(false);
  // Without the backup utility neither item can do anything.
  mUR->setEnabled(static_cast<bool>(backupUtility_));
  if (!backupUtility_) return;
  mUB->setEnabled(recipe_card::cookbookHasRecipeNames(recipe_card::currentCookbookNumber()));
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
