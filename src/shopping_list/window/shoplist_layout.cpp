// The window's controls at their design places, its menus, and the state
// every control starts from when the window is loaded.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/typing_rules.h"
#include "shared/ui/wrap_button.h"
#include "shared/window_colors.h"
#include "shopping_list/list/amount_keys.h"
#include "shopping_list/window/open1.h"
#include "shopping_list/window/shoplist.h"

using platform::CaptionPanel;

namespace {
// The design size of the content area, as the other sections have it.
constexpr int kPanelWidth = 10200;
// The main panel and both select screens are built with this size, so an open screen covers the
// main panel completely. Design places and sizes are in twips.
constexpr int kPanelHeight = 7350;

QString str(const char* text) { return QString::fromLatin1(text); }

// Captions of Command1(0..13).
constexpr const char* kCommandCaptions[14] = {
    "E&xit",
    "&Delete Item fm File",
    "&Add to Item Grid",
    "&Delete Item from Grid",
    "&Print",
    "&Save",
    "&Clear Grid",
    "&Quick Select",
    "&Recipe Select",
    "E&xit and Add All Checked Selections to Item Grid",
    "E&xit Without Adding Checked Selections to Item Grid",
    "E&xit and Add All Checked Selections to Item Grid",
    "E&xit and Add All Checked Selections And Amount Needed to Item Grid",
    "E&xit Without Adding Checked Selections to Item Grid"};

}  // namespace

// The order of the steps matters. The menus come first because buildFrame hands mO to the base
// class, and buildFrame comes before the panels that have Panel3D1 as their parent.
// connectControls needs the buttons, boxes and checks of every build step, and restoreDesignState
// sets the starting state once all of them exist.
Shoplist::Shoplist()
    : SectionWindow(sections::SectionId::Shoplist, "Shoplist") {
  buildMenus();
  buildFrame();
  buildEntry();
  buildAmountPanel();
  buildQuickSelect();
  buildRecipeSelect();
  buildCalendar();
  setUpColors();
  buildBackgroundSelector();
  buildPrintPanel();
  keepOwnColours();
  connectControls();
  restoreDesignState();

  addPopupControls({Panel3D2, Panel3D5, Panel3D6, Panel3D7, SSPanel1, SSPanel2, SSPanel3, SSPanel4, Label1,
                    SSFrame1, SSFrame2, SSFrame3, SSFrame4, SSFrame5});
  for (QCheckBox* c : SSCheck1) addPopupControls({c});
  for (QCheckBox* c : SSCheck2) addPopupControls({c});
  addPopupControls({SSPanel5, Label8});
  // An array element without a label is passed over.
  for (QLabel* l : Label2)
    if (l) addPopupControls({l});
  // Buttons that lie directly on the form are left out.
  for (QPushButton* b : Command1)
    if (b && b->parentWidget() != Form) addPopupControls({b});
  for (QPushButton* b : SSCommand1) addPopupControls({b});
  for (QPushButton* b : SSCommand2) addPopupControls({b});
  for (QPushButton* b : SSCommand3) addPopupControls({b});
  for (QRadioButton* o : SSOption1) addPopupControls({o});
  // The grid shows the options popup itself, from Grid1_MouseUp on the right button.
  addOwnMouseControls({Grid1});
}

Shoplist::~Shoplist() = default;

