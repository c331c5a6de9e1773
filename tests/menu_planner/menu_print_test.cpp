// The printed menus on the recording print surface: positions, sizes,
// texts, lines and page breaks.
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu_planner/print/menu_print.h"
#include "menu_planner/saved_days.h"
#include "platform/print/document_surface.h"
#include "shared/dates.h"
#include "support/printed_runs.h"
#include "support/program_folder_fixture.h"

using namespace menu_planner;
using menu_print::MenuPrintOptions;
using menu_planner_testing::saveDay;
using menu_print::Outcome;
using platform::DocumentSurface;
using testing_support::TempProgramFolder;

namespace {

DayLines full() {
  DayLines l;
  for (int k = 0; k < 21; ++k) l[k] = "Item " + std::to_string(k + 1);
  return l;
}

struct Print : ::testing::Test {
  TempProgramFolder folder;
  DocumentSurface surface;
  MenuPrintOptions o;
  Print() {
    shared::dates::setSystemFormats(QStringLiteral("M/d/yy"), QStringLiteral("dddd, MMMM d, yyyy"));
    o.font.name = "Times New Roman";
    o.font.size = 14;
    o.today = QDate(2024, 3, 1);
    o.selected = QDate(2024, 3, 5);
  }
  ~Print() override { shared::dates::setSystemFormats(QString(), QString()); }
  Outcome render() {
    YearFileReader reader(true);
    return menu_print::RenderMenuPrint(surface, o, reader);
  }
  const platform::PrintDocument& doc() const { return surface.document(); }
  const platform::TextRun* find(const QString& text, int page = 0) const {
    for (const auto& t : doc().pages.at(page).texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  double pw() const { return doc().pageWidth; }
  // Where a page number stands: 200 twips above the paper's foot, or higher
  // by the least that keeps its line whole on the paper.
  double numberTop(const platform::TextRun& number) const {
    return std::min(doc().pageHeight - 200, doc().pageHeight - platform::lineHeightTwips(number.font));
  }
  // Renders the menu in every face, size and orientation given, the day
  // alone and the range, and hands each to `check`, the case named in its
  // failures.
  template <class Check>
  void eachCase(std::initializer_list<const char*> faces, std::initializer_list<double> sizes,
                const Check& check) {
    for (const char* face : faces)
      for (double size : sizes)
        for (int orientation : {0, 1})
          for (bool range : {false, true}) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " orientation " +
                         std::to_string(orientation) + (range ? " range" : " day"));
            o.font.name = face;
            o.font.size = size;
            o.currentDateOnly = !range;
            surface.setOrientation(orientation);
            ASSERT_EQ(render(), Outcome::Drawn);
            check(size, range);
          }
    surface.setOrientation(0);
  }
  // Prints the range of two days from 13 December 2026, in Courier at
  // `size`; returns the first day.
  QDate twoDaysIn(double size) {
    o.font.name = "Courier";
    o.font.size = size;
    o.selected = QDate(2026, 12, 13);
    o.following = "1";
    return o.selected;
  }
  double width(const QString& text, double size) {
    surface.setFontName(QStringLiteral("Times New Roman"));
    surface.setFontSize(size);
    return surface.textWidth(text);
  }
};

}  // namespace

TEST_F(Print, OneSavedDay) {
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}, {15, "Pie"}});
  ASSERT_EQ(render(), Outcome::Drawn);
  ASSERT_EQ(doc().pageCount(), 1);
  EXPECT_TRUE(doc().ended);
  const auto& texts = doc().pages[0].texts;
  ASSERT_GE(texts.size(), 7u);
  // The heading at 16, centred at the top; the date line at 12 under it.
  EXPECT_EQ(texts[0].text, QStringLiteral("Menu Planner"));
  EXPECT_EQ(texts[0].y, 0);
  EXPECT_EQ(texts[0].font.size, 16);
  EXPECT_DOUBLE_EQ(texts[0].x, pw() / 2 - width(QStringLiteral("Menu Planner"), 16) / 2);
  EXPECT_EQ(texts[1].text, QStringLiteral("Printed on Friday, March 1, 2024"));
  EXPECT_EQ(texts[1].font.size, 12);
  EXPECT_GT(texts[1].y, 0);
  // The day header at X 30, the titles on one line, the items under them.
  const auto* header = find(QStringLiteral(" Tuesday, March 5, 2024"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->x, 30);
  EXPECT_EQ(header->font.size, 14);
  const auto* breakfast = find(QStringLiteral("Breakfast"));
  const auto* lunch = find(QStringLiteral("Lunch"));
  ASSERT_TRUE(breakfast && lunch);
  EXPECT_EQ(breakfast->y, lunch->y);
  EXPECT_DOUBLE_EQ(lunch->x, pw() / 2.05 - width(QStringLiteral("Lunch"), 14) / 2);
  const auto* eggs = find(QStringLiteral(" Eggs"));
  const auto* pie = find(QStringLiteral("Pie"));
  ASSERT_TRUE(eggs && pie);
  EXPECT_EQ(eggs->x, 30);
  EXPECT_DOUBLE_EQ(pie->x, pw() / 1.5);
  // Rows close up: Pie (dinner line 2) stands on the row after Eggs.
  EXPECT_GT(pie->y, eggs->y);
  // Rules, the two column lines and the border.
  const auto& lines = doc().pages[0].lines;
  int columns = 0, border = 0;
  for (const auto& l : lines) {
    if (l.x1 == l.x2 && (l.x1 == pw() / 3.04 || l.x1 == pw() / 1.52)) ++columns;
    if (l.width == 30) ++border;
  }
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(border, 4);
  EXPECT_EQ(lines.size(), 3u + 2u + 4u);
}

TEST_F(Print, GridLinesOffAndNoPrintDate) {
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  o.gridLines = false;
  o.printDate = false;
  o.familyName = "Rossi";
  ASSERT_EQ(render(), Outcome::Drawn);
  EXPECT_TRUE(doc().pages[0].lines.empty());
  EXPECT_EQ(doc().pages[0].texts[0].text, QStringLiteral("Rossi Menu Planner"));
  EXPECT_TRUE(doc().pages[0].texts[1].text.isEmpty());  // the line keeps its place
}

