// Every route by which text goes into a box meets the box's rule: a key,
// Ctrl+V, the right-click menu's Paste and a drop from another program, in
// a box of each kind (one line, the line of a combo box, several lines).
// After each: the box's text, caret and selection, what Ctrl+Z steps back
// to, and for a drop the action it answered while the drag moved over it
// and the one it leaves accepted, which is what makes the drag's source
// delete its text on a move.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "shared/ui/typing_rules.h"
#include "support/scripted_desktop.h"
#include "support/user_input.h"
#include "typing/user_routes.h"

namespace {

using namespace shared_ui::typing;
using testing_support::settle;
using typing_tests::dropFromElsewhere;
using typing_tests::dropTarget;

// A box of one kind in a window of its own, under its rule.
struct Kind {
  const char* name;
  std::function<QWidget*(QWidget* window)> make;
};

Rule oneLine() { return limitedTo(10, true); }

const Kind kKinds[] = {
    {"one line",
     [](QWidget* w) {
       auto* box = new QLineEdit(w);
       install(box, oneLine());
       return box;
     }},
    {"combo line",
     [](QWidget* w) -> QWidget* {
       auto* combo = new QComboBox(w);
       combo->setEditable(true);
       combo->setInsertPolicy(QComboBox::NoInsert);
       install(combo->lineEdit(), oneLine());
       return combo->lineEdit();
     }},
    {"several lines",
     [](QWidget* w) {
       auto* box = new QPlainTextEdit(w);
       Rule r = limitedTo(10);
       r.lineBreaks = true;
       r.cost = lineBreakAsTwo;
       install(box, r);
       return box;
     }},
};

struct Shown {
  QString text;
  int caret = 0;
  QString selected;
  bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* out) {
  *out << '"' << s.text.toStdString() << "\" caret " << s.caret << " selected \""
       << s.selected.toStdString() << '"';
}

Shown shown(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box))
    return {line->text(), line->cursorPosition(), line->selectedText()};
  auto* edit = qobject_cast<QPlainTextEdit*>(box);
  const QTextCursor c = edit->textCursor();
  return {edit->toPlainText(), c.position(), c.selectedText()};
}

void key(QWidget* box, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* target = box;
  if (auto* combo = qobject_cast<QComboBox*>(box->parentWidget())) target = combo;
  QTest::keyClick(target, k, m);
  settle();
}

// How the text goes in.
enum class Route { Key, CtrlV, MenuPaste, DropFromAnotherProgram };
const char* nameOf(Route r) {
  switch (r) {
    case Route::Key: return "key";
    case Route::CtrlV: return "Ctrl+V";
    case Route::MenuPaste: return "menu Paste";
    case Route::DropFromAnotherProgram: return "drop from another program";
  }
  return "";
}

struct Case {
  const char* name;
  QString base;               // typed first
  int from, to;               // then selected (the caret alone where equal)
  QString text;               // what goes in
  Shown after;                // for keys and pastes
  Shown dropped;              // for a drop at `to`: the box's selection stays out of it
  bool refused;               // beeped
  Qt::DropAction dropAction;  // Copy: the source keeps its text
};
// A drop from another program is a copy whatever it keeps: that program
// acts on the answer, and a move would cost it text the box did not take.

const QString kSnowman = QString::fromUtf8("\u2603");

// clang-format off
const Case kCases[] = {
    {"fits", "abcd", 2, 2, "XY", {"abXYcd", 4, ""}, {"abXYcd", 4, ""}, false, Qt::CopyAction},
    {"cut to the room left", "abcdefgh", 8, 8, "XYZW", {"abcdefghXY", 10, ""},
     {"abcdefghXY", 10, ""}, true, Qt::CopyAction},
    {"a refused character among kept ones", "abcd", 1, 1, "X" + kSnowman + "Y", {"aXYbcd", 3, ""},
     {"aXYbcd", 3, ""}, true, Qt::CopyAction},
    {"refused over a selection", "abcd", 1, 3, kSnowman, {"abcd", 3, "bc"}, {"abcd", 3, "bc"}, true,
     Qt::IgnoreAction},
    {"over a selection", "abcd", 1, 3, "XYZ", {"aXYZd", 4, ""}, {"abcXYZd", 6, ""}, false,
     Qt::CopyAction},
};
// clang-format on

// What one route leaves: the box after it and after Ctrl+Z, whether it
// beeped, and for a drop the action it accepted.
// Lays a box of `kind` out in `window`, shows it and gives it the focus.
QWidget* showBox(const Kind& kind, QWidget& window) {
  window.resize(400, 200);
  QWidget* box = kind.make(&window);
  box->setGeometry(10, 10, 380, qobject_cast<QPlainTextEdit*>(box) ? 120 : 30);
  if (auto* combo = qobject_cast<QComboBox*>(box->parentWidget()))
    combo->setGeometry(10, 10, 380, 30);
  window.show();
  QApplication::setActiveWindow(&window);
  box->setFocus();
  settle();
  return box;
}

