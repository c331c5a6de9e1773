// The card's entry boxes: typing limits and character rules, Enter order,
// the focus colour and pick lists beside the box, the guidance messages, and
// the mark that the recipe changed.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/controls/keyboard_state.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/focus_moves.h"
#include "recipe_card/directions_text.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/sections/section_toolbars.h"
#include "shared/ui/typing_rules.h"

using recipe_card::Box;
using platform::fromCp1252;
using platform::toCp1252;

namespace {

const char* const kControlIndex = "cardIndex";
const char* const kControlBox = "cardBox";

void info(const char* text, const char* title) {
  platform::desktop().msgBox(QString::fromLatin1(text),
                             platform::mb::OKOnly | platform::mb::Information,
                             QString::fromLatin1(title));
}

}  // namespace

using recipe_card::directionsBytes;
using recipe_card::directionsShown;

shared_ui::typing::Rule Form5::cardRule(Box which) {
  size_t limit = 0;
  switch (which) {
    case Box::Text1: limit = recipe_card::limits::Amount; break;
    case Box::Text4: limit = recipe_card::limits::Measure; break;
    case Box::Text5: limit = recipe_card::limits::Ingredient; break;
    case Box::Text8: limit = recipe_card::limits::Name; break;
    case Box::Text3: limit = recipe_card::limits::OvenTemp; break;
    case Box::Text7: limit = recipe_card::limits::CookingTime; break;
    case Box::Text6: limit = recipe_card::limits::YieldAmount; break;
    case Box::Text2: limit = recipe_card::limits::Directions; break;
    default: limit = 0; break;  // the yield unit is cut when stored
  }
  // Every box but the amounts and the directions is stored in the exchange
  // file as a quoted item; an amount keeps digits and a point, and a
  // fraction typed there is answered with how to type it.
  shared_ui::typing::Rule rule =
      shared_ui::typing::limitedTo(static_cast<int>(limit), which != Box::Text1 && which != Box::Text2);
  if (which == Box::Text1) {
    rule.takes = [](QChar c) {
      return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
    };
    rule.afterRefusal = [this](const QString& refused) {
      if (refused.contains(QLatin1Char('/')) || refused.contains(QLatin1Char('\\')))
        card_.showAmountInstructions();
    };
  }
  if (which == Box::Text2) {
    // A line break of the directions is CR LF in the record.
    rule.lineBreaks = true;
    rule.cost = shared_ui::typing::lineBreakAsTwo;
  }
  // Nothing goes onto a card before a command is chosen: its box is put back.
  rule.putBack = [this] { return !card_.commandChosen(); };
  return rule;
}

