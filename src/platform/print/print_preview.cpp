/*
 * Shows one page of a borrowed document in a scroll area, scaled to the whole page or to its
 * width. The public setters change the shared state (document, page, zoom, guides), and the inner
 * view reads it back through its owner at each paint, so it holds no copy that could go stale.
 * Both relayout and the painting take their scale from pageScale; if one used another scale, the
 * paper would no longer fit the view. Page numbers are 1-based here and become 0-based only in the
 * call to paintPage.
 */
#include "platform/print/print_preview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

#include "platform/print/print_renderer.h"

namespace platform {

namespace {
constexpr int kPad = 12;  // grey border around the page, pixels
}

// The scrolled canvas. As a friend of PrintPreview it reads the private state directly, so a
// change of page or guides needs only an update() of this widget, while a change of scale also
// needs relayout().
class PageView : public QWidget {
 public:
  explicit PageView(PrintPreview* owner) : QWidget(nullptr), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    const PrintDocument* doc = owner_->doc_;
    // With no document or no valid page, only the grey ground is left.
    if (!doc || owner_->page_ < 1 || owner_->page_ > doc->pageCount()) return;
    const double scale = owner_->pageScale();
    const QRectF paper(kPad, kPad, doc->pageWidth * scale, doc->pageHeight * scale);
    // The shadow goes first, so the paper covers all of it but a 3 pixel strip at the right and
    // bottom. The 4 spare pixels that relayout adds make room for that strip.
    painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
    paintPage(painter, *doc, owner_->page_ - 1, paper);
    if (owner_->guides_) {
      QPen pen(QColor(0, 0, 255));
      pen.setStyle(Qt::DotLine);
      // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
      pen.setWidth(0);
      painter.setPen(pen);
      // Margins are twips and the paper is already in pixels, so each margin is scaled before use:
      // 1440 twips at 1/15 is 96 pixels in from the edge.
      const double left = paper.left() + doc->marginLeft * scale;
      const double right = paper.right() - doc->marginRight * scale;
      const double top = paper.top() + doc->marginTop * scale;
      const double bottom = paper.bottom() - doc->marginBottom * scale;
      painter.drawLine(QPointF(left, paper.top()), QPointF(left, paper.bottom()));
      painter.drawLine(QPointF(right, paper.top()), QPointF(right, paper.bottom()));
      painter.drawLine(QPointF(paper.left(), top), QPointF(paper.right(), top));
      painter.drawLine(QPointF(paper.left(), bottom), QPointF(paper.right(), bottom));
    }
  }

 private:
  PrintPreview* owner_;
};

PrintPreview::PrintPreview(QWidget* parent) : QWidget(parent) {
  // One Tab stop, which shows its focus: the page keys turn the pages and
  // the arrows move the page in view. Its parts take the mouse only.
  setFocusPolicy(Qt::StrongFocus);
  auto* nav = new QHBoxLayout;
  nav->setContentsMargins(2, 2, 2, 2);
  previous_ = new QToolButton(this);
  previous_->setArrowType(Qt::LeftArrow);
  previous_->setAccessibleName(QStringLiteral("Previous page"));
  next_ = new QToolButton(this);
  next_->setArrowType(Qt::RightArrow);
  next_->setAccessibleName(QStringLiteral("Next page"));
  pageLabel_ = new QLabel(this);
  nav->addWidget(previous_);
  nav->addWidget(pageLabel_);
  nav->addWidget(next_);
  nav->addStretch();
  scroll_ = new QScrollArea(this);
  // relayout sets the view's size. If the scroll area resized the view itself, the two would
  // compete over it.
  scroll_->setWidgetResizable(false);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  for (QWidget* part : std::initializer_list<QWidget*>{previous_, next_, scroll_})
    part->setFocusPolicy(Qt::NoFocus);
  view_ = new PageView(this);
  // The view is created without a parent; setWidget hands its ownership to the scroll area.
  scroll_->setWidget(view_);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addLayout(nav);
  box->addWidget(scroll_, 1);
  connect(previous_, &QToolButton::clicked, this, [this] { setPage(page_ - 1); });
  connect(next_, &QToolButton::clicked, this, [this] { setPage(page_ + 1); });
  updateNavigation();
}

