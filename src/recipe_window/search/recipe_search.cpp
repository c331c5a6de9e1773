#include "recipe_window/search/recipe_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "platform/text_rules.h"

namespace recipe_search {

using namespace recipe_card;

namespace {

constexpr char kSearchTitle[] = "Search";

// The shared upper-casing, as a table so a record costs no allocation.
const std::array<char, 256>& upperTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = platform::text::upper(std::string(1, static_cast<char>(c)))[0];
    return t;
  }();
  return table;
}

// One search at a time: Enter or a held-back click cannot start a second one inside the first.
bool searching = false;
class SearchGuard {
 public:
  SearchGuard() : entered_(!searching) { searching = true; }
  ~SearchGuard() {
    if (entered_) searching = false;
  }
  bool entered() const { return entered_; }

 private:
  bool entered_;
  platform::OperationScope scope_;
};

void searchMessage(const char* prompt) {
  platform::desktop().msgBox(QString::fromLatin1(prompt), platform::mb::OKOnly | platform::mb::Question,
                             QString::fromLatin1(kSearchTitle));
}

// The entry of RecipeTypeList that the type box's text names, without regard
// to case and surrounding blanks; nothing for any other text.
std::optional<std::string_view> listedType(std::string_view text) {
  const auto canonical = canonicalRecipeType(text);
  if (!canonical) return std::nullopt;
  for (const char* type : RecipeTypeList)
    if (*canonical == type) return std::string_view(type);
  return std::nullopt;
}

std::string dataFilePath() { return platform::programFile(recipeDataFileName(currentCookbookNumber())); }

std::string indexPath(std::string_view type) {
  const std::string name = recipeIndexFileName(type, currentCookbookNumber());
  return name.empty() ? std::string() : platform::programFile(name);
}

// Each byte's rank in the shared case-blind order, so that comparing ranks
// byte by byte (shorter first on a tie) is that order without a call per byte.
const std::array<unsigned char, 256>& caseBlindRank() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<std::string, 256> bytes;
    for (int c = 0; c < 256; ++c) bytes[c] = std::string(1, static_cast<char>(c));
    std::stable_sort(bytes.begin(), bytes.end(), platform::text::lessNoCase);
    std::array<unsigned char, 256> t{};
    int rank = 0;
    for (int i = 0; i < 256; ++i) {
      if (i > 0 && platform::text::compareNoCase(bytes[i - 1], bytes[i]) != 0) ++rank;
      t[static_cast<unsigned char>(bytes[i][0])] = static_cast<unsigned char>(rank);
    }
    return t;
  }();
  return table;
}

// RecipeIndexLine::recordNumber, with a short way for the usual line: blanks from
// character 52 up to nothing but digits.
int recordNumber(std::string_view line) {
  if (line.size() > static_cast<size_t>(kIndexNumberColumn - 1)) {
    std::string_view tail = line.substr(kIndexNumberColumn - 1);
    const size_t first = tail.find_first_not_of(' ');
    if (first != std::string_view::npos && tail.size() - first <= 5) {
      int value = 0;
      size_t i = first;
      for (; i < tail.size() && tail[i] >= '0' && tail[i] <= '9'; ++i) value = value * 10 + (tail[i] - '0');
      if (i == tail.size() && i > first) return value <= kHighestRecordNumber ? value : 0;
    }
  }
  return RecipeIndexLine::recordNumber(line);
}

// A type's non-blank name lines in file order, with their record numbers;
// none when the file is missing or unreadable. Nothing is created. The
// lines stay in the file's bytes; a search keeps the positions it wants.
struct IndexList {
  IndexLines source;
  std::vector<uint32_t> at;  // the lines kept, as positions in source
  std::vector<int> records;  // recordNumberOfLine of each kept line
  size_t size() const { return at.size(); }
  std::string_view line(size_t i) const { return source[at[i]]; }
};

