/*
 * Swaps the application font's family and point size for the program's.
 */
#include "shared/ui/program_font.h"

#include <QApplication>
#include <QFont>

namespace shared_ui {

void useProgramFont() {
  // Starts from the current font, so weight and style carry over.
  QFont f = QApplication::font();
  f.setFamily(QString::fromLatin1(kProgramFontFamily));
  f.setPointSizeF(kProgramFontPointSize);
  QApplication::setFont(f);
}

}  // namespace shared_ui
