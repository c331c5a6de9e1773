// The real message box as the user meets it: Esc and the close box answer
// a box that has Cancel (or only OK) and do nothing to a question that must
// be answered, whatever its default button.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/real_desktop.h"

namespace {

using namespace platform;

enum class Dismiss { Esc, CloseBox };

struct Seen {
  int answer = 0;
  bool stayedOpen = false;  // still showing after the Esc or the close
};

// Shows a box of `buttons` through the real desktop, dismisses it by `how`
// and, where it stays, clicks `thenClick`.
Seen dismissed(int buttons, Dismiss how, QMessageBox::StandardButton thenClick) {
  RealDesktop desktop;
  Seen seen;
  bool done = false;
  QTimer user;
  user.setInterval(5);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (done || !box || !box->isVisible()) return;
    done = true;
    QPointer<QMessageBox> shown(box);
    if (how == Dismiss::Esc)
      QTest::keyClick(box, Qt::Key_Escape);
    else
      box->close();
    seen.stayedOpen = shown && shown->isVisible();
    if (seen.stayedOpen) shown->button(thenClick)->click();
  });
  user.start();
  seen.answer = desktop.msgBox(QStringLiteral("Save changes?"), buttons, QStringLiteral("Title"));
  EXPECT_TRUE(done) << "the box never showed";
  return seen;
}

TEST(RealDesktop, EscAndTheCloseBoxAnswerOnlyABoxWithCancelOrOnlyOK) {
  struct Case {
    const char* name;
    int buttons;
    std::optional<int> dismissAnswer;  // nothing: the box stays
    QMessageBox::StandardButton thenClick;
    int clickedAnswer;
  };
  const Case cases[] = {
      {"OK only", mb::OKOnly + mb::Information, OK, QMessageBox::Ok, OK},
      {"OK, Cancel", mb::OKCancel, Cancel, QMessageBox::Ok, OK},
      {"Yes, No, Cancel", mb::YesNoCancel + mb::Question, Cancel, QMessageBox::Yes, Yes},
      {"Yes, No, Cancel with No the default", mb::YesNoCancel + mb::DefaultButton2, Cancel,
       QMessageBox::Yes, Yes},
      {"Retry, Cancel", mb::RetryCancel, Cancel, QMessageBox::Retry, Retry},
      {"Yes, No", mb::YesNo + mb::Question, std::nullopt, QMessageBox::Yes, Yes},
      {"Yes, No with No the default", mb::YesNo + mb::Exclamation + mb::DefaultButton2, std::nullopt,
       QMessageBox::Yes, Yes},
      {"Abort, Retry, Ignore", mb::AbortRetryIgnore + mb::Critical, std::nullopt, QMessageBox::Retry,
       Retry},
  };
  for (const Case& c : cases) {
    for (Dismiss how : {Dismiss::Esc, Dismiss::CloseBox}) {
      SCOPED_TRACE(std::string(c.name) + (how == Dismiss::Esc ? ", Esc" : ", close box"));
      EXPECT_EQ(escapeAnswer(c.buttons), c.dismissAnswer);
      const Seen seen = dismissed(c.buttons, how, c.thenClick);
      EXPECT_EQ(seen.stayedOpen, !c.dismissAnswer.has_value());
      EXPECT_EQ(seen.answer, c.dismissAnswer.value_or(c.clickedAnswer));
    }
  }
}

}  // namespace
