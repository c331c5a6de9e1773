/*
 * Both classes are made to be handed over to a SpellComponent, which then owns them. A test fills
 * the prompt with then() before it starts the check, and keeps a plain pointer if it wants to read
 * the recorded queries afterwards.
 */
#pragma once
// A dictionary and a correction dialog that tests script: the engine knows
// a fixed set of words, the prompt answers in order and records every word
// it was asked about.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/spelling/spell_component.h"

namespace testing_support {

class ScriptedEngine final : public platform::spelling::SpellEngine {
 public:
  explicit ScriptedEngine(std::set<std::string> known,
                          std::map<std::string, std::vector<std::string>> suggestions = {})
      : known_(std::move(known)), suggestions_(std::move(suggestions)) {}
  // Exact match, case included: with `flour` known, `Flour` is a bad word.
  bool isCorrect(const std::string& word) override { return known_.count(word) > 0; }
  std::vector<std::string> suggest(const std::string& word) override {
    auto it = suggestions_.find(word);
    return it == suggestions_.end() ? std::vector<std::string>{} : it->second;
  }

 private:
  std::set<std::string> known_;
  std::map<std::string, std::vector<std::string>> suggestions_;
};

class ScriptedPrompt final : public platform::spelling::CorrectionPrompt {
 public:
  using Action = platform::spelling::Action;
  struct Step {
    Action action;
    std::string replacement;
    int helpPresses = 0;
  };

  // Returns the prompt itself so that steps can be chained.
  ScriptedPrompt& then(Action action, std::string replacement = {}, int helpPresses = 0) {
    script_.push_back({action, std::move(replacement), helpPresses});
    return *this;
  }

  platform::spelling::CorrectionAnswer ask(const platform::spelling::CorrectionQuery& q,
                                           const std::function<void()>& help) override {
    // Recorded before the script is consulted, so an unexpected word shows up in `queries` too.
    queries.push_back(q);
    if (script_.empty()) {
      ADD_FAILURE() << "unexpected question about \"" << q.word << "\"";
      // Cancel ends the check, so one unexpected word does not lead to a string of further
      // questions.
      return {Action::Cancel, {}};
    }
    Step step = script_.front();
    script_.pop_front();
    // The help presses all happen within this one question, before its answer is given.
    for (int i = 0; i < step.helpPresses; ++i) help();
    return {step.action, step.replacement};
  }

  // Runs when the owning component is destroyed, so a step that was never reached is reported at
  // the end of the test's scope.
  ~ScriptedPrompt() override {
    EXPECT_TRUE(script_.empty()) << script_.size() << " scripted answers left over";
  }

  std::vector<std::string> words() const {
    std::vector<std::string> out;
    for (const auto& q : queries) out.push_back(q.word);
    return out;
  }

  std::vector<platform::spelling::CorrectionQuery> queries;

 private:
  std::deque<Step> script_;
};

}  // namespace testing_support
