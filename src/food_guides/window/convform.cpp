/*
 * Builds the measurement window's menus, boxes, option buttons and range table, and keeps them in
 * step with the conversion engine. A user's action goes to a handler, which calls the engine's
 * handler of the same name; ShowScreen then copies the engine's screen into the controls. Typed
 * text goes the other way, from the two amount boxes into the engine, on each edit. Form_Load has
 * to finish before Form_Activate does anything, and each activation after that starts the engine
 * afresh.
 */
#include "food_guides/window/convform.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>
#include <vector>

#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/controls/controls.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "shared/help_link.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/typing_rules.h"
#include "shared/window_colors.h"

using food_guides::ConversionFrame;

namespace {
constexpr int kPanelWidth = 9825;
constexpr int kPanelHeight = 7300;
constexpr int kRangeWidth = 6255;
constexpr int kRangeHeight = 4860;
// One row's step: each option ends where the next begins.
constexpr int kButtonHeight = 320;
// The step equals the button height, so rows touch without overlapping. A frame 1590 high has room
// for four rows: 240 + 4 * 320 = 1520.
constexpr int kRowStep = 320;
constexpr int kFirstRowTop = 240;
// The range panel's heading: 74 characters, the two column names over their columns.
constexpr const char* kRangeCaption =
    "   Amount Converted                 =                Converted Amount     ";

QString str(const char* text) { return QString::fromLatin1(text); }
// The engine's strings are in code page 1252; the edit handlers of the boxes convert back with
// toCp1252, so both directions have to use the same code page.
QString fromText(const std::string& s) { return platform::fromCp1252(s); }

// An option button that a click selects and never unselects; only the
// window unselects it, by code.
class OptionButton : public platform::OptionButton {
 public:
  using platform::OptionButton::OptionButton;

 protected:
  // Qt calls this on a click. The inherited step would toggle the button, and with auto-exclusion
  // off a click on the selected one would clear it.
  void nextCheckState() override { setChecked(true); }
};

// Where a frame stands in the main panel, and its columns' Left edges.
struct FramePlace {
  ConversionFrame frame;
  // The field of the window that buildFrames fills, so one loop can set all five frame pointers.
  QGroupBox* Convform::*member;
  int left, top, width, height;
  std::vector<int> columns;
};
// The order here is also the tab order of the frames' buttons. A conversion row's column number
// indexes `columns`, so a frame needs an edge for each column its rows use.
const FramePlace kFrames[] = {
    // Each frame ends where the next begins, and the first below the labels
    // of the entry boxes.
    {ConversionFrame::WeightsAndMeasures, &Convform::Frame3D2, 225, 735, 9390, 1590,
     {100, 2390, 4915, 7115}},
    {ConversionFrame::CanSizes, &Convform::Frame3D1, 230, 2330, 2315, 1915, {100}},
    {ConversionFrame::Temperature, &Convform::Frame1, 2575, 2330, 7035, 600, {100, 3860}},
    {ConversionFrame::EasyEquivalents, &Convform::Frame3D4, 2575, 2930, 7035, 1315, {100, 3860}},
    {ConversionFrame::HowMuch, &Convform::Frame3D5, 225, 4260, 9390, 2830, {100, 4920}},
};
}  // namespace

// The order of the build steps matters: buildMenus makes mO before the section frame takes it,
// Panel3D3 exists before the controls placed on it, buildFrames starts its tab chain at Text2, and
// setUpColors searches for buttons that must already be there.
Convform::Convform()
    : SectionWindow(sections::SectionId::Convform, "Convform") {
  setWindowTitle(str("Tavolette - Food Measurement Guide"));
  buildMenus();
  Panel3D3 = shared_ui::named(new platform::CaptionPanel(Form, QString()), QStringLiteral("Panel3D3"),
                              QStringLiteral("Food Measurement Guide"));
  design(Panel3D3, 960, 918, kPanelWidth, kPanelHeight);

  sections::SectionToolbars::Hooks hooks;
  hooks.sideCommands = {[this] { mOS_Click(); }, [this] { mODo_Click(); }, [this] { mH_Click(); },
                        [this] { mOex_Click(); }};
  SectionWindow::buildFrame(Panel3D3, mO, hooks);
  buildControls();
  buildFrames();
  buildRangePanel();
  setUpColors();
  engine.busyPointer = [](bool busy) {
    if (busy)
      HINFO1::ShowBusyPointer();
    else
      HINFO1::ShowDefaultPointer();
  };

  addPopupControls({Frame1, Frame3D1, Frame3D2, Frame3D4, Frame3D5, Label1, Label2, Label3, Label4});
  for (QRadioButton* b : Option3D1)
    if (b) addPopupControls({b});
}

