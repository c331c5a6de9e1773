// The conversion panel while an older cookbook-1 file is converted: shown
// with its progress from the start, reaching the end, the completion shown
// through the pause, hidden after.
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "platform/clock.h"
#include "recipe_card/old_conversion.h"

namespace {

// A clock whose second moves on at every wait, with what the panel showed then.
class WatchingClock final : public platform::Clock {
 public:
  explicit WatchingClock(Form5& f) : f_(f) { platform::setClock(this); }
  ~WatchingClock() override { platform::setClock(nullptr); }
  int secondOfMinute() override { return second_; }
  std::chrono::milliseconds elapsed() override { return std::chrono::milliseconds(second_ * 1000); }
  void idle() override {
    ++second_;
    shownWhilePausing.push_back(f_.SSPanel11->isVisible() ? f_.Label11->text() : QString());
  }
  std::vector<QString> shownWhilePausing;

 private:
  Form5& f_;
  int second_ = 0;
};

}  // namespace

TEST(Form5Conversion, ThePanelShowsTheProgressAndGoesAwayAfter) {
  Form5Fixture fx;
  recipe_card::OldRecipeRecord old;
  old.Amount[7] = "2";
  old.Ingredient[7] = "Eggs";
  old.SlotMarker = "Full";
  recipe_card::OldRecipeRecord gone = old;
  gone.SlotMarker = "****";
  fx.folder.write("Recipe2.db1", old.encode() + gone.encode() + old.encode());
  auto& f = fx.open();
  ASSERT_EQ(f.OldDatabaseFound, 9);
  EXPECT_FALSE(f.SSPanel11->isVisible());

  std::vector<int> values;
  bool hiddenWhileConverting = false;
  QObject::connect(f.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
    values.push_back(v);
    hiddenWhileConverting = hiddenWhileConverting || !f.SSPanel11->isVisible();
  });
  WatchingClock clock(f);
  f.ConvertOldDatabase();

  ASSERT_FALSE(values.empty());
  EXPECT_FALSE(hiddenWhileConverting);
  EXPECT_EQ(values.back(), 30000);
  ASSERT_FALSE(clock.shownWhilePausing.empty());
  EXPECT_EQ(clock.shownWhilePausing.front(), QStringLiteral("\nConversion Complete"));
  EXPECT_FALSE(f.SSPanel11->isVisible());
  EXPECT_EQ(f.OldDatabaseFound, 0);
  EXPECT_FALSE(fx.folder.exists("Recipe3.db1"));
  const std::string converted = fx.folder.bytes("Recipe2.db1");
  EXPECT_EQ(converted.size(), 3u * 2045u);

  // Nothing more to convert: a second call shows nothing.
  values.clear();
  f.ConvertOldDatabase();
  EXPECT_TRUE(values.empty());
}
