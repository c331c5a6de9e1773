#pragma once
// A control made of a plain widget, such as a picture or a status panel that
// acts on a click, read by a screen reader as the push button it is.
#include <functional>

class QObject;
class QWidget;

namespace platform {

// From now on `w` reads as a push button; its accessible name says what it
// does, and a screen reader's press runs `press` while `w` is enabled.
void readAsPushButton(QWidget* w, std::function<void()> press);
// Whether `w` reads as a push button so.
bool readsAsPushButton(const QObject* w);

}  // namespace platform
