// Each window with its print panel open: the panel covers the window's
// working controls, so a click anywhere around it, on a sliver of a covered
// control or beside it, changes no data, and no covered control takes the
// focus. Closing the panel gives the focus back where it was when it opened.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "emergency_storage/window/form24_fixture.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "platform/grid/grid.h"
#include "recipe_window/window/form5_fixture.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/ui/covering_panel.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/cookbook_builder.h"

namespace {

using testing_support::settle;

std::string nameOf(const QWidget* w) {
  if (!w) return "nothing";
  return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

// Every text the window shows as data, outside the panel: its boxes, lists
// and grid cells, and the files of its program folder.
std::map<std::string, std::string> dataOf(QWidget* window, QWidget* panel,
                                          const testing_support::TempProgramFolder& folder) {
  std::map<std::string, std::string> out;
  int n = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w == panel || panel->isAncestorOf(w)) continue;
    const std::string key = nameOf(w) + "#" + std::to_string(n++);
    if (auto* e = qobject_cast<QLineEdit*>(w)) out[key] = e->text().toStdString();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) out[key] = p->toPlainText().toStdString();
    else if (auto* c = qobject_cast<QComboBox*>(w)) out[key] = c->currentText().toStdString();
    else if (auto* l = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < l->count(); ++i) out[key] += l->item(i)->text().toStdString() + "\n";
    } else if (auto* g = qobject_cast<platform::Grid*>(w)) {
      for (int r = 0; r < g->rows(); ++r)
        for (int col = 0; col < g->cols(); ++col) out[key] += g->textMatrix(r, col) + "\t";
    }
  }
  for (const QString& file : QDir(QString::fromStdString(folder.path())).entryList(QDir::Files))
    out["file " + file.toStdString()] = folder.bytes(file.toStdString());
  return out;
}

// Clicks, as a user makes them, at every few pixels of a ring round the
// panel in the window's face (on the strip of a table beside it, the
// slivers of the controls it covers, the frame it stands on), each followed
// by a double click; after each, the focus is on no covered control and the
// window's data is as before.
void clickRoundThePanel(QWidget* window, QWidget* face, QWidget* panel,
                        const testing_support::TempProgramFolder& folder) {
  settle();
  QWidget* had = QApplication::focusWidget();
  ASSERT_TRUE(had && panel->isAncestorOf(had)) << nameOf(had);
  const auto before = dataOf(window, panel, folder);
  const QRect area(panel->mapTo(face, QPoint(0, 0)), panel->size());
  std::vector<QPoint> ring;
  for (int gap : {2, 8}) {
    const QRect r = area.adjusted(-gap, -gap, gap, gap);
    for (int x = r.left(); x <= r.right(); x += 5) ring.insert(ring.end(), {{x, r.top()}, {x, r.bottom()}});
    for (int y = r.top(); y <= r.bottom(); y += 5) ring.insert(ring.end(), {{r.left(), y}, {r.right(), y}});
  }
  int clicked = 0;
  for (const QPoint& at : ring) {
    if (!face->rect().contains(at)) continue;
    QWidget* target = face->childAt(at);
    if (!target || target == panel || panel->isAncestorOf(target)) continue;
    // A command in view beside the panel is the window's own: it may act.
    if (qobject_cast<QAbstractButton*>(target) && !shared_ui::isCovered(target)) continue;
    const QPoint local = target->mapFrom(face, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    settle();
    ++clicked;
    QWidget* f = QApplication::focusWidget();
    EXPECT_TRUE(f && !shared_ui::isCovered(f) && f->isVisible())
        << "a click on " << nameOf(target) << " at (" << at.x() << ", " << at.y() << ") put the focus on "
        << nameOf(f);
  }
  EXPECT_GT(clicked, 0);
  EXPECT_EQ(dataOf(window, panel, folder), before);
}

}  // namespace

TEST(PrintPanelCovers, RecipeFile) {
  Form5Fixture fx;
  ASSERT_TRUE(testing_support::CookbookBuilder()
                  .recipe("Appetizers and beverages", "Dip", 1,
                          testing_support::Recipe().line(1, "1", "cup", "sour cream"))
                  .write());
  TestForm5& f = fx.open();
  f.Command2->click();
  settle();
  f.Combo2->line()->setFocus();
  QListWidget* list = f.Combo2->list();
  if (!list->isVisible()) QTest::mouseClick(f.Combo2->line(), Qt::LeftButton);
  settle();
  ASSERT_GT(list->count(), 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  settle();
  ASSERT_EQ(f.Text5[0]->text(), QStringLiteral("sour cream"));
  QWidget* before = QApplication::focusWidget();
  f.Command7->click();
  settle();
  ASSERT_TRUE(f.SSPanel80->isVisible());
  clickRoundThePanel(&f, f.Form, f.SSPanel80, fx.folder);
  // Cancel gives the focus back where it was.
  f.SSPanel80->command(print_panel::PanelCommand::Cancel)->click();
  settle();
  EXPECT_EQ(nameOf(QApplication::focusWidget()), nameOf(before));
}

TEST(PrintPanelCovers, ShoppingList) {
  ShoplistFixture fx;
  Shoplist& w = fx.open();
  fx.typeItem(QStringLiteral("Milk"));
  w.mOPrt_Click();
  settle();
  ASSERT_TRUE(w.SSPanel80->isVisible());
  clickRoundThePanel(&w, w.Form, w.SSPanel80, fx.folder);
}

TEST(PrintPanelCovers, MenuPlanner) {
  ZcalandarFixture fx;
  zcalandar_testing::saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  TestZcalandar& f = fx.open();
  // The print panel as its commands open it, over Print/View.
  f.Command11->click();
  f.Command7_Click();
  f.mOP_Click();
  settle();
  ASSERT_TRUE(f.SSPanel80->isVisible());
  clickRoundThePanel(&f, f.Form, f.SSPanel80, fx.folder);
}

TEST(PrintPanelCovers, EmergencyStorage) {
  for (bool fullScreen : {false, true}) {
    SCOPED_TRACE(fullScreen ? "full screen" : "smaller screen");
    Form24Fixture fx;
    std::string table;
    for (int k = 0; k < 480; ++k) table += k == 8 ? "\"Grains\"\r\n" : "\"\"\r\n";
    fx.folder.write("EmerE1.Fil", table);
    TestForm24& f = fx.open(fullScreen);
    f.Command1_Click();
    settle();
    ASSERT_TRUE(f.SSPanel80->isVisible());
    clickRoundThePanel(&f, f.Form, f.SSPanel80, fx.folder);
    // The table's strip beside the panel: a click on a name there starts no entry.
    platform::Grid* g = f.Grid1;
    const QRect cell = g->cellRect(2, 0);
    const QPoint strip = g->viewport()->mapTo(f.Form, cell.topLeft() + QPoint(2, cell.height() / 2));
    QWidget* target = f.Form->childAt(strip);
    ASSERT_TRUE(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(f.Form, strip));
    settle();
    EXPECT_FALSE(f.Text1->hasFocus());
  }
}
