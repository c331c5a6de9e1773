#include "form5_fixture.h"

Form5Fixture::Form5Fixture() : SectionFixture(shell::Section::RecipeFile) {
  onPopup = [this](Form5& f, QMenu*) { copyAtPopup.push_back(f.mOCopy->isVisible()); };
}
