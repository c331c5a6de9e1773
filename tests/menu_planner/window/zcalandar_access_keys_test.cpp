// Access keys while a panel covers part of the window: the panel's own
// buttons take their letters, the buttons buried under it take none, and
// two visible buttons that share a letter keep their captions.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "platform/grid/grid.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/quoted_line_file.h"
#include "zcalandar_fixture.h"

using namespace zcalandar_testing;

namespace {

void altKey(Zcalandar& f, Qt::Key key) {
  // Access keys answer in the active window only.
  if (QApplication::activeWindow() != &f) {
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
  }
  // Through the window system's door, where the access keys are looked up.
  QTest::keyClick(f.windowHandle(), key, Qt::AltModifier);
  settle();
}

struct Case {
  const char* what;
  std::function<void(Zcalandar&)> openPanel;
  Qt::Key key;
  std::function<bool(Zcalandar&)> ran;  // the panel's command ran
};

TEST(ZcalandarAccessKeys, ThePanelsButtonsTakeTheirLettersFromTheButtonsTheyCover) {
  const Case cases[] = {
      {"Print/View panel, Alt+P runs its Print", [](Zcalandar& f) { f.Command7_Click(); }, Qt::Key_P,
       [](Zcalandar& f) { return f.SSPanel80->isVisible(); }},
      {"Print/View panel, Alt+C runs its Close", [](Zcalandar& f) { f.Command7_Click(); }, Qt::Key_C,
       [](Zcalandar& f) { return f.SSPanel3->isHidden(); }},
      {"Print/View panel, Alt+V runs its View", [](Zcalandar& f) { f.Command7_Click(); }, Qt::Key_V,
       [](Zcalandar& f) { return f.Grid1->isVisible(); }},
      {"Edit Lists on the dinner list, Alt+D runs its Delete",
       [](Zcalandar& f) {
         f.Command4_Click();
         f.Command9_Click();
         choose(f.Combo4, QStringLiteral("Stew"));
       },
       Qt::Key_D, [](Zcalandar& f) { return f.Combo4->findText(QStringLiteral("Stew")) < 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZcalandarFixture fx;
    fx.folder.write("Menu3.Fil", QuotedLineFile::encode({"Soup", "Stew"}));
    saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
    auto& f = fx.open();
    c.openPanel(f);
    settle();
    ASSERT_FALSE(c.ran(f));
    altKey(f, c.key);
    // A button's access key presses it the way a click does, after its
    // short pressed-down look.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.ran(f); }, 5000));
  }
}

// "&Dinner List" and "&Delete" stand side by side on Edit Lists: Alt+D goes
// from one to the other and runs neither, and nothing else takes it.
TEST(ZcalandarAccessKeys, TwoVisibleButtonsSharingALetterKeepTheirCaptions) {
  ZcalandarFixture fx;
  fx.folder.write("Menu1.Fil", QuotedLineFile::encode({"Eggs", "Toast"}));
  auto& f = fx.open();
  f.Command4_Click();
  choose(f.Combo4, QStringLiteral("Toast"));
  ASSERT_TRUE(f.Command12->isEnabled());
  ASSERT_EQ(f.Panel3D3->caption(), QStringLiteral("Edit Breakfast List"));
  QWidget* first = nullptr;
  for (int press = 0; press < 2; ++press) {
    altKey(f, Qt::Key_D);
    // A press would show the button down at once.
    EXPECT_FALSE(f.Command9->isDown() || f.Command12->isDown());
    QWidget* at = QApplication::focusWidget();
    EXPECT_TRUE(at == f.Command9 || at == f.Command12) << (at ? at->objectName().toStdString() : "nothing");
    EXPECT_NE(at, first);
    first = at;
  }
  settle();
  EXPECT_EQ(f.Panel3D3->caption(), QStringLiteral("Edit Breakfast List"));
  EXPECT_EQ(f.Combo4->findText(QStringLiteral("Toast")) >= 0, true);
  EXPECT_EQ(f.Command9->text(), QStringLiteral("&Dinner List"));
  EXPECT_EQ(f.Command12->text(), QStringLiteral("&Delete"));
}

}  // namespace
