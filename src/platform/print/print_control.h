#pragma once
// The print control of every print panel: the surface the page engines draw
// on, the preview that shows the document, and the three actions on the
// document in view (page set-up, print, copy the current page).
#include <QWidget>

#include "platform/print/document_surface.h"
#include "platform/print/print_preview.h"

namespace platform {

class PrintControl : public QWidget {
  Q_OBJECT
 public:
  // The action numbers the panels use.
  enum Action { CopyPage = 10, PrintDoc = 12, PageSetupDialog = 14 };

  explicit PrintControl(QWidget* parent = nullptr);

  PrintSurface& surface() { return surface_; }
  const DocumentSurface& documentSurface() const { return surface_; }
  const PrintDocument& document() const { return surface_.document(); }
  PrintPreview* previewWidget() const { return preview_; }

  // Runs one of the three actions by its number; others are ignored.
  void action(int code);
  // The page set-up dialog; true when the user confirmed it.
  bool runPageSetup();
  // The system print dialog, or a PDF file when no printer is installed;
  // true when the document went out.
  bool printDocument();
  // The page in view as a picture on the clipboard; false with no page.
  bool copyCurrentPage();

  int zoomMode() const { return preview_->zoomMode(); }  // 3 normal, 4 enlarged
  void setZoomMode(int mode) { preview_->setZoomMode(mode); }
  int guideLines() const { return preview_->guideLines() ? 1 : 0; }
  void setGuideLines(int shown) { preview_->setGuideLines(shown != 0); }

 private:
  DocumentSurface surface_;
  PrintPreview* preview_ = nullptr;
};

}  // namespace platform
