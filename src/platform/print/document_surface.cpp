#include "platform/print/document_surface.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "platform/print/print_fonts.h"

namespace platform {

std::pair<double, double> pageSizeTwips(const PageSetup& setup) {
  // From the paper's own definition, so Letter is exactly 12240 x 15840.
  const QPageSize paper(setup.paper);
  const QSizeF size = paper.definitionSize();
  double perUnit = 1440 / 25.4;
  switch (paper.definitionUnits()) {
    case QPageSize::Inch: perUnit = 1440; break;
    case QPageSize::Point: perUnit = 20; break;
    case QPageSize::Millimeter: break;
    default: perUnit = 0; break;
  }
  const QSizeF mm = paper.size(QPageSize::Millimeter);
  double w = perUnit > 0 ? size.width() * perUnit : mm.width() * 1440 / 25.4;
  double h = perUnit > 0 ? size.height() * perUnit : mm.height() * 1440 / 25.4;
  w = std::round(w);
  h = std::round(h);
  if (w <= 0 || h <= 0) w = 12240, h = 15840;  // Letter when the paper is unknown
  if (setup.orientation == 1) std::swap(w, h);
  return {w, h};
}

namespace {
QStringList paragraphs(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  return text.split(breaks);
}

bool hasLineBreak(const QString& s) {
  return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

QString trimmedRight(const QString& s) {
  int n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return s.left(n);
}

QString trimmedLeft(const QString& s) {
  int n = 0;
  while (n < s.size() && s.at(n) == QLatin1Char(' ')) ++n;
  return s.mid(n);
}
}  // namespace

DocumentSurface::DocumentSurface() { discardDocument(); }

double DocumentSurface::pageWidth() const { return pageSizeTwips(setup_).first; }
double DocumentSurface::pageHeight() const { return pageSizeTwips(setup_).second; }

double DocumentSurface::lineRight() const {
  return pageWidth() - state_.marginRight - state_.indentRight;
}

void DocumentSurface::setFontSize(double points) {
  // A size no printer could use is refused; the font stays as it was.
  if (std::isfinite(points) && points >= 1 && points <= 1000) state_.font.size = points;
}

void DocumentSurface::discardDocument() {
  doc_ = PrintDocument{};
  state_ = DrawingState{};
  x_ = lineLeft();
  y_ = state_.marginTop;
  if (listener_) listener_();
}

void DocumentSurface::startDocument() {
  doc_ = PrintDocument{};
  doc_.pageWidth = pageWidth();
  doc_.pageHeight = pageHeight();
  doc_.marginLeft = state_.marginLeft;
  doc_.marginTop = state_.marginTop;
  doc_.marginRight = state_.marginRight;
  doc_.marginBottom = state_.marginBottom;
  doc_.pages.emplace_back();
  x_ = lineLeft();
  y_ = state_.marginTop;
}

void DocumentSurface::ensureDocument() {
  if (doc_.pages.empty()) startDocument();
}

void DocumentSurface::newPage() {
  ensureDocument();
  doc_.pages.emplace_back();
  x_ = lineLeft();
  y_ = state_.marginTop;
}

void DocumentSurface::endDocument() {
  ensureDocument();
  doc_.ended = true;
  if (listener_) listener_();
}

double DocumentSurface::textWidth(const QString& text) const {
  if (!hasLineBreak(text)) return textWidthTwips(state_.font, text);
  double widest = 0;
  for (const QString& line : paragraphs(text))
    widest = std::max(widest, textWidthTwips(state_.font, line));
  return widest;
}

double DocumentSurface::textHeight(const QString& text) const {
  if (!hasLineBreak(text)) return lineHeightTwips(state_.font);
  return lineHeightTwips(state_.font) * paragraphs(text).size();
}

void DocumentSurface::placeLine(double x, const QString& text) {
  ensureDocument();
  const double height = lineHeightTwips(state_.font);
  // Nothing is drawn across the bottom margin: the line goes to a new page.
  // A line taller than the page itself stays where it is.
  if (y_ + height > pageHeight() - state_.marginBottom && y_ > state_.marginTop) newPage();
  doc_.pages.back().texts.push_back({x, y_, text, state_.font, state_.textColor});
  y_ += height;
}

double DocumentSurface::lineEnd(double x, double right) const {
  return std::max(std::min(right, lineRight()), lineStart(x) + 1);
}

QStringList DocumentSurface::wrapped(const QString& text, double x, double right) const {
  // Every line of the text has the room its first line has: a text started
  // in a column wraps within that column, never back at the page's left.
  const double room = lineEnd(x, right) - lineStart(x);
  const auto width = [this](const QString& s) { return textWidthTwips(state_.font, s); };
  QStringList lines;
  for (const QString& paragraph : hasLineBreak(text) ? paragraphs(text) : QStringList{text}) {
    QString rest = paragraph;
    for (;;) {
      if (width(trimmedRight(rest)) <= room) {
        lines << rest;
        break;
      }
      // The last blank before which the line still fits.
      int cut = -1;
      for (int i = rest.lastIndexOf(QLatin1Char(' ')); i > 0;
           i = rest.lastIndexOf(QLatin1Char(' '), i - 1)) {
        const QString head = trimmedRight(rest.left(i));
        if (!head.isEmpty() && width(head) <= room) {
          cut = i;
          break;
        }
      }
      int n = cut;
      if (cut > 0) {
        lines << trimmedRight(rest.left(cut));
      } else {
        // A word longer than the room is cut where the room ends.
        n = 1;
        while (n < rest.size() && width(rest.left(n + 1)) <= room) ++n;
        lines << rest.left(n);
      }
      rest = trimmedLeft(rest.mid(n));
      if (rest.isEmpty()) break;
    }
  }
  return lines;
}

void DocumentSurface::printText(const QString& text) { printTextIn(text, lineRight()); }

void DocumentSurface::printTextIn(const QString& text, double right) {
  // The text stays between the margins and indents even when X stands
  // left of them (an indent set after the last output).
  const double x = lineStart(x_);
  for (const QString& line : wrapped(text, x_, right)) placeLine(x, line);
  x_ = lineLeft();
}

void DocumentSurface::printLine(const QString& line) {
  placeLine(lineStart(x_), line);
  x_ = lineLeft();
}

double DocumentSurface::textHeightIn(const QString& text, double x, double right) const {
  return lineHeightTwips(state_.font) * wrapped(text, x, right).size();
}

void DocumentSurface::drawLine(double x1, double y1, double x2, double y2) {
  ensureDocument();
  doc_.pages.back().lines.push_back({x1, y1, x2, y2, state_.lineWidth, state_.lineColor});
}

}  // namespace platform
