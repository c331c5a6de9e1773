/*
 * Keeps the names twice: names_ in the order written to the file, sorted_ in the order searched by
 * type-ahead. A change is made in names_ first, then the whole list is written, and sorted_
 * follows only when the write succeeded. On failure names_ is put back, so both lists still agree
 * with each other. Lookups ignore case.
 */
#include "shopping_list/list/grocery_names.h"

#include <algorithm>

#include "platform/program_folder.h"
#include "platform/text_rules.h"
#include "shared/quoted_line_file.h"
#include "shopping_list/list/list_model.h"

namespace shopping_list {

namespace {
using platform::text::upper;

// Only trailing blanks are dropped: "milk " and "MILK" share a key, " milk" has its own.
std::string key(std::string_view name) { return upper(platform::text::trimmedRight(name)); }
}  // namespace

GroceryNames GroceryNames::load() {
  GroceryNames g;
  const std::string path = platform::programFile(kGroceryNameFile);
  // A missing file leaves readable_ true, so the first remembered name can still be written.
  if (path.empty() || !platform::pathTaken(path)) return g;
  auto items = QuotedLineFile::readFile(path, static_cast<int>(kMaxRememberedNames));
  if (!items) {
    g.readable_ = false;
    return g;
  }
  g.names_.reserve(items->size());
  for (const auto& item : *items) g.names_.emplace_back(platform::text::trimmed(item));
  g.sortAll();
  return g;
}

GroceryNames GroceryNames::fromNames(std::vector<std::string> names) {
  GroceryNames g;
  g.names_ = std::move(names);
  g.sortAll();
  return g;
}

void GroceryNames::sortAll() {
  sorted_ = names_;
  // Being stable, the sort leaves names that differ only in case in their remembered order.
  std::stable_sort(sorted_.begin(), sorted_.end(), platform::text::lessNoCase);
}

bool GroceryNames::isRemembered(std::string_view name) const {
  const std::string k = key(name);
  return std::any_of(names_.begin(), names_.end(), [&k](const std::string& n) {
    const std::string_view t = platform::text::trimmedRight(n);
    return t.size() == k.size() && platform::text::compareNoCase(t, k) == 0;
  });
}

GroceryNames::Outcome GroceryNames::remember(std::string_view name, platform::IoResult* why) {
  if (name.empty() || isRemembered(name) || !readable_) return Outcome::Unchanged;
  // The single empty name is what remove leaves behind for an emptied list; it gives way to the
  // new name instead of counting as one.
  const bool replacesEmpty = names_.size() == 1 && names_[0].empty();
  if (!replacesEmpty && names_.size() >= kMaxRememberedNames) return Outcome::Unchanged;
  if (replacesEmpty) names_.clear();
  names_.emplace_back(name);
  if (auto r = write(names_); !r) {
    names_.pop_back();
    // Brings the empty placeholder back, so a failed write leaves names_ exactly as it was.
    if (replacesEmpty) names_.emplace_back();
    if (why) *why = r;
    return Outcome::Failed;
  }
  // With a single name, sorted_ may still hold the empty placeholder, so it is rebuilt instead of
  // inserted into.
  if (names_.size() == 1) {
    sortAll();
  } else {
    // A new name goes into its place in the sorted list.
    const auto at = std::upper_bound(sorted_.begin(), sorted_.end(), names_.back(), platform::text::lessNoCase);
    sorted_.insert(at, names_.back());
  }
  return Outcome::Added;
}

GroceryNames::Outcome GroceryNames::remove(std::string_view name, platform::IoResult* why) {
  if (name.empty() || names_.empty()) return Outcome::Unchanged;
  // Unlike isRemembered, blanks count here: "Milk" does not match a stored "Milk ".
  const auto at = std::find_if(names_.begin(), names_.end(), [name](const std::string& n) {
    return n.size() == name.size() && platform::text::compareNoCase(n, name) == 0;
  });
  if (at == names_.end()) return Outcome::Unchanged;
  const auto index = at - names_.begin();
  // The text and its index are saved before the erase, since a failed write needs both to put the
  // name back in its old place.
  std::string removed = std::move(*at);
  names_.erase(at);
  const bool last = names_.empty();
  if (last) names_.emplace_back();
  if (auto r = write(names_); !r) {
    if (last) names_.clear();
    names_.insert(names_.begin() + index, std::move(removed));
    if (why) *why = r;
    return Outcome::Failed;
  }
  // The one name leaves the sorted list too.
  if (last) {
    sortAll();
  } else if (const auto s = std::find(sorted_.begin(), sorted_.end(), removed); s != sorted_.end()) {
    // Found by exact spelling, so among names differing only in case the one taken from names_
    // goes.
    sorted_.erase(s);
  }
  return Outcome::Removed;
}

std::optional<size_t> GroceryNames::typeAheadIndex(std::string_view typed) const {
  typed = platform::text::trimmedLeft(typed);
  if (typed.empty()) return std::nullopt;
  const std::string t = upper(typed);
  for (size_t i = 0; i < sorted_.size(); ++i) {
    const std::string& n = sorted_[i];
    // The first hit in sorted order wins: "mi" finds "Milk" ahead of "Mint".
    if (n.size() >= t.size() && upper(std::string_view(n).substr(0, t.size())) == t) return i;
  }
  return std::nullopt;
}

std::optional<std::string> GroceryNames::typeAhead(std::string_view typed) const {
  const auto i = typeAheadIndex(typed);
  if (!i) return std::nullopt;
  return sorted_[*i];
}

platform::IoResult GroceryNames::write(const std::vector<std::string>& names) const {
  // Refusing here keeps a file that load could not read from being replaced by an empty list.
  if (!readable_) return platform::IoResult::failure("the file cannot be read");
  const std::string path = platform::programFile(kGroceryNameFile);
  if (path.empty()) return platform::IoResult::failure("no program folder");
  return QuotedLineFile::writeFile(path, names);
}

}  // namespace shopping_list
