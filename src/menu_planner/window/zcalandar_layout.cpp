// The window's controls at their design places, its menus, and the state
// every control starts from when the window is loaded.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "menu_planner/window/zcalandar.h"
#include "platform/control_events.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "platform/month_view.h"
#include "platform/units.h"
#include "shared/dates.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/typing_rules.h"
#include "shared/window_colors.h"

using platform::CaptionPanel;
using shared_ui::control;
using shared_ui::indexedName;

namespace {
// The content area's design size: the main screen's smaller display
// without its menu bar. The elastic layout stretches from it.
// The main panel; 0.032 of its height holds one line of the view grid.
constexpr int kPanelWidth = 9900;
constexpr int kPanelHeight = 7200;
// The menu lines: three columns of seven.
constexpr int kLineLeft[3] = {300, 3430, 6560};
constexpr int kLineTop = 3300;
constexpr int kLineStep = 300;
constexpr int kLineWidth = 2700;
constexpr int kLineHeight = 285;
constexpr int kPickerWidth = 2955;  // its drop-down button shows beside the line

QString str(const char* text) { return QString::fromLatin1(text); }

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
  return control<QPushButton>(parent, str(name), str(caption));
}

}  // namespace

Zcalandar::Zcalandar()
    : SectionWindow(sections::SectionId::Zcalandar, "Zcalandar") {
  for (int m = 0; m < 3; ++m)
    lists_[m] = std::make_unique<menu_planner::MealItemList>(static_cast<menu_planner::Meal>(m + 1));
  buildMenus();
  buildFrame();
  buildDayPanel();
  buildPrintViewPanel();
  buildCalendarOptionsPanel();
  buildEditListsPanel();
  buildPrintPanel();
  setUpColors();
  // Buttons keep their face and entry boxes their window colour when a
  // panel is recoloured.
  for (QWidget* w : Form->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w))
      sections::keepDesktopColours(w, {QPalette::Button, QPalette::ButtonText});
  }
  connectControls();
  restoreDesignState();

  addPopupControls({Command1, Command2, Command3, Command4, Command5, Command6, Command7, Label2,
                    Label3, SSPanel1, SSPanel2, SSPanel3});
  for (QLabel* l : Label1) addPopupControls({l});
  addOwnMouseControls({Grid1, MonthView1});
}

void Zcalandar::buildMenus() {
  QMenuBar* bar = menuBar();
  mO = bar->addMenu(str("&Options"));
  mO->setObjectName(QStringLiteral("mO"));
  mOC = shared_ui::menuItem(mO, "mOC", "Panel C&olor", [this] { mOC_Click(); });
  mOTC = shared_ui::menuItem(mO, "mOTC", "&Text Color", [this] { mOTC_Click(); });
  shared_ui::menuSeparator(mO, "mO1");
  mOV = shared_ui::markedMenuItem(mO, "mOV", "&Edit Lists", [this] { mOV_Click(); });
  mOClr = shared_ui::menuItem(mO, "mOClr", "&Clear Entries", [this] { mOClr_Click(); });
  shared_ui::menuSeparator(mO, "mO2");
  mOCopy = shared_ui::menuItem(mO, "mOCopy", "&Copy", [this] { mECopy_Click(); });
  mOP = shared_ui::menuItem(mO, "mOP", "&Print", [this] { mOP_Click(); });
  mOS = shared_ui::menuItem(mO, "mOS", "&Save", [this] { mOS_Click(); });
  shared_ui::menuSeparator(mO, "mO3");
  mOCal = shared_ui::menuItem(mO, "mOCal", "Calendar &Display Options", [this] { mOCal_Click(); });
  shared_ui::menuSeparator(mO, "mO4");
  mOe = shared_ui::menuItem(mO, "mOe", "E&xit", [this] { mOe_Click(); });

  mE = bar->addMenu(str("&Edit"));
  mE->setObjectName(QStringLiteral("mE"));
  mECopy = shared_ui::menuItem(mE, "mECopy", "&Copy", [this] { mECopy_Click(); });

  mU = bar->addMenu(str("&Utilities"));
  mU->setObjectName(QStringLiteral("mU"));
  mUB = shared_ui::menuItem(mU, "mUB", "&Backup Selected Year File to Disk", [this] { mUB_Click(); });
  mUR = shared_ui::menuItem(mU, "mUR", "&Restore Selected Year File from Disk", [this] { mUR_Click(); });
  connect(mU, &QMenu::aboutToShow, this, [this] { mU_Click(); });

  mH = bar->addAction(str("&Help"));
  mH->setObjectName(QStringLiteral("mH"));
  connect(mH, &QAction::triggered, this, [this] { mH_Click(); });
}

