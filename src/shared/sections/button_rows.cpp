/*
 * Keeps one QToolButton for each action of the bar and sets them out in a grid of equal cells.
 * actionEvent creates, deletes, shows and hides the buttons; it, a resize and a new icon size all
 * end in placeButtons. heightForWidth and placeButtons share perRow and the same test for hidden
 * buttons, so the height asked for matches the rows laid out.
 */
#include "shared/sections/button_rows.h"

#include <QActionEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace sections {

ButtonRowsToolBar::ButtonRowsToolBar(QWidget* parent) : QToolBar(parent) {
  connect(this, &QToolBar::iconSizeChanged, this, [this](const QSize& size) {
    for (QToolButton* b : buttons_) b->setIconSize(size);
    updateGeometry();
    placeButtons();
  });
}

QToolButton* ButtonRowsToolBar::buttonFor(const QAction* action) const {
  for (QToolButton* b : buttons_)
    if (b->defaultAction() == action) return b;
  return nullptr;
}

void ButtonRowsToolBar::actionEvent(QActionEvent* event) {
  // The bar's own layout would show one row and an overflow button; the
  // buttons are this bar's, placed in rows.
  QAction* action = event->action();
  switch (event->type()) {
    case QEvent::ActionAdded: {
      auto* b = new QToolButton(this);
      b->setAutoRaise(true);
      b->setFocusPolicy(Qt::NoFocus);
      b->setIconSize(iconSize());
      b->setToolButtonStyle(toolButtonStyle());
      b->setDefaultAction(action);
      b->setVisible(action->isVisible());
      // The new button goes in front of the one for event->before(); with no such action, or none
      // found, it is appended.
      auto at = buttons_.end();
      if (QAction* before = event->before())
        at = std::find_if(buttons_.begin(), buttons_.end(),
                          [before](QToolButton* x) { return x->defaultAction() == before; });
      buttons_.insert(at, b);
      break;
    }
    case QEvent::ActionRemoved: {
      auto it = std::find_if(buttons_.begin(), buttons_.end(),
                             [action](QToolButton* x) { return x->defaultAction() == action; });
      if (it != buttons_.end()) {
        delete *it;
        buttons_.erase(it);
      }
      break;
    }
    case QEvent::ActionChanged:
      if (QToolButton* b = buttonFor(action)) b->setVisible(action->isVisible());
      break;
    default:
      break;
  }
  // updateGeometry lets the parent layout ask for the new height, but when the size stays the same
  // no resize follows, so the buttons are placed here too.
  updateGeometry();
  placeButtons();
}

void ButtonRowsToolBar::resizeEvent(QResizeEvent* event) {
  QToolBar::resizeEvent(event);
  placeButtons();
}

QSize ButtonRowsToolBar::buttonSize() const {
  QSize s(0, 0);
  // Hidden buttons count as well, so hiding one does not change the cell size.
  for (QToolButton* b : buttons_) s = s.expandedTo(b->sizeHint());
  if (s.isEmpty()) s = iconSize() + QSize(8, 8);
  return s;
}

int ButtonRowsToolBar::margin() const {
  return style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this) +
         style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this);
}

int ButtonRowsToolBar::spacing() const {
  return style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, this);
}

int ButtonRowsToolBar::perRow(int width) const {
  const int step = buttonSize().width() + spacing();
  // A row of n buttons has n - 1 gaps, so one spacing is added before dividing: width 100, margin
  // 2, buttons 20 wide and spacing 4 give 100 / 24 = 4 per row.
  return std::max(1, (width - 2 * margin() + spacing()) / std::max(1, step));
}

int ButtonRowsToolBar::visibleCount() const {
  // isHidden is asked because isVisible is false for every button while the bar itself is not
  // shown.
  return static_cast<int>(std::count_if(buttons_.begin(), buttons_.end(),
                                        [](QToolButton* b) { return !b->isHidden(); }));
}

int ButtonRowsToolBar::rowsAt(int width) const {
  const int n = visibleCount();
  const int per = perRow(width);
  // Rounds up: 10 buttons at 4 per row give 13 / 4 = 3 rows.
  return std::max(1, (n + per - 1) / per);
}

int ButtonRowsToolBar::heightForWidth(int width) const {
  const int rows = rowsAt(width);
  return rows * buttonSize().height() + (rows - 1) * spacing() + 2 * margin();
}

QSize ButtonRowsToolBar::sizeHint() const {
  const int n = std::max(1, visibleCount());
  const QSize b = buttonSize();
  return QSize(n * b.width() + (n - 1) * spacing() + 2 * margin(), b.height() + 2 * margin());
}

QSize ButtonRowsToolBar::minimumSizeHint() const {
  return buttonSize() + QSize(2 * margin(), 2 * margin());
}

void ButtonRowsToolBar::placeButtons() {
  const QSize b = buttonSize();
  const int per = perRow(width());
  int k = 0;
  for (QToolButton* button : buttons_) {
    if (button->isHidden()) continue;
    const int row = k / per, column = k % per;
    button->setGeometry(margin() + column * (b.width() + spacing()),
                        margin() + row * (b.height() + spacing()), b.width(), b.height());
    // Advances only for buttons not hidden, so a hidden one leaves no gap.
    ++k;
  }
}

}  // namespace sections
