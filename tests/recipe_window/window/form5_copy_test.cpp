// Copy of the shown recipe to the clipboard, in two columns and in one,
// with the copy option dialog worked as a user works it. The print font is
// a fixed-width face here, so every padding is a count of blanks. On the
// clipboard every line ends in LF, as another program reads lines.
#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "form5_stored_recipe.h"
#include "platform/codec.h"
#include "recipe_window/dialogs/copyfrm1.h"
#include "shared/hinfo1.h"

using testing_support::DesktopCall;

namespace {

// `s` with blanks appended up to `n` characters.
std::string pad(std::string s, size_t n) {
  if (s.size() < n) s.append(n - s.size(), ' ');
  return s;
}

testing_support::Recipe cornBread() {
  // Line 4 stays empty while line 14 is filled; line 2 only holds a blank.
  return recipeRecord({{1, "1.5", "cups", "yellow cornmeal"},
                       {11, "2", "tsp.", "salt"},
                       {14, ".5", "cup", "milk"}},
                      "8", "Serving(s)")
      .directions("Mix.\r\nBake.")
      .ovenTemp("400")
      .cookingTime("20 min.");
}

}  // namespace

TEST(Form5Copy, TwoColumnsThenOneColumnPutTheExactTextOnTheClipboard) {
  Form5Fixture fx;
  auto& f = fx.open();
  HINFO1::PrintFontName = std::string("Courier New");
  viewRecipe(f, "Breads", storeRecipe(fx, "Breads", "Corn Bread", 5, cornBread()));
  f.card().boxes.Text5[1] = " ";  // a blank counts as filled
  f.ShowCardState();
  const auto& b = f.card().boxes;
  const std::string amount1 = b.Text1[0], amount11 = b.Text1[10], amount14 = b.Text1[13];
  ASSERT_EQ(amount1.rfind("1 1/2", 0), 0u);

  // The widest left ingredient, "yellow cornmeal", sets the left column.
  const size_t w = 15, left = 8 + 13 + w;
  const std::string head = "Type: Breads\nRecipe: Corn Bread\nIngredients:\n";
  const std::string heading = "Ingredient" + std::string(w - 10, ' ');
  const std::string l1 = pad(pad("1 1/2", 8) + pad("cups", 13) + "yellow cornmeal", left);
  const std::string l2 = pad(std::string(8 + 13, ' ') + " ", left);
  const std::string l4 = std::string(left, ' ');
  const std::string r11 = pad(amount11, 8) + pad("tsp.", 13) + "salt\n";
  const std::string r12 = std::string(8 + 13, ' ') + "\n";
  const std::string r14 = pad(amount14, 8) + pad("cup", 13) + "milk\n";
  const std::string tail =
      "\nDirections:\nMix.\nBake.\n"
      "Cooking Information:\nOven Temperature: 400\xB0\nCooking Time: 20 min.\n\n"
      "Serving Information:\nYields: 8 Serving(s)\n";
  const std::string twoColumns = head + "Amount Type" + std::string(9, ' ') + heading + "\tAmount Type" + std::string(9, ' ') +
                                 "Ingredient\n" +
                                 l1 + "\t" + r11 + l2 + "\t" + r12 + l4 + "\t" + r14 + tail;
  const std::string oneColumn = head + "Amount Type" + std::string(10, ' ') + heading + "\n" + l1 + "\n" + r11 + l2 +
                                "\n" + r12 + l4 + "\n" + r14 + tail;

  int shown = 0;
  QString statusWhileOpen;
  bool oneColumnChoice = true;
  f.runCopyfrm1 = [&](Copyfrm1& d) {
    ++shown;
    statusWhileOpen = f.toolbars().statusText();
    EXPECT_TRUE(d.SSOption1[0]->isChecked());  // every showing starts from two columns
    if (oneColumnChoice) d.SSOption1[1]->click();
    d.SSCommand1->click();
  };
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Recipe has been copied to the Windows Clipboard."));
  ASSERT_TRUE(f.mOCo1->isEnabled());
  f.mOCo1->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(statusWhileOpen, "Copy Option");
  EXPECT_EQ(platform::toCp1252(fx.desktop.clipboardText()), oneColumn);
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  EXPECT_FALSE(fx.desktop.busyPointer());

  // The next copy offers two columns again; OK takes them.
  oneColumnChoice = false;
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Recipe has been copied to the Windows Clipboard."));
  f.mOCopy_Click();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(platform::toCp1252(fx.desktop.clipboardText()), twoColumns);
  const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].title, "Copy Option");
}

TEST(Form5Copy, WithoutARecipeTheOptionIsAskedThenTheClipboardIsLeftAlone) {
  Form5Fixture fx;
  auto& f = fx.open();
  fx.desktop.setClipboardText(QStringLiteral("kept"));
  int shown = 0;
  f.runCopyfrm1 = [&](Copyfrm1& d) {
    ++shown;
    d.close();  // the close box: the choice stands, the copy goes on
  };
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please, first select Recipe to Copy to Clipboard!"));
  f.mOCo1_Click();
  EXPECT_EQ(shown, 1);
  const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Copy Recipe to Windows Clipboard");
  EXPECT_EQ(fx.desktop.clipboardText(), "kept");
  EXPECT_EQ(f.toolbars().statusText(), f.windowTitle());
  EXPECT_FALSE(fx.desktop.busyPointer());
}
