#include "platform/controls/controls.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#include "platform/codec.h"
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

void CaptionPanel::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (caption_.isEmpty()) return;
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  QString shown = caption_;
  // A caption that ends in a carriage return keeps its line above the controls.
  while (shown.endsWith(QLatin1Char('\r'))) shown.chop(1);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QRect r = contentsRect().adjusted(4, 3, -4, -3);
  const Qt::Alignment v = place_ == Place::Top ? Qt::AlignTop : Qt::AlignVCenter;
  p.drawText(r, static_cast<int>(align_ | v) | Qt::TextWordWrap, shown);
}

SimpleCombo::SimpleCombo(QWidget* parent) : QFrame(parent) {
  installControlAccessibility();
  line_ = new QLineEdit(this);
  list_ = new QListWidget(this);
  list_->setUniformItemSizes(true);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    setText(item->text());
    emit Click();
  });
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

}  // namespace platform
