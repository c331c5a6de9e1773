// Printing: the shared print panel with the list's options in it, the list
// in two columns and the blank worksheet, drawn by the page engines.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "platform/print/print_control.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_panel_placement.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/named_controls.h"
#include "shopping_list/list/list_print.h"
#include "shopping_list/window/shoplist.h"

namespace {
constexpr const char* kNothingToPrint = "There are currently No Entries to Print!";
// Serves both as the status bar text and as the title of the message when there is nothing to
// print.
constexpr const char* kListStatus = "Print";
constexpr const char* kWorksheetStatus = "Print worksheet";
constexpr int kPanelLeft = 1215, kPanelTop = 675;  // over the main panel
}  // namespace

void Shoplist::buildPrintPanel() {
  // The panel redraws through RedrawPrintPreview, so it need not know whether the list or the
  // worksheet is in view.
  print_panel::PrintPreviewPanel::Hooks hooks =
      print_panel::sectionPanelHooks(*this, mO, [this] { RedrawPrintPreview(); });
  // Undoes the disabling done by mOW_Click, whose worksheet has no use for the list's options.
  hooks.openingResets = [this] { SSPanel80->printOptionsFrame()->setEnabled(true); };
  SSPanel80 = print_panel::placePrintPreviewPanel(
      Form, window_colors::SectionId::Shoplist, std::move(hooks),
      {kPanelLeft, kPanelTop, 9570, 7200, print_panel::PanelFace::Narrow},
      [this](QWidget* w, int left, int top, int width, int height) {
        return design(w, left, top, width, height);
      });

  // The frame belongs to the panel, so the panel must be built before the two option boxes can be
  // placed in it.
  QGroupBox* options = SSPanel80->printOptionsFrame();
  SSCheck80 = shared_ui::control<platform::CheckBox>(
      options, QStringLiteral("SSCheck80"), QStringLiteral("Print Divider Lines (Every 5 Items)"));
  design(SSCheck80, 150, 300, 2950, 255);
  SSCheck81 = shared_ui::control<platform::CheckBox>(options, QStringLiteral("SSCheck81"),
                                                     QStringLiteral("Print  Date on each page"));
  design(SSCheck81, 150, 650, 2950, 255);
  // Connected to clicked, not toggled: setChecked from code does not emit it, so printLoadSteps
  // can tick the boxes without starting a render.
  connect(SSCheck80, &QCheckBox::clicked, this, [this] { SSCheck80_Click(); });
  connect(SSCheck81, &QCheckBox::clicked, this, [this] { SSCheck81_Click(); });
  connect(mOPrt, &QAction::triggered, this, [this] { mOPrt_Click(); });
  connect(mOW, &QAction::triggered, this, [this] { mOW_Click(); });
}

void Shoplist::restorePrintDesignState() {
  SSPanel80->hideAtLoad();
  SSPanel80->SSCommand1->setText(QStringLiteral("Enlarge"));
  SSPanel80->SSCommand1->setAccessibleName(QStringLiteral("Enlarge"));
  SSPanel80->VSPrinter1->setZoomMode(platform::PrintPreview::Normal);
  SSPanel80->setRangeCaption(QString::fromLatin1(SSPanel80->values().designRangeCaption));
  SSPanel80->printOptionsFrame()->setEnabled(true);
  // Redraws go to the list until mOW_Click shows the worksheet.
  worksheetShown_ = false;
}

void Shoplist::printLoadSteps() {
  // Both options on, set on the boxes: no click and no render follows.
  PrintLayout = 0;
  // Both flags run backwards: 0 means ticked and 1 means unticked. They are set by hand here
  // because ticking the boxes from code does not run the click handlers that normally keep them in
  // step.
  PrintDateFlag = 0;
  SSCheck80->setChecked(true);
  SSCheck81->setChecked(true);
  SSPanel80->loadSteps(gridFontSource(), sections::backColor(Label3));
}

print_panel::FontSource Shoplist::gridFontSource() const {
  // The grid keeps the name it was given; its widget shows a stand-in face.
  print_panel::FontSource f;
  f.name = Grid1->fontName();
  f.bold = Grid1->fontBold();
  f.italic = Grid1->fontItalic();
  f.color = sections::shownColor(Grid1->foreColor());
  return f;
}

