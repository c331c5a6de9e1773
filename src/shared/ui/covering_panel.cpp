#include "shared/ui/covering_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/controls/desktop_keys.h"
#include "platform/focus_heard.h"
#include "platform/out_of_reach.h"

namespace shared_ui {
namespace {

// How many shown panels bury a control, and what it answered before the
// first of them; all are cleared when the last one hides.
constexpr const char* kCoverCount = "tavCoverCount";
constexpr const char* kCoveredKey = "tavCoveredKey";
constexpr const char* kCoveredBuddy = "tavCoveredBuddy";
constexpr const char* kCoveredFocus = "tavCoveredFocus";
// A part of the window's frame, or a command the window keeps live beside
// its panels: a panel holding its window leaves it alone.
constexpr const char* kFramePart = "tavFramePart";

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

bool buried(const QWidget* w) { return w->property(kCoverCount).toInt() > 0; }

// Hidden under a shown panel or held beside one: it takes no click, no
// drop, no wheel and no focus while the panel shows (a control behind
// another in front still takes a click on a part of it in view).
bool shut(const QWidget* w) {
  const platform::Reach reach = platform::reachOf(w);
  return reach == platform::Reach::Covered || reach == platform::Reach::Held;
}

// A control is hidden where a person would use it (its caption, its text
// line, its focus mark) when `area` lies over its centre or over more than
// half of it, even with a sliver of it in view.
bool hides(const QRect& area, const QRect& place) {
  if (area.contains(place.center())) return true;
  const QRect under = area & place;
  return 2LL * under.width() * under.height() > 1LL * place.width() * place.height();
}

// A drop-down list whose button shows beside `area` (the control in front
// of it) is used by that button.
bool buttonShowsBeside(const QComboBox* combo, const QRect& area) {
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = combo->isEditable();
  opt.frame = combo->hasFrame();
  opt.subControls = QStyle::SC_All;
  const QRect button =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
  return !button.isEmpty() && !hides(area, button.translated(inWindow(combo).topLeft()));
}

void takeKeys(QWidget* w) {
  const int count = w->property(kCoverCount).toInt();
  w->setProperty(kCoverCount, count + 1);
  if (count > 0) return;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    w->setProperty(kCoveredKey, QVariant::fromValue(b->shortcut()));
    b->setShortcut(QKeySequence());
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    w->setProperty(kCoveredBuddy, QVariant::fromValue(QPointer<QWidget>(l->buddy())));
    l->setBuddy(nullptr);
  }
  // One that only a click focuses is out of reach already.
  if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
    w->setProperty(kCoveredFocus, static_cast<int>(w->focusPolicy()));
    w->setFocusPolicy(Qt::NoFocus);
  }
}

void giveKeysBack(QWidget* w) {
  const int count = w->property(kCoverCount).toInt() - 1;
  if (count > 0) {
    w->setProperty(kCoverCount, count);
    return;
  }
  w->setProperty(kCoverCount, QVariant());
  // A caption or a focus rule set while buried stands as set.
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (b->shortcut().isEmpty()) b->setShortcut(w->property(kCoveredKey).value<QKeySequence>());
    w->setProperty(kCoveredKey, QVariant());
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    const auto buddy = w->property(kCoveredBuddy).value<QPointer<QWidget>>();
    if (!l->buddy() && buddy) l->setBuddy(buddy);
    w->setProperty(kCoveredBuddy, QVariant());
  }
  const QVariant focus = w->property(kCoveredFocus);
  if (focus.isValid() && w->focusPolicy() == Qt::NoFocus)
    w->setFocusPolicy(static_cast<Qt::FocusPolicy>(focus.toInt()));
  w->setProperty(kCoveredFocus, QVariant());
}

// Buttons with an access key, labels that pass one on to their box,
// controls that take the focus, and those another shown panel already
// keeps quiet.
bool answersKeys(const QWidget* w) {
  if (buried(w) || (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) return true;
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->shortcut().isEmpty();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->buddy() != nullptr;
  return false;
}

// A control the Tab key may land on now.
bool takesTab(const QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
         !buried(w);
}

// A control that may hold the focus given back to it: in view, enabled, and
// one that takes the focus at all (a click alone will do).
bool canHold(const QWidget* w) {
  return w && w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled() && !buried(w) &&
         !shut(w);
}

bool holds(const QWidget* outer, const QWidget* w) { return w && (w == outer || outer->isAncestorOf(w)); }

// The window's menu bar, toolbars and status bar: what their commands do
// while a panel shows is theirs to say; and the commands the window keeps
// live beside its panels.
bool framePart(const QWidget* w) {
  return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) ||
         qobject_cast<const QStatusBar*>(w) || w->property(kFramePart).toBool();
}