void Shoplist::buildMenus() {
  QMenuBar* bar = menuBar();
  mO = bar->addMenu(str("&Options"));
  mO->setObjectName(QStringLiteral("mO"));
  mOCB = mO->addMenu(str("Select Cook&book"));
  mOCB->setObjectName(QStringLiteral("mOCB"));
  // The items are numbered from 1 to match their captions, so index 0 is not filled and loops over
  // mOCB1 must start at 1. The ampersand before the number makes the digit the access key.
  for (int i = 1; i <= 8; ++i) {
    mOCB1[i] = shared_ui::menuItem(mOCB, shared_ui::indexedName("mOCB1", i), QStringLiteral("Cookbook #&%1").arg(i),
                                   [this, i] { mOCB1_Click(i); });
    mOCB1[i]->setCheckable(true);
  }
  shared_ui::menuSeparator(mO, "mO12");
  mON = shared_ui::menuItem(mO, "mON", "&New Shopping List", [this] { mON_Click(); });
  mOP = shared_ui::menuItem(mO, "mOP", "&Open an Existing List", [this] { mOP_Click(); });
  mODeLst = shared_ui::menuItem(mO, "mODeLst", "Delete an &Existing List", [this] { mODeLst_Click(); });
  shared_ui::menuSeparator(mO, "mO4");
  mOBC = shared_ui::menuItem(mO, "mOBC", "Grid &Background Selector", [this] { mOBC_Click(); });
  mOTC = shared_ui::menuItem(mO, "mOTC", "Grid &Text  Color", [this] { mOTC_Click(); });
  mOC = shared_ui::menuItem(mO, "mOC", "Panel &Color", [this] { mOC_Click(); });
  shared_ui::menuSeparator(mO, "mO1");
  mOSel = shared_ui::menuItem(mO, "mOSel", "&Quick Select");
  mOSel->setCheckable(true);
  // The check mark is the screen's state: the handler sets it.
  connect(mOSel, &QAction::triggered, this, [this](bool checked) {
    // Qt has already flipped a checkable action when triggered arrives. Flipping it back lets
    // mOSel_Click start from the mark as it was before the click.
    mOSel->setChecked(!checked);
    mOSel_Click();
  });
  mOR = shared_ui::menuItem(mO, "mOR", "&Recipe Select");
  mOR->setCheckable(true);
  connect(mOR, &QAction::triggered, this, [this](bool checked) {
    // Put back for the same reason as for mOSel: mOR_Click decides what the mark shows.
    mOR->setChecked(!checked);
    mOR_Click();
  });
  mODel = shared_ui::menuItem(mO, "mODel", "&Delete Item from Grid", [this] { mODel_Click(); });
  mOCl = shared_ui::menuItem(mO, "mOCl", "&Clear Grid", [this] { mOCl_Click(); });
  shared_ui::menuSeparator(mO, "mO3");
  mOW = shared_ui::menuItem(mO, "mOW", "Print &Worksheet");
  shared_ui::menuSeparator(mO, "mO5");
  mOCopy = shared_ui::menuItem(mO, "mOCopy", "Cop&y", [this] { mOCopy_Click(); });
  mOPrt = shared_ui::menuItem(mO, "mOPrt", "&Print");
  mOS = shared_ui::menuItem(mO, "mOS", "&Save", [this] { mOS_Click(); });
  shared_ui::menuSeparator(mO, "mO2");
  mOex = shared_ui::menuItem(mO, "mOex", "E&xit", [this] { mOex_Click(); });

  mE = bar->addMenu(str("&Edit"));
  mE->setObjectName(QStringLiteral("mE"));
  mECopy = shared_ui::menuItem(mE, "mECopy", "&Copy", [this] { mECopy_Click(); });
  mECopy->setEnabled(false);
  // Runs at each opening of the menu, before it is seen, so the state of Copy can be brought up to
  // date then.
  connect(mE, &QMenu::aboutToShow, this, [this] { mE_Click(); });

  mH = bar->addAction(str("&Help"));
  mH->setObjectName(QStringLiteral("mH"));
  // Help is an action on the bar itself and opens no menu, so it hides the calendar here, where
  // the Options menu does so through mO_Click.
  connect(mH, &QAction::triggered, this, [this] {
    HideCalendar();
    mH_Click();
  });
  connect(mO, &QMenu::aboutToShow, this, [this] { mO_Click(); });
}

void Shoplist::buildFrame() {
  Panel3D1 = shared_ui::named(new CaptionPanel(Form, QString()), QStringLiteral("Panel3D1"),
                              QStringLiteral("Shopping list"));
  design(Panel3D1, 900, 600, kPanelWidth, kPanelHeight);

  sections::SectionToolbars::Hooks hooks;
  // SSPanel80 is tested first because the toolbars are built before buildPrintPanel runs, and the
  // hook may be asked while the pointer is still null.
  hooks.printPanelVisible = [this] { return SSPanel80 && !SSPanel80->isHidden(); };
  // The order here is the order of the side buttons. Their numbers elsewhere count from 1: button
  // 7 is the seventh entry, mECopy_Click, and buttons 8 and 9 are the worksheet and print entries.
  // Moving an entry means changing those numbers in setListCommandsEnabled and restoreDesignState.
  hooks.sideCommands = {[this] { mON_Click(); },
                        [this] { mOP_Click(); },
                        [this] { mODeLst_Click(); },
                        [this] { mOBC_Click(); },
                        [this] { mOTC_Click(); },
                        [this] { mOC_Click(); },
                        [this] { mECopy_Click(); },
                        [this] { mOW_Click(); },
                        [this] { mOPrt_Click(); },
                        [this] {
                          HideCalendar();
                          mH_Click();
                        },
                        [this] { mOex_Click(); }};
  SectionWindow::buildFrame(Panel3D1, mO, hooks);
}

