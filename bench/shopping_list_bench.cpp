// The shopping list's data paths over a list file of 2,000 entries, each
// timed next to a baseline that does the least work on the same data.
// Prints each operation's ratio to its baseline.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/grid/grid_model.h"
#include "platform/text_rules.h"
#include "shared/quoted_line_file.h"
#include "shopping_list/list/list_file.h"
#include "shopping_list/list/list_model.h"

using namespace shopping_list;

namespace {

constexpr int kEntries = 2000;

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
      list.append(makeEntry(item, i % 2 ? std::to_string(i % 9 + 1) + " Cans" : ""));
    }
    list.BuildAlphabeticalList();
    grid.setCols(2);
    FillItemGrid(list, DisplayOrder::AsEntered, grid);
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
    ShoppingList list;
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
  for (auto _ : state)
    if (!QuotedLineFile::writeFile(folder().path, listFileItems(folder().grid)))
      state.SkipWithError("save failed");
}

// One sort of the entries.
void BM_Baseline_SortEntries(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> sorted = folder().list.List1;
    std::stable_sort(sorted.begin(), sorted.end(), platform::text::lessNoCase);
    benchmark::DoNotOptimize(sorted.data());
  }
}

// One entry added: the alphabetical list rebuilt and the grid refilled.
void BM_AddEntry(benchmark::State& state) {
  ShoppingList& list = folder().list;
  platform::GridModel& grid = folder().grid;
  for (auto _ : state) {
    list.append("Another item");
    list.BuildAlphabeticalList();
    FillItemGrid(list, DisplayOrder::Alphabetical, grid);
    state.PauseTiming();
    list.List1.pop_back();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_Baseline_ReadDecodeSortOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_AtomicWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SortEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddEntry)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv, [] { folder(); },
                                      "Ratio of each operation to its baseline on the same list:",
                                      {{"BM_OpenList", "BM_Baseline_ReadDecodeSortOnce"},
                                       {"BM_SaveList", "BM_Baseline_AtomicWrite"},
                                       {"BM_AddEntry", "BM_Baseline_SortEntries"}});
}
