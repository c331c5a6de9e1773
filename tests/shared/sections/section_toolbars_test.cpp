/*
 * Drives the two toolbars and the status bar of the section windows, mostly by real clicks, and
 * looks at what comes back through the hooks. Each Host builds its toolbars, runs loadSteps, shows
 * the window and runs activationSteps, so whatever they read on opening (stored setting, registry
 * layout, shared HINFO1 values) has to be in place before it is constructed. Top button presses
 * end in the exit or help hook or a web link, side button presses in one of the numbered side
 * commands. Further tests fix the panel placement in twips and the status bar's height.
 */
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include "platform/registry.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "shared/help_link.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace testing_support;
using namespace sections;

namespace {

// A section window reduced to what the toolbars need: a main panel, its
// Exit and Help commands, its side commands and a print panel flag.
struct Host {
  QWidget window;
  QFrame* Panel3D1 = nullptr;
  SectionToolbars* bars = nullptr;
  int exits = 0, helps = 0;
  std::vector<int> sideRuns;
  bool printPanelOpen = false;

  explicit Host(SectionId which) {
    // The caption is the same whichever section is built, which is why tests on other windows also
    // expect the status to read Recipe File.
    window.setWindowTitle(QStringLiteral("Recipe File"));
    window.resize(1800, 700);
    Panel3D1 = new QFrame(&window);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setGeometry(100, 100, 600, 400);
    SectionToolbars::Hooks hooks;
    hooks.exit = [this] { ++exits; };
    hooks.help = [this] { ++helps; };
    hooks.printPanelVisible = [this] { return printPanelOpen; };
    // One command per side entry of this section, each noting its own number from 1, as the
    // toolbar counts its buttons.
    for (size_t i = 0; i < sectionToolbarValues(which).side.size(); ++i)
      hooks.sideCommands.push_back([this, i] { sideRuns.push_back(static_cast<int>(i) + 1); });
    hooks.mainPanel = Panel3D1;
    bars = new SectionToolbars(&window, which, hooks);
    bars->loadSteps();
    window.show();
    bars->activationSteps();
  }

  QToolButton* top(int i) {
    return window.findChild<QToolButton*>(QStringLiteral("Toolbar1.Buttons(%1)").arg(i));
  }
  QToolButton* side(int i) {
    return window.findChild<QToolButton*>(QStringLiteral("Toolbar2.Buttons(%1)").arg(i));
  }
  // A click the way a user makes it; a button the toolbar moved into its
  // overflow is triggered instead.
  void press(QToolButton* b) {
    ASSERT_NE(b, nullptr);
    // A click on a disabled button has no effect in Qt, and the enabled check keeps the overflow
    // route equal, so the tests can press disabled buttons and expect nothing.
    if (b->isVisible())
      QTest::mouseClick(b, Qt::LeftButton);
    else if (b->defaultAction() && b->defaultAction()->isEnabled())
      b->defaultAction()->trigger();
  }
  void clickStatusPanel(int i) { QTest::mouseClick(bars->StatusBar1->panel(i), Qt::LeftButton); }
};

const SectionId kAllWindows[] = {SectionId::Shoplist, SectionId::Foodg,
                                     SectionId::Convform, SectionId::Zcalandar,
                                     SectionId::Form24,   SectionId::Form5};

}  // namespace

TEST(SectionToolbars, EveryTopButtonPress) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  Host host(SectionId::Form5);
  for (int i = 1; i <= kTopButtonCount; ++i) {
    SCOPED_TRACE(i);
    // Counters, index, status and recorded calls start over for each button, so the checks below
    // see the effect of one press.
    host.exits = host.helps = 0;
    host.bars->ToolbarButtonIndex = 0;
    host.bars->setStatusText(QStringLiteral("Recipe File"));
    desktop.clearCalls();
    host.press(host.top(i));

    // Buttons 1 to 44 leave for a section, 45 and 46 are disabled, 47 opens the web site, 48 asks
    // for help and 49 exits. Both a section button and Exit run the exit hook, but only the
    // section button sets Loading.
    const bool section = i <= 44;
    const bool nothing = i == 45 || i == 46;
    EXPECT_EQ(host.exits, section || i == 49 ? 1 : 0);
    EXPECT_EQ(host.helps, i == 48 ? 1 : 0);
    EXPECT_EQ(host.bars->statusText(), section ? "Loading" : "Recipe File");
    EXPECT_EQ(host.bars->ToolbarButtonIndex, nothing ? 0 : i);
    auto links = desktop.callsOf(DesktopCall::WebLink);
    if (i == 47) {
      ASSERT_EQ(links.size(), 1u);
      EXPECT_EQ(links[0].text, shared::webSiteAddressWithScheme());
    } else {
      EXPECT_TRUE(links.empty());
    }
  }
}

