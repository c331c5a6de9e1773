// The Spelling Check on the card: the window's pairs loaded at every load,
// corrections taken back into the boxes, the card marked changed, and a
// cancel that leaves the card as it was.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdlib>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "platform/spelling/correction_dialog.h"
#include "platform/spelling/scripted_spelling.h"

using platform::spelling::Action;
using testing_support::DesktopCall;
using testing_support::ScriptedEngine;
using testing_support::ScriptedPrompt;

namespace {

const QString kEnd = QStringLiteral("Spelling Check has been canceled or has reached the end of your entries");
const QString kNothing = QStringLiteral("Spelling Check did not change or did not find any misspelled words!");

Form5::SpellComponentFactory scripted(ScriptedPrompt*& prompt, int& loads) {
  return [&prompt, &loads](QWidget*) {
    auto p = std::make_unique<ScriptedPrompt>();
    prompt = p.get();
    ++loads;
    return std::make_unique<platform::spelling::SpellComponent>(
        std::make_unique<ScriptedEngine>(
            std::set<std::string>{"cups", "cup", "flour", "sugar", "Mix", "the", "eggs", "2", "and", "more"},
            std::map<std::string, std::vector<std::string>>{{"flowr", {"flour"}}}),
        std::move(p));
  };
}

void typeCard(Form5& f, std::initializer_list<std::pair<int, const char*>> lines, const char* directions) {
  for (auto [i, text] : lines) f.card().boxes.Text5[static_cast<size_t>(i)] = text;
  f.card().boxes.Text2 = directions;
  f.ShowCardState();
}

}  // namespace

TEST(Form5Spelling, ACorrectionGoesBackIntoItsBoxAndMarksTheCardChanged) {
  Form5Fixture fx;
  ScriptedPrompt* prompt = nullptr;
  int loads = 0;
  fx.formFactory = [&] {
    auto f = std::make_unique<TestForm5>();
    f->setSpellComponentFactory(scripted(prompt, loads));
    return f;
  };
  auto& f = fx.open();
  ASSERT_EQ(loads, 1);
  ASSERT_NE(f.spelling(), nullptr);

  typeCard(f, {{0, "2 cups flowr"}, {2, "1 cup sugar"}}, "Mix teh eggs");
  f.card().RecipeChanged = 0;
  f.card().commands.Command6 = false;
  f.card().commands.Command25 = f.card().commands.mOSpell = true;
  f.ShowCardState();
  prompt->then(Action::Change, "flour").then(Action::Change, "the");
  fx.desktop.answerMsgBox(platform::OK, kEnd);
  f.Command25->click();

  EXPECT_EQ(f.Text5[0]->text(), QStringLiteral("2 cups flour"));
  EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("Mix the eggs"));
  EXPECT_EQ(f.card().boxes.Text5[0], "2 cups flour");
  EXPECT_EQ(f.Label13->text(), QStringLiteral("12"));
  EXPECT_EQ(f.card().RecipeChanged, 1);
  EXPECT_TRUE(f.Command6->isEnabled());
  EXPECT_EQ(f.card().SpellRunActive, 0);
  EXPECT_EQ(f.StatusBar1->panelText(1), f.windowTitle());
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox).back().title, QStringLiteral("Spelling Check"));

  // Every load starts again from the window's own pairs.
  EXPECT_EQ(f.spelling()->SpellPosition, 0);
  f.card().RecipeChanged = 0;
  f.mOCB1_Click(1);
  EXPECT_EQ(loads, 2);
}

TEST(Form5Spelling, CancelInLineThreeChangesNothingAndALongCorrectionIsCut) {
  Form5Fixture fx;
  ScriptedPrompt* prompt = nullptr;
  int loads = 0;
  fx.formFactory = [&] {
    auto f = std::make_unique<TestForm5>();
    f->setSpellComponentFactory(scripted(prompt, loads));
    return f;
  };
  auto& f = fx.open();

  // Cancelled in line 3: later lines and the directions are not asked about.
  typeCard(f, {{0, "flour"}, {2, "sugr"}, {5, "flowr"}}, "Mix teh eggs");
  f.card().RecipeChanged = 0;
  f.ShowCardState();
  prompt->then(Action::Cancel);
  fx.desktop.answerMsgBox(platform::OK, kEnd);
  f.mOSpell_Click();
  EXPECT_EQ(prompt->words(), std::vector<std::string>{"sugr"});
  EXPECT_EQ(f.Text5[2]->text(), QStringLiteral("sugr"));
  EXPECT_EQ(f.card().RecipeChanged, 0);

  // A correction too long for the ingredient is cut to the room left, as
  // typing it there would be: the rest of the ingredient stays.
  typeCard(f, {{0, "flowr and more flour and sugar"}, {2, ""}, {5, ""}}, "");
  prompt->then(Action::Change, "flour-and-more-flour");
  fx.desktop.answerMsgBox(platform::OK, kEnd);
  f.mOSpell_Click();
  EXPECT_EQ(f.Text5[0]->text(), QStringLiteral("flour-and- and more flour and sugar"));
  EXPECT_EQ(f.card().boxes.Text5[0].size(), 35u);

  // Nothing to change: the other message, and the card stays unchanged.
  typeCard(f, {{0, "flour"}}, "");
  f.card().RecipeChanged = 0;
  fx.desktop.answerMsgBox(platform::OK, kNothing);
  f.mOSpell_Click();
  EXPECT_EQ(f.card().RecipeChanged, 0);
}

// A picture of the correction dialog over the card, with TAV_FORM5_SHOTS
// naming a folder.
TEST(Form5Spelling, GrabsTheCorrectionDialog) {
  const char* folder = std::getenv("TAV_FORM5_SHOTS");
  if (!folder) GTEST_SKIP() << "TAV_FORM5_SHOTS not set";
  Form5Fixture fx;
  auto& f = fx.open();
  platform::spelling::SpellCorrectionDialog dialog(&f);
  platform::spelling::CorrectionQuery q;
  q.text = "Mix the flowr with the sugar and fold in the eggs.";
  q.start = 8;
  q.length = 5;
  q.word = "flowr";
  q.suggestions = {"flour", "flower", "flow", "flown"};
  dialog.present(q, [] {});
  dialog.show();
  settle();
  EXPECT_TRUE(dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/correction_dialog.png")));
}