// Builds the left column of entry fields and commands and the grid at its right. Text1[0] is a
// separate box laid over Combo1, so the two share a place but not their text.
void Shoplist::buildEntry() {
  QWidget* p = Panel3D1;
  Panel3D2 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("Panel3D2"),
                              QStringLiteral("Item entry"));
  design(Panel3D2, 120, 120, 5300, 2280);
  // The item box lies over the remembered names' edit part; their drop-down
  // button shows at its right end.
  Combo1 = shared_ui::comboBox(Panel3D2, QStringLiteral("Combo1"), QStringLiteral("Remembered item names"), true);
  design(Combo1, 150, 240, 3300, 315);
  Text1[0] = shared_ui::control<QLineEdit>(Panel3D2, shared_ui::indexedName("Text1", 0),
                                           QStringLiteral("Grocery item"));
  // The same corner as Combo1 but 300 narrower, 3000 against 3300, which leaves the drop-down
  // button free.
  design(Text1[0], 150, 240, 3000, 315);
  // What is typed in the names' hidden text line would be lost unseen.
  shared_ui::coverWhileInFront(Text1[0]);
  {
    // The window's standard screen font, which the worksheet does not print in.
    QFont f = Text1[0]->font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    Text1[0]->setFont(f);
  }
  Label2[0] = shared_ui::control<QLabel>(Panel3D2, shared_ui::indexedName("Label2", 0),
                                         QStringLiteral("Item Grid Display:"));
  design(Label2[0], 3550, 150, 1700, 240);
  SSOption1[0] = shared_ui::control<platform::OptionButton>(
      Panel3D2, shared_ui::indexedName("SSOption1", 0), QStringLiteral("&As  Entered/Saved"));
  design(SSOption1[0], 3550, 420, 1700, 260);
  SSOption1[1] = shared_ui::control<platform::OptionButton>(
      Panel3D2, shared_ui::indexedName("SSOption1", 1), QStringLiteral("&Alphabetically"));
  design(SSOption1[1], 3550, 700, 1700, 260);
  Label2[3] = shared_ui::control<QLabel>(
      Panel3D2, shared_ui::indexedName("Label2", 3),
      QStringLiteral("The Amount Desired: Enter Amount (i.e. 1 Dozen, 2 Packages, etc.):"));
  Label2[3]->setWordWrap(true);
  design(Label2[3], 150, 1040, 5000, 450);
  Label2[4] = shared_ui::control<QLabel>(
      Panel3D2, shared_ui::indexedName("Label2", 4),
      QStringLiteral("The Projected Date For This Shopping Trip:  Please Select Desired Date:"));
  Label2[4]->setWordWrap(true);
  design(Label2[4], 150, 1620, 5000, 450);

  Panel3D6 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("Panel3D6"),
                              QStringLiteral("Item commands"));
  design(Panel3D6, 120, 2480, 5300, 1480);
  Text1[1] = shared_ui::control<QLineEdit>(Panel3D6, shared_ui::indexedName("Text1", 1),
                                           QStringLiteral("Amount"));
  design(Text1[1], 150, 160, 2400, 315);
  Text1[2] = shared_ui::control<QLineEdit>(Panel3D6, shared_ui::indexedName("Text1", 2),
                                           QStringLiteral("Trip date"));
  design(Text1[2], 150, 580, 2400, 315);
  // The item and its amount are stored as quoted items: a double quote would
  // end one early. A remembered name chosen in Combo1's text line becomes
  // the item, so that line takes what the item box takes.
  shared_ui::typing::install(Text1[0], shared_ui::typing::limitedTo(25, true));
  shared_ui::typing::install(Combo1->lineEdit(), shared_ui::typing::limitedTo(25, true));
  // The amount is held to 20 characters where the item may have 25, with the same rule for double
  // quotes.
  shared_ui::typing::install(Text1[1], shared_ui::typing::limitedTo(20, true));
  Text1[2]->setReadOnly(true);  // locked: the date comes from the calendar

  Panel3D7 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("Panel3D7"),
                              QStringLiteral("List commands"));
  design(Panel3D7, 120, 6740, 9960, 520);
  // Makes one command button with the caption of its index and the common height of 400. Indexes 9
  // to 13 belong to the select screens and are made in buildQuickSelect and buildRecipeSelect, so
  // Command1 is complete only after those have run.
  auto command = [this](int index, QWidget* parent, int left, int top, int width) {
    Command1[index] = shared_ui::control<QPushButton>(parent, shared_ui::indexedName("Command1", index),
                                                      str(kCommandCaptions[index]));
    design(Command1[index], left, top, width, 400);
  };
  command(2, Panel3D6, 2700, 120, 2450);
  command(1, Panel3D6, 2700, 560, 2450);
  command(7, Panel3D6, 150, 1000, 2400);
  command(8, Panel3D6, 2700, 1000, 2450);
  // The bottom row steps by 1960, a width of 1800 and a gap of 160. The last button starts at 7900
  // and is 2000 wide, so it ends at 9900 within the panel's 9960.
  command(0, Panel3D7, 60, 60, 1800);
  command(6, Panel3D7, 2020, 60, 1800);
  command(5, Panel3D7, 3980, 60, 1800);
  command(4, Panel3D7, 5940, 60, 1800);
  command(3, Panel3D7, 7900, 60, 2000);

  Panel3D5 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("Panel3D5"),
                              QStringLiteral("Item grid"));
  design(Panel3D5, 5550, 120, 4530, 6540);
  Grid1 = shared_ui::named(new platform::Grid(Panel3D5), QStringLiteral("Grid1"),
                           QStringLiteral("Grocery items"));
  // Leaves a margin of 60 on every side: 4530 - 120 = 4410 wide and 6540 - 120 = 6420 high.
  design(Grid1, 60, 60, 4410, 6420);
  Grid1->setKeyboardClick(true);  // its cells are entered by a click

  // Label3 and Text2 serve only as colour samples and are hidden by restoreDesignState. Form_Load
  // reads their back colours for the panels and the entry boxes, so removing them would take away
  // the source of those colours.
  Label3 = shared_ui::control<QLabel>(p, QStringLiteral("Label3"), QString());
  design(Label3, 0, 0, 100, 100);
  Text2 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text2"), QStringLiteral("Entry colour sample"));
  design(Text2, 0, 0, 100, 100);
}

