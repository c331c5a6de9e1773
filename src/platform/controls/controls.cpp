#include "platform/controls/controls.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

#include "platform/codec.h"
#include "platform/contrast.h"
#include "platform/controls/controls_accessible.h"
#include "platform/text_rules.h"

namespace platform {

CaptionPanel::CaptionPanel(QWidget* parent, const QString& caption, Place place)
    : QFrame(parent), place_(place) {
  installControlAccessibility();
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(2);
  setAutoFillBackground(true);
  setCaption(caption);
}

void CaptionPanel::setCaption(const QString& caption) {
  caption_ = caption;
  update();
  // A screen reader reads the caption as the panel's name (a panel without
  // one keeps the name its window gave it) and hears each change.
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void CaptionPanel::setCaptionAlignment(Qt::Alignment a) {
  align_ = a;
  update();
}

CaptionPanel::DrawnCaption CaptionPanel::drawnCaption() const {
  DrawnCaption d;
  d.text = caption_;
  // A caption that ends in a carriage return keeps its line above the controls.
  while (d.text.endsWith(QLatin1Char('\r'))) d.text.chop(1);
  d.text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  d.area = contentsRect().adjusted(4, 3, -4, -3);
  const Qt::Alignment v = place_ == Place::Top ? Qt::AlignTop : Qt::AlignVCenter;
  d.flags = static_cast<int>(align_ | v) | Qt::TextWordWrap;
  return d;
}

void CaptionPanel::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (caption_.isEmpty()) return;
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const DrawnCaption d = drawnCaption();
  p.drawText(d.area, d.flags, d.text);
}

namespace {

// The second click of a double click whose first click chose an item: it is
// held from whatever lies under it, since closing the list may have
// uncovered another control there. It is known as the desktop knows a
// double click, by the time and distance from the first press; the first
// press that is not part of it ends the watch.
class SecondClickSink : public QObject {
 public:
  SecondClickSink(QObject* owner, quint64 pressTime, QPointF pressAt)
      : QObject(owner), pressTime_(pressTime), pressAt_(pressAt) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    const auto type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
      return false;
    if (done_) return false;
    const auto* m = static_cast<const QMouseEvent*>(e);
    if (type == QEvent::MouseButtonPress && !holding_) {
      const QStyleHints* hints = QGuiApplication::styleHints();
      const QPointF d = m->globalPosition() - pressAt_;
      const int near = hints->mouseDoubleClickDistance();
      holding_ = m->button() == Qt::LeftButton &&
                 m->timestamp() - pressTime_ < static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
                 std::abs(d.x()) <= near && std::abs(d.y()) <= near;
      if (!holding_) {
        finish();
        return false;
      }
    }
    // Before the second press, the first click's own events pass.
    if (!holding_) return false;
    // Held where the window system hands it in, it reaches no control; its
    // release ends the watch.
    if (type == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) finish();
    return true;
  }

 private:
  void finish() {
    done_ = true;
    deleteLater();
  }

  quint64 pressTime_;
  QPointF pressAt_;
  bool holding_ = false;
  bool done_ = false;
};

}  // namespace

SimpleCombo::SimpleCombo(QWidget* parent) : QFrame(parent) {
  installControlAccessibility();
  line_ = new QLineEdit(this);
  list_ = new QListWidget(this);
  list_->setUniformItemSizes(true);
  line_->installEventFilter(this);
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // A second click within the double-click time chooses nothing more.
    new SecondClickSink(this, pressTime_, pressAt_);
    choose(item);
  });
}

void SimpleCombo::choose(QListWidgetItem* item) {
  setText(item->text());
  emit Click();
}

bool SimpleCombo::listShown() const { return open_ && list_->isVisibleTo(this); }

void SimpleCombo::toggleList() {
  if (listShown()) return closeList();
  emit DropDown();
  if (!open_) setOpen(true);
}

void SimpleCombo::closeList() {
  line_->setFocus(Qt::OtherFocusReason);
  setOpen(false);
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* e) {
  if (watched == list_->viewport() && e->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<const QMouseEvent*>(e);
    pressTime_ = m->timestamp();
    pressAt_ = m->globalPosition();
    return false;
  }
  if (watched != line_ && watched != list_) return false;
  if (e->type() == QEvent::ShortcutOverride) {
    // Esc closes an open list before the window takes it for its own.
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier && listShown()) {
      k->accept();
      return true;
    }
    return false;
  }
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  return watched == line_ ? lineKey(k) : listKey(k);
}

