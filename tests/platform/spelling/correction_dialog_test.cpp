/*
 * Works the correction dialog through its widgets, as a user would. Most tests fill it with
 * present() and then read or click the controls directly; the help test goes through
 * QtCorrectionPrompt, whose ask() returns only when the dialog is done, so a timer plays the user
 * meanwhile.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/spelling/correction_dialog.h"
#include "support/user_input.h"

using namespace platform::spelling;

namespace {
// The numbers place the word in the text: `2 cups ` takes 7 characters, so flowr starts at offset
// 7 and is 5 long.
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

  // Choosing a row copies it into the edit field, and the Change button answers with what that
  // field holds.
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
  // Both change buttons need a replacement text, while Ignore needs none and has to stay usable.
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
  // Must be queued before ask(): the timer fires once the dialog's event loop runs, and nothing
  // after the call executes until the dialog closes.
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
  // The prompt must not leave its dialog behind under the parent, where one more would gather with
  // each question.
  EXPECT_EQ(parent.findChild<SpellCorrectionDialog*>(), nullptr);
}

// Tab goes round the controls a user works, each showing its focus; the
// word's text, there to be read, is no stop on the way.
TEST(SpellCorrectionDialog, TabPassesTheReadOnlyTextBy) {
  SpellCorrectionDialog d;
  d.present(flowrQuery(), {});
  d.show();
  // The loop below sends keys to QApplication::focusWidget(), which can be null until the window
  // is up.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.changeToEdit->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> visited;
  // Each Tab goes to the widget that has the focus at that moment. Only which widgets were visited
  // is tested, not their order.
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(std::count(visited.begin(), visited.end(), d.contextText), 0);
  for (QWidget* w : std::initializer_list<QWidget*>{d.changeToEdit, d.suggestionList, d.ignoreButton,
                                                    d.cancelButton, d.helpButton})
    EXPECT_NE(std::count(visited.begin(), visited.end(), w), 0) << w->objectName().toStdString();
}
