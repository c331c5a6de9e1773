#pragma once
// The remembered item names of LISTNAME.Fil: in the order first remembered,
// no two alike (upper-cased, trailing blanks off), at most 9000. The file is
// rewritten whole and atomically after every change; a change whose write
// fails is not made.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace shopping_list {

inline constexpr size_t kMaxRememberedNames = 9000;
inline constexpr const char* kGroceryNameFile = "LISTNAME.Fil";

class GroceryNames {
 public:
  // The names in the program folder's file, trimmed, at most the first
  // 9000; a missing file is an empty list. Creates nothing. A file that is
  // there but cannot be read (a folder, a fifo) is an empty list that is
  // never written over: it remembers nothing, and a removal fails.
  static GroceryNames load();
  bool readable() const { return readable_; }
  static GroceryNames fromNames(std::vector<std::string> names);

  // In the order remembered. After the only name was deleted, one empty name.
  const std::vector<std::string>& names() const { return names_; }
  // Sorted without regard to case, as the remembered-name list shows them.
  const std::vector<std::string>& sorted() const { return sorted_; }

  // Equal to a remembered name, upper-cased with trailing blanks removed.
  bool isRemembered(std::string_view name) const;

  enum class Outcome { Added, Removed, Unchanged, Failed };
  // Remembers `name` as it stands unless it is empty, already remembered or
  // the list is full (silently). A lone empty name is replaced.
  Outcome remember(std::string_view name, platform::IoResult* why = nullptr);
  // Removes the first name equal to `name` upper-cased; the last name
  // removed leaves one empty name.
  Outcome remove(std::string_view name, platform::IoResult* why = nullptr);

  // The first name in sorted order beginning with `typed` (leading blanks
  // off), in any case; nothing for an empty text.
  std::optional<std::string> typeAhead(std::string_view typed) const;
  // Its place in sorted().
  std::optional<size_t> typeAheadIndex(std::string_view typed) const;

 private:
  platform::IoResult write(const std::vector<std::string>& names) const;
  void sortAll();
  bool readable_ = true;
  std::vector<std::string> names_;
  std::vector<std::string> sorted_;
};

}  // namespace shopping_list
