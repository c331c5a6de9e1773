#pragma once
// The spelling component: checks one text at a time through its correction
// dialog, reports what happens as events, and keeps the auto-correct list
// the program fills. It works on Windows-1252 bytes, so offsets are
// character offsets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/spelling/personal_word_list.h"
#include "platform/spelling/spell_engine.h"

namespace platform::spelling {

// The user's choices in the correction dialog, as the user-action event
// reports them. Adding to the auto-correct list is action code 1.
enum class Action : int16_t {
  AddToAutoCorrect = 1,
  Change = 2,
  ChangeAll = 3,
  Ignore = 4,
  AddToWordList = 5,
  Cancel = 6,
};

struct CorrectionQuery {
  std::string text;  // the whole text, for the word in its context
  size_t start = 0;  // the word within it
  size_t length = 0;
  std::string word;
  std::vector<std::string> suggestions;
};

struct CorrectionAnswer {
  Action action = Action::Cancel;
  std::string replacement;  // Change, ChangeAll and AddToAutoCorrect
};

// The correction dialog as the check sees it; tests script one.
class CorrectionPrompt {
 public:
  virtual ~CorrectionPrompt() = default;
  // Asks about one word. `help` runs each time the user asks for help;
  // the question stays open.
  virtual CorrectionAnswer ask(const CorrectionQuery& query, const std::function<void()>& help) = 0;
};

// What the component raises while a check runs.
class SpellEvents {
 public:
  virtual ~SpellEvents() = default;
  virtual void badWordFound() {}
  virtual void textChanged() {}
  virtual void userAction(int16_t code) {}
  virtual void helpRequested() {}
  virtual void checkEnded(bool cancelled) {}
};

class SpellComponent {
 public:
  // `engine` may be empty when the main dictionary is missing: the component
  // then is not ready and checks nothing.
  SpellComponent(std::unique_ptr<SpellEngine> engine, std::unique_ptr<CorrectionPrompt> prompt,
                 PersonalWordList personal = {});
  ~SpellComponent();

  bool ready() const { return engine_ != nullptr; }
  void setEvents(SpellEvents* events) { events_ = events; }

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  // What of a replacement the text takes where it goes in, in place of
  // `length` characters from `start`: the text's owner judges it as its
  // typing would. None: the replacement goes in whole.
  using ReplacementRule = std::function<std::string(const std::string& text, size_t start,
                                                    size_t length, const std::string& replacement)>;
  void setReplacementRule(ReplacementRule rule) { replacementRule_ = std::move(rule); }

  // Checks the text from its start, asking about each word the dictionaries
  // do not know; returns when the check has ended or was cancelled.
  void check();

  size_t badWordStart() const { return badStart_; }
  size_t badWordLength() const { return badLength_; }
  // Words changed in the text by the current or last check.
  int changeCount() const { return changeCount_; }

  // The pair joins the list after the entries already there. A misspelling
  // with no character but blanks is refused.
  bool addAutoCorrect(std::string_view misspelling, std::string_view correction);
  size_t autoCorrectCount() const { return autoCorrect_.size(); }
  // Entries by 0-based position, in capitals; empty past the end.
  std::string autoCorrectMisspelling(size_t position) const;
  std::string autoCorrectCorrection(size_t position) const;

  const PersonalWordList& personalWords() const { return personal_; }

 private:
  bool known(const std::string& word);
  // Returns the length of what went in.
  size_t replaceAt(size_t start, size_t length, const std::string& replacement);
  void addToWordList(const std::string& word);

  std::unique_ptr<SpellEngine> engine_;
  std::unique_ptr<CorrectionPrompt> prompt_;
  PersonalWordList personal_;
  SpellEvents* events_ = nullptr;
  std::string text_;
  size_t badStart_ = 0;
  size_t badLength_ = 0;
  int changeCount_ = 0;
  bool checking_ = false;
  std::vector<std::string> accepted_;  // what the user put in during this check
  std::vector<std::pair<std::string, std::string>> autoCorrect_;
  ReplacementRule replacementRule_;
};

}  // namespace platform::spelling