TEST_F(Print, AnUnsavedDayEndsWithTheHeading) {
  EXPECT_EQ(render(), Outcome::NothingToPrint);
  EXPECT_TRUE(doc().ended);
  EXPECT_EQ(doc().pages[0].texts.size(), 2u);
}

TEST_F(Print, ARangeOfManyDaysBreaksPagesWithNumbers) {
  for (int d = 1; d <= 12; ++d) {
    DayStore s;
    s.lines = full();
    ASSERT_TRUE(s.SaveDayRecord(QDate(2024, 3, d)));
  }
  o.currentDateOnly = false;
  o.selected = QDate(2024, 3, 1);
  o.following = "11";
  // Sizes at which blocks end at the foot of a page and at which they are
  // cut there.
  bool continued = false;
  for (double size : {14.0, 16.0, 18.0, 20.0, 22.0, 24.0}) {
    SCOPED_TRACE(size);
    o.font.size = size;
    ASSERT_EQ(render(), Outcome::Drawn);
    const int pages = doc().pageCount();
    ASSERT_GE(pages, 3);
    for (int p = 0; p < pages; ++p) {
      const auto* number = find(QStringLiteral("Page %1").arg(p + 1), p);
      ASSERT_TRUE(number) << p;
      EXPECT_EQ(number->y, numberTop(*number));
      EXPECT_EQ(number->font.size, 10);
      for (const auto& t : doc().pages[p].texts) {
        continued = continued || t.text.endsWith(QStringLiteral(" [Continued]"));
        // Nothing runs into the page number.
        if (&t != number) {
          EXPECT_LE(t.y + platform::lineHeightTwips(t.font), number->y) << t.text.toStdString();
        }
      }
      // A page starts with its heading.
      EXPECT_EQ(doc().pages[p].texts.at(0).text, QStringLiteral("Menu Planner"));
    }
  }
  EXPECT_TRUE(continued);
}

TEST_F(Print, AOnePageRangeAcrossTheYearEndHasNoNumber) {
  saveDay(QDate(2024, 12, 30), {{0, "Eggs"}});
  saveDay(QDate(2025, 1, 2), {{7, "Soup"}});
  o.currentDateOnly = false;
  o.selected = QDate(2024, 12, 30);
  o.following = "5";
  ASSERT_EQ(render(), Outcome::Drawn);
  ASSERT_EQ(doc().pageCount(), 1);
  EXPECT_TRUE(find(QStringLiteral(" Eggs")));
  EXPECT_TRUE(find(QStringLiteral("Soup")));
  int none = 0;
  for (const auto& t : doc().pages[0].texts) none += t.text == QLatin1String(menu_print::kNoDayEntries);
  EXPECT_EQ(none, 4);
  for (const auto& t : doc().pages[0].texts) EXPECT_FALSE(t.text.startsWith(QStringLiteral("Page ")));
  EXPECT_TRUE(folder.exists(" 2025.Mnu"));
}

TEST_F(Print, ANegativeNumberPrintsTheHeadingOnly) {
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  o.currentDateOnly = false;
  o.following = "-3";
  ASSERT_EQ(render(), Outcome::Drawn);
  EXPECT_EQ(doc().pages[0].texts.size(), 2u);
}

TEST_F(Print, AWrappedItemIsNeverPrintedOver) {
  saveDay(QDate(2024, 3, 5), {{0, "x"}, {7, "A long lunch item wraps at large"}, {8, "after"}});
  o.font.size = 36;  // the lunch item wraps at this size, within the page
  ASSERT_EQ(render(), Outcome::Drawn);
  // Every line of the first row, printed after the titles, stands above
  // the second row's item.
  const auto& texts = doc().pages[0].texts;
  const auto titles = std::find_if(texts.begin(), texts.end(),
                                   [](const platform::TextRun& t) { return t.text == QStringLiteral("Dinner"); });
  const auto after = std::find_if(texts.begin(), texts.end(),
                                  [](const platform::TextRun& t) { return t.text == QStringLiteral("after"); });
  ASSERT_NE(titles, texts.end());
  ASSERT_NE(after, texts.end());
  ASSERT_GT(after - titles, 3);  // " x" and at least two lines of the lunch item
  for (auto t = titles + 1; t != after; ++t) EXPECT_LT(t->y, after->y) << t->text.toStdString();
}

