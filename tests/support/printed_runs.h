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

// Each page but the last that holds a lone line of rows: one line whose
// every run ends a row that began on the page before, with nothing under it
// but the page number, the line that the next row could have followed, as
// "page N: text". `rowOf` names the row a run belongs to, and gives nothing
// for a run of no row.
template <class RowOf>
std::vector<std::string> loneLines(const platform::PrintDocument& doc, const RowOf& rowOf) {
  std::vector<std::string> out;
  for (int p = 1; p + 1 < doc.pageCount(); ++p) {
    std::vector<const platform::TextRun*> rows;
    for (const auto& run : doc.pages[static_cast<size_t>(p)].texts)
      if (!run.text.trimmed().isEmpty() && !rowOf(run.text).isEmpty()) rows.push_back(&run);
    const auto before = [&](const platform::TextRun* r) {
      const auto& previous = doc.pages[static_cast<size_t>(p - 1)].texts;
      return std::any_of(previous.begin(), previous.end(), [&](const platform::TextRun& q) {
        return rowOf(q.text) == rowOf(r->text);
      });
    };
    const auto& texts = doc.pages[static_cast<size_t>(p)].texts;
    const bool followed =
        !rows.empty() && std::any_of(texts.begin(), texts.end(), [&](const auto& r) {
          return r.y > rows.front()->y && !r.text.trimmed().isEmpty() &&
                 !r.text.trimmed().startsWith(QStringLiteral("Page "));
        });
    const bool lone =
        !rows.empty() && !followed && std::all_of(rows.begin(), rows.end(), [&](const auto* r) {
          return r->y == rows.front()->y && before(r);
        });
    if (lone)
      out.push_back("page " + std::to_string(p + 1) + ": " + rows.front()->text.toStdString());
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