void Zcalandar::buildFrame() {
  Panel3D1 = shared_ui::named(new CaptionPanel(Form, QStringLiteral("Menu Planner")), QStringLiteral("Panel3D1"));
  design(Panel3D1, 1050, 600, kPanelWidth, kPanelHeight);

  sections::SectionToolbars::Hooks hooks;
  hooks.printPanelVisible = [this] { return SSPanel80 && !SSPanel80->isHidden(); };
  hooks.sideCommands = {[this] { mOC_Click(); },    [this] { mOTC_Click(); },
                        [this] { mOV_Click(); },    [this] { mOClr_Click(); },
                        [this] { mECopy_Click(); }, [this] { mOP_Click(); },
                        [this] {
                          if (!SSPanel6->isHidden())
                            Command14_Click();
                          else
                            mOCal_Click();
                        },
                        [this] { mH_Click(); },
                        [this] { mOe_Click(); }};
  SectionWindow::buildFrame(Panel3D1, mO, hooks);
}

void Zcalandar::buildDayPanel() {
  QWidget* p = Panel3D1;
  SSPanel1 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("SSPanel1"),
                              QStringLiteral("Calendar and menu lines"));
  design(SSPanel1, 120, 330, 9660, 5520);

  MonthView1 = shared_ui::named(new platform::MonthView(SSPanel1), QStringLiteral("MonthView1"),
                                QStringLiteral("Calendar"));
  MonthView1->setTodaySource(&shared::dates::today);

  SSPanel4 = shared_ui::named(new CaptionPanel(SSPanel1, QString(), CaptionPanel::Place::Middle),
                              QStringLiteral("SSPanel4"), QStringLiteral("Selected date"));
  SSPanel4->setFrameShadow(QFrame::Sunken);
  // It ends where the meal headings begin, tall enough for its caption's
  // line inside its sunken edge: the descenders and the comma's tail show.
  design(SSPanel4, 2330, 2655, 5000, 375);

  static const char* const kHeadings[3] = {"Dinner", "Lunch", "Breakfast"};
  for (int i = 0; i < 3; ++i) {
    Label1[i] = control<QLabel>(SSPanel1, indexedName("Label1", i), str(kHeadings[i]));
    Label1[i]->setAlignment(Qt::AlignCenter);
    // Label1(2) stands over the first column.
    design(Label1[i], kLineLeft[2 - i], kLineTop - 270, kLineWidth, 255);
  }

  static const char* const kMeals[3] = {"Breakfast", "Lunch", "Dinner"};
  for (int i = 0; i < 21; ++i) {
    const int column = i / 7, row = i % 7;
    Text1[i] = control<QLineEdit>(SSPanel1, indexedName("Text1", i),
                                  QStringLiteral("%1 %2").arg(str(kMeals[column])).arg(row + 1));
    design(Text1[i], kLineLeft[column], kLineTop + row * kLineStep, kLineWidth, kLineHeight);
    shared_ui::typing::install(Text1[i], 30);
    // The window's standard screen font, which the print panel does not print in.
    QFont f = Text1[i]->font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    Text1[i]->setFont(f);
  }
  QComboBox** pickers[3] = {&Combo1, &Combo2, &Combo3};
  for (int m = 0; m < 3; ++m) {
    *pickers[m] = shared_ui::comboBox(SSPanel1, QStringLiteral("Combo%1").arg(m + 1),
                                      QStringLiteral("%1 items").arg(str(kMeals[m])), false);
    (*pickers[m])->setMaxVisibleItems(20);
    design(*pickers[m], kLineLeft[m], kLineTop, kPickerWidth, kLineHeight);
  }
  // A picker shown under the line with the focus takes no keys there: they
  // would choose an item nobody sees.
  for (QLineEdit* t : Text1) shared_ui::coverWhileInFront(t);

  SSPanel2 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("SSPanel2"),
                              QStringLiteral("Menu commands"));
  design(SSPanel2, 120, 5930, 9660, 560);
  Command1 = button(SSPanel2, "Command1", "&Save");
  Command3 = button(SSPanel2, "Command3", "&Clear Entries");
  Command4 = button(SSPanel2, "Command4", "&Edit Lists");
  Command7 = button(SSPanel2, "Command7", "&Print/View");
  Command2 = button(SSPanel2, "Command2", "E&xit");
  int left = 150;
  for (QPushButton* b : {Command1, Command3, Command4, Command7, Command2}) {
    design(b, left, 70, 1700, 420);
    left += 1880;
  }

  SSPanel5 = shared_ui::named(new CaptionPanel(p, QString(), CaptionPanel::Place::Middle),
                              QStringLiteral("SSPanel5"), QStringLiteral("Time"));
  SSPanel5->setFrameShadow(QFrame::Sunken);
  design(SSPanel5, 7800, 6640, 1980, 380);

  Label2 = control<QLabel>(p, QStringLiteral("Label2"), QString(), QStringLiteral("Panel colour sample"));
  design(Label2, 0, 0, 100, 100);
  Label3 = control<QLabel>(p, QStringLiteral("Label3"), QString(), QStringLiteral("Label3"));
  design(Label3, 0, 0, 100, 100);
  Text3 = control<QLineEdit>(p, QStringLiteral("Text3"), QStringLiteral("Line colour sample"));
  design(Text3, 0, 0, 100, 100);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
}

