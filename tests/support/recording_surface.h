/*
 * Stands in for a printer in layout tests: measures follow from the font size alone, and drawing
 * becomes strings in ops that a test can compare exactly. Layout code sets the cursor and font
 * size; printText logs both with the text and then moves the cursor on. Margins, indents, colours,
 * text styles and orientation are accepted and dropped, their getters giving fixed values, so they
 * leave no trace in ops.
 */
#pragma once
// A print control with fixed metrics for page layout tests, recording what
// is drawn as text lines.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/print/print_surface.h"

namespace testing_support {

// A page 12000 twips wide and `height` high; every character 10 twips a
// point wide, every line 20 twips a point high.
class RecordingSurface final : public platform::PrintSurface {
 public:
  std::vector<std::string> ops;
  int pages = 0;
  // A test may lower this to make pages fill sooner; with both vertical margins at 0, the whole
  // height counts as room.
  double height = 15000;

  void setPreview(bool) override {}
  bool preview() const override { return true; }
  // The cursor and font outlive a discard, so a second layout starts from whatever the first one
  // left.
  void discardDocument() override { ops.clear(); pages = 0; }
  void startDocument() override { pages = 1; }
  // The cursor stays where it was, so the caller has to set Y itself before printing at the top of
  // the new page.
  void newPage() override {
    ++pages;
    ops.push_back("page");
  }
  void endDocument() override { ops.push_back("end"); }
  int currentPage() const override { return pages; }
  void setPreviewPage(int) override {}
  int previewPage() const override { return 1; }
  double pageWidth() const override { return 12000; }
  double pageHeight() const override { return height; }
  int orientation() const override { return 0; }
  void setOrientation(int) override {}
  void setMarginLeft(double) override {}
  void setMarginRight(double) override {}
  void setMarginTop(double) override {}
  void setMarginBottom(double) override {}
  double marginLeft() const override { return 0; }
  double marginRight() const override { return 0; }
  double marginTop() const override { return 0; }
  double marginBottom() const override { return 0; }
  void setIndentLeft(double) override {}
  void setIndentRight(double) override {}
  double indentLeft() const override { return 0; }
  double indentRight() const override { return 0; }
  void setFontName(const QString& n) override { name_ = n; }
  void setFontSize(double p) override { size_ = p; }
  void setFontBold(bool) override {}
  void setFontItalic(bool) override {}
  void setFontUnderline(bool) override {}
  void setFontStrikethru(bool) override {}
  QString fontName() const override { return name_; }
  double fontSize() const override { return size_; }
  bool fontBold() const override { return false; }
  bool fontItalic() const override { return false; }
  bool fontUnderline() const override { return false; }
  bool fontStrikethru() const override { return false; }
  void setTextColor(int32_t) override {}
  void setLineColor(int32_t) override {}
  void setLineWidth(double) override {}
  int32_t textColor() const override { return 0; }
  int32_t lineColor() const override { return 0; }
  double lineWidth() const override { return 15; }
  double currentX() const override { return x_; }
  double currentY() const override { return y_; }
  void setCurrentX(double t) override { x_ = t; }
  void setCurrentY(double t) override { y_ = t; }
  // Five characters at size 10 measure 5 * 10 * 10 = 500 twips.
  double textWidth(const QString& t) const override { return t.size() * size_ * 10; }
  double textHeight(const QString&) const override { return size_ * 20; }
  // Empty text logs nothing yet still moves down a line. Positions are cut to whole twips in the
  // log only: "Total" at 300.7, 400 in size 10 logs "text 300 400 10 Total" and leaves the cursor
  // at 0, 600.
  void printText(const QString& t) override {
    if (!t.isEmpty())
      ops.push_back("text " + std::to_string(int(x_)) + " " + std::to_string(int(y_)) + " " +
                    std::to_string(int(size_)) + " " + t.toStdString());
    y_ += size_ * 20;
    x_ = 0;
  }
  // No wrap: every text is one line, whatever its room.
  void printTextIn(const QString& t, double) override { printText(t); }
  // Must stay one line high to agree with printTextIn, which never wraps.
  double textHeightIn(const QString&, double, double) const override { return size_ * 20; }
  void drawLine(double x1, double y1, double x2, double y2) override {
    ops.push_back("line " + std::to_string(int(x1)) + " " + std::to_string(int(y1)) + " " +
                  std::to_string(int(x2)) + " " + std::to_string(int(y2)));
  }

 private:
  QString name_;
  double size_ = 10;
  double x_ = 0, y_ = 0;
};

}  // namespace testing_support
