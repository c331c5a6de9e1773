#include <QApplication>
#include <QMainWindow>

#include "platform/program_folder.h"
#include "platform/real_desktop.h"
#include "shared/hinfo1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The main screen's Exit ends the program, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);

  // Every program file lives beside the executable, whatever the current folder.
  platform::setProgramFolder(QCoreApplication::applicationDirPath().toStdString());

  platform::RealDesktop desktop;
  platform::setDesktop(&desktop);
  HINFO1::ResetAll();

  auto* window = new QMainWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("Tavolette"));
  window->resize(800, 600);
  QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
  window->show();
  return app.exec();
}