IndexList readIndex(const std::string& path) {
  IndexList list;
  if (auto lines = RecipeIndexFile::read(path)) list.source = std::move(*lines);
  const size_t n = list.source.size();
  list.at.resize(n);
  list.records.resize(n);
  for (size_t i = 0; i < n; ++i) {
    list.at[i] = static_cast<uint32_t>(i);
    list.records[i] = recordNumber(list.source[i]);
  }
  return list;
}

// Tells the user which types' name files were larger than a name file can
// be: only the names in their first 32767 records were searched.
void reportCutIndexes(const std::vector<std::string_view>& types) {
  if (types.empty()) return;
  QString names;
  for (std::string_view t : types) names += QStringLiteral("\r") + platform::fromCp1252(t);
  platform::desktop().msgBox(
      QStringLiteral("The recipe names of these types are in files larger than a name file can be; "
                     "only the names in their first 32767 records were searched:") + names,
      platform::mb::OKOnly | platform::mb::Exclamation, QString::fromLatin1(kSearchTitle));
}

// Puts rows [first, end) in the hidden sorted list's order: by line, case
// ignored, lines that compare equal keeping their file order. Sorting only
// the rows found gives the order that sorting the whole list would.
void sortRows(std::vector<ResultRow>& rows, size_t first, size_t end) {
  const size_t n = end - first;
  if (n < 2) return;
  const auto& rank = caseBlindRank();
  // The first sixteen ranks as two numbers decide most comparisons.
  std::vector<std::pair<uint64_t, uint64_t>> prefix(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string& l = rows[first + i].line;
    uint64_t hi = 0, lo = 0;
    for (size_t b = 0; b < 8; ++b) hi = (hi << 8) | (b < l.size() ? rank[static_cast<unsigned char>(l[b])] : 0u);
    for (size_t b = 8; b < 16; ++b) lo = (lo << 8) | (b < l.size() ? rank[static_cast<unsigned char>(l[b])] : 0u);
    prefix[i] = {hi, lo};
  }
  auto less = [&](uint32_t a, uint32_t b) {
    if (prefix[a] != prefix[b]) return prefix[a] < prefix[b];
    const std::string& x = rows[first + a].line;
    const std::string& y = rows[first + b].line;
    const size_t common = std::min(x.size(), y.size());
    for (size_t i = common >= 16 ? 16 : 0; i < common; ++i) {  // equal prefixes: the first sixteen are equal
      const unsigned char rx = rank[static_cast<unsigned char>(x[i])], ry = rank[static_cast<unsigned char>(y[i])];
      if (rx != ry) return rx < ry;
    }
    return x.size() < y.size();
  };
  std::vector<uint32_t> order(n);
  for (uint32_t i = 0; i < n; ++i) order[i] = i;
  // An index is kept sorted with new names at its end: sort only what
  // follows its sorted beginning, then merge the two.
  size_t run = 1;
  while (run < n && !less(order[run], order[run - 1])) ++run;
  if (run == n) return;
  std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(run), order.end(), less);
  std::inplace_merge(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(run), order.end(), less);
  std::vector<ResultRow> sorted;
  sorted.reserve(n);
  for (uint32_t i : order) sorted.push_back(std::move(rows[first + i]));
  std::move(sorted.begin(), sorted.end(), rows.begin() + static_cast<std::ptrdiff_t>(first));
}

// The type has no recipes: its index has no record or an empty first record.
// A damaged index whose first record is empty but which names recipes further
// on is searched, as the card's picker lists them.
bool indexHasNoRecipes(const std::string& path, const IndexList& list) {
  if (!list.source.empty()) return false;
  if (path.empty() || !platform::fileExists(path)) return true;
  auto file = platform::RecordFile::open(path, kIndexRecordLength, platform::RecordFile::Mode::MustExist);
  if (!file) return true;
  std::string first;
  if (file->recordCount() < 1 || !file->read(1, first)) return true;
  const size_t length = static_cast<unsigned char>(first[0]) | (static_cast<unsigned char>(first[1]) << 8);
  return length == 0;
}