void Form5::connectCard() {
  card_.hooks.closeSearchOptions = [this] { CloseSearchOptions(); };
  card_.hooks.runSaveCommand = [this] { return mOSa_Click(); };

  auto mark = [](QWidget* w, Box box, int index) {
    w->setProperty(kControlBox, static_cast<int>(box));
    w->setProperty(kControlIndex, index);
  };
  using platform::key::Return;
  // Enter moves on through the card; its character is swallowed (no beep).
  auto keyDown = [](std::function<void(int)> handler) {
    return [handler = std::move(handler)](int code) {
      handler(code);
      return code == Return;
    };
  };
  for (int i = 0; i < recipe_card::kLines; ++i) {
    for (const auto& boxAndKind : {std::pair{Text1[i], Box::Text1}, std::pair{Text4[i], Box::Text4},
                                   std::pair{Text5[i], Box::Text5}}) {
      QLineEdit* box = boxAndKind.first;
      const Box which = boxAndKind.second;
      mark(box, which, i);
      shared_ui::typing::install(box, cardRule(which));
      connect(box, &QLineEdit::textEdited, this, [this, box, which, i] {
        oneLineEdited(box, which, i);
        if (which == Box::Text1) Text1_Change(i);
      });
    }
    platform::hookEvents(Text1[i], {.keyDown = keyDown([this, i](int code) { Text1_KeyDown(i, code); })});
    platform::hookEvents(Text4[i], {.keyDown = keyDown([this, i](int code) { Text4_KeyDown(i, code); }),
                                    .mouseDown = [this, i](int) { Text4_Click(i); }});
    platform::hookEvents(Text5[i], {.keyDown = keyDown([this, i](int code) { Text5_KeyDown(i, code); })});
  }
  for (const auto& boxAndKind : {std::pair{Text8, Box::Text8}, std::pair{Text3, Box::Text3},
                                 std::pair{Text7, Box::Text7}, std::pair{Text6, Box::Text6}}) {
    QLineEdit* box = boxAndKind.first;
    const Box which = boxAndKind.second;
    mark(box, which, 0);
    shared_ui::typing::install(box, cardRule(which));
    connect(box, &QLineEdit::textEdited, this,
            [this, box, which] { oneLineEdited(box, which, 0); });
  }
  platform::hookEvents(Text8, {.keyDown = keyDown([this](int code) { Text8_KeyDown(code); })});
  platform::hookEvents(Text3, {.keyDown = keyDown([this](int code) { Text3_KeyDown(code); })});
  platform::hookEvents(Text7, {.keyDown = keyDown([this](int code) { Text7_KeyDown(code); })});
  platform::hookEvents(Text6, {.keyDown = keyDown([this](int code) { Text6_KeyDown(code); })});
  mark(Text2, Box::Text2, 0);
  // A line break of the directions is typed with Enter.
  platform::hookEvents(Text2, {.keyDown = [this](int code) {
                                 Text2_KeyDown(code);
                                 return false;
                               }});
  shared_ui::typing::install(Text2, cardRule(Box::Text2));
  // The card's own fillings block the signal: what arrives here is the user's.
  connect(Text2, &QPlainTextEdit::textChanged, this, [this] { directionsEdited(); });

  mark(Combo4, Box::Combo4, 0);
  shared_ui::typing::install(Combo4->lineEdit(), cardRule(Box::Combo4));
  platform::hookEvents(Combo4, {.keyDown = keyDown([this](int code) { Combo4_KeyDown(code); })},
                       {Combo4->lineEdit()});
  connect(Combo4->lineEdit(), &QLineEdit::textEdited, this, [this] { Combo4_Change(); });
  connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });

  Combo1->setProperty(kControlBox, -1);
  // Key up only for a key pressed in the box itself: the Tab that brought
  // the focus here was pressed in another control, and the keys that
  // chose from the list it opened were pressed in the list.
  platform::hookEvents(Combo1,
                       {.keyDown = keyDown([this](int code) { Combo1_KeyDown(code); }),
                        .keyUp =
                            [this](int code) {
                              if (platform::releasedKeyWentDownIn(Combo1)) Combo1_KeyUp(code);
                            }},
                       {Combo1->lineEdit()});
  // What goes into the type box is judged as typing: the characters the
  // files cannot hold are refused, and anything else typed, pasted or
  // dropped there puts the last chosen type back, as a key does when it
  // comes up. A paste or drop by the mouse brings no key up: it is put back
  // as soon as it is in, whatever keys went down and up elsewhere before.
  shared_ui::typing::Rule typeRule = shared_ui::typing::limitedTo(0);
  typeRule.putBack = [] { return true; };
  shared_ui::typing::install(Combo1->lineEdit(), typeRule);
  connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (platform::keyDownIn(Combo1)) return;
    QTimer::singleShot(0, this, [this] {
      if (!platform::keyDownIn(Combo1) &&
          Combo1->currentText() != fromCp1252(card_.SelectedRecipeType))
        Combo1_KeyUp(0);
    });
  });
  connect(Combo1, &QComboBox::activated, this, [this] {
    card_.boxes.Combo1 = toCp1252(Combo1->currentText());
    Combo1_Click();
  });
  Combo2->setProperty(kControlBox, -2);
  // Key up only for a key pressed in the picker's line, also where it
  // comes up in the list.
  platform::hookEvents(Combo2->line(),
                       {.keyUp =
                            [this](int code) {
                              if (platform::releasedKeyWentDownIn(Combo2->line()))
                                Combo2_KeyUp(code);
                            }},
                       {Combo2->list()});
  // The picker's line shows the recipe shown: whatever goes in is put back,
  // typing as its key comes up, a paste by the mouse, a middle click or a
  // drop as soon as it is in; a drop there is a copy.
  shared_ui::typing::installPutBack(Combo2->line());
  connect(Combo2->line(), &QLineEdit::textEdited, this, [this] {
    if (!platform::keyDownIn(Combo2->line())) Combo2_KeyUp(0);
  });
  connect(Combo2, &platform::SimpleCombo::Click, this, [this] { Combo2_Click(); });
  // Opened by its keys, the picker takes the height the window gives it open.
  connect(Combo2, &platform::SimpleCombo::DropDown, this, [this] { openPicker(true); });

  connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
  connect(Combo5, &QComboBox::activated, this, [this] { Combo5_Click(); });
  connect(Combo6, &QComboBox::activated, this, [this] { Combo6_Click(); });
  connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(mO, &QMenu::aboutToShow, this, [this] { mO_Click(); });
  connect(mOCr, &QAction::triggered, this, [this] { mOCr_Click(); });
  connect(mOV, &QAction::triggered, this, [this] { mOV_Click(); });
  connect(mOMo, &QAction::triggered, this, [this] { mOMo_Click(); });
  connect(mOSa, &QAction::triggered, this, [this] { mOSa_Click(); });
  connect(mODel, &QAction::triggered, this, [this] { mODel_Click(); });
  connect(mOChange, &QAction::triggered, this, [this] { mOChange_Click(); });
  connect(Command23, &QPushButton::clicked, this, [this] { Command23_Click(); });
  connect(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
  // The new name takes what the card's name box takes; it keeps what it takes.
  shared_ui::typing::Rule newName = cardRule(Box::Text8);
  newName.putBack = nullptr;
  shared_ui::typing::install(Text16, std::move(newName));
  // The current name beside it takes what the name box takes.
  shared_ui::typing::install(Text15, shared_ui::typing::limitedTo(40, true));
  connect(Text16, &QLineEdit::textEdited, this, [this] { Text16_Change(); });
  connect(Text16, &QLineEdit::textChanged, this, [this] { Text16_Change(); });
  platform::hookEvents(Text16, {.gotFocus = [this] { Text16_GotFocus(); },
                                .lostFocus = [this] { Text16_LostFocus(); }});

  // The card's handlers run for the moves the user and the window's code
  // make (also while a message box of the program stands in front), not for
  // the focus that a control hidden or disabled with it leaves behind (a
  // panel closing gives it back, Qt passes it on): the window's first focus
  // stands on the type list before any command is chosen, where the card's
  // handler would ask for a command each time a panel closed.
  platform::watchWindowFocus(this, [this](QWidget* left, QWidget* now, bool counts) {
    if (isLoaded()) noticeFocus(now, !counts || !left || !left->isVisible() || !left->isEnabled());
  });

  // The tab order is the Enter order: lines 1, 11, 2, 12 ... 10, 20, then
  // directions, oven temperature, cooking time, yield and yield unit.
  QWidget* previous = nullptr;
  auto chain = [&previous](QWidget* w) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  };
  for (int r = 0; r < 10; ++r)
    for (int i : {r, r + 10}) {
      chain(Text1[i]);
      chain(Text4[i]);
      chain(Text5[i]);
    }
  for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text3, Text7, Text6, Combo4}) chain(w);
}

