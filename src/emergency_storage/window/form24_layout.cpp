// The window's controls at their design places, its menus, and the state
// every control starts from when the window is loaded.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "emergency_storage/storage_table.h"
#include "emergency_storage/window/form24.h"
#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "platform/month_view.h"
#include "shared/dates.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/background_selector.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/named_controls.h"
#include "shared/window_colors.h"

using platform::CaptionPanel;

namespace {
// The design size of the content area (the smaller display without its
// menu bar); the elastic layout stretches from it.
constexpr int kPanelWidth = 10800;
constexpr int kPanelHeight = 7300;

QString str(const char* text) { return QString::fromLatin1(text); }
}  // namespace

// The build order is fixed by use: buildFrame needs the Options menu and the main panel,
// connectControls needs the finished controls, and restoreDesignState comes after them all because
// it hides and enables what they made.
Form24::Form24()
    : SectionWindow(sections::SectionId::Form24, "Form24") {
  buildMenus();
  Panel3D1 = shared_ui::named(new CaptionPanel(Form, QString()), QStringLiteral("Panel3D1"),
                              QStringLiteral("Emergency storage"));
  // Positions and sizes passed to design are in twips, relative to the parent control.
  design(Panel3D1, 600, 600, kPanelWidth, kPanelHeight);

  sections::SectionToolbars::Hooks hooks;
  // The panel pointer is tested first because the frame gets this hook before buildPrintPanel has
  // made the panel.
  hooks.printPanelVisible = [this] { return SSPanel80 && !SSPanel80->isHidden(); };
  // The side toolbar runs the handlers whatever their menu items' state.
  hooks.sideCommands = {[this] { mOGB_Click(); },   [this] { mOGF_Click(); },
                        [this] { mOCol_Click(); },  [this] { mOClr_Click(); },
                        [this] { mOCopy_Click(); }, [this] { mOPrt_Click(); },
                        [this] { mH_Click(); },     [this] { mOex_Click(); }};
  SectionWindow::buildFrame(Panel3D1, mO, hooks);
  buildControls();
  buildColors();
  buildPrintPanel();

  // Buttons and boxes keep the desktop's colours on a recoloured panel.
  for (QWidget* w : Form->findChildren<QWidget*>()) {
    // Runs after all the build steps, since findChildren sees just the controls that exist by
    // then; a button added later would miss this and take on the panel's colours.
    if (qobject_cast<QAbstractButton*>(w))
      sections::keepDesktopColours(w, {QPalette::Button, QPalette::ButtonText});
  }
  connectControls();
  restoreDesignState();

  addPopupControls({Command1, Command2, Command4, Command5, Command6, Label1, Label2, Panel3D4,
                    Panel3D5, Panel3D6});
  for (QPushButton* b : Command3D1) addPopupControls({b});
  // The grid answers the right button itself in Grid1_MouseUp, so it is listed apart from the
  // controls that share the window's popup.
  addOwnMouseControls({Grid1});
}

Form24::~Form24() = default;

// Backup and Restore can be used as long as a function is set; passing an empty one disables both
// items again.
void Form24::setBackupUtility(std::function<void()> showModal) {
  backupUtility_ = std::move(showModal);
  // Tests the member and not the parameter, which has been moved from and may no longer hold the
  // function.
  mUB->setEnabled(static_cast<bool>(backupUtility_));
  mUR->setEnabled(static_cast<bool>(backupUtility_));
}

