// The window's controls at their design places, its menus, and the state
// every control starts from when the window is loaded.
#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "recipe_card/amount_rules.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/window/form5.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/named_controls.h"
#include "shared/ui/panel_holds.h"
#include "shared/ui/typing_rules.h"
#include "shared/window_colors.h"

using platform::CaptionPanel;

namespace {
// The design size of the content area: the main screen's smaller display
// without its menu bar. The elastic layout stretches from it.
// The card panel; the search panels take its size and place.
constexpr int kCardWidth = 9660;
// Shared by the card and both search panels, so a change here resizes them together. The height of
// Combo2 is also taken from it: 7185 * 5 / 100 gives 359 in whole numbers.
constexpr int kCardHeight = 7185;

// Reads the bytes as Latin-1, which is enough for the captions in this source. The recipe types
// are Windows-1252 text and go through fromCp1252 instead, because the two encodings differ
// between 0x80 and 0x9F.
QString str(const char* text) { return QString::fromLatin1(text); }

}  // namespace

// Builds the window once, in an order the steps depend on. The menus come before the frame, which
// takes mO; the frame makes Panel3D1, the parent of the card's controls; and the overlays are
// children of that same card. Colours, hooks and the starting state follow when the controls are
// there to receive them.
Form5::Form5()
    : SectionWindow(sections::SectionId::Form5, "Form5") {
  buildMenus();
  buildFrame();
  buildCard();
  buildCardOverlays();
  buildSearchPanels();
  buildPrintPanel();
  connectSpellingCommands();
  setUpColors();
  // Must follow the build steps: it walks the children Form has at this moment, and a control
  // added later would not get its colours from it.
  keepOwnColours();
  setUpTools();

  // The card knows nothing of the window and reports a change through this hook. startCardAfresh
  // replaces the whole card object but carries the hooks over, so setting it once here is enough.
  card_.hooks.changed = [this] { ShowCardState(); };
  connectSearchPanels();
  connectCard();
  // Comes last among the set-up steps because it hides, enables and fills controls from the card,
  // overlay, search and print steps, and ends by showing the fresh card in them.
  restoreDesignState();

  // The right button opens the popup over these; the grids raise their own.
  addPopupControls({SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel7, Command1, Command2,
                    Command3, Command4, Command5, Command6, Command7, Command8, Command9, Command10,
                    Command13, Command14, Command15, Command16, Command17, Label20, Label21,
                    Label24, Label25, Label32});
  // Label1 is filled by three different steps: 0 to 11 and 16 to 18 on the card, 13 to 15 in the
  // calculator, 12 in the recipe search. A null entry is passed over, so the array may have gaps.
  for (QLabel* l : Label1)
    if (l) addPopupControls({l});
  addOwnMouseControls({Grid1, Grid2});
}


// findChildren goes down through the nested panels too, so one pass reaches the buttons and boxes
// inside the overlays and search panels. Labels and panels match neither test and are left as they
// are, which lets them follow a change of panel colour.
void Form5::keepOwnColours() {
  // A control keeps its own colours when its panel is recoloured: buttons
  // their face, entry boxes and lists their window colour.
  for (QWidget* w : Form->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(w)) {
      sections::keepDesktopColours(w, {QPalette::Button, QPalette::ButtonText});
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
               qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QListWidget*>(w)) {
      sections::setBackColor(w, window_colors::kSystemWindow);
    }
  }
}

