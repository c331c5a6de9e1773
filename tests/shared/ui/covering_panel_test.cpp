// Controls under a shown panel take no access key; they get it back when the
// panel hides, and nothing else about them changes.
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "shared/ui/covering_panel.h"
#include "support/settle.h"

using testing_support::settle;

namespace {

QKeySequence alt(Qt::Key k) { return QKeySequence(Qt::ALT | k); }

struct Window {
  QWidget window;
  QWidget* face = new QWidget(&window);
  QWidget* bar = new QWidget(face);  // a row of buttons the panel covers whole
  QPushButton* under = new QPushButton(QStringLiteral("&Print/View"), bar);
  QCheckBox* option = new QCheckBox(QStringLiteral("&Guide lines"), face);
  QLabel* label = new QLabel(QStringLiteral("&Name:"), face);
  QLineEdit* box = new QLineEdit(face);
  QPushButton* half = new QPushButton(QStringLiteral("&Half"), face);  // partly under it
  QWidget* panel = new QWidget(face);
  QPushButton* own = new QPushButton(QStringLiteral("&Print"), panel);
  QPushButton* above = new QPushButton(QStringLiteral("&Above"), face);  // stacked over it

  Window() {
    window.resize(400, 300);
    face->setGeometry(0, 0, 400, 300);
    bar->setGeometry(20, 200, 300, 40);
    under->setGeometry(10, 5, 100, 30);
    option->setGeometry(20, 60, 120, 20);
    label->setGeometry(20, 90, 60, 20);
    label->setBuddy(box);
    box->setGeometry(90, 90, 100, 20);
    half->setGeometry(300, 100, 100, 30);
    panel->setGeometry(10, 40, 340, 220);
    own->setGeometry(10, 10, 80, 30);
    above->setGeometry(200, 60, 80, 30);
    above->raise();
    panel->hide();
    window.show();
    settle();
  }
};

TEST(CoveringPanel, ControlsUnderTheShownPanelTakeNoAccessKeyUntilItHides) {
  Window w;
  shared_ui::coverWhileShown(w.panel);
  w.panel->show();
  w.panel->raise();
  w.above->raise();
  settle();
  EXPECT_TRUE(w.under->shortcut().isEmpty());
  EXPECT_TRUE(w.option->shortcut().isEmpty());
  EXPECT_EQ(w.label->buddy(), nullptr);
  // Nothing else changes.
  EXPECT_TRUE(w.under->isVisible());
  EXPECT_EQ(w.under->text(), QStringLiteral("&Print/View"));
  // Partly uncovered, above the panel or on it: untouched.
  EXPECT_EQ(w.half->shortcut(), alt(Qt::Key_H));
  EXPECT_EQ(w.above->shortcut(), alt(Qt::Key_A));
  EXPECT_EQ(w.own->shortcut(), alt(Qt::Key_P));

  // A caption the program sets while the panel covers the button stands,
  // but brings no key while it is buried.
  w.option->setText(QStringLiteral("&Lines"));
  QKeyEvent altL(QEvent::ShortcutOverride, Qt::Key_L, Qt::AltModifier, QStringLiteral("l"));
  QCoreApplication::sendEvent(w.box, &altL);
  EXPECT_TRUE(w.option->shortcut().isEmpty());
  w.panel->hide();
  settle();
  EXPECT_EQ(w.under->shortcut(), alt(Qt::Key_P));
  EXPECT_EQ(w.option->shortcut(), alt(Qt::Key_L));
  EXPECT_EQ(w.label->buddy(), w.box);

  // The window hidden and shown again with the panel open: covered again.
  w.panel->show();
  w.window.hide();
  w.window.show();
  settle();
  EXPECT_TRUE(w.under->shortcut().isEmpty());
  w.panel->hide();
  EXPECT_EQ(w.under->shortcut(), alt(Qt::Key_P));
}

// Two panels over the same button: it gets its key back only when both are gone.
TEST(CoveringPanel, AButtonUnderTwoPanelsWaitsForBoth) {
  Window w;
  auto* second = new QWidget(w.face);
  second->setGeometry(0, 150, 400, 150);
  second->hide();
  shared_ui::coverWhileShown(w.panel);
  shared_ui::coverWhileShown(second);
  w.panel->show();
  w.panel->raise();
  second->show();
  second->raise();
  settle();
  EXPECT_TRUE(w.under->shortcut().isEmpty());
  w.panel->hide();
  EXPECT_TRUE(w.under->shortcut().isEmpty());
  second->hide();
  EXPECT_EQ(w.under->shortcut(), alt(Qt::Key_P));
}

}  // namespace
