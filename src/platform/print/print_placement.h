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
// whole (rowMovesOn), unless that move would leave the page holding a single
// line, the last line of the row before: then it starts where it is and goes
// on at the next place; a row taller than a whole page starts where it is, and
// printRow goes on with it at the next place: the next page, in the row's own
// columns, every cell from the top of the list area there, or the next column
// of a page that has two. Every engine places its rows through placeRow. A
// page's heading is repeated only where it leaves at least half the page for
// rows (headingRepeats); where it would take more, it prints whole once and
// the pages after it carry full pages of rows. A heading is placed by its
// engine as one block, line by line through placeRow, its empty lines
// included, never broken by the surface: where it does not fit it goes on
// through the engine's own page break, each of its texts kept whole, and its
// titles stand with the first line of the rows they head (blockMovesOn).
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

// Whether a block of `height` that would start at `y`, whose first `first`
// must stand together on one page, goes to the next column or page instead:
// when that first part does not fit above the foot, or when the block does
// not fit on what is left but fits whole where the rows of the next begin
// (`nextTop`), as tall as it stands there (`nextHeight`; where it is not
// given, as tall as here). A block at the top of its page (`top`) stays, and
// so does one taller than a whole page: it starts where it is.
bool blockMovesOn(double y, double height, double first, double top, double nextTop, double foot,
                  double nextHeight = -1);

// Whether a page whose rows begin at `pageTop` holds a single line above
// `y`: what starts at `y` and moves on would leave that line alone there.
bool holdsOneLine(const PrintSurface& s, double y, double pageTop);

// The same for a row, whose first line must stand whole above the foot; a
// row whose first line fits here stays where its move would leave the page
// holding a single line above it, counted from where the page's rows begin:
// `pageTop`, where the page holds rows above the block that begins at `top`,
// else `top`.
bool rowMovesOn(const PrintSurface& s, double y, double height, double top, double nextTop,
                double foot, double nextHeight = -1, double pageTop = -1);

// What is left of a placed text once its first `printed` lines are printed:
// its text from where line `printed` begins.
QString textAfter(const PlacedText& text, qsizetype printed);

// Where a row goes on: ends the page or column (the current Y then stands
// under the lowest line printed there, for its frame and column lines),
// begins the next with its heading and returns the Y where the rows begin
// there. `rest` holds what is left of each cell of the row, its lines and
// text from where the row goes on, each starting where its next line would
// have; an engine whose next place lies in other columns places them anew.
using NextPlace = std::function<double(std::vector<PlacedText>& rest)>;

// Where a line of `text` in the current font that the layout puts at `y`
// stands: there, or moved up by the least that keeps it on the paper.
double lineOnPage(const PrintSurface& s, double y, const QString& text);

// Prints one placed text from the current Y; afterwards the current Y is
// under its last line.
void printPlaced(PrintSurface& s, const PlacedText& text);

// Prints the texts of a row side by side from the current Y, each in its own
// column. `top` is where the rows of the current page begin, under its
// heading. A line that would reach below `foot` goes to the next place
// (`next`), and every text of the row goes on from the Y it returns; a
// `nextPage` that takes no rest goes on in the same columns. A row whose
// first line does not fit above the foot starts at the next place whole.
// Only a page that holds nothing under its heading takes a line that does
// not fit, one at most, so a font taller than the page still ends; the
// surface never breaks a page inside a row. Afterwards the current Y is
// under the row's tallest text.
void printRow(PrintSurface& s, std::vector<PlacedText> cells, double foot, double top,
              const NextPlace& next);
void printRow(PrintSurface& s, const std::vector<PlacedText>& cells, double foot, double top,
              const std::function<double()>& nextPage);

// A row, or a line of a heading, placed by the one rule: where rowMovesOn
// says so it first goes to the next place (`next`, given the whole row),
// then printRow prints it from there, going on at the next place where it
// runs past the foot. `nextTop` is where the rows of the next place begin,
// and `nextHeight` how tall the row stands there, where its columns there
// are not as wide as here; `pageTop` where the page's rows begin, where it
// holds rows above `top` (see rowMovesOn).
void placeRow(PrintSurface& s, const std::vector<PlacedText>& cells, double foot, double top,
              double nextTop, const NextPlace& next, double nextHeight = -1, double pageTop = -1);
void placeRow(PrintSurface& s, const std::vector<PlacedText>& cells, double foot, double top,
              double nextTop, const std::function<double()>& nextPage);

}  // namespace platform
