// The card's Spelling Check: the spelling run works on the ingredient
// names and the directions; this file lends it the card and the controls.
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "platform/spelling/correction_dialog.h"
#include "recipe_window/window/form5.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/typing_rules.h"

namespace {

// What a run shows on the card while it goes on.
class CardSpellView final : public recipe_card::SpellCardView {
 public:
  explicit CardSpellView(Form5& form) : form_(form) {}

  void showStatus(const QString& text) override { form_.StatusBar1->setPanelText(1, text); }
  void restoreStatus() override { form_.StatusBar1->setPanelText(1, form_.windowTitle()); }
  void boxTextChanged(int box, const std::string& text) override {
    auto& boxes = form_.card().boxes;
    if (box < recipe_card::kSpellDirections)
      boxes.Text5[static_cast<size_t>(box)] = text;
    else
      boxes.Text2 = text;
    // The directions counter follows with the texts.
    form_.ShowCardState();
  }
  void highlight(int box, size_t start, size_t length) override {
    if (box < recipe_card::kSpellDirections) {
      form_.Text5[static_cast<size_t>(box)]->setSelection(static_cast<int>(start), static_cast<int>(length));
    } else {
      QTextCursor c = form_.Text2->textCursor();
      c.setPosition(static_cast<int>(start));
      c.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
      form_.Text2->setTextCursor(c);
    }
  }
  void removeHighlight(int box) override {
    if (box < recipe_card::kSpellDirections) {
      form_.Text5[static_cast<size_t>(box)]->deselect();
    } else {
      QTextCursor c = form_.Text2->textCursor();
      c.clearSelection();
      form_.Text2->setTextCursor(c);
    }
  }
  void recipeEdited() override {
    // Only "&Save" comes on; the card's other commands stay as they are.
    form_.card().RecipeChanged = 1;
    form_.card().commands.Command6 = true;
    form_.ShowCardState();
  }
  void focusSpellingButton() override { form_.Command25->setFocus(); }

 private:
  Form5& form_;
};

}  // namespace

void Form5::LoadAutoCorrectList() {
  // Every load starts from a fresh component with the card's own pairs.
  spelling_.reset();
  // A correction is typed as the card's boxes take typing: the characters
  // the recipe file can hold; each box's own limit and quotes are kept
  // where the correction goes in.
  spellComponent_ = spellFactory_
                        ? spellFactory_(this)
                        : platform::spelling::makeDesktopSpellComponent(this, [](QLineEdit* box) {
                            shared_ui::typing::install(box, shared_ui::typing::limitedTo(0));
                          });
  if (!spellComponent_) return;
  spelling_ = std::make_unique<recipe_card::SpellingCheck>(*spellComponent_);
  spelling_->LoadAutoCorrectList();
}

void Form5::Command25_Click() {
  if (!spelling_) return;
  recipe_card::SpellCard texts;
  texts.ingredients = card_.boxes.Text5;
  texts.directions = card_.boxes.Text2;
  CardSpellView view(*this);
  // While the run goes on the ingredient boxes' change handler stands still.
  card_.SpellRunActive = 88;
  spelling_->run(texts, view);
  card_.SpellRunActive = 0;
  card_.boxes.Text5 = texts.ingredients;
  card_.boxes.Text2 = texts.directions;
  ShowCardState();
}

void Form5::mOSpell_Click() { Command25_Click(); }

void Form5::connectSpellingCommands() {
  connect(Command25, &QPushButton::clicked, this, [this] { Command25_Click(); });
  connect(mOSpell, &QAction::triggered, this, [this] { mOSpell_Click(); });
}
