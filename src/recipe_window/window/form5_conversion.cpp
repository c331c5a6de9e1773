// The conversion panel: an older cookbook-1 recipe file found at load is
// converted at the start of the first command that needs the recipes,
// with its progress shown.
#include <QLabel>
#include <QProgressBar>

#include "platform/events.h"
#include "recipe_card/old_conversion.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"

namespace {
constexpr int16_t kOldDatabase = 9;
const QString kInProgress = QStringLiteral(
    "Recipe function has found an older recipe data base Converion to New Database is in Progress");
}  // namespace

void Form5::ConvertOldDatabase() {
  if (OldDatabaseFound != kOldDatabase) return;
  if (HINFO1::CurrentCookbook >= 2) {
    OldDatabaseFound = 0;
    return;
  }
  Label11->setText(kInProgress);
  SSPanel11->show();
  ProgressBar1->setValue(0);
  SSPanel11->raise();
  SSPanel11->setFocus();
  platform::doEvents();

  bool converted = false;
  {
    // No command of the window may start while the file is rewritten.
    platform::OperationScope busy;
    converted = recipe_card::ConvertOldDatabase([this](int record) {
      ProgressBar1->setValue(record);
      if (record % 100 == 0) platform::doEvents();
    });
  }
  // A conversion that failed has said so; it is tried again at the next load.
  if (converted) {
    Label11->setText(QStringLiteral("\nConversion Complete"));
    platform::doEvents();
    HINFO1::PauseTwoSeconds();
  }
  OldDatabaseFound = 0;
  SSPanel11->hide();
}
