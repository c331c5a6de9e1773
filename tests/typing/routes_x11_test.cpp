// The routes into a box that only a real window system has: a drag made
// with the real mouse, within one box, from one box to another and from
// another program, and the middle click's paste of the X selection. The
// drag's source acts on what the drop answered, as it does for the user.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "recipe_card/recipe_files.h"
#include "support/cookbook_builder.h"
#include "recipe_window/window/form5.h"
#include "shared/ui/typing_rules.h"
#include "support/scripted_desktop.h"
#include "support/user_input.h"
#include "support/x_display.h"
#include "support/x_section_program.h"
#include "typing/user_routes.h"

namespace {

using namespace shared_ui::typing;
using testing_support::OnX;
using testing_support::waitFor;

using RoutesOnX = OnX;

// Directions as the card has them: a thousand bytes, a line break two.
Rule directionsRule() {
  Rule r = limitedTo(1000);
  r.lineBreaks = true;
  r.cost = lineBreakAsTwo;
  return r;
}

// A window with the boxes of each kind.
struct Boxes {
  testing_support::ScriptedDesktop desktop;
  QWidget window;
  QPlainTextEdit* directions = new QPlainTextEdit(&window);
  QLineEdit* ingredient = new QLineEdit(&window);
  QComboBox* combo = new QComboBox(&window);

  Boxes() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(directions);
    layout->addWidget(ingredient);
    layout->addWidget(combo);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    install(directions, directionsRule());
    install(ingredient, limitedTo(35, true));
    install(combo->lineEdit(), limitedTo(35, true));
    window.resize(600, 400);
    window.show();
  }
  bool ready() {
    return waitFor([&] { return testing_support::activeOnScreen(&window); });
  }
};

void xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> all{"xdotool"};
  all.insert(all.end(), args.begin(), args.end());
  testing_support::xDisplay()->run(all);
}
std::string str(int v) { return std::to_string(v); }

// Counts the drag events `target` gets.
// Where the drag was last over `target`, and the drops it got.
struct DragSeen : QObject {
  std::optional<QPoint> over;
  int drops = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::DragMove || e->type() == QEvent::DragEnter)
      over = static_cast<QDragMoveEvent*>(e)->position().toPoint();
    if (e->type() == QEvent::Drop) ++drops;
    return false;
  }
  bool overNear(QPoint p) const { return over && (*over - p).manhattanLength() <= 2; }
};

// A real drag with the left button from `from` (in `source`) to `to` (in
// `target`), each step made once the program has taken in the one before.
::testing::AssertionResult drag(QWidget* source, QPoint from, QWidget* target, QPoint to) {
  const QPoint start = source->mapToGlobal(from), end = target->mapToGlobal(to);
  DragSeen seen;
  target->installEventFilter(&seen);
  int step = 0;
  // The press taken in by the source.
  struct PressSeen : QObject {
    bool pressed = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseButtonPress) pressed = true;
      return false;
    }
  } press;
  source->installEventFilter(&press);
  QTimer driver;
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    switch (step) {
      case 0:
        xdotool({"mousemove", str(start.x()), str(start.y()), "mousedown", "1"});
        step = 1;
        return;
      case 1:
        if (!press.pressed) return;
        xdotool({"mousemove", str(start.x() + 12), str(start.y() + 2)});
        step = 2;
        return;
      case 2:
        if (!source->findChild<QDrag*>()) {
          xdotool({"mousemove", str(start.x() + 16), str(start.y() + 3)});
          return;
        }
        xdotool({"mousemove", str(end.x() - 3), str(end.y())});
        step = 3;
        return;
      case 3:
        if (!seen.overNear(to - QPoint(3, 0))) return;
        xdotool({"mousemove", str(end.x()), str(end.y())});
        step = 4;
        return;
      case 4:
        if (!seen.overNear(to)) return;
        xdotool({"mouseup", "1"});
        step = 5;
        return;
      default: return;
    }
  });
  driver.start();
  const bool done =
      waitFor([&] { return step == 5 && seen.drops > 0 && !source->findChild<QDrag*>(); });
  driver.stop();
  if (!done) {
    xdotool({"mouseup", "1"});
    return ::testing::AssertionFailure()
           << "the drag stopped at step " << step << " (" << seen.drops << " drops seen)";
  }
  testing_support::settle();
  return ::testing::AssertionSuccess();
}

