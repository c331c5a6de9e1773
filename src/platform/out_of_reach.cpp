#include "platform/out_of_reach.h"

#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

const char* countOf(Reach how) {
  switch (how) {
    case Reach::Held: return "tavHeldCount";
    case Reach::Behind: return "tavBehindCount";
    case Reach::Covered: return "tavCoveredCount";
    case Reach::Free: break;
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

}  // namespace

void markOutOfReach(QWidget* control, Reach how) { count(control, how, 1); }

void unmarkOutOfReach(QWidget* control, Reach how) { count(control, how, -1); }

Reach reachOf(const QWidget* control) {
  if (!control) return Reach::Free;
  if (marked(control, Reach::Covered)) return Reach::Covered;
  if (marked(control, Reach::Behind) && !control->hasFocus()) return Reach::Behind;
  if (marked(control, Reach::Held)) return Reach::Held;
  return Reach::Free;
}

QAccessible::State readAsInReach(QAccessible::State state, const QWidget* control) {
  const Reach reach = reachOf(control);
  if (reach == Reach::Free) return state;
  if (reach != Reach::Held) {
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
