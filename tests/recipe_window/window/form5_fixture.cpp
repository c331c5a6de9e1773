/*
 * Drives the recipe window for the tests and turns its visible state into one string. Picking a
 * recipe goes through real clicks, with the event queue settled after each. The comparison at the
 * end runs each command twice from equal starts, by button and by menu handler, and compares the
 * two strings.
 */
#include "form5_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

#include "support/beside_panel.h"

Form5Fixture::Form5Fixture() : SectionFixture(shell::Section::RecipeFile) {
  // Visibility is read while the popup is up, because the item is hidden again afterwards.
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
  // Item views take mouse input on their viewport, and visualItemRect is in viewport coordinates.
  QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(0)).center());
  settle();
  return true;
}

std::string Form5Fixture::afterCommand() {
  settle();
  Form5& f = *form;
  std::string s = f.isVisible() ? "window shown" : "window closed";
  for (QWidget* panel : {f.SSPanel5, f.SSPanel6, f.SSPanel2, f.SSPanel8, f.SSPanel12})
    if (panel->isVisible()) s += ", " + panel->objectName().toStdString();
  s += "; " + f.SSPanel4->caption().toStdString();
  // The focus is application-wide, so after a close it may name a widget of another window, or
  // none.
  QWidget* focus = QApplication::focusWidget();
  s += "; focus " + (focus ? focus->objectName().toStdString() : std::string("none"));
  s += "; name box " + std::string(f.Text8->isVisible() ? "shown" : "hidden");
  s += "; " + f.Text6->text().toStdString() + " " + f.Text1[0]->text().toStdString();
  for (const auto& call : desktop.callsOf(testing_support::DesktopCall::MsgBox))
    s += "; asked " + call.text.toStdString();
  return s;
}

void expectCreateSearchAndExitActAsFromTheMenu(
    const std::function<void(Form5Fixture&, Form5&)>& prepare) {
  struct Command {
    const char* name;
    QWidget* (*button)(Form5&);
    void (*handler)(Form5&);
  };
  const Command commands[] = {
      {"Create", [](Form5& f) -> QWidget* { return f.Command1; }, [](Form5& f) { f.mOCr_Click(); }},
      {"Search", [](Form5& f) -> QWidget* { return f.Command16; },
       [](Form5& f) { f.mOsr_Click(); }},
      {"Exit", [](Form5& f) -> QWidget* { return f.Command3; }, [](Form5& f) { f.mOe_Click(); }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    std::string byButton, byMenu;
    for (const bool button : {true, false}) {
      // A new fixture for each pass keeps the first run's changes and recorded questions out of
      // the second.
      Form5Fixture fx;
      Form5& f = fx.open();
      prepare(fx, f);
      // Read after prepare, so only what the command itself writes can differ.
      const std::string data = fx.folder.bytes("Recipe2.db1");
      fx.desktop.answerMsgBox(platform::No,
                              QStringLiteral("Save Current Recipe before next action or exiting?"));
      ASSERT_TRUE(testing_support::workBeside(&f, c.button(f), button, [&] { c.handler(f); }));
      (button ? byButton : byMenu) = fx.afterCommand();
      EXPECT_EQ(fx.folder.bytes("Recipe2.db1"), data);
    }
    EXPECT_EQ(byButton, byMenu);
    // Equal strings would also match if neither way had asked, so the question is checked by
    // itself.
    EXPECT_NE(byButton.find("asked Save Current Recipe"), std::string::npos) << byButton;
  }
}
