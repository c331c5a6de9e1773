#pragma once
// Where the text of a printed document stands, for layout tests that check
// nothing is printed over anything else: each run's ink, from its first to
// its last visible character, one line of its font high.
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/print/print_document.h"
#include "platform/print/print_fonts.h"

namespace testing_support {

struct Ink {
  int page = 0;  // 0-based
  double left = 0, right = 0, top = 0, bottom = 0;
  QString text;
};

// Runs with something visible, in drawing order.
inline std::vector<Ink> inkOf(const platform::PrintDocument& doc) {
  std::vector<Ink> out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const auto& run : doc.pages[static_cast<size_t>(p)].texts) {
      const QString shown = run.text.trimmed();
      if (shown.isEmpty()) continue;
      const qsizetype lead = run.text.indexOf(shown.at(0));
      const double left = run.x + platform::textWidthTwips(run.font, run.text.left(lead));
      out.push_back({p, left, left + platform::textWidthTwips(run.font, shown), run.y,
                     run.y + platform::lineHeightTwips(run.font), run.text});
    }
  return out;
}

// Each pair of runs whose ink meets on a page, as "first | second" on page N.
inline std::vector<std::string> overprints(const std::vector<Ink>& ink) {
  constexpr double kTouch = 0.5;  // rounding of the measures
  std::vector<std::string> out;
  for (size_t i = 0; i < ink.size(); ++i)
    for (size_t j = i + 1; j < ink.size(); ++j) {
      const Ink &a = ink[i], &b = ink[j];
      if (a.page == b.page && a.left < b.right - kTouch && b.left < a.right - kTouch &&
          a.top < b.bottom - kTouch && b.top < a.bottom - kTouch)
        out.push_back(a.text.toStdString() + " | " + b.text.toStdString() + " on page " +
                      std::to_string(a.page + 1));
    }
  return out;
}

// Each run whose ink reaches past the paper's sides or below `foot`.
inline std::vector<std::string> offThePage(const platform::PrintDocument& doc, double foot) {
  constexpr double kTouch = 0.5;
  std::vector<std::string> out;
  for (const Ink& ink : inkOf(doc))
    if (ink.left < -kTouch || ink.right > doc.pageWidth + kTouch || ink.bottom > foot + kTouch)
      out.push_back(ink.text.toStdString() + " on page " + std::to_string(ink.page + 1));
  return out;
}

inline std::vector<std::string> overprints(const platform::PrintDocument& doc) {
  return overprints(inkOf(doc));
}

// Each page that holds no more than one run of ink besides its page number
// ("Page N"): a lone cell, letter or piece of a heading, as "page N: text".
inline std::vector<std::string> lonePages(const platform::PrintDocument& doc) {
  std::vector<std::vector<QString>> shown(static_cast<size_t>(doc.pageCount()));
  for (const Ink& ink : inkOf(doc))
    if (!ink.text.trimmed().startsWith(QStringLiteral("Page ")))
      shown[static_cast<size_t>(ink.page)].push_back(ink.text);
  std::vector<std::string> out;
  for (size_t p = 0; p < shown.size(); ++p)
    if (shown[p].size() <= 1)
      out.push_back("page " + std::to_string(p + 1) + ": " +
                    (shown[p].empty() ? std::string() : shown[p].front().toStdString()));
  return out;
}

// The runs of a document place by place, in order: each page, or each of a
// page's `columns` columns, `columnOf` telling a run's column (0 the first).
struct Place {
  int page = 0;  // 0-based
  std::vector<const platform::TextRun*> runs;
};

template <class ColumnOf>
std::vector<Place> placesOf(const platform::PrintDocument& doc, int columns,
                            const ColumnOf& columnOf) {
  std::vector<Place> out;
  for (int p = 0; p < doc.pageCount(); ++p) {
    const size_t first = out.size();
    for (int c = 0; c < columns; ++c) out.push_back({p, {}});
    for (const auto& run : doc.pages[static_cast<size_t>(p)].texts)
      out[first + static_cast<size_t>(std::clamp(columnOf(run), 0, columns - 1))].runs.push_back(
          &run);
  }
  return out;
}

inline std::vector<Place> pagePlaces(const platform::PrintDocument& doc) {
  return placesOf(doc, 1, [](const platform::TextRun&) { return 0; });
}

// Whether a run shows something other than a page number ("Page N").
inline bool showsText(const platform::TextRun& run) {
  const QString shown = run.text.trimmed();
  return !shown.isEmpty() && !shown.startsWith(QStringLiteral("Page "));
}

// Each row's lines in a place: their Ys, by the name `rowOf` gives the row.
template <class RowOf>
std::map<QString, std::set<double>> rowLinesIn(const Place& place, const RowOf& rowOf) {
  std::map<QString, std::set<double>> lines;
  for (const auto* run : place.runs)
    if (!run->text.trimmed().isEmpty())
      if (const QString row = rowOf(run->text); !row.isEmpty()) lines[row].insert(run->y);
  return lines;
}

