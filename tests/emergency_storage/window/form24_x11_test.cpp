// The Emergency Storage window on a real X display with a window manager,
// opened from the main screen's button as the program opens it: each way
// out must give the main screen back mapped and active. Offscreen has no
// window manager, so activation and the close box are only seen here.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>


#include "emergency_storage/window/form24.h"
#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "shared/hinfo1.h"
#include "support/x_display.h"
#include "support/x_section_program.h"

namespace {

using namespace testing_support;

// The program as its main() builds it, in a fresh program folder, with the
// storage window opened by a click on the main screen's button.
struct Program : SectionProgram<Form24> {
  Program() : SectionProgram(shell::Section::EmergencyStorage, 8, "storage window") {}
};

using Form24OnX = OnX;

using Way = WayOut;

// Leaves the window by `way`, with and without unsaved work (answered No).
void leaveAndExpectTheMainScreenBack(Way way) {
  for (const bool unsaved : {false, true}) {
    SCOPED_TRACE(unsaved ? "unsaved work" : "nothing unsaved");
    Program p;
    ASSERT_TRUE(p.open());
    Form24& f = *p.form;
    if (unsaved) {
      f.Text2->setFocus();
      QTest::keyClicks(f.Text2, QStringLiteral("4"));
      QTest::keyClick(f.Text2, Qt::Key_Return);
      ASSERT_EQ(f.model.DataChanged, 1);
      p.desktop.answerMsgBox(platform::No, QStringLiteral("before exiting?"));
    }
    ASSERT_TRUE(takeWayOut(way, f.Command2));
    EXPECT_TRUE(p.mainScreenBack());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(HINFO1::StorageKind, 0);
    EXPECT_EQ(p.desktop.pendingAnswers(), 0u);
  }
}

}  // namespace

// One test each, so CTest runs them side by side, each on its own display.
TEST_F(Form24OnX, ExitButtonGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::ExitButton); }
TEST_F(Form24OnX, CloseBoxGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::CloseBox); }
TEST_F(Form24OnX, EscGivesTheMainScreenBack) { leaveAndExpectTheMainScreenBack(Way::Esc); }