// An item longer than its column wraps within it: every line of it starts at
// its column and ends before the column's line, and no item is printed over
// another, in either layout.
TEST_F(Print, AnItemLongerThanItsColumnWrapsWithinIt) {
  saveDay(QDate(2024, 3, 5), {{0, "Oatmeal with 1/2 cup raisins"},
                              {7, "Turkey sandwich on rye"},
                              {14, "Roast chicken with rosemary an"},
                              {1, "Orange juice"},
                              {15, "Green salad"}});
  const struct {
    const char* face;
    double size;
    int orientation;
    bool range;
  } cases[] = {{"Courier", 14, 0, false},
               {"Courier", 14, 0, true},
               {"Liberation Sans", 20, 1, false},
               {"Liberation Sans", 20, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.size) +
                 (c.range ? " range" : " day"));
    o.font.name = c.face;
    o.font.size = c.size;
    o.currentDateOnly = !c.range;
    o.following = "0";
    surface.setOrientation(c.orientation);
    ASSERT_EQ(render(), Outcome::Drawn);
    EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
    // Each column between its lines (the border at the page's sides).
    const struct {
      double left, end;
      const char* items;
    } columns[] = {{2, pw() / 3.04, "Oatmeal with 1/2 cup raisins Orange juice"},
                   {pw() / 3.04, pw() / 1.52, "Turkey sandwich on rye"},
                   {pw() / 1.52, pw() - 2, "Roast chicken with rosemary an Green salad"}};
    const auto& texts = doc().pages.at(0).texts;
    const auto titles = std::find_if(texts.begin(), texts.end(), [](const platform::TextRun& t) {
      return t.text == QStringLiteral("Dinner");
    });
    ASSERT_NE(titles, texts.end());
    QStringList words[3];
    for (auto t = titles + 1; t != texts.end(); ++t) {
      int column = -1;
      for (int k = 0; k < 3; ++k)
        if (t->x >= columns[k].left && t->x < columns[k].end) column = k;
      ASSERT_GE(column, 0) << t->text.toStdString() << " at " << t->x;
      EXPECT_LE(t->x + platform::textWidthTwips(t->font, t->text), columns[column].end)
          << t->text.toStdString();
      // A breakfast line starts with the item's blank, so its words start
      // one blank from its X on every line.
      EXPECT_EQ(t->text.startsWith(QLatin1Char(' ')), column == 0) << t->text.toStdString();
      words[column] << t->text.split(' ', Qt::SkipEmptyParts);
    }
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(words[k].join(' '), QString::fromLatin1(columns[k].items));
    // The lines of the long breakfast item start where its first does.
    std::set<double> oatmeal;
    for (auto t = titles + 1; t != texts.end() && !t->text.startsWith(QStringLiteral(" Orange"));
         ++t)
      if (t->text.startsWith(QLatin1Char(' '))) oatmeal.insert(t->x);
    EXPECT_EQ(oatmeal.size(), 1u);
    // The items do wrap at this size.
    EXPECT_GT(texts.end() - titles, 1 + 5);
  }
}

// A week whose rows of two-line items do not all fit on the pages of a
// landscape printout at size 20: each row stands whole on one page, under
// its day's header, and nothing runs into the page number.
TEST_F(Print, ARowThatDoesNotFitOnThePageMovesWholeToTheNext) {
  const QDate first(2026, 12, 13);
  for (int d = 0; d < 7; ++d) {
    DayStore store;
    const int rows = 2 + d % 3;  // 2 to 4 lines per meal
    for (int m = 0; m < 3; ++m)
      for (int r = 0; r < rows; ++r) {
        // Words that name their cell, so every wrapped line tells its row.
        const std::string word =
            "d" + std::to_string(d) + "m" + std::to_string(m) + "r" + std::to_string(r);
        std::string item = word;
        for (int w = (d + m + r) % 4; w > 0; --w) item += " " + word;  // one or two printed lines
        store.lines[static_cast<size_t>(m * 7 + r)] = item;
      }
    ASSERT_TRUE(store.SaveDayRecord(first.addDays(d)));
  }
  o.currentDateOnly = false;
  o.selected = first;
  o.following = "6";
  surface.setOrientation(1);
  for (const char* face : {"Times New Roman", "Liberation Sans", "Courier"}) {
    for (double size : {18.0, 19.0, 20.0, 21.0, 22.0, 24.0}) {
      SCOPED_TRACE(std::string(face) + " " + std::to_string(size));
      o.font.name = face;
      o.font.size = size;
      ASSERT_EQ(render(), Outcome::Drawn);
      ASSERT_GE(doc().pageCount(), 2);
      std::map<std::string, std::set<int>> pagesOfRow;  // "d3r1": the pages that hold its cells
      for (int p = 0; p < doc().pageCount(); ++p)
        for (const auto& t : doc().pages[static_cast<size_t>(p)].texts) {
          const std::string text = t.text.trimmed().toStdString();
          if (text.size() >= 6 && text[0] == 'd' && text[2] == 'm') {
            pagesOfRow[text.substr(0, 2) + text.substr(4, 2)].insert(p);
            EXPECT_LE(t.y + platform::lineHeightTwips(t.font), doc().pageHeight - 200) << text;
          }
        }
      EXPECT_EQ(pagesOfRow.size(), 2u * 3 + 3 * 2 + 4 * 2);
      for (const auto& [row, pages] : pagesOfRow) EXPECT_EQ(pages.size(), 1u) << row;
      EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
      // A page that continues a day starts with its repeated header.
      for (int p = 1; p < doc().pageCount(); ++p) {
        const auto& texts = doc().pages[static_cast<size_t>(p)].texts;
        ASSERT_GT(texts.size(), 2u);
        EXPECT_TRUE(texts[2].text.startsWith(QLatin1Char(' '))) << texts[2].text.toStdString();
      }
    }
  }
}

// The whole printout, titles, column heads and items, at large fonts in both
// orientations and both layouts: no text is printed over another or off the
// page.
TEST_F(Print, NothingOnThePageIsPrintedOverAnythingElse) {
  saveDay(QDate(2024, 3, 5), {{0, "Oatmeal with 1/2 cup raisins"},
                              {7, "Turkey sandwich on rye"},
                              {14, "Roast chicken with rosemary an"},
                              {1, "Orange juice"},
                              {15, "Green salad"}});
  o.following = "0";
  eachCase({"Courier", "Liberation Sans", "Times New Roman"}, {20.0, 22.0, 24.0, 32.0, 40.0},
           [&](double, bool) {
             EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
             EXPECT_EQ(testing_support::offThePage(doc(), doc().pageHeight),
                       std::vector<std::string>{});
           });
}

