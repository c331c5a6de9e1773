#include <gtest/gtest.h>

#include "emergency_storage/storage_copy.h"

using namespace storage;

namespace {
// A fixed-width font: 100 twips a character.
int fixedWidth(std::string_view s) { return static_cast<int>(s.size()) * 100; }

// Splits at each CR. Text after the last CR is not returned but fails the check below.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\r') {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  EXPECT_EQ(start, text.size()) << "the last line ends in CR";
  return out;
}
}  // namespace

TEST(StorageCopy, HeadLinesOnlyForAnEmptyTable) {
  const std::string text = StorageClipboardText({{}, {}}, fixedWidth);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const auto l = lines(text);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].size(), 108u);
  EXPECT_EQ(l[1].size(), 117u);
  EXPECT_EQ(l[2].size(), 113u);
  const struct { int line; const char* word; size_t at; } words[] = {
      {0, "Storage", 1}, {0, "Number", 27}, {0, "Amount", 35}, {0, "Total", 46}, {0, "Amount", 61},
      {0, "Last", 76},   {0, "Last", 94},   {0, "Last", 105},  {1, "Item", 1},   {1, "In", 30},
      {1, "Per", 43},    {1, "Amount", 58}, {1, "On", 69},     {1, "Action", 88}, {1, "Amount", 104},
      {1, "Amount", 112}, {2, "Family", 33}, {2, "Person", 42}, {2, "Needed", 55}, {2, "Hand", 67},
      {2, "Date", 84},   {2, "Added", 101}, {2, "Used", 110},
  };
  // The expected positions count from 1, substr from 0.
  for (const auto& w : words)
    EXPECT_EQ(l[static_cast<size_t>(w.line)].substr(w.at - 1, std::string_view(w.word).size()), w.word)
        << w.word << " at " << w.at;
}

TEST(StorageCopy, RowsPaddedToTheStops) {
  std::vector<std::array<std::string, kColumns>> rows = {
      {"FOOD", "*", "*", "*", "*", "*", "*", "*"},
      {"Rice", " 4", "2 lbs", " 8 lbs", "5 lbs", "12/25/09", "", "1"},
      {"", "4", "x", "", "", "", "", ""},  // no item: no line
      {"A very long item name here", "4", "", "", "", "", "", ""},
      {"*", " * ", "", "", "", "", "", ""},
  };
  const auto l = lines(StorageClipboardText(rows, fixedWidth));
  // Five rows give four lines: the row with an empty name is skipped, though its other cells hold
  // text, while the row named "*" still gets a line.
  ASSERT_EQ(l.size(), 3u + 4u);
  EXPECT_EQ(l[3], "FOOD" + std::string(77, ' '));  // blanks up to 8100 and nothing else
  // Each text is padded to the next stop: "Rice" and 18 blanks reach 22 characters, or 2200 twips,
  // and the following stops fall at 2600, 3600, 4800, 6000, 7300 and 8100. The empty seventh cell
  // is 8 blanks.
  EXPECT_EQ(l[4], std::string("Rice") + std::string(18, ' ') + " 4" + std::string(2, ' ') + "2 lbs" +
                      std::string(5, ' ') + " 8 lbs" + std::string(6, ' ') + "5 lbs" + std::string(7, ' ') +
                      "12/25/09" + std::string(5, ' ') + std::string(8, ' ') + "1");
  // Wider than its stop: the next text follows at once.
  EXPECT_EQ(l[5].substr(0, 27), "A very long item name here4");
  // Only an exact "*" is left out; blanks are kept.
  EXPECT_EQ(l[6].substr(0, 25), std::string(22, ' ') + " * ");
}
