// The focus mark of every kind of control, measured from drawn pixels:
// it reads at 3:1 or better on what it stands on, from the window's first
// paint as well as after Tab, in the toolkit's face and in the program's.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/controls/controls.h"
#include "platform/controls/focus_marks.h"
#include "platform/grid/grid.h"
#include "platform/month_view.h"
#include "support/focus_mark.h"

namespace {

struct Kind {
  const char* name;
  std::function<QWidget*(QWidget* parent)> make;
};

const Kind kKinds[] = {
    {"command button", [](QWidget* p) { return new QPushButton(QStringLiteral("&Save"), p); }},
    {"text box", [](QWidget* p) { return new QLineEdit(QStringLiteral("Tea Punch"), p); }},
    {"box of several lines",
     [](QWidget* p) { return new QPlainTextEdit(QStringLiteral("Mix well.\nChill."), p); }},
    {"check box",
     [](QWidget* p) {
       auto* b = new platform::CheckBox(p);
       b->setText(QStringLiteral("&Sugar free"));
       return b;
     }},
    {"option button",
     [](QWidget* p) {
       auto* b = new platform::OptionButton(p);
       b->setText(QStringLiteral("&Cups"));
       return b;
     }},
    {"combo box",
     [](QWidget* p) {
       auto* c = new QComboBox(p);
       c->addItems({QStringLiteral("Breads"), QStringLiteral("Desserts")});
       return c;
     }},
    {"list with items",
     [](QWidget* p) {
       auto* l = new platform::ListBox(p);
       l->addItems({QStringLiteral("flour"), QStringLiteral("flower")});
       l->setCurrentRow(0);
       return l;
     }},
    {"empty list", [](QWidget* p) { return new platform::ListBox(p); }},
    {"grid",
     [](QWidget* p) {
       auto* g = new platform::Grid(p);
       g->setCols(2);
       g->setRows(3);
       g->setTextMatrix(0, 0, "Item");
       g->setTextMatrix(1, 0, "Milk");
       g->setRow(1);
       g->setCol(0);
       return g;
     }},
};

// A window with a text box before the control, so that Tab leads to it.
struct KindWindow {
  QWidget window;
  QLineEdit* before;
  QWidget* control;
  explicit KindWindow(const Kind& kind) {
    auto* layout = new QVBoxLayout(&window);
    before = new QLineEdit(&window);
    control = kind.make(&window);
    layout->addWidget(before);
    layout->addWidget(control);
    window.resize(300, 200);
  }
  void show() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

class FocusMarks : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // As the program's start does, before any window shows.
    platform::installFocusMarks();
    desktopFont_ = QApplication::font();
    if (!GetParam()) QApplication::setFont(QFont());  // the toolkit's own face
  }
  void TearDown() override { QApplication::setFont(desktopFont_); }

 private:
  QFont desktopFont_;
};

}  // namespace

TEST_P(FocusMarks, ReadAfterTab) {
  for (const Kind& kind : kKinds) {
    KindWindow w(kind);
    w.show();
    w.before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.control) << kind.name;
    const testing_support::FocusMark mark = testing_support::focusMarkOf(w.control);
    EXPECT_TRUE(mark.reads()) << kind.name << ": " << mark.describe().toStdString();
  }
}

TEST_P(FocusMarks, ReadFromTheWindowsFirstPaint) {
  for (const Kind& kind : kKinds) {
    KindWindow w(kind);
    w.control->setFocus(Qt::OtherFocusReason);
    w.show();
    ASSERT_EQ(QApplication::focusWidget(), w.control) << kind.name;
    const testing_support::FocusMark mark = testing_support::focusMarkOf(w.control);
    EXPECT_TRUE(mark.reads()) << kind.name << ": " << mark.describe().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, FocusMarks, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                           return std::string(p.param ? "ProgramFont" : "DesktopFont");
                         });

// ---- on the panels of the windows ----------------------------------------------

namespace {

// The colours the windows' panels take: the toolkit's grey, the light grey
// of the recipe card and its dialogs, the dark cyan of the sections, and
// the extremes a user may choose.
const QColor kPanels[] = {QColor(0xef, 0xef, 0xef), QColor(0xc0, 0xc0, 0xc0), QColor(0x00, 0x80, 0x80),
                          QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x00), QColor(0xff, 0xff, 0x00),
                          QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00)};

// An entry box keeps its own white, as the windows' entry boxes do.
QWidget* whiteBox(QWidget* box) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, Qt::white);
  box->setPalette(p);
  return box;
}

// A box given a colour of its own as a window's colour setting gives it
// (its background, face and box colour): white, or the yellow a card's box
// turns while it has the focus. What it stands on stays the panel's.
QWidget* colouredBox(QWidget* box, const QColor& colour) {
  QPalette p = box->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, colour);
  box->setPalette(p);
  box->setAutoFillBackground(true);
  return box;
}

