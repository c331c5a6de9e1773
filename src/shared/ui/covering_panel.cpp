#include "shared/ui/covering_panel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

namespace shared_ui {
namespace {

// How many shown panels bury a control, and what it answered before the
// first of them; both are cleared when the last one hides.
constexpr const char* kCoverCount = "tavCoverCount";
constexpr const char* kCoveredKey = "tavCoveredKey";
constexpr const char* kCoveredBuddy = "tavCoveredBuddy";

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

void takeKey(QWidget* w) {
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
}

void giveKeyBack(QWidget* w) {
  const int count = w->property(kCoverCount).toInt() - 1;
  if (count > 0) {
    w->setProperty(kCoverCount, count);
    return;
  }
  w->setProperty(kCoverCount, QVariant());
  // A caption set while buried brought its own key already; it stands.
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (b->shortcut().isEmpty()) b->setShortcut(w->property(kCoveredKey).value<QKeySequence>());
    w->setProperty(kCoveredKey, QVariant());
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    const auto buddy = w->property(kCoveredBuddy).value<QPointer<QWidget>>();
    if (!l->buddy() && buddy) l->setBuddy(buddy);
    w->setProperty(kCoveredBuddy, QVariant());
  }
}

// Buttons with an access key, labels that pass one on to their box, and
// those that another shown panel already keeps quiet.
bool answersKeys(const QWidget* w) {
  if (w->property(kCoverCount).toInt() > 0) return true;
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->shortcut().isEmpty();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->buddy() != nullptr;
  return false;
}

class PanelCover {
 public:
  explicit PanelCover(QWidget* panel) : panel_(panel) {}

  QWidget* panel() const { return panel_; }

  void cover() {
    uncover();
    if (!panel_ || !panel_->isVisible()) return;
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
  }

  void uncover() {
    const auto buried = std::move(buried_);
    buried_.clear();
    for (const QPointer<QWidget>& w : buried)
      if (w) giveKeyBack(w);
  }

 private:
  // `whole`: an ancestor of `w` already lies wholly under the panel.
  void bury(QWidget* w, const QRect& area, bool whole) {
    if (w->isHidden()) return;
    if (!whole) {
      const QRect place = inWindow(w);
      if (!area.intersects(place)) return;
      // A pixel or two of rounding in the elastic layout is no gap.
      whole = area.adjusted(-2, -2, 2, 2).contains(place);
    }
    if (whole && answersKeys(w)) {
      takeKey(w);
      buried_.emplace_back(w);
    }
    for (QObject* o : w->children())
      if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow()) bury(child, area, whole);
  }

  QPointer<QWidget> panel_;
  std::vector<QPointer<QWidget>> buried_;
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

  void add(QWidget* panel) {
    panels_.push_back(std::make_unique<PanelCover>(panel));
    QObject::connect(panel, &QObject::destroyed, this, [this, panel] {
      std::erase_if(panels_, [panel](const auto& c) { return c->panel() == panel || !c->panel(); });
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::ShortcutOverride) {
      // Weighed again just before an access key is looked up, so that a
      // caption the program gave a buried button since brings no key back.
      if (!busy_ && watched->isWidgetType() &&
          (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier))
        coverAgainIn(static_cast<QWidget*>(watched)->window());
      return false;
    }
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::ZOrderChange &&
        type != QEvent::Move && type != QEvent::Resize)
      return false;
    if (busy_ || !watched->isWidgetType() || panels_.empty()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow()) return false;
    busy_ = true;
    for (const auto& c : panels_) {
      QWidget* panel = c->panel();
      if (!panel) continue;
      if (panel == w) {
        // Only the panel's own hiding uncovers: while its window is hidden
        // it still stands over the same controls.
        if (type == QEvent::Hide) {
          if (panel->isHidden()) c->uncover();
        } else if (panel->isVisible()) {
          c->cover();
        }
      } else if ((type == QEvent::Show || type == QEvent::ZOrderChange) && panel->isVisible() &&
                 panel->window() == w->window() && !panel->isAncestorOf(w)) {
        c->cover();
      }
    }
    busy_ = false;
    return false;
  }

 private:
  void coverAgainIn(const QWidget* window) {
    busy_ = true;
    for (const auto& c : panels_)
      if (c->panel() && c->panel()->isVisible() && c->panel()->window() == window) c->cover();
    busy_ = false;
  }

  Covers() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  }
  std::vector<std::unique_ptr<PanelCover>> panels_;
  bool busy_ = false;
};

}  // namespace

void coverWhileShown(QWidget* panel) {
  if (panel) Covers::instance().add(panel);
}

}  // namespace shared_ui
