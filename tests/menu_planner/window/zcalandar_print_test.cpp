// The planner's print panel in the window: the refusal, the default font,
// the two print options and the guide lines, Esc and help.
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/print/document_surface.h"
#include "platform/print/print_control.h"
#include "shared/hinfo1.h"
#include "shared/print_font.h"
#include "shared/settings_store.h"
#include "platform/print/scripted_print_dialogs.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;
using testing_support::DesktopCall;
using testing_support::ScriptedPrintDialogs;

// A line of blanks counts as no entry: with three spaces in Text1[3] the panel is still refused,
// and mO stays enabled because only an open panel disables it.
TEST(ZcalandarPrint, NothingOnTheScreenRefusesThePanel) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  f.Command7_Click();
  f.Text1[3]->setText(QStringLiteral("   "));
  // The answer is queued before the click, since the click runs the message box and returns only
  // once it has been answered.
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("There are no Entries to print."));
  f.Command6_Click();
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.mO->isEnabled());
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Print"));
}

TEST(ZcalandarPrint, TheFontComesBackAtTheNextOpeningAndTheOptionsRedrawOnce) {
  ScriptedPrintDialogs dialogs;
  dialogs.printerInstalled = true;
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  auto& f = fx.open();
  EXPECT_TRUE(f.Check82->isChecked());
  EXPECT_TRUE(f.Check83->isChecked());
  // With both boxes ticked the layout is 0 and the shared mode 3. Unticking moves them opposite
  // ways: Check83 takes the mode from 3 to 0, Check82 takes the layout from 0 to 3.
  EXPECT_EQ(f.PrintLayout, 0);
  EXPECT_EQ(std::get<int32_t>(HINFO1::SharedMode), 3);
  f.Command7_Click();
  f.mOP_Click();  // the panel's Print while it shows
  ASSERT_TRUE(f.SSPanel80->isVisible());
  EXPECT_FALSE(f.mO->isEnabled());
  EXPECT_EQ(f.SSPanel80->SSOption81->text(), QStringLiteral("Current Date will be printed"));
  EXPECT_EQ(print_font::currentPrintFont().name, "Times New Roman");
  EXPECT_EQ(print_font::currentPrintFont().size, 14);
  // Held by reference, so the checks after the clicks below read the redrawn document and not a
  // copy of the first one. The page count is asserted before pages[0] is touched.
  auto& doc = f.SSPanel80->VSPrinter1->documentSurface().document();
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_FALSE(doc.pages[0].lines.empty());

  // Each drawing reads the year file once: the reads count the drawings.
  int redraws = 0;
  // The hook only counts and returns false each time, so no fault is injected. It holds a
  // reference to the local redraws and must be taken out before the test returns; an ASSERT
  // between here and the reset would leave it installed.
  platform::setFaultHook([&](platform::FileOp op, const std::string& path) {
    if (op == platform::FileOp::Open && path.find(".Mnu") != std::string::npos) ++redraws;
    return false;
  });
  f.Check83->click();
  EXPECT_EQ(std::get<int32_t>(HINFO1::SharedMode), 0);
  EXPECT_TRUE(doc.pages[0].lines.empty());
  EXPECT_EQ(redraws, 1);
  f.Check82->click();
  EXPECT_EQ(f.PrintLayout, 3);
  // The count runs on from the first click: 1 after Check83, 2 after Check82. A higher number
  // would mean that one click drew the page twice.
  EXPECT_EQ(redraws, 2);
  platform::setFaultHook({});

  // Another font, then Cancel and the next opening: Times New Roman 14 again.
  print_font::PrintFontValues other = print_font::currentPrintFont();
  // Name, size and bold all differ from the defaults, so each of the three checks at the end can
  // tell a reset from a leftover value.
  other.name = "Arial";
  other.size = 20;
  other.bold = true;
  print_font::storePrintFont(other);
  f.SSPanel80->SSCommand80_Click(2);
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.mO->isEnabled());
  f.Command6_Click();
  const auto font = print_font::currentPrintFont();
  EXPECT_EQ(font.name, "Times New Roman");
  EXPECT_EQ(font.size, 14);
  EXPECT_FALSE(font.bold);
}

