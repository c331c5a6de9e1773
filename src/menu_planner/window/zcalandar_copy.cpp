// The selected day's menu copied to the clipboard as a lined-up table,
// measured in the shared print font as the Recipe File's copy is.
#include <QAction>
#include <QLineEdit>

#include "menu_planner/menu_copy.h"
#include "menu_planner/window/zcalandar.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_font_width.h"

void Zcalandar::mECopy_Click() {
  if (!anyMenuEntry()) {
    platform::desktop().msgBox(QStringLiteral("There are currently No Entries to Copy!"),
                               platform::mb::OKOnly | platform::mb::Information, QStringLiteral("Copy"));
    return;
  }
  CopyDayMenuToClipboard();
  platform::desktop().msgBox(QStringLiteral("Data has been copied to the Windows Clipboard."),
                             platform::mb::OKOnly | platform::mb::Information, QStringLiteral("Copy Option"));
}

void Zcalandar::CopyDayMenuToClipboard() {
  const menu_planner::DayLines screen = screenLines();
  const QString caption = SSPanel4->caption();
  const QString date = caption.isEmpty() ? QString() : shared::dates::longDate(caption, HINFO1::DateOrder);
  const std::string text = menu_planner::dayMenuClipboardText(
      platform::toCp1252(date), screen,
      print_panel::PrintFontWidth(print_panel::SharedPrintFont()));
  // The clipboard changes only once the whole text is built.
  platform::desktop().setClipboardText(platform::fromCp1252(text));
}
