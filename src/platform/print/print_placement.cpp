#include "platform/print/print_placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/print/print_surface.h"

namespace platform {
namespace {

QString withoutTrailingBlanks(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return s.left(n);
}

bool hasLineBreak(const QString& s) {
  return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// A head cut at its last whole character that fits `room`; its first
// character when not even that fits.
QString cutToRoom(const PrintSurface& s, const QString& text, double room) {
  QString shown = withoutTrailingBlanks(text);
  while (shown.size() > 1 && s.textWidth(shown) > room) shown.chop(1);
  return shown;
}

}  // namespace

std::vector<PlacedText> placeOnLine(const PrintSurface& s, const std::vector<LineText>& texts) {
  const size_t n = texts.size();
  const double pageRight = s.pageWidth();
  // Each text measured once: its ink, and where the layout starts it.
  std::vector<double> width(n), start(n), left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    const LineText& t = texts[i];
    const QString full = t.lead + t.text;
    const QString ink = withoutTrailingBlanks(full);
    width[i] = s.textWidth(ink);
    start[i] = t.x;
    if (t.anchor != Anchor::Start) {
      const double whole = ink.size() == full.size() ? width[i] : s.textWidth(full);
      start[i] -= t.anchor == Anchor::Centre ? whole / 2 : whole;
    }
    left[i] = std::max(t.left, 0.0);
    right[i] = std::max(std::min(t.right, pageRight), left[i]);
  }
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  // Texts kept by lines stand in the order of their rooms, whatever a text
  // too wide for its room would cover; texts sharing a room by their starts.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return left[a] != left[b] ? left[a] < left[b] : start[a] < start[b];
  });
  // From the right: where each text starts at the latest, so that it ends
  // before its line or edge and before the next text's start.
  std::vector<double> latest(n);
  for (size_t k = n; k-- > 0;) {
    const size_t i = order[k];
    const double bound = k + 1 < n ? std::min(right[i], latest[order[k + 1]]) : right[i];
    // Never left of its own room: a text placed left of its line moves right
    // to it, so the text before it may reach that far.
    latest[i] = std::max(left[i], std::min(start[i], bound - width[i]));
  }
  // From the left: each text in the room between the text before it, as
  // printed, and the latest start of the text after it.
  std::vector<PlacedText> placed(n);
  double before = 0;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = order[k];
    const LineText& t = texts[i];
    const QString full = t.lead + t.text;
    const double roomLeft = std::max(left[i], before);
    const double roomRight =
        std::max(roomLeft, k + 1 < n ? std::min(right[i], latest[order[k + 1]]) : right[i]);
    PlacedText& p = placed[i];
    p.right = roomRight;
    if (width[i] <= roomRight - roomLeft) {
      // Whole: where the layout puts it, or moved by the least into its room.
      p.text = full;
      p.x = std::clamp(start[i], roomLeft, roomRight - width[i]);
      p.lines = hasLineBreak(full) ? s.wrapText(full, p.x, roomRight) : QStringList{full};
      before = p.x + width[i];
    } else if (t.head) {
      // The room at the head's anchor, never moved off it: from its start
      // to the room's end, as far each way from its centre as the nearer end
      // allows, or from the room's start to its end. An anchor outside the
      // room stands at the room's nearer end.
      double from = roomLeft, to = roomRight;
      if (t.anchor == Anchor::Start) {
        from = std::clamp(start[i], roomLeft, roomRight);
      } else if (t.anchor == Anchor::End) {
        to = std::clamp(start[i] + width[i], roomLeft, roomRight);
      } else {
        const double centre = std::clamp(start[i] + width[i] / 2, roomLeft, roomRight);
        const double half = std::min(centre - roomLeft, roomRight - centre);
        from = centre - half;
        to = centre + half;
      }
      p.text = cutToRoom(s, full, to - from);
      const double w = s.textWidth(p.text);
      // Where the cut head stands by its anchor: its start where the whole
      // head starts, its centre on the whole head's centre, its end on its end.
      const double at = t.anchor == Anchor::Start    ? from
                        : t.anchor == Anchor::Centre ? (from + to) / 2 - w / 2
                                                     : to - w;
      // The one character a head keeps, where not even it fits the room at
      // its anchor, stands as near the anchor as the whole room allows; one
      // wider than the room still stays inside the page.
      p.x = w <= roomRight - roomLeft ? std::clamp(at, roomLeft, roomRight - w)
                                      : std::max(0.0, std::min(roomLeft, pageRight - w));
      p.right = std::max(roomRight, p.x + w);
      p.lines = QStringList{p.text};
      before = p.x + w;
    } else {
      p.text = full;
      p.x = roomLeft;
      // The text's lines start after its lead where the room there holds
      // each of its words; else the lead and text wrap together from the start.
      const double leadWidth = t.lead.isEmpty() ? 0 : s.textWidth(t.lead);
      double widest = 0;
      if (leadWidth > 0)
        for (const QString& word : t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
          widest = std::max(widest, s.textWidth(word));
      if (leadWidth > 0 && roomRight - roomLeft - leadWidth >= widest) {
        p.indent = leadWidth;
        p.lines = s.wrapText(t.text, roomLeft + leadWidth, roomRight);
        if (!p.lines.isEmpty()) p.lines.front().prepend(t.lead);
      } else {
        p.lines = s.wrapText(full, roomLeft, roomRight);
      }
      // The next text starts after this one's ink, which a character wider
      // than the room carries past the room's edge.
      before = roomLeft;
      for (qsizetype j = 0; j < p.lines.size(); ++j)
        before = std::max(before, lineStart(p, j) + s.textWidth(withoutTrailingBlanks(p.lines[j])));
    }
  }
  return placed;
}

