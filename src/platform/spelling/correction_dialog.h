#pragma once
// The correction dialog: the word in its context, suggestions and the
// user's choices. QtCorrectionPrompt puts it behind the component.
#include <QDialog>

#include <functional>
#include <memory>

#include "platform/desktop.h"
#include "platform/spelling/spell_component.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;

namespace platform::spelling {

class SpellCorrectionDialog : public QDialog {
  Q_OBJECT
 public:
  // `typing` is installed on the "Change to" box: the rule of the boxes the
  // correction goes into.
  explicit SpellCorrectionDialog(QWidget* parent = nullptr,
                                 const platform::Desktop::TypingRule& typing = {});

  // Fills the dialog for one word without showing it; ask() also runs it.
  void present(const CorrectionQuery& query, std::function<void()> help);
  CorrectionAnswer ask(const CorrectionQuery& query, std::function<void()> help);
  CorrectionAnswer answer() const { return answer_; }

  QTextEdit* contextText;
  QLineEdit* changeToEdit;
  QListWidget* suggestionList;
  QPushButton* ignoreButton;
  QPushButton* changeButton;
  QPushButton* changeAllButton;
  QPushButton* addWordButton;
  QPushButton* autoCorrectButton;
  QPushButton* cancelButton;
  QPushButton* helpButton;

 private:
  void finish(Action action);
  void updateButtons();
  void suggestionChosen(QListWidgetItem* item);

  CorrectionQuery query_;
  std::function<void()> help_;
  CorrectionAnswer answer_;
};

class QtCorrectionPrompt final : public CorrectionPrompt {
 public:
  explicit QtCorrectionPrompt(QWidget* parent, platform::Desktop::TypingRule typing = {})
      : parent_(parent), typing_(std::move(typing)) {}
  CorrectionAnswer ask(const CorrectionQuery& query, const std::function<void()>& help) override;

 private:
  QWidget* parent_;
  platform::Desktop::TypingRule typing_;
};

// The component as the program uses it: the main dictionary, the personal
// word list of the program folder and this dialog, its "Change to" box
// under `typing`.
std::unique_ptr<SpellComponent> makeDesktopSpellComponent(QWidget* dialogParent,
                                                          platform::Desktop::TypingRule typing);

}  // namespace platform::spelling
