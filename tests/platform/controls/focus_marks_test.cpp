// The focus mark of every kind of control, measured from drawn pixels:
// it reads at 3:1 or better on what it stands on, from the window's first
// paint as well as after Tab, in the toolkit's face and in the program's.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include "platform/controls/controls.h"
#include "platform/controls/focus_marks.h"
#include "platform/grid/grid.h"
#include "support/focus_mark.h"

namespace {

struct Kind {
  const char* name;
  std::function<QWidget*(QWidget* parent)> make;
};

const Kind kKinds[] = {
    {"command button", [](QWidget* p) { return new QPushButton(QStringLiteral("&Save"), p); }},
    {"text box", [](QWidget* p) { return new QLineEdit(QStringLiteral("Tea Punch"), p); }},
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
