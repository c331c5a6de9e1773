/*
 * Runs a panel of wallpaper thumbnails and buttons whose effects on the window go through hooks. A
 * click or key press only emits a signal; the state changes when the owner answers with
 * chooseThumbnail, which previews and remembers a name, or pressButton, which closes the panel and
 * passes the choice on. openOrClose has to come first, since it loads the pictures and sets the
 * mark without which closeSelector does nothing. addTo gives the controls their places, except
 * Shape2, which frameThumbnail moves by hand.
 */
#include "shared/sections/background_selector.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/accessible_button.h"
#include "platform/controls/controls_accessible.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/elastic_layout.h"
#include "shared/ui/main_background.h"
#include "shared/ui/wrap_button.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace sections {

namespace {
Variant wallpaper(int number) { return std::string("WP") + std::to_string(number); }
}  // namespace

// The values are kept by reference, so the row must outlive the panel; the rows of
// backgroundSelectorValues are static and do.
BackgroundSelector::BackgroundSelector(const BackgroundSelectorValues& values, Hooks hooks,
                                       QWidget* parent)
    : QFrame(parent), values_(values), hooks_(std::move(hooks)) {
  // Read to a screen reader as every control of the kit is, from its making.
  platform::installControlAccessibility();
  const QString caption = QString::fromLatin1(values_.caption);
  setObjectName(QString::fromLatin1(values_.panelName));
  setAccessibleName(caption);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  shared_ui::setWindowColor(this, shared_ui::buttonFaceColor());
  shared_ui::coverWhileShown(
      this, shared_ui::OpeningFocus::TakenByThePanel,
      values_.holdsWindow ? shared_ui::Beside::HeldFromEditing : shared_ui::Beside::LeftInReach);

  caption_ = new QLabel(caption, this);
  caption_->setAlignment(Qt::AlignCenter);
  QFont bold = caption_->font();
  bold.setBold(true);
  caption_->setFont(bold);

  for (int i = 0; i < 16; ++i) {
    auto* t = new QLabel(this);
    t->setObjectName(QStringLiteral("Image3(%1)").arg(i));
    t->setAccessibleName(QStringLiteral("Choose background %1").arg(i + 1));
    platform::readAsPushButton(t, [this, i] { emit thumbnailClicked(i); });
    // Reached by Tab and chosen by Space or Enter, as the buttons are.
    t->setFocusPolicy(Qt::StrongFocus);
    t->setScaledContents(true);
    t->setLineWidth(2);
    // A QLabel has no clicked signal, so eventFilter watches each label's mouse, key and focus
    // events.
    t->installEventFilter(this);
    Image3[i] = t;
  }
  Shape2 = new QFrame(this);
  Shape2->setObjectName(QStringLiteral("Shape2"));
  Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape2->setLineWidth(2);
  // The frame lies on top of the chosen thumbnail and would otherwise take the clicks meant for
  // the picture.
  Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette shapePal = Shape2->palette();
  shapePal.setColor(QPalette::WindowText, Qt::black);
  Shape2->setPalette(shapePal);
  Shape2->hide();

  for (const auto& b : values_.buttons) {
    auto* button = new shared_ui::WrapButton(QString::fromLatin1(b.caption), this);
    button->setObjectName(
        QStringLiteral("%1(%2)").arg(QString::fromLatin1(values_.buttonArray)).arg(b.index));
    // The lambda outlives the loop, so it captures a copy of the index. The same index is the slot
    // in buttons_, which has five; a slot the row does not use stays nullptr.
    const int k = b.index;
    connect(button, &QPushButton::clicked, this, [this, k] { emit buttonClicked(k); });
    buttons_[k] = button;
    // "Use Above" has nothing to use until a thumbnail is clicked.
    if (b.action == BackgroundAction::UseAbove) button->setEnabled(false);
  }
  if (values_.note) {
    note_ = new QLabel(QString::fromLatin1(values_.note), this);
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
  }
  // Without an explicit hide, Qt would show this child together with its parent.
  hide();
}

