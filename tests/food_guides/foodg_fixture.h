#pragma once
// The Food Guide window opened from a main screen in a fresh program
// folder, with a scripted desktop; popups are recorded, not shown.
#include "food_guides/window/foodg.h"
#include "support/section_fixture.h"

using TestFoodg = testing_support::PopupRecorder<Foodg>;
using testing_support::settle;

struct FoodgFixture : testing_support::SectionFixture<Foodg> {
  FoodgFixture() : SectionFixture(shell::Section::FoodGuide) {}
};
