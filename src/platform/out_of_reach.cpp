#include "platform/out_of_reach.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace platform {
namespace {

const char* countOf(Reach how) {
  switch (how) {
    case Reach::Held: return "tavHeldCount";
    case Reach::Behind: return "tavBehindCount";
    case Reach::Covered: return "tavCoveredCount";
    default: break;
  }
  return nullptr;
}

bool marked(const QWidget* control, Reach how) {
  return control->property(countOf(how)).toInt() > 0;
}

void count(QWidget* control, Reach how, int by) {
  const char* name = countOf(how);
  if (!control || !name) return;
  const int n = control->property(name).toInt() + by;
  control->setProperty(name, n > 0 ? QVariant(n) : QVariant());
}

QWindow* parentOf(const QWindow* w) { return w->parent(QWindow::IncludeTransients); }

// A window-modal dialog stands over the windows it belongs to: its parent
// and theirs. An application-modal one stands over every window.
bool standsOver(const QWindow* modal, const QWindow* window) {
  if (modal->modality() == Qt::ApplicationModal) return true;
  for (const QWindow* w = window; w; w = parentOf(w))
    for (const QWindow* m = parentOf(modal); m; m = parentOf(m))
      if (m == w) return true;
  return false;
}

// Popups (an open list, a menu) and tooltips take their input whatever
// dialog stands.
bool neverBlocked(const QWindow* window) {
  const Qt::WindowType type = window->type();
  return type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop;
}

}  // namespace

void markOutOfReach(QWidget* control, Reach how) { count(control, how, 1); }

void unmarkOutOfReach(QWidget* control, Reach how) { count(control, how, -1); }

bool blockedByModalDialog(const QWidget* control) {
  QWindow* newest = QGuiApplication::modalWindow();
  if (!control || !newest) return false;
  const QWindow* window = control->window()->windowHandle();
  if (!window || neverBlocked(window)) return false;
  // The modal windows, the newest first, as the window system weighs them:
  // a window of the newest dialog's own (the dialog, a box it opened) is
  // free, whatever older dialog stands behind.
  std::vector<const QWindow*> modals{newest};
  for (const QWindow* w : QGuiApplication::allWindows())
    if (w != newest && w->isVisible() && w->isModal()) modals.push_back(w);
  for (const QWindow* modal : modals) {
    if (modal == window || modal->isAncestorOf(window, QWindow::IncludeTransients)) return false;
    if (standsOver(modal, window)) return true;
  }
  return false;
}

Reach reachOf(const QWidget* control) {
  if (!control) return Reach::Free;
  if (!control->isVisible()) return Reach::Hidden;
  if (marked(control, Reach::Covered)) return Reach::Covered;
  if (marked(control, Reach::Behind) && !control->hasFocus()) return Reach::Behind;
  if (marked(control, Reach::Held)) return Reach::Held;
  if (blockedByModalDialog(control)) return Reach::Blocked;
  if (!control->isEnabled()) return Reach::Disabled;
  return Reach::Free;
}

bool showsWhere(Reach reach) {
  return reach != Reach::Hidden && reach != Reach::Behind && reach != Reach::Covered;
}

QAccessible::State readAsInReach(QAccessible::State state, const QWidget* control) {
  const Reach reach = reachOf(control);
  if (reach == Reach::Free) return state;
  if (!showsWhere(reach)) {
    state.invisible = true;
    state.offscreen = true;
  }
  state.disabled = true;
  state.focusable = false;
  state.focused = false;
  state.editable = false;
  state.selectableText = false;
  return state;
}

}  // namespace platform