struct Outcome {
  Shown after, undone;
  bool beeped = false;
  Qt::DropAction dropAction = Qt::IgnoreAction, answered = Qt::IgnoreAction;
};

Outcome run(const Kind& kind, Route route, const Case& c) {
  testing_support::ScriptedDesktop desktop;
  QWidget window;
  QWidget* box = showBox(kind, window);
  testing_support::typeCharacters(box, c.base);
  key(box, Qt::Key_Home);
  for (int i = 0; i < c.from; ++i) key(box, Qt::Key_Right);
  for (int i = c.from; i < c.to; ++i) key(box, Qt::Key_Right, Qt::ShiftModifier);
  Outcome o;
  switch (route) {
    case Route::Key: testing_support::typeCharacters(box, c.text); break;
    case Route::CtrlV: testing_support::paste(box, c.text); break;
    case Route::MenuPaste:
      QApplication::clipboard()->setText(c.text);
      typing_tests::menuPaste(box);
      break;
    case Route::DropFromAnotherProgram:
      o.dropAction = dropFromElsewhere(box, c.to, c.text, &o.answered);
      break;
  }
  settle();
  o.after = shown(box);
  o.beeped = !desktop.callsOf(testing_support::DesktopCall::Beep).empty();
  key(box, Qt::Key_Z, Qt::ControlModifier);
  o.undone = shown(box);
  return o;
}

class Routes : public testing::TestWithParam<std::tuple<Kind, Route>> {};

// A paste keeps what typing the same characters keeps, and Ctrl+Z steps
// it back whole as a step of its own; a drop goes in where it lands, is its own step
// for Ctrl+Z, and is answered and taken as a copy.
TEST_P(Routes, EveryRouteMeetsTheRuleAndKeepsUndo) {
  const auto& [kind, route] = GetParam();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome o = run(kind, route, c);
    if (route == Route::DropFromAnotherProgram) {
      // A box that takes nothing of a drag answers Ignore while it moves, so
      // no drop comes: the drag's pointer tells the refusal, not a beep.
      EXPECT_EQ(o.beeped, c.refused && c.dropAction != Qt::IgnoreAction);
      EXPECT_EQ(o.after.text, c.dropped.text);
      EXPECT_EQ(o.answered, c.dropAction);
      EXPECT_EQ(o.dropAction, c.dropAction);
      if (o.after.text != c.base) {
        EXPECT_EQ(o.undone.text, c.base);
      }
      continue;
    }
    EXPECT_EQ(o.beeped, c.refused);
    EXPECT_EQ(o.after, c.after);
    if (route != Route::Key) {
      // A paste that went in is a step of its own; one refused whole left
      // nothing to step back, so Ctrl+Z steps back what it does after typing.
      const Outcome typed = run(kind, Route::Key, c);
      if (o.after.text != c.base) {
        EXPECT_EQ(o.undone.text, c.base);
      } else {
        EXPECT_EQ(o.undone, typed.undone);
      }
    }
  }
}