// The control of the window that has the focus, or will have it when the
// window is active again.
QWidget* focusIn(const QWidget* window) {
  QWidget* f = QApplication::focusWidget();
  if (f && f->window() == window) return f;
  return window->focusWidget();
}

// A focus move decided while the panels are weighed, made after: the
// handlers it runs may show or hide panels in turn.
using FocusMove = QPointer<QWidget>;

class PanelCover {
 public:
  PanelCover(QWidget* panel, bool takesFocus, bool opensWithFocus, bool holdsWindow)
      : panel_(panel),
        takesFocus_(takesFocus),
        opensWithFocus_(opensWithFocus),
        holdsWindow_(holdsWindow) {}

  QWidget* panel() const { return panel_; }

  FocusMove cover() {
    uncover();
    if (!panel_ || !panel_->isVisible()) return {};
    QWidget* window = panel_->window();
    const QRect area = inWindow(panel_);
    // Children are stacked in their order: those before the branch that
    // holds the panel lie under it.
    for (QWidget* branch = panel_; branch != window && branch->parentWidget();
         branch = branch->parentWidget()) {
      for (QObject* o : branch->parentWidget()->children()) {
        if (o == branch) break;
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) bury(w, area, false);
      }
    }
    // A panel that leaves the focus where the window puts it moves it off
    // only what it buries itself, not a control behind another in front.
    if (QWidget* f = focusIn(window);
        takesFocus_ && f &&
        ((buried(f) && (opensWithFocus_ || buriesHere(f))) || (holdsWindow_ && shuts(f)))) {
      // It goes back there when the panel hides.
      if (!before_) before_ = f;
      if (QWidget* first = firstControl()) return first;
      // Held, it would still take keys: a panel with no control of its own
      // (a progress panel) takes the focus itself, and the keys work
      // nothing there.
      if (holdsWindow_) panel_->setFocus(Qt::ActiveWindowFocusReason);
    }
    return {};
  }

  bool buriesHere(const QWidget* w) const {
    return std::any_of(buried_.begin(), buried_.end(),
                       [&](const QPointer<QWidget>& b) { return b == w; });
  }

  // True when the panel hides `w` where a person would use it.
  bool shuts(const QWidget* w) const {
    return std::any_of(shut_.begin(), shut_.end(), [&](const QPointer<QWidget>& s) { return s == w; });
  }

  bool takesFocus() const { return takesFocus_; }

  void uncover() {
    const auto buried = std::move(buried_);
    buried_.clear();
    for (const QPointer<QWidget>& w : buried)
      if (w) giveKeysBack(w);
    shut_.clear();
    const auto marked = std::move(marked_);
    marked_.clear();
    for (const auto& [w, how] : marked)
      if (w) platform::unmarkOutOfReach(w, how);
    if (std::exchange(listBehind_, nullptr)) platform::setListBehind(panel_, nullptr);
  }

  // Where the focus goes from a control the panel hides: back to `from`
  // where that may hold it, else to the panel's first control; for a
  // control in front, to that control.
  QWidget* refuge(QWidget* from) const {
    if (!takesFocus_) return canHold(panel_) ? panel_.data() : nullptr;
    if (from && from->window() == panel_->window() && canHold(from)) return from;
    if (QWidget* first = firstControl()) return first;
    // One that holds its window keeps the focus on itself.
    return holdsWindow_ ? panel_.data() : nullptr;
  }

  // The panel shown by the program, now or (in a hidden window) at its
  // window's showing: an opening, which takes the focus unless the window
  // gave a control of the panel the focus already.
  FocusMove opened() {
    if (!takesFocus_ || !opensWithFocus_) return cover();
    opening_ = !panel_->isVisible();
    if (opening_) return {};
    FocusMove off = cover();
    QWidget* f = focusIn(panel_->window());
    if (f != panel_ && holds(panel_, f)) return off;
    QWidget* first = firstControl();
    if (!first) return off;
    before_ = f;
    return first;
  }

  FocusMove shown() { return opening_ ? opened() : cover(); }

  // The window may give a control of the panel the focus before it shows
  // the panel: where the focus came from is where it was when the panel
  // opened, and where it goes back when the panel closes.
  void focusComesIn(const QWidget* to, QWidget* from) {
    if (takesFocus_ && panel_->isHidden() && panel_->isAncestorOf(to) && from && !holds(panel_, from))
      before_ = from;
  }

  // The panel itself shows no focus: given the focus, it passes it on to
  // its first control.
  FocusMove focused() const {
    if (!takesFocus_ || !panel_->isVisible() || QApplication::focusWidget() != panel_) return {};
    return firstControl();
  }

  // Its window hiding leaves it standing over the same controls; only its
  // own hiding uncovers them. A focus it held that the window's own rules
  // leave nowhere (on no control that shows) goes back, once the hiding is
  // done, to the control that had it before.
  //
  // A control in front buries nothing once it no longer shows, whichever
  // of its parents hid it: the preview of a print panel that closes leaves
  // the window's own controls beneath in reach.
  FocusMove hidden() {
    if (takesFocus_ ? !panel_->isHidden() : panel_->isVisible()) return {};
    opening_ = false;
    uncover();
    const QPointer<QWidget> before = std::exchange(before_, nullptr);
    if (!takesFocus_ || !before || holds(panel_, before) || !holds(panel_, focusIn(panel_->window()))) return {};
    // Given back as the hiding ends, before the window's own rules run
    // (they still put it where they will); the hiding must not pass it on
    // to whatever follows the panel in the Tab order meanwhile.
    if (canHold(before)) {
      if (QWidget* f = focusIn(panel_->window()); f && holds(panel_, f)) f->clearFocus();
      giveBack_ = before;
      return {};
    }
    QTimer::singleShot(0, before, [before, window = QPointer<QWidget>(panel_->window())] {
      if (!before || !window) return;
      QWidget* f = focusIn(window);
      if ((!f || !f->isVisible() || buried(f)) && takesTab(before)) before->setFocus(Qt::ActiveWindowFocusReason);
    });
    return {};
  }

  // The hiding done: the focus goes back where it was when the panel opened.
  FocusMove hiddenFromParent() { return std::exchange(giveBack_, nullptr); }

 private:
  // `whole`: an ancestor of `w` already lies wholly under the panel.
  void bury(QWidget* w, const QRect& area, bool whole) {
    if (w->isHidden() || (holdsWindow_ && framePart(w))) return;
    bool hidden = whole;
    if (!whole) {
      const QRect place = inWindow(w);
      if (!area.intersects(place)) {
        if (holdsWindow_) holdWithAllItHolds(w);
        return;
      }
      // A pixel or two of rounding in the elastic layout is no gap.
      whole = area.adjusted(-2, -2, 2, 2).contains(place);
      hidden = whole || hides(area, place);
      // A combo box whose text line is hidden takes what is typed unseen,
      // though its drop-down button shows.
      if (auto* combo = qobject_cast<QComboBox*>(w); !hidden && combo && combo->lineEdit())
        hidden = hides(area, inWindow(combo->lineEdit()));
    }
    if (!hidden) {
      if (holdsWindow_) hold(w);
    } else {
      // A drop-down list whose button shows beside the text line in front
      // of it is there to be used by that button, for the pointer and the
      // bus, and the keys of the line open it; it takes no keys itself.
      auto* list = takesFocus_ || !qobject_cast<QLineEdit*>(panel_.data())
                       ? nullptr
                       : qobject_cast<QComboBox*>(w);
      if (list && buttonShowsBeside(list, area)) {
        listBehind_ = list;
        platform::setListBehind(panel_, list);
      } else {
        mark(w, takesFocus_ ? platform::Reach::Covered : platform::Reach::Behind);
      }
      if (answersKeys(w)) {
        takeKeys(w);
        buried_.emplace_back(w);
      }
      // Under a panel, what a person cannot use takes no focus, and no
      // pointer either through a sliver of it in view beside the panel
      // (the pixel or two the panel leaves of one it lies wholly over too):
      // the record says Covered.
      if (takesFocus_) shut_.emplace_back(w);
    }
    // What lies on a control partly in view is weighed on its own.
    for (QObject* o : w->children())
      if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow()) bury(child, area, whole);
  }

  // Beside a panel that holds its window, a control shows but edits
  // nothing: it takes no key, no focus and no pointer.
  void hold(QWidget* w) {
    mark(w, platform::Reach::Held);
    if (answersKeys(w)) {
      takeKeys(w);
      buried_.emplace_back(w);
    }
    shut_.emplace_back(w);
  }

  void holdWithAllItHolds(QWidget* w) {
    if (w->isHidden() || framePart(w)) return;
    hold(w);
    for (QObject* o : w->children())
      if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow())
        holdWithAllItHolds(child);
  }

  void mark(QWidget* w, platform::Reach how) {
    platform::markOutOfReach(w, how);
    marked_.emplace_back(w, how);
  }

  QWidget* firstControl() const {
    for (QWidget* w = panel_->nextInFocusChain(); w && w != panel_; w = w->nextInFocusChain())
      if (panel_->isAncestorOf(w) && takesTab(w)) return w;
    return nullptr;
  }

  QPointer<QWidget> panel_;
  std::vector<QPointer<QWidget>> buried_;
  std::vector<QPointer<QWidget>> shut_;  // hidden under it, or held beside it
  std::vector<std::pair<QPointer<QWidget>, platform::Reach>> marked_;  // in the record of reach
  QPointer<QComboBox> listBehind_;  // one whose button shows beside the line in front
  QPointer<QWidget> before_;
  QPointer<QWidget> giveBack_;  // where the focus goes once the hiding is done
  bool takesFocus_;
  bool opensWithFocus_;
  bool holdsWindow_;  // holds the controls of its window beside it too
  bool opening_ = false;
};

