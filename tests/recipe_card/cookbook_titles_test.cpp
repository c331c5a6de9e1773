/*
 * Checks how the number of the current cookbook and the eight cookbook titles are kept in
 * GColor4.Fil, a file of 40-byte records. Record 1 holds the number and records 2 to 9 the titles,
 * each as a two-byte length, the text and zeros. Values are read back through CookbookTitles and
 * also compared as raw bytes, and bad numbers, overlong titles and failed writes must leave the
 * older values in place.
 */
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "recipe_card/cookbook_titles.h"
#include "support/program_folder_fixture.h"

using namespace std::string_literals;
using recipe_card::CookbookTitles;
using testing_support::TempProgramFolder;

// Only 1 to 8 are cookbooks. " 8.9" is cut to 8, while " 4 2" reads as 42 and falls back to 1 like
// text without a number.
TEST(CookbookTitles, TheStoredCurrentCookbookFallsBackToTheFirst) {
  const struct {
    std::string stored;
    int cookbook;
  } cases[] = {
      {" 3", 3}, {"8", 8},  {" 1", 1}, {"", 1},     {" ", 1},    {" 0", 1},
      {" 9", 1}, {"-2", 1}, {"x5", 1}, {" 8.9", 8}, {" 4 2", 1},  // blanks inside the number are
                                                                  // skipped: 42
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CookbookTitles::currentFromStored(c.stored), c.cookbook) << '"' << c.stored << '"';
    TempProgramFolder folder;
    // For the empty text no file is written, so that round reads the choice from a missing file.
    if (!c.stored.empty()) {
      // Record 1 of GColor4.Fil (40 bytes): the counted text.
      folder.write("GColor4.Fil", std::string(1, char(c.stored.size())) + '\0' + c.stored +
                                      std::string(38 - c.stored.size(), '\0'));
    }
    EXPECT_EQ(CookbookTitles::readCurrent(), c.cookbook) << '"' << c.stored << '"';
  }
}

TEST(CookbookTitles, RecordBytesOfTheChoiceAndTheTitles) {
  TempProgramFolder folder;
  ASSERT_TRUE(CookbookTitles::writeCurrent(3));
  // The number is stored with a blank in front, so the length is 2, and 2 + 2 + 36 gives 40 bytes.
  EXPECT_EQ(folder.bytes("GColor4.Fil"), "\x02\x00 3"s + std::string(36, '\0'));
  EXPECT_EQ(CookbookTitles::readCurrent(), 3);

  CookbookTitles::Titles titles;
  titles[0] = "Family Favourites";
  titles[1] = "Soups & Stews ";
  ASSERT_TRUE(CookbookTitles::writeAll(titles));
  const std::string bytes = folder.bytes("GColor4.Fil");
  ASSERT_EQ(bytes.size(), 9u * 40u);
  // Title 1 is in record 2. 0x11 is its length, 17, and 2 + 17 + 21 fills the record. The length
  // bytes are a literal of their own because the F and a of "Family" would be read as more hex
  // digits.
  EXPECT_EQ(bytes.substr(40, 40),
            "\x11\x00"
            "Family Favourites"s +
                std::string(21, '\0'));
  EXPECT_EQ(bytes.substr(80, 40),
            "\x0E\x00"
            "Soups & Stews "s +
                std::string(24, '\0'));
  // An empty title is a written, empty record up to record 9.
  for (int r = 4; r <= 9; ++r) EXPECT_EQ(bytes.substr((r - 1) * 40, 2), "\x00\x00"s) << r;
  // Blanks are kept as stored.
  EXPECT_EQ(CookbookTitles::readAll(), titles);
  EXPECT_EQ(CookbookTitles::title(2), "Soups & Stews ");
  // Titles are numbered from 1 to 8; a number outside that range gives an empty title.
  EXPECT_EQ(CookbookTitles::title(0), "");
  EXPECT_EQ(CookbookTitles::title(9), "");
}

TEST(CookbookTitles, AWriteThatFailsIsReported) {
  TempProgramFolder folder;
  ASSERT_TRUE(CookbookTitles::writeCurrent(2));
  ASSERT_TRUE(CookbookTitles::writeAll({"One", "Two"}));

  // A title too long for its record keeps the old one; the others are written.
  CookbookTitles::Titles titles{"Uno", std::string(39, 'x'), "Tre"};
  // A record has 38 bytes left after the length, so 39 characters do not fit. The call returns
  // false even though the other titles were stored.
  EXPECT_FALSE(CookbookTitles::writeAll(titles));
  EXPECT_EQ(CookbookTitles::readAll(), (CookbookTitles::Titles{"Uno", "Two", "Tre"}));

  // No number outside 1 to 8 is stored.
  EXPECT_FALSE(CookbookTitles::writeCurrent(0));
  EXPECT_FALSE(CookbookTitles::writeCurrent(9));
  EXPECT_EQ(CookbookTitles::readCurrent(), 2);

  platform::setFaultHook(
      [](platform::FileOp op, const std::string&) { return op == platform::FileOp::Write; });
  EXPECT_FALSE(CookbookTitles::writeCurrent(5));
  EXPECT_FALSE(CookbookTitles::writeAll({"A", "B"}));
  platform::setFaultHook(nullptr);
  // With every write refused, both the choice and the titles keep their last good values.
  EXPECT_EQ(CookbookTitles::readCurrent(), 2);
  EXPECT_EQ(CookbookTitles::title(1), "Uno");
}
