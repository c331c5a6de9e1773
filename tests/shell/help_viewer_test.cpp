#include <QDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "shared/help_link.h"
#include "shell/help_viewer.h"
#include "shell_fixture.h"

TEST(HelpViewer, ShowsThePageOfATopicAndNothingForAMissingOne) {
  ShellFixture fx;
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(fx.folder.file("Help"))));
  fx.folder.write("Help/1000.html", "<html><head><title>Overview</title></head>"
                                    "<body><p>Welcome to Tavolette</p></body></html>");
  fx.start(false);  // the load finds the help folder whatever its case
  HelpViewer viewer;
  EXPECT_FALSE(viewer.showTopic(3030));
  EXPECT_FALSE(viewer.isVisible());
  EXPECT_TRUE(viewer.showTopic(1000));
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Welcome to Tavolette")));
  // Esc closes it, wherever on the page the focus is.
  QTest::keyClick(viewer.browser(), Qt::Key_Escape);
  EXPECT_FALSE(viewer.isVisible());
}
