/*
 * Exercises the main screen's background selector: opening it, previewing a thumbnail, and then
 * storing or dropping the choice. The tests compare three places that must agree after a choice:
 * the bytes in the settings file, the value in HINFO1::MainBackground and what the window shows. A
 * preview changes only the window, and the file is written once a choice is confirmed. Stored
 * settings are written before the fixture starts the main screen, so that it opens with them.
 */
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "shared/ui/main_background.h"
#include "shell_fixture.h"

using testing_support::DesktopCall;

namespace {
// HINV3.Fil record 3 (record length 10) as stored.
std::string storedBackground(const ShellFixture& fx) {
  // Records count from 1, so the third one starts at byte 20. A file shorter than 30 bytes comes
  // back whole, and a failed comparison then shows what it holds.
  const std::string bytes = fx.folder.bytes("HINV3.Fil");
  return bytes.size() >= 30 ? bytes.substr(20, 10) : bytes;
}
std::string padded(std::string s) {
  s.resize(10, '\0');
  return s;
}
std::optional<int32_t> faceColor(Startfrm& f) { return shared_ui::windowColor(f.centralWidget()); }
}  // namespace

TEST(BackgroundSelector, OpeningFramesThePictureInUseAndASecondChoiceCloses) {
  ShellFixture fx;
  fx.writePicture("WP6.jpg", 6);
  ASSERT_TRUE(SettingsStore::writeVariant(settings::MainBackgroundSetting, std::string("WP6")));
  auto& f = fx.start();
  f.mOBC->trigger();
  EXPECT_TRUE(f.SSPanel4->isVisible());
  EXPECT_EQ(f.SelectorOpenMark, 88);
  EXPECT_TRUE(f.Shape2->isVisible());
  const int m = platform::twipsToPixels(30);
  // The frame stands 30 twips outside the thumbnail on each side. Thumbnails count from 0, so WP6
  // is at index 5.
  EXPECT_EQ(f.Shape2->geometry(), f.Image3[5]->geometry().adjusted(-m, -m, m, m));
  EXPECT_EQ(f.Image3[5]->frameStyle(), QFrame::NoFrame);
  EXPECT_EQ(f.Image3[5]->pixmap().width(), 6);
  EXPECT_TRUE(f.Image3[0]->pixmap().isNull());  // missing picture: empty thumbnail
  EXPECT_FALSE(fx.desktop.busyPointer());

  f.mOBC->trigger();
  EXPECT_FALSE(f.SSPanel4->isVisible());
  EXPECT_EQ(f.SelectorOpenMark, 0);
  // Closing also empties the thumbnails, so they are loaded again at the next opening.
  EXPECT_TRUE(f.Image3[5]->pixmap().isNull());
  EXPECT_FALSE(fx.desktop.busyPointer());
  EXPECT_EQ(HINFO1::MainBackground, Variant{std::string("WP6")});
}

TEST(BackgroundSelector, ThumbnailPreviewsAndCancelShowsTheStoredBackgroundAgain) {
  ShellFixture fx;
  fx.writePicture("WP2.jpg", 2);
  auto& f = fx.start();
  f.mOBC_Click();
  QTest::mouseClick(f.Image3[1], Qt::LeftButton);
  EXPECT_TRUE(f.Command1[2]->isEnabled());
  EXPECT_TRUE(f.Image2->isVisible());
  EXPECT_EQ(f.Image2->pixmap().width(), 2);
  EXPECT_EQ(f.ChosenWallpaper, "WP2");
  EXPECT_EQ(fx.folder.bytes("HINV3.Fil"), "");  // a preview stores nothing

  f.Command1[3]->click();
  EXPECT_FALSE(f.SSPanel4->isVisible());
  EXPECT_TRUE(f.Image2->isHidden());
  // Nothing was stored, so cancelling brings back the plain colour the screen started with.
  EXPECT_EQ(faceColor(f), 16711680);
  EXPECT_EQ(fx.folder.bytes("HINV3.Fil"), "");
}

TEST(BackgroundSelector, UseAboveStoresThePictureNameEvenWhenItIsMissing) {
  for (bool present : {true, false}) {
    SCOPED_TRACE(present);
    ShellFixture fx;
    if (present) fx.writePicture("WP5.jpg", 5);
    auto& f = fx.start();
    f.mOBC_Click();
    f.Image3_Click(4);
    EXPECT_EQ(f.Image2->isVisible(), present);  // a missing picture previews nothing
    f.Command1[2]->click();
    // Two bytes of type (8, a text), two of length (3), low byte first, then the name: 7 bytes,
    // padded with zeros to the record's 10. The explicit 7 is needed because the literal contains
    // zero bytes.
    EXPECT_EQ(storedBackground(fx), padded(std::string("\x08\x00\x03\x00WP5", 7)));
    EXPECT_EQ(HINFO1::MainBackground, Variant{std::string("WP5")});
    EXPECT_EQ(f.BackgroundChoiceKind, 0);
  }
}

