// The shopping list's data paths over a list file of 2,000 entries, each
// timed next to a baseline that does the least work on the same data.
// Prints each operation's ratio to its baseline.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/grid/grid_model.h"
#include "platform/text_rules.h"
#include "shared/quoted_line_file.h"
#include "platform/print/document_surface.h"
#include "platform/program_folder.h"
#include "shopping_list/list/grocery_names.h"
#include "shopping_list/list/list_file.h"
#include "shopping_list/list/list_model.h"
#include "shopping_list/list/list_print.h"
#include "shopping_list/list/recipe_select.h"
#include "support/cookbook_builder.h"

using namespace shopping_list;

namespace {

constexpr int kEntries = 2000;

// One list held in four forms that the benchmarks share: the entries, the grid filled from them,
// the encoded bytes and the file. The file is reached by its full path, so it does not matter
// which program folder is set at the time.
struct ListFolder {
  QTemporaryDir dir;
  std::string path;
  std::string bytes;
  ShoppingList list;
  platform::GridModel grid;

  ListFolder() {
    path = dir.path().toStdString() + "/09Dec26.Lst";
    for (int i = 0; i < kEntries; ++i) {
      // Names in no order, half of them with an amount.
      const std::string item = "Item " + std::to_string((i * 7919) % 10007);
      // 7919 and 10007 share no factor, so the 2,000 numbers are all different. Odd entries carry
      // an amount: entry 1 is "Item 7919" with "2 Cans", while entry 2 is "Item 5831" (15838 -
      // 10007) with none.
      list.append(makeEntry(item, i % 2 ? std::to_string(i % 9 + 1) + " Cans" : ""));
    }
    list.BuildAlphabeticalList();
    grid.setCols(2);
    FillItemGrid(list, DisplayOrder::AsEntered, grid);
    // Encoded from the grid, as BM_SaveList does it, so the write baseline and the save put the
    // same content on disk. The grid must therefore be filled before this line.
    bytes = QuotedLineFile::encode(listFileItems(grid));
    if (!platform::writeFileAtomic(path, bytes)) std::abort();
  }
};

ListFolder& folder() {
  static ListFolder f;
  return f;
}

// Read once, its items decoded, the entries sorted once.
void BM_Baseline_ReadDecodeSortOnce(benchmark::State& state) {
  for (auto _ : state) {
    auto bytes = platform::readWholeFile(folder().path);
    auto items = QuotedLineFile::decode(*bytes);
    std::stable_sort(items.begin(), items.end(), platform::text::lessNoCase);
    benchmark::DoNotOptimize(items.data());
  }
}

// Open: the file read whole, its entries, the alphabetical list, the grid filled.
void BM_OpenList(benchmark::State& state) {
  for (auto _ : state) {
    auto read = readListFile(folder().path);
    if (read.entries.size() != kEntries) state.SkipWithError("entries missing");
    // A list and a grid of its own each round, so opening starts from empty ones and leaves the
    // shared ones in the folder untouched.
    ShoppingList list;
    // The entries are moved, not copied, so the size check has to come before this line.
    list.List1 = std::move(read.entries);
    list.BuildAlphabeticalList();
    platform::GridModel grid;
    grid.setCols(2);
    FillItemGrid(list, DisplayOrder::AsEntered, grid);
    benchmark::DoNotOptimize(grid.rows());
  }
}

// One atomic write of the bytes a save writes.
void BM_Baseline_AtomicWrite(benchmark::State& state) {
  for (auto _ : state)
    if (!platform::writeFileAtomic(folder().path, folder().bytes)) state.SkipWithError("write failed");
}

// Save: the grid's rows as items, written whole.
void BM_SaveList(benchmark::State& state) {
  // Building the items from the grid and encoding them is part of the time here; the baseline
  // writes bytes that were encoded beforehand.
  for (auto _ : state)
    if (!QuotedLineFile::writeFile(folder().path, listFileItems(folder().grid)))
      state.SkipWithError("save failed");
}

// One sort of the entries.
void BM_Baseline_SortEntries(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh copy each round, because after the first sort the same vector would already be in
    // order. The copying counts towards the baseline.
    std::vector<std::string> sorted = folder().list.List1;
    std::stable_sort(sorted.begin(), sorted.end(), platform::text::lessNoCase);
    benchmark::DoNotOptimize(sorted.data());
  }
}

