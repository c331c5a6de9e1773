/*
 * Runs recipe cards and hand-made item lists through exchange files in a temporary program folder,
 * then checks the card, the disk and the message boxes. Export turns the card's boxes and
 * RawAmounts into quoted lines; import reads them back as 67 or 49 items, checks count and type,
 * and then fills the card. One test makes the round trip, while the other import tests encode
 * their own lists. Answers to message boxes and injected file faults must be set before the call
 * that meets them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "card_test_support.h"
#include "platform/file_io.h"
#include "recipe_card/exchange_file.h"
#include "shared/hinfo1.h"
#include "shared/quoted_line_file.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"

using namespace recipe_card;
using namespace card_testing;
using testing_support::DesktopCall;
using testing_support::ScriptedDesktop;
using testing_support::TempProgramFolder;

namespace {

class ExchangeTest : public ::testing::Test {
 protected:
  TempProgramFolder folder;
  ScriptedDesktop desktop;
  RecipeCard card;
  void SetUp() override { HINFO1::CurrentCookbook = 1; }
};

// Entries from the third on name their own 1-based position, so a value in the wrong box tells
// where it came from: v[44] is "i45". n must be at least 2, because type and name are written
// without a check.
std::vector<std::string> items(int n, const std::string& type = "Breads") {
  std::vector<std::string> v(static_cast<size_t>(n));
  v[0] = type;
  v[1] = "Imported";
  for (int i = 2; i < n; ++i) v[static_cast<size_t>(i)] = "i" + std::to_string(i + 1);
  return v;
}

}  // namespace

TEST_F(ExchangeTest, ARecipeFullOfQuotesAndLineBreaksComesBackWhole) {
  card.boxes.Combo1 = "Soups and sauces";
  card.boxes.Combo2 = formIndexLine("  \"Best\" soup", 7);
  const std::string odd = "a\"b\r\nc";  // a quote and a line break
  for (int l = 0; l < kLines; ++l) {
    card.RawAmounts[l] = std::to_string(l) + ".5";
    card.boxes.Text4[l] = odd + std::to_string(l);
    card.boxes.Text5[l] = odd + " ingredient " + std::to_string(l);
  }
  std::string directions;
  while (directions.size() < 1000) directions += "Stir \"gently\".\r\n`";
  // The 17-character piece repeats 59 times, giving 1003 characters, and is cut to 1000, the
  // length the card keeps. The cut falls after a full stop, so no line break is split.
  directions.resize(1000);
  card.boxes.Text2 = directions;
  card.boxes.Text3 = "3\"5";
  card.boxes.Text7 = odd;
  card.boxes.Text6 = "4\"";
  card.boxes.Combo4 = "Casserole(s)";

  const std::string path = folder.file("Soup.rc1");
  ASSERT_TRUE(ExportRecipe(card, path));
  const std::string bytes = folder.bytes("Soup.rc1");
  // Two quotes enclose an item, so this count shows that no quote from the text itself reached the
  // file; those became grave accents.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '"'), 2 * kExchangeItems);
  EXPECT_EQ(bytes.substr(0, 42), "\"Soups and sauces\"\r\n\"`Best` soup\"\r\n\"0.5\"\r\n");
  EXPECT_EQ(card.boxes.Text2, directions);  // the card keeps its quotes

  ExchangeRead read = readExchangeFile(path);
  ASSERT_TRUE(read.recipe);
  RecipeCard other;
  applyImport(other, *read.recipe);
  EXPECT_EQ(other.boxes.Combo1, "Soups and sauces");
  EXPECT_EQ(other.boxes.Text8, "\"Best\" soup");
  EXPECT_EQ(other.RawAmounts, card.RawAmounts);
  EXPECT_EQ(other.boxes.Text1[1], "1 1/2");
  EXPECT_EQ(other.boxes.Text4, card.boxes.Text4);
  EXPECT_EQ(other.boxes.Text5, card.boxes.Text5);
  std::string back = directions;
  std::replace(back.begin(), back.end(), '`', '"');  // a typed grave accent returns as a quote
  EXPECT_EQ(other.boxes.Text2, back);
  EXPECT_EQ(other.boxes.Text3, "3\"5");
  EXPECT_EQ(other.boxes.Text7, odd);
  EXPECT_EQ(other.boxes.Text6, "4\"");
  EXPECT_EQ(other.boxes.Combo4, "Casserole(s)");
  EXPECT_EQ(other.RecipeChanged, 1);
}

TEST_F(ExchangeTest, EmptyLinesStillGiveSixtySevenItems) {
  card.boxes.Combo1 = "Breads";
  card.boxes.Combo2 = formIndexLine(std::string(41, 'L'), 3);
  card.RawAmounts[0] = ".125";
  auto out = exportItems(card);
  ASSERT_EQ(out.size(), 67u);
  EXPECT_EQ(out[1], std::string(40, 'L'));
  EXPECT_EQ(out[2], ".125");
  EXPECT_EQ(out[5], "");
}

TEST_F(ExchangeTest, TheOlderLayoutFillsTheTopSevenLinesOfEachColumn) {
  auto v = items(49);
  v[3 * 8 - 1] = "0.5";  // item 24, the amount of older line 8: card line 11
  folder.write("old.rc1", quoted::encode(v));
  for (int l = 0; l < kLines; ++l) card.boxes.Text5[l] = "before";
  ASSERT_TRUE(importExchangeFile(card, folder.file("old.rc1")));
  for (int n = 1; n <= 14; ++n) {
    int line = n <= 7 ? n : n + 3;
    EXPECT_EQ(card.boxes.Text5[line - 1], "i" + std::to_string(3 * n + 2)) << n;
  }
  for (int line : {8, 9, 10, 18, 19, 20}) EXPECT_EQ(card.boxes.Text5[line - 1], "") << line;
  EXPECT_EQ(card.RawAmounts[10], "0.5");
  EXPECT_EQ(card.boxes.Text1[10], "1/2");
  EXPECT_EQ(card.boxes.Text2, "i45");
  EXPECT_EQ(card.boxes.Combo4, "i49");
  EXPECT_TRUE(card.commands.Command6);
}

TEST_F(ExchangeTest, IncompleteAndForeignFilesAreRefusedBeforeTouchingTheCard) {
  // The counts tried here are neither 49 nor 67. With a right count the type must still match a
  // known one in full; "Brea" begins an index file's name but is no type.
  struct Case { const char* what; std::vector<std::string> items; const char* message; } cases[] = {
      {"one item", {"Breads"}, "Cannot read disk."},
      {"48 items", items(48), "Cannot read disk."},
      {"60 items", items(60), "Cannot read disk."},
      {"66 items", items(66), "Cannot read disk."},
      {"parent path type", items(67, "../x"), "recipe types"},
      {"absolute path type", items(67, "/etc"), "recipe types"},
      {"unknown type", items(67, "Xyzw"), "recipe types"},
      {"type prefix only", items(67, "Brea"), "recipe types"},
  };
  for (const auto& c : cases) {
    folder.write("x.rc1", quoted::encode(c.items));
    card.boxes.Text8 = "Untouched";
    // A wrong count brings a box that offers a retry, so Cancel is needed to end the attempt; a
    // bad type is answered with OK.
    desktop.answerMsgBox(c.message[0] == 'C' ? platform::Cancel : platform::OK, c.message);
    EXPECT_FALSE(importExchangeFile(card, folder.file("x.rc1"))) << c.what;
    EXPECT_EQ(card.boxes.Text8, "Untouched") << c.what;
    EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).back().title, "Import Recipe");
  }
  EXPECT_FALSE(folder.exists("../xnfil.db1"));
  EXPECT_FALSE(folder.exists("Xyzwnfil.db1"));
}

// Overlong values are cut to the card's widths: name 60 to 40, amount 9 to 7, measure 20 to 10,
// directions 1500 to 1000.
TEST_F(ExchangeTest, TheTypeIsMadeCanonicalAndItemsFitTheCard) {
  auto v = items(67, "  poultry, FISH and eggs ");
  v[1] = std::string(60, 'n');
  v[2] = "123456789";
  v[3] = std::string(20, 'm');
  v[62] = std::string(1500, 'd');
  folder.write("x.rc1", quoted::encode(v));
  ASSERT_TRUE(importExchangeFile(card, folder.file("x.rc1")));
  EXPECT_EQ(card.boxes.Combo1, "Poultry, fish and eggs");
  EXPECT_EQ(card.SelectedRecipeType, "Poultry, fish and eggs");
  EXPECT_EQ(card.boxes.Text8.size(), 40u);
  EXPECT_EQ(card.RawAmounts[0], "1234567");
  EXPECT_EQ(card.boxes.Text4[0].size(), 10u);
  EXPECT_EQ(card.boxes.Text2.size(), 1000u);
}

TEST_F(ExchangeTest, ImportThenSaveKeepsEveryNameOfTheType) {
  const std::string z = formIndexLine("Zucchini loaf", 2), a = formIndexLine("Apple loaf", 4);
  // The index starts unsorted with a blank line inside. Import loads it sorted and without the
  // blank, and the save adds the new name as record 5, since records 1 to 4 exist even though the
  // index names just 2 and 4.
  folder.write("Breanfil.db1", indexFile({z, " ", a}));
  CookbookBuilder book;
  for (int r = 1; r <= 4; ++r) book.record(r, recipe("r" + std::to_string(r)));
  ASSERT_TRUE(book.write());

  card.boxes.Combo1 = "Breads";
  card.enterCreateMode();
  folder.write("x.rc1", quoted::encode(items(67)));
  ASSERT_TRUE(importExchangeFile(card, folder.file("x.rc1")));
  EXPECT_EQ(card.List1, (std::vector<std::string>{a, z}));
  ASSERT_EQ(card.SaveCommand(true), SaveOutcome::Saved);
  EXPECT_EQ(*RecipeIndexFile::readLines(folder.file("Breanfil.db1")),
            (std::vector<std::string>{a, z, formIndexLine("Imported", 5)}));
}

TEST_F(ExchangeTest, AReadFailureOffersRetry) {
  folder.write("x.rc1", quoted::encode(items(67)));
  int opens = 0;
  platform::setFaultHook([&](platform::FileOp op, const std::string& path) {
    // The counter stands last in the chain, so it counts opens of x.rc1 alone: the first fails and
    // the retry gets through.
    return op == platform::FileOp::Open && path.find("x.rc1") != std::string::npos && ++opens == 1;
  });
  desktop.answerMsgBox(platform::Retry, "Make sure the the door is closed");
  EXPECT_TRUE(importExchangeFile(card, folder.file("x.rc1")));
  EXPECT_EQ(card.boxes.Text8, "Imported");
}

TEST_F(ExchangeTest, AFailedExportShowsTheDiskError) {
  card.boxes.Combo1 = "Breads";
  HINFO1::ImportMode = 1;
  platform::setFaultHook([](platform::FileOp op, const std::string&) { return op == platform::FileOp::Write; });
  desktop.answerMsgBox(platform::OK, "Disk Error has occurred!  File was not fully Exported!\r"
                                     "Disk is either Full or Write Protected\r");
  EXPECT_FALSE(ExportRecipe(card, folder.file("x.rc1")));
  EXPECT_EQ(desktop.callsOf(DesktopCall::MsgBox).back().title, "Disk Error");
  EXPECT_EQ(HINFO1::ImportMode, 1);
  EXPECT_FALSE(folder.exists("x.rc1"));
}

// Blanks and punctuation are dropped and the rest is cut to eight characters: "1/2 Price Pie"
// becomes 12PricePie, then 12PriceP. Blanks still use up room in the part of the line that is
// looked at, so "y" after ten of them is kept but "late", farther on, is lost.
TEST(ExchangeFileName, ProposedFromTheIndexLine) {
  struct Case { std::string line; std::string name; } cases[] = {
      {formIndexLine("Apple Pie", 3), "ApplePie.rc1"},
      {formIndexLine("1/2 Price Pie", 3), "12PriceP.rc1"},
      {formIndexLine("Pie", 3), "Pie.rc1"},
      {formIndexLine("A b c d e f g h i j", 3), "Abcdefgh.rc1"},
      {formIndexLine("What? <Now>: \"x\"|*\\y", 3), "WhatNowx.rc1"},
      {formIndexLine("Tab\there", 3), "Tabhere.rc1"},
      {formIndexLine("x          y", 9), "xy.rc1"},
      {formIndexLine("x              late", 9), "x.rc1"},
  };
  for (const auto& c : cases) EXPECT_EQ(proposedExchangeFileName(c.line), c.name) << c.line;
}
