#pragma once
// The on-screen preview: one page of a document at a time, the whole page
// (normal) or the page's width filling the view (enlarged), with the
// margin guide lines on or off.
#include <QWidget>

#include "platform/print/print_document.h"

class QLabel;
class QScrollArea;
class QToolButton;

namespace platform {

class PrintPreview : public QWidget {
  Q_OBJECT
 public:
  enum Zoom { Normal = 3, Enlarged = 4 };

  explicit PrintPreview(QWidget* parent = nullptr);

  // Shows `doc` (which must outlive the preview or be replaced) at page `page`.
  void showDocument(const PrintDocument* doc, int page);
  const PrintDocument* document() const { return doc_; }
  int page() const { return page_; }  // 1-based; 0 when there is nothing to show
  void setPage(int page);
  int zoomMode() const { return zoom_; }
  void setZoomMode(int mode);
  bool guideLines() const { return guides_; }
  void setGuideLines(bool on);
  // The page's scale on screen, device pixels per twip.
  double pageScale() const;

 signals:
  void pageChanged(int page);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class PageView;
  void relayout();
  void updateNavigation();
  QRect focusMark() const;

  const PrintDocument* doc_ = nullptr;
  int page_ = 0;
  int zoom_ = Normal;
  bool guides_ = false;
  QScrollArea* scroll_ = nullptr;
  QWidget* view_ = nullptr;
  QToolButton* previous_ = nullptr;
  QToolButton* next_ = nullptr;
  QLabel* pageLabel_ = nullptr;
};

}  // namespace platform