// A day of the range with no entries: its date is printed whole, on one run,
// and the note beside it keeps its place when it clears the date, or moves
// past it (after it on its line, or under it); nothing overlaps.
TEST_F(Print, ADayWithoutEntriesKeepsItsDateWhole) {
  o.currentDateOnly = false;
  o.following = "0";
  const QString note = QString::fromLatin1(menu_print::kNoDayEntries);
  const struct {
    QDate date;
    const char* face;
    double size;
    int orientation;
  } cases[] = {{QDate(2025, 1, 2), "Times New Roman", 14, 0},
               {QDate(2025, 9, 24), "Times New Roman", 14, 0},
               {QDate(2025, 1, 2), "Courier", 14, 0},
               {QDate(2025, 9, 24), "Liberation Sans", 14, 1},
               {QDate(2025, 9, 24), "Times New Roman", 12, 0},
               {QDate(2025, 9, 24), "Times New Roman", 16, 0},
               {QDate(2025, 9, 24), "Courier", 20, 1},
               {QDate(2025, 9, 24), "Times New Roman", 28, 0}};
  std::set<std::string> seen;
  for (const auto& c : cases) {
    const QString date = QLatin1Char(' ') + shared::dates::format(c.date, u"Long Date");
    SCOPED_TRACE(date.toStdString() + " " + c.face + " " + std::to_string(c.size) +
                 " orientation " + std::to_string(c.orientation));
    o.selected = c.date;
    o.font.name = c.face;
    o.font.size = c.size;
    surface.setOrientation(c.orientation);
    ASSERT_EQ(render(), Outcome::Drawn);
    EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
    const auto* dateRun = find(date);
    ASSERT_TRUE(dateRun);
    EXPECT_EQ(dateRun->x, 30);
    const auto* noteRun = find(note);
    ASSERT_TRUE(noteRun);
    const double dateEnd = 30 + platform::textWidthTwips(dateRun->font, date);
    if (dateEnd <= pw() / 2.95) {
      seen.insert("beside");
      EXPECT_DOUBLE_EQ(noteRun->x, pw() / 2.95);
      EXPECT_EQ(noteRun->y, dateRun->y);
    } else if (noteRun->y == dateRun->y) {
      seen.insert("after");
      EXPECT_GT(noteRun->x, dateEnd);
    } else {
      // Under the date, at its place or moved left by the least that keeps
      // it whole inside the page.
      seen.insert("under");
      EXPECT_EQ(noteRun->y, dateRun->y + platform::lineHeightTwips(dateRun->font));
      EXPECT_DOUBLE_EQ(
          noteRun->x,
          std::min(pw() / 2.95, pw() - 2 - platform::textWidthTwips(noteRun->font, note)));
    }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"beside", "after", "under"}));
}

// A day too long for one page breaks its pages in the single-day layout as
// the range does: where the page heading and the day's header leave at least
// half the page for rows, every page stands under them, the day's header
// repeated with " [Continued]"; where they would take more, they print once
// and the pages after carry rows alone. Every page carries meal text, its
// column lines and border, and its number at the foot, whole on the paper;
// nothing stands below the number or is printed over. A row taller than a
// whole page (72 pt) goes on on the next page in its own columns.
TEST_F(Print, ADayLongerThanAPageBreaksItsPagesInBothLayouts) {
  DayStore store;
  for (int k = 0; k < 21; ++k)
    store.lines[static_cast<size_t>(k)] =
        ("Meal " + std::to_string(k + 1) + " with roasted greens and wild rice").substr(0, 32);
  ASSERT_TRUE(store.SaveDayRecord(QDate(2024, 3, 5)));
  o.following = "0";
  for (const char* face : {"Times New Roman", "Courier"})
    for (double size : {36.0, 48.0, 72.0})
      for (int orientation : {0, 1})
        for (bool range : {false, true}) {
          SCOPED_TRACE(std::string(face) + " " + std::to_string(size) + " orientation " +
                       std::to_string(orientation) + (range ? " range" : " day"));
          o.currentDateOnly = !range;
          o.font.name = face;
          o.font.size = size;
          surface.setOrientation(orientation);
          ASSERT_EQ(render(), Outcome::Drawn);
          const int pages = doc().pageCount();
          ASSERT_GE(pages, 2);
          EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
          EXPECT_EQ(testing_support::offThePage(doc(), doc().pageHeight), std::vector<std::string>{});
          const auto headed = [&](int p) {
            return doc().pages[static_cast<size_t>(p)].texts.at(0).text == QStringLiteral("Menu Planner");
          };
          const bool repeated = headed(pages - 1);
          for (int p = 0; p < pages; ++p) {
            SCOPED_TRACE(p);
            const auto& page = doc().pages[static_cast<size_t>(p)];
            EXPECT_EQ(headed(p), p == 0 || repeated);
            const auto* number = find(QStringLiteral("Page %1").arg(p + 1), p);
            ASSERT_TRUE(number);
            EXPECT_EQ(number->y, numberTop(*number));
            for (const auto& t : page.texts)
              if (&t != number) {
                EXPECT_LE(t.y + platform::lineHeightTwips(t.font), number->y)
                    << t.text.toStdString();
              }
            QStringList words;
            for (const auto& t : page.texts) words << t.text.split(' ', Qt::SkipEmptyParts);
            // Meal text: a piece of an item that no heading or title holds.
            EXPECT_TRUE(std::any_of(page.texts.begin(), page.texts.end(), [&](const auto& t) {
              const QString piece = t.text.trimmed();
              if (piece.isEmpty() || QStringLiteral("Breakfast Lunch Dinner").contains(piece))
                return false;
              return std::any_of(store.lines.begin(), store.lines.end(), [&](const std::string& l) {
                return QString::fromStdString(l).contains(piece);
              });
            }));
            if (p > 0) {
              EXPECT_EQ(
                  words.join(' ').contains(QStringLiteral("Tuesday, March 5, 2024 [Continued]")),
                  repeated);
            }
            int columnLines = 0, border = 0;
            for (const auto& l : page.lines) {
              if (l.x1 == l.x2 && (l.x1 == pw() / 3.04 || l.x1 == pw() / 1.52)) ++columnLines;
              if (l.width == 30) ++border;
            }
            EXPECT_EQ(columnLines, 2);
            EXPECT_GE(border, 4);
          }
        }
}