// Creates the menus before the frame, which takes mO. Their handlers run later, on a click, so
// they may refer to controls that do not exist yet.
void Form24::buildMenus() {
  QMenuBar* bar = menuBar();
  mO = bar->addMenu(str("&Options"));
  mO->setObjectName(QStringLiteral("mO"));
  mOGB = shared_ui::menuItem(mO, "mOGB", "Grid &Background Selector", [this] { mOGB_Click(); });
  mOGF = shared_ui::menuItem(mO, "mOGF", "Grid &Text  Color", [this] { mOGF_Click(); });
  mOCol = shared_ui::menuItem(mO, "mOCol", "Panel C&olor", [this] { mOCol_Click(); });
  mO1 = shared_ui::menuSeparator(mO, "mO1");
  mOAA = shared_ui::menuItem(mO, "mOAA", "&Approximate Amounts", [this] { mOAA_Click(); });
  mOClr = shared_ui::menuItem(mO, "mOClr", "&Clear Last Action Columns", [this] { mOClr_Click(); });
  mOID = shared_ui::menuItem(mO, "mOID", "&Item Defaults", [this] { mOID_Click(); });
  mO2 = shared_ui::menuSeparator(mO, "mO2");
  // Not the same item as mOCopy in the Edit menu: this one is hidden at the start and appears in
  // the right-button popup.
  mOCop = shared_ui::menuItem(mO, "mOCop", "Cop&y", [this] { mOCop_Click(); });
  // Has no handler here; buildPrintPanel connects it. Adding one would run the print command
  // twice.
  mOPrt = shared_ui::menuItem(mO, "mOPrt", "&Print");
  mOS = shared_ui::menuItem(mO, "mOS", "&Save", [this] { mOS_Click(); });
  mO3 = shared_ui::menuSeparator(mO, "mO3");
  mOex = shared_ui::menuItem(mO, "mOex", "E&xit", [this] { mOex_Click(); });
  // Runs mO_Click just before the Options menu appears, so item states can still be adjusted.
  connect(mO, &QMenu::aboutToShow, this, [this] { mO_Click(); });

  mE = bar->addMenu(str("&Edit"));
  mE->setObjectName(QStringLiteral("mE"));
  mOCopy = shared_ui::menuItem(mE, "mOCopy", "&Copy", [this] { mOCopy_Click(); });

  mR = bar->addMenu(str("&Rollup"));
  mR->setObjectName(QStringLiteral("mR"));
  // A menu in the bar is represented by its action, so that is what must be hidden.
  mR->menuAction()->setVisible(false);

  mU = bar->addMenu(str("&Utilities"));
  mU->setObjectName(QStringLiteral("mU"));
  mUB = shared_ui::menuItem(mU, "mUB", "&Backup Files to Disk", [this] { mUB_Click(); });
  mUR = shared_ui::menuItem(mU, "mUR", "&Restore Files from Disk", [this] { mUR_Click(); });

  mH = bar->addAction(str("&Help"));
  mH->setObjectName(QStringLiteral("mH"));
  connect(mH, &QAction::triggered, this, [this] { mH_Click(); });
}