// Makes the menu bar and keeps the actions in members, since other methods enable, hide or trigger
// them by pointer. Items given a lambda run their handler from here on; those without one are only
// created and need their connection made elsewhere. The separators mO1 to mO4 and mO8 are kept
// because restoreDesignState sets their visibility; mO5 and mO6 need no member.
void Form5::buildMenus() {
  QMenuBar* bar = menuBar();
  mO = bar->addMenu(str("&Options"));
  mO->setObjectName(QStringLiteral("mO"));
  mOCr = shared_ui::menuItem(mO, "mOCr", "&Create Recipe");
  mOV = shared_ui::menuItem(mO, "mOV", "&View Recipe");
  mO1 = shared_ui::menuSeparator(mO, "mO1");
  mOMo = shared_ui::menuItem(mO, "mOMo", "&Modify Recipe");
  mODel = shared_ui::menuItem(mO, "mODel", "&Delete Recipe");
  mO2 = shared_ui::menuSeparator(mO, "mO2");
  mOCal = shared_ui::menuItem(mO, "mOCal", "C&alculate Amounts");
  mO3 = shared_ui::menuSeparator(mO, "mO3");
  mOP = shared_ui::menuItem(mO, "mOP", "&Print");
  mO4 = shared_ui::menuSeparator(mO, "mO4");
  mOSa = shared_ui::menuItem(mO, "mOSa", "&Save");
  mO8 = shared_ui::menuSeparator(mO, "mO8");
  mOChange = shared_ui::menuItem(mO, "mOChange", "Change Recipe &Name");
  mOSpell = shared_ui::menuItem(mO, "mOSpell", "Spelling Chec&k");
  mOsr = shared_ui::menuItem(mO, "mOsr", "Searc&h");
  // Being checkable, it flips its mark whenever it is triggered, and that includes the side
  // toolbar, which calls trigger() on it. restoreDesignState clears the mark for a fresh start.
  mOsr->setCheckable(true);
  mOW = shared_ui::menuItem(mO, "mOW", "Print &Worksheet");
  mOIm = shared_ui::menuItem(mO, "mOIm", "&Import Recipe");
  mOex = shared_ui::menuItem(mO, "mOex", "&Export Recipe");
  shared_ui::menuSeparator(mO, "mO5");
  mOC = shared_ui::menuItem(mO, "mOC", "Panel C&olor", [this] { mOC_Click(); });
  mOCB = mO->addMenu(str("Select Cook&book"));
  mOCB->setObjectName(QStringLiteral("mOCB"));
  // Numbered from 1 so that HINFO1::CurrentCookbook can index mOCB1 directly, as Form_Load does;
  // element 0 gets no item. The lambda copies i, so each item keeps its own number: the third one
  // calls mOCB1_Click(3). The & before the digit makes that digit the item's key.
  for (int i = 1; i <= 8; ++i) {
    // The mark is the cookbook in use: a choice that is cancelled or fails keeps it.
    mOCB1[i] = shared_ui::markedMenuItem(mOCB, shared_ui::indexedName("mOCB1", i),
                                         QStringLiteral("Cookbook #&%1").arg(i), [this, i] { mOCB1_Click(i); });
  }
  mOCBTle = shared_ui::menuItem(mO, "mOCBTle", "Cookbook &Titles", [this] { mOCBTle_Click(); });
  // Normally hidden. popupOpening shows it when the popup was raised with PopupKind 2 and mOCo1 is
  // enabled, and popupClosed hides it again, so it does not stay behind in the ordinary Options
  // menu.
  mOCopy = shared_ui::menuItem(mO, "mOCopy", "Cop&y");
  shared_ui::menuSeparator(mO, "mO6");
  mOe = shared_ui::menuItem(mO, "mOe", "E&xit", [this] { mOe_Click(); });

  mEdit = bar->addMenu(str("&Edit"));
  mEdit->setObjectName(QStringLiteral("mEdit"));
  mOCo1 = shared_ui::menuItem(mEdit, "mOCo1", "&Copy");

  mU = bar->addMenu(str("&Utilities"));
  mU->setObjectName(QStringLiteral("mU"));
  mUB = shared_ui::menuItem(mU, "mUB", "&Backup Recipes to Disk", [this] { mUB_Click(); });
  mUR = shared_ui::menuItem(mU, "mUR", "&Restore Recipes from Disk", [this] { mUR_Click(); });

  // An action placed straight on the bar, not a menu: choosing it runs Help at once, with nothing
  // to open.
  mH = bar->addAction(str("&Help"));
  mH->setObjectName(QStringLiteral("mH"));

  connect(mH, &QAction::triggered, this, [this] { mH_Click(); });
  // aboutToShow is emitted before the menu is drawn, so whatever mU_Click sets on the items is
  // already in place when the user sees them. restoreDesignState leaves mUB and mUR disabled until
  // then.
  connect(mU, &QMenu::aboutToShow, this, [this] { mU_Click(); });
}

// Makes the card panel first, because the section's common frame is built around it, and collects
// the hooks the toolbars call back through. mO must already exist.
void Form5::buildFrame() {
  Panel3D1 = shared_ui::named(new CaptionPanel(Form, QString()), QStringLiteral("Panel3D1"),
                   QStringLiteral("Recipe card"));
  design(Panel3D1, 1170, 600, kCardWidth, kCardHeight);

  sections::SectionToolbars::Hooks hooks;
  // The pointer is tested first because the hook is handed out before the print panel is built.
  // isHidden reports the panel's own hidden state, so the answer stays right even while the window
  // as a whole is not on screen, where isVisible would say false.
  hooks.printPanelVisible = [this] { return SSPanel80 && !SSPanel80->isHidden(); };
  // The side toolbar's commands of later concerns run through their menu
  // items, so each lands on the handler its menu item has.
  hooks.sideCommands = {
      [this] { mOC_Click(); },    [this] { mOsr->trigger(); }, [this] { mODel->trigger(); },
      [this] { mOCopy->trigger(); }, [this] { mOP->trigger(); }, [this] { mOW->trigger(); },
      [this] { mH_Click(); },     [this] { mOe_Click(); }};
  // The order of sideCommands is the order of the side buttons. Copy is the fourth entry, and
  // popupOpening and popupClosed address it as button 4, so an entry put in before it would make
  // them switch the wrong button.
  SectionWindow::buildFrame(Panel3D1, mO, hooks);
}

