// Today written into every date box the program fills and reads back, on
// systems whose own short date form puts the month, the day or the year
// first: the shopping list is filed under today, the calendars come back to
// today, the copied headings and the stored dates name today.
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "emergency_storage/window/form24_fixture.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/month_view.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/quoted_line_file.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/user_input.h"

namespace {

namespace dates = shared::dates;
using platform::OK;
using platform::Yes;
using testing_support::click;

// Two todays: a day that fits no month and one that could be a month too; a
// day of 19 makes "26/12/19" mean two dates on a system writing "yy/M/d".
struct Today {
  QDate date;
  const char* listFile;
  const char* monthFirst;  // as the storage table shows it, "USA" order
  const char* dayFirst;    // and "OTHER" order
};
const Today kTodays[] = {{QDate(2026, 12, 9), "09Dec26.Lst", "12/09/26", "09/12/26"},
                         {QDate(2027, 1, 19), "19Jan27.Lst", "01/19/27", "19/01/27"}};

// A system's short and long date forms as its users have them (Qt's data for
// the language and country, never this machine's), and the date order the
// main screen should take from them.
struct SystemForms {
  const char* locale;
  const char* dateOrder;
  QString shortFormat;
  QString longFormat;
};

std::vector<SystemForms> systemForms() {
  const std::pair<const char*, const char*> systems[] = {
      {"en_US", "USA"},   {"en_GB", "OTHER"}, {"de_DE", "OTHER"}, {"fr_FR", "OTHER"},
      {"en_CA", "OTHER"}, {"sv_SE", "OTHER"}, {"ja_JP", "OTHER"}, {"hu_HU", "OTHER"},
      {"zh_CN", "OTHER"}, {"ko_KR", "OTHER"}, {"eu_ES", "OTHER"}, {"bg_BG", "OTHER"},
      {"C", "OTHER"},
  };
  std::vector<SystemForms> out;
  for (const auto& [name, order] : systems) {
    const QLocale l =
        std::string_view(name) == "C" ? QLocale::c() : QLocale(QString::fromLatin1(name));
    out.push_back(
        {name, order, l.dateFormat(QLocale::ShortFormat), l.dateFormat(QLocale::LongFormat)});
  }
  return out;
}

// Today and the system's forms for one opening of a window; the main screen
// takes its date order from the same short form.
void pin(testing_support::MainScreenFixture& fx, const SystemForms& s, const QDate& today) {
  dates::setNowSource([today] { return QDateTime(today, QTime(10, 30)); });
  dates::setSystemFormats(s.shortFormat, s.longFormat);
  fx.dateFormat = s.shortFormat;
}

// A copied text is single-byte: a character Windows-1252 lacks comes out as
// in every copy.
QString singleByte(const QString& text) { return platform::fromCp1252(platform::toCp1252(text)); }

std::string trace(const SystemForms& s, const Today& t) {
  return std::string(s.locale) + " " + s.shortFormat.toStdString() + " " + t.listFile;
}

TEST(DateBoxes, TheShoppingListIsFiledUnderTheTripDateItShows) {
  for (const SystemForms& s : systemForms())
    for (const Today& t : kTodays) {
      const QDate today = t.date;
      SCOPED_TRACE(trace(s, t));
      ShoplistFixture fx;
      pin(fx, s, today);
      Shoplist& w = fx.open();
      ASSERT_EQ(HINFO1::DateOrder, s.dateOrder);
      const QString heading =
          QStringLiteral("Shopping List\n") + singleByte(dates::format(today, u"Long Date"));
      // Each way the box gets today: start-up, New, the list opened again, a
      // day picked on the calendar.
      const std::pair<const char*, std::function<void()>> writes[] = {
          {"start-up", [] {}},
          {"New", [&] { w.mON_Click(); }},
          {"Open",
           [&] {
             fx.openNamed(QString::fromLatin1(t.listFile));
             w.mOP_Click();
           }},
          {"calendar",
           [&] {
             w.Text1_Click(2);
             w.MonthView1_DateClick(today);
           }},
      };
      int item = 0;
      for (const auto& [how, write] : writes) {
        write();
        settle();
        SCOPED_TRACE(std::string(how) + ": " + w.Text1[2]->text().toStdString());
        EXPECT_EQ(w.MonthView1->value(), today);
        const std::string name = "Item " + std::to_string(++item);
        fx.typeItem(QString::fromStdString(name));
        if (fx.folder.exists(t.listFile))
          fx.desktop.answerMsgBox(Yes, QStringLiteral("This file already already exists."));
        click(w.Command1[5]);
        EXPECT_NE(fx.folder.bytes(t.listFile).find(name), std::string::npos);
        fx.desktop.answerMsgBox(OK,
                                QStringLiteral("Data has been copied to the Windows Clipboard."));
        w.mECopy_Click();
        EXPECT_TRUE(fx.desktop.clipboardText().startsWith(heading))
            << fx.desktop.clipboardText().toStdString();
      }
      // Every save went to today's file and to no other.
      const QStringList lists = QDir(QString::fromStdString(fx.folder.path()))
                                    .entryList({QStringLiteral("*.lst")}, QDir::Files);
      EXPECT_EQ(lists, QStringList{QString::fromLatin1(t.listFile)});
    }
}

TEST(DateBoxes, TheStorageTableStoresTheLastActionDateItShows) {
  for (const SystemForms& s : systemForms())
    for (const Today& t : kTodays) {
      const QDate today = t.date;
      SCOPED_TRACE(trace(s, t));
      Form24Fixture fx;
      pin(fx, s, today);
      TestForm24& f = fx.open();
      fx.desktop.answerMsgBox(Yes, QStringLiteral("Replace Item Titles with Default Titles?"));
      fx.click(f.Command4);
      fx.clickCell(2, 5);
      ASSERT_TRUE(f.MonthView1->isVisible());
      EXPECT_EQ(f.MonthView1->value(), today);
      f.MonthView1_DateClick(f.MonthView1->value());
      settle();
      const std::string shown = std::string(s.dateOrder) == "USA" ? t.monthFirst : t.dayFirst;
      EXPECT_EQ(fx.cell(2, 5), shown);
      // The cell opened again puts the calendar back on its date.
      fx.clickCell(2, 0);
      f.MonthView1->setValue(QDate(2001, 2, 3));
      fx.clickCell(2, 5);
      EXPECT_EQ(f.MonthView1->value(), today);
      fx.clickCell(2, 0);
      fx.click(f.Command6);
      const std::vector<std::string> items = QuotedLineFile::decode(fx.folder.bytes("EmerE1.Fil"));
      ASSERT_GT(items.size(), 13u);
      EXPECT_EQ(items[8 + 5], shown);
    }
}

TEST(DateBoxes, TheMenuPlannerSavesAndCopiesTheDayItShows) {
  using namespace zcalandar_testing;
  for (const SystemForms& s : systemForms())
    for (const Today& t : kTodays) {
      const QDate today = t.date;
      SCOPED_TRACE(trace(s, t));
      ZcalandarFixture fx;
      pin(fx, s, today);
      TestZcalandar& f = fx.open();
      chooseDate(f, today);
      const QString longToday = dates::format(today, u"Long Date");
      EXPECT_EQ(f.SSPanel4->caption(), longToday);
      typeInto(f.Text1[0], QStringLiteral("Waffles"));
      click(f.Command1);  // "&Save"
      const auto saved = fx.saved(today.day(), today.month(), today.year());
      ASSERT_TRUE(saved.has_value());
      EXPECT_EQ((*saved)[0], "Waffles");
      fx.desktop.answerMsgBox(OK, QStringLiteral("Data has been copied to the Windows Clipboard."));
      f.mECopy_Click();
      const QString heading =
          QStringLiteral("Menu Planner for  ") + singleByte(longToday) + QLatin1Char(':');
      EXPECT_TRUE(fx.desktop.clipboardText().startsWith(heading))
          << fx.desktop.clipboardText().toStdString();
    }
}

}  // namespace