// Sees every widget's showing, hiding, moving and restacking: a panel's own
// change covers or uncovers, and a control shown or raised in a window while
// one of its panels shows is weighed again.
class Covers : public QObject {
 public:
  static Covers& instance() {
    static auto* covers = new Covers();  // lives for the run
    return *covers;
  }

  void add(QWidget* panel, bool takesFocus, bool opensWithFocus, bool holdsWindow) {
    panels_.push_back(std::make_unique<PanelCover>(panel, takesFocus, opensWithFocus, holdsWindow));
    QObject::connect(panel, &QObject::destroyed, this, [this, panel] {
      std::erase_if(panels_, [panel](const auto& c) { return c->panel() == panel || !c->panel(); });
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
      // Weighed again just before an access key is looked up or Tab moves
      // the focus, so that a caption or a focus rule the program gave a
      // buried control since brings no key back.
      const auto* k = static_cast<QKeyEvent*>(event);
      const bool lookup = type == QEvent::ShortcutOverride ? (k->modifiers() & Qt::AltModifier) != 0
                                                           : k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
      if (lookup && !busy_ && watched->isWidgetType()) coverAgainIn(static_cast<QWidget*>(watched)->window());
      return false;
    }
    if (pointerInput(type) && watched->isWidgetType() && shut(static_cast<QWidget*>(watched))) {
      // A control a panel hides takes no click, drop or wheel through a
      // sliver of it in view: nothing beside the panel edits the window's data.
      if (type == QEvent::DragEnter || type == QEvent::DragMove) static_cast<QDropEvent*>(event)->ignore();
      return true;
    }
    if (type == QEvent::FocusOut) {
      if (watched->isWidgetType()) lastOut_ = static_cast<QWidget*>(watched);
      return false;
    }
    if (type == QEvent::FocusIn) {
      if (busy_ || !watched->isWidgetType()) return false;
      auto* w = static_cast<QWidget*>(watched);
      // A panel given the focus passes it on, unless another panel keeps it
      // out of reach.
      for (const auto& c : panels_)
        if (c->panel()) c->focusComesIn(w, lastOut_);
      for (const auto& c : panels_)
        if (c->panel() == watched && c->takesFocus() && !platform::outOfReach(w)) {
          moveFocus({c->focused()});
          // Qt tells the bus of the panel after this move: told again.
          platform::tellFocusOnceDelivered();
          return false;
        }
      // A hidden or held control never holds the focus, also when a
      // handler passes it on: it goes back where it came from, and no focus
      // handler of that control runs.
      if (QWidget* to = refugeFrom(w, static_cast<QFocusEvent*>(event)->reason())) {
        QPointer<QWidget> from = w;
        to->setFocus(Qt::ActiveWindowFocusReason);
        // Qt tells the bus of the control left after this move: told again.
        platform::tellFocusOnceDelivered();
        return from && QApplication::focusWidget() != from;
      }
      return false;
    }
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::ShowToParent &&
        type != QEvent::HideToParent && type != QEvent::ZOrderChange && type != QEvent::Move &&
        type != QEvent::Resize)
      return false;
    if (busy_ || !watched->isWidgetType() || panels_.empty()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow()) return false;
    busy_ = true;
    std::vector<FocusMove> moves;
    for (const auto& c : panels_) {
      QWidget* panel = c->panel();
      if (!panel) continue;
      if (panel == w) {
        if (type == QEvent::Hide)
          moves.push_back(c->hidden());
        else if (type == QEvent::HideToParent)
          moves.push_back(c->hiddenFromParent());
        else if (type == QEvent::ShowToParent)
          moves.push_back(c->opened());
        else if (type == QEvent::Show)
          moves.push_back(c->shown());
        else if (panel->isVisible())
          moves.push_back(c->cover());
      } else if ((type == QEvent::Show || type == QEvent::ZOrderChange) && panel->isVisible() &&
                 panel->window() == w->window() && !panel->isAncestorOf(w)) {
        moves.push_back(c->cover());
      }
    }
    busy_ = false;
    moveFocus(moves);
    return false;
  }