// The top toolbar's Web Site button, with no web browser: the address it
// could not open is told, and the status goes back to the window's caption.
TEST(SectionToolbars, WebSiteWithNoBrowserTellsTheAddress) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  Host host(SectionId::Form24);
  desktop.noBrowser = true;
  // Set to something other than the caption, so that the return to the caption can be told from a
  // status never touched.
  host.bars->setStatusText(QStringLiteral("Emergency Storage"));
  desktop.answerMsgBox(platform::OK, QStringLiteral("No web browser could open ") +
                                         shared::webSiteAddressWithScheme());
  host.press(host.top(47));
  const auto told = desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].title, QStringLiteral("Web Site"));
  EXPECT_EQ(host.bars->statusText(), QStringLiteral("Recipe File"));  // the window's caption
}

TEST(SectionToolbars, TopButtonsNameTheProgramsSections) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  Host host(SectionId::Shoplist);
  const std::pair<int, const char*> named[] = {
      {1, "Main Menu"},      {6, "Emergency Storage"}, {28, "Recipe File"},
      {29, "Food Guide"},    {30, "Food Measurement Guide"}, {31, "Menu Planner"},
      {32, "Shopping List Maker"}, {47, "Web Site"}, {48, "Help"}, {49, "Exit"}};
  for (auto [i, tip] : named) EXPECT_EQ(host.bars->topButton(i)->toolTip(), tip) << i;
  for (int i = 1; i <= kTopButtonCount; ++i) {
    EXPECT_FALSE(host.bars->topButton(i)->icon().isNull()) << i;
    EXPECT_FALSE(host.bars->topButton(i)->toolTip().isEmpty()) << i;
  }
}

TEST(SectionToolbars, DisabledTopButtonsPerWindow) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  // The number is the button of the window's own section, disabled there beside 45 and 46. Form5
  // has 0: its Recipe File button, 28, stays enabled, so for Form5 only those two are off.
  const std::pair<SectionId, int> own[] = {
      {SectionId::Shoplist, 32}, {SectionId::Foodg, 29},  {SectionId::Convform, 30},
      {SectionId::Zcalandar, 31}, {SectionId::Form24, 6}, {SectionId::Form5, 0}};
  for (auto [which, ownButton] : own) {
    Host host(which);
    for (int i = 1; i <= kTopButtonCount; ++i) {
      const bool disabled = i == 45 || i == 46 || i == ownButton;
      EXPECT_EQ(host.bars->topButton(i)->isEnabled(), !disabled)
          << window_colors::windowColorValues(which).window << " button " << i;
    }
    // The window's own section button cannot be pressed.
    if (ownButton) {
      host.press(host.top(ownButton));
      EXPECT_EQ(host.exits, 0);
    }
  }
}

TEST(SectionToolbars, SideButtonsRunTheirCommands) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  // The position in each list is the button's number less one, so inserting a tip shifts the
  // commands expected from the buttons after it.
  const std::pair<SectionId, std::vector<const char*>> tips[] = {
      {SectionId::Shoplist,
       {"New Shopping List", "Open Existing List", "Delete Existing List", "Grid Background Selector",
        "Grid Text Color", "Panel Color", "Copy", "Print Worksheet", "Print", "Help", "Exit"}},
      {SectionId::Foodg, {"Panel Color", "Help", "Exit"}},
      {SectionId::Convform, {"Single Entry", "Multiple Entry", "Help", "Exit"}},
      {SectionId::Zcalandar,
       {"Panel Color", "Text Color", "Edit Lists", "Clear Entries", "Copy", "Print",
        "Calendar Display Options", "Help", "Exit"}},
      {SectionId::Form24,
       {"Grid Background Selector", "Grid Text Color", "Panel Color", "Clear Last Action Columns",
        "Copy", "Print", "Help", "Exit"}},
      {SectionId::Form5,
       {"Panel Color", "Search", "Delete File", "Copy", "Print", "Print Worksheet", "Help", "Exit"}},
  };
  for (const auto& [which, expected] : tips) {
    Host host(which);
    ASSERT_EQ(host.bars->sideButtonCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      EXPECT_EQ(host.bars->sideButton(index)->toolTip(), expected[i]);
      host.sideRuns.clear();
      host.press(host.side(index));
      EXPECT_EQ(host.sideRuns, std::vector<int>{index}) << expected[i];
    }
    host.sideRuns.clear();
    // The handler is called directly with one number past the last button, which has to be ignored
    // and not index beyond the commands.
    host.bars->Toolbar2_ButtonClick(static_cast<int>(expected.size()) + 1);  // no such button
    EXPECT_TRUE(host.sideRuns.empty());
  }
}