void PrintPreview::showDocument(const PrintDocument* doc, int page) {
  doc_ = doc;
  const int count = doc_ ? doc_->pageCount() : 0;
  // Page 9 of a 4-page document becomes 4 and page 0 becomes 1, while an empty document gives 0.
  // Unlike setPage, this path emits no pageChanged.
  page_ = count == 0 ? 0 : std::clamp(page, 1, count);
  relayout();
  updateNavigation();
  view_->update();
}

void PrintPreview::setPage(int page) {
  const int count = doc_ ? doc_->pageCount() : 0;
  // This must come before the clamp, which is undefined when its upper bound (0) is below its
  // lower bound (1).
  if (count == 0) return;
  page = std::clamp(page, 1, count);
  // Turning past either end clamps back to the current page and stops here, so the scroll position
  // stays and no signal goes out.
  if (page == page_) return;
  page_ = page;
  updateNavigation();
  scroll_->verticalScrollBar()->setValue(0);
  view_->update();
  emit pageChanged(page_);
}

void PrintPreview::setZoomMode(int mode) {
  // Any value other than Enlarged counts as Normal.
  zoom_ = mode == Enlarged ? Enlarged : Normal;
  relayout();
  view_->update();
}

void PrintPreview::setGuideLines(bool on) {
  guides_ = on;
  view_->update();  // a repaint of what is there; the document is not drawn again
}

double PrintPreview::pageScale() const {
  if (!doc_ || doc_->pageWidth <= 0 || doc_->pageHeight <= 0) return 1.0 / 15;
  // The maximum viewport size ignores the scroll bars, so a bar that appears doesn't change the
  // scale. The 28 pixels taken off are those relayout adds back. With 800 x 600 left for a page of
  // 12000 x 16000 twips, the width gives 0.0667 and the height 0.0375: Normal takes the smaller,
  // Enlarged the width.
  const QSize room = scroll_->maximumViewportSize() - QSize(2 * kPad + 4, 2 * kPad + 4);
  // At least one pixel of room keeps the scale above zero in a tiny window.
  const double byWidth = std::max(1, room.width()) / doc_->pageWidth;
  const double byHeight = std::max(1, room.height()) / doc_->pageHeight;
  return zoom_ == Enlarged ? byWidth : std::min(byWidth, byHeight);
}

void PrintPreview::relayout() {
  if (!doc_ || doc_->pageCount() == 0) {
    // Filling the viewport lets the view's grey cover it when there is no page.
    view_->resize(scroll_->maximumViewportSize());
    return;
  }
  const double scale = pageScale();
  view_->resize(qRound(doc_->pageWidth * scale) + 2 * kPad + 4,
                qRound(doc_->pageHeight * scale) + 2 * kPad + 4);
}

void PrintPreview::updateNavigation() {
  const int count = doc_ ? doc_->pageCount() : 0;
  pageLabel_->setText(count == 0 ? QString() : QStringLiteral("Page %1 of %2").arg(page_).arg(count));
  // With nothing to show, page and count are both 0, so both buttons are disabled.
  previous_->setEnabled(page_ > 1);
  next_->setEnabled(page_ < count);
}

void PrintPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void PrintPreview::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp: setPage(page_ - 1); break;
    case Qt::Key_PageDown: setPage(page_ + 1); break;
    case Qt::Key_Home: setPage(1); break;
    // Without a document this passes 0, and setPage returns before using it.
    case Qt::Key_End: setPage(doc_ ? doc_->pageCount() : 0); break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
      QScrollBar* bar = vertical ? scroll_->verticalScrollBar() : scroll_->horizontalScrollBar();
      const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
      bar->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                              : QAbstractSlider::SliderSingleStepAdd);
      break;
    }
    // The base class ignores keys it doesn't use, so they can travel on to the parent widget.
    default: QWidget::keyPressEvent(event); return;
  }
}

// The focus shows as a frame round the page row, above the page.
QRect PrintPreview::focusMark() const {
  // The layout has no spacing, so the scroll area's top is also the height of the page row.
  return QRect(0, 0, width(), scroll_->y()).adjusted(0, 0, -1, -1);
}

void PrintPreview::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  // The pen is 2 pixels wide and centred on the outline; moving the top left corner in by one
  // keeps its outer half inside the widget.
  painter.drawRect(focusMark().adjusted(1, 1, 0, 0));
}

void PrintPreview::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update(focusMark());
}

void PrintPreview::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update(focusMark());
}

}  // namespace platform