// Lays out the card from fixed design coordinates relative to Panel3D1. Qt stacks a newer child
// above its older siblings, so the pick lists and SSPanel3, created after the entry boxes, open on
// top of them. Moving their creation earlier would put them underneath.
void Form5::buildCard() {
  QWidget* p = Panel3D1;

  // The position in this table is the index in Label1. Entries 12 to 15 keep 16 to 18 at their
  // numbers; the labels with those four indexes are created, with their text, where their own
  // panels are built.
  static const char* const kCaptions[19] = {
      "Recipe:", "Yields:", "  Serving Information:", "Amount", "Type", "Ingredient", "Degrees",
      "Oven Temperature:", "Cooking Time:", "   Cooking Information:", "   Directions:",
      "    Ingredients:", "Enter Search Word(s):", "Current Yield Is:", "Change Yield To:",
      "Note: Unless you save the Recipe after making these changes the Amount and Yield "
      "Information will remain the same as originally displayed, the next time you view this "
      "Recipe.",
      "Amount", "Type", "Ingredient"};
  // Captions of the card itself; the others go to their panels below.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18})
    Label1[i] = shared_ui::control<QLabel>(p, shared_ui::indexedName("Label1", i), str(kCaptions[i]));

  Label25 = shared_ui::control<QLabel>(p, QStringLiteral("Label25"), QStringLiteral("Type:"));
  design(Label25, 120, 200, 520, 255);
  Combo1 = shared_ui::comboBox(p, QStringLiteral("Combo1"), QStringLiteral("Recipe type"), true);
  design(Combo1, 640, 160, 2760, 315);
  SSPanel4 = shared_ui::named(new CaptionPanel(p, QStringLiteral("Recipe Files"), CaptionPanel::Place::Middle),
                   QStringLiteral("SSPanel4"));
  // The caption of SSPanel4 also serves as state: popupOpening enables mOChange only while it
  // reads exactly "View Recipe" and Combo2 has text. Rewording that caption elsewhere would
  // silently disable the command.
  SSPanel4->setFrameShadow(QFrame::Sunken);
  design(SSPanel4, 3520, 130, 1900, 375);
  design(Label1[0], 5560, 200, 600, 255);
  Text8 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text8"), QStringLiteral("Recipe name"));
  // The name box and the recipe picker closed over it are one text line of
  // the same face, so the one in front covers the other exactly.
  design(Text8, 6160, 160, 3300, 315, shared_ui::ElasticLayout::Height::Own);
  Combo2 = shared_ui::named(new platform::SimpleCombo(p), QStringLiteral("Combo2"),
                 QStringLiteral("Recipe picker"));
  // With a height of 359 the picker ends at 160 + 359 = 519, one unit above SSPanel3, which starts
  // at 520. placePanels later gives it the left, top and width of Text8 but keeps its height.
  design(Combo2, 6160, 160, 3300, kCardHeight * 5 / 100);
  // The one behind takes no keys: they would go where nobody sees them.
  shared_ui::coverWhileInFront(Text8);
  shared_ui::coverWhileInFront(Combo2);

  SSPanel1 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("SSPanel1"),
                   QStringLiteral("Recipe commands"));
  design(SSPanel1, 120, 620, 9420, 450);
  // member points at the window's own button pointer, so the loop below can both create the button
  // and store it in its field. Without the extra level only a local copy would be set.
  struct ButtonSpec {
    QPushButton** member;
    const char* name;
    const char* caption;
    int left, width;
  };
  const ButtonSpec row[] = {{&Command16, "Command16", "S&earch", 0, 730},
                            {&Command1, "Command1", "&Create", 745, 1000},
                            {&Command2, "Command2", "&View", 1775, 1000},
                            {&Command5, "Command5", "&Modify", 2790, 1000},
                            {&Command4, "Command4", "&Delete", 3815, 1000},
                            {&Command8, "Command8", "C&alculate", 4830, 1000},
                            {&Command7, "Command7", "&Print", 5845, 700},
                            {&Command6, "Command6", "&Save", 6575, 700},
                            {&Command25, "Command25", "S&pelling Check", 7290, 1260},
                            {&Command3, "Command3", "E&xit", 8575, 560}};
  for (const auto& b : row) {
    *b.member = shared_ui::control<QPushButton>(SSPanel1, str(b.name), str(b.caption));
    // The table's lefts are relative to SSPanel1 and shifted by 20 for its border. The last
    // button, Command3, runs from 8575 + 20 = 8595 to 9155, inside the panel's 9420.
    design(*b.member, b.left + 20, 17, b.width, 408);
  }

  design(Label1[11], 120, 1130, 2400, 255);
  // Lines 1-10 in the left column, 11-20 in the right.
  constexpr int kColumnLeft[2] = {120, 4860};
  // Ten lines of 285 from 1640 end at 1640 + 2850 = 4490, which leaves 70 before the Directions
  // heading at 4560. A taller line or an eleventh row would run into it.
  constexpr int kLineTop = 1640, kLineHeight = 285;
  for (int c = 0; c < 2; ++c) {
    const int left = kColumnLeft[c];
    // The three headings of a column sit side by side in Label1, so the first index is enough: 3,
    // 4, 5 on the left and 16, 17, 18 on the right.
    const int header = c == 0 ? 3 : 16;
    // Each heading ends where the next begins.
    design(Label1[header], left, 1390, 630, 240);
    design(Label1[header + 1], left + 630, 1390, 1000, 240);
    design(Label1[header + 2], left + 1660, 1390, 2000, 240);
    for (int r = 0; r < 10; ++r) {
      // One index ties together the three boxes of an ingredient line, and code that walks the
      // lines counts 0 to 19. For c = 1 and r = 4 it is 14: the boxes stand at top 1640 + 4 * 285
      // = 2780 in the right column, and their spoken names say 15, since people count from 1.
      const int i = c * 10 + r;
      const int top = kLineTop + r * kLineHeight;
      Text1[i] = shared_ui::control<QLineEdit>(p, shared_ui::indexedName("Text1", i), QStringLiteral("Amount %1").arg(i + 1));
      design(Text1[i], left, top, 600, kLineHeight);
      Text4[i] = shared_ui::control<QLineEdit>(p, shared_ui::indexedName("Text4", i), QStringLiteral("Measure %1").arg(i + 1));
      design(Text4[i], left + 630, top, 1000, kLineHeight);
      Text5[i] = shared_ui::control<QLineEdit>(p, shared_ui::indexedName("Text5", i), QStringLiteral("Ingredient %1").arg(i + 1));
      // The left column ends at 120 + 1660 + 2900 = 4680, which leaves a gap of 180 before the
      // right one. The right column ends at 4860 + 1660 + 2990 = 9510, the same edge as Text7 and
      // Combo4 below it.
      design(Text5[i], left + 1660, top, c == 0 ? 2900 : 2990, kLineHeight);
    }
  }

  design(Label1[10], 120, 4560, 2000, 255);
  Text2 = shared_ui::named(new QPlainTextEdit(p), QStringLiteral("Text2"), QStringLiteral("Directions"));
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab leaves the directions, as it leaves every box.
  Text2->setTabChangesFocus(true);
  design(Text2, 120, 4830, 5700, 1920);
  Label12 = shared_ui::control<QLabel>(p, QStringLiteral("Label12"), QStringLiteral("Length (Max. = 1000) :"));
  design(Label12, 120, 6810, 2000, 255);
  Label13 = shared_ui::control<QLabel>(p, QStringLiteral("Label13"), QString());
  // The label's text is only a number, so the description tells a screen reader what is being
  // counted. restoreDesignState starts it at 0.
  Label13->setAccessibleDescription(QStringLiteral("Directions length"));
  design(Label13, 2150, 6810, 800, 255);

  design(Label1[9], 6000, 4560, 3400, 255);
  design(Label1[7], 6000, 4890, 1620, 255);
  Text3 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text3"), QStringLiteral("Oven temperature"));
  design(Text3, 7650, 4850, 650, 315);
  design(Label1[6], 8360, 4890, 900, 255);
  design(Label1[8], 6000, 5270, 1620, 255);
  Text7 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text7"), QStringLiteral("Cooking time"));
  design(Text7, 7650, 5230, 1860, 315);
  design(Label1[2], 6000, 5780, 3400, 255);
  design(Label1[1], 6000, 6150, 700, 255);
  Text6 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text6"), QStringLiteral("Yield"));
  design(Text6, 6720, 6110, 700, 315);
  Combo4 = shared_ui::comboBox(p, QStringLiteral("Combo4"), QStringLiteral("Yield unit"), true);
  design(Combo4, 7480, 6110, 2030, 315);

  // The pick lists stand beside the box of the current line when shown.
  Combo3 = shared_ui::comboBox(p, QStringLiteral("Combo3"), QStringLiteral("Amount pick list"), false);
  design(Combo3, 120, 1640, 875, 315);
  Combo5 = shared_ui::comboBox(p, QStringLiteral("Combo5"), QStringLiteral("Measure pick list"), false);
  // This is the first line's measure box: 120 + 630 = 750 across, 1640 down. Combo6 has the same
  // place, since one holds the singular and the other the plural names, and restoreDesignState
  // hides both.
  design(Combo5, 750, 1640, 1275, 315);
  Combo6 = shared_ui::comboBox(p, QStringLiteral("Combo6"), QStringLiteral("Plural measure pick list"), false);
  design(Combo6, 750, 1640, 1275, 315);

  SSPanel3 = shared_ui::named(new CaptionPanel(p, QStringLiteral("Current Recipe Names")),
                   QStringLiteral("SSPanel3"));
  design(SSPanel3, 6160, 520, 3300, 3800);
  // It stands beside the name being typed, which keeps the focus.
  shared_ui::coverWhileShown(SSPanel3, shared_ui::OpeningFocus::LeftWhereItIs);
  // At full screen placePanels resizes the list to 97 percent of the panel's width, which keeps
  // roughly the proportion of 3200 to 3300 used here.
  List1 = shared_ui::named(new platform::ListBox(SSPanel3), QStringLiteral("List1"),
                           QStringLiteral("Current recipe names"));
  design(List1, 50, 300, 3200, 3440);

  Label2 = shared_ui::control<QLabel>(p, QStringLiteral("Label2"), QString());
  design(Label2, 0, 0, 100, 100);
  // Hidden by restoreDesignState, but not idle: Form_Load reads its background as the normal entry
  // colour, stores it in the card and paints the entry boxes with it. It gets its own colour as a
  // line edit in keepOwnColours.
  Text11 = shared_ui::control<QLineEdit>(p, QStringLiteral("Text11"), QStringLiteral("Entry colour sample"));
  design(Text11, 0, 0, 100, 100);
}

