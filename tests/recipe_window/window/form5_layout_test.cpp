// Where the card's controls stand: the name box and the recipe picker level
// with the row they stand in, and every control inside a window the user
// resized by hand, placed for its new size.
#include <QListWidget>
#include <QTest>

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "platform/controls/controls.h"
#include "platform/units.h"
#include "recipe_card/card_test_support.h"
#include "support/user_input.h"

using card_testing::CookbookBuilder;
using testing_support::click;

namespace {

constexpr const char* kAppetizers = "Appetizers and beverages";

struct CardDisplay {
  const char* name;
  bool fullScreen;
  QSize window;  // the window resized to this; empty: as the display mode opens it
};
void PrintTo(const CardDisplay& d, std::ostream* os) { *os << d.name; }

double middle(const QWidget* w) { return w->y() + w->height() / 2.0; }

class CardLayout : public ::testing::Test {
 protected:
  Form5Fixture fx;

  TestForm5& open(bool fullScreen, QSize window = {}) {
    TestForm5& f = fx.open(fullScreen);
    if (window.isValid()) {
      f.resize(window);
      settle();
    }
    return f;
  }
};

class CardRow : public CardLayout, public testing::WithParamInterface<CardDisplay> {};

}  // namespace

// The name box and the closed picker are one text line each, shorter than
// the type box beside them: they stand centred in the row, not at its top,
// and the picker exactly over the name box.
TEST_P(CardRow, NameBoxAndClosedPickerStandLevelWithTheirRow) {
  auto& f = open(GetParam().fullScreen, GetParam().window);
  ASSERT_FALSE(f.Combo2->isOpen());
  for (const QWidget* line : {static_cast<const QWidget*>(f.Text8), static_cast<const QWidget*>(f.Combo2)}) {
    SCOPED_TRACE(line->objectName().toStdString());
    EXPECT_NEAR(middle(line), middle(f.Label1[0]), 2.0);
    EXPECT_NEAR(middle(line), middle(f.Combo1), 2.0);
  }
  EXPECT_EQ(f.Combo2->geometry(), f.Text8->geometry());
}

const CardDisplay kCardDisplays[] = {
    {"SmallerScreen", false, {}},
    {"FullScreen", true, QSize(1280, 1005)},
    {"FullScreenWide", true, QSize(1920, 1080)},
    {"FullScreenTallWindow", true, QSize(640, 1400)},
};
INSTANTIATE_TEST_SUITE_P(Displays, CardRow, testing::ValuesIn(kCardDisplays),
                         [](const testing::TestParamInfo<CardDisplay>& p) { return std::string(p.param.name); });

// Full screen, the window resized by hand to a smaller size: the card and
// everything on it stand inside the window's face, between the bars, the
// picker and the name box at their share of the card's width; the picker
// opened shows its whole list inside the window.
TEST_F(CardLayout, ResizedByHandTheCardStaysInsideTheWindow) {
  ASSERT_TRUE(CookbookBuilder()
                  .recipe(kAppetizers, "Dip", 2, card_testing::recipe("sour cream", "1.5"))
                  .recipe(kAppetizers, "Cheese ball", 1, card_testing::recipe("cream cheese", ".5"))
                  .write());
  auto& f = open(true, QSize(1280, 1005));
  f.resize(1000, 700);
  settle();
  ASSERT_EQ(f.size(), QSize(1000, 700));

  const QRect face(f.Toolbar2->geometry().right() + 1, f.Toolbar1->geometry().bottom() + 1,
                   f.Toolbar3->x() - f.Toolbar2->geometry().right() - 1,
                   f.StatusBar1->y() - f.Toolbar1->geometry().bottom() - 1);
  auto inFace = [&](const QWidget* w) { return QRect(w->mapTo(f.Form, QPoint(0, 0)), w->size()); };
  auto expectInside = [&](const QWidget* w) {
    EXPECT_TRUE(face.contains(inFace(w))) << w->objectName().toStdString() << " at "
                                          << inFace(w).x() << "," << inFace(w).y() << " "
                                          << w->width() << "x" << w->height();
  };
  expectInside(f.Panel3D1);
  for (const QWidget* w : f.Panel3D1->findChildren<QWidget*>())
    if (w->isVisibleTo(&f) && !w->objectName().isEmpty()) expectInside(w);

  const double cardWidth = platform::pixelsToTwips(f.Panel3D1->width());
  EXPECT_NEAR(f.Combo2->x(), platform::twipsToPixels(std::lround(0.652 * cardWidth)), 1);
  EXPECT_NEAR(f.Combo2->width(), platform::twipsToPixels(std::lround(0.3 * cardWidth)), 1);

  click(f.Command2);
  click(f.Combo2->line());
  ASSERT_TRUE(f.Combo2->list()->isVisible());
  expectInside(f.Combo2);
  expectInside(f.Combo2->list());
}
