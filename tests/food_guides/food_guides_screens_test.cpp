// Pictures of the windows to look at by eye: with TAV_FOOD_GUIDE_SHOTS
// naming a folder, each Food Guide table is grabbed in both display modes.
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

#include "food_guides/window/convform.h"
#include "foodg_fixture.h"

namespace {
void grab(QWidget& w, const QString& name) {
  const QString folder = QString::fromLocal8Bit(std::getenv("TAV_FOOD_GUIDE_SHOTS"));
  EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + name));
}

// The window opened on a 1440 x 900 screen, in the full-screen display
// maximised and activated again as the window system would.
template <class Fixture>
auto& openOnScreen(Fixture& fx, bool full) {
  fx.screen = QSize(1440, 900);
  auto& f = fx.open(full);
  if (full) {
    f.showMaximized();
    settle();
    f.Form_Activate();
    settle();
  }
  return f;
}
}  // namespace

TEST(FoodGuideScreens, GrabsEveryTable) {
  if (!std::getenv("TAV_FOOD_GUIDE_SHOTS")) GTEST_SKIP() << "TAV_FOOD_GUIDE_SHOTS not set";
  for (const bool full : {false, true}) {
    FoodgFixture fx;
    auto& f = openOnScreen(fx, full);
    int n = 1;
    for (QPushButton* b : {f.Command2, f.Command3, f.Command4, f.Command5, f.Command6}) {
      b->click();
      settle();
      grab(f, QStringLiteral("foodg_%1_%2.png").arg(full ? "full" : "smaller").arg(n++));
    }
  }
}

TEST(FoodGuideScreens, GrabsTheMeasurementGuide) {
  if (!std::getenv("TAV_FOOD_GUIDE_SHOTS")) GTEST_SKIP() << "TAV_FOOD_GUIDE_SHOTS not set";
  for (const bool full : {false, true}) {
    testing_support::SectionFixture<Convform> fx(shell::Section::MeasurementGuide);
    auto& f = openOnScreen(fx, full);
    const QString mode = full ? QStringLiteral("full") : QStringLiteral("smaller");
    f.Text1_GotFocus();
    f.engine.screen.Text1 = "2";
    f.Option3D1_Click(11);
    settle();
    grab(f, QStringLiteral("convform_%1_single.png").arg(mode));
    f.mODo_Click();
    f.engine.screen.Text1 = "-20";
    f.engine.screen.Text2 = "-10";
    f.Option3D1_Click(18);
    settle();
    grab(f, QStringLiteral("convform_%1_range.png").arg(mode));
  }
}