Convform::~Convform() = default;

void Convform::buildMenus() {
  QMenuBar* bar = menuBar();
  mO = bar->addMenu(str("&Options"));
  mO->setObjectName(QStringLiteral("mO"));
  mOS = shared_ui::menuItem(mO, "mOS", "&Single Entry", [this] { mOS_Click(); });
  mODo = shared_ui::menuItem(mO, "mODo", "&Multiple Entry", [this] { mODo_Click(); });
  mO1 = shared_ui::menuSeparator(mO, "mO1");
  mOR = mO->addMenu(str("&Round Off Number"));
  mOR->setObjectName(QStringLiteral("mOR"));
  mORNo = shared_ui::menuItem(mOR, "mORNo", "&No Rounding", [this] { mORNo_Click(); });
  mORTen = shared_ui::menuItem(mOR, "mORTen", "&1/10th", [this] { mORTen_Click(); });
  mORHun = shared_ui::menuItem(mOR, "mORHun", "1/100&th", [this] { mORHun_Click(); });
  mORThou = shared_ui::menuItem(mOR, "mORThou", "1/1000t&h", [this] { mORThou_Click(); });
  mORNum = shared_ui::menuItem(mOR, "mORNum", "&Whole Number", [this] { mORNum_Click(); });
  mO2 = shared_ui::menuSeparator(mO, "mO2");
  mOex = shared_ui::menuItem(mO, "mOex", "E&xit", [this] { mOex_Click(); });
  // The checks are the engine's: a choice shows its check only through it.
  for (QAction* a : {mOS, mODo, mORNo, mORTen, mORHun, mORThou, mORNum}) a->setCheckable(true);
  mH = bar->addAction(str("&Help"));
  mH->setObjectName(QStringLiteral("mH"));
  connect(mH, &QAction::triggered, this, [this] { mH_Click(); });
}

void Convform::buildControls() {
  QWidget* p = Panel3D3;
  Command2 = shared_ui::control<QPushButton>(p, QStringLiteral("Command2"), str("E&xit"));
  design(Command2, 8530, 300, 930, 402);
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // These two events keep the engine's ExitFocusFlag, which decides whether Enter in the amount
  // box may bring up the hint.
  platform::hookEvents(Command2, {.gotFocus = [this] { Command2_GotFocus(); },
                                  .lostFocus = [this] { Command2_LostFocus(); }});

  Label1 = shared_ui::control<QLabel>(p, QStringLiteral("Label1"), str(food_guides::kSingleEntryLabel));
  design(Label1, 225, 300, 1080, 434);
  Label1->setWordWrap(true);
  Text1 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text1"), QStringLiteral("Amount"));
  design(Text1, 1350, 360, 1400, 338);
  Label2 = shared_ui::control<QLabel>(p, QStringLiteral("Label2"), QString());
  design(Label2, 2805, 430, 1960, 255);
  Label4 = shared_ui::control<QLabel>(p, QStringLiteral("Label4"), str("Ending Amount:"));
  design(Label4, 3590, 300, 720, 434);
  Label4->setWordWrap(true);
  Text2 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text2"), QStringLiteral("Ending amount"));
  design(Text2, 4320, 360, 1400, 338);
  Panel3D1 = shared_ui::named(new platform::CaptionPanel(p, QString(), platform::CaptionPanel::Place::Middle),
                              QStringLiteral("Panel3D1"));  // speaks the result it shows
  Panel3D1->setFrameShadow(QFrame::Sunken);
  design(Panel3D1, 4815, 360, 1400, 338);
  Label3 = shared_ui::control<QLabel>(p, QStringLiteral("Label3"), QString());
  design(Label3, 6330, 451, 2100, 255);
  Text3 = shared_ui::control<QLineEdit>(Form, QStringLiteral("Text3"), QStringLiteral("Default grid colour"));
  Text3->hide();

  // Typing binds the boxes; text the engine writes is never cut.
  shared_ui::typing::install(Text1, [this] { return engine.screen.Text1Limit; });
  // This limit is fixed, while that of Text1 is asked for through a function because the engine
  // moves it between 10 for typing and 18 for a formatted amount.
  shared_ui::typing::install(Text2, food_guides::kTypedLimit);
  // The box's own text: the typing rules may have kept less than was typed.
  connect(Text1, &QLineEdit::textEdited, this,
          [this] { engine.screen.Text1 = platform::toCp1252(Text1->text()); });
  // textEdited comes from the user's edits and not from setText, so what ShowScreen writes into a
  // box is not copied back to the engine.
  connect(Text2, &QLineEdit::textEdited, this,
          [this] { engine.screen.Text2 = platform::toCp1252(Text2->text()); });
  platform::hookEvents(Text1, {.keyDown =
                                   [this](int code) {
                                     Text1_KeyDown(code);
                                     return false;
                                   },
                               .gotFocus = [this] { Text1_GotFocus(); }});
  platform::hookEvents(Text2, {.gotFocus = [this] { Text2_GotFocus(); }});
  setTabOrder(Command2, Text1);
  setTabOrder(Text1, Text2);
}