void select(QPlainTextEdit* box, int from, int to) {
  QTextCursor c(box->document());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  box->setTextCursor(c);
}

// Twenty characters dragged from the start of nearly full directions to
// their middle: a move adds nothing, so all of it lands, nothing is lost,
// and Ctrl+Z steps the move back whole.
TEST_F(RoutesOnX, AMoveWithinTheDirectionsKeepsEveryCharacter) {
  Boxes b;
  ASSERT_TRUE(b.ready());
  const QString head = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
  const QString before = head + QString(975, QLatin1Char('y'));
  b.directions->setPlainText(before);
  b.directions->setFocus();
  select(b.directions, 0, 20);
  QTextCursor middle(b.directions->document());
  middle.setPosition(100);
  const QRect landing = b.directions->cursorRect(middle);
  b.directions->ensureCursorVisible();
  ASSERT_TRUE(drag(b.directions->viewport(), typing_tests::placeOf(b.directions, 10),
                   b.directions->viewport(), landing.center()));
  const QString after = b.directions->toPlainText();
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.count(QLatin1Char('y')), 975);
  EXPECT_TRUE(after.contains(head));
  EXPECT_FALSE(after.startsWith(head));
  EXPECT_TRUE(b.desktop.callsOf(testing_support::DesktopCall::Beep).empty());
  QTest::keyClick(b.directions, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(b.directions->toPlainText(), before);
}

// All of the directions dragged onto an ingredient holding a word: the
// ingredient takes what fits, and the directions keep every character.
TEST_F(RoutesOnX, AMoveCutByItsDropIsACopy) {
  Boxes b;
  ASSERT_TRUE(b.ready());
  const QString directions =
      QStringLiteral("Bake 20 minutes at 350 degrees until golden brown on top");
  b.directions->setPlainText(directions);
  b.ingredient->setText(QStringLiteral("eggs"));
  b.directions->setFocus();
  select(b.directions, 0, static_cast<int>(directions.size()));
  ASSERT_TRUE(drag(b.directions->viewport(), typing_tests::placeOf(b.directions, 5), b.ingredient,
                   typing_tests::placeOf(b.ingredient, 4)));
  EXPECT_EQ(b.ingredient->text().toStdString(), "eggsBake 20 minutes at 350 degrees ");
  EXPECT_EQ(b.directions->toPlainText().toStdString(), directions.toStdString());
  EXPECT_FALSE(b.desktop.callsOf(testing_support::DesktopCall::Beep).empty());
}

// A part of the directions that fits moves whole: gone from the directions.
TEST_F(RoutesOnX, AMoveThatFitsWholeLeavesItsSource) {
  Boxes b;
  ASSERT_TRUE(b.ready());
  b.directions->setPlainText(QStringLiteral("Add salt. Stir."));
  b.ingredient->setText(QStringLiteral("eggs "));
  b.directions->setFocus();
  select(b.directions, 4, 8);  // "salt"
  ASSERT_TRUE(drag(b.directions->viewport(), typing_tests::placeOf(b.directions, 6), b.ingredient,
                   typing_tests::placeOf(b.ingredient, 5)));
  EXPECT_EQ(b.ingredient->text().toStdString(), "eggs salt");
  EXPECT_EQ(b.directions->toPlainText().toStdString(), "Add . Stir.");
}

