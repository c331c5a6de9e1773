/*
 * Holds the user's words in file order, reading them in one pass and writing the whole list back
 * after each new word. Lookups go through equalNoCase() and scan from the front.
 */
#include "platform/spelling/personal_word_list.h"

#include "platform/program_folder.h"
#include "platform/spelling/spell_text.h"

namespace platform::spelling {

PersonalWordList PersonalWordList::load(const std::string& path) {
  PersonalWordList list;
  // Set before the early returns, so that with an empty path or an unreadable file add() still
  // tries to save, or reports why it cannot.
  list.onDisk_ = true;
  list.path_ = path;
  if (path.empty()) return list;
  auto bytes = readWholeFile(path);
  if (!bytes) return list;
  size_t pos = 0;
  while (pos < bytes->size()) {
    size_t end = bytes->find('\n', pos);
    if (end == std::string::npos) end = bytes->size();
    std::string line = bytes->substr(pos, end - pos);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    size_t lead = line.find_first_not_of(' ');
    // Lines that are no words are kept too, so a rewrite loses nothing.
    if (lead != std::string::npos) list.words_.push_back(line.substr(lead));
    pos = end + 1;
  }
  return list;
}

PersonalWordList PersonalWordList::loadFromProgramFolder() {
  return load(programFile(kPersonalWordListName));
}

bool PersonalWordList::contains(std::string_view word) const {
  for (const std::string& w : words_) {
    if (equalNoCase(w, word)) return true;
  }
  return false;
}

IoResult PersonalWordList::add(std::string_view word) {
  // An empty or known word counts as success and writes nothing: "Basil" is not added beside
  // "basil".
  if (word.empty() || contains(word)) return {};
  words_.emplace_back(word);
  if (!onDisk_) return {};
  if (path_.empty()) return IoResult::failure("The program folder cannot be found.");
  std::string bytes;
  for (const std::string& w : words_) bytes += w + "\r\n";
  return writeFileAtomic(path_, bytes);
}

}  // namespace platform::spelling