// The record numbers a search asks about: a flag for each number a line can
// carry (RecipeIndexLine::recordNumber gives 1 to 32767, or 0 for none).
using RecordFlags = std::vector<uint8_t>;
enum : uint8_t { kNotWanted = 0, kWanted = 1, kInUse = 2, kMatched = 3 };

RecordFlags wantedRecords(const std::vector<const IndexList*>& lists) {
  RecordFlags flags(kHighestRecordNumber + 1, kNotWanted);
  for (const IndexList* l : lists)
    for (int r : l->records) flags[static_cast<size_t>(r)] = kWanted;
  flags[0] = kNotWanted;
  return flags;
}

// How many lines of the lists carry a record flagged `flag`.
size_t rowsInUse(const std::vector<const IndexList*>& lists, const RecordFlags& flags, uint8_t flag) {
  size_t n = 0;
  for (const IndexList* l : lists)
    for (int r : l->records) n += flags[static_cast<size_t>(r)] == flag;
  return n;
}

// Visits, in ascending order, each wanted record that is in use in the
// cookbook's data file, with its bytes; a record past the end of the file
// or free is left out. The file is read in blocks of about 1 MB, only the
// blocks that hold wanted records.
template <class Visit>
void visitRecordsInUse(const RecordFlags& flags, Visit visit) {
  const std::string path = dataFilePath();
  if (path.empty() || !platform::fileExists(path)) return;
  constexpr int kBlock = 512;
  auto blocks = platform::RecordFile::open(path, kRecipeRecordLength * kBlock,
                                           platform::RecordFile::Mode::MustExist);
  if (!blocks) return;
  const int64_t records = (blocks->sizeInBytes() + kRecipeRecordLength - 1) / kRecipeRecordLength;
  const int last = static_cast<int>(std::min<int64_t>(records, kHighestRecordNumber));
  static std::string buf;  // kept between searches: one search runs at a time
  int64_t loaded = 0;
  for (int r = 1; r <= last; ++r) {
    if (flags[static_cast<size_t>(r)] == kNotWanted) continue;
    const int64_t block = (r - 1) / kBlock + 1;
    if (block != loaded) {
      if (!blocks->read(block, buf)) return;  // unreadable: the rest cannot be shown
      loaded = block;
    }
    std::string_view rec = std::string_view(buf).substr(
        static_cast<size_t>((r - 1) % kBlock) * kRecipeRecordLength, kRecipeRecordLength);
    if (isRecordInUse(rec)) visit(r, rec);
  }
}

// Finds a text inside others. Keys often begin with a blank and the texts
// are full of blanks and common letters, so the search runs (memchr) to the
// key's least common character and compares the whole key only there.
class Finder {
 public:
  explicit Finder(std::string needle) : needle_(std::move(needle)), anchor_(rarest(needle_)) {}
  const std::string& text() const { return needle_; }
  // Whether the text occurs in `hay` at any position; the empty text always does.
  bool foundIn(std::string_view hay) const {
    const size_t m = needle_.size();
    if (m == 0) return true;
    if (hay.size() < m) return false;
    if (anchor_ == std::string::npos) return hay.find(needle_) != std::string_view::npos;
    const char c = needle_[anchor_];
    const char* p = hay.data() + anchor_;
    const char* end = hay.data() + (hay.size() - m) + anchor_ + 1;  // past the last place c can start a match
    while (p < end) {
      p = static_cast<const char*>(std::memchr(p, c, static_cast<size_t>(end - p)));
      if (!p) return false;
      if (std::memcmp(p - anchor_, needle_.data(), m) == 0) return true;
      ++p;
    }
    return false;
  }

