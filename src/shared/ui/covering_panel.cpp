#include "shared/ui/covering_panel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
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
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolBar>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/controls/desktop_keys.h"
#include "platform/focus_heard.h"
#include "platform/out_of_reach.h"
#include "shared/ui/held_look.h"
#include "shared/ui/panel_holds.h"

namespace shared_ui {
namespace {

// How many shown panels bury a control, and what it answered before the
// first of them; all are cleared when the last one hides.
constexpr const char* kCoverCount = "tavCoverCount";
constexpr const char* kCoveredKey = "tavCoveredKey";
constexpr const char* kCoveredBuddy = "tavCoveredBuddy";
constexpr const char* kCoveredFocus = "tavCoveredFocus";
// A part of the window's frame: a panel holding its window leaves it alone.
constexpr const char* kFramePart = "tavFramePart";

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// A held control is drawn as its window draws it disabled, for as long as
// it is held: its active and inactive colours are its disabled ones. It
// stays enabled (the window's handlers read what they set), and it comes
// back in the colours its window last gave it, also when the window gave
// it new ones while it was held.
namespace held_look {

constexpr const char* kCount = kHeldLookCount;
constexpr const char* kOwn = "tavHeldLookOwn";      // the palette its window gave it
constexpr const char* kShown = "tavHeldLookShown";  // the palette drawn while held
bool setting = false;                               // a palette of ours is being set

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

template <typename F>
void eachRole(F f) {
  for (int r = 0; r < QPalette::NColorRoles; ++r)
    if (r != QPalette::NoRole) f(static_cast<QPalette::ColorRole>(r));
}

void show(QWidget* w, const QPalette& from) {
  QPalette shown = from;
  eachRole([&](QPalette::ColorRole r) {
    for (auto group : {QPalette::Active, QPalette::Inactive})
      shown.setBrush(group, r, from.brush(QPalette::Disabled, r));
  });
  setting = true;
  w->setPalette(shown);
  setting = false;
  w->setProperty(kShown, QVariant::fromValue(w->palette()));
}

void hold(QWidget* w) {
  const int count = w->property(kCount).toInt();
  w->setProperty(kCount, count + 1);
  if (count > 0) return;
  w->setProperty(kOwn, QVariant::fromValue(w->palette()));
  show(w, w->palette());
}

void release(QWidget* w) {
  const int count = w->property(kCount).toInt() - 1;
  if (count > 0) {
    w->setProperty(kCount, count);
    return;
  }
  const QPalette own = w->property(kOwn).value<QPalette>();
  w->setProperty(kCount, QVariant());
  w->setProperty(kOwn, QVariant());
  w->setProperty(kShown, QVariant());
  setting = true;
  // A control that took its colours from its parent takes them so again.
  w->setPalette(own.resolveMask() ? own : QPalette());
  setting = false;
}

// The palette of a held control changed: what its window set (a colour
// that differs from the one drawn, and for the disabled colours one the
// control does not take from its parent) is its own from now on, and it
// is drawn held in it.
void changed(QWidget* w) {
  if (setting || w->property(kCount).toInt() <= 0) return;
  const QPalette now = w->palette();
  const QPalette shown = w->property(kShown).value<QPalette>();
  QPalette own = w->property(kOwn).value<QPalette>();
  bool mine = false;
  eachRole([&](QPalette::ColorRole r) {
    for (auto group : kGroups)
      if (now.brush(group, r) != shown.brush(group, r) &&
          (group != QPalette::Disabled || now.isBrushSet(group, r))) {
        own.setBrush(group, r, now.brush(group, r));
        mine = true;
      }
  });
  if (mine) w->setProperty(kOwn, QVariant::fromValue(own));
  show(w, now);
}

}  // namespace held_look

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

// A control that is used as one, however many widgets make it up.
bool oneControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
         qobject_cast<const QLineEdit*>(w);
}

// A control the pointer or the keys work, but not a part of one: a part
// takes its colours from its control (a combo box's text line is given
// the box's, a list's face and scroll bars inherit them), and the
// program's style draws it as its control is drawn.
bool drawnAsAControl(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (oneControl(p)) return false;
  return oneControl(w) || w->focusPolicy() != Qt::NoFocus || w->property(kCoveredFocus).isValid();
}

bool holds(const QWidget* outer, const QWidget* w) { return w && (w == outer || outer->isAncestorOf(w)); }

// The window's menu bar, toolbars and status bar: what their commands do
// while a panel shows is theirs to say.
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

// Where the user's focus was. Hiding the control that holds the focus
// passes it on to whatever follows in the Tab order, or nowhere: no choice
// of the user's, who is still where they were.
struct FocusTrail {
  QPointer<QWidget> lastOut;     // the control that lost the focus last
  QPointer<QWidget> passedFrom;  // the control whose hiding passed the focus on
  QPointer<QWidget> passedTo;    // where that hiding put it
};
FocusTrail& trail() {
  static FocusTrail t;
  return t;
}

// The focus came to `w` from `from` for `reason`: a move the hiding of
// `from` made (it passes the focus on as Tab would) keeps the control the
// user was on.
void focusCameFrom(QWidget* w, QWidget* from, Qt::FocusReason reason) {
  FocusTrail& t = trail();
  const bool passedOn = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
  if (passedOn && from && from != w && !from->isVisible() && from->window() == w->window()) {
    if (from != t.passedTo || !t.passedFrom) t.passedFrom = from;
    t.passedTo = w;
  } else {
    t.passedFrom = t.passedTo = nullptr;
  }
}

bool passedOnByAHiding(const QWidget* w) { return w && w == trail().passedTo; }

// The control the user was on in `window`: the one with the focus, unless
// the hiding of another passed the focus there or left it nowhere.
QWidget* whereTheUserWas(const QWidget* window) {
  QWidget* f = focusIn(window);
  const FocusTrail& t = trail();
  if (passedOnByAHiding(f) && t.passedFrom) return t.passedFrom;
  if (!f && t.lastOut && t.lastOut->window() == window && !t.lastOut->isVisible()) return t.lastOut;
  return f;
}

// A control of a panel that has closed since it was opened from there
// stands for the control that panel was opened from, and so on down the
// chain of panels.
QWidget* throughClosedPanels(QWidget* w);

class PanelCover {
 public:
  PanelCover(QWidget* panel, bool takesFocus, bool opensWithFocus, bool holdsWindow)
      : panel_(panel),
        takesFocus_(takesFocus),
        opensWithFocus_(opensWithFocus),
        holdsWindow_(holdsWindow) {}

