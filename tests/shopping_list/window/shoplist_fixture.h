#pragma once
// The Shopping List Maker opened from a main screen in a fresh program
// folder on 9 December 2026, with a scripted desktop; popups are recorded.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "platform/grid/grid.h"
#include "shopping_list/window/open1.h"
#include "shopping_list/window/shoplist.h"
#include "support/section_fixture.h"

using testing_support::settle;

// An item padded to the 30 characters before an entry's amount.
inline std::string pad30(std::string s) {
  s.resize(30, ' ');
  return s;
}

struct ShoplistFixture : testing_support::SectionFixture<Shoplist> {
  ShoplistFixture();
  ~ShoplistFixture();

  // Opens the window; "USA" order unless dayFirst.
  Shoplist& start(bool dayFirst = false);
  // Types an item into the item box and presses Enter.
  void typeItem(const QString& item);
  // A click on a grid cell, as the user makes it.
  void clickCell(int row, int col);
  // The list file dialog answers by `drive` the next time it shows.
  void nextOpen1(std::function<void(Open1&)> drive);
  // The dialog takes a typed name and OK.
  void openNamed(const QString& name);
  std::vector<std::string> gridColumn(int col) const;
};
