// What a screen reader meets of a control out of reach: it is not there
// (hidden, closed, under a panel or behind a control in front) or not
// enabled (disabled, behind a modal dialog, held beside a panel), and
// nothing it sends through the control's accessible interface (its
// actions, its edits, its caret) changes anything. The text
// boxes' own interfaces edit through the box's insertion, and a read-only
// box takes no edit.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/accessible_button.h"
#include "platform/controls/controls.h"
#include "platform/controls/controls_accessible.h"
#include "platform/grid/grid.h"
#include "platform/out_of_reach.h"
#include "support/settle.h"

namespace {

using platform::Reach;
using testing_support::settle;

QAccessibleInterface* readerOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Everything a screen reader may send that changes a control: each action
// it offers in reach, an edit of its text, its caret and its selection.
void sendEverything(QWidget* w, const QStringList& actionsInReach) {
  QAccessibleInterface* iface = readerOf(w);
  ASSERT_TRUE(iface);
  if (QAccessibleActionInterface* a = iface->actionInterface())
    for (const QString& name : actionsInReach) a->doAction(name);
  if (QAccessibleEditableTextInterface* e = iface->editableTextInterface()) {
    e->insertText(0, QStringLiteral("zq"));
    e->replaceText(0, 1, QStringLiteral("Q"));
    e->deleteText(0, 2);
  }
  if (QAccessibleTextInterface* t = iface->textInterface()) {
    t->setSelection(0, 0, 1);
    t->setCursorPosition(1);
  }
  iface->setText(QAccessible::Value, QStringLiteral("value"));
  settle();
}

struct Kit {
  // Before any control is made, as every control of the kit does.
  bool installed = (platform::installControlAccessibility(), true);
  QWidget window;
  // The panel that holds the controls.
  QWidget* holder = new QWidget(&window);
  int pressed = 0;
  QPushButton* button = new QPushButton(QStringLiteral("&Save"), holder);
  platform::CheckBox* check = new platform::CheckBox(QStringLiteral("Keep"), holder);
  QComboBox* combo = new QComboBox(holder);
  platform::SimpleCombo* simple = new platform::SimpleCombo(holder);
  QLineEdit* line = new QLineEdit(QStringLiteral("milk"), holder);
  QPlainTextEdit* lines = new QPlainTextEdit(QStringLiteral("Stir well."), holder);
  QLabel* picture = new QLabel(QStringLiteral("picture"), holder);
  platform::CaptionPanel* panel = new platform::CaptionPanel(holder, QStringLiteral("Options"));
  platform::Grid* grid = new platform::Grid(holder);
  std::unique_ptr<QDialog> dialog;

  std::vector<QWidget*> controls() const {
    return {button, check, combo, simple, line, lines, picture, panel, grid};
  }

  // A dialog of `modality` shown, over `parent` where given.
  void showDialog(Qt::WindowModality modality, QWidget* parent) {
    dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowModality(modality);
    dialog->resize(100, 50);
    dialog->show();
  }

  Kit() {
    (new QVBoxLayout(&window))->addWidget(holder);
    auto* layout = new QVBoxLayout(holder);
    for (QWidget* w : controls()) layout->addWidget(w);
    QObject::connect(button, &QPushButton::clicked, [this] { ++pressed; });
    combo->addItems({QStringLiteral("Cups"), QStringLiteral("Pints")});
    simple->addItem(QStringLiteral("Corn Bread"));
    simple->setOpen(false);
    platform::readAsPushButton(picture, [this] { ++pressed; });
    grid->setCols(2);
    grid->setRows(3);
    window.resize(300, 600);
    window.show();
    settle();
    // A control that holds the focus is the one the keys work (below).
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
  }

