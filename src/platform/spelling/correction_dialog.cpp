/*
 * Shows one unknown word at a time in a modal dialog and turns the button pressed into an answer.
 * The constructor builds and wires the widgets once. present() then stores the query and fills
 * them, and ask() runs the dialog until finish() has recorded the action and the text of the
 * "Change to" box. Text crosses between Windows-1252 bytes and QString here, so the component sees
 * bytes only. QtCorrectionPrompt wraps this in a new dialog for each question.
 */
#include "platform/spelling/correction_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/codec.h"
#include "platform/controls/controls.h"

namespace platform::spelling {
namespace {

// QString::remove() works in place, so the ampersand is taken out of a copy: the button shows
// "Change A&ll" and a screen reader says "Change All". Push buttons in a QDialog are auto-default
// unless told otherwise, and a focused one would then take Enter from the default that present()
// picks.
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  QString spoken = caption;
  b->setAccessibleName(spoken.remove('&'));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Every widget has the dialog as its parent or joins it through the layout, so the member pointers
// own nothing and need no delete.
SpellCorrectionDialog::SpellCorrectionDialog(QWidget* parent,
                                             const platform::Desktop::TypingRule& typing)
    : QDialog(parent) {
  setObjectName("SpellCorrectionDialog");
  setWindowTitle("Spelling Check");
  setModal(true);

  auto* contextLabel = new QLabel("Not in dictionary:", this);
  contextText = new QTextEdit(this);
  contextText->setObjectName("contextText");
  contextText->setAccessibleName("Not in dictionary");
  contextText->setReadOnly(true);
  // The word shows in its text for reading only: nothing is done there, so
  // Tab passes it by, as the desktop's dialog does.
  contextText->setFocusPolicy(Qt::NoFocus);
  contextText->setFixedHeight(contextText->fontMetrics().lineSpacing() * 5);

  auto* changeLabel = new QLabel("Change &to:", this);
  changeToEdit = new QLineEdit(this);
  changeToEdit->setObjectName("changeToEdit");
  changeToEdit->setAccessibleName("Change to");
  if (typing) typing(changeToEdit);
  changeLabel->setBuddy(changeToEdit);

  auto* suggestLabel = new QLabel("Su&ggestions:", this);
  suggestionList = new ListBox(this);
  suggestionList->setObjectName("suggestionList");
  suggestionList->setAccessibleName("Suggestions");
  suggestLabel->setBuddy(suggestionList);

  // Each access key in the window is used once: T and G on the labels, I, C, L, A, U and H on the
  // buttons. A new caption needs a free letter, since Qt only moves the focus between controls
  // that share one.
  ignoreButton = makeButton("&Ignore", "ignoreButton", this);
  changeButton = makeButton("&Change", "changeButton", this);
  changeAllButton = makeButton("Change A&ll", "changeAllButton", this);
  addWordButton = makeButton("&Add to Word List", "addWordButton", this);
  autoCorrectButton = makeButton("Add to A&uto-Correct", "autoCorrectButton", this);
  cancelButton = makeButton("Cancel", "cancelButton", this);
  helpButton = makeButton("&Help", "helpButton", this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(contextLabel, 0, 0);
  grid->addWidget(contextText, 1, 0);
  grid->addWidget(changeLabel, 2, 0);
  grid->addWidget(changeToEdit, 3, 0);
  grid->addWidget(suggestLabel, 4, 0);
  grid->addWidget(suggestionList, 5, 0);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {ignoreButton, changeButton, changeAllButton, addWordButton,
                         autoCorrectButton}) {
    buttons->addWidget(b);
  }
  buttons->addStretch();
  buttons->addWidget(cancelButton);
  buttons->addWidget(helpButton);
  // The button column spans rows 1 to 5, beside the text, the box and the list. The stretch inside
  // it pushes Cancel and Help to the bottom.
  grid->addLayout(buttons, 1, 1, 5, 1);
  grid->setColumnStretch(0, 1);
  resize(520, 330);

  connect(ignoreButton, &QPushButton::clicked, this, [this] { finish(Action::Ignore); });
  connect(changeButton, &QPushButton::clicked, this, [this] { finish(Action::Change); });
  connect(changeAllButton, &QPushButton::clicked, this, [this] { finish(Action::ChangeAll); });
  connect(addWordButton, &QPushButton::clicked, this, [this] { finish(Action::AddToWordList); });
  connect(autoCorrectButton, &QPushButton::clicked, this,
          [this] { finish(Action::AddToAutoCorrect); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { finish(Action::Cancel); });
  connect(helpButton, &QPushButton::clicked, this, [this] {
    if (help_) help_();
  });
  // textChanged also comes when the program sets the text, so choosing a suggestion refreshes the
  // buttons just as typing does.
  connect(changeToEdit, &QLineEdit::textChanged, this, [this] { updateButtons(); });
  connect(suggestionList, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { suggestionChosen(item); });
  // The row may already be current while the user has since edited the box, and then no
  // currentItemChanged comes. The suggestion is therefore copied again before Change is taken.
  // That copy updates the buttons at once, so isEnabled() already speaks for the new text.
  connect(suggestionList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    suggestionChosen(item);
    if (changeButton->isEnabled()) finish(Action::Change);
  });
}

// Leaves the dialog ready to run: first suggestion in the box, or the word itself when there is
// none. Enter then means Change in the first case and Ignore in the second.
void SpellCorrectionDialog::present(const CorrectionQuery& query, std::function<void()> help) {
  query_ = query;
  help_ = std::move(help);
  // Escape and the window's close button end the dialog without finish(), so the answer must start
  // out as its default, Cancel.
  answer_ = {};

  // The word in its text, marked, and scrolled into view.
  const QString before = fromCp1252(std::string_view(query.text).substr(0, query.start));
  const QString word = fromCp1252(query.word);
  contextText->clear();
  QTextCursor cursor(contextText->document());
  cursor.insertText(before);
  QTextCharFormat marked;
  marked.setForeground(QColor(192, 0, 0));
  marked.setFontWeight(QFont::Bold);
  marked.setFontUnderline(true);
  cursor.insertText(word, marked);
  // The empty format stops the rest of the text from inheriting the red mark. The bound matters
  // because substr() throws when its start lies past the end; a start equal to the size just gives
  // an empty tail.
  cursor.insertText(fromCp1252(std::string_view(query.text).substr(
                        std::min(query.text.size(), query.start + query.length))),
                    QTextCharFormat());
  cursor.setPosition(before.size());
  contextText->setTextCursor(cursor);
  contextText->ensureCursorVisible();

  // While the list is refilled its signals must not reach the "Change to" box. They have to be on
  // again before setCurrentRow(0), whose signal is what puts the first suggestion there.
  suggestionList->blockSignals(true);
  suggestionList->clear();
  for (const std::string& s : query.suggestions) suggestionList->addItem(fromCp1252(s));
  suggestionList->blockSignals(false);
  if (suggestionList->count() > 0) {
    suggestionList->setCurrentRow(0);
  } else {
    changeToEdit->setText(word);
  }
  changeToEdit->setFocus();
  changeToEdit->selectAll();
  // Called directly because textChanged stays silent when the box already held this text, while
  // the word it is compared with may be a new one.
  updateButtons();
  (query.suggestions.empty() ? ignoreButton : changeButton)->setDefault(true);
}

CorrectionAnswer SpellCorrectionDialog::ask(const CorrectionQuery& query,
                                            std::function<void()> help) {
  present(query, std::move(help));
  exec();
  return answer_;
}

void SpellCorrectionDialog::suggestionChosen(QListWidgetItem* item) {
  if (item) changeToEdit->setText(item->text());
}

// Compares Windows-1252 bytes, as the query holds them, and minds case: "Teh" against "teh" counts
// as a change. Change stays enabled for an unaltered word, which lets the user accept it as it
// stands.
void SpellCorrectionDialog::updateButtons() {
  const std::string to = toCp1252(changeToEdit->text());
  const bool any = !to.empty();
  changeButton->setEnabled(any);
  changeAllButton->setEnabled(any);
  // A pair that changes nothing would only lengthen the list.
  autoCorrectButton->setEnabled(any && to != query_.word);
}

// The box's text goes into the answer whatever the action, so a reader must look at the action
// before using the replacement.
void SpellCorrectionDialog::finish(Action action) {
  answer_.action = action;
  answer_.replacement = toCp1252(changeToEdit->text());
  if (action == Action::Cancel) {
    reject();
  } else {
    accept();
  }
}

CorrectionAnswer QtCorrectionPrompt::ask(const CorrectionQuery& query,
                                         const std::function<void()>& help) {
  QPointer<SpellCorrectionDialog> dialog = new SpellCorrectionDialog(parent_, typing_);
  CorrectionAnswer answer = dialog->ask(query, help);
  delete dialog.data();
  return answer;
}

// The parent is kept as a plain pointer and used for each dialog, so it must live as long as the
// component may ask. Without a main dictionary the component is still made, but is not ready.
std::unique_ptr<SpellComponent> makeDesktopSpellComponent(QWidget* dialogParent,
                                                          platform::Desktop::TypingRule typing) {
  return std::make_unique<SpellComponent>(
      openMainDictionary(), std::make_unique<QtCorrectionPrompt>(dialogParent, std::move(typing)),
      PersonalWordList::loadFromProgramFolder());
}

}  // namespace platform::spelling