void BackgroundSelector::addTo(shared_ui::ElasticLayout& layout) {
  // Twips; the same for every owner.
  constexpr int kThumbLefts[4] = {160, 1460, 2760, 4060}, kThumbTops[4] = {413, 1817, 3158, 4500};
  constexpr int kThumbWidth = 1200, kThumbHeight = 1239, kButtonTop = 5880, kButtonHeight = 516;
  layout.add(this, QRect(0, 0, values_.width, values_.height));
  layout.add(caption_, QRect(0, 60, values_.width, 300));
  // The column is i % 4 and the row i / 4, so i = 6 lands in column 2, row 1, at 2760, 1817.
  for (int i = 0; i < 16; ++i)
    layout.add(Image3[i], QRect(kThumbLefts[i % 4], kThumbTops[i / 4], kThumbWidth, kThumbHeight));
  for (const auto& b : values_.buttons)
    layout.add(buttons_[b.index], QRect(b.left, kButtonTop, b.width, kButtonHeight));
  if (note_) {
    // The note gets what is left under the buttons: from 5880 + 516 = 6396 down, which is 604
    // twips in a panel 7000 high.
    const int top = kButtonTop + kButtonHeight;
    layout.add(note_, QRect(0, top, values_.width, values_.height - top));
  }
}

QPushButton* BackgroundSelector::button(int index) const {
  return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
}

const BackgroundButton* BackgroundSelector::buttonValues(int index) const {
  for (const auto& b : values_.buttons)
    if (b.index == index) return &b;
  return nullptr;
}

