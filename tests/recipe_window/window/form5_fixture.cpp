#include "form5_fixture.h"

#include <QListWidget>
#include <QTest>

Form5Fixture::Form5Fixture() : SectionFixture(shell::Section::RecipeFile) {
  onPopup = [this](Form5& f, QMenu*) { copyAtPopup.push_back(f.mOCopy->isVisible()); };
}

bool Form5Fixture::viewFirstRecipe() {
  form->Command2->click();
  settle();
  return chooseFirstName();
}

bool Form5Fixture::chooseFirstName() {
  QListWidget* names = form->Combo2->list();
  if (names->count() == 0) return false;
  QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(0)).center());
  settle();
  return true;
}
