// Pictures of the window to look at by eye: with TAV_ZCALANDAR_SHOTS naming
// a folder, the planner is grabbed with a planned day and with the Edit
// Lists panel open.
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

#include "shared/quoted_line_file.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;

namespace {
void grab(QWidget& w, const char* name) {
  const QString folder = QString::fromLocal8Bit(std::getenv("TAV_ZCALANDAR_SHOTS"));
  EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
}
}  // namespace

TEST(ZcalandarScreens, GrabsTheWindow) {
  if (!std::getenv("TAV_ZCALANDAR_SHOTS")) GTEST_SKIP() << "TAV_ZCALANDAR_SHOTS not set";
  ZcalandarFixture fx;
  fx.folder.write("Menu1.Fil", QuotedLineFile::encode({"Eggs", "Toast", "Oatmeal"}));
  auto& f = fx.open();
  click(f.Text1[0]);
  typeInto(f.Text1[0], QStringLiteral("Scrambled eggs"));
  click(f.Text1[1]);
  typeInto(f.Text1[7], QStringLiteral("Tomato soup"));
  typeInto(f.Text1[14], QStringLiteral("Roast chicken"));
  grab(f, "zcalandar_day.png");
  f.Command4_Click();
  settle();
  grab(f, "zcalandar_lists.png");
  f.Command11_Click();
  // Saved, then viewed as a range and printed.
  f.Command1_Click();
  f.Command7_Click();
  f.SSOption1[1]->click();
  choose(f.Combo5, QStringLiteral("3"));
  f.Command5_Click();
  settle();
  grab(f, "zcalandar_view.png");
  f.Command6_Click();
  settle();
  grab(f, "zcalandar_print.png");
  f.SSPanel80->SSCommand80_Click(2);
  f.Command13_Click();
  f.mOCal_Click();
  f.SSOption2[2]->click();
  settle();
  grab(f, "zcalandar_calendar.png");
  f.Command14_Click();
  f.mOe_Click();
}
