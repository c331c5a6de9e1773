/*
 * Keeps text values by key, subkey and name, in a file of bracketed sections or in memory. The
 * file store has no cache: value reads and scans the whole file, while setValue reads it, changes
 * or adds one line and writes everything back. Both stores screen what they write through
 * fitsStore, so they refuse the same input. registry() returns the file store unless setRegistry
 * has installed another.
 */
#include "platform/registry.h"

#include <vector>

#include "platform/file_io.h"
#include "platform/program_folder.h"

namespace platform {
namespace {

bool holdsLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// A section name joins key and subkey with a backslash; a key holding one
// would be ambiguous, and so would brackets or '=' in a name.
bool fitsStore(const std::string& key, const std::string& subkey, const std::string& name,
               const std::string& text) {
  // An empty subkey or text is allowed; only key and name must hold something.
  if (key.empty() || name.empty()) return false;
  if (holdsLineBreak(key) || holdsLineBreak(subkey) || holdsLineBreak(name) || holdsLineBreak(text))
    return false;
  if (key.find_first_of("\\[]") != std::string::npos) return false;
  if (subkey.find_first_of("[]") != std::string::npos) return false;
  // A '=' would end the name too early, and a leading '[' would make the entry look like a section
  // header. The text may hold both: "Size=a=b" reads back as "a=b".
  return name.find_first_of("=[") == std::string::npos;
}

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    // Files with CRLF line ends read the same; setValue writes them back with plain newlines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // A final newline adds no empty line: "a\nb\n" gives two lines.
    start = end + 1;
  }
  return lines;
}

std::string sectionOf(const std::string& key, const std::string& subkey) {
  return "[" + key + "\\" + subkey + "]";
}

}  // namespace

std::optional<std::string> FileRegistry::value(const std::string& key, const std::string& subkey,
                                               const std::string& name) const {
  const std::string path = programFile(kFileName);
  if (path.empty()) return std::nullopt;
  auto bytes = readWholeFile(path);
  if (!bytes) return std::nullopt;
  const std::string section = sectionOf(key, subkey);
  bool inSection = false;
  for (const auto& line : splitLines(*bytes)) {
    if (!line.empty() && line.front() == '[') {
      // Any line starting with '[' ends the section before it. The comparison is exact, including
      // case.
      inSection = line == section;
      continue;
    }
    // The size test comes first so that the index of '=' is in range. The '=' test keeps "Size"
    // from matching "SizeMax=3".
    if (inSection && line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
        line[name.size()] == '=')
      return line.substr(name.size() + 1);
  }
  return std::nullopt;
}

bool FileRegistry::setValue(const std::string& key, const std::string& subkey,
                            const std::string& name, const std::string& text) {
  if (!fitsStore(key, subkey, name, text)) return false;
  const std::string path = programFile(kFileName);
  if (path.empty()) return false;
  std::vector<std::string> lines;
  if (auto bytes = readWholeFile(path)) lines = splitLines(*bytes);

  const std::string section = sectionOf(key, subkey);
  const std::string entry = name + "=" + text;
  bool inSection = false, done = false;
  // This stands when the section is the last in the file; otherwise the loop sets it to the index
  // of the next header.
  size_t sectionEnd = lines.size();
  bool found = false;
  for (size_t i = 0; i < lines.size() && !done; ++i) {
    const auto& line = lines[i];
    if (!line.empty() && line.front() == '[') {
      if (inSection) {
        sectionEnd = i;
        break;
      }
      inSection = line == section;
      found = found || inSection;
      continue;
    }
    if (inSection && line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
        line[name.size()] == '=') {
      lines[i] = entry;
      done = true;
    }
  }
  if (!done) {
    if (found) {
      // The new entry goes just before the next header, so it still belongs to its own section.
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
    } else {
      lines.push_back(section);
      lines.push_back(entry);
    }
  }
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return static_cast<bool>(writeFileAtomic(path, out));
}

std::optional<std::string> MemoryRegistry::value(const std::string& key, const std::string& subkey,
                                                 const std::string& name) const {
  auto it = entries_.find({key, subkey, name});
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

bool MemoryRegistry::setValue(const std::string& key, const std::string& subkey,
                              const std::string& name, const std::string& text) {
  if (!fitsStore(key, subkey, name, text)) return false;
  entries_[{key, subkey, name}] = text;
  return true;
}

namespace {
// Null stands for the built-in file store. The pointer is borrowed: whoever installs a registry
// keeps it alive while it is in use, and passing null to setRegistry brings the file store back.
Registry*& current() {
  static Registry* r = nullptr;
  return r;
}
}  // namespace

Registry& registry() {
  static FileRegistry file;
  return current() ? *current() : file;
}

void setRegistry(Registry* r) { current() = r; }

}  // namespace platform