// The middle click pastes the X selection where it is clicked, judged as
// typing there, in a box of each kind.
TEST_F(RoutesOnX, TheMiddleClickPastesWhatTypingKeeps) {
  Boxes b;
  ASSERT_TRUE(b.ready());
  const std::vector<QWidget*> boxes{b.directions, b.ingredient, b.combo->lineEdit()};
  for (QWidget* box : boxes) {
    SCOPED_TRACE(box->metaObject()->className());
    if (auto* line = qobject_cast<QLineEdit*>(box))
      line->setText(QStringLiteral("abcd"));
    else
      b.directions->setPlainText(QStringLiteral("abcd"));
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection());
    QApplication::clipboard()->setText(QString::fromUtf8("X\u2603Y"), QClipboard::Selection);
    const std::size_t beeps = b.desktop.callsOf(testing_support::DesktopCall::Beep).size();
    QTest::mouseClick(typing_tests::dropTarget(box), Qt::MiddleButton, {},
                      typing_tests::placeOf(box, 2));
    testing_support::settle();
    const QString text = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text()
                                                       : b.directions->toPlainText();
    EXPECT_EQ(text.toStdString(), "abXYcd");
    EXPECT_GT(b.desktop.callsOf(testing_support::DesktopCall::Beep).size(), beeps);
  }
}

// A middle click right after typing, at its end, is an undo step of its
// own: Ctrl+Z takes the paste away and gives back exactly the typed text,
// in a box of each kind.
TEST_F(RoutesOnX, CtrlZAfterAMiddleClickGivesBackTheTextTypedBeforeIt) {
  Boxes b;
  ASSERT_TRUE(b.ready());
  const std::vector<QWidget*> boxes{b.directions, b.ingredient, b.combo->lineEdit()};
  auto textOf = [&](QWidget* box) {
    auto* line = qobject_cast<QLineEdit*>(box);
    return (line ? line->text() : b.directions->toPlainText()).toStdString();
  };
  for (QWidget* box : boxes) {
    SCOPED_TRACE(box->metaObject()->className());
    box->setFocus();
    testing_support::settle();
    testing_support::typeCharacters(box, QStringLiteral("oil"));
    ASSERT_EQ(textOf(box), "oil");
    QApplication::clipboard()->setText(QStringLiteral("XY"), QClipboard::Selection);
    QTest::mouseClick(typing_tests::dropTarget(box), Qt::MiddleButton, {},
                      typing_tests::placeOf(box, 3));
    testing_support::settle();
    EXPECT_EQ(textOf(box), "oilXY");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    testing_support::settle();
    EXPECT_EQ(textOf(box), "oil");
  }
}

// A plain Qt program on the same desktop whose text is dragged into ours
// (tests/typing/drag_source_program.cpp): it offers Copy and Move and says
// what our box answered.
struct OtherProgram {
  QTemporaryDir dir;
  std::string log = dir.filePath(QStringLiteral("said")).toStdString();
  testing_support::ChildProcess process;

  // Shown at `at` on the screen, ready to be dragged from.
  bool start(const QString& text, QPoint at) {
    const std::string display = "DISPLAY=" + testing_support::xDisplay()->name();
    if (!process.start({TAV_DRAG_SOURCE_PROGRAM, text.toStdString(), str(at.x()), str(at.y())},
                       {display, "QT_QPA_PLATFORM=xcb"}, log))
      return false;
    return waitFor([&] { return says("ready") || !process.running(); }) && says("ready");
  }
  std::string said() const {
    QFile f(QString::fromStdString(log));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  bool says(const std::string& what) const { return said().find(what) != std::string::npos; }
};

// Where the drag was last over a widget of ours, on the screen, and the
// drops a widget of ours got.
struct DragOver : QObject {
  std::optional<QPoint> at;
  int drops = 0;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Drop && watched->isWidgetType()) ++drops;
    if ((e->type() == QEvent::DragMove || e->type() == QEvent::DragEnter) &&
        watched->isWidgetType())
      at = static_cast<QWidget*>(watched)->mapToGlobal(
          static_cast<QDragMoveEvent*>(e)->position().toPoint());
    return false;
  }
  bool near(QPoint p) const { return at && (*at - p).manhattanLength() <= 2; }
};