void Shoplist::buildAmountPanel() {
  SSPanel2 = shared_ui::named(new CaptionPanel(Panel3D1, QString()), QStringLiteral("SSPanel2"),
                              QStringLiteral("Amount Entry Panel"));
  design(SSPanel2, 120, 4040, 5300, 2660);
  Label1 = shared_ui::control<QLabel>(SSPanel2, QStringLiteral("Label1"), QStringLiteral("Amount Entry Panel"));
  Label1->setAlignment(Qt::AlignCenter);
  design(Label1, 100, 60, 5100, 255);
  SSPanel3 = shared_ui::named(new CaptionPanel(SSPanel2, QString()), QStringLiteral("SSPanel3"),
                              QStringLiteral("Amount keys"));
  design(SSPanel3, 100, 360, 5100, 1780);
  for (int i = 0; i < 10; ++i) {
    SSCommand2[i] = shared_ui::control<QPushButton>(SSPanel3, shared_ui::indexedName("SSCommand2", i),
                                                    QStringLiteral("&%1").arg(i));
    // Ten keys in one row: the last starts at 60 + 9 * 500 = 4560 and ends at 5040, inside the
    // panel's 5100.
    design(SSCommand2[i], 60 + i * 500, 40, 480, 400);
  }
  // connectControls wires fourteen of these keys by index, so kMeasureKeys must not fall below 14.
  for (int k = 0; k < shopping_list::kMeasureKeys; ++k) {
    SSCommand3[k] = shared_ui::control<QPushButton>(SSPanel3, shared_ui::indexedName("SSCommand3", k),
                                                    str(shopping_list::measureCaption(k)));
    // Five keys to a row. Key 7 is in column 7 % 5 = 2 and row 7 / 5 = 1, which puts it at left
    // 2060 and top 900.
    design(SSCommand3[k], 60 + (k % 5) * 1000, 480 + (k / 5) * 420, 980, 400);
  }
  SSPanel4 = shared_ui::named(new CaptionPanel(SSPanel2, QString()), QStringLiteral("SSPanel4"),
                              QStringLiteral("Amount keys cover"));
  // The same place and size as SSPanel3. Showing it hides the keys and hiding it frees them, so
  // the two must be moved or resized together.
  design(SSPanel4, 100, 360, 5100, 1780);
  // A cover over the keys alone: the list beside it is worked meanwhile.
  shared_ui::coverWhileShown(SSPanel4);
  // Without a filled background the keys beneath would show through the cover.
  SSPanel4->setAutoFillBackground(true);
  SSCommand1[0] = shared_ui::control<QPushButton>(SSPanel2, shared_ui::indexedName("SSCommand1", 0),
                                                  QStringLiteral("Enter Amount on Item Grid"));
  design(SSCommand1[0], 100, 2180, 2500, 420);
  SSCommand1[1] = shared_ui::control<QPushButton>(SSPanel2, shared_ui::indexedName("SSCommand1", 1),
                                                  QStringLiteral("Clear The Amount"));
  design(SSCommand1[1], 2700, 2180, 2500, 420);
}