// ---- focus -----------------------------------------------------------------

void Form5::noticeFocus(QWidget* now, bool arrived) {
  QWidget* control = nullptr;
  for (QWidget* w = now; w && w != this; w = w->parentWidget()) {
    if (w->property(kControlBox).isValid() || w == Combo2) {
      control = w;
      break;
    }
  }
  if (control == focusedControl_) return;
  QPointer<QWidget> left = focusedControl_;
  focusedControl_ = control;
  if (arrived) return;
  if (left) controlLostFocus(left);
  if (control) controlGotFocus(control);
}

void Form5::controlGotFocus(QWidget* control) {
  if (control == Combo1) return Combo1_GotFocus();
  if (control == Combo2) return Combo2_GotFocus();
  if (control == Combo4) return Combo4_GotFocus();
  if (control == Text2) return Text2_GotFocus();
  if (control == Text8) return Text8_GotFocus();
  if (control == Text3 || control == Text6 || control == Text7) {
    Text3_GotFocus();
    return;
  }
  const int i = control->property(kControlIndex).toInt();
  switch (static_cast<Box>(control->property(kControlBox).toInt())) {
    case Box::Text1: return Text1_GotFocus(i);
    case Box::Text4: return Text4_GotFocus(i);
    case Box::Text5: return Text5_GotFocus(i);
    default: return;
  }
}

void Form5::controlLostFocus(QWidget* control) {
  if (control == Combo2) return Combo2_LostFocus();
  if (control == Combo4) return Combo4_LostFocus();
  if (control == Combo1) return;
  CardBox_LostFocus(control);
}

void Form5::CardBox_LostFocus(QWidget* box) {
  const QVariant which = box->property(kControlBox);
  if (!which.isValid() || which.toInt() < 0) return;
  card_.setHighlighted(static_cast<Box>(which.toInt()), box->property(kControlIndex).toInt(), false);
  ShowCardState();
}

