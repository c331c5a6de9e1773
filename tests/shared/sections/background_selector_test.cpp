/*
 * Checks the background selector in two ways: its rules as plain functions on values and twips,
 * and its widget inside a small window that logs the hooks it calls. The widget asks for the
 * background in use when it opens, loads and frames thumbnails, reports clicks by signal, and acts
 * once the window hands the number back through chooseThumbnail or pressButton. The tests wire up
 * that return path themselves, in the window's place. A button press closes the selector, releases
 * the pictures and ends in a choose or a restore hook. The log and PendingChoice together show the
 * order of these steps.
 */
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "platform/units.h"
#include "shared/sections/background_selector.h"
#include "shared/ui/elastic_layout.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace sections;
using testing_support::DesktopCall;

namespace {

Variant text(const char* s) { return std::string(s); }

// A window that counts the clicks reaching it past the selector.
struct Window : QWidget {
  int clicks = 0;
  void mousePressEvent(QMouseEvent*) override { ++clicks; }
  void mouseReleaseEvent(QMouseEvent*) override { ++clicks; }
};

// A window reduced to what the selector asks of it: its background in use
// and a log of what the selector made it do.
struct Host {
  // The folder and the desktop are declared ahead of the window, so they are built first and still
  // exist while the window and its selector are destroyed.
  testing_support::TempProgramFolder folder;
  testing_support::ScriptedDesktop desktop;
  Window window;
  shared_ui::ElasticLayout layout{QSize(12000, 9000)};
  Variant background = int32_t{16711680};
  std::vector<std::string> log;
  BackgroundSelector* selector = nullptr;

  explicit Host(const BackgroundSelectorValues& row) {
    BackgroundSelector::Hooks hooks;
    // Read at the moment of the call, so a test may change background after building the Host and
    // before opening the selector.
    hooks.background = [this] { return background; };
    hooks.opening = [this] { log.push_back("opening"); };
    hooks.preview = [this](const Variant& v) {
      log.push_back("preview " + std::get<std::string>(v));
    };
    hooks.restore = [this] { log.push_back("restore"); };
    hooks.prepareColorDialog = [this] {
      log.push_back("prepare");
      return int32_t{4210752};
    };
    hooks.choose = [this](BackgroundAction, const Variant& v) {
      std::string value = std::holds_alternative<std::string>(v)
                              ? std::get<std::string>(v)
                              : std::to_string(std::get<int32_t>(v));
      // PendingChoice is logged while the hook runs, because a row that stores at once has it back
      // at 0 by the time the press returns. The selector pointer is still null when this lambda is
      // made and is read only on the call.
      log.push_back("choose " + value + " pending " + std::to_string(selector->PendingChoice));
    };
    hooks.placeArea = [] { return QSize(12000, 9000); };
    selector = new BackgroundSelector(row, std::move(hooks), &window);
    selector->addTo(layout);
    window.resize(platform::twipsToPixels(12000), platform::twipsToPixels(9000));
    layout.apply(QSize(12000, 9000));
    window.show();
  }
  // The width serves as a mark: a picture written 6 wide can be recognised in the thumbnail that
  // loaded it.
  void writePicture(const std::string& name, int width) const {
    QImage img(width, 9, QImage::Format_RGB32);
    img.fill(Qt::darkRed);
    img.save(QString::fromStdString(folder.file(name)), "JPG");
  }
};

const BackgroundSelectorValues& mainRow() {
  return backgroundSelectorValues(SelectorOwner::Startfrm);
}

// A row like the grid windows' will be: buttons 0 to 3, the choice kept
// pending until Exit, the stored name matched as it stands.
const BackgroundSelectorValues& gridLikeRow() {
  // Built once on first use, so the reference returned and the pointers the cases take to it stay
  // valid for the whole run.
  static const BackgroundSelectorValues row = [] {
    BackgroundSelectorValues v = mainRow();
    v.panelName = "SSPanel6";
    v.caption = "Grid Background Selector";
    v.buttonArray = "Command16";
    v.buttons = backgroundSelectorButtons(0);
    v.store = ChoiceStore::AtExitWhenPending;
    v.defaultWord = "Default";
    // With this row the button test finds 1 pending for a colour, 2 for the default and 3 for a
    // thumbnail, where the main row gives 0, 1 and 2.
    v.codes = {0, 1, 2, 3};
    v.frameMatch = FrameMatch::AsStored;
    v.place = SelectorPlace::AcrossMainPanel;
    return v;
  }();
  return row;
}

}  // namespace