 private:
  void coverAgainIn(const QWidget* window) {
    busy_ = true;
    std::vector<FocusMove> moves;
    for (const auto& c : panels_)
      if (c->panel() && c->panel()->isVisible() && c->panel()->window() == window)
        moves.push_back(c->cover());
    busy_ = false;
    moveFocus(moves);
  }

  static bool pointerInput(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::Wheel || type == QEvent::ContextMenu ||
           type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
  }

  // Where the focus that `w` was given must go instead: off a control a
  // shown panel hides or holds, and off one that a control in front hides
  // when it came with the window's activation (its window's rules, which
  // pass it on from there, ran for no such move). Null to leave it.
  QWidget* refugeFrom(QWidget* w, Qt::FocusReason reason) const {
    if (!buried(w) && !shut(w) && !hiddenByAPanel(w)) return nullptr;
    const bool unseen = reason == Qt::ActiveWindowFocusReason;
    for (const auto& c : panels_) {
      QWidget* panel = c->panel();
      if (!panel || !panel->isVisible() || panel->window() != w->window()) continue;
      if (c->takesFocus() ? !c->shuts(w) : !(unseen && c->buriesHere(w))) continue;
      QWidget* to = c->refuge(lastOut_);
      if (to && to != w) return to;
    }
    return nullptr;
  }