// At the panel's default font and the sizes around it, every text that fits
// where the layout puts it prints there whole, on one run: the heading and
// date line centred, the day's date at 30, the titles centred on their
// columns, the items at their columns' X (breakfast after a blank), and a
// day without entries with its note beside its date.
TEST_F(Print, TextsThatFitPrintWholeAtTheLayoutsPlaces) {
  saveDay(QDate(2025, 1, 1), {{0, "Chicken noodle soup and crackers"},
                              {1, "Oatmeal"},
                              {7, "Chicken noodle soup and crackers"},
                              {8, "Soup"},
                              {14, "Beef stew with carrots and bread"},
                              {16, "Pie"}});
  o.selected = QDate(2025, 1, 1);
  o.following = "1";  // and January 2, with no entries
  const QString note = QString::fromLatin1(menu_print::kNoDayEntries);
  for (double size : {14.0, 12.0, 16.0})
    for (int orientation : {0, 1})
      for (bool range : {false, true})
        for (bool grid : {true, false}) {
          SCOPED_TRACE(std::to_string(size) + " orientation " + std::to_string(orientation) +
                       (range ? " range" : " day") + (grid ? " grid" : ""));
          o.font.size = size;
          o.currentDateOnly = !range;
          o.gridLines = grid;
          surface.setOrientation(orientation);
          ASSERT_EQ(render(), Outcome::Drawn);
          ASSERT_EQ(doc().pageCount(), 1);
          const double W = pw(), edge = grid ? W - 2 : W;
          struct Expected {
            QString text;
            double x, end;  // where the layout starts it; the line or edge it must end before
            double size;
          };
          std::vector<Expected> want;
          const auto centred = [&](const QString& t, double centre, double end, double sz) {
            want.push_back({t, centre - width(t, sz) / 2, end, sz});
          };
          centred(QStringLiteral("Menu Planner"), W / 2, edge, size + 2);
          centred(QStringLiteral("Printed on Friday, March 1, 2024"), W / 2, edge, size - 2);
          want.push_back({QStringLiteral(" Wednesday, January 1, 2025"), 30, edge, size});
          centred(QStringLiteral("Breakfast"), W / 6.5, W / 3.04, size);
          centred(QStringLiteral("Lunch"), W / 2.05, W / 1.52, size);
          centred(QStringLiteral("Dinner"), W / 1.22, edge, size);
          const struct {
            const char* text;
            double x, end;
          } items[] = {{" Chicken noodle soup and crackers", 30, W / 3.04},
                       {" Oatmeal", 30, W / 3.04},
                       {"Chicken noodle soup and crackers", W / 2.95, W / 1.52},
                       {"Soup", W / 2.95, W / 1.52},
                       {"Beef stew with carrots and bread", W / 1.5, edge},
                       {"Pie", W / 1.5, edge}};
          for (const auto& item : items)
            want.push_back({QString::fromLatin1(item.text), item.x, item.end, size});
          if (range) {
            want.push_back({QStringLiteral(" Thursday, January 2, 2025"), 30, W / 2.95, size});
            want.push_back({note, W / 2.95, edge, size});
          }
          int checked = 0;
          for (const auto& e : want) {
            if (e.x + width(e.text, e.size) > e.end) continue;  // it does not fit there
            ++checked;
            const auto* run = find(e.text);
            ASSERT_TRUE(run) << e.text.toStdString();
            EXPECT_DOUBLE_EQ(run->x, e.x) << e.text.toStdString();
            EXPECT_EQ(run->font.size, e.size) << e.text.toStdString();
          }
          if (size <= 14) {
            EXPECT_EQ(checked, static_cast<int>(want.size()));
          }
          if (range) {
            EXPECT_EQ(find(note)->y, find(QStringLiteral(" Thursday, January 2, 2025"))->y);
          }
        }
}

// The meal titles at every size the panel offers: each is printed whole and
// centred on its column when it fits between the column's lines, else cut at
// its last whole character that fits the room around its centre, which it
// keeps (one character at least), so no title is printed over another or
// past its lines.
TEST_F(Print, TitlesKeepBetweenTheirColumnsLinesAtEverySize) {
  saveDay(QDate(2024, 3, 5), {{0, "Eggs"}});
  for (int orientation : {0, 1})
    for (int size = 2; size <= 72; size += 2) {
      SCOPED_TRACE(std::to_string(size) + " orientation " + std::to_string(orientation));
      o.font.size = size;
      surface.setOrientation(orientation);
      ASSERT_EQ(render(), Outcome::Drawn);
      const double W = pw();
      const struct {
        const char* title;
        double centre, left, right;
      } titles[] = {{"Breakfast", W / 6.5, 2, W / 3.04},
                    {"Lunch", W / 2.05, W / 3.04, W / 1.52},
                    {"Dinner", W / 1.22, W / 1.52, W - 2}};
      std::vector<testing_support::Ink> ink;
      for (const auto& t : titles) {
        const QString whole = QString::fromLatin1(t.title);
        const platform::TextRun* run = nullptr;
        for (const auto& r : doc().pages[0].texts)
          if (!r.text.isEmpty() && whole.startsWith(r.text) && r.font.size == size &&
              r.y > doc().pages[0].texts[1].y)
            run = &r;
        ASSERT_TRUE(run) << t.title;
        const double w = width(run->text, size);
        if (width(whole, size) <= t.right - t.left) {
          EXPECT_EQ(run->text, whole);
          EXPECT_DOUBLE_EQ(run->x, std::clamp(t.centre - w / 2, t.left, t.right - w));
        } else if (run->text.size() > 1) {
          const double room = 2 * std::min(t.centre - t.left, t.right - t.centre);
          EXPECT_LE(w, room) << run->text.toStdString();
          EXPECT_GT(width(whole.left(run->text.size() + 1), size), room);
          EXPECT_NEAR(run->x + w / 2, t.centre, 1e-6) << run->text.toStdString();
        }
        if (w <= t.right - t.left) {
          EXPECT_GE(run->x, t.left) << run->text.toStdString();
          EXPECT_LE(run->x + w, t.right) << run->text.toStdString();
        }
        EXPECT_GE(run->x, 0);
        EXPECT_LE(run->x + w, W);
        ink.push_back({0, run->x, run->x + w, run->y, run->y + 1, run->text});
      }
      EXPECT_EQ(testing_support::overprints(ink), std::vector<std::string>{});
    }
}

