// Copy: the list on the clipboard in the grid's order, the Edit menu, the
// popup item and the side button that offer it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenu>
#include <QStringList>

#include "platform/units.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shoplist_fixture.h"

using testing_support::DesktopCall;

namespace {

using platform::OK;

// The item lines of a copy: the text after the column titles, split at LF.
QStringList itemLines(const QString& copy) {
  // If the titles are missing, the section is empty and the result is an empty list, so the
  // caller's size check fails before any line is indexed.
  QStringList lines = copy.section(QStringLiteral("Amount to Purchase\n"), 1).split(QLatin1Char('\n'));
  // The copy ends with a line break, so "a\nb\n" splits into "a", "b" and an empty piece, which is
  // dropped here.
  lines.removeLast();  // after the last CR
  return lines;
}

TEST(ShoplistCopy, TheListInDisplayOrderPaddedInTheWindowsFont) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("cherries"));
  fx.typeItem(QStringLiteral("Apples"));
  w.SSOption1[1]->click();  // alphabetical
  settle();

  fx.desktop.answerMsgBox(OK, QStringLiteral("Data has been copied to the Windows Clipboard."));
  w.mECopy_Click();
  const QString copy = fx.desktop.clipboardText();
  const QString date = shared::dates::longDate(w.Text1[2]->text(), HINFO1::DateOrder);
  // Lines another program reads: LF line breaks, no CR left.
  EXPECT_TRUE(copy.startsWith(QStringLiteral("Shopping List\n") + date +
                              QStringLiteral("\n\n          Grocery Items                Amount to Purchase\n")));
  EXPECT_FALSE(copy.contains(QLatin1Char('\r')));
  const QStringList lines = itemLines(copy);
  ASSERT_EQ(lines.size(), 2);
  const QFontMetrics metrics(w.font());
  // Widths are measured in the window's own font because the padding is judged by drawn width, not
  // by a count of characters.
  const auto twips = [&](const QString& s) { return platform::pixelsToTwips(metrics.horizontalAdvance(s)); };
  for (int i = 0; i < 2; ++i) {
    const QString item = QString::fromStdString(w.Grid1->textMatrix(i + 1, 0));
    const QString padded = lines[i].section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(padded.startsWith(item));
    EXPECT_EQ(padded.mid(item.size()).trimmed(), QString());
    // The padded item must reach 2400 twips, which is 160 pixels at 96 dots per inch.
    EXPECT_GE(twips(padded), 2400);
    // An item already wide enough may carry no blanks; chopping it would cut its own text, so the
    // upper bound is tested only when blanks were added.
    if (padded.size() > item.size()) {
      EXPECT_LT(twips(padded.chopped(1)), 2400);  // no blank more than needed
    }
    EXPECT_EQ(lines[i].section(QLatin1Char('\t'), 1), QString());  // no amounts typed
  }
  EXPECT_TRUE(lines[0].trimmed().startsWith(QStringLiteral("Apples")));
  EXPECT_TRUE(lines[1].trimmed().startsWith(QStringLiteral("cherries")));
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Copy Option"));
}

// The scripted answer names the failure text, and it is set before the click because the message
// is answered while the handler runs.
TEST(ShoplistCopy, ARefusedClipboardIsReportedNotConfirmed) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  fx.typeItem(QStringLiteral("Milk"));
  fx.desktop.clipboardRefused = true;
  fx.desktop.answerMsgBox(OK, QStringLiteral("The list could not be copied to the Clipboard."));
  w.mOCopy_Click();
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Copy Option"));
}

TEST(ShoplistCopy, OfferedOnlyWhenTheFirstRowHoldsAnItem) {
  ShoplistFixture fx;
  Shoplist& w = fx.start();
  QAction* side = w.toolbars().sideButton(7);
  ASSERT_NE(side, nullptr);
  EXPECT_FALSE(side->isEnabled());
  w.mE_Click();
  EXPECT_FALSE(w.mECopy->isEnabled());
  // Starts as the opposite of what is expected, so the check fails if the popup hook never runs.
  // The second popup likewise has to turn false back into true.
  bool shownInPopup = true;
  // Visibility is read while the popup is up, since the item is hidden again once it closes.
  fx.form->onPopup = [&](Shoplist&, QMenu*) { shownInPopup = w.mOCopy->isVisible(); };
  w.ShowOptionsPopup();
  EXPECT_FALSE(shownInPopup);

  fx.typeItem(QStringLiteral("Milk"));
  w.Command1[0]->setFocus();
  settle();
  w.mE_Click();
  EXPECT_TRUE(w.mECopy->isEnabled());
  w.ShowOptionsPopup();
  EXPECT_TRUE(shownInPopup);
  EXPECT_FALSE(w.mOCopy->isVisible());  // hidden again after the popup

  fx.desktop.answerMsgBox(OK, QStringLiteral("Data has been copied"));
  side->trigger();
  EXPECT_TRUE(fx.desktop.clipboardText().contains(QStringLiteral("Milk")));
}

}  // namespace