bool opensOrClosesList(const QKeyEvent* k) {
  const auto mods = k->modifiers() & ~Qt::KeypadModifier;
  if (k->key() == Qt::Key_F4) return mods == Qt::NoModifier;
  return (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && mods == Qt::AltModifier;
}

namespace {
bool plain(const QKeyEvent* k) { return (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }
bool isEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
}  // namespace

bool SimpleCombo::lineKey(QKeyEvent* k) {
  if (opensOrClosesList(k)) {
    if (k->key() == Qt::Key_Up && !listShown()) return true;  // Alt+Up only closes
    toggleList();
    return true;
  }
  if (!listShown() || !plain(k)) return false;
  if (k->key() == Qt::Key_Escape) {
    closeList();
    return true;
  }
  if (isEnter(k)) {
    if (auto* item = list_->currentItem()) choose(item);
    return true;
  }
  if ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && list_->count() > 0) {
    // Into the list, one step from the highlighted item (the first when
    // none is), where a screen reader follows the highlight item by item.
    const int now = list_->currentRow();
    const int step = k->key() == Qt::Key_Down ? 1 : -1;
    const int row = now < 0 ? 0 : std::clamp(now + step, 0, list_->count() - 1);
    list_->setFocus(Qt::OtherFocusReason);
    list_->setCurrentRow(row);
    return true;
  }
  return false;
}

bool SimpleCombo::listKey(QKeyEvent* k) {
  if (opensOrClosesList(k) || (plain(k) && k->key() == Qt::Key_Escape)) {
    closeList();
    return true;
  }
  if (plain(k) && isEnter(k)) {
    if (auto* item = list_->currentItem()) choose(item);
    return true;
  }
  return false;
}

namespace {

class DropDownKeys : public QObject {
 public:
  DropDownKeys(QWidget* box, QWidget* chooser, std::function<void()> open,
               std::function<void()> close)
      : QObject(box),
        box_(box),
        chooser_(chooser),
        open_(std::move(open)),
        close_(std::move(close)) {
    box->installEventFilter(this);
    chooser->installEventFilter(this);
    for (QWidget* part : chooser->findChildren<QWidget*>()) part->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const bool esc = k->key() == Qt::Key_Escape && plain(k);
    if (watched == box_) {
      if (e->type() != QEvent::KeyPress || !opensOrClosesList(k)) return false;
      if (chooser_->isVisible()) {
        close_();
      } else if (k->key() != Qt::Key_Up) {  // Alt+Up only closes
        open_();
        if (chooser_->isVisible()) chooser_->setFocus(Qt::OtherFocusReason);
      }
      return true;
    }
    if (!chooser_->isVisible() || !(esc || opensOrClosesList(k))) return false;
    if (e->type() == QEvent::ShortcutOverride) {
      // Before the window takes Esc for its own.
      k->accept();
      return true;
    }
    close_();
    return true;
  }

 private:
  QWidget* box_;
  QWidget* chooser_;
  std::function<void()> open_, close_;
};

}  // namespace

void workAsDropDown(QWidget* box, QWidget* chooser, std::function<void()> open,
                    std::function<void()> close) {
  new DropDownKeys(box, chooser, std::move(open), std::move(close));
}

QString SimpleCombo::text() const { return line_->text(); }
void SimpleCombo::setText(const QString& text) {
  line_->setText(text);
  // An index line is wider than the box: show the name, not the record number.
  line_->setCursorPosition(0);
}
int SimpleCombo::listCount() const { return list_->count(); }
QString SimpleCombo::listItem(int index) const {
  auto* item = list_->item(index);
  return item ? item->text() : QString();
}
int SimpleCombo::listIndex() const { return list_->currentRow(); }
void SimpleCombo::setListIndex(int index) {
  list_->setCurrentRow(index);
  if (auto* item = list_->item(index)) setText(item->text());
}
void SimpleCombo::addItem(const QString& item) { addSorted(list_, item); }
void SimpleCombo::removeItem(int index) { delete list_->takeItem(index); }
void SimpleCombo::clear() {
  list_->clear();
  line_->clear();
}

void SimpleCombo::setOpen(bool open) {
  open_ = open;
  fit();
}

void SimpleCombo::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  fit();
}

void SimpleCombo::changeEvent(QEvent* e) {
  QFrame::changeEvent(e);
  // The line's height follows the face: a window that scales its fonts
  // changes it.
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) fit();
}

int SimpleCombo::listLineHeight() const {
  const int item = list_->count() > 0 ? list_->sizeHintForRow(0) : 0;
  return std::max(item, list_->fontMetrics().height()) + 2 * list_->frameWidth();
}

void SimpleCombo::fit() {
  const int lineHeight = line_->sizeHint().height();
  const int rest = height() - lineHeight;
  const bool listShown = open_ && rest >= listLineHeight();
  line_->setGeometry(0, 0, width(), lineHeight);
  list_->setGeometry(0, lineHeight, width(), listShown ? rest : 0);
  // The focus in a list that closes stays in the box, on its line.
  if (!listShown && list_->hasFocus()) line_->setFocus(Qt::OtherFocusReason);
  list_->setVisible(listShown);
  // A height measured for another face (or stretched with the window) would
  // show a part of a list line, or a line taller than its text.
  if (!listShown && height() != lineHeight) resize(width(), lineHeight);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) { installControlAccessibility(); }
CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  installControlAccessibility();
}
bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
  installControlAccessibility();
}
OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  installControlAccessibility();
}
bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

namespace {
template <typename Count, typename At>
int sortedPlace(const QString& item, Count count, At at) {
  const std::string key = toCp1252(item);
  int lo = 0, hi = count();
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (platform::text::lessNoCase(key, toCp1252(at(mid))))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}
}  // namespace

void addSorted(QListWidget* list, const QString& item) {
  const int at = sortedPlace(item, [list] { return list->count(); },
                             [list](int i) { return list->item(i)->text(); });
  list->insertItem(at, item);
}

void addSorted(QComboBox* combo, const QString& item) {
  const int at = sortedPlace(item, [combo] { return combo->count(); },
                             [combo](int i) { return combo->itemText(i); });
  combo->insertItem(at, item);
}

void setComboText(QComboBox* combo, const QString& text) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
  combo->setEditText(text);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {}

void ListBox::paintEvent(QPaintEvent* e) {
  QListWidget::paintEvent(e);
  if (!hasFocus() || currentIndex().isValid()) return;
  // Drawn whichever way the focus came, as the desktop's list box draws it:
  // a dotted frame round its first line, in a colour that reads on the list.
  const QColor back = palette().color(viewport()->backgroundRole());
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this);
  const QRect line(0, 0, viewport()->width(), fontMetrics().height() + 2 * margin);
  QPainter painter(viewport());
  painter.setPen(QPen(focusMarkColor(palette().color(QPalette::Highlight), back), 1, Qt::DotLine));
  painter.drawRect(line.adjusted(0, 0, -1, -1));
}

}  // namespace platform