void Shoplist::mOPrt_Click() {
  StatusBar1->setPanelText(1, QLatin1String(kListStatus));
  // Every row is looked at: after a sort on amounts, empty rows stand among the entries.
  int first = 0;
  // Row 0 is never tested, so first == 0 can mean that no entry was found. With rows 1 and 2 empty
  // and row 3 filled, first becomes 3 and the search ends.
  for (int r = 1; r < Grid1->rows() && first == 0; ++r)
    if (!Grid1->textMatrix(r, 0).empty()) first = r;
  Grid1->setCol(0);
  if (first == 0) {
    platform::desktop().msgBox(QLatin1String(kNothingToPrint),
                               platform::mb::OKOnly | platform::mb::Information,
                               QLatin1String(kListStatus));
    // A refused print puts the window title back in place of the status text set at the top.
    StatusBar1->setPanelText(1, windowTitle());
    return;
  }
  // The grid is left on the first real entry with no row picked, so a name chosen later from
  // Combo1 does not overwrite that entry.
  Grid1->setRow(first);
  setRowPicked(false);
  // Set before the panel opens, because any redraw it asks for goes through RedrawPrintPreview,
  // which chooses the document by this flag.
  worksheetShown_ = false;
  SSPanel80->OpenPanel(gridFontSource());
  // The panel may have no Cancel button to give, so the pointer is tested before it takes the
  // focus.
  if (QPushButton* cancel = SSPanel80->command(print_panel::PanelCommand::Cancel))
    cancel->setFocus();
}

void Shoplist::mOW_Click() {
  StatusBar1->setPanelText(1, QLatin1String(kWorksheetStatus));
  // Divider lines and the date are options of the list alone; RenderShoppingWorksheet passes
  // neither on.
  SSPanel80->printOptionsFrame()->setEnabled(false);
  worksheetShown_ = true;
  SSPanel80->ApplyDefaultPrintFont(Text1[0]);
  // Comes after the default font is applied and before the sample is shown, so the sample has a
  // size to work with.
  print_panel::defaultSizeWhenUnset(SSPanel80->values());
  SSPanel80->ShowPrintFontSample();
  SSPanel80->ShowPanel();
  if (QPushButton* cancel = SSPanel80->command(print_panel::PanelCommand::Cancel))
    cancel->setFocus();
  // The worksheet is drawn last, once font and size are settled, since printSettings takes the
  // panel's current print font.
  RenderShoppingWorksheet();
}

void Shoplist::SSCheck80_Click() {
  PrintLayout = SSCheck80->isChecked() ? 0 : 1;
  // While the window is loading only the flag is stored, and nothing is drawn.
  if (HINFO1::MsgAnswer == HINFO1::mark::Loading) return;
  // Lets waiting events, such as the repaint of the clicked box, run before the render begins.
  platform::doEvents();
  RenderShoppingList();
}

void Shoplist::SSCheck81_Click() {
  // Unticking the box stores 1, which RenderShoppingList turns into printDate = false.
  PrintDateFlag = SSCheck81->isChecked() ? 0 : 1;
  if (HINFO1::MsgAnswer == HINFO1::mark::Loading) return;
  platform::doEvents();
  RenderShoppingList();
}

void Shoplist::RedrawPrintPreview() {
  // By the document shown, not by the status text: a refused Print over the
  // worksheet puts the caption there while the worksheet stays in view.
  if (worksheetShown_)
    RenderShoppingWorksheet();
  else
    RenderShoppingList();
}

namespace {
// Holds what both documents need. RenderShoppingList adds the date line, dividers and date option
// to it; the worksheet uses it unchanged.
shopping_list::ListPrintSettings printSettings() {
  shopping_list::ListPrintSettings s;
  s.familyName = platform::fromCp1252(HINFO1::FamilyName);
  s.font = print_panel::PrintPreviewPanel::printFont();
  return s;
}
}  // namespace

void Shoplist::RenderShoppingList() {
  shopping_list::ListPrintSettings s = printSettings();
  s.dateLine = tripDateLine();
  s.dividers = PrintLayout == 0;
  s.printDate = PrintDateFlag == 0;
  std::vector<std::pair<QString, QString>> rows;
  rows.reserve(static_cast<size_t>(Grid1->rows()));
  // Starts below row 0, so a grid of 4 rows gives 3 pairs. Empty rows are passed on as pairs of
  // empty strings, not skipped.
  for (int r = 1; r < Grid1->rows(); ++r)
    rows.emplace_back(platform::fromCp1252(Grid1->textMatrix(r, 0)),
                      platform::fromCp1252(Grid1->textMatrix(r, 1)));
  // The namespace is needed, as the bare name would find this method itself. List and worksheet
  // draw on the same surface, which is why worksheetShown_ has to record which one is there.
  shopping_list::RenderShoppingList(SSPanel80->VSPrinter1->surface(), rows, s);
  HINFO1::ShowDefaultPointer();
}

void Shoplist::RenderShoppingWorksheet() {
  shopping_list::RenderShoppingWorksheet(SSPanel80->VSPrinter1->surface(), printSettings());
}
