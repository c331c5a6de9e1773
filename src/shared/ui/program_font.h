#pragma once
// The face every window of the program is drawn in. The windows were laid
// out for the classic 8-point sans serif screen face; its stand-in ships
// with the program (fonts-liberation), so captions measure the same on
// every desktop, whatever face the desktop would give.
#include <QApplication>
#include <QFont>
#include <QString>

namespace shared_ui {

inline constexpr const char* kProgramFontFamily = "Liberation Sans";
inline constexpr double kProgramFontPointSize = 8;

// Makes it the application's font; windows made afterwards take it. Inline,
// so that the test programs draw in it without linking the window layers.
inline void useProgramFont() {
  QFont f = QApplication::font();
  f.setFamily(QString::fromLatin1(kProgramFontFamily));
  f.setPointSizeF(kProgramFontPointSize);
  QApplication::setFont(f);
}

}  // namespace shared_ui