// Over `end` once the drag is seen there, or once `there` holds (for a
// target that takes no drag); until then the pointer is moved there again,
// a pixel aside, as a move to the same place moves nothing and the drag
// follows the pointer only once it runs.
bool overTarget(const DragOver& seen, QPoint end, bool& jiggle, bool there = false) {
  if (seen.near(end) || there) return true;
  jiggle = !jiggle;
  xdotool({"mousemove", str(end.x() + (jiggle ? 1 : 0)), str(end.y())});
  return false;
}

// A real drag with the left button from the other program to `to` in
// `target`, each step made once the step before has been taken in; done
// when the other program has said what was answered and, where `dropped`,
// the target has had the drop.
::testing::AssertionResult dragFrom(OtherProgram& other, QPoint from, QWidget* target, QPoint to,
                                    bool dropped) {
  const QPoint end = target->mapToGlobal(to);
  DragOver seen;
  qApp->installEventFilter(&seen);
  int step = 0;
  bool jiggle = false;
  QTimer driver;
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    switch (step) {
      case 0:
        xdotool({"mousemove", str(from.x()), str(from.y()), "mousedown", "1"});
        step = 1;
        return;
      case 1:
        if (!other.says("dragging")) return;
        xdotool({"mousemove", str(from.x() + 12), str(from.y() + 2)});
        step = 2;
        return;
      case 2:
        xdotool({"mousemove", str(end.x()), str(end.y())});
        step = 3;
        return;
      case 3:
        if (!overTarget(seen, end, jiggle)) return;
        xdotool({"mouseup", "1"});
        step = 5;
        return;
      default: return;
    }
  });
  driver.start();
  const bool done =
      waitFor([&] { return step == 5 && other.says("answered") && (!dropped || seen.drops > 0); });
  driver.stop();
  qApp->removeEventFilter(&seen);
  if (!done) {
    xdotool({"mouseup", "1"});
    return ::testing::AssertionFailure()
           << "the drag stopped at step " << step << " (last over " << (seen.at ? seen.at->x() : -1)
           << "," << (seen.at ? seen.at->y() : -1) << ", wanted " << end.x() << "," << end.y()
           << "); the other program said: " << other.said();
  }
  testing_support::settle();
  return ::testing::AssertionSuccess();
}

