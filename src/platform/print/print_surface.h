#pragma once
// What a page engine asks of the print control. Every position and size is
// in twips; with the margins at 0, positions count from the paper's edges.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace platform {

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;

  // Documents. A fresh document (discard) also puts the drawing state back
  // to its defaults, so nothing of one document leaks into the next.
  virtual void setPreview(bool on) = 0;  // documents go to the preview
  virtual bool preview() const = 0;
  virtual void discardDocument() = 0;
  virtual void startDocument() = 0;
  virtual void newPage() = 0;
  virtual void endDocument() = 0;
  virtual int currentPage() const = 0;  // 1-based; 0 before a document starts
  virtual void setPreviewPage(int page) = 0;
  virtual int previewPage() const = 0;

  // The page.
  virtual double pageWidth() const = 0;
  virtual double pageHeight() const = 0;
  virtual int orientation() const = 0;  // 0 portrait, 1 landscape
  virtual void setOrientation(int orientation) = 0;
  virtual void setMarginLeft(double twips) = 0;
  virtual void setMarginRight(double twips) = 0;
  virtual void setMarginTop(double twips) = 0;
  virtual void setMarginBottom(double twips) = 0;
  virtual double marginLeft() const = 0;
  virtual double marginRight() const = 0;
  virtual double marginTop() const = 0;
  virtual double marginBottom() const = 0;
  // The four margins at 0: positions are then measured from the paper's edges.
  void zeroMargins() {
    setMarginLeft(0);
    setMarginRight(0);
    setMarginTop(0);
    setMarginBottom(0);
  }
  // Text wraps between left margin + left indent and page width - right
  // margin - right indent.
  virtual void setIndentLeft(double twips) = 0;
  virtual void setIndentRight(double twips) = 0;
  virtual double indentLeft() const = 0;
  virtual double indentRight() const = 0;

  // Font and colours; they apply to what is drawn next.
  virtual void setFontName(const QString& name) = 0;
  virtual void setFontSize(double points) = 0;
  virtual void setFontBold(bool on) = 0;
  virtual void setFontItalic(bool on) = 0;
  virtual void setFontUnderline(bool on) = 0;
  virtual void setFontStrikethru(bool on) = 0;
  virtual QString fontName() const = 0;
  virtual double fontSize() const = 0;
  virtual bool fontBold() const = 0;
  virtual bool fontItalic() const = 0;
  virtual bool fontUnderline() const = 0;
  virtual bool fontStrikethru() const = 0;
  virtual void setTextColor(int32_t bgr) = 0;
  virtual void setLineColor(int32_t bgr) = 0;
  virtual void setLineWidth(double twips) = 0;  // 15, or 30 for a heavier line
  virtual int32_t textColor() const = 0;
  virtual int32_t lineColor() const = 0;
  virtual double lineWidth() const = 0;

  // Where the next text output starts.
  virtual double currentX() const = 0;
  virtual double currentY() const = 0;
  virtual void setCurrentX(double twips) = 0;
  virtual void setCurrentY(double twips) = 0;

  // Measures in the current font: the widest line, and one line per line
  // break (an empty text is one line high).
  virtual double textWidth(const QString& text) const = 0;
  virtual double textHeight(const QString& text) const = 0;

  // Text output: every line at the current X (at least the left margin
  // plus left indent), the first at the current Y, the text wrapped between
  // words before the right margin and indent, so a text started in a column
  // stays in that column; a word longer than its room is cut where the room
  // ends; a line break starts a new line; an empty text is one empty line.
  // Afterwards Y is the top of the next line and X the left margin plus left
  // indent. A line that would cross the bottom margin goes to a new page.
  virtual void printText(const QString& text) = 0;
  // The same within a column that ends at `right`: the text wraps there, or
  // at the right margin and indent when they come first.
  virtual void printTextIn(const QString& text, double right) = 0;
  // How tall printTextIn would set the text from `x` (no page break counted).
  virtual double textHeightIn(const QString& text, double x, double right) const = 0;
  // The lines printTextIn would print for `text` from `x` (a surface that
  // does not wrap gives the text as one line).
  virtual QStringList wrapText(const QString& text, double x, double right) const {
    (void)x, (void)right;
    return {text};
  }
  // One line already laid out (by wrapText or the placement rule) at the
  // current X and Y, as printText leaves X and Y, with no wrap and no second
  // measure.
  virtual void printLine(const QString& line) { printText(line); }
  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
};

}  // namespace platform
