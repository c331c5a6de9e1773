/*
 * Builds, splits and sorts fixed-width list entries, and keeps the two lists that hold them. Edits
 * go to List1 through store or remove; BuildAlphabeticalList must then run to derive List2 again,
 * and inOrder reads one of the two. The positions inOrder returns are the keys store and remove
 * take, and a removal shifts those after it.
 */
#include "shopping_list/list/list_model.h"

#include <algorithm>

#include "platform/text_rules.h"

namespace shopping_list {

std::string makeEntry(std::string_view item, std::string_view amount) {
  item = platform::text::trimmedLeft(item);
  // An item without an amount keeps its full length; the cut and the padding are needed only to
  // make an amount start at character 31.
  if (amount.empty()) return std::string(item);
  std::string entry(item.substr(0, kItemWidth));
  entry.resize(kItemWidth, ' ');
  entry.append(amount);
  return entry;
}

std::string entryItem(std::string_view entry) {
  return std::string(platform::text::trimmed(entry.substr(0, kShownItem)));
}

std::string entryAmount(std::string_view entry) {
  if (entry.size() <= kItemWidth) return {};
  return std::string(platform::text::trimmed(entry.substr(kItemWidth)));
}

std::string sortedEntry(std::string_view entry, size_t position) {
  std::string s(entry);
  if (s.size() < kSortedWidth) s.resize(kSortedWidth, ' ');
  s += std::to_string(position);
  return s;
}

std::optional<size_t> sortedPosition(std::string_view sorted) {
  if (sorted.size() <= kSortedWidth) return std::nullopt;
  size_t p = 0;
  bool any = false;
  for (char c : sorted.substr(kSortedWidth)) {
    if (c < '0' || c > '9') continue;
    p = p * 10 + static_cast<size_t>(c - '0');
    any = true;
  }
  return any ? std::optional<size_t>(p) : std::nullopt;
}

void ShoppingList::clear() {
  List1.clear();
  List2.clear();
}

void ShoppingList::BuildAlphabeticalList() {
  List2.clear();
  List2.reserve(List1.size());
  for (size_t i = 0; i < List1.size(); ++i) List2.push_back(sortedEntry(List1[i], i));
  std::stable_sort(List2.begin(), List2.end(), platform::text::lessNoCase);
}

std::vector<ShoppingList::Shown> ShoppingList::inOrder(DisplayOrder order) const {
  std::vector<Shown> out;
  out.reserve(List1.size());
  // Differing sizes show that List1 has grown or shrunk since List2 was built, and the entered
  // order is used instead.
  if (order == DisplayOrder::Alphabetical && List2.size() == List1.size()) {
    for (const auto& s : List2) {
      const auto p = sortedPosition(s);
      if (!p || *p >= List1.size()) continue;
      // The view leaves out the position digits and points into List2, so the result must be used
      // before either list changes.
      out.push_back({std::string_view(s).substr(0, kSortedWidth), *p});
    }
  } else {
    for (size_t i = 0; i < List1.size(); ++i) out.push_back({List1[i], i});
  }
  return out;
}

void ShoppingList::store(std::optional<int32_t> key, std::string entry) {
  if (key && *key >= 0 && static_cast<size_t>(*key) < List1.size()) {
    List1[static_cast<size_t>(*key)] = std::move(entry);
  } else {
    List1.push_back(std::move(entry));
  }
}

bool ShoppingList::remove(std::optional<int32_t> key) {
  if (!key || *key < 0 || static_cast<size_t>(*key) >= List1.size()) return false;
  List1.erase(List1.begin() + *key);
  return true;
}

}  // namespace shopping_list