// One entry added: the alphabetical list rebuilt and the grid refilled.
void BM_AddEntry(benchmark::State& state) {
  // Works on the shared list and grid, so it changes what later users of them see. It is
  // registered after BM_SaveList, which thus saves the rows in the order they were entered.
  ShoppingList& list = folder().list;
  platform::GridModel& grid = folder().grid;
  for (auto _ : state) {
    list.append("Another item");
    list.BuildAlphabeticalList();
    FillItemGrid(list, DisplayOrder::Alphabetical, grid);
    state.PauseTiming();
    // Takes the entry out again, untimed, so the list does not grow from round to round. The
    // alphabetical list still holds the entry until the next round rebuilds it.
    list.List1.pop_back();
    state.ResumeTiming();
  }
}

// 9000 remembered names in the program folder.
struct NamesFolder {
  QTemporaryDir dir;
  std::string path;
  std::string bytes;
  NamesFolder() {
    // The program folder is one setting for the whole process, and the cookbook below changes it
    // as well. That is why each benchmark that works through the program folder sets it again
    // before its loop.
    platform::setProgramFolder(dir.path().toStdString());
    std::vector<std::string> names;
    // 7919 and 100003 share no factor, so no name comes twice: i = 1 gives "Grocery 7919" and i =
    // 13 gives "Grocery 2944" (102947 - 100003). Repeated names would make the count that
    // BM_LoadNames checks doubtful.
    for (size_t i = 0; i < kMaxRememberedNames; ++i) names.push_back("Grocery " + std::to_string((i * 7919) % 100003));
    bytes = QuotedLineFile::encode(names);
    path = dir.path().toStdString() + "/" + kGroceryNameFile;
    if (!platform::writeFileAtomic(path, bytes)) std::abort();
  }
};

NamesFolder& names() {
  static NamesFolder n;
  return n;
}

// Read once and sorted once.
void BM_Baseline_ReadNamesAndSortOnce(benchmark::State& state) {
  for (auto _ : state) {
    auto items = QuotedLineFile::decode(*platform::readWholeFile(names().path));
    std::stable_sort(items.begin(), items.end(), platform::text::lessNoCase);
    benchmark::DoNotOptimize(items.data());
  }
}

void BM_LoadNames(benchmark::State& state) {
  // load() takes no path and finds the names through the program folder, which the prepare step
  // leaves pointing at the cookbook.
  platform::setProgramFolder(names().dir.path().toStdString());
  for (auto _ : state) {
    const GroceryNames g = GroceryNames::load();
    if (g.sorted().size() != kMaxRememberedNames) state.SkipWithError("names missing");
  }
}

// One atomic write of the names file.
void BM_Baseline_WriteNamesFile(benchmark::State& state) {
  for (auto _ : state)
    if (!platform::writeFileAtomic(names().path, names().bytes)) state.SkipWithError("write failed");
}

// A new name remembered (8999 names, so there is room): the duplicate test,
// the rewrite and the sorted list; then a name deleted the same way.
void BM_RememberName(benchmark::State& state) {
  platform::setProgramFolder(names().dir.path().toStdString());
  GroceryNames g = GroceryNames::load();
  // The file starts with the largest number of names, so one has to go before a new one can be
  // added. BM_LoadNames expects the full number and is registered before this benchmark.
  if (g.remove(g.names().back()) != GroceryNames::Outcome::Removed) state.SkipWithError("no room");
  for (auto _ : state) {
    if (g.remember("A new grocery") != GroceryNames::Outcome::Added) {
      state.SkipWithError("not added");
      // SkipWithError does not end a range-based loop by itself, so the loop is left here.
      break;
    }
    state.PauseTiming();
    // Makes room again and takes the name away, as the next round would otherwise find it as a
    // duplicate. Left out of the time, so just the adding is measured.
    g.remove("A new grocery");
    state.ResumeTiming();
  }
}

