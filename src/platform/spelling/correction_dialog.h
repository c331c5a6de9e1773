#pragma once
// The correction dialog: the word in its context, suggestions and the
// user's choices. QtCorrectionPrompt puts it behind the component.
#include <QDialog>

#include <functional>
#include <memory>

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
  explicit SpellCorrectionDialog(QWidget* parent = nullptr);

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
  explicit QtCorrectionPrompt(QWidget* parent) : parent_(parent) {}
  CorrectionAnswer ask(const CorrectionQuery& query, const std::function<void()>& help) override;

 private:
  QWidget* parent_;
};

// The component as the program uses it: the main dictionary, the personal
// word list of the program folder and this dialog.
std::unique_ptr<SpellComponent> makeDesktopSpellComponent(QWidget* dialogParent);

}  // namespace platform::spelling
