/*
 * Runs the spelling check over a recipe card with a scripted engine, prompt and desktop in place
 * of the dictionary, the dialog and the message boxes. A test fills the card, queues an answer for
 * each word the engine will not know and one for the closing message, and only then calls run,
 * because the questions are asked inside that call. The results are read back from the card, the
 * run's result, the words the prompt was given and the ordered log kept by RecordingView.
 * Ingredient boxes are numbered from 0, and box 20 is the directions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/spelling/scripted_spelling.h"
#include "recipe_card/spelling/spelling_check.h"
#include "support/scripted_desktop.h"

using namespace recipe_card;
using platform::spelling::Action;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::ScriptedEngine;
using testing_support::ScriptedPrompt;

namespace {

// Expected after a cancel and after a run whose change count is above zero.
const QString kEndMessage =
    "Spelling Check has been canceled or has reached the end of your entries";
// The wording follows the change count and not the state of the card: when only the auto-correct
// pass wrote something, the count is 0 and this text appears although recipeChanged is true.
const QString kNothingMessage = "Spelling Check did not change or did not find any misspelled words!";

// Records what the card would show, in order.
struct RecordingView final : SpellCardView {
  void showStatus(const QString& text) override { log.push_back("status " + text.toStdString()); }
  void restoreStatus() override { log.push_back("caption"); }
  void boxTextChanged(int box, const std::string& text) override {
    log.push_back("text " + std::to_string(box) + " " + text);
  }
  // The mark is set while a word is in question, so this is the moment to sample the run's state
  // and to try a second run from inside the first.
  void highlight(int box, size_t start, size_t length) override {
    log.push_back("mark " + std::to_string(box) + " " + std::to_string(start) + "+" +
                  std::to_string(length));
    // Without a SpellingCheck the view only logs, which lets a test use it without RunFixture.
    if (spelling) {
      stateWhileAsking.push_back(spelling->SpellRunActive);
      stateWhileAsking.push_back(spelling->SpellPosition);
      // Once a nested run has started, the short circuit stops further tries, and the flag stays
      // true for the test to see. A run that is turned away leaves it false.
      if (card) secondRunStarted = secondRunStarted || spelling->run(*card, *this).ran;
    }
  }
  void removeHighlight(int box) override { log.push_back("unmark " + std::to_string(box)); }
  void recipeEdited() override { ++edits; }
  void focusSpellingButton() override { log.push_back("focus"); }

  // The boxes whose check ended, in order: each checked box loses its mark
  // when its check ends, before the focus moves to the button.
  std::vector<int> checkedBoxes() const {
    std::vector<int> out;
    for (const auto& entry : log) {
      // Marks are also removed after the focus has moved. On a blank card the log ends with
      // "unmark 19", though only box 20 was checked, so everything from "focus" on must be left
      // out.
      if (entry == "focus") break;
      // The prefix "unmark " is seven characters long, so the box number starts at index 7.
      if (entry.rfind("unmark ", 0) == 0) out.push_back(std::stoi(entry.substr(7)));
    }
    return out;
  }

  std::vector<std::string> log;
  std::vector<int> stateWhileAsking;
  int edits = 0;
  SpellingCheck* spelling = nullptr;
  SpellCard* card = nullptr;  // set to try a second run while one is asking
  bool secondRunStarted = false;
};

// Holds one card, one view and one SpellingCheck over a small word set. Members are destroyed in
// reverse order, so the SpellingCheck goes before the component it was built on, and the desktop
// goes last.
struct RunFixture {
  RunFixture() {
    auto p = std::make_unique<ScriptedPrompt>();
    // The component takes ownership of the prompt below. The plain pointer is kept so that tests
    // can still queue answers and read the words, and it is valid only as long as the component
    // lives.
    prompt = p.get();
    // The capitalised forms "A", "The" and "Mix" are listed beside the small ones, so corrected
    // text such as "The flour" raises no question. A word left out here, such as "teh" or "flowr",
    // uses up one queued answer each time it is met.
    component = std::make_unique<platform::spelling::SpellComponent>(
        std::make_unique<ScriptedEngine>(std::set<std::string>{
            "a", "A", "are", "then", "butter", "cup", "cups", "eggs", "flour", "i", "like", "lot", "Mix", "of",
            "salt", "sugar", "the", "The", "their", "there", "two", "and", "basil", "chopped",
            "fresh", "leaves"}),
        std::move(p));
    spelling = std::make_unique<SpellingCheck>(*component);
    // The pass can only replace pairs that are in the list, so the list is loaded before the first
    // run. Pairs the user adds later join it.
    spelling->LoadAutoCorrectList();
    view.spelling = spelling.get();
  }
  SpellRunResult run() { return spelling->run(card, view); }
  // Gives the text of the last message box, or an empty string when none was shown.
  QString message() const {
    auto boxes = desktop.callsOf(DesktopCall::MsgBox);
    return boxes.empty() ? QString() : boxes.back().text;
  }

  ScriptedDesktop desktop;
  ScriptedPrompt* prompt;
  std::unique_ptr<platform::spelling::SpellComponent> component;
  std::unique_ptr<SpellingCheck> spelling;
  SpellCard card;
  RecordingView view;
};

}  // namespace

TEST(SpellingCheck, ABlankCardChecksOnlyTheDirectionsEvenWhenEmpty) {
  RunFixture f;
  // A box holding only blanks counts as empty and is not checked, so the directions are the only
  // box left.
  f.card.ingredients[0] = "   ";
  f.desktop.answerMsgBox(platform::OK, kNothingMessage);
  SpellRunResult r = f.run();
  EXPECT_TRUE(r.ran);
  EXPECT_EQ(f.view.checkedBoxes(), std::vector<int>{20});
  auto box = f.desktop.callsOf(DesktopCall::MsgBox).at(0);
  EXPECT_EQ(box.title, "Spelling Check");
  EXPECT_EQ(box.buttons, platform::mb::OKOnly + platform::mb::Information);
  EXPECT_EQ(f.view.log.front(), "status Spelling Check");
  // This entry comes after "focus", which is why checkedBoxes() does not count box 19.
  EXPECT_EQ(f.view.log.back(), "unmark 19");
  // Both fields must be back at 0 after the run, or the next run would find the state of this one.
  EXPECT_EQ(f.spelling->SpellRunActive, 0);
  EXPECT_EQ(f.spelling->SpellPosition, 0);
}

TEST(SpellingCheck, BoxesInCardLineOrderWithTheRunMarkedActive) {
  RunFixture f;
  f.card.ingredients[0] = "flowr";
  f.card.ingredients[10] = "sugr";  // line 11, the right column's first
  f.card.directions = "Mix eggz";
  f.prompt->then(Action::Ignore).then(Action::Ignore).then(Action::Ignore);
  f.desktop.answerMsgBox(platform::OK, kNothingMessage);
  // With the card set, the view tries to start another run at each question, and each try must be
  // turned away.
  f.view.card = &f.card;
  SpellRunResult r = f.run();
  EXPECT_FALSE(f.view.secondRunStarted);
  EXPECT_EQ(f.prompt->words(), (std::vector<std::string>{"flowr", "sugr", "eggz"}));
  EXPECT_EQ(f.view.checkedBoxes(), (std::vector<int>{0, 10, 20}));
  // Two numbers per question: the active mark 88, then the box position. The second and third
  // pairs still hold 88, so the refused runs did not clear the state of the running one.
  EXPECT_EQ(f.view.stateWhileAsking, (std::vector<int>{88, 0, 88, 10, 88, 20}));
  EXPECT_FALSE(r.recipeChanged);
  EXPECT_EQ(f.view.edits, 0);
  EXPECT_EQ(r.changeCount, 0);
}

TEST(SpellingCheck, CancelInLineThreeEndsTheRunAndChangesNothing) {
  RunFixture f;
  // "cup" and "of" are known, so each line asks exactly once, about its last letter. The letters
  // start at b because "a" is in the word set.
  for (int i = 0; i < 6; ++i) f.card.ingredients[i] = std::string("cup of ") + "bcdefg"[i];
  f.card.directions = "Mix teh eggs";
  const SpellCard before = f.card;
  f.prompt->then(Action::Ignore).then(Action::Ignore).then(Action::Cancel);
  f.desktop.answerMsgBox(platform::OK, kEndMessage);
  SpellRunResult r = f.run();
  EXPECT_EQ(f.prompt->words(), (std::vector<std::string>{"b", "c", "d"}));
  // The box in which the user cancelled still loses its mark. Lines four to six and the directions
  // are never reached.
  EXPECT_EQ(f.view.checkedBoxes(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(r.cancelled);
  EXPECT_FALSE(r.recipeChanged);
  EXPECT_EQ(f.card.ingredients, before.ingredients);
  // "teh" stays as well: a cancelled run does not go on to correct the boxes behind it.
  EXPECT_EQ(f.card.directions, before.directions);
  EXPECT_EQ(f.message(), kEndMessage);
  EXPECT_EQ(f.spelling->SpellPosition, 0);
}

TEST(SpellingCheck, ATakenBackCorrectionMarksTheRecipeChanged) {
  RunFixture f;
  // The engine's set has no "2", yet the single queued answer goes to "flowr", so the number
  // raises no question.
  f.card.ingredients[3] = "2 cups flowr";
  f.prompt->then(Action::Change, "flour");
  f.desktop.answerMsgBox(platform::OK, kEndMessage);
  SpellRunResult r = f.run();
  EXPECT_EQ(f.card.ingredients[3], "2 cups flour");
  EXPECT_TRUE(r.recipeChanged);
  EXPECT_EQ(f.view.edits, 1);
  EXPECT_EQ(r.changeCount, 1);
  // The flags are kept per box, so the neighbouring line and the directions must stay unmarked.
  EXPECT_TRUE(r.ingredientChanged[3]);
  EXPECT_FALSE(r.ingredientChanged[2]);
  EXPECT_FALSE(r.directionsChanged);
  EXPECT_EQ(f.message(), kEndMessage);
}

TEST(SpellingCheck, ACorrectionTooLongForTheBoxIsCut) {
  RunFixture f;
  // 31 characters stand before "xyz". An ingredient box holds 35, so only "cila", the first four
  // letters of the correction, fits.
  f.card.ingredients[0] = "chopped fresh basil leaves and xyz";  // 34
  f.card.directions = "Mix teh eggs, then qqqq";
  f.prompt->then(Action::Change, "cilantro");                    // 38 after
  // The first answer passes over "teh" and the second replaces "qqqq". With 19 characters in
  // front, 990 more would make 1009, so the text is cut to 1000 and 981 of the letters remain.
  f.prompt->then(Action::Ignore).then(Action::Change, std::string(990, 'q'));
  f.desktop.answerMsgBox(platform::OK, kEndMessage);
  f.run();
  EXPECT_EQ(f.card.ingredients[0], "chopped fresh basil leaves and cila");
  EXPECT_EQ(f.card.directions.size(), 1000u);
  // "teh" is still there because a plain Change does not start the auto-correct pass.
  EXPECT_EQ(f.card.directions.substr(0, 19), "Mix teh eggs, then ");
}

// A correction goes onto the card as typing it into the box would: an
// ingredient takes no double quote, and the text after the word stays
// while the correction is cut to the room left.
TEST(SpellingCheck, ACorrectionMeetsTheRulesOfItsBox) {
  RunFixture f;
  f.card.ingredients[0] = "a xyz of butter";
  // Of the 35 characters, "a " takes 2 and " of butter" takes 10, which leaves 23. Without its
  // quotes the correction is cut to "Crème double extra-thic", which is exactly 23 long.
  f.prompt->then(Action::Change, "Cr\xe8me \"double\" extra-thick long");
  f.desktop.answerMsgBox(platform::OK, kEndMessage);
  f.run();
  EXPECT_EQ(f.card.ingredients[0], "a Cr\xe8me double extra-thic of butter");
  EXPECT_FALSE(f.desktop.callsOf(DesktopCall::Beep).empty());
}

TEST(SpellingCheck, HelpFromTheDialogOpensTheSpellingTopic) {
  RunFixture f;
  f.card.directions = "flowr";
  // The third argument sets this answer apart from a plain Ignore: with it the help topic is
  // opened once, and the question is still answered afterwards.
  f.prompt->then(Action::Ignore, "", 1);
  f.desktop.answerMsgBox(platform::OK, kNothingMessage);
  f.run();
  EXPECT_EQ(f.desktop.helpTopics(), std::vector<int>{5050});
}

TEST(SpellingCheck, AnAutoCorrectPassCarriesTheListForwardAndTheRunGoesOn) {
  RunFixture f;
  // This box was checked before the pass was asked for, so it keeps its "teh" and even its leading
  // blanks.
  f.card.ingredients[0] = "  teh sugar";
  f.card.ingredients[1] = "flowr";
  f.card.ingredients[2] = "teh flour";
  f.card.ingredients[3] = "Teh flour, TEH salt";
  f.card.ingredients[4] = "teh, alot";
  f.card.ingredients[5] = "Alot of flowr";
  f.card.ingredients[6] = "their are two, their  are";
  f.card.ingredients[7] = "   i like eggs ";
  f.card.ingredients[8] = "   ";
  f.card.directions = "Mix teh eggs and alot of butter.";
  // Three answers are enough for the whole card: the pass rewrites the following boxes before they
  // are checked, so the words it corrects are not asked about.
  f.prompt->then(Action::Ignore)                          // line 1: teh
      .then(Action::AddToAutoCorrect, "flour")            // line 2: flowr
      .then(Action::Ignore);                              // line 5: "teh," is left
  f.desktop.answerMsgBox(platform::OK, kEndMessage);
  SpellRunResult r = f.run();

  EXPECT_EQ(f.prompt->words(), (std::vector<std::string>{"teh", "flowr", "teh"}));
  EXPECT_EQ(f.card.ingredients[0], "  teh sugar");
  EXPECT_EQ(f.card.ingredients[1], "flour");
  EXPECT_EQ(f.card.ingredients[2], "the flour");
  // A correction takes only the case of the first letter: "Teh" and "TEH" both become "The".
  EXPECT_EQ(f.card.ingredients[3], "The flour, The salt");
  // A pair matches only between blanks or at the ends of the text. The comma shields "teh,", while
  // "alot" at the end is replaced.
  EXPECT_EQ(f.card.ingredients[4], "teh, a lot");
  EXPECT_EQ(f.card.ingredients[5], "A lot of flour");  // the user's own pair too
  // The pair is "THEIR ARE" with one blank, so the second place, with two blanks, does not match.
  // Its words are all known, so no question follows either.
  EXPECT_EQ(f.card.ingredients[6], "there are two, their  are");
  // Nothing is misspelled here, but the pass writes the box back trimmed. The list's pair for "I"
  // leaves a small "i" small.
  EXPECT_EQ(f.card.ingredients[7], "i like eggs");
  // A blank box is passed over and not trimmed to empty, and it is not checked: 8 is absent from
  // the list of checked boxes below.
  EXPECT_EQ(f.card.ingredients[8], "   ");
  EXPECT_EQ(f.card.directions, "Mix the eggs and a lot of butter.");
  EXPECT_EQ(f.view.checkedBoxes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 20}));
  EXPECT_TRUE(r.recipeChanged);
  // The request must be used up by the pass, or a later run would start with it still set.
  EXPECT_EQ(f.spelling->AutoCorrectRequested, 0);
}

TEST(SpellingCheck, ChangesOfThePassAloneStillMarkTheRecipeChanged) {
  // A component may report the auto-correct action without changing the
  // word; what the pass wrote must not pass for saved.
  RunFixture f;
  f.card.ingredients[0] = "flowr";
  f.card.ingredients[1] = "teh flour";
  // The replacement equals the word, so the box stays as it was and nothing is counted, but the
  // request for the pass still stands.
  f.prompt->then(Action::AddToAutoCorrect, "flowr");
  f.desktop.answerMsgBox(platform::OK, kNothingMessage);
  SpellRunResult r = f.run();
  EXPECT_EQ(f.card.ingredients[1], "the flour");
  // The change count alone would report an unchanged recipe here. The text written by the pass has
  // to set the flag and call recipeEdited() once.
  EXPECT_TRUE(r.recipeChanged);
  EXPECT_EQ(f.view.edits, 1);
  EXPECT_EQ(r.changeCount, 0);
}

TEST(SpellingCheck, ACancelInTheSameCheckLeavesTheFollowingBoxes) {
  RunFixture f;
  // Both unknown words are in one box, so the request for the pass and the cancel fall into the
  // same check, before the pass could start.
  f.card.ingredients[1] = "flowr qqq";
  f.card.ingredients[2] = "teh flour";
  f.card.directions = "teh eggs";
  f.prompt->then(Action::AddToAutoCorrect, "flour").then(Action::Cancel);
  f.desktop.answerMsgBox(platform::OK, kEndMessage);
  SpellRunResult r = f.run();
  EXPECT_TRUE(r.cancelled);
  // The correction made before the cancel stays on the card; only the pass over the following
  // boxes is dropped.
  EXPECT_EQ(f.card.ingredients[1], "flour qqq");
  EXPECT_EQ(f.card.ingredients[2], "teh flour");
  EXPECT_EQ(f.card.directions, "teh eggs");
}

TEST(SpellingCheck, PairsAddedInALaterRunApplyInItsPass) {
  RunFixture f;
  f.card.ingredients[0] = "flowr";
  f.prompt->then(Action::AddToAutoCorrect, "flour");
  f.desktop.answerMsgBox(platform::OK, kEndMessage);
  f.run();

  f.card.ingredients[0] = "sugr";
  // This line needs the pair from each run. The one for "flowr" was added in the first run and
  // must still be in the list, since the fixture keeps the same SpellingCheck.
  f.card.ingredients[1] = "sugr and flowr";
  // One answer is enough, because the pass corrects the second line before its check.
  f.prompt->then(Action::AddToAutoCorrect, "sugar");
  f.desktop.answerMsgBox(platform::OK, kEndMessage);
  f.run();
  EXPECT_EQ(f.card.ingredients[1], "sugar and flour");
}

TEST(SpellingCheck, WithoutADictionaryTheUserIsToldAndNothingRuns) {
  ScriptedDesktop desktop;
  // A null engine is how the component is left without a dictionary. The prompt is there but is
  // not reached.
  platform::spelling::SpellComponent component(nullptr, std::make_unique<ScriptedPrompt>());
  SpellingCheck spelling(component);
  SpellCard card;
  card.directions = "flowr";
  RecordingView view;
  desktop.answerMsgBox(platform::OK, "dictionary cannot be found");
  SpellRunResult r = spelling.run(card, view);
  EXPECT_FALSE(r.ran);
  // The run is refused before it touches the card's display: no status text, no mark and no change
  // of focus.
  EXPECT_TRUE(view.log.empty());
  EXPECT_EQ(spelling.SpellRunActive, 0);
}