void BM_DeleteName(benchmark::State& state) {
  platform::setProgramFolder(names().dir.path().toStdString());
  // The file's content as this benchmark finds it, kept so that each round can put it back.
  const std::string before = *platform::readWholeFile(names().path);
  GroceryNames g = GroceryNames::load();
  // A copy, since the list it is taken from changes when the name is removed.
  const std::string middle = g.names()[g.names().size() / 2];
  for (auto _ : state) {
    if (g.remove(middle) != GroceryNames::Outcome::Removed) {
      state.SkipWithError("not removed");
      break;
    }
    state.PauseTiming();
    (void)platform::writeFileAtomic(names().path, before);
    // The file has to be written back before this load, which reads it; the other way round the
    // name would still be gone and the next removal would fail.
    g = GroceryNames::load();
    state.ResumeTiming();
  }
}

// A full cookbook of 30,000 recipes, all of one type.
struct OneTypeCookbook {
  QTemporaryDir dir;
  std::string indexPath, dataPath, middleLine;
  OneTypeCookbook() {
    // Sets the program folder to this cookbook's own. As the last of the three fixtures that main
    // prepares, it leaves this folder in force when the benchmarks start.
    platform::setProgramFolder(dir.path().toStdString());
    testing_support::CookbookBuilder book(1);
    book.generate(
        30000,
        [](int r) {
          return testing_support::Recipe()
              .line(1, "1.5", "Cup(s)", "flour " + std::to_string(r))
              .line(2, ".33", "tsp.", "salt")
              .line(15, "2", "", "eggs (large)")
              .record();
        },
        [](int r) { return "Recipe number " + std::to_string((r * 7919) % 30011); },
        [](int) { return std::string("Breads"); });
    if (!book.write()) std::abort();
    indexPath = book.indexPath("Breads");
    dataPath = book.dataPath();
    // A line from the middle of the 30,000. BM_Baseline_ReadOneRecord and BM_ShowRecipeIngredients
    // both use it, so they deal with the same recipe.
    middleLine = book.lines("Breads")[15000];
  }
};

OneTypeCookbook& cookbook() {
  static OneTypeCookbook c;
  return c;
}

void BM_Baseline_ReadIndexAndSortOnce(benchmark::State& state) {
  for (auto _ : state) {
    auto bytes = platform::readWholeFile(cookbook().indexPath);
    std::vector<std::string> lines;
    lines.reserve(bytes->size() / 60);
    // An index line takes 60 bytes with nothing between the lines. The test drops a last piece
    // that is too short: 150 bytes would give the lines at 0 and 60 and leave out the final 30.
    for (size_t at = 0; at + 60 <= bytes->size(); at += 60) lines.emplace_back(bytes->substr(at, 60));
    std::stable_sort(lines.begin(), lines.end(), platform::text::lessNoCase);
    benchmark::DoNotOptimize(lines.data());
  }
}

// A type's recipes as the recipe list shows them.
void BM_ListRecipesOfAType(benchmark::State& state) {
  platform::setProgramFolder(cookbook().dir.path().toStdString());
  for (auto _ : state) {
    const auto lines = recipeLines("Breads", 1);
    if (lines.size() != 30000) state.SkipWithError("lines missing");
  }
}

