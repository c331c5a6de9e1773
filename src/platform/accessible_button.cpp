#include "platform/accessible_button.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "platform/accessible_reach.h"

namespace platform {
namespace {

// Carries the press of a widget read as a push button, as its child.
class PressAction : public QObject {
 public:
  PressAction(QWidget* owner, std::function<void()> press)
      : QObject(owner), press_(std::move(press)) {
    setObjectName(QStringLiteral("PressAction"));
  }
  void run() const {
    if (press_) press_();
  }

 private:
  std::function<void()> press_;
};

PressAction* pressOf(const QObject* w) {
  for (QObject* child : w->children())
    if (auto* p = dynamic_cast<PressAction*>(child)) return p;
  return nullptr;
}

class PushButtonAccessible : public QAccessibleWidget {
 public:
  explicit PushButtonAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::PushButton) {}

  QStringList actionNames() const override {
    return outOfReach(widget()) ? QStringList{} : QStringList{pressAction()};
  }
  void doAction(const QString& name) override {
    if (name != pressAction() || outOfReach(widget())) return;
    if (PressAction* p = pressOf(widget())) p->run();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* pushButtonFactory(const QString&, QObject* object) {
  if (object && object->isWidgetType() && pressOf(object))
    return new InReachOnly<PushButtonAccessible>(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void readAsPushButton(QWidget* w, std::function<void()> press) {
  static const bool installed = [] {
    QAccessible::installFactory(pushButtonFactory);
    return true;
  }();
  (void)installed;
  if (PressAction* old = pressOf(w)) delete old;
  new PressAction(w, std::move(press));
  // An interface made before (naming the widget makes one) reads it as it
  // was; the next one asked for is the button.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w))
    if (made->role() != QAccessible::PushButton)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool readsAsPushButton(const QObject* w) { return w && pressOf(w); }

}  // namespace platform