const Kind kPanelKinds[] = {
    kKinds[2],  // check box
    kKinds[3],  // option button
    {"text box",
     [](QWidget* p) { return whiteBox(new QLineEdit(QStringLiteral("Tea Punch"), p)); }},
    kKinds[4],  // combo box
    {"combo box with a text line",
     [](QWidget* p) {
       auto* c = new QComboBox(p);
       c->setEditable(true);
       c->addItems({QStringLiteral("Breads"), QStringLiteral("Desserts")});
       return whiteBox(c);
     }},
    {"box of several lines",
     [](QWidget* p) {
       return whiteBox(new QPlainTextEdit(QStringLiteral("Mix well.\nChill."), p));
     }},
    {"text box in a colour of its own",
     [](QWidget* p) {
       return colouredBox(new QLineEdit(QStringLiteral("Tea Punch"), p), Qt::white);
     }},
    {"yellow text box",
     [](QWidget* p) {
       return colouredBox(new QLineEdit(QStringLiteral("Tea Punch"), p), Qt::yellow);
     }},
    {"combo box with a text line in a colour of its own",
     [](QWidget* p) {
       auto* c = new QComboBox(p);
       c->setEditable(true);
       c->addItems({QStringLiteral("Breads"), QStringLiteral("Desserts")});
       return colouredBox(c, Qt::white);
     }},
    {"box of several lines in a colour of its own",
     [](QWidget* p) {
       return colouredBox(new QPlainTextEdit(QStringLiteral("Mix well.\nChill."), p), Qt::white);
     }},
    {"calendar",
     [](QWidget* p) {
       auto* m = new platform::MonthView(p);
       m->setValue(QDate(2024, 3, 5));
       return m;
     }},
};

// A box's mark is its edge, where it meets the panel (boxEdgeMarkOf).
bool isBox(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w);
}

// A window whose panel has the colour, as a window's colour setting gives
// it (the panel's background, face and box colour, which its controls
// take), with a text box before the control, so that Tab leads to it.
struct PanelWindow {
  QWidget window;
  QWidget* panel;
  QLineEdit* before;
  QWidget* control;
  PanelWindow(const Kind& kind, const QColor& colour) {
    auto* outer = new QVBoxLayout(&window);
    panel = new QWidget(&window);
    QPalette p = panel->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, colour);
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    before = static_cast<QLineEdit*>(whiteBox(new QLineEdit(panel)));
    control = kind.make(panel);
    layout->addWidget(before);
    layout->addWidget(control);
    window.resize(360, 320);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Where the control draws its mark: the calendar's chosen day, or the
  // control with a few pixels round it.
  QRect markArea() const {
    auto* calendar = qobject_cast<platform::MonthView*>(control);
    if (!calendar) return {};
    auto* days = calendar->pane(0)->findChild<QAbstractItemView*>();
    const QRect day = days->visualRect(days->currentIndex());
    return QRect(days->viewport()->mapTo(control, day.topLeft()), day.size()).adjusted(-1, -1, 1, 1);
  }
  // What the mark stands on: the panel, or the chosen day's colour.
  QColor markOn(const QImage& unfocused) const {
    return qobject_cast<platform::MonthView*>(control) ? testing_support::mostShown(unfocused)
                                                        : panel->palette().color(QPalette::Window);
  }
  // `w` and everything in it drawn in `style` (null: the application's).
  static void useStyle(QWidget* w, QStyle* style) {
    w->setStyle(style);
    for (QWidget* c : w->findChildren<QWidget*>()) c->setStyle(style);
  }
};

// The toolkit's own style, the one the program's style stands on.
std::unique_ptr<QStyle> toolkitStyle() {
  const auto* program = qobject_cast<const QProxyStyle*>(QApplication::style());
  const QString base = program ? program->baseStyle()->name() : QApplication::style()->name();
  return std::unique_ptr<QStyle>(QStyleFactory::create(base));
}

}  // namespace

// Without the focus, every kind of control looks on every panel as the
// toolkit draws it.
TEST(FocusMarksOnPanels, ControlsWithoutTheFocusDrawAsTheToolkitDraws) {
  platform::installFocusMarks();
  const auto toolkit = toolkitStyle();
  ASSERT_TRUE(toolkit);
  for (const QColor& colour : kPanels)
    for (const Kind& kind : kPanelKinds) {
      PanelWindow w(kind, colour);
      w.before->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      const QRect area(w.control->mapTo(&w.window, QPoint(-3, -3)), w.control->size() + QSize(6, 6));
      const QImage program = testing_support::grabbed(&w.window, area);
      PanelWindow::useStyle(w.control, toolkit.get());
      QApplication::processEvents();
      const QImage plain = testing_support::grabbed(&w.window, area);
      PanelWindow::useStyle(w.control, nullptr);
      EXPECT_EQ(program, plain) << kind.name << " on " << colour.name().toStdString();
    }
}

// Tab to the control: the mark the focus adds reads at 3:1 or better on
// what it stands on, the panel round the control (the edge of a box meets
// it, whatever colour the box has of its own), or for the calendar the
// chosen day, which shows alike with the focus and without it.
TEST(FocusMarksOnPanels, AFocusedControlShowsAMarkThatReadsOnItsPanel) {
  platform::installFocusMarks();
  for (const QColor& colour : kPanels)
    for (const Kind& kind : kPanelKinds) {
      PanelWindow w(kind, colour);
      w.before->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(w.before, Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      ASSERT_TRUE(focus && (focus == w.control || w.control->isAncestorOf(focus))) << kind.name;
      testing_support::FocusMark mark;
      if (isBox(w.control)) {
        mark = testing_support::boxEdgeMarkOf(w.control);
      } else {
        QImage focused, unfocused;
        testing_support::drawnWithAndWithoutFocus(w.control, w.markArea(), focused, unfocused);
        mark = testing_support::markBetween(focused, unfocused, w.markOn(unfocused), true);
      }
      EXPECT_TRUE(mark.reads()) << kind.name << " on " << colour.name().toStdString() << ": "
                                << mark.describe().toStdString();
    }
}