  // What the controls hold and show, as a user reads them.
  std::string shown() const {
    return std::to_string(pressed) + "|" + (check->isChecked() ? "on" : "off") + "|" +
           std::to_string(combo->currentIndex()) + (combo->view()->isVisible() ? " open" : "") +
           "|" + simple->text().toStdString() + (simple->listShown() ? " open" : "") + "|" +
           line->text().toStdString() + "@" + std::to_string(line->cursorPosition()) +
           (line->hasSelectedText() ? " selected" : "") + "|" + lines->toPlainText().toStdString() +
           "@" + std::to_string(lines->textCursor().position());
  }
};

// Out of reach, each control kind reads as not there or not enabled, takes
// no focus, offers no action, and nothing a reader sends it changes it;
// given back, it is as it was. What the covering records out of reach
// (held beside a panel: shows; behind a control in front, covered by a
// panel: not there) is counted: a control marked twice is free once both
// marks are let go. Whatever takes a control from a person on the screen
// takes it from a screen reader too: a control that does not show (it,
// its panel or its window hidden or closed) reads not showing, one that is
// disabled (it or its panel) or whose window a modal dialog keeps from
// input reads not enabled.
TEST(OutOfReach, AScreenReaderFindsItNotThereOrNotEnabledAndChangesNothing) {
  using Step = std::function<void(Kit&, QWidget*)>;
  struct Case {
    const char* name;
    Step take, giveBack;
    bool shows;
  };
  auto marked = [](Reach how) {
    return Step([how](Kit&, QWidget* w) {
      platform::markOutOfReach(w, how);
      platform::markOutOfReach(w, how);
    });
  };
  auto unmarked = [](Reach how) {
    return Step([how](Kit&, QWidget* w) {
      platform::unmarkOutOfReach(w, how);
      // Two marks: one let go leaves it out of reach.
      EXPECT_TRUE(readerOf(w)->state().disabled);
      platform::unmarkOutOfReach(w, how);
    });
  };
  const Case cases[] = {
      {"held beside a panel", marked(Reach::Held), unmarked(Reach::Held), true},
      {"behind a control in front", marked(Reach::Behind), unmarked(Reach::Behind), false},
      {"covered by a panel", marked(Reach::Covered), unmarked(Reach::Covered), false},
      {"hidden", [](Kit&, QWidget* w) { w->hide(); }, [](Kit&, QWidget* w) { w->show(); }, false},
      {"its panel hidden", [](Kit& k, QWidget*) { k.holder->hide(); },
       [](Kit& k, QWidget*) { k.holder->show(); }, false},
      {"its window closed", [](Kit& k, QWidget*) { k.window.close(); },
       [](Kit& k, QWidget*) { k.window.show(); }, false},
      {"disabled", [](Kit&, QWidget* w) { w->setEnabled(false); },
       [](Kit&, QWidget* w) { w->setEnabled(true); }, true},
      {"its panel disabled", [](Kit& k, QWidget*) { k.holder->setEnabled(false); },
       [](Kit& k, QWidget*) { k.holder->setEnabled(true); }, true},
      {"a modal dialog stands",
       [](Kit& k, QWidget*) { k.showDialog(Qt::ApplicationModal, nullptr); },
       [](Kit& k, QWidget*) { k.dialog.reset(); }, true},
      {"a dialog modal to its window stands",
       [](Kit& k, QWidget*) { k.showDialog(Qt::WindowModal, &k.window); },
       [](Kit& k, QWidget*) { k.dialog.reset(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kit kit;
    const std::string before = kit.shown();
    for (QWidget* w : kit.controls()) {
      SCOPED_TRACE(w->metaObject()->className());
      QAccessibleInterface* iface = readerOf(w);
      ASSERT_TRUE(iface);
      const QStringList actions =
          iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList{};
      EXPECT_FALSE(iface->state().invisible || iface->state().disabled);
      c.take(kit, w);
      settle();
      const QAccessible::State st = iface->state();
      EXPECT_EQ(!st.invisible, c.shows);
      EXPECT_TRUE(st.disabled);
      EXPECT_FALSE(st.focusable || st.editable);
      EXPECT_TRUE(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty());
      sendEverything(w, actions);
      EXPECT_EQ(kit.shown(), before);
      c.giveBack(kit, w);
      settle();
      EXPECT_FALSE(iface->state().invisible || iface->state().disabled);
      EXPECT_EQ(iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList{},
                actions);
    }
  }
}

// A modal dialog keeps from input only what the window system keeps: its
// own controls and a window it does not stand over are in reach.
TEST(OutOfReach, AModalDialogLeavesItsOwnControlsAndOtherWindowsInReach) {
  Kit kit;
  QWidget other;
  auto* otherButton = new QPushButton(QStringLiteral("Other"), &other);
  other.show();
  kit.showDialog(Qt::WindowModal, &kit.window);
  auto* ok = new QPushButton(QStringLiteral("OK"), kit.dialog.get());
  ok->show();
  settle();
  EXPECT_EQ(platform::reachOf(kit.button), Reach::Blocked);
  EXPECT_EQ(platform::reachOf(ok), Reach::Free);
  EXPECT_EQ(platform::reachOf(otherButton), Reach::Free);
  // A box the dialog opens in turn keeps the dialog from input, not itself.
  QDialog box(kit.dialog.get());
  box.setWindowModality(Qt::ApplicationModal);
  auto* yes = new QPushButton(QStringLiteral("Yes"), &box);
  box.show();
  settle();
  EXPECT_EQ(platform::reachOf(ok), Reach::Blocked);
  EXPECT_EQ(platform::reachOf(otherButton), Reach::Blocked);
  EXPECT_EQ(platform::reachOf(yes), Reach::Free);
  EXPECT_FALSE(readerOf(yes)->state().disabled);
  EXPECT_TRUE(readerOf(yes)->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::pressAction()));
}

// A control behind another that the window's own rules give the focus is
// the one the keys work: it reads as in reach while it holds the focus.
TEST(OutOfReach, AControlBehindThatHoldsTheFocusIsInReach) {
  Kit kit;
  kit.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&kit.window));
  platform::markOutOfReach(kit.line, Reach::Behind);
  EXPECT_TRUE(readerOf(kit.line)->state().invisible);
  kit.line->setFocus();
  ASSERT_TRUE(kit.line->hasFocus());
  EXPECT_EQ(platform::reachOf(kit.line), Reach::Free);
  EXPECT_FALSE(readerOf(kit.line)->state().invisible);
  platform::markOutOfReach(kit.line, Reach::Held);
  EXPECT_EQ(platform::reachOf(kit.line), Reach::Held);
}

// A screen reader reads a text box as its text, with its caret, selection
// and the places of its characters, and edits it through the box's own
// insertion: the user's edit (one undo step), where the box takes edits.
TEST(TextBoxes, AScreenReaderReadsThemAndEditsThemAsTheUser) {
  Kit kit;
  int edited = 0;
  QObject::connect(kit.line, &QLineEdit::textEdited, [&] { ++edited; });
  struct Box {
    QWidget* widget;
    std::function<QString()> text;
    std::function<void()> undo;
    std::function<void(bool)> setReadOnly;
  };
  const Box boxes[] = {
      {kit.line, [&] { return kit.line->text(); }, [&] { kit.line->undo(); },
       [&](bool on) { kit.line->setReadOnly(on); }},
      {kit.lines, [&] { return kit.lines->toPlainText(); }, [&] { kit.lines->undo(); },
       [&](bool on) { kit.lines->setReadOnly(on); }},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.widget->metaObject()->className());
    QAccessibleInterface* iface = readerOf(b.widget);
    QAccessibleTextInterface* t = iface->textInterface();
    QAccessibleEditableTextInterface* e = iface->editableTextInterface();
    ASSERT_TRUE(t && e);
    const QString start = b.text();
    EXPECT_EQ(iface->text(QAccessible::Value), start);
    EXPECT_EQ(t->characterCount(), start.size());
    EXPECT_EQ(t->text(1, 3), start.mid(1, 2));
    EXPECT_TRUE(iface->state().editable);

    t->setSelection(0, 1, 3);
    int from = -1, to = -1;
    t->selection(0, &from, &to);
    EXPECT_EQ(std::pair(from, to), std::pair(1, 3));
    t->setCursorPosition(2);
    EXPECT_EQ(t->cursorPosition(), 2);
    EXPECT_EQ(t->selectionCount(), 0);
    // Each character where the box draws it, left to right.
    for (int i = 0; i + 1 < 3; ++i) {
      const QRect here = t->characterRect(i), next = t->characterRect(i + 1);
      EXPECT_FALSE(here.isEmpty());
      EXPECT_LT(here.left(), next.left());
      EXPECT_EQ(t->offsetAtPoint(QPoint(here.left() + 1, here.center().y())), i);
    }

    e->insertText(1, QStringLiteral("XY"));
    EXPECT_EQ(b.text(), start.left(1) + "XY" + start.mid(1));
    e->replaceText(0, 3, QStringLiteral("Q"));
    EXPECT_EQ(b.text(), "Q" + start.mid(1));
    b.undo();
    EXPECT_EQ(b.text(), start.left(1) + "XY" + start.mid(1));
    b.undo();
    EXPECT_EQ(b.text(), start);
    e->deleteText(0, 1);
    EXPECT_EQ(b.text(), start.mid(1));
    iface->setText(QAccessible::Value, start);
    EXPECT_EQ(b.text(), start);

    // A box the user cannot edit takes no edit from a reader either.
    b.setReadOnly(true);
    EXPECT_FALSE(iface->state().editable);
    e->insertText(0, QStringLiteral("zq"));
    iface->setText(QAccessible::Value, QStringLiteral("value"));
    EXPECT_EQ(b.text(), start);
    b.setReadOnly(false);
    b.widget->setEnabled(false);
    e->deleteText(0, 2);
    EXPECT_EQ(b.text(), start);
    b.widget->setEnabled(true);
  }
  // The one-line box's four edits came as the user's, as its two undos do.
  EXPECT_EQ(edited, 6);
}

}  // namespace