// Full days at the largest sizes the panel offers, the day alone and a range
// of eight, in both orientations: no page holds a lone cell or a piece of a
// heading (where the page's heading and one line of rows cannot share a
// page, it stands once and the pages after carry rows alone, with their
// numbers), nothing is printed over anything else or off the paper, and
// every item prints once, in its column, in the order of the rows.
TEST_F(Print, AtTheLargestSizesNoPageHoldsALoneCellOrAPieceOfAHeading) {
  std::array<QString, 3> expected;  // each column's items, day after day
  for (int day = 0; day < 8; ++day) {
    DayStore store;
    for (int k = 0; k < 21; ++k) {
      // Lower-case letters only, which no heading is.
      const std::string tag{char('a' + day), char('a' + k)};
      store.lines[static_cast<size_t>(k)] =
          (tag + " meal with roasted greens and wild rice " + tag).substr(0, 32);
    }
    ASSERT_TRUE(store.SaveDayRecord(QDate(2024, 3, 5).addDays(day)));
    if (day == 0)
      for (int k = 0; k < 21; ++k)
        expected[static_cast<size_t>(k / 7)] +=
            QString::fromStdString(store.lines[static_cast<size_t>(k)]);
  }
  std::array<QString, 3> range;
  {
    for (int day = 0; day < 8; ++day)
      for (int k = 0; k < 21; ++k) {
        const std::string tag{char('a' + day), char('a' + k)};
        range[static_cast<size_t>(k / 7)] += QString::fromStdString(
            (tag + " meal with roasted greens and wild rice " + tag).substr(0, 32));
      }
  }
  static const QRegularExpression item(QStringLiteral("^ ?[a-z ]+$"));
  o.font.name = "Courier";
  o.following = "7";
  for (double size : {56.0, 72.0})
    for (int orientation : {0, 1})
      for (bool days : {false, true}) {
        SCOPED_TRACE(std::to_string(size) + " orientation " + std::to_string(orientation) +
                     (days ? " range" : " day"));
        o.currentDateOnly = !days;
        o.font.size = size;
        surface.setOrientation(orientation);
        ASSERT_EQ(render(), Outcome::Drawn);
        EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
        // The page number stands at the paper's foot, lower than the rows go.
        std::vector<std::string> off = testing_support::offThePage(doc(), doc().pageHeight - 200);
        off.erase(std::remove_if(off.begin(), off.end(),
                                 [](const std::string& t) { return t.rfind("Page ", 0) == 0; }),
                  off.end());
        EXPECT_EQ(off, std::vector<std::string>{});
        EXPECT_EQ(testing_support::lonePages(doc()), std::vector<std::string>{});
        const double a = pw() / 3.04, b = pw() / 1.52;
        std::array<QString, 3> printed;
        for (const auto& page : doc().pages) {
          std::vector<std::pair<double, const platform::TextRun*>> runs;
          for (const auto& t : page.texts)
            if (item.match(t.text).hasMatch()) runs.emplace_back(t.y, &t);
          std::stable_sort(runs.begin(), runs.end(),
                           [](const auto& l, const auto& r) { return l.first < r.first; });
          for (const auto& [y, t] : runs) printed[t->x < a ? 0 : t->x < b ? 1 : 2] += t->text;
        }
        for (size_t c = 0; c < 3; ++c)
          EXPECT_EQ(printed[c].remove(QLatin1Char(' ')).toStdString(),
                    QString(days ? range[c] : expected[c]).remove(QLatin1Char(' ')).toStdString())
              << "column " << c;
      }
  surface.setOrientation(0);
}

// Ranges of full days at the largest sizes, ending at every place on a page,
// in both orientations and both layouts: every page holds meal text (never
// the heading alone), and with it the border and the two column lines down
// to its lowest line; where the heading repeats it leaves at least half the
// page for rows; every text, the page numbers included, stands whole on the
// paper. The page counts are reported.
TEST_F(Print, EveryPageHoldsMealTextUnderItsColumnLinesAndEveryTextIsOnThePaper) {
  QStringList items;
  for (int day = 0; day < 10; ++day) {
    DayStore store;
    for (int k = 0; k < 21; ++k) {
      const std::string tag{char('a' + day), char('a' + k)};
      store.lines[static_cast<size_t>(k)] =
          (tag + " meal with roasted greens and wild rice " + tag).substr(0, 32);
      items << QString::fromStdString(store.lines[static_cast<size_t>(k)]);
    }
    ASSERT_TRUE(store.SaveDayRecord(QDate(2024, 12, 13).addDays(day)));
  }
  const auto isMeal = [&](const QString& text) {
    const QString piece = text.trimmed();
    return !piece.isEmpty() && !QStringLiteral("Breakfast Lunch Dinner").contains(piece) &&
           std::any_of(items.begin(), items.end(), [&](const QString& i) { return i.contains(piece); });
  };
  o.font.name = "Courier";
  for (double size : {14.0, 20.0, 48.0, 56.0, 72.0})
    for (int orientation : {0, 1})
      for (const auto& [start, following] : std::vector<std::pair<int, const char*>>{
               {0, "7"}, {0, "6"}, {5, "2"}, {1, "3"}, {3, "0"}, {0, ""}})
        for (bool days : {false, true}) {
          if (!days && start != 0) continue;
          o.currentDateOnly = !days;
          o.selected = QDate(2024, 12, 13).addDays(start);
          o.following = following;
          o.font.size = size;
          surface.setOrientation(orientation);
          ASSERT_EQ(render(), Outcome::Drawn);
          const std::string what = std::to_string(size) + " pt orientation " +
                                   std::to_string(orientation) + " from " +
                                   o.selected.toString(Qt::ISODate).toStdString() + " + " +
                                   following + (days ? " range" : " day");
          SCOPED_TRACE(what);
          std::printf("[ menu      ] %s: %d pages\n", what.c_str(), doc().pageCount());
          EXPECT_EQ(testing_support::offThePage(doc(), doc().pageHeight), std::vector<std::string>{});
          EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
          const double a = pw() / 3.04, b = pw() / 1.52;
          for (int p = 0; p < doc().pageCount(); ++p) {
            SCOPED_TRACE(p + 1);
            const auto& page = doc().pages[static_cast<size_t>(p)];
            double lowest = 0, firstMeal = doc().pageHeight;
            bool meal = false;
            for (const auto& t : page.texts)
              if (isMeal(t.text)) {
                meal = true;
                lowest = std::max(lowest, t.y + platform::lineHeightTwips(t.font));
                firstMeal = std::min(firstMeal, t.y);
              }
            EXPECT_TRUE(meal) << "no meal text";
            if (!meal) continue;
            const auto* number = find(QStringLiteral("Page %1").arg(p + 1), p);
            if (p > 0 && number && page.texts.at(0).text == QStringLiteral("Menu Planner")) {
              // The rows' room under a repeated heading, down to the page
              // number: at least half of what a page of rows alone holds.
              EXPECT_GE(number->y - firstMeal, (number->y - 10) / 2);
            }
            double columnBottom[2] = {0, 0}, borderBottom = 0;
            for (const auto& l : page.lines) {
              if (l.x1 != l.x2) continue;
              if (l.x1 == a) columnBottom[0] = std::max(l.y2, l.y1);
              if (l.x1 == b) columnBottom[1] = std::max(l.y2, l.y1);
              if (l.x1 == 2) borderBottom = std::max(borderBottom, std::max(l.y1, l.y2));
            }
            EXPECT_GE(columnBottom[0], lowest);
            EXPECT_GE(columnBottom[1], lowest);
            EXPECT_GE(borderBottom, lowest);
          }
        }
  surface.setOrientation(0);
}

