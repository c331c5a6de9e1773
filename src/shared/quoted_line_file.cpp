#include "shared/quoted_line_file.h"

#include <algorithm>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the reader's bare-item rule gives `item` back unchanged: it runs
// to a comma or line end, skips blanks before it and drops blanks after it.
bool readsBackBare(std::string_view item) {
  return !item.empty() && !isBlank(item.front()) && item.front() != '"' && item.back() != ' ' &&
         item.find_first_of(",\r\n") == std::string_view::npos;
}

}  // namespace

std::string QuotedLineFile::carried(std::string_view item) {
  std::string s(item);
  if (s.find('"') != std::string::npos && !readsBackBare(s)) std::replace(s.begin(), s.end(), '"', '\'');
  return s;
}

std::string QuotedLineFile::encode(const std::vector<std::string>& items) {
  std::string out;
  size_t total = 0;
  for (const auto& item : items) total += item.size() + 4;
  out.reserve(total);
  for (const auto& item : items) {
    if (item.find('"') == std::string::npos) {
      out.push_back('"');
      out.append(item);
      out.append("\"\r\n");
    } else if (readsBackBare(item)) {
      out.append(item);
      out.append("\r\n");
    } else {
      out.push_back('"');
      out.append(carried(item));
      out.append("\"\r\n");
    }
  }
  return out;
}

std::vector<std::string> QuotedLineFile::decode(std::string_view bytes, int maxItems, size_t longest) {
  std::vector<std::string> items;
  size_t i = 0;
  const size_t n = bytes.size();
  auto keep = [&items, longest](std::string_view item) { items.emplace_back(item.substr(0, longest)); };
  while (i < n && (maxItems < 0 || static_cast<int>(items.size()) < maxItems)) {
    // Blanks and line ends between items separate them.
    while (i < n && isBlank(bytes[i])) ++i;
    if (i >= n) break;
    if (bytes[i] == '"') {
      size_t close = bytes.find('"', i + 1);
      if (close == std::string_view::npos) close = n;
      keep(bytes.substr(i + 1, close - i - 1));
      i = close + 1;
      // Whatever stands after the closing quote up to the line end or comma.
      while (i < n && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n') ++i;
      if (i < n && bytes[i] == ',') ++i;
    } else {
      size_t end = i;
      while (end < n && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n') ++end;
      // Cut first, then the trailing blanks off, so a cut item reads back as itself.
      std::string_view item = bytes.substr(i, std::min(end - i, longest));
      while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
      keep(item);
      i = end < n && bytes[end] == ',' ? end + 1 : end;
    }
  }
  return items;
}

platform::IoResult QuotedLineFile::writeFile(const std::string& path,
                                             const std::vector<std::string>& items) {
  return platform::writeFileAtomic(path, encode(items));
}

size_t QuotedLineFile::readLimit(int maxItems) {
  // An item's quotes, line end and a few blanks besides its text.
  return maxItems < 0 ? platform::kDefaultReadLimit
                      : static_cast<size_t>(maxItems) * (kLongestItem + 8) + 4096;
}

std::optional<std::vector<std::string>> QuotedLineFile::readFile(const std::string& path,
                                                                 int maxItems) {
  if (maxItems < 0) {
    auto bytes = platform::readWholeFile(path);
    if (!bytes) return std::nullopt;
    return decode(*bytes);
  }
  auto bytes = platform::readFileHead(path, readLimit(maxItems));
  if (!bytes) return std::nullopt;
  return decode(*bytes, maxItems, kLongestItem);
}