  QWidget* panel() const { return panel_; }

  FocusMove cover() {
    const std::vector<QPointer<QWidget>> drawnHeld = std::exchange(drawnHeld_, {});
    uncover();
    FocusMove move = weigh();
    redraw(drawnHeld);
    return move;
  }

  FocusMove weigh() {
    if (!panel_ || !panel_->isVisible()) return {};
    QWidget* window = panel_->window();
    const QRect area = inWindow(panel_);
    // Children are stacked in their order: those before the branch that
    // holds the panel lie under it. Those after it lie over it where they
    // meet it, and beside it where they do not (a box raised in front of
    // its neighbours while the panel shows).
    for (QWidget* branch = panel_; branch != window && branch->parentWidget();
         branch = branch->parentWidget()) {
      bool over = false;
      for (QObject* o : branch->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (o == branch) {
          over = true;
        } else if (w && !w->isWindow()) {
          if (!over)
            bury(w, area, false);
          else if (holdsWindow_ && !area.intersects(inWindow(w)))
            holdWithAllItHolds(w);
        }
      }
    }
    // A panel that leaves the focus where the window puts it moves it off
    // only what it buries itself, not a control behind another in front.
    if (QWidget* f = focusIn(window);
        takesFocus_ && f &&
        ((buried(f) && (opensWithFocus_ || buriesHere(f))) || (holdsWindow_ && shuts(f)))) {
      // It goes back where the user was when the panel hides.
      if (!before_) before_ = whereTheUserWas(window);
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

  // Where the focus was when the panel last opened, also once it has closed.
  QWidget* cameFrom() const { return before_ ? before_.data() : origin_.data(); }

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
    before_ = whereTheUserWas(panel_->window());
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
    redraw(std::exchange(drawnHeld_, {}));
    QPointer<QWidget> before = std::exchange(before_, nullptr);
    if (before && !holds(panel_, before)) before = throughClosedPanels(before);
    if (before) origin_ = before;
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
      if ((!f || !f->isVisible() || buried(f) || passedOnByAHiding(f)) && takesTab(before))
        before->setFocus(Qt::ActiveWindowFocusReason);
    });
    return {};
  }

