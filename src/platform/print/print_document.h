#pragma once
// A laid-out document: pages of text runs and lines, every position and size
// in twips from the paper's top left corner. Engines build it through a
// PrintSurface; the renderer paints it on screen, paper, PDF or an image.
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

struct PrintFont {
  QString name = QStringLiteral("Times New Roman");  // the face as the engines name it
  double size = 12;                                  // points
  bool bold = false, italic = false, underline = false, strikethru = false;
  bool operator==(const PrintFont&) const = default;
};

// One line of text; y is the top of its line.
struct TextRun {
  double x = 0, y = 0;
  QString text;  // empty for an empty line, which takes its height all the same
  PrintFont font;
  int32_t color = 0;  // BGR
};

struct LineRun {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 15;
  int32_t color = 0;
};

struct PrintPage {
  std::vector<TextRun> texts;
  std::vector<LineRun> lines;
};

struct PrintDocument {
  double pageWidth = 0, pageHeight = 0;
  // The margins at the document's start, for the preview's guide lines.
  double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
  std::vector<PrintPage> pages;
  bool ended = false;

  int pageCount() const { return static_cast<int>(pages.size()); }
};

}  // namespace platform
