/*
 * Drives the main screen through its start, display modes, family name, popups, links, help and
 * exit, and checks the settings files and the HINFO1 variables it leaves. What should be stored is
 * written first, because ShellFixture::start runs the load that reads it, and the desktop's
 * answers are queued before the step that asks for them. The tests then click widgets or trigger
 * actions and read back the form, the stored text and the calls the scripted desktop recorded.
 * HINFO1 is shared by the whole process, so a value one test leaves stays until something sets it
 * again.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/codec.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/settings_store.h"
#include "shared/ui/main_background.h"
#include "shell_fixture.h"

using testing_support::DesktopCall;

namespace {
// Serves both as the text the queued answer is meant for and as the exact text expected, so the \r
// and the spacing count.
const QString kSizeWarning = QStringLiteral(
    "Monitor Resolution Settings (Screen Area) and Program Size requirements are at least 800 by "
    "600 or Higher.\rIf you do not set your screen resolution to this setting or higher this "
    "program will not function properly!");

std::optional<int32_t> faceColor(Startfrm& f) { return shared_ui::windowColor(f.centralWidget()); }
}  // namespace

TEST(Startfrm, StartInAnEmptyFolder) {
  ShellFixture fx;
  auto& f = fx.start();
  EXPECT_EQ(HINFO1::ScreenMode, 0);
  EXPECT_TRUE(f.isMaximized());
  EXPECT_EQ(faceColor(f), 16711680);
  EXPECT_TRUE(f.Image2->isHidden());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavolette"));
  EXPECT_EQ(HINFO1::FamilyName, "");
  EXPECT_EQ(HINFO1::TopToolbarHidden, 0);
  EXPECT_TRUE(f.Panel3D7->isVisible());
  // The width kept is that of the face without the frame, in twips.
  EXPECT_EQ(HINFO1::MainWidth, platform::pixelsToTwips(f.width()));
  EXPECT_FALSE(fx.desktop.busyPointer());
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
  // Reading creates the settings files, empty; nothing is written.
  for (const char* name : {"GColor3.Fil", "HINV3.Fil", "HINVNAME.FIL", "GColor1.Fil", "SWR2.fil"}) {
    EXPECT_TRUE(fx.folder.exists(name)) << name;
    EXPECT_EQ(fx.folder.bytes(name), "") << name;
  }
  // No section exists yet, so its openers are disabled.
  for (int i : {0, 1, 2, 3, 4, 8}) EXPECT_FALSE(f.SSCommand1[i]->isEnabled()) << i;
  EXPECT_FALSE(f.mRF->isEnabled());
  // Web site, help and exit need no section window, so these buttons work from the start.
  for (int i : {5, 6, 7}) EXPECT_TRUE(f.SSCommand1[i]->isEnabled()) << i;
}

TEST(Startfrm, SmallerScreenStoredGivesACentredWindowOf12000By9000Twips) {
  ShellFixture fx;
  // Written before start, since the load reads the mode and places the window by it.
  ASSERT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, "Yes"));
  auto& f = fx.start();
  EXPECT_EQ(HINFO1::ScreenMode, 9);
  EXPECT_FALSE(f.isMaximized());
  // The outer size, frame and title bar included; the face is that less the frame.
  EXPECT_EQ(platform::pixelsToTwips(f.frameGeometry().width()), 12000);
  // At 15 twips to the pixel, 600 pixels make 9000 twips and 800 make 12000.
  EXPECT_EQ(platform::pixelsToTwips(f.frameGeometry().height()), 9000);
  const QSize frame = f.frameGeometry().size() - f.size();
  EXPECT_EQ(HINFO1::MainWidth, platform::pixelsToTwips(800 - frame.width()));
  EXPECT_EQ(HINFO1::MainHeight, platform::pixelsToTwips(600 - frame.height()));
  // Screen 24000 x 15000 twips: Left 12000 - 6000, Top 7500 - 4500.
  EXPECT_EQ(platform::pixelsToTwips(f.x()), 6000);
  EXPECT_EQ(platform::pixelsToTwips(f.y()), 3000);
}

TEST(Startfrm, ASmallScreenWarnsOnceAndStoresFullScreen) {
  // The empty setting would give the full display and "Yes" the smaller one; on a screen this
  // small both must end as "No".
  for (const char* stored : {"", "Yes"}) {
    SCOPED_TRACE(stored);
    ShellFixture fx;
    fx.screen = QSize(640, 480);  // 9600 x 7200 twips
    ASSERT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, stored));
    // Queued before start because the warning comes up while the main screen is starting.
    fx.desktop.answerMsgBox(platform::OK, kSizeWarning);
    auto& f = fx.start();
    const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kSizeWarning);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Program Display Option"));
    EXPECT_EQ(boxes[0].buttons, platform::mb::OKOnly | platform::mb::Information);
    EXPECT_EQ(SettingsStore::readText(settings::ScreenModeSetting), "No");
    EXPECT_EQ(HINFO1::ScreenMode, 0);
    EXPECT_TRUE(f.isMaximized());
    EXPECT_TRUE(f.fullScreenTicked());
  }
}

TEST(Startfrm, RestoringAndMaximisingSwitchTheDisplayMode) {
  ShellFixture fx;
  auto& f = fx.start();
  // Restoring the window by its own state, without the menu, must switch the mode and store it
  // just as a choice from the menu would.
  f.showNormal();
  settle();
  EXPECT_EQ(HINFO1::ScreenMode, 9);
  EXPECT_EQ(SettingsStore::readText(settings::ScreenModeSetting), "Yes");
  EXPECT_EQ(platform::pixelsToTwips(f.frameGeometry().width()), 12000);
  f.showMaximized();
  settle();
  EXPECT_EQ(HINFO1::ScreenMode, 0);
  EXPECT_EQ(SettingsStore::readText(settings::ScreenModeSetting), "No");
  // Minimising is also a change of window state, but it is no choice of display: mode and setting
  // stay as maximising left them.
  f.showMinimized();
  settle();
  EXPECT_EQ(HINFO1::ScreenMode, 0);
  EXPECT_EQ(SettingsStore::readText(settings::ScreenModeSetting), "No");
}

TEST(Startfrm, TheTickedModeDoesNothingAndTheMenuShowsTheCurrentMode) {
  ShellFixture fx;
  auto& f = fx.start();
  // Run by hand, as the menu is not opened here, to bring the ticks in line with the current mode.
  f.mO_Click();
  EXPECT_TRUE(f.mOPF->isChecked());
  EXPECT_FALSE(f.mOPS->isChecked());
  // Already ticked: no write and no new load (which would read this back).
  ASSERT_TRUE(SettingsStore::writeText(settings::ScreenModeSetting, "Yes"));
  f.mOPF->trigger();
  // The "Yes" acts as a marker: storing the full display again would have turned it into "No", and
  // a new load would have set the mode to 9.
  EXPECT_EQ(SettingsStore::readText(settings::ScreenModeSetting), "Yes");
  EXPECT_EQ(HINFO1::ScreenMode, 0);
  EXPECT_TRUE(f.mOPF->isChecked());

  f.mOPS->trigger();
  EXPECT_EQ(HINFO1::ScreenMode, 9);
  EXPECT_TRUE(f.mOPS->isChecked());
  EXPECT_FALSE(f.mOPF->isChecked());
}

TEST(Startfrm, FamilyNameAndCaption) {
  // One run of the family name command: the name stored before it, the user's answers in order,
  // and the stored bytes and caption expected afterwards. The expected texts are single-byte, so
  // \xfc is one character.
  struct Case {
    const char* stored;
    std::vector<QString> typedThenAnswers;  // input box text, then message box answers
    const char* expectStored;
    const char* expectCaption;
  };
  // The box holds 15 characters, so 20 letters are cut after the "o", while leading spaces are
  // kept. An empty answer with a name stored leads to the delete question, where 7 keeps the name
  // and 6 erases it. In the last case the two letters outside code page 1252 drop out, leaving 16
  // characters, of which the final "r" no longer fits.
  const Case cases[] = {
      {"", {QStringLiteral("Abcdefghijklmnopqrst")}, "Abcdefghijklmno",
       "Abcdefghijklmno Tavolette"},
      {"", {QStringLiteral("  Rossi")}, "  Rossi", "  Rossi Tavolette"},
      {"", {QString()}, "", "Tavolette"},
      {"Rossi", {QString(), QStringLiteral("7")}, "Rossi", "Rossi Tavolette"},
      {"Rossi", {QString(), QStringLiteral("6")}, "", "Tavolette"},
      // Typed as any box takes text: what the file cannot hold is refused.
      {"", {QString::fromUtf8("Nowak-\u0141\u0119cka M\u00fcller")}, "Nowak-cka M\xfclle",
       "Nowak-cka M\xfclle Tavolette"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    ShellFixture fx;
    ASSERT_TRUE(SettingsStore::writeText(settings::FamilyNameSetting, c.stored));
    auto& f = fx.start();
    // The caption must already show the stored name before the command is run.
    EXPECT_EQ(f.windowTitle(),
              *c.stored ? QString::fromLatin1(c.stored) + " Tavolette" : QString("Tavolette"));
    fx.desktop.answerInputBox(c.typedThenAnswers[0]);
    // Only the cases with a stored name and an empty answer expect the delete question, so only
    // they queue a reply.
    if (c.typedThenAnswers.size() > 1)
      fx.desktop.answerMsgBox(c.typedThenAnswers[1].toInt(), QStringLiteral("Delete Family Name - "));
    f.mON->trigger();
    EXPECT_EQ(SettingsStore::readText(settings::FamilyNameSetting), c.expectStored);
    EXPECT_EQ(HINFO1::FamilyName, c.expectStored);
    EXPECT_EQ(f.windowTitle(), QString::fromLatin1(c.expectCaption));
    // A name typed past the box's rule is told, not cut silently.
    const bool refused =
        platform::toCp1252(c.typedThenAnswers[0]).size() > std::strlen(c.expectStored);
    // A beep is expected exactly when the typed text is longer than what was stored: 20 against 15
    // characters beeps, "  Rossi" with 7 against 7 does not.
    EXPECT_EQ(!fx.desktop.callsOf(DesktopCall::Beep).empty(), refused);
  }
}

TEST(Startfrm, RightClickOpensTheOptionsPopupNotTheSection) {
  ShellFixture fx;
  auto& f = fx.start();
  int opened = 0;
  // Without an opener the section's button stays disabled and the clicks below would prove
  // nothing.
  f.setSectionOpener(shell::Section::RecipeFile, [&] { ++opened; });
  ASSERT_TRUE(f.SSCommand1[0]->isEnabled());
  // A button, a picture, a label and the Exit button: the last shows that a right click does not
  // end the program either.
  for (QWidget* w : {static_cast<QWidget*>(f.SSCommand1[0]), static_cast<QWidget*>(f.Image1),
                     static_cast<QWidget*>(f.Label3), static_cast<QWidget*>(f.SSCommand1[7])}) {
    // Emptied before the click so that a count of 1 means this widget opened the popup once.
    f.popups.clear();
    QTest::mouseClick(w, Qt::RightButton);
    ASSERT_EQ(f.popups.size(), 1u) << w->objectName().toStdString();
    EXPECT_EQ(f.popups[0], f.mO);
  }
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(f.exits, 0);

  QTest::mouseClick(f.SSCommand1[0], Qt::LeftButton);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(fx.desktop.busyPointer());  // the section's activation restores it
  // The picture opens the section as its button does, which takes the count from 1 to 2.
  QTest::mouseClick(f.Image1, Qt::LeftButton);
  EXPECT_EQ(opened, 2);
}

// "&Recipe Files" and "&Help" share their letters with the buttons
// "&Recipe File" and "&Help": the first press opens the menu, and the
// button is not pressed.
TEST(Startfrm, AMenuTitleTakesTheLetterItSharesWithAButtonAtTheFirstPress) {
  ShellFixture fx;
  auto& f = fx.start();
  int opened = 0;
  f.setSectionOpener(shell::Section::RecipeFile, [&] { ++opened; });
  ASSERT_TRUE(f.SSCommand1[0]->isEnabled());
  f.activateWindow();
  // Shortcuts work only in the active window, so the keys must wait for the activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  const struct {
    Qt::Key key;
    QMenu* menu;
  } cases[] = {{Qt::Key_R, f.mR}, {Qt::Key_H, f.mH}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu->title().toStdString());
    // Both rounds start with the focus on the same button, whatever the menu closed before did to
    // it.
    f.SSCommand1[7]->setFocus();
    // The key goes to the window, not to a chosen widget, so Qt itself decides between the menu
    // title and the button that share the letter.
    QTest::keyClick(f.windowHandle(), c.key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == c.menu; }, 5000));
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // Lets the closing of the popup finish before the next letter is pressed.
    QApplication::processEvents();
  }
  // No section opened and no help asked for: neither button was pressed along with its menu.
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(fx.desktop.helpTopics().empty());
}

TEST(Startfrm, HelpF1ButtonAndMenuAskForTopic1000) {
  ShellFixture fx;
  auto& f = fx.start();
  QTest::keyClick(&f, Qt::Key_F1);
  f.SSCommand1[6]->click();
  f.mHI->trigger();
  // One entry for the key, one for the button and one for the menu item, so none of them asks
  // twice.
  EXPECT_EQ(fx.desktop.helpTopics(), (std::vector<int>{1000, 1000, 1000}));
}

TEST(Startfrm, WebSiteLinks) {
  ShellFixture fx;
  auto& f = fx.start();
  // The button leads to the site's front page, the menu item below to a page within it.
  f.SSCommand1[5]->click();
  f.mHVISTA->trigger();
  const auto links = fx.desktop.callsOf(DesktopCall::WebLink);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].text, QStringLiteral("www.tavolette.example"));
  EXPECT_EQ(links[1].text, QStringLiteral("www.tavolette.example/vista_install_issues.htm"));
}

// Where no web browser opens the address, the user is told which address
// could not be opened, whichever way the link was asked for.
TEST(Startfrm, AWebSiteLinkNoBrowserOpensIsTold) {
  ShellFixture fx;
  auto& f = fx.start();
  fx.desktop.noBrowser = true;
  const std::pair<QAction*, const char*> links[] = {
      {nullptr, "www.tavolette.example"},  // the "&Web Site" button
      {f.mHWeb, "www.tavolette.example"},
      {f.mHVISTA, "www.tavolette.example/vista_install_issues.htm"}};
  for (const auto& [item, address] : links) {
    SCOPED_TRACE(address);
    // Earlier calls are dropped so that one link and one message can be expected in this round.
    fx.desktop.clearCalls();
    fx.desktop.answerMsgBox(platform::OK);
    if (item)
      item->trigger();
    else
      f.SSCommand1[5]->click();
    ASSERT_EQ(fx.desktop.callsOf(DesktopCall::WebLink).size(), 1u);
    const auto told = fx.desktop.callsOf(DesktopCall::MsgBox);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text,
              QStringLiteral("No web browser could open %1.").arg(QLatin1String(address)));
    EXPECT_EQ(told[0].title, QStringLiteral("Web Site"));
    EXPECT_EQ(told[0].buttons, platform::mb::OKOnly | platform::mb::Exclamation);
  }
  // With a browser, nothing is said.
  fx.desktop.noBrowser = false;
  // The last round's message is still recorded and would make the check below fail.
  fx.desktop.clearCalls();
  f.SSCommand1[5]->click();
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
}

TEST(Startfrm, ExitFromTheButtonAndTheMenuEndsTheProgram) {
  ShellFixture fx;
  auto& f = fx.start();
  f.SSCommand1[7]->click();
  f.mOe->trigger();
  // The fixture's program end only counts, so the form lives on after the first exit and the
  // second route can be tried.
  EXPECT_EQ(f.exits, 2);
}

TEST(Startfrm, ActivationSetsTheDateOrderAndResetsTheHandOverVariables) {
  for (const auto& [format, order] : {std::pair{"M/d/yy", "USA"}, std::pair{"dd/MM/yyyy", "OTHER"}}) {
    ShellFixture fx;
    fx.dateFormat = QString::fromLatin1(format);
    auto& f = fx.start();
    // Set after start, which has already activated the form once; the zeros below can then come
    // only from the Form_Activate call.
    HINFO1::StorageKind = 1;
    HINFO1::SharedMode = int32_t{1};
    HINFO1::ScratchNumber = 5;
    f.Form_Activate();
    EXPECT_EQ(HINFO1::DateOrder, order);
    EXPECT_EQ(HINFO1::StorageKind, 0);
    EXPECT_EQ(HINFO1::SharedMode, Variant{int32_t{0}});
    EXPECT_EQ(HINFO1::ScratchNumber, 0);
  }
}

TEST(Startfrm, StoredBackgrounds) {
  struct Case {
    // The setting holds either text, a keyword or a picture's name, or a colour number.
    Variant stored;
    bool picture;
    std::optional<int32_t> color;  // nothing: the button-face colour
  };
  // "Def" counts despite its trailing spaces, a number is the colour itself, empty text gives the
  // colour of a first start, and other text names a picture.
  const Case cases[] = {
      {std::string("Def   "), false, std::nullopt},
      {int32_t{255}, false, 255},
      {std::string(""), false, 16711680},
      {std::string("WP3"), true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    ShellFixture fx;
    // Present in all the cases, so the picture stays hidden in the others because of the setting
    // and not for want of a file. The width of 33 identifies it.
    fx.writePicture("WP3.jpg", 33);
    ASSERT_TRUE(SettingsStore::writeVariant(settings::MainBackgroundSetting, c.stored));
    auto& f = fx.start();
    if (c.picture) {
      EXPECT_TRUE(f.Image2->isVisible());
      EXPECT_EQ(f.Image2->pixmap().width(), 33);
      EXPECT_EQ(HINFO1::MainBackground, Variant{std::string("WP3")});
    } else {
      // A case without a colour expects the button-face colour, asked for at run time because it
      // is not a fixed number.
      const int32_t expect = c.color.value_or(shared_ui::buttonFaceColor());
      EXPECT_TRUE(f.Image2->isHidden());
      EXPECT_EQ(faceColor(f), expect);
      EXPECT_EQ(HINFO1::MainBackground, Variant{expect});  // in memory never "Def"
    }
  }
}

TEST(Startfrm, TopToolbarFlag) {
  // Trailing spaces do not matter but case does: "OFF  " sets the flag to 99, while "off" leaves
  // it at 0 like an empty setting.
  for (const auto& [stored, flag] : {std::pair{"OFF  ", 99}, std::pair{"off", 0}, std::pair{"", 0}}) {
    ShellFixture fx;
    ASSERT_TRUE(SettingsStore::writeText(settings::TopToolbarSetting, stored));
    // The load alone sets the flag, so the window need not be shown.
    fx.start(false);
    EXPECT_EQ(HINFO1::TopToolbarHidden, flag) << stored;
  }
}
