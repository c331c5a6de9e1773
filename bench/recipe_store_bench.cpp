// The recipe store's data paths over a generated cookbook of 30,000 recipes
// spread over the 22 types, each timed next to a baseline that only reads
// the same data once. Prints each operation's ratio to its baseline.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/card_model.h"
#include "recipe_card/recipe_files.h"
#include "shared/hinfo1.h"
#include "shared/record_codec.h"

using namespace recipe_card;

namespace {

using bench_support::kRecipes;

// Records 1 to 29,999 in use and the last one free: the slot search walks the whole file.
struct Cookbook : bench_support::GeneratedCookbook {
  std::string middleLine;  // an index line pointing into the middle

  Cookbook()
      : GeneratedCookbook(
            [](int r) {
              RecipeRecord rec;
              for (int l = 0; l < 8; ++l) {
                rec.Amount[l] = std::to_string(l + 1) + ".5";
                rec.Measure[l] = "cup";
                rec.Ingredient[l] = "ingredient " + std::to_string((r * 7 + l) % 500);
              }
              rec.Directions = std::string(600, 'd');
              rec.YieldAmount = "4";
              rec.YieldUnit = "Servings";
              rec.SlotMarker = r < kRecipes ? "Full1" : "****";
              return rec;
            },
            [](int r) { return r < kRecipes ? "Recipe number " + std::to_string(r) : std::string(); }),
        middleLine(lines[10][lines[10].size() / 2]) {}
};

Cookbook& cookbook() {
  static Cookbook c;
  return c;
}

// The least work on the data file: every byte read once, in 1 MB blocks into one buffer.
void BM_Baseline_ReadDataFileOnce(benchmark::State& state) {
  for (auto _ : state) bench_support::readFileOnce(cookbook().dataPath);
}

void BM_Baseline_ReadIndexFilesOnce(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& p : cookbook().indexPaths) benchmark::DoNotOptimize(platform::readWholeFile(p));
}

// The slot search with nothing kept: the full read a first save makes.
void BM_SlotSearchFullRead(benchmark::State& state) {
  for (auto _ : state) {
    forgetRecordsInUse();
    auto file = RecipeDataFile::open(1);
    auto slot = file->findFreeSlot();
    if (slot != kRecipes) state.SkipWithError("wrong slot");
    benchmark::DoNotOptimize(slot);
  }
}

// Saves from the second on: the first save's full read is kept, and the
// saves keep it current. Each save writes and flushes the record, then
// rewrites the index atomically (the new file and its folder flushed too):
// three waits for the disk, which on a slow disk outweigh all the rest. With
// TMPDIR on a memory file system the figure is the program's own share.
void BM_SaveNewRecipe(benchmark::State& state) {
  Cookbook& c = cookbook();
  RecipeCard card;
  card.boxes.Combo1 = RecipeTypeList[0];
  card.readTypeIndex();
  const auto names = card.List1;
  const std::string freed = RecipeRecord::deleted().encode();
  auto saveOnce = [&] {
    card.enterCreateMode();
    card.List1 = names;
    card.boxes.Text8 = "Benchmark stew";
    card.RawAmounts[0] = "1.5";
    card.boxes.Text5[0] = "beef";
    return card.SaveNewRecipe();
  };
  auto giveBack = [&] {
    // Give the slot back and restore the index for the next round.
    auto file = RecipeDataFile::open(1);
    (void)file->writeRecordBytes(kRecipes, freed);
    (void)platform::writeFileAtomic(c.indexPaths[0], c.indexBytes[0]);
  };
  forgetRecordsInUse();
  if (!saveOnce()) state.SkipWithError("first save failed");
  giveBack();
  for (auto _ : state) {
    if (!saveOnce()) state.SkipWithError("save failed");
    state.PauseTiming();
    giveBack();
    state.ResumeTiming();
  }
}

void BM_LoadRecipeByIndexLine(benchmark::State& state) {
  RecipeCard card;
  card.boxes.Combo1 = RecipeTypeList[10];
  for (auto _ : state) {
    if (!card.showRecipe(cookbook().middleLine)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(card.boxes.Text5[0]);
  }
}

// The 22 indexes as the searches read them: each file once, its lines found in place.
void BM_ReadAll22Indexes(benchmark::State& state) {
  for (auto _ : state) {
    size_t total = 0;
    for (const char* type : RecipeTypeList) {
      auto lines = RecipeIndexFile::read(platform::programFile(recipeIndexFileName(type, 1)));
      total += lines ? lines->size() : 0;
    }
    if (total != kRecipes - 1) state.SkipWithError("lines missing");
    benchmark::DoNotOptimize(total);
  }
}

BENCHMARK(BM_Baseline_ReadDataFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotSearchFullRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewRecipe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecipeByIndexLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadIndexFilesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAll22Indexes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runWithRatios(argc, argv, [] { cookbook(); },
                                      "Ratio of each operation to reading the same data once:",
                                      {{"BM_SlotSearchFullRead", "BM_Baseline_ReadDataFileOnce"},
                                       {"BM_SaveNewRecipe", "BM_Baseline_ReadDataFileOnce"},
                                       {"BM_LoadRecipeByIndexLine", "BM_Baseline_ReadDataFileOnce"},
                                       {"BM_ReadAll22Indexes", "BM_Baseline_ReadIndexFilesOnce"}});
}