 private:
  // The position of the character least common in recipe texts; npos for a key of blanks.
  static size_t rarest(std::string_view key) {
    static constexpr std::string_view kCommonLast = "ZQJXKVBPYGFWMUCLDRHSNIOATE";
    size_t best = std::string_view::npos;
    size_t bestRank = 0;
    for (size_t i = 0; i < key.size(); ++i) {
      if (key[i] == ' ') continue;
      const size_t at = kCommonLast.find(key[i]);
      const size_t rank = at == std::string_view::npos ? 0 : at + 1;  // other characters are rarer still
      if (best == std::string_view::npos || rank < bestRank) {
        best = i;
        bestRank = rank;
      }
    }
    return best;
  }

  std::string needle_;
  size_t anchor_;  // where the memchr character stands in the key
};

// ---- ingredient matching ----

enum class MatchMode { Single, All, Any };

struct Terms {
  std::vector<Finder> terms;       // upper-cased; the first is term 1
  MatchMode mode = MatchMode::Single;
  bool blankBefore = false;        // the searched text begins with a blank (search over all types)
  bool termWithZero = false;       // a term holds a zero byte
};

// Upper-cases in place. Plain ASCII, the usual text, goes eight bytes at a
// time; any other byte through the shared rule's table.
void upperInPlace(char* p, size_t n) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x;
    std::memcpy(&x, p + i, 8);
    if (x & kHigh) break;
    // High bit of each byte: at least 'a', and above 'z'. No byte carries into the next.
    const uint64_t fromA = x + kOnes * (0x80 - 'a');
    const uint64_t pastZ = x + kOnes * (0x80 - 'z' - 1);
    x ^= ((fromA & ~pastZ) & kHigh) >> 2;
    std::memcpy(p + i, &x, 8);
  }
  const auto& up = upperTable();
  for (; i < n; ++i) p[i] = up[static_cast<unsigned char>(p[i])];
}

// One ingredient's searched text, not yet upper-cased: an optional blank,
// the ingredient without its trailing blanks, and one blank.
size_t searchedText(std::string_view rec, int line, bool blankBefore, char* out) {
  constexpr uint64_t kBlanks = 0x2020202020202020ULL;
  const char* ing = rec.data() + layout::IngredientAt + layout::IngredientWidth * line;
  size_t len = layout::IngredientWidth;
  for (uint64_t w; len >= 8; len -= 8) {
    std::memcpy(&w, ing + len - 8, 8);
    if (w != kBlanks) break;
  }
  while (len > 0 && ing[len - 1] == ' ') --len;
  size_t n = 0;
  if (blankBefore) out[n++] = ' ';
  std::memcpy(out + n, ing, len);
  n += len;
  out[n++] = ' ';
  return n;
}

// Whether the record's ingredients satisfy the terms in their mode. A term
// matches the record when one ingredient's searched text holds it.
bool recordMatches(std::string_view rec, const Terms& t) {
  const size_t wantedTerms = t.mode == MatchMode::Single ? 1 : t.terms.size();
  std::array<bool, 3> found{};
  if (t.termWithZero) {
    // No typed term holds a zero byte; should one, each ingredient on its own.
    char one[layout::IngredientWidth + 2];
    for (int i = 0; i < kLines; ++i) {
      const size_t n = searchedText(rec, i, t.blankBefore, one);
      upperInPlace(one, n);
      for (size_t j = 0; j < wantedTerms; ++j)
        found[j] = found[j] || t.terms[j].foundIn(std::string_view(one, n));
    }
  } else {
    // The 20 searched texts one after another, each ended by a zero byte, so
    // a term found in the whole lies inside one of them.
    char all[kLines * (layout::IngredientWidth + 3)];
    size_t n = 0;
    for (int i = 0; i < kLines; ++i) {
      n += searchedText(rec, i, t.blankBefore, all + n);
      all[n++] = '\0';
    }
    upperInPlace(all, n);
    const std::string_view searched(all, n);
    for (size_t j = 0; j < wantedTerms; ++j) {
      found[j] = t.terms[j].foundIn(searched);
      if (t.mode == MatchMode::Any && found[j]) return true;
      if (t.mode != MatchMode::Any && !found[j]) return false;
    }
  }
  size_t count = 0;
  for (size_t j = 0; j < wantedTerms; ++j) count += found[j];
  return t.mode == MatchMode::Any ? count > 0 : count == wantedTerms;
}