PlacedText placeText(const PrintSurface& s, const LineText& text) {
  return placeOnLine(s, {text}).front();
}

double rowHeight(const PrintSurface& s, const std::vector<PlacedText>& cells) {
  qsizetype lines = 0;
  for (const PlacedText& c : cells) lines = std::max(lines, c.lines.size());
  return static_cast<double>(lines) * s.textHeight(QString());
}

bool headingRepeats(double rowsTop, double foot, double aloneTop) {
  return foot - rowsTop >= (foot - aloneTop) / 2;
}

bool blockMovesOn(double y, double height, double first, double top, double nextTop, double foot,
                  double nextHeight) {
  if (y <= top) return false;
  if (nextHeight < 0) nextHeight = height;
  return y + first > foot || (y + height > foot && nextTop + nextHeight <= foot);
}

bool holdsOneLine(const PrintSurface& s, double y, double pageTop) {
  // Less than a line and a half is one line, whatever the rounding of the
  // engine's Y adds.
  return y > pageTop && y - pageTop < 1.5 * s.textHeight(QString());
}

bool rowMovesOn(const PrintSurface& s, double y, double height, double top, double nextTop,
                double foot, double nextHeight, double pageTop) {
  const double line = s.textHeight(QString());
  if (!blockMovesOn(y, height, line, top, nextTop, foot, nextHeight)) return false;
  // A row whose first line fits here moves only where it leaves more than
  // a single line on the page: under the lone last line of the row before,
  // it starts where it is.
  return y + line > foot || !holdsOneLine(s, y, pageTop < 0 ? top : std::min(top, pageTop));
}

namespace {
// Where the text after a line that `at` ends goes on: past the blanks a
// wrap drops, or past the one line break that ends a paragraph.
qsizetype pastBreak(const QString& text, qsizetype at) {
  while (at < text.size() && text.at(at) == QLatin1Char(' ')) ++at;
  if (at < text.size() && text.at(at) == QLatin1Char('\r')) ++at;
  if (at < text.size() && text.at(at) == QLatin1Char('\n')) ++at;
  return at;
}
}  // namespace