// Days whose every row stands one or more lines taller than a page at 72 pt,
// the day alone and a range, in both orientations: each row starts where the
// one before it ends, so no page holds the lone last line of a row that the
// next could have followed; every row does run over a page.
TEST_F(Print, ARowTallerThanAPageLeavesNoLoneLine) {
  const QDate first = twoDaysIn(72);
  for (int orientation : {0, 1}) {
    // Words a column holds one to a line, each naming its row: "aa" is the
    // first breakfast row. Eleven lines a row in portrait, eight in
    // landscape, where a page of rows holds nine and seven.
    const int words = orientation == 0 ? 11 : 8;
    for (int d = 0; d < 2; ++d) {
      DayStore store;
      for (int k = 0; k < 21; ++k) {
        const std::string word(orientation == 0 ? 2 : 3, char('a' + (k + d * 21) % 26));
        std::string item = word;
        for (int w = 1; w < words; ++w) item += " " + word;
        store.lines[static_cast<size_t>(k)] = item.substr(0, 32);
      }
      ASSERT_TRUE(store.SaveDayRecord(first.addDays(d)));
    }
    surface.setOrientation(orientation);
    for (bool range : {false, true}) {
      SCOPED_TRACE("orientation " + std::to_string(orientation) + (range ? " range" : " day"));
      o.currentDateOnly = !range;
      ASSERT_EQ(render(), Outcome::Drawn);
      EXPECT_EQ(testing_support::loneLines(doc(), testing_support::namedRow),
                std::vector<std::string>{});
      EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
      // The rows do run over pages.
      EXPECT_TRUE(testing_support::aNamedRowRunsOver(doc()));
    }
  }
  surface.setOrientation(0);
}

// A page heading and a day's header that together run over a page (a long
// family name at the largest sizes): the heading goes on through the
// printout's own page break, so every page carries its number and its
// border; each text of the heading stands whole on one page; the meal titles
// stand on the page of the rows they head, their column lines running from
// above them to under the rows.
TEST_F(Print, AHeadingTallerThanThePageGoesOnThroughThePageBreak) {
  const QDate first(2026, 12, 13);
  for (int d = 0; d < 2; ++d) {
    DayStore store;
    for (int k = 0; k < 21; ++k)
      store.lines[static_cast<size_t>(k)] = std::string(2, char('a' + k));
    ASSERT_TRUE(store.SaveDayRecord(first.addDays(d)));
  }
  o.familyName = "Abcdefghijklmno";
  o.today = QDate(2026, 12, 1);
  o.selected = first;
  o.following = "1";
  int broken = 0;  // cases whose heading runs over its first page
  const auto isTitle = [](const QString& text) {
    return !text.isEmpty() &&
           (QStringLiteral("Breakfast").startsWith(text) ||
            QStringLiteral("Lunch").startsWith(text) || QStringLiteral("Dinner").startsWith(text));
  };
  eachCase({"Courier", "Times New Roman", "Liberation Sans"}, {64.0, 68.0, 72.0},
           [&](double size, bool) {
             const int pages = doc().pageCount();
             ASSERT_GE(pages, 2);
             EXPECT_EQ(testing_support::overprints(doc()), std::vector<std::string>{});
             bool mealOnFirst = false;
             for (int p = 0; p < pages; ++p) {
               SCOPED_TRACE(p + 1);
               const auto& page = doc().pages[static_cast<size_t>(p)];
               EXPECT_TRUE(find(QStringLiteral("Page %1").arg(p + 1), p));
               EXPECT_TRUE(std::any_of(page.lines.begin(), page.lines.end(), [&](const auto& l) {
                 return l.width == 30 && l.y1 == 2 && l.y2 == 2;
               })) << "no border";
               double titlesTop = -1, lowestMeal = 0;
               const platform::TextRun* header =
                   nullptr;  // the page's highest line of a day's header
               for (const auto& t : page.texts) {
                 const QString text = t.text.trimmed();
                 if (t.font.size != size || text.isEmpty()) continue;
                 if (isTitle(text)) {
                   titlesTop = t.y;
                 } else if (!testing_support::namedRow(text).isEmpty()) {
                   lowestMeal = std::max(lowestMeal, t.y + platform::lineHeightTwips(t.font));
                   mealOnFirst = mealOnFirst || p == 0;
                 } else if (!header || t.y < header->y) {
                   header = &t;
                 }
               }
               // A day's header whole on one page: its first line, with its day's
               // name, heads every page that holds a line of it.
               if (header) {
                 EXPECT_TRUE(header->text.startsWith(QStringLiteral(" Sunday")) ||
                             header->text.startsWith(QStringLiteral(" Monday")))
                     << header->text.toStdString() << " apart from its header";
               }
               if (titlesTop < 0) continue;
               // The titles' page holds rows, under column lines from above them.
               EXPECT_GT(lowestMeal, titlesTop) << "titles without rows";
               for (double x : {pw() / 3.04, pw() / 1.52}) {
                 EXPECT_TRUE(std::any_of(page.lines.begin(), page.lines.end(),
                                         [&](const auto& l) {
                                           return l.x1 == x && l.x2 == x &&
                                                  std::min(l.y1, l.y2) <= titlesTop &&
                                                  std::max(l.y1, l.y2) >= lowestMeal;
                                         }))
                     << "column line at " << x;
               }
             }
             if (!mealOnFirst) ++broken;
             // The title and the printed date, each the only text of its size, whole
             // on one page.
             for (double textSize : {size + 2, size - 2})
               EXPECT_EQ(testing_support::pagesOf(doc(),
                                                  [&](const platform::TextRun& r) {
                                                    return r.font.size == textSize &&
                                                           !r.text.trimmed().isEmpty();
                                                  })
                             .size(),
                         1u)
                   << textSize;
           });
  EXPECT_GT(broken, 0);
}

