// The family name typed into the program's real input box, as the user
// meets it: the right-click menu's Paste meets the box's rule and keeps
// undo, the name written is what the box shows, and the notice of a
// refusal covers none of the dialog's controls.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

#include "platform/real_desktop.h"
#include "shared/settings_store.h"
#include "shell_fixture.h"
#include "support/user_input.h"
#include "typing/user_routes.h"

namespace {

QRect onScreen(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

struct Seen {
  QString shown, undone;
  bool tipShown = false;
  QStringList covered;  // controls the tip lies over
};

TEST(FamilyNameBox, TheNameWrittenIsWhatTheBoxShows) {
  ShellFixture fx;
  auto& f = fx.start();
  platform::RealDesktop real;
  platform::setDesktop(&real);
  Seen seen;
  bool done = false;
  QTimer user;
  user.setInterval(10);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    // The user types once the box has the focus: an activation that came
    // after the typing would move the focus and end the notice under test.
    if (done || !dialog || !dialog->isVisible() || !dialog->isActiveWindow()) return;
    auto* box = dialog->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    if (QApplication::focusWidget() != box) {
      box->setFocus();
      return;
    }
    done = true;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    testing_support::typeCharacters(box, QStringLiteral("Brandt"));
    QApplication::clipboard()->setText(QString::fromUtf8("-No\u00e9\u2192"));
    typing_tests::menuPaste(box);
    seen.shown = box->text();
    if (auto* tip = dialog->findChild<QLabel*>(QStringLiteral("refusalTip"));
        tip && tip->isVisible()) {
      seen.tipShown = true;
      for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (control == tip || !control->isVisible() || control->isWindow() ||
            !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)))
          continue;
        if (onScreen(tip).intersects(onScreen(control)))
          seen.covered << control->objectName() + control->metaObject()->className();
      }
    }
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    seen.undone = box->text();
    typing_tests::menuPaste(box);
    QAbstractButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  user.start();
  f.mON->trigger();
  platform::setDesktop(&fx.desktop);
  ASSERT_TRUE(done) << "the input box never showed";

  EXPECT_EQ(seen.shown.toStdString(), "Brandt-No\u00e9");
  EXPECT_EQ(seen.undone.toStdString(), "Brandt");
  EXPECT_TRUE(seen.tipShown);
  EXPECT_TRUE(seen.covered.isEmpty()) << seen.covered.join(u' ').toStdString();
  EXPECT_EQ(SettingsStore::readText(settings::FamilyNameSetting), "Brandt-No\xe9");
}

}  // namespace
