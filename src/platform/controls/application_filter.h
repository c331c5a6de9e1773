#pragma once
// One filter of a kind for the whole application: made and installed on
// the first call, once an application exists; later calls change nothing.

#include <QCoreApplication>
#include <QPointer>

namespace platform {

template <class Filter>
void installApplicationFilter() {
  static QPointer<Filter> filter;
  if (filter || !QCoreApplication::instance()) return;
  filter = new Filter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace platform
