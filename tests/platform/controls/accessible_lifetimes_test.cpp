// Our accessibles forward to interfaces of Qt's that Qt's accessibility
// cache owns and deletes on its own schedule: none of ours may reach one
// that is gone. The end of a program whose windows stand when the
// application goes is where the cache deletes them all.
#include <QProcess>

#include <gtest/gtest.h>

TEST(AccessibleLifetimes, TheApplicationEndsCleanlyWithItsWindowsStanding) {
  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QStringLiteral(TAV_ACCESSIBLE_LIFETIMES_CHILD), {});
  ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
  ASSERT_TRUE(child.waitForFinished(-1));
  const std::string output = child.readAll().toStdString();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(child.exitCode(), 0) << output;
  EXPECT_NE(output.find("ended"), std::string::npos) << output;
}