// Text dragged from another program onto a box that cuts it, one that
// refuses it, one whose window puts it back and a read-only one: while the
// drag moves over it the box answers the action it will take, never a move,
// so the other program keeps its text whole; the box holds what its rule
// keeps.
TEST_F(RoutesOnX, ADragFromAnotherProgramIsAnsweredAsACopyOrIgnored) {
  testing_support::ScriptedDesktop desktop;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* ingredient = new QLineEdit(&window);  // an ingredient: 35, no double quote
  install(ingredient, limitedTo(35, true));
  auto* amount = new QLineEdit(&window);  // a shopping list amount: 20, no double quote
  install(amount, limitedTo(20, true));
  auto* pattern = new QLineEdit(&window);  // a file pattern its dialog puts back
  installPutBack(pattern);
  QObject::connect(pattern, &QLineEdit::textChanged, pattern, [pattern] {
    if (pattern->text() != QStringLiteral("*.rc1")) pattern->setText(QStringLiteral("*.rc1"));
  });
  auto* shown = new QLineEdit(&window);  // read-only
  install(shown, limitedTo(35, true));
  shown->setReadOnly(true);
  auto* directions = new QPlainTextEdit(&window);  // directions: 1000 bytes
  install(directions, directionsRule());
  for (QWidget* w : std::initializer_list<QWidget*>{ingredient, amount, pattern, shown, directions})
    layout->addWidget(w);
  window.resize(600, 400);
  window.show();
  ASSERT_TRUE(waitFor([&] { return testing_support::activeOnScreen(&window); }));

  const QString stir =
      QStringLiteral("Stir \"gently\" for ten minutes over a low flame, then serve!");
  struct Case {
    const char* name;
    QWidget* box;
    QString before, dragged;
    std::string after;
    const char* answered;  // what the other program was told at the end; no drop comes on "ignore"
  };
  const Case cases[] = {
      {"cut to the room", ingredient, QString(), stir, "Stir gently for ten minutes over a ",
       "copy"},
      {"cut, quotes refused", amount, QString(),
       QStringLiteral("Two \"large\" bags of flour, unbleached"), "Two large bags of fl", "copy"},
      {"full", amount, QStringLiteral("Two large bags of fl"), QStringLiteral("x"),
       "Two large bags of fl", "ignore"},
      {"put back by its window", pattern, QStringLiteral("*.rc1"), stir, "*.rc1", "copy"},
      {"read-only", shown, QStringLiteral("abcd"), stir, "abcd", "ignore"},
      {"fits whole", directions, QStringLiteral("Boil the water."), QStringLiteral(" Serve."),
       "Boil the water. Serve.", "copy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (auto* line = qobject_cast<QLineEdit*>(c.box)) {
      const QSignalBlocker quiet(line);
      line->setText(c.before);
    } else {
      directions->setPlainText(c.before);
    }
    OtherProgram other;
    ASSERT_TRUE(other.start(c.dragged, QPoint(1300, 850))) << other.said();
    ASSERT_TRUE(dragFrom(other, QPoint(1400, 890), c.box,
                         typing_tests::placeOf(c.box, static_cast<int>(c.before.size())),
                         std::string(c.answered) != "ignore"));
    const std::string said = other.said();
    SCOPED_TRACE("the other program said: " + said);
    EXPECT_EQ(said.find("move"), std::string::npos) << said;
    EXPECT_NE(said.find(std::string("answered ") + c.answered), std::string::npos) << said;
    const QString text = qobject_cast<QLineEdit*>(c.box) ? qobject_cast<QLineEdit*>(c.box)->text()
                                                         : directions->toPlainText();
    EXPECT_EQ(text.toStdString(), c.after);
  }
}

// The Recipe File as the program opens it, in a fresh program folder.
struct RecipeFile : testing_support::SectionProgram<Form5> {
  RecipeFile() : SectionProgram(shell::Section::RecipeFile, 0, "Recipe File window") {}
};

// The same move in the card's directions, saved: the file holds every
// character, moved.
TEST_F(RoutesOnX, AMoveWithinTheCardsDirectionsIsSavedWhole) {
  RecipeFile p;
  ASSERT_TRUE(p.open());
  Form5& f = *p.form;
  p.desktop.answerMsgBox(platform::OK,
                         QStringLiteral("No Recipes for Appetizers and beverages were found!"));
  f.Command1->click();
  testing_support::settle();
  f.Text8->setFocus();
  testing_support::typeCharacters(f.Text8, QStringLiteral("Dip"));
  QTest::keyClick(f.Text8, Qt::Key_Return);
  testing_support::settle();
  f.Text2->setFocus();
  const QString before = QStringLiteral("ABCDEFGHIJKLMNOPQRST") + QString(975, QLatin1Char('y'));
  testing_support::paste(f.Text2, before);
  ASSERT_EQ(f.Text2->toPlainText(), before);
  select(f.Text2, 0, 20);
  f.Text2->verticalScrollBar()->setValue(0);
  testing_support::settle();
  ASSERT_TRUE(drag(f.Text2->viewport(), typing_tests::placeOf(f.Text2, 10), f.Text2->viewport(),
                   typing_tests::placeOf(f.Text2, 60)));
  const QString after = f.Text2->toPlainText();
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.indexOf(QStringLiteral("ABCDEFGHIJKLMNOPQRST")), 40);
  f.Command6->click();  // Save
  testing_support::settle();
  const std::string bytes = p.folder.bytes(recipe_card::recipeDataFileName(1));
  EXPECT_EQ(recipe_card::RecipeRecord::decode(std::string_view(bytes).substr(0, 2045)).Directions,
            after.toStdString());
}