QString textAfter(const PlacedText& text, qsizetype printed) {
  if (printed <= 0) return text.text;
  if (printed >= text.lines.size()) return QString();
  // Each printed line is the next piece of the text, as its wrap cut it.
  qsizetype at = 0;
  for (qsizetype k = 0; k < printed; ++k) {
    if (k > 0) at = pastBreak(text.text, at);
    const QString ink = withoutTrailingBlanks(text.lines.at(k));
    const qsizetype found = text.text.indexOf(ink, at);
    // Lines that are not pieces of the text go on as they were printed.
    if (found < 0) return text.lines.mid(printed).join(QLatin1Char(' '));
    at = found + ink.size();
  }
  return text.text.mid(pastBreak(text.text, at));
}

double lineOnPage(const PrintSurface& s, double y, const QString& text) {
  return std::max(0.0, std::min(y, s.pageHeight() - s.textHeight(text)));
}

void printPlaced(PrintSurface& s, const PlacedText& text) {
  for (qsizetype k = 0; k < text.lines.size(); ++k) {
    s.setCurrentX(lineStart(text, k));
    s.printLine(text.lines.at(k));
  }
}

void printRow(PrintSurface& s, std::vector<PlacedText> cells, double foot, double top,
              const NextPlace& next) {
  const double lineHeight = s.textHeight(QString());
  const auto tallest = [&] {
    qsizetype lines = 0;
    for (const PlacedText& c : cells) lines = std::max(lines, c.lines.size());
    return lines;
  };
  double y = s.currentY();
  for (qsizetype total = tallest(); total > 0; total = tallest()) {
    // The lines that fit above the foot from here.
    qsizetype count = total;
    if (lineHeight > 0) {
      const double fit = std::floor((foot - y) / lineHeight + 1e-9);
      if (fit < 1 && y > top) {
        // Not one line left under what the page holds: the row goes on at
        // the next place whole.
        y = top = next(cells);
        continue;
      }
      // One line at least on a page that holds nothing else under its
      // heading, so a font taller than the page still ends.
      count =
          std::clamp<qsizetype>(fit > 0 ? static_cast<qsizetype>(std::min(fit, 1e9)) : 1, 1, count);
    }
    for (const PlacedText& c : cells)
      for (qsizetype k = 0; k < std::min(count, c.lines.size()); ++k) {
        s.setCurrentY(y + static_cast<double>(k) * lineHeight);
        s.setCurrentX(lineStart(c, k));
        s.printLine(c.lines.at(k));
      }
    // Under the lowest line printed here, whichever cell it was.
    s.setCurrentY(y + static_cast<double>(count) * lineHeight);
    if (count >= total) return;
    // What is left of each cell goes on where its next line would have
    // started.
    for (PlacedText& c : cells) {
      const qsizetype printed = std::min(count, c.lines.size());
      c.text = textAfter(c, printed);
      c.x = lineStart(c, printed);
      c.indent = 0;
      c.lines = c.lines.mid(printed);
    }
    y = top = next(cells);
  }
}

void printRow(PrintSurface& s, const std::vector<PlacedText>& cells, double foot, double top,
              const std::function<double()>& nextPage) {
  printRow(s, cells, foot, top, [&](std::vector<PlacedText>&) { return nextPage(); });
}

void placeRow(PrintSurface& s, const std::vector<PlacedText>& cells, double foot, double top,
              double nextTop, const NextPlace& next, double nextHeight, double pageTop) {
  std::vector<PlacedText> row = cells;
  if (rowMovesOn(s, s.currentY(), rowHeight(s, row), top, nextTop, foot, nextHeight, pageTop)) {
    top = next(row);
    s.setCurrentY(top);
  }
  printRow(s, std::move(row), foot, top, next);
}

void placeRow(PrintSurface& s, const std::vector<PlacedText>& cells, double foot, double top,
              double nextTop, const std::function<double()>& nextPage) {
  placeRow(s, cells, foot, top, nextTop, [&](std::vector<PlacedText>&) { return nextPage(); });
}

}  // namespace platform
