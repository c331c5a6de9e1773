#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "shared/help_link.h"

// Every topic a window can ask for has its page among the installed assets.
TEST(HelpPages, EveryTopicHasAPage) {
  for (int topic : shared::kHelpTopics) {
    QFile page(QStringLiteral(TAV_ASSETS_DIR "/help/%1.html").arg(topic));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << topic;
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << topic;
  }
}