// The drags of the program, counted as the toolkit shows each one's image
// under the pointer.
struct DragImages : QObject {
  int shown = 0;
  DragImages() { qApp->installEventFilter(this); }
  ~DragImages() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show && watched->inherits("QShapedPixmapWindow")) ++shown;
    return false;
  }
};

// The one drag a test makes from `source`: any drag that begins there
// after it is cancelled at once with Esc, so that the test goes on to fail
// rather than wait on it.
struct OneDrag : DragImages {
  QTimer guard;
  explicit OneDrag(QWidget* source) {
    guard.setInterval(100);
    QObject::connect(&guard, &QTimer::timeout, [this, source = QPointer<QWidget>(source)] {
      if (shown > 1 && source && source->findChild<QDrag*>()) testing_support::xKey("Escape");
    });
    guard.start();
  }
};

// How the pointer goes from the directions to the target: as a hand moves,
// its first moves within the directions, or in a flick whose first move
// the program takes in is already on the target (as when the window system
// merges the moves of a busy program).
enum class Stroke { Hand, Flick };

// A real drag with the left button from `from` in the directions to `to`
// in `target`, which may take no drop at all (a label, a button): done
// once the drag has ended, whatever the target answered. Where the drag
// does not end, Esc is pressed and the drag cancelled so that the test
// goes on to fail.
::testing::AssertionResult dragOnto(QPlainTextEdit* directions, QPoint from, QWidget* target,
                                    QPoint to, Stroke stroke = Stroke::Hand) {
  QWidget* source = directions->viewport();
  const QPoint start = source->mapToGlobal(from), end = target->mapToGlobal(to);
  DragOver seen;
  qApp->installEventFilter(&seen);
  DragImages images;
  int step = 0;
  bool started = false, jiggle = false;
  QTimer driver;
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (source->findChild<QDrag*>() || images.shown > 0) started = true;
    switch (step) {
      case 0:
        xdotool({"mousemove", str(start.x()), str(start.y()), "mousedown", "1"});
        step = 1;
        return;
      case 1:
        if (stroke == Stroke::Flick) {
          xdotool({"mousemove", str(end.x()), str(end.y())});
          step = 3;
          return;
        }
        xdotool({"mousemove", str(start.x() + 12), str(start.y() + 2)});
        step = 2;
        return;
      case 2:
        if (!started) {
          xdotool({"mousemove", str(start.x() + 16), str(start.y() + 3)});
          return;
        }
        // Across the card as a hand moves, over what lies between.
        for (int i = 1; i <= 8; ++i) {
          const QPoint on = start + (end - start) * i / 8;
          xdotool({"mousemove", str(on.x()), str(on.y())});
        }
        step = 3;
        return;
      case 3:
        // Over the target where the drag has begun, also where it takes no
        // drag: the pointer stands there.
        if (!overTarget(seen, end, jiggle, QCursor::pos() == end && started)) return;
        xdotool({"mouseup", "1"});
        step = 4;
        return;
      default: return;
    }
  });
  driver.start();
  const bool done = waitFor([&] { return step == 4 && started && !source->findChild<QDrag*>(); });
  driver.stop();
  qApp->removeEventFilter(&seen);
  if (!done) {
    xdotool({"mouseup", "1"});
    return ::testing::AssertionFailure() << "the drag did not end (step " << step << ")";
  }
  testing_support::settle();
  return ::testing::AssertionSuccess();
}