// T terms from the packed boxes; an optional box of blanks only is no term.
Terms termsOf(const TermBoxes& b, bool byType, bool frame1Enabled, int16_t option) {
  Terms t;
  t.blankBefore = !byType;
  t.terms.emplace_back(platform::text::upper(byType ? platform::text::trimmedLeft(b.Text12) : std::string_view(b.Text12)));
  for (const std::string* box : {&b.Text13, &b.Text14}) {
    if (!holdsTerm(*box)) break;
    t.terms.emplace_back(platform::text::upper(byType ? platform::text::trimmed(*box) : std::string_view(*box)));
  }
  for (const auto& term : t.terms) t.termWithZero |= term.text().find('\0') != std::string::npos;
  if (!frame1Enabled) t.mode = MatchMode::Single;
  else t.mode = option == 1 ? MatchMode::Any : MatchMode::All;
  return t;
}

struct TypeToSearch {
  std::string_view type;  // one of RecipeTypeList, the name the result rows carry
  IndexList list;
};

// The rows of `types` whose records are in use and satisfy the terms, in type and list order.
std::vector<ResultRow> ingredientRows(std::vector<TypeToSearch>& types, const Terms& terms) {
  std::vector<const IndexList*> lists;
  for (const auto& t : types) lists.push_back(&t.list);
  RecordFlags flags = wantedRecords(lists);
  visitRecordsInUse(flags, [&](int r, std::string_view rec) {
    flags[static_cast<size_t>(r)] = recordMatches(rec, terms) ? kMatched : kInUse;
  });
  std::vector<ResultRow> rows;
  rows.reserve(rowsInUse(lists, flags, kMatched));
  for (auto& t : types) {
    const size_t first = rows.size();
    for (size_t i = 0; i < t.list.size(); ++i) {
      const int r = t.list.records[i];
      if (flags[static_cast<size_t>(r)] == kMatched) rows.push_back({t.type, std::string(t.list.line(i)), r});
    }
    sortRows(rows, first, rows.size());
  }
  return rows;
}

// The count label when rows were found, else the no-match panel.
void finishRows(SearchResult& res, const std::string& labelLead) {
  res.outcome = Outcome::Searched;
  if (!res.rows.empty()) res.countLabel = labelLead + std::to_string(res.rows.size());
  else res.showNoMatchPanel = true;
}

}  // namespace

// ---- word search ----

