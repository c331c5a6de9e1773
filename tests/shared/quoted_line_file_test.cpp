#include <gtest/gtest.h>

#include "shared/quoted_line_file.h"
#include "support/program_folder_fixture.h"

using testing_support::TempProgramFolder;
using Items = std::vector<std::string>;

TEST(QuotedLineFile, TheExampleBytes) {
  EXPECT_EQ(QuotedLineFile::encode({"Apples", "2 lb."}),
            "\x22\x41\x70\x70\x6C\x65\x73\x22\x0D\x0A\x22\x32\x20\x6C\x62\x2E\x22\x0D\x0A");
  EXPECT_EQ(QuotedLineFile::encode({""}), "\"\"\r\n");
}

TEST(QuotedLineFile, ItemsKeepLineBreaksAndCommas) {
  Items items = {"Mix well,\r\nthen bake.\r\n", "", "1, 2, 3", " padded "};
  EXPECT_EQ(QuotedLineFile::decode(QuotedLineFile::encode(items)), items);
  EXPECT_EQ(QuotedLineFile::decode(QuotedLineFile::encode(items), 2), (Items{items[0], ""}));
}

TEST(QuotedLineFile, DamagedFilesGiveWhatCanBeRead) {
  struct Case { const char* bytes; Items items; } cases[] = {
      {"", {}},
      {"\"a\"\r\n\"unclosed", {"a", "unclosed"}},
      {"\"a\"", {"a"}},                    // no line end after the last item
      {"bare item\r\n\"b\"\r\n", {"bare item", "b"}},
      {"\"a\",\"b\"\r\n", {"a", "b"}},     // two items on one line
      {"\n\"a\"\n", {"a"}},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedLineFile::decode(c.bytes), c.items) << c.bytes;
}

TEST(QuotedLineFile, FilesAreWrittenWhole) {
  TempProgramFolder folder;
  folder.write("Menu1.Fil", QuotedLineFile::encode({"a", "b", "c", "d"}));
  ASSERT_TRUE(QuotedLineFile::writeFile(folder.file("Menu1.Fil"), {"x"}));
  EXPECT_EQ(folder.bytes("Menu1.Fil"), "\"x\"\r\n");
  EXPECT_EQ(QuotedLineFile::readFile(folder.file("Menu1.Fil")), Items{"x"});
  EXPECT_FALSE(QuotedLineFile::readFile(folder.file("Menu2.Fil")));
}

// Whatever the reader keeps of an item, written and read again it is the same;
// an item with a double quote comes back as typed wherever the file can carry it.
TEST(QuotedLineFile, QuotesComeBackAsWritten) {
  struct Case {
    std::string item, back;
  } cases[] = {
      {"Mom's \"famous\" pie", "Mom's \"famous\" pie"},
      {"12\" pizza", "12\" pizza"},
      {"ends in \"", "ends in \""},
      {"Ham, \"Parma\"", "Ham, 'Parma'"},     // beside a comma
      {"\"quoted\"", "'quoted'"},              // a leading quote
      {" a \"b\"", " a 'b'"},                  // a leading blank
      {"a \"b\" ", "a 'b' "},                  // a trailing blank
      {"two\r\nlines \"x\"", "two\r\nlines 'x'"},
      {"plain, no quote ", "plain, no quote "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuotedLineFile::carried(c.item), c.back) << c.item;
    const Items items{"before", c.item, "after"};
    EXPECT_EQ(QuotedLineFile::decode(QuotedLineFile::encode(items)), (Items{"before", c.back, "after"})) << c.item;
  }
  // A bare item with a quote, as another program may leave it: read, written
  // and read again, it stays whole.
  const Items read = QuotedLineFile::decode("abc\"def\r\n\"next\"\r\n");
  EXPECT_EQ(read, (Items{"abc\"def", "next"}));
  EXPECT_EQ(QuotedLineFile::decode(QuotedLineFile::encode(read)), read);
}

TEST(QuotedLineFile, ReadsAreBoundedInCountAndLength) {
  TempProgramFolder folder;
  folder.write("Menu1.Fil", std::string(100000, ','));
  const auto items = QuotedLineFile::readFile(folder.file("Menu1.Fil"), 1000);
  ASSERT_TRUE(items);
  EXPECT_EQ(items->size(), 1000u);
  folder.write("Menu2.Fil", "\"" + std::string(100000, 'x') + "\"\r\n\"b\"\r\n");
  EXPECT_EQ(QuotedLineFile::readFile(folder.file("Menu2.Fil"), 2),
            (Items{std::string(QuotedLineFile::kLongestItem, 'x')}));
  EXPECT_EQ(QuotedLineFile::decode("\"abcdef\",gh", -1, 3), (Items{"abc", "gh"}));
  // A bare item cut where a blank stands loses that blank, as a written one would.
  const Items cut = QuotedLineFile::decode("a\"b cd\r\n", -1, 4);
  EXPECT_EQ(cut, Items{"a\"b"});
  EXPECT_EQ(QuotedLineFile::decode(QuotedLineFile::encode(cut)), cut);
}