void Convform::buildFrames() {
  QWidget* previous = Text2;
  for (const FramePlace& place : kFrames) {
    QGroupBox* frame = shared_ui::control<QGroupBox>(Panel3D3, str(food_guides::frameName(place.frame)),
                                                     str(food_guides::frameCaption(place.frame)));
    this->*place.member = frame;
    design(frame, place.left, place.top, place.width, place.height);
    // One counter per column gives the next free row there, so buttons stack in the order in which
    // conversionRows lists them.
    std::vector<int> rowInColumn(place.columns.size(), 0);
    for (const auto& row : food_guides::conversionRows()) {
      if (row.frame != place.frame) continue;
      const size_t col = static_cast<size_t>(row.column);
      const int left = place.columns[col];
      // A button reaches to the next column's edge less a gap of 40; the last column stops 60
      // short of the frame. In the first frame, column 0 gives 2390 - 100 - 40 = 2250 and column 3
      // gives 9390 - 60 - 7115 - 40 = 2175.
      const int right = col + 1 < place.columns.size() ? place.columns[col + 1] : place.width - 60;
      auto* b = shared_ui::named(new OptionButton(str(row.caption), frame),
                                 shared_ui::indexedName(QStringLiteral("Option3D1"), row.index));
      // Qt's auto-exclusion works only among buttons of one parent and does not let the checked
      // one be cleared by code. The selection here spans five frames and may be empty, so
      // ShowScreen keeps it instead.
      b->setAutoExclusive(false);
      design(b, left, kFirstRowTop + kRowStep * rowInColumn[col]++, right - left - 40, kButtonHeight);
      const int index = row.index;
      connect(b, &QRadioButton::clicked, this, [this, index] { Option3D1_Click(index); });
      // The conversion's index is the slot, with no check of its range: it must stay below the 52
      // the array holds.
      Option3D1[static_cast<size_t>(index)] = b;
      setTabOrder(previous, b);
      previous = b;
    }
  }
}

void Convform::buildRangePanel() {
  Panel3D2 = shared_ui::named(new platform::CaptionPanel(Panel3D3, str(kRangeCaption)),
                              QStringLiteral("Panel3D2"), QStringLiteral("Range table"));
  Panel3D2->setCaptionAlignment(Qt::AlignLeft);
  // Centred, then 100 lower: left is (9825 - 6255) / 2 = 1785 and top is (7300 - 4860) / 2 + 100 =
  // 1320. placeRangePanel works the place out again from the real sizes on each opening.
  design(Panel3D2, (kPanelWidth - kRangeWidth) / 2, (kPanelHeight - kRangeHeight) / 2 + 100, kRangeWidth,
         kRangeHeight);
  shared_ui::coverWhileShown(Panel3D2, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  Grid1 = shared_ui::named(new platform::Grid(Panel3D2), QStringLiteral("Grid1"), QStringLiteral("Range table"));
  design(Grid1, 210, 386, 5850, 3894);
  Grid1->setHeaderSort(false);
  Grid1->setCols(2);
  Grid1->setRows(2);
  Command1 = shared_ui::control<QPushButton>(Panel3D2, QStringLiteral("Command1"), str("&Close"));
  design(Command1, 2690, 4355, 900, 322);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Panel3D2->hide();
}

void Convform::setUpColors() {
  windowColors_ = std::make_unique<sections::WindowColors>(sections::SectionId::Convform, colors);
  auto& wc = *windowColors_;
  wc.gridSample = sections::DefaultColorSample(Text3, window_colors::kSystemWindow);
  wc.gridBackground = {[this] { return Grid1->backColor(); }, [this](int32_t c) { Grid1->setBackColor(c); }};
  wc.showGridPicture = [this](const std::string& path) { return Grid1->loadPicture(path); };
  wc.clearGridPicture = [this] { Grid1->clearPicture(); };
  wc.text = {[this] { return Grid1->foreColor(); }, [this](int32_t c) { Grid1->setForeColor(c); }};
  sections::setBackColor(Frame1, window_colors::kSystemButtonFace);
  // The search goes down through all levels, so it also reaches the option buttons inside the
  // frames and the range panel's Close button.
  for (QWidget* w : Panel3D3->findChildren<QWidget*>()) {
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w))
      sections::keepDesktopColours(w, {QPalette::Button, QPalette::ButtonText});
  }
  sections::keepDesktopColours(Grid1, {QPalette::Button, QPalette::ButtonText});
}

