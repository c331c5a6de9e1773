/*
 * Runs the spell checker with a scripted dictionary and prompt. A test scripts the answers, sets
 * the text and calls check(), then compares the resulting text, the words asked about and the log
 * of events. The log matters for its order and for the state visible inside each event, since
 * handlers read the component while the check is still under way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/spelling/scripted_spelling.h"
#include "platform/spelling/spell_component.h"
#include "platform/spelling/spell_text.h"

using namespace platform::spelling;
using testing_support::ScriptedEngine;
using testing_support::ScriptedPrompt;

namespace {

// Records the events in the order the component raised them, with the state
// an event handler would read at that moment.
struct Recorder final : SpellEvents {
  // Registers itself with the component, so it has to be created before check() for its events to
  // be logged.
  explicit Recorder(SpellComponent& component) : c(component) { c.setEvents(this); }
  void badWordFound() override {
    log.push_back("bad " + std::to_string(c.badWordStart()) + "+" +
                  std::to_string(c.badWordLength()));
  }
  // The count and the text are read inside the event, so the log proves that both were already
  // updated when it was raised.
  void textChanged() override {
    log.push_back("changed " + std::to_string(c.changeCount()) + " " + c.text());
  }
  void userAction(int16_t code) override { log.push_back("action " + std::to_string(code)); }
  void helpRequested() override { log.push_back("help"); }
  void checkEnded(bool cancelled) override {
    log.push_back(cancelled ? "ended cancelled" : "ended");
  }
  SpellComponent& c;
  std::vector<std::string> log;
};

struct Fixture {
  explicit Fixture(std::set<std::string> known = {"the", "flour", "cup", "of", "and", "salt"}) {
    // The component takes ownership of the prompt, so the plain pointer is taken before the move.
    // It is good for as long as `component` lives.
    auto p = std::make_unique<ScriptedPrompt>();
    prompt = p.get();
    component = std::make_unique<SpellComponent>(
        std::make_unique<ScriptedEngine>(std::move(known),
                                         std::map<std::string, std::vector<std::string>>{
                                             {"flowr", {"flour", "flower"}}}),
        std::move(p));
  }
  ScriptedPrompt* prompt;
  std::unique_ptr<SpellComponent> component;
};

}  // namespace

TEST(SpellText, FindsWordsAndPassesOverNumbers) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  // A token with a digit in it is passed over whole: 350F gives no F and 9x13 no x. An apostrophe,
  // plain or \x92, belongs to a word only inside it, so 'quote' loses its quotes while don't stays
  // whole. A hyphen separates words.
  const std::vector<Case> cases = {
      {"1 cup flour, sifted", {"cup", "flour", "sifted"}},
      {"bake at 350F for 9x13", {"bake", "at", "for"}},
      {"don't 'quote' chef\x92s", {"don't", "quote", "chef\x92s"}},
      {"half-and-half", {"half", "and", "half"}},
      {"cr\xE8me br\xFBl\xE9\x65\r\nnext", {"cr\xE8me", "br\xFBl\xE9\x65", "next"}},
      {"  ...  ", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    size_t pos = 0;
    // The start is an offset into the whole text, not from `pos`. In the first case cup is found
    // at 2 with length 3, so the next search begins at 5; stepping past the word is what ends the
    // loop.
    while (auto w = nextWord(c.text, pos)) {
      found.push_back(c.text.substr(w->start, w->length));
      pos = w->start + w->length;
    }
    EXPECT_EQ(found, c.words) << c.text;
  }
}

TEST(SpellComponent, ChangeReportsOffsetsAndTakesTheTextBack) {
  Fixture f;
  Recorder events(*f.component);
  f.prompt->then(Action::Change, "flour");
  f.component->setText("1 cup of flowr");
  f.component->check();
  EXPECT_EQ(f.component->text(), "1 cup of flour");
  // `1 cup of ` is 9 characters long, hence 9+5 for flowr. The action is reported before the text
  // changes, and the end comes last.
  EXPECT_EQ(events.log, (std::vector<std::string>{"bad 9+5", "action 2", "changed 1 1 cup of flour",
                                                  "ended"}));
  ASSERT_EQ(f.prompt->queries.size(), 1u);
  EXPECT_EQ(f.prompt->queries[0].suggestions, (std::vector<std::string>{"flour", "flower"}));
  // The query keeps the text as it stood when the question was asked, before the change.
  EXPECT_EQ(f.prompt->queries[0].text, "1 cup of flowr");
}

TEST(SpellComponent, ChoicesOfTheDialog) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<ScriptedPrompt::Step> steps;
    std::string result;
    std::vector<std::string> asked;
    int changes;
    bool cancelled;
  };
  // `changes` counts replaced words, not answers: one ChangeAll over three flowr makes 3. It works
  // on whole words, so flowrs is left alone and asked about separately. After a cancel, peper is
  // never reached. The replacement zzz is unknown to the dictionary, yet its later occurrence
  // raises no question.
  const std::vector<Case> cases = {
      {"ignore asks again at the next occurrence", "flowr and flowr",
       {{Action::Ignore, ""}, {Action::Ignore, ""}}, "flowr and flowr", {"flowr", "flowr"}, 0,
       false},
      {"change all changes the later occurrences too", "flowr and flowr, salt flowr",
       {{Action::ChangeAll, "flour"}}, "flour and flour, salt flour", {"flowr"}, 3, false},
      {"change all leaves words that only contain it", "flowr flowrs",
       {{Action::ChangeAll, "flour"}, {Action::Ignore, ""}}, "flour flowrs", {"flowr", "flowrs"},
       1, false},
      {"cancel keeps what was changed before it", "flowr and sallt and peper",
       {{Action::Change, "flour"}, {Action::Cancel, ""}}, "flour and sallt and peper",
       {"flowr", "sallt"}, 1, true},
      {"a replacement the user typed is not asked about again", "qqq and qqq",
       {{Action::ChangeAll, "zzz"}}, "zzz and zzz", {"qqq"}, 2, false},
      {"the same word as replacement changes nothing", "flowr",
       {{Action::Change, "flowr"}}, "flowr", {"flowr"}, 0, false},
  };
  for (const Case& c : cases) {
    // A new fixture for each case starts the counts at zero, and its end reports any steps that
    // case did not use.
    Fixture f;
    Recorder events(*f.component);
    for (const auto& s : c.steps) f.prompt->then(s.action, s.replacement);
    f.component->setText(c.text);
    f.component->check();
    EXPECT_EQ(f.component->text(), c.result) << c.name;
    EXPECT_EQ(f.prompt->words(), c.asked) << c.name;
    EXPECT_EQ(f.component->changeCount(), c.changes) << c.name;
    EXPECT_EQ(events.log.back(), c.cancelled ? "ended cancelled" : "ended") << c.name;
  }
}

TEST(SpellComponent, AutoCorrectActionAddsThePairAndChangesTheWord) {
  Fixture f;
  Recorder events(*f.component);
  // Puts one pair in the list beforehand, so the one added by the dialog must come after it, at
  // index 1.
  f.component->addAutoCorrect("teh", "the");
  f.prompt->then(Action::AddToAutoCorrect, "flour");
  f.component->setText("flowr");
  f.component->check();
  EXPECT_EQ(f.component->text(), "flour");
  // Entry 0 of the log is the bad word, so the user's action is entry 1.
  EXPECT_EQ(events.log[1], "action 1");
  ASSERT_EQ(f.component->autoCorrectCount(), 2u);
  // The list holds capitals, though the text itself received the replacement as typed, in small
  // letters.
  EXPECT_EQ(f.component->autoCorrectMisspelling(1), "FLOWR");
  EXPECT_EQ(f.component->autoCorrectCorrection(1), "FLOUR");
}

TEST(SpellComponent, AutoCorrectListGivesEntriesBackInCapitalsInOrder) {
  Fixture f;
  EXPECT_TRUE(f.component->addAutoCorrect("alot", "a lot"));
  // A pair of equal texts is accepted here, although the dialog disables its auto-correct button
  // for one.
  EXPECT_TRUE(f.component->addAutoCorrect("TheEnd1", "TheEnd1"));
  EXPECT_TRUE(f.component->addAutoCorrect("cr\xE8me", "cr\xE8me fra\xEE\x63he"));
  // A blank misspelling is refused and takes up no index, so the count below stays at 3.
  EXPECT_FALSE(f.component->addAutoCorrect("   ", "x"));
  ASSERT_EQ(f.component->autoCorrectCount(), 3u);
  EXPECT_EQ(f.component->autoCorrectMisspelling(0), "ALOT");
  EXPECT_EQ(f.component->autoCorrectCorrection(0), "A LOT");
  EXPECT_EQ(f.component->autoCorrectMisspelling(1), "THEEND1");
  EXPECT_EQ(f.component->autoCorrectCorrection(2), "CR\xC8ME FRA\xCE\x43HE");
  // One past the last index gives empty text.
  EXPECT_EQ(f.component->autoCorrectMisspelling(3), "");
}

TEST(SpellComponent, HelpKeepsTheQuestionOpen) {
  Fixture f;
  Recorder events(*f.component);
  f.prompt->then(Action::Ignore, "", 2);
  f.component->setText("flowr");
  f.component->check();
  // Two help presses raise two events but no second bad word: the same question is still open when
  // Ignore arrives.
  EXPECT_EQ(events.log, (std::vector<std::string>{"bad 0+5", "help", "help", "action 4", "ended"}));
}

TEST(SpellComponent, APersonalWordPassesFromThenOnInAnyCase) {
  Fixture f;
  f.prompt->then(Action::AddToWordList);
  f.component->setText("Tavolette salt and tavolette, TAVOLETTE");
  f.component->check();
  // Only the first spelling is asked about. The prompt has a single step, so a question about
  // either later form would fail the test.
  EXPECT_EQ(f.prompt->words(), std::vector<std::string>{"Tavolette"});
  EXPECT_EQ(f.component->changeCount(), 0);
}

TEST(SpellComponent, NothingIsCheckedWithoutADictionary) {
  auto prompt = std::make_unique<ScriptedPrompt>();
  SpellComponent c(nullptr, std::move(prompt));
  Recorder events(c);
  EXPECT_FALSE(c.ready());
  c.setText("flowr");
  c.check();
  // Without an engine check() raises no event, not even the one for its end.
  EXPECT_TRUE(events.log.empty());
}
