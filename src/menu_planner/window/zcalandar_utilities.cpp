// The Utilities menu: the selected year's file handed to the backup and
// restore utility, and the load run again after a restore.
#include <QAction>
#include <QPushButton>

#include "menu_planner/window/zcalandar.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "shared/hinfo1.h"

void Zcalandar::mU_Click() {
  // Without the utility neither item can do anything. The year handed over
  // is the selected one; a missing or empty file has nothing to back up, and
  // looking creates nothing.
  mUR->setEnabled(static_cast<bool>(backupUtility_));
  const std::string path = platform::programFile(menu_planner::yearFileName(day.SelectedYear));
  const auto stamp = path.empty() ? std::nullopt : platform::fileStamp(path);
  mUB->setEnabled(backupUtility_ && stamp && stamp->size > 0);
}

void Zcalandar::mUB_Click() {
  if (!backupUtility_ || !askSaveDayChangesFirst()) return;
  HINFO1::MsgAnswer = day.SelectedYear;
  HINFO1::RestoreFlag = 0;
  HINFO1::BackupMode = 34;
  backupUtility_();
  HINFO1::MsgAnswer = 0;
  HINFO1::ShowDefaultPointer();
}

void Zcalandar::mUR_Click() {
  // Typed lines are asked about first: the reload would drop them.
  if (!backupUtility_ || !askSaveDayChangesFirst()) return;
  HINFO1::RestoreFlag = 99;
  HINFO1::BackupMode = 35;
  HINFO1::MsgAnswer = day.SelectedYear;
  backupUtility_();
  HINFO1::MsgAnswer = 0;
  // Whatever the utility did, the window reads its files afresh.
  HideMealPickers();
  Form_Load();
  platform::doEvents();
  Command2->setEnabled(true);
  HINFO1::ShowDefaultPointer();
}
