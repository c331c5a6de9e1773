// The list file dialog: what it answers for each way a name is given, and
// its titles in delete mode.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

#include "platform/file_lists/file_list.h"
#include "platform/units.h"
#include "shared/hinfo1.h"
#include "shared/ui/section_frame.h"
#include "shoplist_fixture.h"
#include "support/framed_main_screen.h"

namespace {

using platform::OK;

struct Open1Test : testing::Test {
  ShoplistFixture fx;
  // Shows the dialog as Open does; `drive` works it.
  std::string answer(std::function<void(Open1&)> drive, int mode = 0) {
    fx.start();
    HINFO1::SharedMode = int32_t{mode};
    HINFO1::ListFileChoice = "stale";
    bool shown = false;
    fx.form->runOpen1 = [&](Open1& d) {
      shown = true;
      drive(d);
    };
    if (mode == 0) {
      fx.form->mOP_Click();
    } else {
      fx.form->mODeLst_Click();
    }
    shownLast = shown;
    return HINFO1::ListFileChoice;
  }
  bool shownLast = false;
};

TEST_F(Open1Test, NoListFilesAnswersNothingWithoutShowing) {
  fx.folder.write("notes.txt", "x");
  fx.desktop.answerMsgBox(OK, QStringLiteral("Currently, there are No Saved Lists"));
  answer([](Open1&) {});
  EXPECT_FALSE(shownLast);
  EXPECT_EQ(fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).back().title,
            QStringLiteral("Open/Delete List Action"));
}

TEST_F(Open1Test, NamesThatDoNothingOrAreRefused) {
  fx.folder.write("09Dec26.Lst", "\"  Milk\"\r\n\"\"\r\n");
  fx.folder.write("List.lst", "");
  fx.folder.write("0Jan26.lst", "");
  struct Case {
    const char* typed;
    const char* message;  // nullptr: nothing happens
    const char* boxAfter;
  };
  const Case cases[] = {
      {"", nullptr, ""},
      {"*.lst", nullptr, "*.lst"},
      {"10Dec26.lst", "10Dec26.lst\rThis File cannot be found.\rMake sure that you have specified the correct filename.",
       "10Dec26.lst"},
      {"List.lst", "An Invalid File has been Selected!", "*.lst"},
      {"0Jan26.lst", "An Invalid File has been Selected!", "*.lst"},
  };
  answer([&](Open1& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Open Shopping List File - (*.lst)"));
    EXPECT_EQ(d.File1->listCount(), 3);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      if (c.message) fx.desktop.answerMsgBox(OK, QString::fromLatin1(c.message));
      d.Text2->setText(QString::fromLatin1(c.typed));
      d.Command1->click();
      EXPECT_FALSE(d.answered());
      EXPECT_EQ(d.Text2->text(), QString::fromLatin1(c.boxAfter));
      if (c.message) {
        EXPECT_EQ(fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).back().title, d.windowTitle());
      }
    }
    // The type box keeps its one pattern.
    d.Combo4->setEditText(QStringLiteral("*.txt"));
    EXPECT_EQ(d.Combo4->currentText(), QStringLiteral("*.lst"));
    d.Command2->click();
  });
  EXPECT_EQ(HINFO1::ListFileChoice, "");
  EXPECT_TRUE(fx.form->list.empty());
}

TEST_F(Open1Test, ADoubleClickOnAValidFileAnswersAtOnce) {
  fx.folder.write("09Dec26.Lst", "\"  Milk\"\r\n\"\"\r\n");
  answer([](Open1& d) {
    d.File1->setListIndex(0);
    d.File1_DblClick();
    EXPECT_TRUE(d.answered());
  });
  EXPECT_EQ(fx.form->list.List1, std::vector<std::string>{"Milk"});
}

