/*
 * Builds the window, fills its one grid with the chosen reference table, and ties the panel and
 * grid colours to the shared colour code. Buttons and menu items meet in showTable, which resets
 * the choices, has layTable refill the grid, then disables the chosen button and item. Form_Load
 * fills the grid without showing it; Form_Activate does nothing until loading is done, then sizes
 * the grid and chooses the Daily Food Guide again. Leaving goes through mOe_Click, which asks
 * about a changed colour before it unloads.
 */
#include "food_guides/window/foodg.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>

#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "shared/help_link.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/wrap_button.h"
#include "shared/window_colors.h"

using food_guides::Table;

namespace {
// The design size of the content area, as every section window has it.
// The main panel: the Food Measurement Guide's panel size.
constexpr int kPanelWidth = 9825;
constexpr int kPanelHeight = 7300;
// The same share sets the grid's height at build time and on activation: 0.74 x 7300 gives 5402
// twips, so from a top of 420 the grid ends at 5822, above the buttons at 6135.
constexpr double kGridShare = 0.74;  // of the panel's height
constexpr int kGridTop = 420;
constexpr int kButtonTop = 6135;
constexpr int kButtonWidth = 1500;
constexpr int kButtonHeight = 615;

QString str(const char* text) { return QString::fromLatin1(text); }
}  // namespace

Foodg::Foodg()
    : SectionWindow(sections::SectionId::Foodg, "Foodg") {
  setWindowTitle(str("Tavolette - Food Guide"));
  buildMenus();
  // The panel speaks its caption, the title of the table shown.
  Panel3D1 = shared_ui::named(new platform::CaptionPanel(Form, QString()), QStringLiteral("Panel3D1"));
  design(Panel3D1, (kDesignWidth - kPanelWidth) / 2, 600, kPanelWidth, kPanelHeight);

  sections::SectionToolbars::Hooks hooks;
  hooks.sideCommands = {[this] { mOPC_Click(); }, [this] { mH_Click(); }, [this] { mOe_Click(); }};
  SectionWindow::buildFrame(Panel3D1, mO, hooks);
  buildControls();
  // Label1 and Text1 must exist before their pointers go to the colour samples, and
  // restoreDesignState touches the grid and the table buttons, so neither call can move above
  // buildControls.
  setUpColors();
  restoreDesignState();

  addPopupControls({Command1, Command2, Command3, Command4, Command5, Command6});
  addOwnMouseControls({VSGd1});
}

Foodg::~Foodg() = default;

void Foodg::buildMenus() {
  QMenuBar* bar = menuBar();
  mO = bar->addMenu(str("&Options"));
  mO->setObjectName(QStringLiteral("mO"));
  mOPC = shared_ui::menuItem(mO, "mOPC", "Panel C&olor", [this] { mOPC_Click(); });
  mO2 = shared_ui::menuSeparator(mO, "mO2");
  mOC = shared_ui::menuItem(mO, "mOC", "&Common Measures", [this] { mOC_Click(); });
  mOF = shared_ui::menuItem(mO, "mOF", "&Food Guide", [this] { mOF_Click(); });
  mOHS = shared_ui::menuItem(mO, "mOHS", "Healthy &Substitutes", [this] { mOHS_Click(); });
  mOH = shared_ui::menuItem(mO, "mOH", "&Helpful Hints", [this] { mOH_Click(); });
  mOM = shared_ui::menuItem(mO, "mOM", "&Menu Ideas", [this] { mOM_Click(); });
  mO1 = shared_ui::menuSeparator(mO, "mO1");
  mOe = shared_ui::menuItem(mO, "mOe", "E&xit", [this] { mOe_Click(); });
  mH = bar->addAction(str("&Help"));
  mH->setObjectName(QStringLiteral("mH"));
  connect(mH, &QAction::triggered, this, [this] { mH_Click(); });
}