void Form5::highlight(QWidget* box, Box which, int index) {
  (void)box;
  card_.setHighlighted(which, index, true);
  ShowCardState();
}

// ---- guidance --------------------------------------------------------------

void Form5::PromptSelectCommand() {
  if (card_.SkipSelectPrompt == 99) {
    card_.SkipSelectPrompt = 0;
    return;
  }
  if (!SSPanel80->isHidden()) return;
  // One guidance at a time: the focus it moves must not raise another.
  if (guidanceDepth_ > 0) return;
  ++guidanceDepth_;
  if (!SSPanel5->isHidden()) Command10->click();
  CloseSearchOptions();
  info("Please Select Command Button for action desired.", "Recipe File Function");
  (Command16->isEnabled() ? Command16 : Command3)->setFocus();
  --guidanceDepth_;
}

void Form5::PromptRecipeNameFirst() {
  if (card_.SkipSelectPrompt == 99) {
    card_.SkipSelectPrompt = 0;
    return;
  }
  if (guidanceDepth_ > 0) return;
  ++guidanceDepth_;
  CloseSearchOptions();
  info("Please Enter Recipe Name First", "Enter Recipe Name");
  Text8->setFocus();
  --guidanceDepth_;
}

void Form5::PromptSelectType() {
  if (guidanceDepth_ > 0) return;
  ++guidanceDepth_;
  CloseSearchOptions();
  info("Please select Type first.", "Select Type");
  Combo1->setFocus();
  --guidanceDepth_;
}

void Form5::MarkRecipeChanged() { card_.MarkRecipeChanged(); }

// ---- entering a box --------------------------------------------------------

void Form5::Text1_GotFocus(int i) {
  if (!card_.commandChosen()) return PromptSelectCommand();
  if (!card_.nameTestPasses()) return PromptRecipeNameFirst();
  SSPanel3->hide();
  highlight(Text1[i], Box::Text1, i);
  card_.CurrentLine = i;
  // The list's arrow shows to the right of the box standing in front of it.
  Combo3->move(Text1[i]->pos());
  Combo3->raise();
  Text1[i]->raise();
  Combo3->setCurrentIndex(-1);
  Combo3->show();
  HideMeasureLists();
  CloseSearchOptions();
}

void Form5::Text4_GotFocus(int i) {
  if (!card_.commandChosen()) return PromptSelectCommand();
  if (!card_.nameTestPasses()) return PromptRecipeNameFirst();
  SSPanel3->hide();
  highlight(Text4[i], Box::Text4, i);
  card_.CurrentLine = i;
  HideAmountList();
  HideMeasureLists();
  QComboBox* list = card_.pluralMeasures(i) ? Combo6 : Combo5;
  list->move(Text4[i]->pos());
  list->setCurrentIndex(-1);
  list->show();
  list->raise();
  CloseSearchOptions();
  Text4[i]->raise();
}

void Form5::Text4_Click(int i) { Text4[i]->raise(); }

void Form5::Text5_GotFocus(int i) {
  if (card_.SpellRunActive == 88) return;
  if (!card_.commandChosen()) {
    PromptSelectCommand();
    if (focusedControl_ != Text5[i]) return;
  }
  if (!card_.nameTestPasses()) return PromptRecipeNameFirst();
  SSPanel3->hide();
  highlight(Text5[i], Box::Text5, i);
  card_.CurrentLine = i;
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
}

void Form5::Text2_GotFocus() {
  if (!card_.commandChosen()) {
    PromptSelectCommand();
    if (focusedControl_ != Text2) return;
  }
  if (!card_.nameTestPasses()) return PromptRecipeNameFirst();
  SSPanel3->hide();
  highlight(Text2, Box::Text2, 0);
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
}

void Form5::Text3_GotFocus() {
  QWidget* box = focusedControl_;
  if (box != Text3 && box != Text6 && box != Text7) return;
  if (!card_.commandChosen()) {
    PromptSelectCommand();
    if (focusedControl_ != box) return;
  }
  if (!card_.nameTestPasses()) return PromptRecipeNameFirst();
  SSPanel3->hide();
  highlight(box, static_cast<Box>(box->property(kControlBox).toInt()), 0);
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
}