// A name typed in another case than the file's finds that file, opens it
// with its date, and the next save of that date replaces the same file
// rather than writing a second one beside it.
TEST_F(Open1Test, ANameTypedInAnotherCaseOpensItsFile) {
  fx.folder.write("13dec26.lst", "\"  Milk\"\r\n\"\"\r\n\"  Eggs\"\r\n\"2 Bags\"\r\n");
  fx.folder.write("09Dec26.Lst", "\"  Tea\"\r\n\"\"\r\n");
  answer([](Open1& d) {
    d.Text2->setText(QStringLiteral("13Dec26.LST"));
    d.Command1->click();
    EXPECT_TRUE(d.answered());
  });
  EXPECT_EQ(HINFO1::ListFileChoice, "13dec26.lst");
  Shoplist& w = *fx.form;
  EXPECT_EQ(w.list.List1, (std::vector<std::string>{"Milk", pad30("Eggs") + "2 Bags"}));
  EXPECT_EQ(w.Text1[2]->text(), QStringLiteral("12/13/26"));

  fx.typeItem(QStringLiteral("Bread"));
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("13Dec26.lst\rThis file already already exists.\rDo you "
                                                        "want to replace it?"));
  w.Command1[5]->click();
  EXPECT_EQ(w.ListChanged, 0);
  EXPECT_EQ(QDir(QString::fromStdString(fx.folder.path())).entryList({QStringLiteral("*.lst")}, QDir::Files),
            (QStringList{QStringLiteral("09Dec26.Lst"), QStringLiteral("13dec26.lst")}));
  EXPECT_NE(fx.folder.bytes("13dec26.lst").find("\"  Bread\""), std::string::npos);
}

// The dialog has no status bar: a refusal in its name box is told in a tip
// that stands in the dialog beside the box, over no other control, and goes
// with the dialog when the dialog is moved.
TEST_F(Open1Test, TheRefusalTipStandsBesideTheBoxAndMovesWithTheDialog) {
  fx.folder.write("09Dec26.Lst", "");
  answer([&](Open1& d) {
    d.show();
    settle();
    d.Text2->setText(QStringLiteral("Twelve chars"));
    d.Text2->setFocus();
    d.Text2->end(false);
    QTest::keyClick(d.Text2, Qt::Key_X);  // a thirteenth character: the box is full
    settle();
    auto* tip = d.findChild<QLabel*>(QStringLiteral("refusalTip"));
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), QStringLiteral("Not typed: the box is full."));
    const auto place = [&d](const QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    const QRect at = place(tip);
    EXPECT_TRUE(d.rect().contains(at));
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             d.Label9, d.Text2, d.File1, d.Label11, d.Combo4, d.Command1, d.Command2}) {
      EXPECT_FALSE(at.intersects(place(control))) << control->objectName().toStdString();
    }
    // Beside the box: within two box heights of it.
    const QRect box = place(d.Text2);
    const auto gap = [](const QRect& a, const QRect& b) {
      const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
      const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
      return dx * dx + dy * dy;
    };
    EXPECT_LE(gap(at, box), 4 * d.Text2->height() * d.Text2->height());

    const QPoint before = tip->mapToGlobal(QPoint(0, 0));
    d.move(d.pos() + QPoint(40, 30));
    settle();
    EXPECT_EQ(tip->mapToGlobal(QPoint(0, 0)), before + QPoint(40, 30));
    EXPECT_TRUE(tip->isVisible());
    d.Command2->click();
  });
}

// Tab and Shift+Tab go round all its controls; the arrows in the file list
// move there and put the file's name into the name box.
TEST_F(Open1Test, TabGoesRoundEveryControlAndArrowsStayInTheList) {
  fx.folder.write("09Dec26.Lst", "");
  fx.folder.write("10Dec26.Lst", "");
  answer([&](Open1& d) {
    d.show();
    settle();
    d.Form_Activate();
    settle();
    auto press = [&d](Qt::Key key) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QWidget* w = QApplication::focusWidget();
      while (w && w->parentWidget() != &d) w = w->parentWidget();
      return w ? w->objectName() : QStringLiteral("(none)");
    };
    ASSERT_EQ(QApplication::focusWidget(), d.Text2);
    QStringList forth, back;
    for (int i = 0; i < 5; ++i) forth << press(Qt::Key_Tab);
    for (int i = 0; i < 5; ++i) back << press(Qt::Key_Backtab);
    EXPECT_EQ(forth, QStringList({"File1", "Combo4", "Command1", "Command2", "Text2"}));
    EXPECT_EQ(back, QStringList({"Command2", "Command1", "Combo4", "File1", "Text2"}));
    press(Qt::Key_Tab);
    EXPECT_EQ(press(Qt::Key_Down), "File1");
    EXPECT_EQ(d.Text2->text(), d.File1->fileName());
    EXPECT_FALSE(d.Text2->text().isEmpty());
    d.Command2->click();
  });
}