// The card's Directions read "Simmer gently"; "gently" is dragged with the
// real mouse onto another control of the card: an ingredient, which takes
// it, an amount, which refuses letters, the recipe picker, which puts its
// line back, a caption and a button, which take no drop; as a hand moves
// and in a flick. Each time the pointer and the keys are free at once: no
// drag begins again by itself, a real click on Ingredient 3 gives it the
// focus and real keys typed there arrive. Nothing of the directions is lost
// where the drop took nothing.
TEST_F(RoutesOnX, AfterADragFromTheDirectionsThePointerAndTheKeysAreFree) {
  struct Target {
    const char* name;
    std::function<QWidget*(Form5&)> widget;
    bool takes;  // the drop goes in, and moves the text out of the directions
  };
  const Target targets[] = {
      {"Ingredient 2", [](Form5& f) -> QWidget* { return f.Text5[1]; }, true},
      {"Amount 2", [](Form5& f) -> QWidget* { return f.Text1[1]; }, false},
      {"the recipe picker", [](Form5& f) -> QWidget* { return f.Combo2->line(); }, false},
      {"the Ingredients caption", [](Form5& f) -> QWidget* { return f.Label1[11]; }, false},
      {"the Modify button", [](Form5& f) -> QWidget* { return f.Command5; }, false},
  };
  for (const Stroke stroke : {Stroke::Hand, Stroke::Flick}) for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    SCOPED_TRACE(stroke == Stroke::Hand ? "dragged as a hand moves" : "dragged in a flick");
    RecipeFile p;
    testing_support::CookbookBuilder book(1);
    book.recipe("Breads", "Corn Bread", 1,
                testing_support::Recipe().line(1, "2", "", "flour").directions("Simmer gently"));
    ASSERT_TRUE(book.write());
    ASSERT_TRUE(p.open());
    Form5& f = *p.form;
    const std::string line = book.lines("Breads").back();
    auto& card = f.card();
    card.boxes.Combo1 = "Breads";
    card.SelectedRecipeType = "Breads";
    card.enterViewMode();
    ASSERT_TRUE(card.readTypeIndex());
    ASSERT_TRUE(card.showRecipe(line));
    f.Combo2->setText(QString::fromStdString(line));
    f.ShownRecipeLine = line;
    f.Command5->click();  // Modify
    testing_support::settle();
    ASSERT_EQ(f.SSPanel4->caption(), QStringLiteral("Modify Recipe"));
    ASSERT_EQ(f.Text2->toPlainText(), QStringLiteral("Simmer gently"));
    // "gently" selected by real keys at the end of the directions.
    testing_support::click(f.Text2->viewport());
    ASSERT_TRUE(waitFor([&] { return f.Text2->hasFocus(); }));
    testing_support::xKey("ctrl+End");
    testing_support::xKey("ctrl+shift+Left");
    ASSERT_TRUE(waitFor([&] { return f.Text2->textCursor().selectedText() == QStringLiteral("gently"); }));
    QWidget* target = t.widget(f);
    ASSERT_TRUE(target->isVisible());
    OneDrag images(f.Text2->viewport());
    ASSERT_TRUE(dragOnto(f.Text2, typing_tests::placeOf(f.Text2, 10), target,
                         target->rect().center(), stroke));
    EXPECT_EQ(f.Text2->toPlainText().toStdString(), t.takes ? "Simmer " : "Simmer gently");
    if (t.takes) {
      EXPECT_EQ(f.Text5[1]->text().toStdString(), "gently");
    }
    // A real click on Ingredient 3 and real keys typed there; meanwhile no
    // drag begins again by itself.
    const auto againDragged = [&] { return images.shown > 1; };
    testing_support::click(f.Text5[2]);
    EXPECT_TRUE(waitFor([&] { return againDragged() || f.Text5[2]->hasFocus(); }) && !againDragged())
        << "the click on Ingredient 3 did not reach it; the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
    xdotool({"type", "--delay", "20", "salt"});
    EXPECT_TRUE(waitFor([&] { return againDragged() || f.Text5[2]->text() == QStringLiteral("salt"); }))
        << "Ingredient 3 reads \"" << f.Text5[2]->text().toStdString() << "\"";
    EXPECT_FALSE(againDragged()) << "a drag began again by itself after the drop";
    EXPECT_EQ(f.Text5[2]->text().toStdString(), "salt");
    // Leaves the card without its save question.
    f.card().RecipeChanged = 0;
  }
}

}  // namespace
