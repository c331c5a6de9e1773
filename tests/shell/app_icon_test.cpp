/*
 * Checks that the application icon is set only after the window's first paint, and that the window
 * then shows the picture from the program folder.
 */
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include "shell/app_icon.h"
#include "support/program_folder_fixture.h"
#include "support/settle.h"

TEST(ApplicationIcon, ReadAfterTheFirstPaintAndShownByTheWindow) {
  testing_support::TempProgramFolder folder;
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("Tavolette.png"))));
  // The icon belongs to the whole application, so one left by another test would spoil the null
  // check below.
  QApplication::setWindowIcon(QIcon());
  QLabel window(QStringLiteral("Tavolette"));

  shell::setApplicationIconAfterFirstPaint(&window);
  EXPECT_TRUE(QApplication::windowIcon().isNull()) << "read before the first paint";
  window.show();
  // Painting needs the event loop, so it gets up to 20 turns.
  for (int i = 0; i < 20 && QApplication::windowIcon().isNull(); ++i) testing_support::settle();

  ASSERT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_EQ(window.windowIcon().pixmap(32, 32).toImage().pixelColor(5, 5), QColor(Qt::darkRed));
  QApplication::setWindowIcon(QIcon());
}
