// Every dialog of the desktop's that the program opens, as the user meets
// it: a text dragged from another program onto any of its lines is taken as
// a copy, never answered Move, so that program keeps what was dragged; and
// an input box takes only what the rule its caller names lets it take.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/print/print_dialogs.h"
#include "platform/real_desktop.h"
#include "shell/about1.h"
#include "shell_fixture.h"
#include "typing/user_routes.h"

namespace {

struct Dialog {
  const char* name;
  const char* kind;  // the dialog's class
  // Opens the dialog as the program does; returns once it is closed.
  std::function<void(TestStartfrm&)> open;
  // What the dialog's input box shows after the drop of kRefused, where it has one.
  const char* inputAfterRefused = nullptr;
};

// Characters no entry box takes by default: a tab, a double quote, an arrow.
const QString kRefused = QString::fromUtf8("P\t\"\u2192K");

// The page setup dialog is left out: its lines are spin boxes', which take
// no drops.
const Dialog kDialogs[] = {
    {"the code box (F9 on the about box's OK)", "QInputDialog",
     [](TestStartfrm& f) {
       About1 about(&f);
       QTest::keyClick(about.Command1, Qt::Key_F9);
     },
     "PK"},
    {"the family name box", "QInputDialog", [](TestStartfrm& f) { f.mON->trigger(); }, "P\"K"},
    {"the colour dialog", "QColorDialog",
     [](TestStartfrm&) { (void)platform::desktop().chooseColor(255); }},
    {"the font dialog", "QFontDialog",
     [](TestStartfrm&) {
       (void)platform::desktop().chooseFont({QStringLiteral("Liberation Serif"), 12});
     }},
    {"the folder chooser", "QFileDialog",
     [](TestStartfrm&) {
       (void)platform::desktop().chooseFolder(QStringLiteral("Backup Disk #1"), QDir::tempPath());
     }},
    {"the PDF file chooser", "QFileDialog",
     [](TestStartfrm&) {
       (void)platform::printDialogs().pdfFileName(QStringLiteral("Tavolette.pdf"));
     }},
    {"the print dialog", "QAbstractPrintDialog",
     [](TestStartfrm&) {
       QPrinter printer;
       (void)platform::printDialogs().printDialog(printer);
     }},
};

// A line a drag from another program can reach: shown, enabled, editable
// and taking drops (the window system brings none to any other).
bool reachable(const QLineEdit* line) {
  return line->isVisible() && line->isEnabled() && !line->isReadOnly() && line->acceptDrops();
}

TEST(DialogDrops, ADropFromAnotherProgramOntoAnyLineOfADialogIsACopy) {
  for (const Dialog& d : kDialogs) {
    SCOPED_TRACE(d.name);
    ShellFixture fx;
    TestStartfrm& f = fx.start();
    platform::RealDesktop real;
    platform::setDesktop(&real);
    int lines = 0;
    QString inputShown;
    bool done = false;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (done || !dialog || !dialog->inherits(d.kind) || !dialog->isVisible()) return;
      done = true;
      for (QLineEdit* line : dialog->findChildren<QLineEdit*>()) {
        if (!reachable(line)) continue;
        ++lines;
        SCOPED_TRACE(line->objectName().toStdString() + " " + line->metaObject()->className());
        const QString before = line->text();
        Qt::DropAction answered = Qt::IgnoreAction;
        const Qt::DropAction accepted = typing_tests::dropFromElsewhere(
            line, static_cast<int>(before.size()), QStringLiteral("salt"), &answered);
        EXPECT_NE(answered, Qt::MoveAction);
        EXPECT_NE(accepted, Qt::MoveAction);
        if (d.inputAfterRefused) {
          line->clear();
          typing_tests::dropFromElsewhere(line, 0, kRefused, &answered);
          EXPECT_NE(answered, Qt::MoveAction);
          inputShown = line->text();
        }
      }
      dialog->reject();
    });
    user.start();
    d.open(f);
    user.stop();
    platform::setDesktop(&fx.desktop);
    ASSERT_TRUE(done) << "the dialog never showed";
    EXPECT_GT(lines, 0);
    if (d.inputAfterRefused) {
      EXPECT_EQ(inputShown.toStdString(), std::string(d.inputAfterRefused));
    }
  }
}

}  // namespace
