#include "recipe_window/search/recipe_search.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "shared/text_rules.h"

namespace recipe_search {

using namespace recipe_card;

namespace {

constexpr double kViewAllMark = -55;  // MsgAnswer: WordSearchKey is already set
constexpr char kSearchTitle[] = "Search";

std::string_view ltrim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// The shared upper-casing, as a table so a record costs no allocation.
const std::array<char, 256>& upperTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = text::upper(std::string(1, static_cast<char>(c)))[0];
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

std::string indexPath(std::string_view type) {
  const std::string name = recipeIndexFileName(type, currentCookbookNumber());
  return name.empty() ? std::string() : platform::programFile(name);
}

// A type's name lines in the hidden sorted list's order; none when the file
// is missing or unreadable. Nothing is created.
std::vector<std::string> sortedLines(const std::string& path) {
  auto lines = RecipeIndexFile::readLines(path);
  if (!lines) return {};
  std::stable_sort(lines->begin(), lines->end(),
                   [](const std::string& a, const std::string& b) { return text::lessNoCase(a, b); });
  return std::move(*lines);
}

// The type has no recipes: its index has no record or an empty first record.
// A damaged index whose first record is empty but which names recipes further
// on is searched, as the card's picker lists them.
bool indexHasNoRecipes(const std::string& path, const std::vector<std::string>& lines) {
  if (!lines.empty()) return false;
  if (path.empty() || !platform::fileExists(path)) return true;
  auto file = platform::RecordFile::open(path, kIndexRecordLength, platform::RecordFile::Mode::MustExist);
  if (!file) return true;
  std::string first;
  if (file->recordCount() < 1 || !file->read(1, first)) return true;
  const size_t length = static_cast<unsigned char>(first[0]) | (static_cast<unsigned char>(first[1]) << 8);
  return length == 0;
}

// Visits, in ascending order, each of the `wanted` records (sorted, no
// repeats) that is in use in the cookbook's data file, with its bytes. A
// record below 1, past the end of the file or free is left out. The file is
// read in blocks of about 1 MB, only the blocks that hold wanted records.
template <class Visit>
void visitRecordsInUse(const std::vector<int>& wanted, Visit visit) {
  const std::string path = platform::programFile(recipeDataFileName(currentCookbookNumber()));
  if (wanted.empty() || path.empty() || !platform::fileExists(path)) return;
  constexpr int kBlock = 512;
  auto blocks = platform::RecordFile::open(path, kRecipeRecordLength * kBlock,
                                           platform::RecordFile::Mode::MustExist);
  if (!blocks) return;
  const int64_t records = (blocks->sizeInBytes() + kRecipeRecordLength - 1) / kRecipeRecordLength;
  std::string buf;
  int64_t loaded = 0;
  for (int r : wanted) {
    if (r < 1) continue;
    if (r > records) break;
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

std::vector<int> sortedUnique(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// ---- ingredient matching ----

enum class MatchMode { Single, All, Any };

struct Terms {
  std::vector<std::string> terms;  // upper-cased; the first is term 1
  MatchMode mode = MatchMode::Single;
  bool blankBefore = false;        // the searched text begins with a blank (search over all types)
};

// Whether the record's ingredients satisfy the terms in their mode.
bool recordMatches(std::string_view rec, const Terms& t) {
  const auto& up = upperTable();
  const size_t wantedTerms = t.mode == MatchMode::Single ? 1 : t.terms.size();
  std::array<bool, 3> found{};
  size_t foundCount = 0;
  char buf[layout::IngredientWidth + 2];
  for (int i = 0; i < kLines; ++i) {
    std::string_view ing = rec.substr(layout::IngredientAt + layout::IngredientWidth * i,
                                      layout::IngredientWidth);
    size_t len = ing.size();
    while (len > 0 && ing[len - 1] == ' ') --len;
    size_t n = 0;
    if (t.blankBefore) buf[n++] = ' ';
    for (size_t k = 0; k < len; ++k) buf[n++] = up[static_cast<unsigned char>(ing[k])];
    buf[n++] = ' ';
    const std::string_view searched(buf, n);
    for (size_t j = 0; j < wantedTerms; ++j) {
      if (found[j] || searched.find(t.terms[j]) == std::string_view::npos) continue;
      found[j] = true;
      ++foundCount;
      if (t.mode == MatchMode::Any) return true;
    }
    if (foundCount == wantedTerms) return true;
  }
  return false;
}

// T terms from the packed boxes; an optional box of blanks only is no term.
Terms termsOf(const TermBoxes& b, bool byType, bool frame1Enabled, int16_t option) {
  Terms t;
  t.blankBefore = !byType;
  t.terms.push_back(text::upper(byType ? ltrim(b.Text12) : std::string_view(b.Text12)));
  for (const std::string* box : {&b.Text13, &b.Text14}) {
    if (!holdsTerm(*box)) break;
    t.terms.push_back(text::upper(byType ? text::trimmed(*box) : std::string_view(*box)));
  }
  if (!frame1Enabled) t.mode = MatchMode::Single;
  else t.mode = option == 1 ? MatchMode::Any : MatchMode::All;
  return t;
}

struct TypeToSearch {
  std::string type;                // the name the result rows carry
  std::vector<std::string> lines;  // sorted
};

// The rows of `types` whose records are in use and satisfy the terms, in type and list order.
std::vector<ResultRow> ingredientRows(const std::vector<TypeToSearch>& types, const Terms& terms) {
  std::vector<int> wanted;
  for (const auto& t : types)
    for (const auto& l : t.lines) wanted.push_back(recordNumberOfLine(l));
  wanted = sortedUnique(std::move(wanted));
  std::vector<bool> matched(wanted.empty() ? 0 : static_cast<size_t>(std::max(wanted.back(), 0)) + 1);
  visitRecordsInUse(wanted, [&](int r, std::string_view rec) { matched[r] = recordMatches(rec, terms); });
  std::vector<ResultRow> rows;
  for (const auto& t : types)
    for (const auto& l : t.lines) {
      const int r = recordNumberOfLine(l);
      if (r > 0 && matched[r]) rows.push_back({t.type, l, r});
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
  if (HINFO1::MsgAnswer != kViewAllMark && text10.empty()) return res;
  SearchGuard guard;
  if (!guard.entered()) return res;
  HINFO1::ShowBusyPointer();
  res.disableViewSelected = true;
  if (HINFO1::MsgAnswer != kViewAllMark) WordSearchKey = text::upper(text10);
  HINFO1::MsgAnswer = 0;

  struct Candidate {
    size_t type;
    std::string line;
    int record;
  };
  std::vector<Candidate> candidates;
  std::vector<int> wanted;
  std::string searched;
  for (size_t t = 0; t < RecipeTypeList.size(); ++t) {
    for (auto& line : sortedLines(indexPath(RecipeTypeList[t]))) {
      // The key is sought in a blank followed by the line, so a key that
      // begins with a blank also finds the name's first word.
      searched.assign(1, ' ');
      searched += text::upper(line);
      if (searched.find(WordSearchKey) == std::string::npos) continue;
      const int r = recordNumberOfLine(line);
      wanted.push_back(r);
      candidates.push_back({t, std::move(line), r});
    }
    platform::doEvents();
  }
  // Only lines that name a recipe in use are listed: each row must open a recipe.
  wanted = sortedUnique(std::move(wanted));
  std::vector<bool> inUse(wanted.empty() ? 0 : static_cast<size_t>(std::max(wanted.back(), 0)) + 1);
  visitRecordsInUse(wanted, [&](int r, std::string_view) { inUse[r] = true; });
  for (auto& c : candidates)
    if (c.record > 0 && inUse[c.record]) res.rows.push_back({RecipeTypeList[c.type], std::move(c.line), c.record});

  finishRows(res, "Number of Recipe Matches Found: ");
  res.focus = FocusTo::Command14;
  HINFO1::ShowDefaultPointer();
  return res;
}

SearchResult WordSearch::ViewAllRecipes() {
  HINFO1::MsgAnswer = kViewAllMark;
  WordSearchKey = " ";
  return Search({});
}

// ---- ingredient boxes ----

bool holdsTerm(std::string_view box) { return !text::trimmed(box).empty(); }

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
  const bool noTerms = ltrim(text13).empty() && ltrim(text14).empty();
  switch (box) {
    case 12:
      if (text13.empty() && text14.empty()) return false;
      return std::nullopt;
    case 13:
      if (noTerms) return false;
      if (!ltrim(text13).empty()) return true;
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
  const auto type = canonicalRecipeType(combo7);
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
  std::vector<TypeToSearch> types{{*type, sortedLines(path)}};
  if (indexHasNoRecipes(path, types[0].lines)) {
    HINFO1::ShowDefaultPointer();
    res.outcome = Outcome::NoRecipesOfType;
    res.reportType = std::string(combo7);
    return res;
  }
  res.rows = ingredientRows(types, termsOf(boxes, true, frame1Enabled, IngredientMatchOption));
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
  for (const char* type : RecipeTypeList) types.push_back({type, sortedLines(indexPath(type))});
  res.rows = ingredientRows(types, termsOf(boxes, false, frame1Enabled, IngredientMatchOption));
  platform::doEvents();
  finishRows(res, "All Recipes - Number of Ingredient Matches Found: ");
  res.focus = FocusTo::Command22;
  HINFO1::ShowDefaultPointer();
  return res;
}

bool IngredientSearch::TypeHasNoRecipes(std::string_view combo7) const {
  const auto type = canonicalRecipeType(combo7);
  if (combo7.empty() || !type) return false;  // no type, no file to read
  const std::string path = indexPath(*type);
  return indexHasNoRecipes(path, sortedLines(path));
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
  s.CurrentRecordNumber = recordNumberOfLine(nameCell);
  s.FoundRecipeName = std::string(text::trimmed(nameCell));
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
