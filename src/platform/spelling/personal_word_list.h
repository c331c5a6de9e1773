#pragma once
// The user's own words, "CustomDict1.dct" in the program folder: one word a
// line, each line ended by CR LF, Windows-1252 text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace platform::spelling {

inline constexpr std::string_view kPersonalWordListName = "CustomDict1.dct";

class PersonalWordList {
 public:
  PersonalWordList() = default;  // in memory only
  // Reads the file at `path`; a missing or unreadable file is an empty list
  // that the first added word creates.
  static PersonalWordList load(const std::string& path);
  static PersonalWordList loadFromProgramFolder();

  // Matched without regard to case.
  bool contains(std::string_view word) const;
  const std::vector<std::string>& words() const { return words_; }

  // Keeps the word for the rest of the run even when the file cannot be
  // written; the result says whether it was saved.
  IoResult add(std::string_view word);

 private:
  bool onDisk_ = false;
  std::string path_;
  std::vector<std::string> words_;
};

}  // namespace platform::spelling