// A paste right after typing, at its end, is an undo step of its own:
// Ctrl+Z takes the paste away and gives back exactly the typed text,
// whether the paste went in whole, without a refused tab, or cut to the
// room left, by every paste route, in a box of each kind.
TEST(PasteUndo, CtrlZAfterAPasteGivesBackTheTextTypedBeforeIt) {
  enum class Paste { CtrlV, ShiftInsert, MenuPaste, Drop };
  struct Pasted {
    const char* name;
    QString typed, text, after;
  };
  const Pasted cases[] = {
      {"whole", QStringLiteral("Mix"), QStringLiteral("XY"), QStringLiteral("MixXY")},
      {"a tab refused", QStringLiteral("Mix"), QStringLiteral("XY\tZ"), QStringLiteral("MixXYZ")},
      {"cut to the room left", QStringLiteral("Mix well"), QStringLiteral("XYZ"),
       QStringLiteral("Mix wellXY")},
  };
  for (const Kind& kind : kKinds)
    for (const Paste route : {Paste::CtrlV, Paste::ShiftInsert, Paste::MenuPaste, Paste::Drop})
      for (const Pasted& c : cases) {
        SCOPED_TRACE(std::string(kind.name) + ", route " + std::to_string(static_cast<int>(route)) +
                     ", " + c.name);
        testing_support::ScriptedDesktop desktop;
        QWidget window;
        QWidget* box = showBox(kind, window);
        testing_support::typeCharacters(box, c.typed);
        QApplication::clipboard()->setText(c.text);
        switch (route) {
          case Paste::CtrlV: key(box, Qt::Key_V, Qt::ControlModifier); break;
          case Paste::ShiftInsert: key(box, Qt::Key_Insert, Qt::ShiftModifier); break;
          case Paste::MenuPaste: typing_tests::menuPaste(box); break;
          case Paste::Drop: dropFromElsewhere(box, static_cast<int>(c.typed.size()), c.text); break;
        }
        settle();
        EXPECT_EQ(shown(box).text.toStdString(), c.after.toStdString());
        key(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(shown(box).text.toStdString(), c.typed.toStdString());
      }
}

// A box that takes nothing (read-only) answers a drag from another program
// with Ignore, so that program does nothing with its text, and the box
// keeps its own.
TEST(DropAnswers, AReadOnlyBoxAnswersIgnore) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    testing_support::ScriptedDesktop desktop;
    QWidget window;
    window.resize(400, 200);
    QWidget* box = kind.make(&window);
    box->setGeometry(10, 10, 380, qobject_cast<QPlainTextEdit*>(box) ? 120 : 30);
    window.show();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
      line->setText(QStringLiteral("abcd"));
      line->setReadOnly(true);
    } else {
      auto* edit = qobject_cast<QPlainTextEdit*>(box);
      edit->setPlainText(QStringLiteral("abcd"));
      edit->setReadOnly(true);
    }
    settle();
    Qt::DropAction answered = Qt::CopyAction;
    EXPECT_EQ(dropFromElsewhere(box, 2, QStringLiteral("XY"), &answered), Qt::IgnoreAction);
    EXPECT_EQ(answered, Qt::IgnoreAction);
    EXPECT_EQ(shown(box).text.toStdString(), "abcd");
  }
}

// What a box answers a drag from another program while it moves over it
// (what that program acts on) and what the drop leaves accepted, in a box
// of each kind: a copy wherever the box takes something, Ignore where it
// takes nothing of it (full, every character refused), and a put-back box
// takes it as a copy that its window puts back.
TEST(DropAnswers, ACopyWhereTheBoxTakesSomethingIgnoreWhereItTakesNothing) {
  const Kind putBack{"put back by its window", [](QWidget* w) {
                       auto* box = new QLineEdit(w);
                       installPutBack(box);
                       QObject::connect(box, &QLineEdit::textChanged, box, [box] {
                         if (box->text() != QStringLiteral("*.rc1")) box->setText(QStringLiteral("*.rc1"));
                       });
                       return box;
                     }};
  struct Dropped {
    const char* name;
    QString before, dragged;
    Qt::DropAction answered, accepted;  // in the boxes under a rule
  };
  // clang-format off
  const Dropped cases[] = {
      {"fits", "abcd", "XY", Qt::CopyAction, Qt::CopyAction},
      {"cut to the room left", "abcdefgh", "XYZW", Qt::CopyAction, Qt::CopyAction},
      {"a refused character among kept ones", "abcd", "X" + kSnowman + "Y", Qt::CopyAction,
       Qt::CopyAction},
      {"every character refused", "abcd", kSnowman + kSnowman, Qt::IgnoreAction, Qt::IgnoreAction},
      {"a tab and a snowman", "abcd", "\t" + kSnowman, Qt::IgnoreAction, Qt::IgnoreAction},
      {"full", "abcdefghij", "XY", Qt::IgnoreAction, Qt::IgnoreAction},
  };
  // clang-format on
  std::vector<Kind> kinds(std::begin(kKinds), std::end(kKinds));
  kinds.push_back(putBack);
  for (const Kind& kind : kinds)
    for (const Dropped& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
      testing_support::ScriptedDesktop desktop;
      QWidget window;
      QWidget* box = showBox(kind, window);
      const bool putsBack = &kind == &kinds.back();
      if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(putsBack ? QStringLiteral("*.rc1") : c.before);
      else if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
        edit->setPlainText(c.before);
      settle();
      const QString before = shown(box).text;
      Qt::DropAction answered = Qt::MoveAction;
      const Qt::DropAction accepted = dropFromElsewhere(
          box, static_cast<int>(before.size()), c.dragged, &answered);
      EXPECT_EQ(answered, putsBack ? Qt::CopyAction : c.answered);
      EXPECT_EQ(accepted, putsBack ? Qt::CopyAction : c.accepted);
      if (putsBack || c.accepted == Qt::IgnoreAction) {
        EXPECT_EQ(shown(box).text.toStdString(), before.toStdString());
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Routes,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Route::Key, Route::CtrlV,
                                                          Route::MenuPaste,
                                                          Route::DropFromAnotherProgram)),
                         [](const testing::TestParamInfo<std::tuple<Kind, Route>>& p) {
                           std::string name = std::string(std::get<0>(p.param).name) + "_" +
                                              nameOf(std::get<1>(p.param));
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