TEST(BackgroundSelectorRules, FramedThumbnailByMatchRule) {
  struct Case {
    Variant value;
    std::optional<int> anyCase, asStored;
  };
  // Names count from 1 and thumbnails from 0, so WP6 frames index 5. Trailing blanks do not
  // matter, and WP16 is the last name that frames: 0, 17, another word or a colour gives no index.
  const Case cases[] = {
      {text("WP6"), 5, 5},
      {text("wp7"), 6, std::nullopt},  // a lower-case name frames only where case is ignored
      {text("WP16  "), 15, 15},
      {text("WP17"), std::nullopt, std::nullopt},
      {text("WP0"), std::nullopt, std::nullopt},
      {text("Def"), std::nullopt, std::nullopt},
      {int32_t{255}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case index " << (&c - cases));
    EXPECT_EQ(framedThumbnail(c.value, FrameMatch::AnyCase), c.anyCase);
    EXPECT_EQ(framedThumbnail(c.value, FrameMatch::AsStored), c.asStored);
  }
}

TEST(BackgroundSelectorRules, PanelPlace) {
  // The main screen: centred, 300 twips above the middle, in whole twips.
  EXPECT_EQ(selectorPlace(mainRow(), 12001, 9001, 5445, 6525, 77), (TwipsPoint{3278, 938}));
  // Across a main panel: centred across it, the top kept.
  EXPECT_EQ(selectorPlace(gridLikeRow(), 9000, 5000, 5445, 6525, 77), (TwipsPoint{1778, 77}));
}

TEST(BackgroundSelectorWidget, ControlsTakeTheRowsNames) {
  for (const auto* row : {&mainRow(), &gridLikeRow()}) {
    SCOPED_TRACE(row->panelName);
    Host h(*row);
    EXPECT_EQ(h.selector->objectName(), QString::fromLatin1(row->panelName));
    EXPECT_EQ(h.selector->accessibleName(), QString::fromLatin1(row->caption));
    EXPECT_TRUE(h.selector->isHidden());
    for (const auto& b : row->buttons) {
      QPushButton* button = h.selector->button(b.index);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->objectName(),
                QStringLiteral("%1(%2)").arg(QString::fromLatin1(row->buttonArray)).arg(b.index));
      EXPECT_EQ(button->text(), QString::fromLatin1(b.caption));
      // Nothing to use above until a thumbnail has been clicked.
      EXPECT_EQ(button->isEnabled(), b.action != BackgroundAction::UseAbove);
    }
    EXPECT_EQ(h.window.findChild<QLabel*>(QStringLiteral("Image3(15)")),
              h.selector->thumbnails()[15]);
  }
}

TEST(BackgroundSelectorWidget, OpeningLoadsAndFramesAndASecondOpeningReleases) {
  Host h(mainRow());
  h.writePicture("WP6.jpg", 6);
  h.background = text("WP6");
  auto& s = *h.selector;
  s.openOrClose();
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(s.SelectorOpenMark, 88);
  EXPECT_EQ(h.log, std::vector<std::string>{"opening"});
  EXPECT_EQ(s.pos(), QPoint(platform::twipsToPixels(6000 - 5445 / 2),
                            platform::twipsToPixels(4500 - 6525 / 2 - 300)));
  const auto& thumbs = s.thumbnails();
  ASSERT_TRUE(s.frame()->isVisible());
  const int m = platform::twipsToPixels(30);
  // The frame stands 30 twips outside the thumbnail on each side, and the thumbnail under it gives
  // up the raised edge that its neighbour keeps.
  EXPECT_EQ(s.frame()->geometry(), thumbs[5]->geometry().adjusted(-m, -m, m, m));
  EXPECT_EQ(thumbs[5]->frameStyle(), QFrame::NoFrame);
  EXPECT_EQ(thumbs[4]->frameStyle(), QFrame::Panel | QFrame::Raised);
  EXPECT_EQ(thumbs[5]->pixmap().width(), 6);
  EXPECT_TRUE(thumbs[0]->pixmap().isNull());  // missing picture: empty thumbnail
  EXPECT_FALSE(h.desktop.busyPointer());

  s.openOrClose();
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(s.SelectorOpenMark, 0);
  EXPECT_TRUE(thumbs[5]->pixmap().isNull());
  EXPECT_FALSE(h.desktop.busyPointer());
  EXPECT_EQ(h.log, std::vector<std::string>{"opening"});  // nothing chosen, nothing restored
}

TEST(BackgroundSelectorWidget, WithAColourNoThumbnailIsFramed) {
  Host h(mainRow());
  h.selector->openOrClose();
  EXPECT_TRUE(h.selector->isVisible());
  EXPECT_FALSE(h.selector->frame()->isVisible());
  EXPECT_FALSE(h.selector->button(2)->isEnabled());
}