int Convform::helpTopic() const { return shared::topic::MeasurementGuide; }

// ---- load, activation, unload ----------------------------------------------------

void Convform::Form_Load() {
  frameLoadSteps();
  // Frame1 was given the system button face colour in setUpColors, and the main panel takes it
  // over from there.
  sections::setBackColor(Panel3D3, sections::backColor(Frame1));
  engine.Load();
  for (int c = 0; c < 2; ++c) {
    Grid1->setColAlignment(c, platform::align::CenterCenter);
    Grid1->setFixedAlignment(c, platform::align::CenterCenter);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Panel3D1, Text1, Text2})
    sections::setBackColor(w, sections::backColor(Text3));
  windowColors_->LoadWindowColors();
  HINFO1::PrintFontUnderline = false;
  HINFO1::PrintFontStrikethru = false;
  // Events handled here still find the window not loaded, so an activation among them returns at
  // once instead of working on a half-prepared window.
  platform::doEvents();
  setLoaded(true);
  ShowScreen();
  // Exit is first in the tab order: it holds the focus when the window opens.
  Command2->setFocus();
}

void Convform::Form_Activate() {
  if (!isLoaded()) return;
  placeMainPanel();
  Image1->setGeometry(Form->rect());
  const int32_t w = Grid1->widthTwips();
  // The two shares add up to the full width: at 5850 twips the columns get 2878 and 2972.
  Grid1->setColWidth(0, static_cast<int>(std::lround(0.492 * w)));
  Grid1->setColWidth(1, static_cast<int>(std::lround(0.508 * w)));
  // Every activation starts the conversions afresh, the controls with them.
  engine.Activate();
  finishActivation([this] { Panel3D3->show(); });
  ShowScreen();
}

void Convform::Form_Unload() {
  engine.Unload();
  SectionWindow::Form_Unload();
}

void Convform::mOex_Click() {
  Form_Unload();
  WindowClosedByExit = 9;
}

// Key 27 is Esc; it is set to 0 for the caller once taken here, and other keys pass unchanged. The
// panel is tested with isHidden, which looks at the panel's own state and not at whether its
// parents are visible.
void Convform::Form_KeyPress(int& keyAscii) {
  if (keyAscii != 27) return;
  keyAscii = 0;
  // Esc closes the range table first, then the window.
  if (!Panel3D2->isHidden()) {
    Command1_Click();
    return;
  }
  mOex_Click();
}

// ---- the engine's handlers ----------------------------------------------------------

void Convform::Option3D1_Click(int index) {
  // A click on the selected button raises nothing.
  if (engine.screen.selectedButton == index) return ShowScreen();
  // Qt has already checked the clicked button by now. The engine moves selectedButton to it, and
  // ShowScreen clears the one selected before.
  engine.Option3D1_Click(index);
  ShowScreen();
}

void Convform::mOS_Click() {
  engine.mOS_Click();
  ShowScreen();
}

void Convform::mODo_Click() {
  engine.mODo_Click();
  ShowScreen();
}

void Convform::mORNo_Click() {
  // The engine ignores a mode that is already chosen, but ShowScreen still has to run: Qt has just
  // taken the mark off the item, and this puts it back. The same holds for the other rounding
  // handlers.
  engine.mORNo_Click();
  ShowScreen();
}

void Convform::mORTen_Click() {
  engine.mORTen_Click();
  ShowScreen();
}

void Convform::mORHun_Click() {
  engine.mORHun_Click();
  ShowScreen();
}

void Convform::mORThou_Click() {
  engine.mORThou_Click();
  ShowScreen();
}

void Convform::mORNum_Click() {
  engine.mORNum_Click();
  ShowScreen();
}

void Convform::Text1_GotFocus() {
  engine.Text1_GotFocus();
  ShowScreen();
}

void Convform::Text2_GotFocus() {
  engine.Text2_GotFocus();
  ShowScreen();
}

void Convform::Text1_KeyDown(int keyCode) {
  if (!engine.Text1_KeyDown(keyCode)) return;
  platform::desktop().msgBox(str(food_guides::kEnterHint), platform::mb::OKOnly | platform::mb::Information,
                             str(food_guides::kEnterHintTitle));
}