TEST(ZcalandarPrint, AnUnsavedDayOpensThePanelAndSaysSo) {
  ZcalandarFixture fx;
  auto& f = fx.open();
  // setText puts the line on the screen without marking the day as changed, so Command7_Click asks
  // no save question and needs no scripted answer.
  f.Text1[0]->setText(QStringLiteral("on the screen only"));
  f.Command7_Click();
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("There are no Entries to print."));
  f.Command6_Click();
  // Text on the screen is enough to open the panel, unlike the blank line in the first test. The
  // message comes all the same, because the day has no saved entries, and the document is still
  // brought to its end.
  EXPECT_TRUE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.SSPanel80->VSPrinter1->documentSurface().document().ended);
}

TEST(ZcalandarPrint, GuideLinesAreStoredButNeverDuringTheLoad) {
  ZcalandarFixture fx;
  // Stored before the window opens, because the load picks the option from it: "1" ticks
  // SSOption82[1], and a click on SSOption82[0] later stores "0".
  ASSERT_TRUE(SettingsStore::writeText(settings::PlannerGuideLinesSetting, "1"));
  auto& f = fx.open();
  EXPECT_TRUE(f.SSPanel80->SSOption82[1]->isChecked());
  EXPECT_EQ(SettingsStore::readText(settings::PlannerGuideLinesSetting), "1");
  EXPECT_EQ(HINFO1::MsgAnswer, 0);
  f.SSPanel80->SSOption82[0]->click();
  EXPECT_EQ(SettingsStore::readText(settings::PlannerGuideLinesSetting), "0");
}

TEST(ZcalandarPrint, EscGivesNormalThenCancelAndF1GivesThePanelsTopic) {
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  auto& f = fx.open();
  f.Command7_Click();
  f.Command6_Click();
  QTest::keyClick(f.SSPanel80, Qt::Key_F1);
  f.SSPanel80->SSCommand1_Click();
  ASSERT_EQ(f.SSPanel80->SSCommand1->text(), QStringLiteral("Normal"));
  // The first Esc only takes the enlarged page back to normal size, so the button reads "Enlarge"
  // again; the second closes the panel and leaves the selection panel beneath it open.
  QTest::keyClick(f.SSPanel80, Qt::Key_Escape);
  settle();
  EXPECT_EQ(f.SSPanel80->SSCommand1->text(), QStringLiteral("Enlarge"));
  EXPECT_TRUE(f.SSPanel80->isVisible());
  QTest::keyClick(f.SSPanel80, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(f.SSPanel80->isVisible());
  EXPECT_TRUE(f.SSPanel3->isVisible());
  EXPECT_EQ(fx.desktop.helpTopics(), std::vector<int>{1014});
}

// "Current Date plus the next" with no number chosen prints the selected day
// alone; a number chosen prints that many days more.
TEST(ZcalandarPrint, PlusTheNextWithNoNumberPrintsTheSelectedDayAlone) {
  ScriptedPrintDialogs dialogs;
  dialogs.printerInstalled = true;
  ZcalandarFixture fx;
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  // Stew is saved on the following day only, so finding it in the printed text shows that a second
  // day was printed.
  saveDay(QDate(2024, 3, 6), {{14, "Stew"}});
  auto& f = fx.open();
  f.Command7_Click();
  f.SSOption1[1]->click();
  settle();
  // No view grid is shown here, so choosing the range leaves the box empty. With a grid on the
  // screen the same click would put "1" in it, and this case would not be tested.
  ASSERT_EQ(f.Combo5->currentText(), QString());
  // Collects the texts afresh at each call, so it can be used again after the second opening. The
  // newline keeps neighbouring texts from running together into a false match.
  auto printed = [&f] {
    QString all;
    for (const auto& page : f.SSPanel80->VSPrinter1->documentSurface().document().pages)
      for (const auto& t : page.texts) all += t.text + QLatin1Char('\n');
    return all;
  };
  f.Command6_Click();
  ASSERT_TRUE(f.SSPanel80->isVisible());
  EXPECT_TRUE(printed().contains(QLatin1String("Eggs")));
  EXPECT_FALSE(printed().contains(QLatin1String("Stew")));
  f.SSPanel80->SSCommand80_Click(2);  // Cancel

  choose(f.Combo5, QStringLiteral("1"));
  f.Command6_Click();
  EXPECT_TRUE(printed().contains(QLatin1String("Eggs")));
  EXPECT_TRUE(printed().contains(QLatin1String("Stew")));
}
