// The storage window's print panel: the shared panel with the window's
// print ranges and options in it, its opening steps (the on-hand ranges and
// the snapshot of the table) and the render of the printout.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "emergency_storage/window/form24.h"
#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "platform/print/print_control.h"
#include "platform/text_rules.h"
#include "platform/units.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/print_font.h"
#include "shared/print_panel/print_panel_placement.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/named_controls.h"

namespace {
// The order is binding: option i stands for print range i + 1 in HINFO1::ImportMode.
const char* const kRanges[4] = {"Only Lines w/OnHand Data(5 Cols.)", "Only Lines w/OnHand Data(All Cols.)",
                                "Complete Form (First 5 Columns)", "Complete Form (All 8 Columns)"};
}  // namespace

// Puts the window's own options into the shared print panel and gives it two callbacks: one that
// prepares the data on opening and one that draws the pages.
void Form24::buildPrintPanel() {
  print_panel::PrintPreviewPanel::Hooks hooks =
      print_panel::sectionPanelHooks(*this, mO, [this] { RenderStoragePrint(); });
  // Runs on opening: it settles which ranges can be chosen, then copies the table, so that each
  // redraw works from the same data.
  hooks.openingResets = [this] {
    UpdateOnHandRanges();
    // The snapshot: all eight columns of rows 1-60, trailing blanks off.
    Snapshot = {};
    for (int r = 1; r <= storage::kRows; ++r)
      for (int c = 0; c < storage::kColumns; ++c) {
        const std::string& text = tableCellAsShown(r, c);
        // Rows keep their number, but columns move up by one: grid column 0 goes to index 1 and
        // column 7 to index 8.
        Snapshot[static_cast<size_t>(r)][static_cast<size_t>(c) + 1] =
            std::string(platform::text::trimmedRight(text));
      }
  };
  SSPanel80 = print_panel::placePrintPreviewPanel(
      Form, window_colors::SectionId::Form24, std::move(hooks), {1215, 300, 9570, 7200, print_panel::PanelFace::Narrow},
      [this](QWidget* w, int left, int top, int width, int height) { return design(w, left, top, width, height); });
  print_panel::PrintPreviewPanel* p = SSPanel80;

  QGroupBox* options = p->printOptionsFrame();
  // The frame holds the two check boxes under the four ranges.
  {
    // Qt gives the geometry in pixels while design expects twips. The height is raised to at least
    // 1720 because the lower check box ends at 1415 + 235 = 1650.
    const QRect g = options->geometry();
    design(options, platform::pixelsToTwips(g.x()), platform::pixelsToTwips(g.y()),
           platform::pixelsToTwips(g.width()), std::max(platform::pixelsToTwips(g.height()), 1720));
  }
  for (int i = 0; i < 4; ++i) {
    SSOption83[i] = shared_ui::control<platform::OptionButton>(
        options, shared_ui::indexedName("SSOption83", i), QString::fromLatin1(kRanges[i]));
    design(SSOption83[i], 150, 230 + i * 235, 3045, 235);
    // Qt emits clicked for a user's click but not for setChecked, so options set by code do not
    // trigger a redraw.
    connect(SSOption83[i], &QRadioButton::clicked, this, [this, i](bool checked) {
      if (checked) SSOption83_Click(i);
    });
  }
  SSCheck80 = shared_ui::control<platform::CheckBox>(
      options, QStringLiteral("SSCheck80"), QStringLiteral("Print 'As of' date on each page"));
  design(SSCheck80, 150, 1180, 3045, 235);
  SSCheck81 = shared_ui::control<platform::CheckBox>(
      options, QStringLiteral("SSCheck81"), QStringLiteral("Print Grid Lines on each page"));
  design(SSCheck81, 150, 1415, 3045, 235);
  connect(SSCheck80, &QCheckBox::clicked, this, [this] { SSCheck80_Click(); });
  connect(SSCheck81, &QCheckBox::clicked, this, [this] { SSCheck81_Click(); });
  SSPanel80->hide();

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(mOPrt, &QAction::triggered, this, [this] { mOPrt_Click(); });
}