  bool hiddenByAPanel(const QWidget* w) const {
    return std::any_of(panels_.begin(), panels_.end(), [&](const auto& c) {
      return c->panel() && c->panel()->isVisible() && c->takesFocus() && c->shuts(w);
    });
  }

  // Moved as the window's return from a dialog moves it: no control's
  // focus handler runs because a panel opened or closed.
  static void moveFocus(const std::vector<FocusMove>& moves) {
    for (const FocusMove& to : moves)
      if (to && canHold(to)) {
        to->setFocus(Qt::ActiveWindowFocusReason);
        return;
      }
  }

  Covers() {
    // The access key of a buried control that no control in view takes is
    // refused with every other such key: it is not typed into the box that
    // has the focus.
    platform::installDesktopKeys();
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  }
  std::vector<std::unique_ptr<PanelCover>> panels_;
  QPointer<QWidget> lastOut_;  // the control that lost the focus last
  bool busy_ = false;
};

}  // namespace

void coverWhileShown(QWidget* panel, OpeningFocus focus, Beside beside) {
  if (panel)
    Covers::instance().add(panel, true, focus == OpeningFocus::TakenByThePanel,
                           beside == Beside::HeldFromEditing);
}

void coverWhileInFront(QWidget* control) {
  if (control) Covers::instance().add(control, false, false, false);
}

void leaveInReachBesidePanels(QWidget* control) {
  if (control) control->setProperty(kFramePart, true);
}

bool isCovered(const QWidget* control) { return control && buried(control); }

}  // namespace shared_ui
