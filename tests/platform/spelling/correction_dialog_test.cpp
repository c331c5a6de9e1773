#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/spelling/correction_dialog.h"
#include "support/user_input.h"

using namespace platform::spelling;

namespace {
CorrectionQuery flowrQuery() {
  return {"2 cups flowr, sifted", 7, 5, "flowr", {"flour", "flower"}};
}
}  // namespace

TEST(SpellCorrectionDialog, ShowsTheWordInItsTextAndTheFirstSuggestion) {
  SpellCorrectionDialog d;
  d.present(flowrQuery(), {});
  EXPECT_EQ(d.contextText->toPlainText(), "2 cups flowr, sifted");
  EXPECT_EQ(d.suggestionList->count(), 2);
  EXPECT_EQ(d.changeToEdit->text(), "flour");
  EXPECT_TRUE(d.autoCorrectButton->isEnabled());

  d.suggestionList->setCurrentRow(1);
  EXPECT_EQ(d.changeToEdit->text(), "flower");
  QTest::mouseClick(d.changeButton, Qt::LeftButton);
  EXPECT_EQ(d.answer().action, Action::Change);
  EXPECT_EQ(d.answer().replacement, "flower");
}

TEST(SpellCorrectionDialog, WithoutSuggestionsOffersTheWordItself) {
  SpellCorrectionDialog d;
  d.present({"Nonna's sauce", 0, 7, "Nonna's", {}}, {});
  EXPECT_EQ(d.changeToEdit->text(), "Nonna's");
  // A pair that changes nothing is no auto-correct entry; an empty text
  // changes nothing either.
  EXPECT_FALSE(d.autoCorrectButton->isEnabled());
  d.changeToEdit->clear();
  EXPECT_FALSE(d.changeButton->isEnabled());
  EXPECT_FALSE(d.changeAllButton->isEnabled());
  EXPECT_TRUE(d.ignoreButton->isEnabled());
}

TEST(SpellCorrectionDialog, HelpLeavesItOpenAndEscapeCancels) {
  // Through the prompt the component uses, with the dialog really running.
  QWidget parent;
  QtCorrectionPrompt prompt(&parent);
  int helps = 0;
  bool stillOpenAfterHelp = false;
  QTimer::singleShot(0, [&] {
    auto* d = parent.findChild<SpellCorrectionDialog*>();
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->helpButton, Qt::LeftButton);
    stillOpenAfterHelp = d->isVisible();
    QTest::keyClick(d, Qt::Key_Escape);
  });
  CorrectionAnswer a = prompt.ask(flowrQuery(), [&] { ++helps; });
  EXPECT_EQ(helps, 1);
  EXPECT_TRUE(stillOpenAfterHelp);
  EXPECT_EQ(a.action, Action::Cancel);
  EXPECT_EQ(parent.findChild<SpellCorrectionDialog*>(), nullptr);
}