void Form5::Text8_GotFocus() {
  if (!card_.commandChosen()) return PromptSelectCommand();
  highlight(Text8, Box::Text8, 0);
  if (Combo1->currentText().isEmpty()) return PromptSelectType();
  // The names filed under the type stand beside the name being typed.
  SSPanel3->show();
  SSPanel3->raise();
  platform::doEvents();
  card_.AmountsRecalculated = 0;
  HideAmountList();
  HideMeasureLists();
  CloseSearchOptions();
  if (!card_.commands.Command1) Text8->raise();
}

// ---- keys ------------------------------------------------------------------

void Form5::Text1_KeyDown(int, int keyCode) {
  if (keyCode == 13) return Text4[card_.CurrentLine]->setFocus();
  MarkRecipeChanged();
}

void Form5::Text4_KeyDown(int, int keyCode) {
  if (keyCode == 13) return Text5[card_.CurrentLine]->setFocus();
  MarkRecipeChanged();
}

void Form5::Text5_KeyDown(int, int keyCode) {
  if (keyCode != 13) return MarkRecipeChanged();
  const int next = recipe_card::RecipeCard::lineAfterIngredient(card_.CurrentLine);
  if (next < 0) return Text2->setFocus();
  card_.CurrentLine = next;
  Text1[next]->setFocus();
}

void Form5::Text2_KeyDown(int) { MarkRecipeChanged(); }

void Form5::Text3_KeyDown(int keyCode) {
  if (keyCode == 13) return Text7->setFocus();
  MarkRecipeChanged();
}

void Form5::Text7_KeyDown(int keyCode) {
  if (keyCode == 13) return Text6->setFocus();
  MarkRecipeChanged();
}

void Form5::Text6_KeyDown(int keyCode) {
  if (keyCode == 13) return Combo4->setFocus();
  MarkRecipeChanged();
}

void Form5::Text8_KeyDown(int keyCode) {
  if (keyCode != 13) return MarkRecipeChanged();
  if (Text8->text().isEmpty()) {
    info("Please Enter Recipe Name First", "Enter Recipe Name");
    Text8->setFocus();
    return;
  }
  Text1[0]->setFocus();
  MarkRecipeChanged();
}

// ---- changes ---------------------------------------------------------------

void Form5::oneLineEdited(QLineEdit* box, Box which, int index) {
  const QString typed = box->text();
  auto current = [&]() -> const std::string& {
    const auto& b = card_.boxes;
    switch (which) {
      case Box::Text1: return b.Text1[index];
      case Box::Text4: return b.Text4[index];
      case Box::Text5: return b.Text5[index];
      case Box::Text8: return b.Text8;
      case Box::Text3: return b.Text3;
      case Box::Text7: return b.Text7;
      case Box::Text6: return b.Text6;
      default: return b.Combo4;
    }
  };
  const QString before = fromCp1252(current());
  // The model's text back on the box where it differs, the caret where
  // the edit left it.
  auto putBack = [&](const QString& text) {
    if (box->text() == text) return;
    const int caret = box->cursorPosition();
    const QSignalBlocker block(box);
    box->setText(text);
    box->setCursorPosition(std::clamp(caret, 0, static_cast<int>(text.size())));
  };
  // Nothing is typed on a card before a command was chosen.
  if (!card_.commandChosen()) return putBack(before);
  // The box's typing rule kept only what the card takes.
  const recipe_card::RecipeCard::Edit e = card_.editBox(which, index, toCp1252(typed));
  const QString kept = fromCp1252(e.text);
  putBack(kept);
  if (kept != before) MarkRecipeChanged();
}

void Form5::Text1_Change(int) {
  // The rule and RawAmounts are applied by the edit itself (oneLineEdited).
}

void Form5::directionsEdited() {
  const QString before = directionsShown(card_.boxes.Text2);
  const QString typed = shared_ui::typing::shownText(Text2);
  if (typed == before) return;
  if (!card_.commandChosen()) {
    QTextCursor cursor = Text2->textCursor();
    const int caret = cursor.position();
    const QSignalBlocker block(Text2);
    Text2->setPlainText(before);
    cursor = Text2->textCursor();
    cursor.setPosition(std::clamp(caret, 0, static_cast<int>(before.size())));
    Text2->setTextCursor(cursor);
    return;
  }
  // The box's typing rule kept only what fits.
  card_.editBox(Box::Text2, 0, directionsBytes(typed));
  Text2_Change();
  MarkRecipeChanged();
}

void Form5::Text2_Change() {
  Label13->setText(QString::fromStdString(card_.directionsCounter()));
  sections::setForeColor(Label13, card_.directionsCounterColor());
}
