/*
 * Walks the text word by word, asks the prompt about those neither dictionary knows, and applies
 * each answer before moving on. check() drives it: nextWord() finds a span, known() filters it,
 * and replaceAt() edits the text and returns the length by which the position moves. The prompt
 * may run an event loop, so checking_ keeps setText() and a second check() out until the walk
 * ends. The auto-correct list outlives the checks and is not consulted by them.
 */
#include "platform/spelling/spell_component.h"

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/spelling/spell_text.h"
#include "platform/text_rules.h"

namespace platform::spelling {

SpellComponent::SpellComponent(std::unique_ptr<SpellEngine> engine,
                               std::unique_ptr<CorrectionPrompt> prompt, PersonalWordList personal)
    : engine_(std::move(engine)), prompt_(std::move(prompt)), personal_(std::move(personal)) {}

SpellComponent::~SpellComponent() = default;

void SpellComponent::setText(std::string_view text) {
  if (checking_) return;  // the text under check changes only through the check
  text_.assign(text);
}

// Words accepted in this check match by exact case, personal ones in any case. The engine is used
// without a test, so only check(), which returns early without one, may lead here.
bool SpellComponent::known(const std::string& word) {
  for (const std::string& w : accepted_) {
    if (w == word) return true;
  }
  return personal_.contains(word) || engine_->isCorrect(word);
}

// The rule may shorten or alter the replacement, so callers must advance by the returned length
// and not by the length they passed in.
size_t SpellComponent::replaceAt(size_t start, size_t length, const std::string& replacement) {
  const std::string kept =
      replacementRule_ ? replacementRule_(text_, start, length, replacement) : replacement;
  text_.replace(start, length, kept);
  ++changeCount_;
  if (events_) events_->textChanged();
  return kept.size();
}

void SpellComponent::addToWordList(const std::string& word) {
  IoResult saved = personal_.add(word);
  if (!saved) {
    desktop().msgBox(QStringLiteral("\"%1\" is accepted until the program ends, but it could not "
                                    "be kept in your personal word list.\r%2")
                         .arg(fromCp1252(word), fromCp1252(saved.message)),
                     mb::OKOnly + mb::Exclamation, QStringLiteral("Spelling Check"));
  }
}

void SpellComponent::check() {
  // A check runs to its end before the next can start; the dialog's event
  // loop must not start a second one on the same text.
  if (checking_ || !engine_ || !prompt_) return;
  checking_ = true;
  changeCount_ = 0;
  accepted_.clear();
  badStart_ = badLength_ = 0;
  bool cancelled = false;
  size_t pos = 0;
  while (!cancelled) {
    auto span = nextWord(text_, pos);
    if (!span) break;
    const std::string word = text_.substr(span->start, span->length);
    // Moved on before the answer is known, so Ignore needs no work. An ignored word is not
    // remembered and is asked about again at its next occurrence.
    pos = span->start + span->length;
    if (known(word)) continue;

    // Set before the event, so its handler can read where the word is.
    badStart_ = span->start;
    badLength_ = span->length;
    if (events_) events_->badWordFound();
    CorrectionQuery query{text_, span->start, span->length, word, engine_->suggest(word)};
    CorrectionAnswer answer = prompt_->ask(query, [this] {
      if (events_) events_->helpRequested();
    });
    if (events_) events_->userAction(static_cast<int16_t>(answer.action));

    const std::string& to = answer.replacement;
    switch (answer.action) {
      case Action::Ignore:
        break;
      case Action::AddToWordList:
        addToWordList(word);
        break;
      case Action::AddToAutoCorrect:
        addAutoCorrect(word, to);
        [[fallthrough]];
      case Action::Change:
        // The walk resumes behind what went in, so a replacement is not itself checked: "teh" at 4
        // replaced by "the" gives 7.
        if (to != word) pos = span->start + replaceAt(span->start, span->length, to);
        accepted_.push_back(to);
        break;
      case Action::ChangeAll:
        if (to != word) {
          pos = span->start + replaceAt(span->start, span->length, to);
          // The later occurrences of the same word go the same way.
          accepted_.push_back(to);
          // A second position runs ahead to the end while pos stays put, so other words in between
          // are still checked. In "teh cat teh" the first change leaves both at 3; at then passes
          // "cat" to 7 and changes the word at 8. Skipping what was put in keeps a replacement
          // that contains the word from being changed forever.
          size_t at = pos;
          for (auto next = nextWord(text_, at); next; next = nextWord(text_, at)) {
            if (text_.compare(next->start, next->length, word) == 0) {
              at = next->start + replaceAt(next->start, next->length, to);
            } else {
              at = next->start + next->length;
            }
          }
        }
        break;
      case Action::Cancel:
        cancelled = true;
        break;
    }
  }
  // Cleared before the last event, so its handler may set a new text or start another check.
  checking_ = false;
  if (events_) events_->checkEnded(cancelled);
}

bool SpellComponent::addAutoCorrect(std::string_view misspelling, std::string_view correction) {
  if (misspelling.find_first_not_of(' ') == std::string_view::npos) return false;
  // Stored as given, repeated pairs included; capitals are made only when an entry is read.
  autoCorrect_.emplace_back(std::string(misspelling), std::string(correction));
  return true;
}

std::string SpellComponent::autoCorrectMisspelling(size_t position) const {
  return position < autoCorrect_.size() ? platform::text::upper(autoCorrect_[position].first) : std::string();
}

std::string SpellComponent::autoCorrectCorrection(size_t position) const {
  return position < autoCorrect_.size() ? platform::text::upper(autoCorrect_[position].second) : std::string();
}

}  // namespace platform::spelling