void BackgroundSelector::drawThumbnailsRaised() {
  for (auto* t : Image3) t->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

// The frame is sized from the thumbnail's present geometry, so this must run again once the layout
// has moved the thumbnail. The label drops its own border, and framed_ remembers the index for
// followResize and thumbnailKey.
void BackgroundSelector::frameThumbnail(int index) {
  const int margin = twipsToPixels(30);
  Shape2->setGeometry(Image3[index]->geometry().adjusted(-margin, -margin, margin, margin));
  Shape2->raise();
  Image3[index]->setFrameStyle(QFrame::NoFrame);
  framed_ = index;
}

// The panel's own size and top are in pixels and get converted, while placeArea already gives
// twips. The present top is passed because one of the place rules keeps it.
void BackgroundSelector::place() {
  const QSize area = hooks_.placeArea();
  const auto at = selectorPlace(values_, area.width(), area.height(), pixelsToTwips(width()),
                                pixelsToTwips(height()), pixelsToTwips(y()));
  move(twipsToPixels(at.left), twipsToPixels(at.top));
}

void BackgroundSelector::openOrClose() {
  HINFO1::ShowBusyPointer();
  // Runs before visibility is tested, so on closing too; closeSelector then clears the pictures
  // again. A picture that fails to load leaves its label empty.
  for (int i = 0; i < 16; ++i) {
    if (!shared_ui::loadWallpaper(Image3[i], wallpaper(i + 1))) Image3[i]->clear();
  }
  drawThumbnailsRaised();
  platform::doEvents();
  Shape2->hide();
  if (isVisible()) {
    closeSelector();
    HINFO1::ShowDefaultPointer();
    return;
  }
  // The only hook that may be left empty: the others are called untested, and an empty
  // std::function throws bad_function_call.
  if (hooks_.opening) hooks_.opening();
  if (auto n = framedThumbnail(hooks_.background(), values_.frameMatch)) {
    frameThumbnail(*n);
    Shape2->show();
  }
  platform::doEvents();
  place();
  show();
  raise();
  SelectorOpenMark = 88;
  HINFO1::ShowDefaultPointer();
}

void BackgroundSelector::closeSelector() {
  // A second call ends here, as when pressButton runs with the panel already closed.
  if (SelectorOpenMark != 88) return;
  hide();
  // The thumbnails hold their pictures only while the panel is open.
  for (auto* t : Image3) t->clear();
  SelectorOpenMark = 0;
}

void BackgroundSelector::chooseThumbnail(int index) {
  if (index < 0 || index >= 16) return;
  for (const auto& b : values_.buttons)
    if (b.action == BackgroundAction::UseAbove) buttons_[b.index]->setEnabled(true);
  Shape2->hide();
  // Every thumbnail gets its raised border back first, so the one framed before does not stay
  // borderless.
  drawThumbnailsRaised();
  frameThumbnail(index);
  hooks_.preview(wallpaper(index + 1));
  ThumbnailChoice = "WP" + std::to_string(index + 1);
  Shape2->show();
  platform::doEvents();
}

void BackgroundSelector::pressButton(int index) {
  // Closing clears the pictures but not ThumbnailChoice, so Use Above still has its name
  // afterwards. An index without a row closes the panel and does nothing more.
  closeSelector();
  const BackgroundButton* b = buttonValues(index);
  if (!b) return;
  const auto& codes = values_.codes;
  switch (b->action) {
    case BackgroundAction::SelectColor: {
      const int32_t preset = hooks_.prepareColorDialog();
      const auto chosen = platform::desktop().chooseColor(preset);
      if (!chosen) {
        platform::doEvents();
        // prepareColorDialog has taken the picture away, so a cancelled dialog must bring it back
        // here.
        hooks_.restore();
        PendingChoice = codes.none;
        return;
      }
      PendingChoice = codes.color;
      hooks_.choose(b->action, *chosen);
      break;
    }
    case BackgroundAction::UseDefault:
      PendingChoice = codes.byDefault;
      hooks_.choose(b->action, std::string(values_.defaultWord));
      break;
    case BackgroundAction::UseAbove:
      PendingChoice = codes.picture;
      hooks_.choose(b->action, ThumbnailChoice);
      break;
    case BackgroundAction::Cancel:
      hooks_.restore();
      PendingChoice = codes.none;
      platform::doEvents();
      break;
  }
  platform::doEvents();
  // A choice stored at once leaves nothing pending.
  if (values_.store == ChoiceStore::EachChoice) PendingChoice = codes.none;
}

void BackgroundSelector::followResize() {
  if (!isVisible()) return;
  place();
  // framed_ keeps its last index after the frame is hidden, so the frame's visibility has to be
  // tested as well.
  if (Shape2->isVisible() && framed_ >= 0) frameThumbnail(framed_);
}

bool BackgroundSelector::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::FocusIn || type == QEvent::FocusOut) {
    for (int i = 0; i < 16; ++i)
      if (watched == Image3[i]) return thumbnailKey(i, event);
    return QFrame::eventFilter(watched, event);
  }
  if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress &&
      type != QEvent::MouseButtonDblClick)
    return QFrame::eventFilter(watched, event);
  for (int i = 0; i < 16; ++i)
    if (watched == Image3[i]) {
      auto* me = static_cast<QMouseEvent*>(event);
      // The choice falls on release inside the label, so dragging off before letting go chooses
      // nothing. Presses and other mouse buttons are swallowed without effect.
      if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton &&
          Image3[i]->rect().contains(me->position().toPoint()))
        emit thumbnailClicked(i);
      return true;
    }
  return QFrame::eventFilter(watched, event);
}

bool BackgroundSelector::thumbnailKey(int index, QEvent* event) {
  QLabel* t = Image3[index];
  if (event->type() != QEvent::KeyPress) {
    // The focus shows as a plain box around the picture; the chosen one
    // has its frame drawn around it.
    const bool focused = event->type() == QEvent::FocusIn;
    if (focused)
      t->setFrameStyle(QFrame::Box | QFrame::Plain);
    else
      t->setFrameStyle(index == framed_ && Shape2->isVisible() ? QFrame::NoFrame : QFrame::Panel | QFrame::Raised);
    return false;
  }
  auto* k = static_cast<QKeyEvent*>(event);
  const bool press = k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  // Enter on the number pad carries KeypadModifier, so that one is ignored; with Ctrl, Alt or
  // Shift held the key passes on.
  if (!press || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  // A held key chooses once; its repeats are swallowed.
  if (!k->isAutoRepeat()) emit thumbnailClicked(index);
  return true;
}

void BackgroundSelector::mousePressEvent(QMouseEvent* event) { event->accept(); }
void BackgroundSelector::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void BackgroundSelector::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace sections