SearchResult WordSearch::Search(std::string_view text10) {
  SearchResult res;
  if (HINFO1::MsgAnswer != HINFO1::mark::ViewAll && text10.empty()) return res;
  SearchGuard guard;
  if (!guard.entered()) return res;
  HINFO1::ShowBusyPointer();
  res.disableViewSelected = true;
  if (HINFO1::MsgAnswer != HINFO1::mark::ViewAll) WordSearchKey = platform::text::upper(text10);
  HINFO1::MsgAnswer = 0;

  // The key is sought in a blank followed by the line, upper-cased, so a key
  // that begins with a blank also finds the name's first word. Each type's
  // list keeps its matching lines, in file order.
  // Each type's matching lines become rows as its index is read, so one
  // index's bytes are in memory at a time.
  std::vector<std::string_view> cut;
  std::vector<size_t> typeEnd;
  const Finder key(WordSearchKey);
  std::string searched;
  // Room for every line the indexes can hold, taken once.
  std::array<std::string, RecipeTypeList.size()> paths;
  size_t most = 0;
  for (size_t t = 0; t < paths.size(); ++t) {
    paths[t] = indexPath(RecipeTypeList[t]);
    if (auto stamp = platform::fileStamp(paths[t]))
      most += static_cast<size_t>(std::min<int64_t>(stamp->size, kIndexReadLimit) / kIndexRecordLength + 1);
  }
  res.rows.reserve(most);
  for (size_t t = 0; t < paths.size(); ++t) {
    const char* type = RecipeTypeList[t];
    auto lines = RecipeIndexFile::read(paths[t]);
    if (lines) {
      if (lines->cut) cut.push_back(type);
      for (size_t i = 0; i < lines->size(); ++i) {
        const std::string_view line = (*lines)[i];
        searched.assign(1, ' ');
        searched += line;
        upperInPlace(searched.data() + 1, line.size());
        if (key.foundIn(searched)) res.rows.push_back({type, std::string(line), recordNumber(line)});
      }
    }
    typeEnd.push_back(res.rows.size());
    platform::doEvents();
  }
  // Only lines that name a recipe in use are listed: each row must open a
  // recipe. What is in use is kept from the last full read of the data file
  // while the file is as this program left it.
  const auto use = recordsInUse(dataFilePath());
  size_t kept = 0, from = 0;
  for (size_t& end : typeEnd) {
    for (; from < end; ++from) {
      if (!use || !use->inUse(res.rows[from].recordNumber)) continue;
      if (kept != from) res.rows[kept] = std::move(res.rows[from]);
      ++kept;
    }
    end = kept;
  }
  res.rows.resize(kept);
  for (size_t t = 0, first = 0; t < typeEnd.size(); first = typeEnd[t++]) sortRows(res.rows, first, typeEnd[t]);
  reportCutIndexes(cut);

  finishRows(res, "Number of Recipe Matches Found: ");
  res.focus = FocusTo::Command14;
  HINFO1::ShowDefaultPointer();
  return res;
}

SearchResult WordSearch::ViewAllRecipes() {
  HINFO1::MsgAnswer = HINFO1::mark::ViewAll;
  WordSearchKey.assign(1, ' ');
  return Search({});
}

// ---- ingredient boxes ----

bool holdsTerm(std::string_view box) { return !platform::text::trimmed(box).empty(); }

void PackTerms(TermBoxes& b) {
  auto moveUp = [](std::string& to, std::string& from) {
    if (!holdsTerm(to) && holdsTerm(from)) {
      to = std::move(from);
      from.clear();
    }
  };
  moveUp(b.Text13, b.Text14);
  moveUp(b.Text12, b.Text13);
  moveUp(b.Text13, b.Text14);
}

