// The top toolbar of every section window shows all 49 section buttons on
// the narrowest main screen the program is used on and on a common wide one.
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/foodg_fixture.h"
#include "food_guides/window/convform.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "recipe_window/window/form5_fixture.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_tables.h"
#include "shared/sections/section_toolbars.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/section_fixture.h"

namespace {

using CheckWindow = std::function<void(sections::SectionWindow&)>;

struct SectionCase {
  const char* name;
  std::function<void(const CheckWindow&)> open;
  const char* mainPanel = "Panel3D1";
};

// Named in the test's name already; this keeps CTest's list readable.
void PrintTo(const SectionCase& c, std::ostream* out) { *out << c.name; }

template <class Fixture>
void openIn(Fixture& fx, const CheckWindow& check) {
  check(fx.open(true));
}

const SectionCase kSections[] = {
    {"Shoplist", [](const CheckWindow& c) { ShoplistFixture fx; openIn(fx, c); }},
    {"Foodg", [](const CheckWindow& c) { FoodgFixture fx; openIn(fx, c); }},
    {"Convform",
     [](const CheckWindow& c) {
       testing_support::SectionFixture<Convform> fx(shell::Section::MeasurementGuide);
       openIn(fx, c);
     },
     "Panel3D3"},
    {"Zcalandar", [](const CheckWindow& c) { ZcalandarFixture fx; openIn(fx, c); }},
    {"Form24", [](const CheckWindow& c) { Form24Fixture fx; openIn(fx, c); }},
    {"Form5", [](const CheckWindow& c) { Form5Fixture fx; openIn(fx, c); }},
};

class WholeTopToolbar : public testing::TestWithParam<SectionCase> {};

}  // namespace

TEST_P(WholeTopToolbar, AllButtonsShowAtTheWidthsOfCommonScreens) {
  const char* panelName = GetParam().mainPanel;
  GetParam().open([panelName](sections::SectionWindow& w) {
    // A wide screen too, where one row holds them all: the bar's height
    // changes each time, and the main panel follows it.
    for (const int width : {1024, 1800, 1280}) {
      SCOPED_TRACE(width);
      w.resize(width, 700);
      testing_support::settle();
      ASSERT_TRUE(w.Toolbar1->isVisible());
      const QRect bar = w.Toolbar1->geometry();
      EXPECT_LE(bar.right(), w.Form->width() - 1);
      QRect taken;
      for (int i = 1; i <= sections::kTopButtonCount; ++i) {
        SCOPED_TRACE(i);
        auto* b = w.findChild<QToolButton*>(QStringLiteral("Toolbar1.Buttons(%1)").arg(i));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        // Whole, on the bar, and clear of every button before it.
        const QRect r = b->geometry();
        EXPECT_TRUE(w.Toolbar1->rect().contains(r)) << r.x() << "," << r.y();
        EXPECT_GE(r.width(), w.Toolbar1->iconSize().width());
        for (QToolButton* other : w.Toolbar1->findChildren<QToolButton*>()) {
          if (other != b && other->isVisible() && other->objectName().startsWith(QLatin1String("Toolbar1."))) {
            EXPECT_FALSE(other->geometry().intersects(r)) << other->objectName().toStdString();
          }
        }
        taken |= r;
      }
      // Nothing stands in for buttons the bar had no room for.
      for (QToolButton* b : w.Toolbar1->findChildren<QToolButton*>()) {
        if (!b->objectName().startsWith(QLatin1String("Toolbar1."))) {
          EXPECT_FALSE(b->isVisible());
        }
      }
      // The bar is as tall as its rows, and the side toolbars stand below it.
      EXPECT_EQ(bar.height(), w.Toolbar1->heightForWidth(bar.width()));
      EXPECT_GE(bar.height(), taken.bottom() + 1);
      EXPECT_GE(w.Toolbar2->y(), bar.bottom() + 1);
      EXPECT_GE(w.Toolbar3->y(), bar.bottom() + 1);
      auto* panel = w.Form->findChild<QWidget*>(QString::fromLatin1(panelName));
      ASSERT_NE(panel, nullptr);
      // Placed in the window's own face, as resized, and below the bar's last row.
      const float top = sections::mainPanelTopUnderToolbar(
          platform::pixelsToTwips(w.height()), platform::pixelsToTwips(panel->height()),
          platform::pixelsToTwips(w.StatusBar1->height()), platform::pixelsToTwips(bar.y()),
          platform::pixelsToTwips(bar.height()), w.toolbars().values().activationCorrection);
      EXPECT_NEAR(platform::pixelsToTwips(panel->y()),
                  std::max(top, float(platform::pixelsToTwips(bar.bottom() + 1))), 15);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Sections, WholeTopToolbar, testing::ValuesIn(kSections),
                         [](const testing::TestParamInfo<SectionCase>& c) { return std::string(c.param.name); });