// Creates the controls and gives them their design places. Hiding and enabling are left to
// restoreDesignState, and signals, apart from those of the print panel, to connectControls.
void Form24::buildControls() {
  QWidget* p = Panel3D1;
  Panel3D4 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("Panel3D4"),
                              QStringLiteral("Storage table"));
  design(Panel3D4, 120, 120, 10560, 5160);
  Grid1 = shared_ui::named(new platform::Grid(Panel3D4), QStringLiteral("Grid1"),
                           QStringLiteral("Storage table"));
  design(Grid1, 60, 60, 10440, 5040);
  Grid1->setCols(storage::kColumns);
  // One row more than the table has, for the headers in row 0, so that in the All view grid row
  // and table row carry the same number.
  Grid1->setRows(storage::kRows + 1);
  // Sorting by a header click would move grid rows away from their table rows, and commits would
  // then reach the wrong items.
  Grid1->setHeaderSort(false);
  Grid1->setExtendLastCol(false);
  Grid1->setKeyboardClick(true);  // its cells are entered by a click
  Grid1->setGridFont("MS Sans Serif", 8.25, false, false);

  // The category buttons in one row under the grid, in index order.
  for (int i = 0; i < 9; ++i) {
    // The button's index is also the index into StorageCategories and the number passed to
    // Command3D1_Click, so the two orders must stay the same.
    const auto& cat = storage::StorageCategories[static_cast<size_t>(i)];
    Command3D1[i] = shared_ui::control<QPushButton>(p, shared_ui::indexedName("Command3D1", i),
                                                    platform::fromCp1252(cat.caption));
    // A step of 1175 for buttons 1100 wide leaves gaps of 75. The ninth starts at 120 + 8 * 1175 =
    // 9520 and ends at 10620, inside the panel's 10800.
    design(Command3D1[i], 120 + i * 1175, 5360, 1100, 400);
  }

  Panel3D5 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("Panel3D5"),
                              QStringLiteral("Input Box panel"));
  design(Panel3D5, 120, 5860, 4600, 520);
  Label1 = shared_ui::control<QLabel>(Panel3D5, QStringLiteral("Label1"), QStringLiteral("Input Box:"));
  design(Label1, 100, 140, 1000, 255);
  Text1 = shared_ui::control<QLineEdit>(Panel3D5, QStringLiteral("Text1"), QStringLiteral("Input Box"));
  design(Text1, 1150, 100, 3300, 315);

  Panel3D6 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("Panel3D6"),
                              QStringLiteral("Number in Family panel"));
  // Starts 120 after the Input Box panel, which ends at 120 + 4600 = 4720.
  design(Panel3D6, 4840, 5860, 2700, 520);
  Label2 = shared_ui::control<QLabel>(Panel3D6, QStringLiteral("Label2"),
                                      QStringLiteral("Number in Family:"));
  design(Label2, 100, 140, 1700, 255);
  Text2 = shared_ui::control<QLineEdit>(Panel3D6, QStringLiteral("Text2"),
                                        QStringLiteral("Number in Family"));
  design(Text2, 1850, 100, 700, 315);

  // Holds the address of the member pointer, so that the loop below can store each new button in
  // its own member.
  struct ButtonSpec {
    QPushButton** member;
    const char* name;
    const char* caption;
  };
  // The order here is the order on screen from left to right, not that of the control numbers.
  const ButtonSpec row[] = {{&Command1, "Command1", "&Print"},
                            {&Command4, "Command4", "&Item Defaults"},
                            {&Command5, "Command5", "&Approx. Amts."},
                            {&Command6, "Command6", "&Save"},
                            {&Command2, "Command2", "E&xit"}};
  for (int i = 0; i < 5; ++i) {
    *row[i].member = shared_ui::control<QPushButton>(p, str(row[i].name), str(row[i].caption));
    // The fifth button starts at 240 + 4 * 2100 = 8640 and ends at 10540, still inside the panel.
    design(*row[i].member, 240 + i * 2100, 6560, 1900, 450);
  }

  MonthView1 = shared_ui::named(new platform::MonthView(p), QStringLiteral("MonthView1"),
                                QStringLiteral("Last action date"));
  // Takes today from the same function that Form_Load uses to set the calendar's value, so both
  // agree on the date.
  MonthView1->setTodaySource(&shared::dates::today);
  MonthView1->setMonthColumns(1);
  // One month at its own size, over the grid's right half.
  design(MonthView1, 10300 - MonthView1->widthTwips(), 900, MonthView1->widthTwips(),
         MonthView1->heightTwips());
  // Shown, what it lies over is out of the keys' reach.
  shared_ui::coverWhileInFront(MonthView1);

  // Hidden by restoreDesignState, like the Rollup menu, which buildMenus hides.
  Grid2 = shared_ui::named(new platform::Grid(p), QStringLiteral("Grid2"), QStringLiteral("Rollup table"));
  design(Grid2, 120, 120, 3000, 1500);

  // A hidden box that serves as the store of the normal box colour: entryOpen compares the Input
  // Box with it, and the LostFocus handlers copy from it. Removing it would break both.
  Text3 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text3"), QStringLiteral("Normal box colour"));
  design(Text3, 9000, 5900, 600, 315);
  // The same kind of store for the panel colour, read by Form_Load and printLoadSteps.
  Label4 = shared_ui::control<QLabel>(p, QStringLiteral("Label4"), QString(),
                                      QStringLiteral("Default panel colour"));
  design(Label4, 9700, 5900, 600, 315);
  sections::setBackColor(Text3, window_colors::kSystemWindow);
}

// Puts visibility and enabled states back to their starting values; the constructor calls it last,
// after the controls and menus are in place.
void Form24::restoreDesignState() {
  for (QWidget* w : std::initializer_list<QWidget*>{MonthView1, Text3, Label4, Grid2}) w->hide();
  CloseBackgroundSelector();
  Panel3D1->hide();  // shown by the activation
  mO->setEnabled(true);
  mE->setEnabled(true);
  mU->setEnabled(true);
  mOCop->setVisible(false);
  // Worked out from the stored function rather than set to true, so a reset does not offer Backup
  // and Restore without a utility behind them.
  mUB->setEnabled(static_cast<bool>(backupUtility_));
  mUR->setEnabled(static_cast<bool>(backupUtility_));
  Toolbar1->setVisible(true);
  StatusBar1->setPanelVisible(2, false);
}