void Shoplist::buildQuickSelect() {
  SSPanel1 = shared_ui::named(new CaptionPanel(Form, QStringLiteral("Quick Select Screen")),
                              QStringLiteral("SSPanel1"));
  design(SSPanel1, 900, 600, kPanelWidth, kPanelHeight);
  shared_ui::coverWhileShown(SSPanel1, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  // A name's position here is the index of its check box, and the frames below cut the list by
  // index ranges. Adding or moving a name therefore means changing the ranges, the array size of
  // 90 and the loops over SSCheck1.
  static const char* const kItems[90] = {
      "1% Milk", "2% Milk", "Butter", "Cheese", "Cottage Cheese", "Cream", "Cream Cheese", "Evap. Milk",
      "Ice Cream", "Margarine", "Milk", "Sherbet", "Skim Milk", "Whole Milk", "Yogurt",
      "Bacon", "Chicken", "Dry Beans", "Eggs", "Fish", "Ham", "Hamburger", "Hot Dogs", "Lentils",
      "Lunch Meat", "Pork", "Roast", "Sausage", "Steak", "Tuna Fish",
      "Apples", "Applesauce", "Apricots", "Avocados", "Bananas", "Broccoli", "Cabbage", "Carrots",
      "Celery", "Corn", "Cucumbers", "Green Beans", "Lemons", "Lettuce", "Olives", "Onions", "Oranges",
      "Peaches", "Pears", "Peas", "Peppers", "Pineapple", "Plums", "Potatoes", "Pumpkin", "Raisins",
      "Squash", "Strawberries", "Tomatoes", "Zucchini",
      "Bread", "Cereal", "Flour", "Grain Crackers", "Macaroni", "Noodles", "Oatmeal", "Oats",
      "Wheat Bread",
      "Baking Powder", "Baking Soda", "Bisquick", "Catsup", "Chips", "Cooking Oil", "Dry Yeast", "Honey",
      "Jam", "Jello", "Jelly", "Juice", "Marshmallows", "Peanut Butter", "Pepper", "Popcorn",
      "Salad Dressing", "Salt", "Shortening", "Soda Pop", "Vinegar"};
  // One line of the layout table. member points at the class's own frame pointer, so the loop can
  // store each new group box in its field; first and last are both included.
  struct FrameSpec {
    QGroupBox** member;
    const char* name;
    const char* caption;
    int first, last;  // check box indexes
    int left, top, width, height, rowsPerColumn;
  };
  // The height of one check box row. A frame of fifteen rows is 15 * 240 + 360 = 3960 high; from
  // top 420 it ends at 4380, just above the last frame at 4440.
  constexpr int kRow = 240;
  const FrameSpec frames[] = {
      {&SSFrame2, "SSFrame2", "Dairy Products", 0, 14, 150, 420, 1900, 15 * kRow + 360, 15},
      // Wide enough for its caption; the two-column frame beside it gives the room.
      {&SSFrame3, "SSFrame3", "Poultry, Fish, Meat Products", 15, 29, 2100, 420, 2150, 15 * kRow + 360, 15},
      {&SSFrame4, "SSFrame4", "Fruits and Vegetables", 30, 59, 4300, 420, 3450, 15 * kRow + 360, 15},
      {&SSFrame5, "SSFrame5", "Breads and Cereals", 60, 68, 7800, 420, 2250, 9 * kRow + 360, 9},
      {&SSFrame1, "SSFrame1", "Miscellaneous", 69, 89, 150, 4440, 9900, 6 * kRow + 360, 6},
  };
  for (const auto& f : frames) {
    *f.member = shared_ui::control<QGroupBox>(SSPanel1, str(f.name), str(f.caption));
    (*f.member)->setAutoFillBackground(true);
    design(*f.member, f.left, f.top, f.width, f.height);
    // The whole-number division rounds down, so 1 is added for the first column. Indexes 69 to 89
    // with 6 rows give 20 / 6 + 1 = 4 columns, and 30 to 59 with 15 rows give 29 / 15 + 1 = 2.
    const int columns = (f.last - f.first) / f.rowsPerColumn + 1;
    const int columnWidth = (f.width - 120) / columns;
    for (int i = f.first; i <= f.last; ++i) {
      const int k = i - f.first;
      SSCheck1[i] = shared_ui::control<platform::CheckBox>(
          *f.member, shared_ui::indexedName("SSCheck1", i), str(kItems[i]));
      // Fills a column downwards before starting the next. Check box 45 in the frame that starts
      // at 30 has k = 15: column 1, row 0, with a column width of (3450 - 120) / 2 = 1665, so it
      // stands at left 1765 and top 260.
      design(SSCheck1[i], 100 + (k / f.rowsPerColumn) * columnWidth, 260 + (k % f.rowsPerColumn) * kRow,
             columnWidth - 40, kRow);
    }
  }
  for (int i : {9, 10}) {
    Command1[i] = shared_ui::control<QPushButton>(SSPanel1, shared_ui::indexedName("Command1", i),
                                                  str(kCommandCaptions[i]));
    // Two buttons of 4650 side by side: the first ends at 4950, and the second starts 300 further
    // on and ends at 9900.
    design(Command1[i], i == 9 ? 300 : 5250, 6440, 4650, 480);
  }
}

// Builds the recipe screen in the same place as the quick select screen. Its two lists and the
// ingredient checks start empty; restoreDesignState clears them and hides the check boxes.
void Shoplist::buildRecipeSelect() {
  SSPanel5 = shared_ui::named(new CaptionPanel(Form, QStringLiteral("Recipe Select Screen")),
                              QStringLiteral("SSPanel5"));
  design(SSPanel5, 900, 600, kPanelWidth, kPanelHeight);
  shared_ui::coverWhileShown(SSPanel5, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  Label2[1] = shared_ui::control<QLabel>(SSPanel5, shared_ui::indexedName("Label2", 1), QStringLiteral("Type:"));
  design(Label2[1], 300, 520, 700, 255);
  // The last argument is false, where Combo1 has true: nothing can be typed here and the user
  // picks from the list.
  Combo2 = shared_ui::comboBox(SSPanel5, QStringLiteral("Combo2"), QStringLiteral("Recipe type"), false);
  design(Combo2, 1000, 480, 3300, 315);
  // These must match the widths given to design for Combo2 and Combo3. Form_Activate works out the
  // stretched widths from them, so changing one place alone would make the box jump at activation.
  combo2DesignWidth_ = 3300;
  combo3DesignWidth_ = 4600;
  formDesignWidth_ = kDesignWidth;
  Label2[2] = shared_ui::control<QLabel>(SSPanel5, shared_ui::indexedName("Label2", 2), QStringLiteral("Recipe:"));
  design(Label2[2], 4500, 520, 800, 255);
  Combo3 = shared_ui::comboBox(SSPanel5, QStringLiteral("Combo3"), QStringLiteral("Recipe"), false);
  design(Combo3, 5300, 480, 4600, 315);
  Label8 = shared_ui::control<QLabel>(SSPanel5, QStringLiteral("Label8"), QString());
  design(Label8, 1000, 1000, 6000, 255);
  // The captions stay empty until a recipe fills them, so each box has a numbered accessible name
  // instead. The last of the 20 rows ends at 1300 + 20 * 240 = 6100, above the buttons at 6300.
  for (int i = 0; i < 20; ++i) {
    SSCheck2[i] = shared_ui::control<platform::CheckBox>(
        SSPanel5, shared_ui::indexedName("SSCheck2", i), QString(),
        QStringLiteral("Ingredient %1").arg(i + 1));
    design(SSCheck2[i], 1000, 1300 + i * 240, 8000, 240);
  }
  for (int i : {11, 12, 13}) {
    Command1[i] = shared_ui::control<shared_ui::WrapButton>(SSPanel5, shared_ui::indexedName("Command1", i),
                                                            str(kCommandCaptions[i]));
    // A step of 3320 leaves 70 between buttons of 3250: they start at 150, 3470 and 6790, and the
    // last one ends at 10040 within the 10200 of the screen.
    design(Command1[i], 150 + (i - 11) * 3320, 6300, 3250, 800);
  }
}

// Walks the controls that exist under the form, so it has to run after the build steps. Text2 is
// one of the line edits, so it gets the system window colour here before Form_Load reads it as the
// entry colour.
void Shoplist::keepOwnColours() {
  // A control keeps its own colours when its panel is recoloured.
  for (QWidget* w : Form->findChildren<QWidget*>()) {
    // Radio buttons are left out and so take the colour of their panel; the other buttons, check
    // boxes among them, keep the desktop's.
    if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QRadioButton*>(w))
      sections::keepDesktopColours(w, {QPalette::Button, QPalette::ButtonText});
    else if (qobject_cast<QLineEdit*>(w))
      sections::setBackColor(w, window_colors::kSystemWindow);
  }
}

// Sets the starting state without asking anything and without touching the list itself. The
// constructor calls it after connectControls, so changes made here can already reach connected
// handlers such as Text1_Change.
void Shoplist::restoreDesignState() {
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, Text2, SSPanel1, SSPanel5, Label8})
    w->hide();
  for (QCheckBox* c : SSCheck2) {
    c->setText(QString());
    c->setChecked(false);
    c->hide();
  }
  Combo2->clear();
  Combo3->clear();
  mOR->setChecked(false);
  // The two adding buttons start disabled, since no ingredient can be checked yet; button 13,
  // which leaves without adding, stays usable.
  for (int i : {11, 12}) Command1[i]->setEnabled(false);
  // Combo1 lies in the same place, so the item box has to be brought to the front to be seen and
  // typed in.
  Text1[0]->raise();
  Combo1->clear();
  mOSel->setChecked(false);
  Command1[9]->setEnabled(false);
  HideCalendar();
  Panel3D1->hide();  // shown by the activation
  // The amount keys start covered; Grid1_Click uncovers them once an item's amount is picked.
  SSPanel4->show();
  SSPanel4->raise();
  Label1->setText(QStringLiteral("Amount Entry Panel"));
  for (QLineEdit* t : Text1) t->clear();
  mO->setEnabled(true);
  mE->setEnabled(true);
  mOCB->setEnabled(false);
  for (int i = 1; i <= 8; ++i) mOCB1[i]->setChecked(false);
  mECopy->setEnabled(false);
  for (QAction* a : {mOSel, mOR, mON, mOP, mODeLst, mOBC, mOTC, mOC, mOW, mOPrt, mOCopy})
    a->setEnabled(true);
  CloseBackgroundSelector();
  Command16(2)->setEnabled(false);
  Command1[1]->setEnabled(false);
  Command1[4]->setEnabled(true);
  // Button 7 is the side toolbar's Copy, which setListCommandsEnabled switches on when the list
  // has something to copy.
  toolbars().setSideButtonEnabled(7, false);
  for (int b : {8, 9}) toolbars().setSideButtonEnabled(b, true);
  restorePrintDesignState();
  mOCopy->setVisible(false);
  // The menu item and button 3 do the same work, so they are switched together here as in
  // Grid1_Click and Grid1_GotFocus.
  mODel->setEnabled(false);
  Command1[3]->setEnabled(false);
  // Comes after the boxes are cleared: emptying a filled item box runs Text1_Change, which enables
  // this button.
  Command1[2]->setEnabled(false);
  // Checks the button without running SSOption1_Click, so the grid is not refilled here; Form_Load
  // sets GridDisplayOrder to the matching 0.
  SSOption1[0]->setChecked(true);
  Toolbar1->setVisible(true);
  StatusBar1->setPanelVisible(2, false);
}