void Foodg::buildControls() {
  QWidget* p = Panel3D1;
  VSGd1 = shared_ui::named(new platform::Grid(p), QStringLiteral("VSGd1"),
                           QStringLiteral("Food Guide table"));
  design(VSGd1, 120, kGridTop, kPanelWidth - 240, static_cast<int>(std::lround(kGridShare * kPanelHeight)));
  VSGd1->setHeaderSort(false);
  VSGd1->setWordWrap(true);
  connect(VSGd1, &platform::Grid::MouseUp, this,
          [this](int b, int s, int x, int y) { VSGd1_MouseUp(b, s, x, y); });
  connect(VSGd1, &platform::Grid::BeforeScrollTip, this, [this](int row) { VSGd1_BeforeScrollTip(row); });

  struct ButtonSpec {
    QPushButton** member;
    const char* name;
    const char* caption;
    void (Foodg::*click)();
  };
  // The array order sets both the left-to-right places and the tab order, so Exit comes last in
  // each although it is Command1. The first field is the address of the window's own pointer,
  // which the loop fills in.
  const ButtonSpec row[] = {{&Command2, "Command2", "&Food Guide", &Foodg::Command2_Click},
                            {&Command3, "Command3", "&Common Measures", &Foodg::Command3_Click},
                            {&Command4, "Command4", "&Menu Ideas", &Foodg::Command4_Click},
                            {&Command5, "Command5", "&Helpful Hints", &Foodg::Command5_Click},
                            {&Command6, "Command6", "&Healthy Substitutes", &Foodg::Command6_Click},
                            {&Command1, "Command1", "E&xit", &Foodg::Command1_Click}};
  // What six buttons and two side margins of 120 leave is split over five gaps: (9825 - 240 -
  // 9000) / 5 = 117. The last button starts at 120 + 5 x 1617 = 8205 and ends at 9705, 120 short
  // of the panel's edge.
  const int gap = (kPanelWidth - 240 - 6 * kButtonWidth) / 5;
  int left = 120;
  QWidget* previous = nullptr;
  for (const auto& b : row) {
    *b.member = shared_ui::control<shared_ui::WrapButton>(p, QString::fromLatin1(b.name), str(b.caption));
    design(*b.member, left, kButtonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth + gap;
    // The member pointer is copied into the lambda because row is a local array and is gone by the
    // time a click arrives.
    connect(*b.member, &QPushButton::clicked, this, [this, click = b.click] { (this->*click)(); });
    // Buttons keep their face when the panel is recoloured.
    sections::keepDesktopColours(*b.member, {QPalette::Button, QPalette::ButtonText});
    if (previous) setTabOrder(previous, *b.member);
    previous = *b.member;
  }
  sections::keepDesktopColours(VSGd1, {QPalette::Button, QPalette::ButtonText});

  Label1 = shared_ui::control<QLabel>(Form, QStringLiteral("Label1"), QString(),
                                      QStringLiteral("Default panel colour"));
  Text1 = shared_ui::control<QLineEdit>(Form, QStringLiteral("Text1"), QStringLiteral("Default grid colour"));
  Label1->hide();
  Text1->hide();
}

void Foodg::restoreDesignState() {
  // A new opening starts from the grid as designed: no table, general alignment.
  VSGd1->setRows(0);
  VSGd1->setCols(0);
  Panel3D1->setCaption(QString());
  enableTableChoices();
}

QString Foodg::captionText() const {
  return familyCaption(str("Tavolette - Food Guide"));
}

// ---- load, activation, unload ----------------------------------------------------

void Foodg::Form_Load() {
  frameLoadSteps();
  setWindowTitle(captionText());
  LoadWindowColors();
  ShowFoodGuide();
  HINFO1::PrintFontUnderline = false;
  HINFO1::PrintFontStrikethru = false;
  // Pending events run here, and an activation among them must find the window not yet loaded, so
  // setLoaded comes last.
  platform::doEvents();
  setLoaded(true);
}

void Foodg::Form_Activate() {
  if (!isLoaded()) return;
  placeMainPanel();
  // layTable works out column widths and row height from the grid's current size, so the grid must
  // take its new height before Command2_Click lays the table. The width stays as it is; the height
  // is reckoned in twips and turned back into pixels.
  VSGd1->resize(VSGd1->width(), platform::twipsToPixels(static_cast<int32_t>(
                                    std::lround(kGridShare * platform::pixelsToTwips(Panel3D1->height())))));
  Image1->setGeometry(Form->rect());
  // Every activation starts again at the Daily Food Guide, sized to the grid as it stands.
  Command2_Click();
  finishActivation([this] { Panel3D1->show(); });
}

void Foodg::Form_Unload() {
  // Clearing the flag here keeps a colour change made in this opening from raising the save
  // question in the next one.
  colors.PanelColorChanged = 0;
  SectionWindow::Form_Unload();
}

void Foodg::mOe_Click() {
  HINFO1::MsgAnswer = 0;
  // The question has to come before Form_Unload, which sets PanelColorChanged back to 0.
  if (colors.PanelColorChanged == 1) AskSaveWindowColors();
  // The question has no Cancel: Exit always closes.
  HINFO1::MsgAnswer = 0;
  Form_Unload();
  WindowClosedByExit = 9;
}

void Foodg::Command1_Click() { mOe_Click(); }

void Foodg::Form_KeyPress(int& keyAscii) {
  // Exit is the cancel button: Esc anywhere in the window clicks it.
  if (keyAscii != 27) return;
  // keyAscii is a reference, so the caller sees 0 in place of the Esc. click() then goes through
  // the clicked signal, the same way as a mouse click on Exit.
  keyAscii = 0;
  Command1->click();
}

int Foodg::helpTopic() const { return shared::topic::FoodGuide; }

void Foodg::VSGd1_MouseUp(int button, int, int, int) {
  if (button == platform::mouse::Right) Form_MouseUp(button);
}

void Foodg::VSGd1_BeforeScrollTip(int row) {
  VSGd1->setScrollTipText(" Row " + std::to_string(row) + ": " + VSGd1->textMatrix(row, 0) + " ");
}

// ---- choosing a table ---------------------------------------------------------------

void Foodg::ResetTableButtons() {
  VSGd1->hide();
  enableTableChoices();
  // Focus goes to Exit because showTable leaves that button enabled, while the one just clicked is
  // about to be disabled.
  Command1->setFocus();
}

void Foodg::enableTableChoices() {
  for (QPushButton* b : {Command2, Command3, Command4, Command5, Command6}) b->setEnabled(true);
  for (QAction* a : {mOF, mOC, mOM, mOH, mOHS}) a->setEnabled(true);
}

// After the reset, only the chosen table's button and menu item end up disabled, so the table in
// view cannot be chosen again. The caller must pass the button and item that belong to the table.
void Foodg::showTable(Table table, QPushButton* button, QAction* item) {
  ResetTableButtons();
  switch (table) {
    case Table::FoodGuide: ShowFoodGuide(); break;
    case Table::CommonMeasures: ShowCommonMeasures(); break;
    case Table::MenuIdeas: ShowMenuIdeas(); break;
    case Table::KitchenHints: ShowKitchenHints(); break;
    case Table::HealthySubstitutes: ShowHealthySubstitutes(); break;
  }
  button->setEnabled(false);
  item->setEnabled(false);
  // ShowFoodGuide leaves the grid hidden, unlike the other four, so that one case is completed
  // here.
  if (table == Table::FoodGuide) VSGd1->show();
}

void Foodg::Command2_Click() { showTable(Table::FoodGuide, Command2, mOF); }
void Foodg::Command3_Click() { showTable(Table::CommonMeasures, Command3, mOC); }
void Foodg::Command4_Click() { showTable(Table::MenuIdeas, Command4, mOM); }
void Foodg::Command5_Click() { showTable(Table::KitchenHints, Command5, mOH); }
void Foodg::Command6_Click() { showTable(Table::HealthySubstitutes, Command6, mOHS); }

void Foodg::layTable(Table table) {
  const food_guides::ReferenceTable& shown = food_guides::referenceTable(table);
  Panel3D1->setCaption(str(shown.title));
  // The grid gets its rows and columns first because the widths, heights and texts below address
  // them by index. rows() counts the header as row 0, so a table of 12 rows has 11 body rows.
  VSGd1->setRows(shown.rows());
  VSGd1->setCols(shown.cols());
  const auto layout = food_guides::layoutTable(shown, VSGd1->widthTwips(), VSGd1->heightTwips());
  for (int c = 0; c < shown.cols(); ++c) {
    VSGd1->setColWidth(c, layout.colWidths[c]);
    VSGd1->setFixedAlignment(c, platform::align::CenterCenter);
  }
  // Row 0 keeps the grid's own header height.
  for (int r = 1; r < shown.rows(); ++r) VSGd1->setRowHeight(r, layout.bodyRowHeight);
  for (int c = 0; c < shown.cols(); ++c) VSGd1->setTextMatrix(0, c, shown.headers[c]);
  for (int c = 0; c < shown.cols(); ++c)
    for (int r = 1; r < shown.rows(); ++r) VSGd1->setTextMatrix(r, c, food_guides::cellText(shown, r, c));
}

// The Daily Food Guide leaves the grid hidden: its callers show it.
void Foodg::ShowFoodGuide() { layTable(Table::FoodGuide); }

void Foodg::ShowCommonMeasures() {
  layTable(Table::CommonMeasures);
  VSGd1->show();
}

void Foodg::ShowMenuIdeas() {
  layTable(Table::MenuIdeas);
  VSGd1->show();
}

// The numbers stand at the left, centred in their rows; the tables shown
// after this one keep that alignment.
void Foodg::ShowKitchenHints() {
  layTable(Table::KitchenHints);
  VSGd1->setColAlignment(0, platform::align::LeftCenter);
  VSGd1->show();
}

void Foodg::ShowHealthySubstitutes() {
  layTable(Table::HealthySubstitutes);
  VSGd1->show();
}

// ---- colours --------------------------------------------------------------------------

void Foodg::setUpColors() {
  // The handlers set below capture this and read the grid or panel when they are called, so they
  // see the colours of that moment.
  windowColors_ = std::make_unique<sections::WindowColors>(sections::SectionId::Foodg, colors);
  auto& wc = *windowColors_;
  wc.panel = sections::backColorTarget({Panel3D1});
  wc.panelSample = sections::DefaultColorSample(Label1, window_colors::kSystemButtonFace);
  // A panel colour must not hide the panel's caption.
  wc.panelConflict = [this] { return std::vector<int32_t>{sections::foreColor(Panel3D1)}; };
  wc.gridSample = sections::DefaultColorSample(Text1, window_colors::kSystemWindow);
  wc.gridBackground = {[this] { return VSGd1->backColor(); }, [this](int32_t c) { VSGd1->setBackColor(c); }};
  wc.showGridPicture = [this](const std::string& path) { return VSGd1->loadPicture(path); };
  wc.clearGridPicture = [this] { VSGd1->clearPicture(); };
  wc.text = {[this] { return VSGd1->foreColor(); }, [this](int32_t c) { VSGd1->setForeColor(c); }};
  sections::setForeColor(Panel3D1, window_colors::kSystemButtonText);
}

void Foodg::LoadWindowColors() { windowColors_->LoadWindowColors(); }

bool Foodg::SaveWindowColors() { return windowColors_->SaveWindowColors(); }

void Foodg::AskSaveWindowColors() { windowColors_->AskSaveWindowColors(); }

void Foodg::mOPC_Click() {
  // The status line names the command while the colour is being picked and returns to the window
  // title afterwards.
  toolbars().setStatusText(str("Panel Color"));
  colors.ColorPickMode = 0;
  windowColors_->PickWindowColor();
  toolbars().setStatusText(windowTitle());
}