TEST_F(Open1Test, AnyCloseAnswersEmpty) {
  fx.folder.write("09Dec26.Lst", "");
  const std::string got = answer([](Open1& d) {
    d.Text2->setText(QStringLiteral("09Dec26.Lst"));
    d.close();
  });
  EXPECT_EQ(got, "");
}

TEST_F(Open1Test, DeleteModeTitles) {
  fx.folder.write("List.lst", "");
  answer(
      [&](Open1& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Delete Shopping List File - (*.lst)"));
        fx.desktop.answerMsgBox(OK, QStringLiteral("An Invalid File has been Selected!"));
        d.Text2->setText(QStringLiteral("List.lst"));
        d.Command1->click();
        EXPECT_EQ(fx.desktop.callsOf(testing_support::DesktopCall::MsgBox).back().title,
                  QStringLiteral("Delete Shopping List File - (*.lst)"));
        d.Command2->click();
      },
      1);
  EXPECT_TRUE(fx.folder.exists("List.lst"));
}

}  // namespace

// The dialog shown modal as the window shows it, closed by a click on
// Cancel: the window's activation runs again when the focus comes back to
// it (the window system's part is given here, as offscreen has none), so
// the focus is on "E&xit" and not where it was when the dialog opened.
TEST(Open1Shown, ClosedByCancelTheWindowIsActivatedAgain) {
  ShoplistFixture fx;
  fx.folder.write("09Dec26.Lst", "\"  Milk\"\r\n\"\"\r\n");
  Shoplist& f = fx.start();
  f.Command1[7]->setFocus();
  settle();
  ASSERT_EQ(f.focusWidget(), f.Command1[7]);
  f.runOpen1 = nullptr;
  bool cancelled = false;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* d = qobject_cast<Open1*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || cancelled) return;
    cancelled = true;
    QTest::mouseClick(d->Command2, Qt::LeftButton);
  });
  driver.start(10);
  f.mOP_Click();
  driver.stop();
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(HINFO1::ListFileChoice, "");
  settle();
  fx.activate(&f);
  settle();
  EXPECT_EQ(f.focusWidget(), f.Command1[0]);
}

// In the full display the dialog is 0.32 of the main screen's outer width
// and 0.4 of its outer height, frame and title bar included, as shown by the
// main screen; not a share of its face. Sized and placed before it shows, as
// the window shows it, it stands centred with that outer size on the main
// screen, 100 twips lower.
TEST(Open1Shown, InTheFullDisplayItIsAShareOfTheMainScreensOuterSize) {
  using platform::pixelsToTwips;
  using platform::twipsToPixels;
  for (const QRect& face : testing_support::kMainScreenFaces) {
    SCOPED_TRACE(face.width());
    ShoplistFixture fx;
    fx.folder.write("09Dec26.Lst", "");
    HINFO1::ScreenMode = 0;
    testing_support::FramedMainScreen main(face);
    ASSERT_TRUE(main.framed);
    const QSize outer = main.outerShare(0.32, 0.4);
    const QPoint place(
        twipsToPixels(pixelsToTwips(main.window.x()) + HINFO1::MainWidth / 2 - pixelsToTwips(outer.width()) / 2),
        twipsToPixels(pixelsToTwips(main.window.y()) + HINFO1::MainHeight / 2 - pixelsToTwips(outer.height()) / 2 +
                      100));
    Open1 d;
    d.Form_Activate();
    ASSERT_FALSE(d.answered());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.frameGeometry() == QRect(place, outer); }))
        << "outer " << d.frameGeometry().width() << "x" << d.frameGeometry().height() << " at ("
        << d.x() << ", " << d.y() << "), expected " << outer.width() << "x" << outer.height() << " at ("
        << place.x() << ", " << place.y() << ")";
  }
}