std::optional<bool> OptionsFrameAfterChange(int box, std::string_view text13, std::string_view text14) {
  const bool noTerms = platform::text::trimmedLeft(text13).empty() && platform::text::trimmedLeft(text14).empty();
  switch (box) {
    case 12:
      if (text13.empty() && text14.empty()) return false;
      return std::nullopt;
    case 13:
      if (noTerms) return false;
      if (!platform::text::trimmedLeft(text13).empty()) return true;
      return std::nullopt;
    case 14:
      if (noTerms) return false;
      if (!text14.empty()) return true;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// ---- ingredient search ----

SearchResult IngredientSearch::SearchByType(TermBoxes& boxes, std::string_view combo7, bool frame1Enabled) {
  SearchResult res;
  SearchGuard guard;
  if (!guard.entered()) return res;
  res.disableViewSelected = true;
  PackTerms(boxes);
  // Only the 22 types name an index: other text is refused before any file is touched.
  const auto type = listedType(combo7);
  if (combo7.empty() || !type) {
    searchMessage("Please Select Type of Recipe to Search");
    res.outcome = Outcome::NeedType;
    res.focus = FocusTo::Combo7;
    return res;
  }
  if (boxes.Text12.empty()) {
    searchMessage("Please enter at least one ingredient to Search");
    res.outcome = Outcome::NeedIngredient;
    res.focus = FocusTo::Text12;
    return res;
  }
  HINFO1::ShowBusyPointer();
  const std::string path = indexPath(*type);
  std::vector<TypeToSearch> types(1);
  types[0].type = *type;
  types[0].list = readIndex(path);
  if (indexHasNoRecipes(path, types[0].list)) {
    HINFO1::ShowDefaultPointer();
    res.outcome = Outcome::NoRecipesOfType;
    res.reportType = std::string(combo7);
    return res;
  }
  res.rows = ingredientRows(types, termsOf(boxes, true, frame1Enabled, IngredientMatchOption));
  if (types[0].list.source.cut) reportCutIndexes({*type});
  platform::doEvents();
  finishRows(res, "By Type - Number of Ingredient Matches Found: ");
  res.focus = FocusTo::Command19;
  HINFO1::ShowDefaultPointer();
  return res;
}

SearchResult IngredientSearch::SearchAllRecipes(TermBoxes& boxes, bool frame1Enabled) {
  SearchResult res;
  SearchGuard guard;
  if (!guard.entered()) return res;
  PackTerms(boxes);
  if (boxes.Text12.empty()) {
    searchMessage("Please enter at least one ingredient to Search");
    res.outcome = Outcome::NeedIngredient;
    res.focus = FocusTo::Text12;
    return res;
  }
  HINFO1::ShowBusyPointer();
  res.disableViewSelected = true;
  std::vector<TypeToSearch> types;
  std::vector<std::string_view> cut;
  for (const char* type : RecipeTypeList) {
    types.push_back({type, readIndex(indexPath(type))});
    if (types.back().list.source.cut) cut.push_back(type);
  }
  res.rows = ingredientRows(types, termsOf(boxes, false, frame1Enabled, IngredientMatchOption));
  reportCutIndexes(cut);
  platform::doEvents();
  finishRows(res, "All Recipes - Number of Ingredient Matches Found: ");
  res.focus = FocusTo::Command22;
  HINFO1::ShowDefaultPointer();
  return res;
}

bool IngredientSearch::TypeHasNoRecipes(std::string_view combo7) const {
  const auto type = listedType(combo7);
  if (combo7.empty() || !type) return false;  // no type, no file to read
  const std::string path = indexPath(*type);
  return indexHasNoRecipes(path, readIndex(path));
}

void ShowNoRecipesMessage(std::string_view type) {
  platform::desktop().msgBox(QStringLiteral("No Recipes for ") + platform::fromCp1252(type) +
                                 QStringLiteral(" were found!"),
                             platform::mb::OKOnly | platform::mb::Information, QStringLiteral("Recipe Files"));
}

// ---- result rows ----

SelectedRecipe SelectedResult(std::string_view typeCell, std::string_view nameCell) {
  SelectedRecipe s;
  std::string_view type = typeCell;
  while (!type.empty() && type.back() == ' ') type.remove_suffix(1);
  s.Combo1 = std::string(type);
  s.CurrentRecordNumber = RecipeIndexLine::recordNumber(nameCell);
  s.FoundRecipeName = std::string(platform::text::trimmed(nameCell));
  s.Combo2 = std::string(nameCell);
  return s;
}

int GridRows(size_t resultCount) { return static_cast<int>(std::max<size_t>(resultCount, 1) + 1); }

std::string ScrollTipText(int row, std::string_view nameCell) {
  return " Row " + std::to_string(row) + ": " + std::string(nameCell.substr(0, 35)) + " ";
}

std::pair<int, int> ResultColumnWidths(int gridWidth, int screenMode) {
  const bool full = screenMode == 0;
  return {static_cast<int>(std::lround(gridWidth * (full ? 0.6 : 0.54))),
          static_cast<int>(std::lround(gridWidth * (full ? 0.36 : 0.45)))};
}

}  // namespace recipe_search
