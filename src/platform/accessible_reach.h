#pragma once
// An accessible interface of ours as the accessibility bus carries it while
// its control is out of reach (out_of_reach.h: hidden, closed, disabled,
// behind a modal dialog, under a panel or behind a control in front, held
// beside a panel): it reads as the screen shows it (not showing, or not
// enabled) and offers and runs no action, so a screen reader presses
// nothing that a person could not.
#include <QAccessibleWidget>
#include <QStringList>

#include "platform/out_of_reach.h"

namespace platform {

template <class Interface>
class InReachOnly : public Interface {
 public:
  using Interface::Interface;

  QAccessible::State state() const override {
    return readAsInReach(Interface::state(), Interface::widget());
  }
  QStringList actionNames() const override {
    return outOfReach(Interface::widget()) ? QStringList{} : Interface::actionNames();
  }
  void doAction(const QString& name) override {
    if (!outOfReach(Interface::widget())) Interface::doAction(name);
  }
};

}  // namespace platform