TEST(SectionToolbars, SideButtonsOnlyBeepWhileThePrintPanelIsOpen) {
  TempProgramFolder folder;
  for (SectionId which : kAllWindows) {
    ScriptedDesktop desktop;
    Host host(which);
    host.printPanelOpen = true;
    // The open panel matters only for sections whose values name a print panel: there each side
    // button beeps and runs nothing, elsewhere the commands run without a beep.
    const bool hasPrintPanel = sectionToolbarValues(which).hasPrintPanel;
    for (int i = 1; i <= host.bars->sideButtonCount(); ++i) host.press(host.side(i));
    EXPECT_EQ(desktop.callsOf(DesktopCall::Beep).size(),
              hasPrintPanel ? static_cast<size_t>(host.bars->sideButtonCount()) : 0u);
    EXPECT_EQ(host.sideRuns.empty(), hasPrintPanel);
    // The top toolbar still works.
    host.press(host.top(49));
    EXPECT_EQ(host.exits, 1);
  }
}

TEST(SectionToolbars, SideButtonFollowsItsWindow) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  Host host(SectionId::Form5);
  host.bars->setSideButtonEnabled(4, false);
  host.press(host.side(4));
  EXPECT_TRUE(host.sideRuns.empty());
  host.bars->setSideButtonEnabled(4, true);
  host.press(host.side(4));
  EXPECT_EQ(host.sideRuns, std::vector<int>{4});
}

TEST(SectionToolbars, HiddenTopToolbarComesBackForGood) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  // Stored setting and shared flag both say hidden before the window opens; the restoring click
  // has to clear the two of them, as checked below.
  ASSERT_TRUE(SettingsStore::writeText(settings::TopToolbarSetting, "OFF"));
  HINFO1::TopToolbarHidden = 99;
  HINFO1::MainHeight = 9000;
  HINFO1::MainWidth = 12000;
  Host host(SectionId::Form5);
  EXPECT_TRUE(host.bars->Toolbar1->isHidden());
  EXPECT_TRUE(host.bars->StatusBar1->panelVisible(2));
  EXPECT_EQ(host.bars->StatusBar1->panelText(2), "Click to Restore Top Toolbar");
  EXPECT_EQ(host.bars->StatusBar1->panel(2)->toolTip(), "Click to Restore Top Toolbar");
  EXPECT_FALSE(host.bars->StatusBar1->panelVisible(3));
  // The side toolbars stand at the top edge while the top toolbar is hidden.
  EXPECT_EQ(host.bars->Toolbar2->y(), 0);

  host.clickStatusPanel(2);
  EXPECT_FALSE(host.bars->Toolbar1->isHidden());
  EXPECT_FALSE(host.bars->StatusBar1->panelVisible(2));
  EXPECT_EQ(HINFO1::TopToolbarHidden, 0);
  EXPECT_EQ(SettingsStore::readText(settings::TopToolbarSetting), "");
  EXPECT_EQ(host.bars->Toolbar2->y(), host.bars->Toolbar1->height());
  // The panel is placed under the toolbar, without the activation's 45 twips.
  const float top = mainPanelTopUnderToolbar(
      9000, platform::pixelsToTwips(host.Panel3D1->height()),
      platform::pixelsToTwips(host.bars->StatusBar1->height()), 0,
      platform::pixelsToTwips(host.bars->Toolbar1->height()), 0);
  EXPECT_EQ(host.Panel3D1->y(), platform::twipsToPixels(static_cast<int32_t>(top)));

  // The next section opens with its toolbar.
  Host next(SectionId::Shoplist);
  EXPECT_FALSE(next.bars->Toolbar1->isHidden());
}

TEST(SectionToolbars, StatusClickReplacesThePanelWithoutTheCorrection) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  HINFO1::MainHeight = 9000;
  HINFO1::MainWidth = 12000;
  Host host(SectionId::Form5);
  // The panel is 600 by 400 pixels, at 15 twips a pixel 9000 by 6000, which puts its left edge at
  // 1470 twips on a 12000 wide screen, or 98 pixels.
  host.bars->placeMainPanel(45, QSize(HINFO1::MainWidth, HINFO1::MainHeight));
  const int afterActivation = host.Panel3D1->y();
  EXPECT_EQ(host.Panel3D1->x(), platform::twipsToPixels(1470));
  host.clickStatusPanel(1);
  EXPECT_EQ(host.Panel3D1->y(), afterActivation + 3);  // 45 twips lower
  // The fallback x tells a setting that is missing from one stored as empty text: the click must
  // have left the empty text.
  EXPECT_EQ(SettingsStore::tryReadText(settings::TopToolbarSetting).value_or("x"), "");
}

