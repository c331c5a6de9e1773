// A window's controls given back the values they were built with, as
// controls made anew: quietly, every kind the windows use, panels closed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls/controls.h"
#include "platform/grid/grid.h"
#include "shared/ui/design_values.h"
#include "support/settle.h"

namespace {

// The controls are raw pointers owned through Qt's parent chain, so destroying `window` deletes
// them all. `window` and `face` stand first because members initialise in declaration order and
// the later ones take them as parents.
struct Window {
  QWidget window;
  QWidget* face = new QWidget(&window);
  QLineEdit* box = new QLineEdit(QStringLiteral("designed"), face);
  QLabel* prompt = new QLabel(QStringLiteral("Amount Entry Panel"), face);
  QPlainTextEdit* directions = new QPlainTextEdit(face);
  platform::CheckBox* mark = new platform::CheckBox(QStringLiteral("Mark"), face);
  platform::OptionButton* first = new platform::OptionButton(QStringLiteral("First"), face);
  platform::OptionButton* second = new platform::OptionButton(QStringLiteral("Second"), face);
  QComboBox* types = new QComboBox(face);
  QListWidget* names = new QListWidget(face);
  platform::SimpleCombo* picker = new platform::SimpleCombo(face);
  platform::Grid* grid = new platform::Grid(face);
  platform::CaptionPanel* panel = new platform::CaptionPanel(face, QStringLiteral("Panel"));
  QLineEdit* inPanel = new QLineEdit(panel);
  // Counts the signals connected in the constructor. `prompt`, `picker` and `inPanel` are not
  // wired to it, so only their values are checked.
  int events = 0;

  Window() {
    panel->setObjectName(QStringLiteral("SSPanel1"));
    // Hidden explicitly, so showing the window later does not open it and the design to restore is
    // a closed panel.
    panel->hide();
    first->setChecked(true);
    // Filling an empty combo box selects its first item, so the designed choice is "Breads" with
    // no call to set it.
    types->addItems({QStringLiteral("Breads"), QStringLiteral("Soups")});
    grid->setCols(2);
    grid->setRows(3);
    grid->setTextMatrix(0, 0, "Item");
    // The casts give the braced list one element type, which `auto` needs to deduce it.
    for (auto* b : {static_cast<QAbstractButton*>(mark), static_cast<QAbstractButton*>(first),
                    static_cast<QAbstractButton*>(second)})
      QObject::connect(b, &QAbstractButton::toggled, [this] { ++events; });
    QObject::connect(box, &QLineEdit::textChanged, [this] { ++events; });
    QObject::connect(directions, &QPlainTextEdit::textChanged, [this] { ++events; });
    QObject::connect(types, &QComboBox::currentIndexChanged, [this] { ++events; });
    QObject::connect(names, &QListWidget::currentRowChanged, [this] { ++events; });
    QObject::connect(grid, &platform::Grid::SelChange, [this] { ++events; });
    window.show();
    testing_support::settle();
  }
};

TEST(DesignValues, EveryControlTakesItsDesignedValueBackWithoutRaisingAnEvent) {
  Window w;
  shared_ui::DesignValues design;
  // Taken before any edit: what the controls hold here is what restore() must bring back.
  design.take(&w.window);

  w.box->setText(QStringLiteral("typed"));
  w.prompt->setText(QStringLiteral("Amount of Milk"));
  w.directions->setPlainText(QStringLiteral("Bake."));
  w.mark->setChecked(true);
  w.second->setChecked(true);
  w.types->addItem(QStringLiteral("Cakes"));
  w.types->setCurrentIndex(2);
  w.names->addItems({QStringLiteral("Dip"), QStringLiteral("Tart")});
  w.names->setCurrentRow(1);
  w.picker->addItem(QStringLiteral("Dip"));
  w.picker->setText(QStringLiteral("Dip"));
  w.grid->setRows(5);
  w.grid->setTextMatrix(1, 0, "Milk");
  w.grid->setRow(1);
  w.panel->show();
  w.inPanel->setText(QStringLiteral("in the panel"));
  // The edits above raise events of their own, such as textChanged from `box`; starting again from
  // zero leaves only those of restore() to be counted.
  w.events = 0;

  design.restore();
  EXPECT_EQ(w.events, 0);
  EXPECT_EQ(w.box->text(), QStringLiteral("designed"));
  EXPECT_EQ(w.prompt->text(), QStringLiteral("Amount Entry Panel"));
  EXPECT_EQ(w.directions->toPlainText(), QString());
  EXPECT_FALSE(w.mark->isChecked());
  EXPECT_TRUE(w.first->isChecked());
  EXPECT_FALSE(w.second->isChecked());
  EXPECT_EQ(w.types->count(), 2);
  EXPECT_EQ(w.types->currentText(), QStringLiteral("Breads"));
  EXPECT_EQ(w.names->count(), 0);
  EXPECT_EQ(w.picker->listCount(), 0);
  EXPECT_EQ(w.picker->text(), QString());
  EXPECT_EQ(w.grid->rows(), 3);
  // Row 1 is still there after the cut from 5 rows to 3, so its "Milk" has to be cleared, while
  // the heading set in the constructor stays.
  EXPECT_EQ(w.grid->textMatrix(1, 0), "");
  EXPECT_EQ(w.grid->textMatrix(0, 0), "Item");
  EXPECT_TRUE(w.panel->isHidden());
  EXPECT_EQ(w.inPanel->text(), QString());
  // Shown where the program shows them, as before.
  EXPECT_TRUE(w.box->isVisible());
  EXPECT_TRUE(w.grid->isVisible());
}

}  // namespace
