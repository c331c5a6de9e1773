#pragma once
// Where the texts of a page engine stand, one rule for every printout.
//
// A text is printed whole at the place its layout gives whenever, printed
// there whole, it overlaps no other text of its line, crosses no line the
// page draws and stays inside the page. Only a text that would do one of
// these is changed, by the least that clears it: it moves within its room;
// when it is still wider, a value wraps there and a head is cut at its last
// whole character that fits (at least one character is printed). A text's
// room is the gap between the lines that bound it (a column's separators,
// the frame) as the engine gives them; its neighbours on the line narrow it,
// so where no line is drawn the room reaches to the next text on the line or
// the page's edge. Widths are advance widths in the surface's current font
// (trailing blanks are no ink); nothing is taken off for blanks or the pen.
// Each text is measured once, and only a text that does not fit is wrapped.
//
// A head cut to its room keeps the anchor its layout gives it: it is cut to
// the room at its start, around its centre or up to its end, never moved off
// it.
//
// Rows: a row whose first line does not fit above the foot moves to the next
// page; a row that fits an empty page but not what is left of this one moves
// whole (rowMovesOn); a row taller than a whole page starts where it is, and
// printRow goes on with it on the next page in the row's own columns, every
// cell from the top of the list area there. A page's heading is repeated only
// where it leaves at least half the page for rows (headingRepeats); where it
// would take more, it prints whole once and the pages after it carry full
// pages of rows.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {

class PrintSurface;

// Where a text stands on its X: starting there, centred on it or ending there.
enum class Anchor { Start, Centre, End };

// A text as the layout places it on a line.
struct LineText {
  QString text;
  double x = 0;  // where the layout puts it, by its anchor
  Anchor anchor = Anchor::Start;
  // The lines or edges it keeps between; the page's edges bound it anyway.
  double left = 0, right = 0;
  bool head = false;  // a head is cut to its room, a value wraps in it
  // Printed before the text on its first line, as part of it (a check box,
  // a leading blank): where the text wraps, its lines start where its first
  // line's text does, after the lead, wherever the room after the lead holds
  // each word of the text; where it does not, they wrap together.
  QString lead = QString();
};

// A text as it is printed.
struct PlacedText {
  QString text;       // whole, or a head cut to its room
  double x = 0;       // where its lines start
  double right = 0;   // where its lines wrap
  QStringList lines;  // what each printed line holds; one line for a text that fits
  double indent = 0;  // how far right of x the lines after the first start
};

// Places the texts of one line, given in any order; on the line they stand in
// the order of their rooms' left ends, and of their starts within one room.
// A text is narrowed by its neighbours as placed: one
// that has to move left, pushed by the page's edge or its line, takes room
// from the texts before it, never the other way round. The result is in the
// order given.
std::vector<PlacedText> placeOnLine(const PrintSurface& s, const std::vector<LineText>& texts);
// A text alone on its line.
PlacedText placeText(const PrintSurface& s, const LineText& text);

// How tall the texts of a row stand side by side: their tallest, in lines of
// the current font.
double rowHeight(const PrintSurface& s, const std::vector<PlacedText>& cells);

// Where the lines of a placed text start: the first at x, the others at x
// plus the indent.
inline double lineStart(const PlacedText& text, qsizetype line) {
  return line == 0 ? text.x : text.x + text.indent;
}

// Whether a page's heading is printed again on the pages after the first:
// only where, with the rows beginning at `rowsTop` under it and ending at
// `foot`, it leaves at least half the page for them, half of what a page of
// rows alone holds from `aloneTop`.
bool headingRepeats(double rowsTop, double foot, double aloneTop);

// Whether a row of `height` that would start at `y` goes to the next column
// or page instead: when its first line does not fit above the foot, or when
// it does not fit on what is left but fits whole where the rows of the next
// begin (`nextTop`). A row at the top of its page (`top`) stays, and so does
// a row taller than a whole page: it starts where it is.
bool rowMovesOn(const PrintSurface& s, double y, double height, double top, double nextTop,
                double foot);

// Where a line of `text` in the current font that the layout puts at `y`
// stands: there, or moved up by the least that keeps it on the paper.
double lineOnPage(const PrintSurface& s, double y, const QString& text);

// Prints one placed text from the current Y; afterwards the current Y is
// under its last line.
void printPlaced(PrintSurface& s, const PlacedText& text);

// Prints the texts of a row side by side from the current Y, each in its own
// column. `top` is where the rows of the current page begin, under its
// heading. A line that would reach below `foot` goes to the next page:
// `nextPage` ends this page (the current Y then stands under the lowest line
// printed on it, for its frame and column lines), begins the next with its
// heading and returns the Y where the rows begin there; every text of the row
// goes on from that Y.
// A row whose first line does not fit above the foot starts on the next page
// whole. Only a
// page that holds nothing under its heading takes a line that does not fit,
// one at most, so a font taller than the page still ends; the surface never
// breaks a page inside a row. Afterwards the current Y is under the row's
// tallest text.
void printRow(PrintSurface& s, const std::vector<PlacedText>& cells, double foot, double top,
              const std::function<double()>& nextPage);

}  // namespace platform
