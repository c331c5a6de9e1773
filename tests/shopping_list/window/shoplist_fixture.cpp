/*
 * Drives the Shopping List window for its tests, with a fixed clock and fixed date formats. The
 * constructor sets both before start opens the window, and the destructor resets them because they
 * are shared by the whole program. The other methods act on the open form, so start must come
 * first.
 */
#include "shoplist_fixture.h"

#include <QTest>

#include "shared/dates.h"

ShoplistFixture::ShoplistFixture() : SectionFixture(shell::Section::ShoppingList) {
  shared::dates::setNowSource([] { return QDateTime(QDate(2026, 12, 9), QTime(12, 0)); });
  shared::dates::setSystemFormats(QStringLiteral("M/d/yy"), QStringLiteral("dddd, MMMM d, yyyy"));
}

ShoplistFixture::~ShoplistFixture() {
  shared::dates::setNowSource(nullptr);
  shared::dates::setSystemFormats(QString(), QString());
}

Shoplist& ShoplistFixture::start(bool dayFirst) {
  if (dayFirst) {
    dateFormat = QStringLiteral("d/M/yy");
    shared::dates::setSystemFormats(dateFormat, QStringLiteral("dddd, d MMMM yyyy"));
  }
  return open();
}

void ShoplistFixture::typeItem(const QString& item) {
  form->Text1[0]->setFocus();
  QTest::keyClicks(form->Text1[0], item);
  QTest::keyClick(form->Text1[0], Qt::Key_Return);
  settle();
}

void ShoplistFixture::clickCell(int row, int col) {
  platform::Grid* g = form->Grid1;
  // Scrolling to the top makes the cell's position predictable; a row below the visible part then
  // has an empty rectangle and fails.
  g->setTopRow(1);
  const QRect r = g->cellRect(row, col);
  ASSERT_FALSE(r.isEmpty()) << "row " << row << " is not on screen";
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
  settle();
}

void ShoplistFixture::nextOpen1(std::function<void(Open1&)> drive) {
  form->runOpen1 = [this, drive](Open1& d) {
    const auto once = drive;  // the next line ends this closure
    // Cleared before the call, so the drive runs once and may itself set up the next dialog.
    form->runOpen1 = nullptr;
    once(d);
  };
}

void ShoplistFixture::openNamed(const QString& name) {
  nextOpen1([name](Open1& d) {
    d.Text2->setText(name);
    d.Command1->click();
  });
}

std::vector<std::string> ShoplistFixture::gridColumn(int col) const {
  std::vector<std::string> out;
  // Starts below the title row; a grid with only titles gives an empty vector.
  for (int r = 1; r < form->Grid1->rows(); ++r) out.push_back(form->Grid1->textMatrix(r, col));
  return out;
}
