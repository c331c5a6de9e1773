// The recipe searches over a generated cookbook of 30,000 recipes spread
// over the 22 types, each timed next to a baseline that only reads the same
// data once. Prints each search's ratio to its baseline.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "recipe_card/recipe_files.h"
#include "recipe_window/search/recipe_search.h"
#include "shared/hinfo1.h"
#include "shared/record_codec.h"

using namespace recipe_card;
using namespace recipe_search;

namespace {

using bench_support::kRecipes;

const std::array<const char*, 12> kNameWords = {"Egg", "Soup", "Zucchini", "Apple", "Beef", "Garden",
                                                "Spicy", "Baked", "Creamy", "Veggie", "Lemon", "Grilled"};
const std::array<const char*, 24> kIngredients = {
    "all-purpose flour", "brown sugar",   "eggs",         "butter",      "milk",         "salt",
    "baking powder",     "zucchini",      "feta cheese",  "onion",       "garlic",       "olive oil",
    "ground beef",       "tomatoes",      "chicken stock", "carrots",    "celery",       "black pepper",
    "lemon juice",       "heavy cream",   "rice",         "parsley",     "eggplant",     "vanilla extract"};

// Every record in use, named in the 22 indexes round the types.
struct Cookbook : bench_support::GeneratedCookbook {
  Cookbook()
      : GeneratedCookbook(
            [](int r) {
              RecipeRecord rec;
              for (int l = 0; l < 10; ++l) {
                rec.Amount[l] = std::to_string(l + 1);
                rec.Measure[l] = "cup";
                // 5 and 24 share no factor, so the ten ingredients of a record all differ. Record
                // 24 starts at 168 % 24 = 0, all-purpose flour; its sixth line is at 25 % 24 = 1,
                // brown sugar, and its seventh at 30 % 24 = 6, baking powder, so a search for all
                // three terms has records to find.
                rec.Ingredient[l] = kIngredients[static_cast<size_t>(r * 7 + l * 5) % kIngredients.size()];
              }
              // A run of one letter gives the record bulk without holding any term the searches
              // look for.
              rec.Directions = std::string(600, 'd');
              rec.YieldAmount = "4";
              rec.YieldUnit = "Servings";
              rec.SlotMarker = "Full1";
              return rec;
            },
            [](int r) {
              // The first word changes with each record, the second after every twelve, and the
              // number keeps the names distinct: record 25 is "Soup Zucchini dish 25", from 25 %
              // 12 = 1 and 25 / 12 = 2.
              return std::string(kNameWords[static_cast<size_t>(r) % kNameWords.size()]) + " " +
                     kNameWords[static_cast<size_t>(r / 12) % kNameWords.size()] + " dish " +
                     std::to_string(r);
            }) {}
};

// Built on the first call, which main makes in the prepare step, so writing the files is not
// timed.
Cookbook& cookbook() {
  static Cookbook c;
  return c;
}

void readDataFileOnce() { bench_support::readFileOnce(cookbook().dataPath); }

void BM_Baseline_ReadDataFileOnce(benchmark::State& state) {
  for (auto _ : state) readDataFileOnce();
}

// Every file a search reads, each once: the 22 indexes and the data file.
void BM_Baseline_ReadAllFilesOnce(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& p : cookbook().indexPaths) benchmark::DoNotOptimize(platform::readWholeFile(p));
    readDataFileOnce();
  }
}

// A search that finds too little could look fast, so its rows are checked against a floor. A
// failure marks this benchmark with an error and does not end the program.
void expectRows(benchmark::State& state, const SearchResult& r, size_t atLeast) {
  if (r.outcome != Outcome::Searched || r.rows.size() < atLeast) state.SkipWithError("too few results");
  benchmark::DoNotOptimize(r.rows.data());
}

// A word search with nothing kept about the data file: it reads it whole.
void BM_WordSearchFirst(benchmark::State& state) {
  WordSearch search;
  for (auto _ : state) {
    // Inside the loop, so that each round pays for the full read; before the loop, just the first
    // round would.
    recipe_card::forgetRecordsInUse();
    expectRows(state, search.Search(" egg"), kRecipes / 12);
  }
}

// Repeated word searches: which records are in use is kept from the first.
void BM_WordSearchAllTypes(benchmark::State& state) {
  WordSearch search;
  // Drops what an earlier benchmark kept, so the result does not depend on the order of the
  // benchmarks. The first round reads the data file and the later ones use what it kept.
  recipe_card::forgetRecordsInUse();
  for (auto _ : state) expectRows(state, search.Search(" egg"), kRecipes / 12);
}

void BM_ViewAllRecipes(benchmark::State& state) {
  WordSearch search;
  recipe_card::forgetRecordsInUse();
  for (auto _ : state) expectRows(state, search.ViewAllRecipes(), kRecipes);
}

void BM_ViewAllRecipesFirst(benchmark::State& state) {
  WordSearch search;
  for (auto _ : state) {
    recipe_card::forgetRecordsInUse();
    expectRows(state, search.ViewAllRecipes(), kRecipes);
  }
}

void BM_IngredientSearchAllTypes(benchmark::State& state) {
  IngredientSearch search;
  for (auto _ : state) {
    // The boxes are built anew each round, so every search starts from the same three terms.
    TermBoxes boxes{"flour", "sugar", "baking"};
    expectRows(state, search.SearchAllRecipes(boxes, true), 1);
  }
}

void BM_IngredientSearchAnyAllTypes(benchmark::State& state) {
  IngredientSearch search;
  // Here one matching term has to be enough: saffron and truffle are in no record, so the rows can
  // come only from eggplant.
  search.IngredientMatchOption = 1;
  for (auto _ : state) {
    TermBoxes boxes{"saffron", "truffle", "eggplant"};
    expectRows(state, search.SearchAllRecipes(boxes, true), 1);
  }
}

void BM_IngredientSearchByType(benchmark::State& state) {
  IngredientSearch search;
  for (auto _ : state) {
    TermBoxes boxes{"zucchini", "", ""};
    // Index 10 of the type list gets records 11, 33, 55 and so on. Zucchini is among them: the
    // ninth line of record 33 is at (231 + 40) % 24 = 7.
    expectRows(state, search.SearchByType(boxes, RecipeTypeList[10], true), 1);
  }
}

BENCHMARK(BM_Baseline_ReadDataFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadAllFilesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordSearchFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordSearchAllTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewAllRecipesFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewAllRecipes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngredientSearchAllTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngredientSearchAnyAllTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngredientSearchByType)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<const char*, const char*>> ratios;
  for (const char* op : {"BM_WordSearchFirst", "BM_WordSearchAllTypes", "BM_ViewAllRecipesFirst",
                         "BM_ViewAllRecipes", "BM_IngredientSearchAllTypes",
                         "BM_IngredientSearchAnyAllTypes", "BM_IngredientSearchByType"}) {
    // Each search gets two rows, against the data file alone and against the data file with the 22
    // indexes. The pairs keep bare pointers, which is sound here because string literals last as
    // long as the program.
    ratios.emplace_back(op, "BM_Baseline_ReadDataFileOnce");
    ratios.emplace_back(op, "BM_Baseline_ReadAllFilesOnce");
  }
  return bench_support::runWithRatios(argc, argv, [] { cookbook(); },
                                      "Ratio of each search to reading the same data once:", ratios);
}