template <class RowOf>
std::vector<std::map<QString, std::set<double>>> rowLinesOf(const std::vector<Place>& places,
                                                            const RowOf& rowOf) {
  std::vector<std::map<QString, std::set<double>>> out;
  for (const Place& place : places) out.push_back(rowLinesIn(place, rowOf));
  return out;
}

// Each place but the last that holds a lone line of rows: one line whose
// every run ends a row that began in the place before, with nothing under it
// there while something follows in a later place, the line that the next row
// could have followed, as "page N: row". `rowOf` names the row a run belongs
// to, and gives nothing for a run of no row.
template <class RowOf>
std::vector<std::string> loneLines(const std::vector<Place>& places, const RowOf& rowOf) {
  const auto lines = rowLinesOf(places, rowOf);
  // Whether the places from each on show anything.
  std::vector<bool> shownFrom(places.size() + 1, false);
  for (size_t p = places.size(); p-- > 0;)
    shownFrom[p] = shownFrom[p + 1] || std::any_of(places[p].runs.begin(), places[p].runs.end(),
                                                   [](const auto* r) { return showsText(*r); });
  std::vector<std::string> out;
  for (size_t p = 1; p + 1 < places.size(); ++p) {
    const auto& here = lines[p];
    if (here.empty() || !shownFrom[p + 1]) continue;
    const double y = *here.begin()->second.begin();
    const bool lone = std::all_of(here.begin(), here.end(), [&](const auto& row) {
      return row.second == std::set<double>{y} && lines[p - 1].count(row.first);
    });
    const bool followed = std::any_of(places[p].runs.begin(), places[p].runs.end(),
                                      [&](const auto* r) { return r->y > y && showsText(*r); });
    if (lone && !followed)
      out.push_back("page " + std::to_string(places[p].page + 1) + ": " +
                    here.begin()->first.toStdString());
  }
  return out;
}

// The same, page by page.
template <class RowOf>
std::vector<std::string> loneLines(const platform::PrintDocument& doc, const RowOf& rowOf) {
  return loneLines(pagePlaces(doc), rowOf);
}

// Each place whose rows begin with the lone last line of a row from the
// place before and go on with a row that begins there and ends one line into
// the next place: a row no taller than a place, kept under that lone line
// rather than moved whole, as "page N: row".
template <class RowOf>
std::vector<std::string> rowsKeptUnderALoneLine(const std::vector<Place>& places,
                                                const RowOf& rowOf) {
  const auto lines = rowLinesOf(places, rowOf);
  std::vector<std::string> out;
  for (size_t p = 1; p + 1 < places.size(); ++p) {
    const auto &previous = lines[p - 1], &here = lines[p], &next = lines[p + 1];
    if (here.empty()) continue;
    double top = *here.begin()->second.begin();
    for (const auto& [row, ys] : here) top = std::min(top, *ys.begin());
    bool lone = true;  // the place's first line: the one line here of rows begun before
    for (const auto& [row, ys] : here)
      if (*ys.begin() == top) lone = lone && previous.count(row) && ys.size() == 1;
    if (!lone) continue;
    for (const auto& [row, ys] : here)
      if (*ys.begin() > top && !previous.count(row) && next.count(row) && next.at(row).size() == 1)
        out.push_back("page " + std::to_string(places[p].page + 1) + ": " + row.toStdString());
  }
  return out;
}

// The row of a test's named rows that a run belongs to: rows whose texts are
// words of one letter, doubled or tripled ("aa", "bbb" for the first and
// second rows), after a check box or blanks where the printout puts them;
// nothing for any other run.
inline QString namedRow(const QString& text) {
  static const QRegularExpression named(QStringLiteral("^(\\[   \\])? *(([a-z])\\3{1,2} ?)+$"));
  const auto m = named.match(text.trimmed());
  return m.hasMatch() ? m.captured(3) : QString();
}

// A named row's text: `words` words of the letter `letter` written `width`
// times, as namedRow reads them.
inline std::string namedText(char letter, int width, int words) {
  const std::string word(static_cast<size_t>(width), letter);
  std::string text;
  for (int w = 0; w < words; ++w) text += (w ? " " : "") + word;
  return text;
}

// Whether some named row stands on more than one page.
inline bool aNamedRowRunsOver(const platform::PrintDocument& doc) {
  std::map<QString, std::set<int>> pages;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const auto& run : doc.pages[static_cast<size_t>(p)].texts)
      if (const QString row = namedRow(run.text); !row.isEmpty()) pages[row].insert(p);
  return std::any_of(pages.begin(), pages.end(), [](const auto& r) { return r.second.size() > 1; });
}

// The pages that hold the runs `isPiece` takes (0-based, in order).
template <class IsPiece>
std::vector<int> pagesOf(const platform::PrintDocument& doc, const IsPiece& isPiece) {
  std::vector<int> out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const auto& run : doc.pages[static_cast<size_t>(p)].texts)
      if (isPiece(run) && (out.empty() || out.back() != p)) out.push_back(p);
  return out;
}

}  // namespace testing_support
