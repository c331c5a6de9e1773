/*
 * Converts grid cells to list file items and file items back to entries, and checks and splits
 * list file names. Reading goes through readListFile, which bounds the read, decodes the items and
 * hands them to entriesFromItems for pairing.
 */
#include "shopping_list/list/list_file.h"

#include <algorithm>

#include "platform/file_io.h"
#include "platform/text_rules.h"
#include "shared/quoted_line_file.h"
#include "shopping_list/list/list_model.h"

namespace shopping_list {

std::string listFileItem(std::string_view cell) {
  std::string item(cell);
  std::replace(item.begin(), item.end(), '"', '\'');
  return item;
}

std::vector<std::string> entriesFromItems(const std::vector<std::string>& items) {
  std::vector<std::string> entries;
  entries.reserve(items.size() / 2);
  // Stepping by two keeps later pairs aligned even when one is dropped. Of five items, the fifth
  // is paired with an empty amount.
  for (size_t i = 0; i < items.size(); i += 2) {
    std::string_view item = platform::text::trimmedLeft(items[i]);
    if (item.empty()) continue;
    item = item.substr(0, kMaxFieldLength);
    std::string_view amount = i + 1 < items.size() ? std::string_view(items[i + 1]) : std::string_view();
    amount = amount.substr(0, kMaxFieldLength);
    entries.push_back(makeEntry(item, amount));
  }
  return entries;
}

ListFileRead readListFile(const std::string& path) {
  ListFileRead out;
  // Only as far as the most items a list holds, each of any length the program writes.
  bool more = false;
  const auto bytes = platform::readFileHead(path, QuotedLineFile::readLimit(kMaxListFileItems), &more);
  // The status is still Unreadable, its initial value.
  if (!bytes) return out;
  // One item beyond the limit is asked for, so a file of exactly 20000 items passes and one with
  // more is noticed.
  auto items = QuotedLineFile::decode(*bytes, kMaxListFileItems + 1, QuotedLineFile::kLongestItem);
  if (more || static_cast<int>(items.size()) > kMaxListFileItems) {
    out.status = ListFileRead::TooLarge;
    return out;
  }
  out.status = ListFileRead::Ok;
  out.entries = entriesFromItems(items);
  return out;
}

bool isValidListFileName(std::string_view name) {
  // "09Dec26.Lst" begins with 9 and passes this test; "00Dec26.Lst" does not.
  if (!(platform::text::leadingNumber(name) > 0)) return false;
  const std::string_view t = platform::text::trimmedRight(name);
  return t.size() >= 4 && platform::text::upper(t.substr(t.size() - 4)) == ".LST";
}

std::string dateTextFromFileName(std::string_view name) {
  const std::string_view base = name.substr(0, name.find('.'));
  const std::string_view day = name.substr(0, 2);
  // The length checks matter for short names, because substr throws when its start lies past the
  // end.
  const std::string_view month = base.size() > 2 ? base.substr(2, 3) : std::string_view();
  const std::string_view year = base.size() >= 2 ? base.substr(base.size() - 2) : base;
  std::string text(month);
  text += '/';
  text += day;
  text += '/';
  text += year;
  return text;
}

}  // namespace shopping_list
