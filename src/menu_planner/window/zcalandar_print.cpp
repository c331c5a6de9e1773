// The window's print panel: the shared panel with the planner's print
// options in its Print Options frame.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "menu_planner/print/menu_print.h"
#include "menu_planner/window/zcalandar.h"
#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/units.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_panel_placement.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/named_controls.h"

namespace {

void nothingToPrint() {
  platform::desktop().msgBox(QStringLiteral("There are no Entries to print."),
                             platform::mb::OKOnly | platform::mb::Information,
                             QStringLiteral("Print"));
}

}  // namespace

void Zcalandar::buildPrintPanel() {
  print_panel::PrintPreviewPanel::Hooks hooks =
      print_panel::sectionPanelHooks(*this, mO, [this] { RedrawPrintPreview(); });
  hooks.openingResets = [this] { SSPanel80->setRangeCaption(menu_print::rangeCaption(SSOption1[0]->isChecked())); };
  SSPanel80 = print_panel::placePrintPreviewPanel(
      Panel3D1, window_colors::SectionId::Zcalandar, std::move(hooks), {115, 0, 9570, 7200},
      [this](QWidget* w, int left, int top, int width, int height) { return design(w, left, top, width, height); });
  print_panel::PrintPreviewPanel* p = SSPanel80;

  Check82 = shared_ui::control<platform::CheckBox>(
      p->printOptionsFrame(), QStringLiteral("Check82"), QStringLiteral("Print Date on each page"));
  design(Check82, 150, 300, 2950, 255);
  Check83 = shared_ui::control<platform::CheckBox>(
      p->printOptionsFrame(), QStringLiteral("Check83"), QStringLiteral("Print Grid Lines"));
  design(Check83, 150, 600, 2950, 255);
}

void Zcalandar::Command6_Click() {
  if (SSOption1[0]->isChecked() && menuLinesBlank()) {
    nothingToPrint();
    return;
  }
  SSPanel80->OpenPanel(Text1[0]);
  if (QPushButton* cancel = SSPanel80->command(print_panel::PanelCommand::Cancel)) cancel->setFocus();
}

void Zcalandar::RedrawPrintPreview() {
  menu_print::MenuPrintOptions o;
  o.font = print_panel::PrintPreviewPanel::printFont();
  o.printDate = PrintLayout == 0;
  o.gridLines = std::holds_alternative<int32_t>(HINFO1::SharedMode) &&
                std::get<int32_t>(HINFO1::SharedMode) == 3;
  o.familyName = HINFO1::FamilyName;
  o.today = shared::dates::today();
  o.currentDateOnly = SSOption1[0]->isChecked();
  o.selected = day.LoadedDate;
  o.following = platform::toCp1252(Combo5->currentText());
  platform::doEvents();
  // The print reads the year files into a buffer of its own, once each.
  menu_planner::YearFileReader reader(true);
  if (menu_print::RenderMenuPrint(SSPanel80->VSPrinter1->surface(), o, reader) ==
      menu_print::Outcome::NothingToPrint)
    nothingToPrint();
}

void Zcalandar::Check82_Click() {
  PrintLayout = Check82->isChecked() ? 0 : 3;
  if (!loadingPrintOptions_) SSPanel80->RedrawPrintPreview();
}

void Zcalandar::Check83_Click() {
  HINFO1::SharedMode = int32_t{Check83->isChecked() ? 3 : 0};
  if (!loadingPrintOptions_) SSPanel80->RedrawPrintPreview();
}