// Days whose first row and the rows after it stand from one line to more than
// a page at 72 pt, the day alone and a range, with and without a family name,
// in both orientations: a row that fits an empty page but not what is left of
// this one moves whole, except where that would leave the page holding the
// lone last line of the row before: then it starts under that line. No page
// holds a lone line the next row could have followed, and rows do start under
// such a line.
TEST_F(Print, ARowThatFitsAPageNeverLeavesALoneLineBehind) {
  const QDate first = twoDaysIn(72);
  std::set<std::string> kept;
  for (int orientation : {0, 1}) {
    // Words a column holds one to a line; 32 characters hold 11 of them in
    // portrait, 8 in landscape.
    const int width = orientation == 0 ? 2 : 3, most = orientation == 0 ? 11 : 8;
    surface.setOrientation(orientation);
    for (int firstRow = 1; firstRow <= most; ++firstRow)
      for (int rows = 1; rows <= most; ++rows) {
        // Each row's three items name it: "aa" is the first day's first row.
        for (int d = 0; d < 2; ++d) {
          DayStore store;
          for (int k = 0; k < 21; ++k)
            store.lines[static_cast<size_t>(k)] = testing_support::namedText(
                char('a' + d * 7 + k % 7), width, k % 7 == 0 ? firstRow : rows);
          ASSERT_TRUE(store.SaveDayRecord(first.addDays(d)));
        }
        for (const char* family : {"", "Castellano-Mu\xF1oz Family"})
          for (bool range : {false, true}) {
            SCOPED_TRACE("orientation " + std::to_string(orientation) + " rows of " +
                         std::to_string(firstRow) + " and " + std::to_string(rows) + " words, " +
                         (range ? "range" : "day") + (*family ? " with the family name" : ""));
            o.familyName = family;
            o.currentDateOnly = !range;
            ASSERT_EQ(render(), Outcome::Drawn);
            const auto pages = testing_support::pagePlaces(doc());
            EXPECT_EQ(testing_support::loneLines(pages, testing_support::namedRow),
                      std::vector<std::string>{});
            if (!testing_support::rowsKeptUnderALoneLine(pages, testing_support::namedRow).empty())
              kept.insert(std::string(range ? "range" : "day") + (*family ? " family" : ""));
            if (HasFailure()) return surface.setOrientation(0);
          }
      }
  }
  surface.setOrientation(0);
  EXPECT_EQ(kept, (std::set<std::string>{"day", "day family", "range", "range family"}));
}

// A range whose second day begins part way down a page, under the rows of the
// day before, with a first row of one line: where its second row does not fit
// under that line it moves whole to the next page, as the page holds more
// than that one line. Days of rows of every height at 36 pt, in portrait.
TEST_F(Print, ARowUnderADaysFirstLineMovesWholeWhereThePageHoldsMore) {
  const QDate first = twoDaysIn(36);
  o.currentDateOnly = false;
  bool moved = false;
  for (int dayBefore = 1; dayBefore <= 11; ++dayBefore)
    for (int second = 1; second <= 11; ++second) {
      SCOPED_TRACE("rows of " + std::to_string(dayBefore) + " words, then of 1 and " +
                   std::to_string(second));
      DayStore before, day;
      for (int k = 0; k < 21; ++k) {
        before.lines[static_cast<size_t>(k)] =
            testing_support::namedText(char('a' + k % 7), 2, dayBefore);
        if (k % 7 < 2)
          day.lines[static_cast<size_t>(k)] =
              testing_support::namedText(char('h' + k % 7), 2, k % 7 == 0 ? 1 : second);
      }
      ASSERT_TRUE(before.SaveDayRecord(first));
      ASSERT_TRUE(day.SaveDayRecord(first.addDays(1)));
      ASSERT_EQ(render(), Outcome::Drawn);
      // The pages that hold the second day's rows: "hh" and "ii".
      const auto pagesOfRow = [&](const char* row) {
        return testing_support::pagesOf(doc(), [&](const platform::TextRun& run) {
          return testing_support::namedRow(run.text) == QLatin1String(row);
        });
      };
      const std::vector<int> firstRow = pagesOfRow("h"), secondRow = pagesOfRow("i");
      ASSERT_EQ(firstRow.size(), 1u);
      EXPECT_EQ(secondRow.size(), 1u)
          << "the second row runs over from page " << secondRow.front() + 1;
      moved = moved || secondRow.front() > firstRow.front();
    }
  EXPECT_TRUE(moved);
}
