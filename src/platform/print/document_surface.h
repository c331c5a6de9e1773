/*
 * Output calls add text and lines to the last page of a growing document, text at a pen position
 * kept in twips. The font, colour and margin setters affect later output only; what is recorded
 * keeps the font and colour it was drawn with. Text is fitted between the margins and indents by
 * wrapped(), then recorded by placeLine(), which moves the pen down and opens a new page at the
 * bottom margin.
 */
#pragma once
// The print surface that records what the engines draw into a PrintDocument,
// measuring with the Liberation stand-ins.
#include <QPageSize>
#include <QStringList>

#include <algorithm>
#include <functional>

#include "platform/print/print_document.h"
#include "platform/print/print_surface.h"

namespace platform {

struct PageSetup {
  QPageSize::PageSizeId paper = QPageSize::Letter;
  // With 1 the width and height change places: Letter, 12240 x 15840 twips, becomes 15840 x 12240.
  int orientation = 0;  // 0 portrait, 1 landscape
  bool operator==(const PageSetup&) const = default;
};

class DocumentSurface final : public PrintSurface {
 public:
  // Goes through discardDocument(), so the pen starts at the default margins, 1440 by 1440, and
  // not at 0, 0.
  DocumentSurface();

  const PrintDocument& document() const { return doc_; }
  const PageSetup& pageSetup() const { return setup_; }
  // Measuring and page breaks follow the new setup at once, while a document already started keeps
  // the page size startDocument() copied into it.
  void setPageSetup(const PageSetup& setup) { setup_ = setup; }
  // Runs when a document ends or is discarded, so a preview can follow.
  void setDocumentListener(std::function<void()> listener) { listener_ = std::move(listener); }

  void setPreview(bool on) override { preview_ = on; }
  bool preview() const override { return preview_; }
  // Puts margins, indents, font and colours back to their defaults too; startDocument() keeps them
  // and only empties the pages and moves the pen.
  void discardDocument() override;
  void startDocument() override;
  void newPage() override;
  void endDocument() override;
  int currentPage() const override { return doc_.pageCount(); }
  void setPreviewPage(int page) override { previewPage_ = page; }
  int previewPage() const override { return previewPage_; }

  double pageWidth() const override;
  double pageHeight() const override;
  int orientation() const override { return setup_.orientation; }
  void setOrientation(int orientation) override { setup_.orientation = orientation == 1 ? 1 : 0; }
  // Margin and indent setters leave the pen where it is. The next text still starts no further
  // left than the new left edge, but a new top margin counts only from the next page or document.
  void setMarginLeft(double t) override { state_.marginLeft = t; }
  void setMarginRight(double t) override { state_.marginRight = t; }
  void setMarginTop(double t) override { state_.marginTop = t; }
  void setMarginBottom(double t) override { state_.marginBottom = t; }
  double marginLeft() const override { return state_.marginLeft; }
  double marginRight() const override { return state_.marginRight; }
  double marginTop() const override { return state_.marginTop; }
  double marginBottom() const override { return state_.marginBottom; }
  void setIndentLeft(double t) override { state_.indentLeft = t; }
  void setIndentRight(double t) override { state_.indentRight = t; }
  double indentLeft() const override { return state_.indentLeft; }
  double indentRight() const override { return state_.indentRight; }

  void setFontName(const QString& name) override { state_.font.name = name; }
  void setFontSize(double points) override;
  void setFontBold(bool on) override { state_.font.bold = on; }
  void setFontItalic(bool on) override { state_.font.italic = on; }
  void setFontUnderline(bool on) override { state_.font.underline = on; }
  void setFontStrikethru(bool on) override { state_.font.strikethru = on; }
  QString fontName() const override { return state_.font.name; }
  double fontSize() const override { return state_.font.size; }
  bool fontBold() const override { return state_.font.bold; }
  bool fontItalic() const override { return state_.font.italic; }
  bool fontUnderline() const override { return state_.font.underline; }
  bool fontStrikethru() const override { return state_.font.strikethru; }
  void setTextColor(int32_t bgr) override { state_.textColor = bgr; }
  void setLineColor(int32_t bgr) override { state_.lineColor = bgr; }
  // Zero, a negative width or NaN gives the default of 15 twips.
  void setLineWidth(double t) override { state_.lineWidth = t > 0 ? t : 15; }
  int32_t textColor() const override { return state_.textColor; }
  int32_t lineColor() const override { return state_.lineColor; }
  double lineWidth() const override { return state_.lineWidth; }

  double currentX() const override { return x_; }
  double currentY() const override { return y_; }
  void setCurrentX(double t) override { x_ = t; }
  void setCurrentY(double t) override { y_ = t; }

  double textWidth(const QString& text) const override;
  double textHeight(const QString& text) const override;
  void printText(const QString& text) override;
  void printTextIn(const QString& text, double right) override;
  // Counts the lines after wrapping, where textHeight() counts only the line breaks already in the
  // text.
  double textHeightIn(const QString& text, double x, double right) const override;
  QStringList wrapText(const QString& text, double x, double right) const override {
    return wrapped(text, x, right);
  }
  // Records the text as one line, neither wrapped nor split, so it suits lines that wrapText() has
  // already cut.
  void printLine(const QString& line) override;
  void drawLine(double x1, double y1, double x2, double y2) override;

 private:
  // Everything a fresh document starts from.
  struct DrawingState {
    double marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;
    double indentLeft = 0, indentRight = 0;
    PrintFont font;
    int32_t textColor = 0, lineColor = 0;
    double lineWidth = 15;
  };
  void ensureDocument();
  double lineLeft() const { return state_.marginLeft + state_.indentLeft; }
  double lineRight() const;
  void placeLine(double x, const QString& text);
  // Where the lines of a text output stand and what each holds.
  double lineStart(double x) const { return std::max(x, lineLeft()); }
  // Stays at least one twip right of lineStart(), so the room is never zero or negative: a start
  // of 1440 with a right edge of 1000 gives 1441.
  double lineEnd(double x, double right) const;
  // Shared by printing, measuring and wrapText(), so a measured height matches the lines printed
  // with the same font and edges.
  QStringList wrapped(const QString& text, double x, double right) const;

  PageSetup setup_;
  DrawingState state_;
  PrintDocument doc_;
  bool preview_ = true;
  int previewPage_ = 1;
  double x_ = 0, y_ = 0;
  std::function<void()> listener_;
};

// Twips of a paper in an orientation: width first.
std::pair<double, double> pageSizeTwips(const PageSetup& setup);

}  // namespace platform