  // The hiding done: the focus goes back where it was when the panel opened.
  // A panel closed while something under it kept it from view keeps where
  // it was opened from, as one that closes in view does.
  FocusMove hiddenFromParent() {
    if (before_ && !panel_->isVisible()) origin_ = std::exchange(before_, nullptr);
    return std::exchange(giveBack_, nullptr);
  }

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
      // the record says Covered. A sliver in view is drawn as not available.
      if (takesFocus_) {
        shut_.emplace_back(w);
        if (!whole && drawnAsAControl(w)) drawnHeld_.emplace_back(w);
      }
    }
    // What lies on a frame partly in view is weighed on its own; the parts
    // of a control the panel hides (a calendar's days, a list's rows) go
    // with it.
    const bool parts = whole || (hidden && oneControl(w));
    for (QObject* o : w->children())
      if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow())
        bury(child, area, parts);
  }

  // Beside a panel that holds its window, a control the panel holds (its
  // table, panel_holds.h) shows but edits nothing: it takes no key, no focus
  // and no pointer, and it is drawn as not available.
  void hold(QWidget* w) {
    if (!heldBeside(panel_, w)) return;
    // A control, and every part of it (a box's scrolling face), is drawn
    // held; a caption and the frame it lies in are not controls.
    if (drawnAsAControl(w)) drawnHeld_.emplace_back(w);
    mark(w, platform::Reach::Held);
    if (answersKeys(w)) {
      takeKeys(w);
      buried_.emplace_back(w);
    }
    shut_.emplace_back(w);
  }

  // Draws held what the panel holds now and no longer what it held before
  // and lets go; a control held both times is left as it is drawn.
  void redraw(const std::vector<QPointer<QWidget>>& before) {
    auto in = [](const std::vector<QPointer<QWidget>>& list, const QWidget* w) {
      return std::any_of(list.begin(), list.end(),
                         [&](const QPointer<QWidget>& x) { return x == w; });
    };
    for (const QPointer<QWidget>& w : before)
      if (w && !in(drawnHeld_, w)) held_look::release(w);
    for (const QPointer<QWidget>& w : drawnHeld_)
      if (w && !in(before, w)) held_look::hold(w);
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
  std::vector<QPointer<QWidget>> drawnHeld_;  // held beside it and drawn as not available
  QPointer<QWidget> before_;
  QPointer<QWidget> origin_;    // where it was opened from, once closed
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
    if (type == QEvent::PaletteChange) {
      if (watched->isWidgetType()) held_look::changed(static_cast<QWidget*>(watched));
      return false;
    }
    // A control moved or resized while a panel shows is weighed again
    // before anything reaches it: before its window hands a click on (and
    // gives the focus a click gives), a key or a focus.
    if (!moved_.empty() &&
        (pointerInput(type) || type == QEvent::KeyPress || type == QEvent::FocusIn)) {
      if (watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // A press sent to the control itself has had its focus given
        // already, as the control stood before: it gets what the click gives.
        if (weighMovedIn(w->window()) && type == QEvent::MouseButtonPress) focusAsAClickGives(w);
      } else if (auto* handle = qobject_cast<QWindow*>(watched)) {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top->windowHandle() == handle) weighMovedIn(top);
      }
    }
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
      if (watched->isWidgetType()) trail().lastOut = static_cast<QWidget*>(watched);
      return false;
    }
    if (type == QEvent::FocusIn) {
      if (busy_ || !watched->isWidgetType()) return false;
      auto* w = static_cast<QWidget*>(watched);
      focusCameFrom(w, trail().lastOut, static_cast<QFocusEvent*>(event)->reason());
      // A panel given the focus passes it on, unless another panel keeps it
      // out of reach.
      for (const auto& c : panels_)
        if (c->panel()) c->focusComesIn(w, trail().lastOut);
      for (const auto& c : panels_)
        if (c->panel() == watched && c->takesFocus() && !shut(w)) {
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
      } else if ((type == QEvent::Move || type == QEvent::Resize) && panel->isVisible() &&
                 panel->window() == w->window() && !panel->isAncestorOf(w)) {
        // Weighed once the moves are done (a window laid out again moves
        // every control), before the next input and at the next turn of
        // the event loop.
        movedIn(w->window());
      }
    }
    busy_ = false;
    moveFocus(moves);
    return false;
  }

 private:
  void movedIn(QWidget* window) {
    if (std::any_of(moved_.begin(), moved_.end(),
                    [&](const QPointer<QWidget>& m) { return m == window; }))
      return;
    moved_.emplace_back(window);
    QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(window)] {
      if (w) weighMovedIn(w);
    });
  }

  bool weighMovedIn(QWidget* window) {
    if (busy_ || moved_.empty()) return false;
    const bool moved = std::any_of(moved_.begin(), moved_.end(),
                                   [&](const QPointer<QWidget>& m) { return m == window; });
    std::erase_if(moved_, [&](const QPointer<QWidget>& m) { return !m || m == window; });
    if (moved) coverAgainIn(window);
    return moved;
  }

  // The focus a click on `w` gives: to it, or to the nearest control it
  // lies in, that takes a click's focus.
  static void focusAsAClickGives(QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget()) {
      if (!(w->focusPolicy() & Qt::ClickFocus)) continue;
      if (w->isEnabled() && !shut(w) && QApplication::focusWidget() != w)
        w->setFocus(Qt::MouseFocusReason);
      return;
    }
  }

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
      QWidget* to = c->refuge(trail().lastOut);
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
  std::vector<QPointer<QWidget>> moved_;  // windows where a control moved while a panel shows
  bool busy_ = false;

  friend QWidget* throughClosedPanels(QWidget* w);
};

QWidget* throughClosedPanels(QWidget* w) {
  const auto& panels = Covers::instance().panels_;
  for (size_t hops = 0; w && hops < panels.size(); ++hops) {
    const auto closed = std::find_if(panels.begin(), panels.end(), [w](const auto& c) {
      return c->panel() && c->takesFocus() && !c->panel()->isVisible() && c->panel() != w &&
             c->panel()->isAncestorOf(w);
    });
    if (closed == panels.end() || !(*closed)->cameFrom()) break;
    w = (*closed)->cameFrom();
  }
  return w;
}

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
