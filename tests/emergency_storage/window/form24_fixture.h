#pragma once
// The Emergency Storage window opened from a main screen in a fresh program
// folder holding the shipped default files, with a scripted desktop;
// popups are recorded, not shown.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

#include <string>

#include "emergency_storage/window/form24.h"
#include "platform/grid/grid.h"
#include "platform/month_view.h"
#include "support/section_fixture.h"

using TestForm24 = testing_support::PopupRecorder<Form24>;
using testing_support::settle;

struct Form24Fixture : testing_support::SectionFixture<Form24> {
  Form24Fixture() : SectionFixture(shell::Section::EmergencyStorage) {
    for (const char* name : {"EmerE3.Fil", "EmerE4.Fil"}) {
      QFile f(QStringLiteral(TAV_ASSETS_DIR "/") + QString::fromLatin1(name));
      if (f.open(QIODevice::ReadOnly)) folder.write(name, f.readAll().toStdString());
    }
  }

  // A left click on a grid cell, scrolled into view first.
  void clickCell(int row, int col) {
    platform::Grid* g = form->Grid1;
    g->setTopRow(std::max(1, row - 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, col).center());
    settle();
  }
  void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    settle();
  }
  // Typing into a box, then Enter.
  void type(QLineEdit* box, const QString& text, bool enter = true) {
    QTest::keyClicks(box, text);
    if (enter) QTest::keyClick(box, Qt::Key_Return);
    settle();
  }
  // A click on a day of the month the calendar shows (days 15 to 28 stand
  // only once on its grid).
  void clickDay(int day) {
    QTableView* grid = form->MonthView1->pane(0)->findChild<QTableView*>();
    const auto* m = grid->model();
    for (int r = 1; r < m->rowCount(); ++r)
      for (int c = 0; c < m->columnCount(); ++c)
        if (m->index(r, c).data().toString() == QString::number(day)) {
          QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(m->index(r, c)).center());
          settle();
          return;
        }
    ADD_FAILURE() << "day " << day << " not on the calendar";
  }
  std::string cell(int row, int col) const { return form->Grid1->textMatrix(row, col); }
};