// Sets each option twice, as a stored value and as a control, because setChecked does not run the
// click handlers that would store it. The two must be kept in step: ImportMode 4 goes with
// SSOption83[3].
void Form24::printLoadSteps() {
  SSPanel80->loadSteps(Grid1, sections::backColor(Label4));
  SSPanel80->hideAtLoad();
  SSPanel80->SSCommand1->setText(QStringLiteral("Enlarge"));
  // Range 4, the date and the grid lines, set on the controls without a render.
  HINFO1::SharedMode = int16_t{1};
  HINFO1::ImportMode = 4;
  PrintGridLines = true;
  // An earlier opening with nothing on hand may have left the first two disabled.
  for (QRadioButton* o : SSOption83) o->setEnabled(true);
  SSOption83[3]->setChecked(true);
  SSCheck80->setChecked(true);
  SSCheck81->setChecked(true);
  SSPanel80->Panel3D80[2]->setText(QStringLiteral(" Portrait"));
}

void Form24::Command1_Click() {
  SSPanel80->OpenPanel(Grid1);
  Grid1->setRow(0);
  SSPanel80->SSCommand80[2]->setFocus(Qt::OtherFocusReason);
  HINFO1::ShowDefaultPointer();
}

void Form24::mOPrt_Click() {
  StatusBar1->setPanelText(1, QStringLiteral("Print"));
  Command1_Click();
  StatusBar1->setPanelText(1, windowTitle());
}

// Returns a reference into the grid or the table, so a caller that keeps the text must copy it
// before either changes, as the snapshot does.
const std::string& Form24::tableCellAsShown(int row, int col) const {
  // A category view's grid holds a few rows: the table holds what the All
  // view's grid shows.
  return model.view.isAll() && row < Grid1->rows() ? Grid1->textMatrix(row, col)
                                                   : model.table.cell(row, col);
}

// The two on-hand ranges need at least one row with an amount; the search stops at the first.
// Empty cells and the not-applicable mark do not count, so a table holding nothing else in that
// column disables both.
void Form24::UpdateOnHandRanges() {
  bool found = false;
  for (int r = 1; r <= storage::kRows && !found; ++r) {
    const std::string& onHand = tableCellAsShown(r, storage::OnHand);
    found = !onHand.empty() && onHand != storage::NotApplicableMark;
  }
  SSOption83[0]->setEnabled(found);
  SSOption83[1]->setEnabled(found);
  // The chosen range may be one of those just disabled, so the choice falls back to range 4. When
  // an amount is found, the user's choice stays.
  if (!found) {
    HINFO1::ImportMode = 4;
    SSOption83[3]->setChecked(true);
  }
}

// Options count from 0 and ranges from 1, so index 2 is stored as range 3. The value must be
// stored before the redraw, which reads it.
void Form24::SSOption83_Click(int index) {
  HINFO1::ImportMode = static_cast<int16_t>(index + 1);
  SSPanel80->RedrawPrintPreview();
}

void Form24::SSCheck80_Click() {
  HINFO1::SharedMode = int16_t{static_cast<int16_t>(SSCheck80->isChecked() ? 1 : 0)};
  SSPanel80->RedrawPrintPreview();
}

void Form24::SSCheck81_Click() {
  PrintGridLines = SSCheck81->isChecked();
  SSPanel80->RedrawPrintPreview();
}

// Gathers the settings anew for each draw and prints from Snapshot, so changes to the table after
// the panel opened do not show until it is opened again.
void Form24::RenderStoragePrint() {
  storage::StoragePrintSettings s;
  // ImportMode is shared through HINFO1 and may hold something else: 1 to 4 are used as they are,
  // while 0 or 7, for instance, gives the complete form, range 4.
  s.range = HINFO1::ImportMode >= 1 && HINFO1::ImportMode <= 4 ? HINFO1::ImportMode : 4;
  s.asOfDate = print_font::numberValue(HINFO1::SharedMode) == 1;
  s.gridLines = PrintGridLines;
  s.font = print_panel::PrintPreviewPanel::printFont();
  s.caption = windowTitle();
  // A printToday function, when set, replaces the current date on the printout.
  s.today = printToday ? printToday() : shared::dates::today();
  storage::RenderStoragePrint(SSPanel80->VSPrinter1->surface(), Snapshot, s);
}