// The focus flag is not part of what the screen shows, so no ShowScreen follows here.
void Convform::Command2_GotFocus() { engine.Command2_GotFocus(); }
void Convform::Command2_LostFocus() { engine.Command2_LostFocus(); }

void Convform::Command1_Click() {
  engine.Command1_Click();
  ShowScreen();
}

// ---- showing the engine's screen ------------------------------------------------------

void Convform::placeRangePanel() {
  // Centred on the main panel, a little below its middle, in its colour.
  const int32_t mainW = platform::pixelsToTwips(Panel3D3->width());
  const int32_t mainH = platform::pixelsToTwips(Panel3D3->height());
  const int32_t w = platform::pixelsToTwips(Panel3D2->width());
  const int32_t h = platform::pixelsToTwips(Panel3D2->height());
  // The halves are taken in whole twips before going back to pixels: 9825 / 2 - 6255 / 2 is 4912 -
  // 3127 = 1785.
  Panel3D2->move(platform::twipsToPixels(mainW / 2 - w / 2), platform::twipsToPixels(mainH / 2 - h / 2 + 100));
  sections::setBackColor(Panel3D2, sections::backColor(Panel3D3));
}

void Convform::ShowScreen() {
  // Changing controls can move the focus and so run a handler that calls ShowScreen again; the
  // flag makes that inner call return.
  if (showing_) return;
  showing_ = true;
  const food_guides::MeasurementScreen& s = engine.screen;
  auto setText = [](QLineEdit* box, const std::string& text) {
    const QString t = fromText(text);
    // setText puts the cursor at the end and drops the selection and undo steps, so a box that
    // already shows the text is left alone.
    if (box->text() != t) box->setText(t);
  };
  setText(Text1, s.Text1);
  setText(Text2, s.Text2);
  Text2->setVisible(s.Text2Visible);
  Label4->setVisible(s.Label4Visible);
  Label1->setText(fromText(s.Label1));
  Label2->setText(fromText(s.Label2));
  Label2->setVisible(s.Label2Visible);
  Panel3D1->setCaption(fromText(s.Panel3D1));
  Panel3D1->setVisible(s.Panel3D1Visible);
  Label3->setText(fromText(s.Label3));
  if (s.Label3BesideResult)
    Label3->move(Panel3D1->x() + Panel3D1->width() + platform::twipsToPixels(70), Label3->y());
  Label3->setVisible(s.Label3Visible);

  // The table is refilled only when the engine's count has moved. The window starts at -1 and the
  // engine at 0, so the first call always fills it.
  if (s.gridVersion != shownGridVersion_) {
    shownGridVersion_ = s.gridVersion;
    Grid1->setRows(static_cast<int>(s.Grid1.size()));
    for (size_t r = 0; r < s.Grid1.size(); ++r)
      for (int c = 0; c < 2; ++c) Grid1->setTextMatrix(static_cast<int>(r), c, s.Grid1[r][static_cast<size_t>(c)]);
  }
  // Placing and raising happen only on the change from hidden to shown; later calls leave an open
  // panel where it is.
  if (s.Panel3D2Visible && Panel3D2->isHidden()) {
    placeRangePanel();
    Panel3D2->show();
    Panel3D2->raise();
  } else if (!s.Panel3D2Visible) {
    Panel3D2->hide();
  }

  // Selected only by the engine; code raises no Click.
  for (size_t i = 0; i < Option3D1.size(); ++i) {
    if (!Option3D1[i]) continue;
    const QSignalBlocker block(Option3D1[i]);
    // A selectedButton of -1 equals no slot number, so every button is then cleared.
    Option3D1[i]->setChecked(static_cast<int>(i) == s.selectedButton);
  }
  // setChecked on a menu item does not raise triggered, so showing the marks does not run the menu
  // handlers again.
  mOS->setChecked(s.mOS);
  mODo->setChecked(s.mODo);
  mORNo->setChecked(s.rounding[food_guides::kNoRounding]);
  mORNum->setChecked(s.rounding[food_guides::kWholeNumber]);
  mORTen->setChecked(s.rounding[food_guides::kTenths]);
  mORHun->setChecked(s.rounding[food_guides::kHundredths]);
  mORThou->setChecked(s.rounding[food_guides::kThousandths]);
  showing_ = false;

  if (engine.screen.focusAmountBox) {
    // The request is cleared before the focus moves, because Text1_GotFocus calls ShowScreen again
    // and would find it still set. showing_ is already false by then, so that inner call does show
    // what amountBoxEntered changed.
    engine.screen.focusAmountBox = false;
    Text1->setFocus();
  }
}
