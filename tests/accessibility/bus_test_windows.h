#pragma once
// Windows as the bus tests read them: the Recipe File with two desserts in
// cookbook 1, Apple Pie shown on the card in View mode, and the print
// panel's slots; the Restore window.
#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

#include "backup/window/backup1.h"

#include "recipe_card/recipe_files.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_preview_panel.h"
#include "support/cookbook_builder.h"
#include "support/x_section_program.h"

namespace accessibility_testing {

inline void writeDesserts() {
  using testing_support::Recipe;
  ASSERT_TRUE(
      testing_support::CookbookBuilder(1)
          .recipe(
              "Desserts", "Apple Pie", 1,
              Recipe().line(1, "1.5", "cup", "Flour").line(2, "2", "", "Eggs").directions("Bake."))
          .recipe("Desserts", "Banana Bread", 2, Recipe().line(1, "3", "", "Bananas"))
          .write());
}

// Apple Pie, record 1 of the desserts, on the card in View mode.
inline void viewApplePie(Form5& f) {
  f.card().enterViewMode();
  f.card().boxes.Combo1 = "Desserts";
  ASSERT_TRUE(f.card().readTypeIndex());
  ASSERT_TRUE(f.card().showRecipe(recipe_card::RecipeIndexLine::form("Apple Pie", 1)));
  f.ShowCardState();
}

// The print panel opened for a "Top Half of Page Printout", and its recipe
// slots ("Select Additional Recipes") shown.
inline void openPrintSlots(Form5& f) {
  f.mOP->trigger();
  f.SSOption83[2]->click();  // "Top Half of Page Printout"
  f.SSPanel80->SSCommand80[4]->click();
  ASSERT_TRUE(testing_support::waitFor([&] { return f.SSPanel13->isVisible(); }));
}

// The Restore window of cookbook 3, loaded and shown.
inline std::unique_ptr<Backup1> showRestore() {
  HINFO1::ResetAll();
  HINFO1::BackupMode = 1;
  HINFO1::CurrentCookbook = 3;
  auto d = std::make_unique<Backup1>();
  d->Form_Load();
  d->show();
  return d;
}

}  // namespace accessibility_testing