TEST(BackgroundSelectorWidget, ThumbnailClickIsReportedAndThenFramedAndPreviewed) {
  Host h(mainRow());
  auto& s = *h.selector;
  // The selector reports the click and the test plays the window, passing the index back; without
  // this connection the clicks would be counted but nothing framed or previewed.
  QObject::connect(&s, &BackgroundSelector::thumbnailClicked, &s,
                   [&s](int i) { s.chooseThumbnail(i); });
  s.openOrClose();
  QSignalSpy clicked(&s, &BackgroundSelector::thumbnailClicked);
  QTest::mouseClick(s.thumbnails()[2], Qt::LeftButton);
  QTest::mouseClick(s.thumbnails()[9], Qt::LeftButton);
  ASSERT_EQ(clicked.size(), 2);
  EXPECT_EQ(clicked[1][0].toInt(), 9);
  EXPECT_EQ(s.ThumbnailChoice, "WP10");
  EXPECT_TRUE(s.button(2)->isEnabled());
  EXPECT_EQ(s.thumbnails()[9]->frameStyle(), QFrame::NoFrame);
  EXPECT_EQ(s.thumbnails()[2]->frameStyle(), QFrame::Panel | QFrame::Raised);
  EXPECT_TRUE(s.frame()->isVisible());
  EXPECT_EQ(h.log, (std::vector<std::string>{"opening", "preview WP3", "preview WP10"}));
  EXPECT_EQ(s.PendingChoice, 0);  // a preview is no choice

  // Clicks on the panel stop there: the window's own click actions stay out.
  QTest::mouseClick(&s, Qt::RightButton);
  QTest::mouseClick(s.thumbnails()[2], Qt::RightButton);
  EXPECT_EQ(h.window.clicks, 0);
}

TEST(BackgroundSelectorWidget, ButtonsCloseAndHandTheChoiceToTheWindow) {
  struct Case {
    const BackgroundSelectorValues* row;
    BackgroundAction action;
    std::optional<int32_t> dialogAnswer;
    std::vector<std::string> log;  // after opening, thumbnail 4 clicked
    int16_t pendingAfter;
  };
  const auto& g = gridLikeRow();
  // The pending number in the log is the one during the hook, and the last column is the one after
  // the press. For the default the main row shows 1 and then 0, the other row 2 and still 2.
  const Case cases[] = {
      {&mainRow(), BackgroundAction::UseDefault, {}, {"choose Def pending 1"}, 0},
      {&mainRow(), BackgroundAction::UseAbove, {}, {"choose WP5 pending 2"}, 0},
      {&mainRow(), BackgroundAction::Cancel, {}, {"restore"}, 0},
      {&mainRow(), BackgroundAction::SelectColor, 255, {"prepare", "choose 255 pending 0"}, 0},
      {&mainRow(), BackgroundAction::SelectColor, std::nullopt, {"prepare", "restore"}, 0},
      // Stored at Exit: the choice stays pending.
      {&g, BackgroundAction::UseDefault, {}, {"choose Default pending 2"}, 2},
      {&g, BackgroundAction::UseAbove, {}, {"choose WP5 pending 3"}, 3},
      {&g, BackgroundAction::Cancel, {}, {"restore"}, 0},
      {&g, BackgroundAction::SelectColor, 255, {"prepare", "choose 255 pending 1"}, 1},
      {&g, BackgroundAction::SelectColor, std::nullopt, {"prepare", "restore"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case index " << (&c - cases));
    Host h(*c.row);
    auto& s = *h.selector;
    s.PendingChoice = 3;  // an earlier choice is replaced or dropped
    int index = -1;
    for (const auto& b : c.row->buttons)
      if (b.action == c.action) index = b.index;
    QObject::connect(&s, &BackgroundSelector::buttonClicked, &s,
                     [&s](int k) { s.pressButton(k); });
    s.openOrClose();
    // Use above is disabled until a thumbnail is chosen, and click() does nothing on a disabled
    // button. The log is then cleared of the opening and the preview.
    s.chooseThumbnail(4);
    h.log.clear();
    // The scripted answer has to be queued before the click opens the dialog; an empty answer
    // stands for a cancelled one and leads to restore.
    if (c.action == BackgroundAction::SelectColor) h.desktop.answerColor(c.dialogAnswer);
    s.button(index)->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.SelectorOpenMark, 0);
    EXPECT_TRUE(s.thumbnails()[4]->pixmap().isNull());
    EXPECT_EQ(h.log, c.log);
    EXPECT_EQ(s.PendingChoice, c.pendingAfter);
    if (c.action == BackgroundAction::SelectColor) {
      const auto dialogs = h.desktop.callsOf(DesktopCall::Color);
      ASSERT_EQ(dialogs.size(), 1u);
      EXPECT_EQ(dialogs[0].buttons, 4210752);  // the preset the window gave
    }
  }
}