// Builds the panels that open over the card. As children of Panel3D1 they disappear with it, and
// their coordinates are relative to it. Form_KeyPress closes SSPanel5, SSPanel6 and SSPanel10 on
// Escape by clicking Command10, Command18 and Command24, so those buttons must stay enabled while
// their panel is open: click() does nothing on a disabled button.
void Form5::buildCardOverlays() {
  QWidget* p = Panel3D1;
  SSPanel6 = shared_ui::named(new CaptionPanel(p, QStringLiteral("Search Options")), QStringLiteral("SSPanel6"));
  design(SSPanel6, 3585, 2685, 2685, 2562);
  // The card beside it stays in reach: turning to the card closes it.
  shared_ui::coverWhileShown(SSPanel6);
  Command11 = shared_ui::control<QPushButton>(SSPanel6, QStringLiteral("Command11"), QStringLiteral("Search by &Recipe"));
  design(Command11, 240, 480, 2200, 450);
  Command12 = shared_ui::control<QPushButton>(SSPanel6, QStringLiteral("Command12"), QStringLiteral("Search by &Ingredient"));
  design(Command12, 240, 1080, 2200, 450);
  Command18 = shared_ui::control<QPushButton>(SSPanel6, QStringLiteral("Command18"), QStringLiteral("Ca&ncel"));
  design(Command18, 240, 1800, 2200, 450);

  SSPanel5 = shared_ui::named(new CaptionPanel(p, QStringLiteral("Recipe Amount Calculator")),
                   QStringLiteral("SSPanel5"));
  design(SSPanel5, 1530, 1300, 6600, 3900);
  shared_ui::coverWhileShown(SSPanel5, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  // It holds the boxes it rewrites only while they take typing: in View
  // mode a box entered runs the guidance, which closes it.
  shared_ui::answerHoldCondition(this, shared_ui::kCardTakesEdits,
                                 [this] { return card_.commandChosen(); });
  Label1[13] = shared_ui::control<QLabel>(SSPanel5, shared_ui::indexedName("Label1", 13), QStringLiteral("Current Yield Is:"));
  design(Label1[13], 300, 480, 1700, 255);
  Label20 = shared_ui::control<QLabel>(SSPanel5, QStringLiteral("Label20"), QString());
  Label20->setAccessibleDescription(QStringLiteral("Current yield"));
  // A sunken frame makes the label look like the entry box below it, while the current yield
  // remains something the user can read but not type over.
  Label20->setFrameShape(QFrame::Panel);
  Label20->setFrameShadow(QFrame::Sunken);
  design(Label20, 2050, 440, 900, 315);
  Label21 = shared_ui::control<QLabel>(SSPanel5, QStringLiteral("Label21"), QString());
  Label21->setAccessibleDescription(QStringLiteral("Current yield unit"));
  design(Label21, 3050, 480, 2400, 255);
  Label1[14] = shared_ui::control<QLabel>(SSPanel5, shared_ui::indexedName("Label1", 14), QStringLiteral("Change Yield To:"));
  design(Label1[14], 300, 1040, 1700, 255);
  Text9 = shared_ui::control<QLineEdit>(SSPanel5, QStringLiteral("Text9"), QStringLiteral("New yield"));
  design(Text9, 2050, 1000, 900, 315);
  Label24 = shared_ui::control<QLabel>(SSPanel5, QStringLiteral("Label24"), QString());
  Label24->setAccessibleDescription(QStringLiteral("New yield unit"));
  design(Label24, 3050, 1040, 2400, 255);
  Label1[15] = shared_ui::control<QLabel>(SSPanel5, shared_ui::indexedName("Label1", 15),
                     QStringLiteral("Note: Unless you save the Recipe after making these changes the "
                                    "Amount and Yield Information will remain the same as "
                                    "originally displayed, the next time you view this Recipe."));
  Label1[15]->setWordWrap(true);
  design(Label1[15], 300, 1600, 6000, 1000);
  Command9 = shared_ui::control<QPushButton>(SSPanel5, QStringLiteral("Command9"), QStringLiteral("Calculate New &Amounts"));
  design(Command9, 700, 2950, 2700, 450);
  Command10 = shared_ui::control<QPushButton>(SSPanel5, QStringLiteral("Command10"), QStringLiteral("&Close"));
  design(Command10, 3700, 2950, 2000, 450);

  SSPanel10 = shared_ui::named(new CaptionPanel(p, QStringLiteral("Recipe Name Change\r")),
                    QStringLiteral("SSPanel10"));
  design(SSPanel10, 530, 700, 8600, 5700);
  shared_ui::coverWhileShown(SSPanel10, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  Label5 = shared_ui::control<QLabel>(SSPanel10, QStringLiteral("Label5"), QStringLiteral("Current Recipe Name:"));
  design(Label5, 2030, 1536, 3615, 241);
  Text15 = shared_ui::control<QLineEdit>(SSPanel10, QStringLiteral("Text15"), QStringLiteral("Current recipe name"));
  design(Text15, 2030, 1826, 5145, 306);
  Label6 = shared_ui::control<QLabel>(SSPanel10, QStringLiteral("Label6"), QStringLiteral("Change Recipe Name To:"));
  design(Label6, 2030, 3158, 3045, 209);
  Text16 = shared_ui::control<QLineEdit>(SSPanel10, QStringLiteral("Text16"), QStringLiteral("New recipe name"));
  design(Text16, 2030, 3437, 5145, 306);
  Command23 = shared_ui::control<QPushButton>(SSPanel10, QStringLiteral("Command23"), QStringLiteral("Save Changed Recipe Name"));
  design(Command23, 2030, 4941, 2625, 430);
  Command24 = shared_ui::control<QPushButton>(SSPanel10, QStringLiteral("Command24"), QStringLiteral("Cancel"));
  design(Command24, 4930, 4941, 2205, 430);

  SSPanel11 = shared_ui::named(new CaptionPanel(p, QString()), QStringLiteral("SSPanel11"),
                    QStringLiteral("Conversion"));
  design(SSPanel11, 1530, 2200, 6600, 2200);
  // It shows only while the conversion runs, which takes no input: the
  // card beside it needs no holding, and the focus stays where it is.
  shared_ui::coverWhileShown(SSPanel11);
  Label11 = shared_ui::control<QLabel>(SSPanel11, QStringLiteral("Label11"),
                  QStringLiteral("Recipe function has found an older recipe data base Converion to "
                                 "New Database is in Progress"));
  Label11->setAlignment(Qt::AlignCenter);
  Label11->setWordWrap(true);
  // font() returns a const reference, so the size is changed on a copy and set back; the family
  // and style stay as they were.
  QFont big = Label11->font();
  big.setPointSizeF(12);
  Label11->setFont(big);
  design(Label11, 200, 200, 6200, 1100);
  ProgressBar1 = shared_ui::named(new QProgressBar(SSPanel11), QStringLiteral("ProgressBar1"),
                       QStringLiteral("Conversion progress"));
  // Progress has to be reported on this scale: 15000 shows the bar half full. QProgressBar ignores
  // a value outside its range, so a larger number would leave the bar standing still.
  ProgressBar1->setRange(0, 30000);
  ProgressBar1->setTextVisible(false);
  design(ProgressBar1, 300, 1450, 6000, 350);

  SSPanel12 = shared_ui::named(new CaptionPanel(p, QStringLiteral("Cookbook Titles")), QStringLiteral("SSPanel12"));
  design(SSPanel12, 1530, 700, 6600, 5400);
  shared_ui::coverWhileShown(SSPanel12, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  // These arrays count from 0 while cookbooks count from 1: box 0 is cookbook 1.
  // CookbookTitleTable and mOCB1 use the cookbook number itself, so moving a title between them
  // needs the offset of one. The last box ends at 560 + 7 * 480 + 315 = 4235, above the buttons at
  // 4600.
  for (int i = 0; i < 8; ++i) {
    Label14[i] = shared_ui::control<QLabel>(SSPanel12, shared_ui::indexedName("Label14", i), QStringLiteral("Cookbook # %1 -").arg(i + 1));
    design(Label14[i], 300, 600 + i * 480, 1500, 255);
    Text17[i] = shared_ui::control<QLineEdit>(SSPanel12, shared_ui::indexedName("Text17", i), QStringLiteral("Title of cookbook %1").arg(i + 1));
    design(Text17[i], 1850, 560 + i * 480, 4400, 315);
  }
  SSCommand4 = shared_ui::control<QPushButton>(SSPanel12, QStringLiteral("SSCommand4"), QStringLiteral("&Save Changes and Close"));
  design(SSCommand4, 500, 4600, 3000, 450);
  SSCommand3 = shared_ui::control<QPushButton>(SSPanel12, QStringLiteral("SSCommand3"), QStringLiteral("&Close"));
  design(SSCommand3, 3800, 4600, 2300, 450);
  connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
  // Form_KeyPress calls the same handler directly on Escape, so the button and the key close the
  // panel in the same way.
  connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
  // The title boxes take 30 characters from typing; a longer stored title
  // is shown whole.
  for (QLineEdit* t : Text17) shared_ui::typing::install(t, 30);
}

// Builds the two search panels as children of Form, beside the card and not inside it, so that the
// card can be hidden while one of them is open. Form_Activate relies on this and brings the card
// back only when both are hidden.
void Form5::buildSearchPanels() {
  auto searchPanel = [this](const char* name, const char* caption) {
    auto* s = shared_ui::named(new CaptionPanel(Form, str(caption)), str(name));
    // The same rectangle as Panel3D1 in buildFrame. placePanels moves both panels to the card's
    // position again at each activation, so the three must keep one size to cover each other
    // exactly.
    design(s, 1170, 600, kCardWidth, kCardHeight);
    shared_ui::coverWhileShown(s, shared_ui::OpeningFocus::TakenByThePanel,
                               shared_ui::Beside::HeldFromEditing);
    return s;
  };
  SSPanel2 = searchPanel("SSPanel2", "Search Files by Recipe");
  Label1[12] = shared_ui::control<QLabel>(SSPanel2, shared_ui::indexedName("Label1", 12), QStringLiteral("Enter Search Word(s):"));
  design(Label1[12], 300, 520, 2100, 255);
  Text10 = shared_ui::control<QLineEdit>(SSPanel2, QStringLiteral("Text10"), QStringLiteral("Search words"));
  design(Text10, 2450, 480, 4400, 315);
  Command14 = shared_ui::control<QPushButton>(SSPanel2, QStringLiteral("Command14"), QStringLiteral("&Search"));
  design(Command14, 7100, 420, 2200, 420);
  Command17 = shared_ui::control<QPushButton>(SSPanel2, QStringLiteral("Command17"), QStringLiteral("View &All Recipes"));
  design(Command17, 7100, 900, 2200, 420);
  Label32 = shared_ui::control<QLabel>(SSPanel2, QStringLiteral("Label32"), QString());
  design(Label32, 300, 1000, 6500, 255);
  // The column widths are not set here, because they depend on the grid's real width.
  // Form_Activate divides it as 60 and 36 percent at full screen, and 54 and 45 percent otherwise.
  Grid1 = shared_ui::named(new platform::Grid(SSPanel2), QStringLiteral("Grid1"), QStringLiteral("Found recipes"));
  design(Grid1, 300, 1420, 9060, 5000);
  // Lies over the grid and is created after it, so it is stacked in front when shown.
  // restoreDesignState starts it hidden.
  SSPanel7 = shared_ui::named(new CaptionPanel(SSPanel2, QStringLiteral("No Matching Recipes were found!"),
                                    CaptionPanel::Place::Middle),
                   QStringLiteral("SSPanel7"));
  design(SSPanel7, 2790, 3867, 4320, 451);
  Command15 = shared_ui::control<QPushButton>(SSPanel2, QStringLiteral("Command15"), QStringLiteral("&View Selected Recipe"));
  design(Command15, 2000, 6560, 2800, 450);
  Command13 = shared_ui::control<QPushButton>(SSPanel2, QStringLiteral("Command13"), QStringLiteral("&Close"));
  design(Command13, 5100, 6560, 2200, 450);
  List2 = shared_ui::named(new QListWidget(SSPanel2), QStringLiteral("List2"), QStringLiteral("Word search list"));
  design(List2, 300, 1420, 1000, 500);

  SSPanel8 = searchPanel("SSPanel8", "Search Recipes by Ingredient");
  Label4 = shared_ui::control<QLabel>(SSPanel8, QStringLiteral("Label4"), QStringLiteral("Enter Search Ingredient(s) -"));
  design(Label4, 300, 480, 3400, 255);
  Text12 = shared_ui::control<QLineEdit>(SSPanel8, QStringLiteral("Text12"), QStringLiteral("Ingredient 1"));
  design(Text12, 300, 760, 3400, 315);
  Text13 = shared_ui::control<QLineEdit>(SSPanel8, QStringLiteral("Text13"), QStringLiteral("Ingredient 2"));
  design(Text13, 300, 1140, 3400, 315);
  Text14 = shared_ui::control<QLineEdit>(SSPanel8, QStringLiteral("Text14"), QStringLiteral("Ingredient 3"));
  design(Text14, 300, 1520, 3400, 315);
  // These mark the second and third ingredient boxes; the first has no such mark. Tops 1180 and
  // 1560 are 40 below their boxes at 1140 and 1520, which lines the text up with what is typed.
  for (int i = 0; i < 2; ++i) {
    Label15[i] = shared_ui::control<QLabel>(SSPanel8, shared_ui::indexedName("Label15", i), QStringLiteral("(Optional)"));
    design(Label15[i], 3780, 1180 + i * 380, 1000, 255);
  }
  Label3 = shared_ui::control<QLabel>(SSPanel8, QStringLiteral("Label3"), QStringLiteral("Select Type of Recipe - If Desired -"));
  design(Label3, 5000, 480, 4300, 255);
  Combo7 = shared_ui::comboBox(SSPanel8, QStringLiteral("Combo7"), QStringLiteral("Search recipe type"), true);
  design(Combo7, 5000, 760, 3300, 315);
  Frame1 = shared_ui::named(new QGroupBox(QStringLiteral("Multi-Ingredient Options"), SSPanel8),
                 QStringLiteral("Frame1"), QStringLiteral("Multi-Ingredient Options"));
  // Makes the group box paint its own background from its palette; without it the parent's
  // background would show through.
  Frame1->setAutoFillBackground(true);
  design(Frame1, 5000, 1140, 3900, 800);
  SSOption1[0] =
      shared_ui::control<platform::OptionButton>(Frame1, shared_ui::indexedName("SSOption1", 0),
                                                 QStringLiteral("Must contain All Ingredients"));
  design(SSOption1[0], 150, 260, 3600, 240);
  SSOption1[1] =
      shared_ui::control<platform::OptionButton>(Frame1, shared_ui::indexedName("SSOption1", 1),
                                                 QStringLiteral("At least One of the Ingredients"));
  design(SSOption1[1], 150, 520, 3600, 240);
  // Enter anywhere in the window moves the focus to this button and clicks it while SSPanel8 is
  // open, so it acts as the panel's default. Taking the focus first makes the box being typed in
  // lose it before the search starts.
  Command19 = shared_ui::control<QPushButton>(SSPanel8, QStringLiteral("Command19"), QStringLiteral("&Search By Type"));
  design(Command19, 300, 2060, 2200, 420);
  Command22 = shared_ui::control<QPushButton>(SSPanel8, QStringLiteral("Command22"), QStringLiteral("Search &All Recipes"));
  design(Command22, 2700, 2060, 2200, 420);
  Label7 = shared_ui::control<QLabel>(SSPanel8, QStringLiteral("Label7"), QString());
  // A row of its own: the count stands centred in the panel.
  design(Label7, 300, 2540, 9060, 255);
  Grid2 = shared_ui::named(new platform::Grid(SSPanel8), QStringLiteral("Grid2"), QStringLiteral("Found recipes"));
  design(Grid2, 300, 2840, 9060, 3610);
  SSPanel9 = shared_ui::named(new CaptionPanel(SSPanel8, QStringLiteral("No Matching Ingredients were found!"),
                                    CaptionPanel::Place::Middle),
                   QStringLiteral("SSPanel9"));
  design(SSPanel9, 2445, 4436, 4860, 451);
  Command20 = shared_ui::control<QPushButton>(SSPanel8, QStringLiteral("Command20"), QStringLiteral("&View Selected Recipe"));
  design(Command20, 2000, 6600, 2800, 450);
  Command21 = shared_ui::control<QPushButton>(SSPanel8, QStringLiteral("Command21"), QStringLiteral("&Close"));
  design(Command21, 5100, 6600, 2200, 450);
  List3 = shared_ui::named(new QListWidget(SSPanel8), QStringLiteral("List3"),
                QStringLiteral("Ingredient search list"));
  design(List3, 300, 2600, 1000, 500);

  for (platform::Grid* g : {Grid1, Grid2}) {
    g->setCols(2);
    g->setRows(2);
  }
}

// Fills the pick lists from fixed tables. It only adds, so the lists must be empty on entry, as
// Form_Load makes them; a second call without clearing would double the entries.
void Form5::FillLists() {
  // The singular and plural tables run in parallel: "cup" and "cups" are both at index 2, and the
  // same position in Combo5 and Combo6 is the same measure. Words without a separate plural, such
  // as "large", are repeated to keep this true.
  static const char* const kSingular[17] = {"bottle", "can",   "cup",   "dash",  "gallon", "large",
                                            "lb.",    "medium", "oz.",  "piece", "pkg.",   "quart",
                                            "slice",  "small", "Tbsp.", "tsp.",  "whole"};
  static const char* const kPlural[17] = {"bottles", "cans",   "cups",   "dashes", "gallons", "large",
                                          "lbs.",    "medium", "ozs.",   "pieces", "pkgs.",   "quarts",
                                          "slices",  "small",  "Tbsps.", "tsps.",  "whole"};
  static const char* const kUnits[9] = {"Serving(s)", "Casserole(s)", "Cake(s)",
                                        "Pie(s)",     "Dozen",        "Loaf(s)",
                                        "Pieces",     "Gallon(s)",    "Quart(s)"};
  // One loop serves tables of different lengths, so the guards keep the shorter ones within
  // bounds. At n = 18 the measures, fractions and units are finished and only a recipe type is
  // added.
  for (int n = 1; n <= 22; ++n) {
    if (n <= 17) {
      Combo5->addItem(str(kSingular[n - 1]));
      Combo6->addItem(str(kPlural[n - 1]));
    }
    if (n <= 14) Combo3->addItem(str(recipe_card::FractionPickerValues[n - 1].entry));
    // Inserted by sort order, so a position in Combo4 does not match a position in kUnits; go by
    // the text.
    if (n <= 9) platform::addSorted(Combo4, str(kUnits[n - 1]));
    const QString type = platform::fromCp1252(recipe_card::RecipeTypeList[n - 1]);
    platform::addSorted(Combo1, type);
    platform::addSorted(Combo7, type);
    for (QComboBox* c : Combo8) platform::addSorted(c, type);
    // Keeps the type in its stored bytes and original order, counted from 1. The combo boxes hold
    // the converted text in sorted order, so an index chosen in a list must not be used to look up
    // this table.
    RecipeTypeTable[n] = recipe_card::RecipeTypeList[n - 1];
  }
  // The search's type box starts empty: no type is chosen for it yet.
  Combo7->setCurrentIndex(-1);
}

// Puts the controls into the state the window starts from. Panels have to be hidden explicitly,
// because Qt shows a child together with its parent unless it was hidden itself. Those hidden
// flags are also what helpTopic, Form_KeyPress and Form_Activate test to find out which panel is
// open.
void Form5::restoreDesignState() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           SSPanel2, SSPanel3, SSPanel5, SSPanel6, SSPanel7, SSPanel8, SSPanel9, SSPanel10,
           SSPanel11, SSPanel12, SSPanel13, SSPanel80, Combo3, Combo5, Combo6, List2, List3,
           Label2, Text11, Grid1, Grid2})
    w->hide();
  Panel3D1->hide();  // shown by the activation
  mO->setEnabled(true);
  mEdit->setEnabled(true);
  mU->setEnabled(true);
  for (QAction* a : {mOCr, mOV, mOCal, mOMo, mOP, mODel, mOSa, mO1, mO2, mO3, mO4, mO8})
    a->setVisible(true);
  mOsr->setChecked(false);
  mOCB->setEnabled(true);
  mOCBTle->setEnabled(true);
  mUB->setEnabled(false);
  mUR->setEnabled(false);
  Command16->setEnabled(true);
  Command3->setEnabled(true);
  // Disabled here, so opening the rename panel does not by itself offer saving; it has to be
  // enabled once there is something to save.
  Command23->setEnabled(false);
  restorePrintDesignState();
  // The ingredient search starts by requiring all the ingredients entered.
  SSOption1[0]->setChecked(true);
  Toolbar1->setVisible(true);
  StatusBar1->setPanelVisible(2, false);
  Label13->setText(QStringLiteral("0"));
  // Comes after the resets above, because it ends in ShowCardState, which then has the last word
  // on what the controls show.
  startCardAfresh();
}

// Replaces the card with a newly constructed one, so no field of the previous recipe can be left
// over. Values placed in the card by Form_Load, such as NormalEntryColor, are replaced as well and
// must be set after this runs.
void Form5::startCardAfresh() {
  // A copy, not a reference: the assignment below overwrites card_.hooks. If they were not put
  // back, the card would stop reporting changes and the window would no longer follow it.
  auto handlers = card_.hooks;
  card_ = recipe_card::RecipeCard();
  card_.hooks = handlers;
  Combo2->setOpen(false);
  // Text8 and Combo2 share one place, and the one in front is the one in use. Raising the picker
  // makes a fresh card start with choosing a recipe, not typing a name.
  Combo2->raise();
  mOChange->setEnabled(false);
  mOCopy->setVisible(false);
  // Called directly because assigning a new card does not go through the changed hook; without it
  // the window would still show the old recipe.
  ShowCardState();
}
