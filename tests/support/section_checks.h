#pragma once
// Checks every section window passes alike, given its test fixture.
#include <QPoint>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_tables.h"
#include "shared/sections/section_toolbars.h"
#include "shared/settings_store.h"
#include "support/settle.h"

namespace testing_support {

// Where the frame places a main panel `panelHeight` twips tall under the
// shown top toolbar of `f`, with `correction`: the formula's top in the main
// screen's height, but never above the toolbar's last row.
template <class Window>
float panelTopUnderToolbar(const Window& f, int32_t panelHeight, int correction) {
  const float formula = sections::mainPanelTopUnderToolbar(
      HINFO1::MainHeight, panelHeight, platform::pixelsToTwips(f.StatusBar1->height()),
      platform::pixelsToTwips(f.Toolbar1->y()), platform::pixelsToTwips(f.Toolbar1->height()), correction);
  return std::max(formula, static_cast<float>(platform::pixelsToTwips(f.Toolbar1->geometry().bottom() + 1)));
}

// A right-button release as a mouse gives it over each of `controls`, near
// its top left corner (over `grid`, a grid's viewport, at `inGrid`), shows
// the window's popup once each.
template <class Window>
void expectPopupOnRightRelease(Window& f, const std::vector<QWidget*>& controls, const QWidget* grid = nullptr,
                               QPoint inGrid = {}) {
  for (QWidget* w : controls) {
    const size_t before = f.popups.size();
    QTest::mouseClick(w, Qt::RightButton, {}, w == grid ? inGrid : QPoint(2, 2));
    settle();
    EXPECT_EQ(f.popups.size(), before + 1) << w->objectName().toStdString();
  }
}

// With the top toolbar stored hidden the window opens without it, its main
// panel placed for no toolbar. A click on status panel 2 brings the toolbar
// back for good (record 55 emptied) and places the panel under it, without
// the activation's correction.
template <class Fixture>
void expectHiddenTopToolbarComesBack(Fixture& fx) {
  ASSERT_TRUE(SettingsStore::writeText(settings::TopToolbarSetting, "OFF"));
  auto& f = fx.open();
  ASSERT_EQ(HINFO1::TopToolbarHidden, 99);
  EXPECT_FALSE(f.Toolbar1->isVisible());
  EXPECT_TRUE(f.StatusBar1->panelVisible(2));
  const int32_t panelHeight = platform::pixelsToTwips(f.Panel3D1->height());
  EXPECT_NEAR(platform::pixelsToTwips(f.Panel3D1->y()),
              sections::mainPanelTopWithoutToolbar(HINFO1::MainHeight, panelHeight), 15);

  f.StatusBar1_PanelClick(2);
  EXPECT_TRUE(f.Toolbar1->isVisible());
  EXPECT_FALSE(f.StatusBar1->panelVisible(2));
  EXPECT_EQ(HINFO1::TopToolbarHidden, 0);
  EXPECT_EQ(fx.recordBytes("GColor1.Fil", 20, 55).substr(0, 2), std::string("\0\0", 2));
  EXPECT_EQ(SettingsStore::readText(settings::TopToolbarSetting), "");
  EXPECT_NEAR(platform::pixelsToTwips(f.Panel3D1->y()), panelTopUnderToolbar(f, panelHeight, 0), 15);
}

}  // namespace testing_support
