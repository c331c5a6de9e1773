#include "shared/quoted_line_file.h"

std::string QuotedLineFile::encode(const std::vector<std::string>& items) {
  std::string out;
  size_t total = 0;
  for (const auto& item : items) total += item.size() + 4;
  out.reserve(total);
  for (const auto& item : items) {
    out.push_back('"');
    out.append(item);
    out.append("\"\r\n");
  }
  return out;
}

std::vector<std::string> QuotedLineFile::decode(std::string_view bytes, int maxItems) {
  std::vector<std::string> items;
  size_t i = 0;
  const size_t n = bytes.size();
  while (i < n && (maxItems < 0 || static_cast<int>(items.size()) < maxItems)) {
    // Blanks and line ends between items separate them.
    while (i < n && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
    if (i >= n) break;
    if (bytes[i] == '"') {
      size_t close = bytes.find('"', i + 1);
      if (close == std::string_view::npos) close = n;
      items.emplace_back(bytes.substr(i + 1, close - i - 1));
      i = close + 1;
      // Whatever stands after the closing quote up to the line end or comma.
      while (i < n && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n') ++i;
      if (i < n && bytes[i] == ',') ++i;
    } else {
      size_t end = i;
      while (end < n && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n') ++end;
      std::string_view item = bytes.substr(i, end - i);
      while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
      items.emplace_back(item);
      i = end < n && bytes[end] == ',' ? end + 1 : end;
    }
  }
  return items;
}

platform::IoResult QuotedLineFile::writeFile(const std::string& path,
                                             const std::vector<std::string>& items) {
  return platform::writeFileAtomic(path, encode(items));
}

std::optional<std::vector<std::string>> QuotedLineFile::readFile(const std::string& path,
                                                                 int maxItems) {
  auto bytes = platform::readWholeFile(path);
  if (!bytes) return std::nullopt;
  return decode(*bytes, maxItems);
}
