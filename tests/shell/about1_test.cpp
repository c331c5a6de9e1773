#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "shell/about1.h"
#include "shell_fixture.h"

using testing_support::DesktopCall;

namespace {
// Records each menu instead of showing it, so a right click returns at once and leaves no open
// menu behind.
class TestAbout1 : public About1 {
 public:
  using About1::About1;
  std::vector<QMenu*> popups;

 protected:
  void runPopup(QMenu* menu, const QPoint&) override { popups.push_back(menu); }
};
}  // namespace

TEST(About1, CodeBoxAnswersOnlyItsCodes) {
  // lineInAnswer is what the answer must end with, and is null where no answer box may appear.
  struct Case { const char* typed; bool answers; const char* lineInAnswer; };
  const Case cases[] = {
      {"pelk", true, "Windows Version: 1996 - 2007.\r06/20/07"},
      {"Quivel", true, "Windows Version: 1996 - 2007.\r06/20/07"},
      {"BRASKOT", true, "06/20/07"},
      {"pel", false, nullptr},
      {" pelk", false, nullptr},
      {"", false, nullptr},
  };
  ShellFixture fx;
  fx.start(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // All rows share one fixture, so the record is emptied first; otherwise the second row would
    // count two input boxes.
    fx.desktop.clearCalls();
    TestAbout1 box(fx.form.get());
    fx.desktop.answerInputBox(QString::fromLatin1(c.typed));
    if (c.answers) fx.desktop.answerMsgBox(platform::OK);
    QTest::keyClick(box.Command1, Qt::Key_F9);
    const auto inputs = fx.desktop.callsOf(DesktopCall::InputBox);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].text, QStringLiteral("Enter Code Now"));
    EXPECT_EQ(inputs[0].title, QStringLiteral("Code Box"));
    EXPECT_EQ(inputs[0].defaultText, QString());
    const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_EQ(boxes.size(), c.answers ? 1u : 0u);
    if (c.answers) {
      EXPECT_EQ(boxes[0].title, QStringLiteral("Software Information"));
      EXPECT_EQ(boxes[0].buttons, platform::mb::OKOnly | platform::mb::Information);
      EXPECT_TRUE(boxes[0].text.endsWith(QString::fromLatin1(c.lineInAnswer)));
    }
  }
}

TEST(About1, QuivelAnswerHasFourLines) {
  ShellFixture fx;
  fx.start(false);
  TestAbout1 box(fx.form.get());
  fx.desktop.answerInputBox(QStringLiteral("quivel")).answerMsgBox(platform::OK);
  // Calls the handler directly with 120, the key code of F9, which the test above sends as a real
  // key.
  box.Command1_KeyDown(120);
  // Three separators make four lines.
  EXPECT_EQ(fx.desktop.callsOf(DesktopCall::MsgBox)[0].text.count(QChar('\r')), 3);
}

TEST(About1, PictureIsTheBackgroundPictureOrWP10) {
  ShellFixture fx;
  fx.writePicture("WP10.jpg", 10);
  fx.writePicture("WP4.jpg", 4);
  fx.start(false);
  // A number is a colour and names no picture, so the box falls back to WP10. The widths 10 and 4
  // tell which file was loaded.
  HINFO1::MainBackground = int32_t{255};
  EXPECT_EQ(TestAbout1(fx.form.get()).Image2->pixmap().width(), 10);
  HINFO1::MainBackground = std::string("WP4");
  EXPECT_EQ(TestAbout1(fx.form.get()).Image2->pixmap().width(), 4);
}

TEST(About1, SizeFollowsTheMainScreenInBothModes) {
  for (const char* mode : {"Yes", "No"}) {
    SCOPED_TRACE(mode);
    ShellFixture fx;
    ASSERT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, mode));
    auto& f = fx.start();
    TestAbout1 box(&f);
    box.Form_Activate();
    // The share is taken in twips and rounded before going back to pixels. At 15 twips a pixel, a
    // main screen 800 pixels wide is 12000 twips, 42% of that is 5040, and the box is 336 pixels
    // wide.
    const int mainW = platform::pixelsToTwips(f.width()), mainH = platform::pixelsToTwips(f.height());
    EXPECT_EQ(box.width(), platform::twipsToPixels(int(std::lround(mainW * 0.42))));
    EXPECT_EQ(box.height(), platform::twipsToPixels(int(std::lround(mainH * 0.47))));
  }
}

TEST(About1, OkF1PopupAndWebLink) {
  ShellFixture fx;
  fx.start(false);
  TestAbout1 box(fx.form.get());
  QTest::keyClick(&box, Qt::Key_F1);
  EXPECT_EQ(fx.desktop.helpTopics(), std::vector<int>{1000});
  QTest::mouseClick(box.Label3, Qt::RightButton);
  QTest::mouseClick(box.Command1, Qt::RightButton);
  EXPECT_EQ(box.popups, (std::vector<QMenu*>{box.mO, box.mO}));
  QTest::mouseClick(box.Label5, Qt::LeftButton);
  const auto links = fx.desktop.callsOf(DesktopCall::WebLink);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].text, QStringLiteral("www.tavolette.example"));
  // Shown first, so that being invisible afterwards proves the menu item closed it.
  box.show();
  box.mOOK->trigger();
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_FALSE(box.isVisible());
}