// That record read from the data file, as the Recipe File reads a record.
void BM_Baseline_ReadOneRecord(benchmark::State& state) {
  platform::setProgramFolder(cookbook().dir.path().toStdString());
  // Worked out before the loop, so the baseline times opening the file and reading the record, not
  // finding its number in the line.
  const int record = recipe_card::RecipeIndexLine::recordNumber(cookbook().middleLine);
  for (auto _ : state) {
    auto file = recipe_card::RecipeDataFile::openExisting(1);
    recipe_card::RecipeRecord rec;
    // The file is tested first, so that readRecord is not called when the open failed.
    if (!file || !file->readRecord(record, rec)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(rec.Ingredient.data());
  }
}

// A chosen recipe's ingredient captions.
void BM_ShowRecipeIngredients(benchmark::State& state) {
  platform::setProgramFolder(cookbook().dir.path().toStdString());
  for (auto _ : state) {
    const auto recipe = recipeOfLine(cookbook().middleLine, 1);
    if (!recipe) state.SkipWithError("no recipe");
    auto captions = ingredientCaptions(*recipe);
    benchmark::DoNotOptimize(captions.data());
  }
}

BENCHMARK(BM_Baseline_ReadDecodeSortOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_AtomicWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SortEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadNamesAndSortOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_WriteNamesFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RememberName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadIndexAndSortOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListRecipesOfAType)->Unit(benchmark::kMillisecond);
// A single record is timed in microseconds. The ratio table is not affected, as the reporter turns
// each time into seconds using the unit of its run.
BENCHMARK(BM_Baseline_ReadOneRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowRecipeIngredients)->Unit(benchmark::kMicrosecond);

// The printed list: 2,000 rows from the grid.
std::vector<std::pair<QString, QString>>& printRows() {
  // Filled on the first call from the shared grid as it is at that moment; later changes to the
  // grid do not reach these rows. Both print benchmarks use it, so they draw the same texts.
  static std::vector<std::pair<QString, QString>> rows = [] {
    std::vector<std::pair<QString, QString>> r;
    const platform::GridModel& grid = folder().grid;
    // Starts at 1, so row 0 of the grid is not among the printed rows.
    for (int i = 1; i < grid.rows(); ++i)
      r.emplace_back(QString::fromStdString(grid.textMatrix(i, 0)), QString::fromStdString(grid.textMatrix(i, 1)));
    return r;
  }();
  return rows;
}

// The same 4,000 texts drawn at fixed positions on the same surface.
void BM_Baseline_DrawListTexts(benchmark::State& state) {
  for (auto _ : state) {
    platform::DocumentSurface s;
    s.discardDocument();
    s.setFontName(QStringLiteral("Times New Roman"));
    s.setFontSize(12);
    s.startDocument();
    int n = 0;
    for (const auto& [item, amount] : printRows()) {
      // n is raised before the test, so the first page takes rows 1 to 59, the last of them at
      // 1000 + 59 * 220 = 13980. Row 60 opens the second page at 1000, and from then on a page
      // takes 60 rows.
      if (++n % 60 == 0) s.newPage();
      s.setCurrentY(1000 + (n % 60) * 220);
      s.setCurrentX(120);
      s.printText(PrintedItem(item));
      // Set again, so that the amount lands on the same line as its item even if printing the item
      // moved the position.
      s.setCurrentY(1000 + (n % 60) * 220);
      s.setCurrentX(4800);
      s.printText(amount);
    }
    s.endDocument();
  }
}

void BM_RenderShoppingList(benchmark::State& state) {
  // The settings are the same for every round and are made outside the loop; the surface is new
  // each time, so no document builds on the one before.
  ListPrintSettings set;
  set.familyName = QStringLiteral("Smith");
  set.dateLine = QStringLiteral("Wednesday, December 9, 2026");
  for (auto _ : state) {
    platform::DocumentSurface s;
    RenderShoppingList(s, printRows(), set);
  }
}

// With five repetitions the ratio table uses the median of each benchmark, so one slow run does
// not decide the ratio.
BENCHMARK(BM_Baseline_DrawListTexts)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RenderShoppingList)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  // Created before anything is drawn, as Qt needs a QGuiApplication for fonts and text, and it
  // lives until main returns.
  QGuiApplication app(argc, argv);
  return bench_support::runWithRatios(argc, argv, [] {
                                        // Calling the three functions here builds their files
                                        // before the first benchmark, since each fixture is made
                                        // on its first use.
                                        folder();
                                        names();
                                        cookbook();
                                      },
                                      "Ratio of each operation to its baseline on the same list:",
                                      {{"BM_OpenList", "BM_Baseline_ReadDecodeSortOnce"},
                                       {"BM_SaveList", "BM_Baseline_AtomicWrite"},
                                       {"BM_AddEntry", "BM_Baseline_SortEntries"},
                                       {"BM_LoadNames", "BM_Baseline_ReadNamesAndSortOnce"},
                                       {"BM_RememberName", "BM_Baseline_WriteNamesFile"},
                                       {"BM_DeleteName", "BM_Baseline_WriteNamesFile"},
                                       {"BM_ListRecipesOfAType", "BM_Baseline_ReadIndexAndSortOnce"},
                                       {"BM_ShowRecipeIngredients", "BM_Baseline_ReadOneRecord"},
                                       {"BM_RenderShoppingList", "BM_Baseline_DrawListTexts"}});
}