TEST(SectionToolbars, PanelPlacementInTwips) {
  // Main screen 12000 x 9000, panel 9000 x 6000, status bar 300, top toolbar 625 high at 0.
  EXPECT_EQ(mainPanelTopUnderToolbar(9000, 6000, 300, 0, 625, 45), 980.0f);
  // The last argument is a correction taken off the top: 1025 - 45 gives the 980 above.
  EXPECT_EQ(mainPanelTopUnderToolbar(9000, 6000, 300, 0, 625, 0), 1025.0f);
  EXPECT_EQ(mainPanelTopWithoutToolbar(9000, 6000), 1140.0f);
  // Half the free width of 3000 is 1500, and the panel stands 30 twips left of that.
  EXPECT_EQ(mainPanelLeft(12000, 9000), 1470.0f);
}

TEST(SectionToolbars, LayoutRestoreFromTheDesktopStore) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  platform::MemoryRegistry store;
  platform::setRegistry(&store);
  auto shownOrder = [](Host& h) {
    std::vector<int> order;
    // Action names look like Toolbar1.Buttons(49): 17 characters precede the number and one
    // bracket follows it, so mid and chopped leave 49.
    for (QAction* a : h.bars->Toolbar1->actions())
      if (a->isVisible()) order.push_back(a->objectName().mid(17).chopped(1).toInt());
    return order;
  };
  // The stored text lists button numbers in bar order; numbers left out are hidden.
  ASSERT_TRUE(store.setValue("Tvlt42", "User1", "Toolbar1", "49,1,28"));
  {
    Host host(SectionId::Shoplist);
    EXPECT_EQ(shownOrder(host), (std::vector<int>{49, 1, 28}));
    // Only the shown buttons take places on the bar, in the stored order.
    EXPECT_EQ(host.top(49)->pos(), host.top(1)->pos() - QPoint(host.top(1)->x() - host.top(49)->x(), 0));
    EXPECT_LT(host.top(49)->x(), host.top(1)->x());
    EXPECT_LT(host.top(1)->x(), host.top(28)->x());
    // Equal steps from 49 to 1 and from 1 to 28 show that the hidden buttons between them leave no
    // gap.
    EXPECT_EQ(host.top(28)->x() - host.top(1)->x(), host.top(1)->x() - host.top(49)->x());
    EXPECT_FALSE(host.top(2)->isVisible());
    host.press(host.top(49));
    EXPECT_EQ(host.exits, 1);
  }
  {
    Host host(SectionId::Form5);  // never restores a layout
    EXPECT_EQ(shownOrder(host).size(), 49u);
  }
  // One bad entry voids the whole list: a gap, a number outside 1 to 49, a repeat or a word brings
  // back all 49 buttons, even where the other entries are good.
  for (const char* bad : {"", "1,,2", "0", "50", "1,1", "x"}) {
    ASSERT_TRUE(store.setValue("Tvlt42", "User1", "Toolbar1", bad));
    Host host(SectionId::Foodg);
    EXPECT_EQ(shownOrder(host).size(), 49u) << bad;
  }
  // The registry is a local variable, so the global pointer must let go of it before the test
  // ends.
  platform::setRegistry(nullptr);
}

TEST(SectionToolbars, ActivationShowsTheCaption) {
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  Host host(SectionId::Convform);
  EXPECT_EQ(host.bars->statusText(), "Recipe File");
  host.press(host.top(1));
  EXPECT_EQ(host.bars->statusText(), "Loading");  // the Exit stayed: "Loading" stays
  host.bars->activationSteps();
  EXPECT_EQ(host.bars->statusText(), "Recipe File");
}

namespace {

// The panel above the status bar is placed from its height: a status text
// that comes, goes or changes must not move it by a pixel.
TEST(StatusBar, ItsHeightDoesNotFollowTheTextItShows) {
  QWidget window;
  StatusBar bar(&window);
  // The height with no text is the measure for the later ones; letters with tails and tall
  // strokes, an emptied text and a second visible panel must give the same.
  const int empty = bar.sizeHint().height();
  for (const QString& text : {QStringLiteral("Loading"), QStringLiteral("Tavolette - Recipe File"),
                              QStringLiteral("gjpqy |"), QString()}) {
    bar.setPanelText(1, text);
    EXPECT_EQ(bar.sizeHint().height(), empty) << text.toStdString();
  }
  bar.setPanelVisible(2, true);
  EXPECT_EQ(bar.sizeHint().height(), empty);
}

}  // namespace