void Zcalandar::buildPrintViewPanel() {
  SSPanel3 = shared_ui::named(new CaptionPanel(Panel3D1, QStringLiteral("Select Menu to Print/View")),
                              QStringLiteral("SSPanel3"));
  design(SSPanel3, 120, 330, 9660, 6160);
  shared_ui::coverWhileShown(SSPanel3, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  SSFrame1 = control<QGroupBox>(SSPanel3, QStringLiteral("SSFrame1"), QStringLiteral("Select Menu to Print/View"));
  design(SSFrame1, 300, 330, 5400, 820);
  SSOption1[0] = control<platform::OptionButton>(SSFrame1, indexedName("SSOption1", 0),
                                                 QStringLiteral("Current Date Only"));
  design(SSOption1[0], 150, 250, 2400, 240);
  SSOption1[1] = control<platform::OptionButton>(SSFrame1, indexedName("SSOption1", 1),
                                                 QStringLiteral("Current Date plus the next"));
  design(SSOption1[1], 150, 520, 2500, 240);
  Combo5 = shared_ui::comboBox(SSFrame1, QStringLiteral("Combo5"), QStringLiteral("Number of following days"), true);
  design(Combo5, 2700, 470, 800, 315);
  Label5 = control<QLabel>(SSFrame1, QStringLiteral("Label5"), QStringLiteral("days"));
  design(Label5, 3580, 520, 700, 240);
  Command5 = button(SSPanel3, "Command5", "&View");
  design(Command5, 6000, 480, 1100, 420);
  Command6 = button(SSPanel3, "Command6", "&Print");
  design(Command6, 7200, 480, 1100, 420);
  Command13 = button(SSPanel3, "Command13", "&Close");
  design(Command13, 8400, 480, 1100, 420);
  Grid1 = shared_ui::named(new platform::Grid(SSPanel3), QStringLiteral("Grid1"), QStringLiteral("Planned menus"));
  design(Grid1, 300, 1300, 9060, 4700);
  Grid1->setCols(4);
  Grid1->setRows(2);
  Grid1->setHeaderSort(false);
}

void Zcalandar::buildCalendarOptionsPanel() {
  SSPanel6 = shared_ui::named(new CaptionPanel(Panel3D1, QStringLiteral("Calendar Display Options")),
                              QStringLiteral("SSPanel6"));
  design(SSPanel6, 1650, 700, 6600, 4800);
  shared_ui::coverWhileShown(SSPanel6, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  auto frame = [this](const char* name, const char* caption, int left, int top, int width, int height) {
    auto* f = control<QGroupBox>(SSPanel6, str(name), str(caption));
    design(f, left, top, width, height);
    return f;
  };
  SSFrame2 = frame("SSFrame2", "Number of Months to Display", 200, 380, 3000, 1080);
  SSFrame3 = frame("SSFrame3", "Display the Week Numbers", 200, 1560, 3000, 820);
  SSFrame5 = frame("SSFrame5", "Display Today's Date", 200, 2480, 3000, 820);
  SSFrame4 = frame("SSFrame4", "Start Week With", 3400, 380, 3000, 2920);
  auto options = [this](auto& array, QGroupBox* f, const char* name,
                        std::initializer_list<const char*> captions) {
    int i = 0;
    for (const char* c : captions) {
      array[static_cast<size_t>(i)] =
          control<platform::OptionButton>(f, indexedName(str(name), i), str(c));
      design(array[static_cast<size_t>(i)], 200, 260 + i * 260, 2600, 240);
      ++i;
    }
  };
  options(SSOption2, SSFrame2, "SSOption2", {"One Month (1)", "Two Months (2)", "Three Months (3)"});
  options(SSOption3, SSFrame3, "SSOption3", {"Yes (Display)", "No (Don't Display)"});
  options(SSOption4, SSFrame4, "SSOption4",
          {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
  options(SSOption5, SSFrame5, "SSOption5", {"No", "Yes"});
  Command14 = button(SSPanel6, "Command14", "&Close");
  design(Command14, 2300, 3900, 2000, 450);
}

void Zcalandar::buildEditListsPanel() {
  Panel3D3 = shared_ui::named(new CaptionPanel(Panel3D1, QStringLiteral("Edit  Lists")), QStringLiteral("Panel3D3"));
  design(Panel3D3, 2100, 700, 5700, 3700);
  shared_ui::coverWhileShown(Panel3D3, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  Command10 = button(Panel3D3, "Command10", "&Breakfast List");
  design(Command10, 200, 420, 1700, 420);
  Command8 = button(Panel3D3, "Command8", "&Lunch List");
  design(Command8, 2000, 420, 1700, 420);
  Command9 = button(Panel3D3, "Command9", "&Dinner List");
  design(Command9, 3800, 420, 1700, 420);
  Combo4 = shared_ui::comboBox(Panel3D3, QStringLiteral("Combo4"), QStringLiteral("Items of the list"), false);
  Combo4->setMaxVisibleItems(20);
  design(Combo4, 200, 1080, 3300, 315);
  Text2 = control<QLineEdit>(Panel3D3, QStringLiteral("Text2"), QStringLiteral("New item"));
  design(Text2, 200, 1560, 3300, 315);
  shared_ui::typing::install(Text2, 30);
  Command12 = button(Panel3D3, "Command12", "&Delete");
  design(Command12, 3700, 1020, 1800, 420);
  Command11 = button(Panel3D3, "Command11", "&Close");
  design(Command11, 3700, 1500, 1800, 420);
  Label4 = control<QLabel>(Panel3D3, QStringLiteral("Label4"));
  Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  design(Label4, 200, 2050, 5300, 2300);
}

void Zcalandar::connectControls() {
  for (int i = 0; i < 21; ++i) {
    connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { lineEdited(i); });
    connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    platform::hookEvents(Text1[i], {.keyDown = [this, i](int code) { return Text1_KeyDown(i, code); },
                                    .keyPress = [this, i](int& ascii) { Text1_KeyPress(i, ascii); },
                                    .gotFocus = [this, i] { Text1_GotFocus(i); },
                                    .lostFocus = [this, i] { Text1_LostFocus(i); },
                                    .mouseDown =
                                        [this, i](int b) {
                                          if (b == platform::mouse::Left) Text1_Click(i);
                                        }});
  }
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
  connect(MonthView1, &platform::MonthView::SelChange, this,
          [this](QDate start, QDate end) { MonthView1_SelChange(start, end); });
  connect(MonthView1, &platform::MonthView::MouseUp, this,
          [this](int b, int, int, int) { MonthView1_MouseUp(b); });
  connect(Grid1, &platform::Grid::MouseUp, this, [this](int b, int, int, int) { Grid1_MouseUp(b); });
  platform::hookEvents(SSPanel1, {.mouseDown = [this](int b) {
                                    if (b == platform::mouse::Left) SSPanel1_Click();
                                  }});
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
  for (int i = 0; i < 2; ++i)
    connect(SSOption1[i], &QRadioButton::clicked, this, [this, i](bool on) {
      if (on) SSOption1_Click(i);
    });
  shared_ui::typing::install(Combo5->lineEdit(), 0);
  connect(Combo5->lineEdit(), &QLineEdit::textEdited, this, [this] { Combo5_Change(); });
  connect(Combo5, &QComboBox::activated, this, [this] { Combo5_Click(); });
  auto options = [this](auto& group, void (Zcalandar::*handler)(int)) {
    for (size_t i = 0; i < group.size(); ++i)
      connect(group[i], &QRadioButton::clicked, this, [this, handler, i](bool on) {
        if (on) (this->*handler)(static_cast<int>(i));
      });
  };
  options(SSOption2, &Zcalandar::SSOption2_Click);
  options(SSOption3, &Zcalandar::SSOption3_Click);
  options(SSOption4, &Zcalandar::SSOption4_Click);
  options(SSOption5, &Zcalandar::SSOption5_Click);
  connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
  connect(Check82, &QCheckBox::clicked, this, [this] { Check82_Click(); });
  connect(Check83, &QCheckBox::clicked, this, [this] { Check83_Click(); });

  connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
  connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
  connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
  platform::hookEvents(Combo4->view()->parentWidget(), {.shown = [this] { Combo4_DropDown(); }});
  platform::hookEvents(Text2, {.keyDown = [this](int code) { return Text2_KeyDown(code); },
                               .keyPress =
                                   [](int& ascii) {
                                     if (ascii == 13) ascii = 0;  // no beep
                                   },
                               .gotFocus = [this] { Text2_GotFocus(); },
                               .lostFocus = [this] { Text2_LostFocus(); }});

  setMenuLinesInTabOrder(true);
}

void Zcalandar::setDayInTabOrder(bool inOrder) {
  const Qt::FocusPolicy on = inOrder ? Qt::StrongFocus : Qt::ClickFocus;
  for (QLineEdit* t : Text1) t->setFocusPolicy(on);
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command7}) b->setFocusPolicy(on);
}

void Zcalandar::setMenuLinesInTabOrder(bool inOrder) {
  // The lines and the window's buttons leave the tab order while the Edit
  // Lists panel is open; its list buttons join it.
  setDayInTabOrder(inOrder);
  const Qt::FocusPolicy list = inOrder ? Qt::NoFocus : Qt::StrongFocus;
  for (QPushButton* b : {Command8, Command9, Command10}) b->setFocusPolicy(list);
  if (inOrder)
    for (int i = 0; i + 1 < 21; ++i) QWidget::setTabOrder(Text1[i], Text1[i + 1]);
}

void Zcalandar::restoreDesignState() {
  for (QWidget* w : std::initializer_list<QWidget*>{SSPanel3, SSPanel6, Panel3D3, SSPanel80, Combo1,
                                                    Combo2, Combo3, Grid1, Label2, Label3, Text3})
    w->hide();
  Panel3D1->hide();  // shown by the activation
  mO->setEnabled(true);
  mE->setEnabled(true);
  mU->setEnabled(true);
  mOCopy->setVisible(false);
  mOCal->setEnabled(true);
  for (QLineEdit* t : Text1) t->setEnabled(true);
  Command2->setEnabled(true);
  // Typing or a pick enables Save; a load never does.
  Command1->setEnabled(false);
  mOS->setEnabled(false);
  SSOption1[0]->setChecked(true);
  Combo5->setEnabled(false);
  Combo5->setEditText(QString());
  mOV->setChecked(false);
  Toolbar1->setVisible(true);
  StatusBar1->setPanelVisible(2, false);
  Panel3D3->setCaption(QStringLiteral("Edit  Lists"));
  setMenuLinesInTabOrder(true);
  printPanelWidened_ = false;
  for (QAction* a : {mUB, mUR}) a->setEnabled(false);  // till mU_Click
  mECopy->setEnabled(true);
  mOCopy->setEnabled(true);
  toolbars().setSideButtonEnabled(5, true);
}
