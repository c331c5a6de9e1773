#pragma once
// The application's icon, "Tavolette.png" beside the program.
class QWidget;

namespace shell {

// Sets the application's icon once `window` has had its first paint:
// reading the picture wakes the image readers, which the first paint of the
// main screen does not need.
void setApplicationIconAfterFirstPaint(QWidget* window);

}  // namespace shell
