/*
 * Feeds nine short-date patterns to dateOrderFromShortFormat and expects "USA" where the month
 * leads, as digits or as a name, and "OTHER" where day or year leads.
 */
#include <gtest/gtest.h>

#include "shared/date_order.h"

TEST(DateOrder, MonthFirstIsUSAEverythingElseOTHER) {
  struct Case { const char* format; const char* order; };
  const Case cases[] = {
      {"M/d/yy", "USA"},      {"MM/dd/yyyy", "USA"}, {"M-d-yyyy", "USA"},
      {"d/M/yy", "OTHER"},    {"dd.MM.yyyy", "OTHER"}, {"yyyy-MM-dd", "OTHER"},
      {"yy/MM/dd", "OTHER"},  {"d MMM yyyy", "OTHER"}, {"MMM d, yyyy", "OTHER"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shared::dateOrderFromShortFormat(QString::fromLatin1(c.format)), c.order) << c.format;
}