TEST(BackgroundSelector, UseDefaultStoresDefAndKeepsAColourInMemory) {
  ShellFixture fx;
  auto& f = fx.start();
  f.mOBC_Click();
  f.Command1[1]->click();
  // The literal is split because D, e and f are hex digits and would otherwise be read as part of
  // the \x00 escape.
  EXPECT_EQ(storedBackground(fx), padded(std::string("\x08\x00\x03\x00" "Def", 7)));
  // File and memory differ here: the record holds the text Def, while memory holds the button face
  // colour as a number.
  EXPECT_EQ(HINFO1::MainBackground, Variant{shared_ui::buttonFaceColor()});
  EXPECT_EQ(faceColor(f), shared_ui::buttonFaceColor());
  EXPECT_EQ(f.BackgroundChoiceKind, 0);
}

TEST(BackgroundSelector, ChosenColourIsStoredAsItsNumber) {
  ShellFixture fx;
  fx.writePicture("WP8.jpg", 8);
  ASSERT_TRUE(SettingsStore::writeVariant(settings::MainBackgroundSetting, std::string("WP8")));
  auto& f = fx.start();
  f.mOBC_Click();
  fx.desktop.answerColor(255);
  f.Command1[4]->click();
  const auto dialogs = fx.desktop.callsOf(DesktopCall::Color);
  ASSERT_EQ(dialogs.size(), 1u);
  // The recorded call carries the dialog's preset colour in its buttons field.
  EXPECT_EQ(dialogs[0].buttons, 16711680);  // preset light blue while a picture is in use
  // The bytes after the number are left as they were.
  EXPECT_EQ(storedBackground(fx).substr(0, 6), std::string("\x03\x00\xFF\x00\x00\x00", 6));
  EXPECT_TRUE(f.Image2->isHidden());
  EXPECT_EQ(faceColor(f), 255);
  EXPECT_EQ(HINFO1::MainBackground, Variant{int32_t{255}});
}

TEST(BackgroundSelector, CancelledColourDialogChangesNothing) {
  ShellFixture fx;
  fx.writePicture("WP8.jpg", 8);
  ASSERT_TRUE(SettingsStore::writeVariant(settings::MainBackgroundSetting, std::string("WP8")));
  // Taken before the start, so a write by the start itself would also be noticed.
  const std::string before = fx.folder.bytes("HINV3.Fil");
  auto& f = fx.start();
  f.mOBC_Click();
  fx.desktop.answerColor(std::nullopt);
  f.Command1[4]->click();
  EXPECT_EQ(fx.folder.bytes("HINV3.Fil"), before);
  EXPECT_TRUE(f.Image2->isVisible());
  EXPECT_EQ(HINFO1::MainBackground, Variant{std::string("WP8")});
}

TEST(BackgroundSelector, MainScreenFindsTheSharedSelectorsControlsByName) {
  ShellFixture fx;
  auto& f = fx.start();
  EXPECT_EQ(f.findChild<QFrame*>(QStringLiteral("SSPanel4")), f.SSPanel4);
  EXPECT_EQ(f.findChild<QFrame*>(QStringLiteral("Shape2")), f.Shape2);
  EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Image3(15)")), f.Image3[15]);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(k)), f.Command1[k]);
  EXPECT_EQ(f.Command1[4]->text(), QStringLiteral("&Select Color Background"));

  // The selector has no popup, unlike the rest of the main screen.
  f.mOBC_Click();
  QTest::mouseClick(f.SSPanel4, Qt::RightButton);
  QTest::mouseClick(f.Image3[3], Qt::RightButton);
  EXPECT_TRUE(f.popups.empty());
  // The same click on the bare face does add a popup, which shows that the empty list above was
  // not just a failure to record.
  QTest::mouseClick(f.centralWidget(), Qt::RightButton, {}, QPoint(2, 2));
  EXPECT_EQ(f.popups.size(), 1u);
}

TEST(BackgroundSelector, AScreenReaderPressesAThumbnailAsAButton) {
  ShellFixture fx;
  fx.writePicture("WP2.jpg", 2);
  auto& f = fx.start();
  f.mOBC_Click();
  QAccessibleInterface* thumb = QAccessible::queryAccessibleInterface(f.Image3[1]);
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(thumb->role(), QAccessible::PushButton);
  // The spoken number counts from 1, like the picture names: index 1 is background 2, from WP2.
  EXPECT_EQ(thumb->text(QAccessible::Name), "Choose background 2");
  ASSERT_NE(thumb->actionInterface(), nullptr);
  thumb->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // What a click on it does.
  EXPECT_TRUE(f.Command1[2]->isEnabled());
  EXPECT_EQ(f.Image2->pixmap().width(), 2);
  EXPECT_EQ(f.ChosenWallpaper, "WP2");
}
