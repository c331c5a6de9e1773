// The card's boxes as a screen reader works them over the accessibility
// bus: a reader's text is an undo step of its own, as a paste is, and the
// focused Directions box is heard as the box itself.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "recipe_window/window/form5_fixture.h"
#include "shared/ui/typing_rules.h"
#include "support/accessibility_bus.h"
#include "support/cookbook_builder.h"
#include "support/x_section_program.h"

namespace {

using testing_support::BusNode;

class CardBoxesOnTheBus : public testing_support::OnAccessibilityBus {
 protected:
  // The Recipe File open and active on a new card (Create, the "No
  // Recipes" notice answered), as a user finds it.
  static void createCard(Form5Fixture& fx) {
    TestForm5& f = fx.open();
    ASSERT_TRUE(testing_support::waitFor([&] { return testing_support::activeOnScreen(&f); }))
        << testing_support::stateOf("Form5", &f);
    fx.desktop.answerMsgBox(platform::OK,
                            QStringLiteral("No Recipes for Appetizers and beverages were found!"));
    f.Command1->click();
    settle();
  }
  // A card takes nothing before its name: "Tea" typed in an empty name box.
  static void name(TestForm5& f) {
    if (!f.Text8->text().isEmpty()) return;
    f.Text8->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Text8, QStringLiteral("Tea"));
    settle();
  }
};

std::string textOf(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text().toStdString();
  return shared_ui::typing::shownText(static_cast<QPlainTextEdit*>(box)).toStdString();
}

}  // namespace

// Typed at the end of a box, then a reader's text put in at the caret: one
// Ctrl+Z takes the reader's text away and leaves what was typed, and the
// next takes the typing, in a one-line box as in the Directions box.
TEST_F(CardBoxesOnTheBus, AReadersTextAtTheCaretIsAnUndoStepOfItsOwn) {
  Form5Fixture fx;
  ASSERT_NO_FATAL_FAILURE(createCard(fx));
  TestForm5& f = *fx.form;
  struct Case {
    QWidget* box;
    QString typed;
    std::string inserted;
  };
  const Case cases[] = {{f.Text8, QStringLiteral("Tea"), " Punch"},
                        {f.Text5[0], QStringLiteral("sugar"), " cubes"},
                        {f.Text2, QStringLiteral("Stir"), " well"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    c.box->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), c.box);
    QTest::keyClick(c.box, Qt::Key_End, Qt::ControlModifier);
    const std::string before = textOf(c.box);
    const std::string typed = before + c.typed.toStdString();
    QTest::keyClicks(c.box, c.typed);
    settle();
    ASSERT_EQ(textOf(c.box), typed);
    ASSERT_TRUE(bus().insertText(c.box, static_cast<int>(typed.size()), c.inserted));
    ASSERT_TRUE(testing_support::waitFor([&] { return textOf(c.box) == typed + c.inserted; }))
        << textOf(c.box);
    QTest::keyClick(c.box, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(textOf(c.box), typed);
    QTest::keyClick(c.box, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(textOf(c.box), before);
    name(f);
  }
}

// With the focus in the Directions box, the bus reads the box as focused,
// named "Directions", with its text; no part of it reads focused apart from
// it, and nothing unnamed in the program reads focused.
TEST_F(CardBoxesOnTheBus, TheFocusedDirectionsBoxIsReadAsTheBox) {
  Form5Fixture fx;
  ASSERT_NO_FATAL_FAILURE(createCard(fx));
  TestForm5& f = *fx.form;
  name(f);
  f.Text2->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(f.Text2, QStringLiteral("Stir"));
  settle();
  ASSERT_EQ(QApplication::focusWidget(), f.Text2);
  BusNode box;
  ASSERT_TRUE(bus().read(f.Text2, box, -1));
  EXPECT_EQ(box.name, "Directions") << box.describe();
  EXPECT_EQ(box.role, "text") << box.describe();
  EXPECT_TRUE(box.is("focused")) << box.describe();
  EXPECT_TRUE(box.hasText && box.text == "Stir") << box.describe();
  std::vector<std::string> parts;
  for (const BusNode& part : box.children)
    for (const BusNode* n : part.all([](const BusNode& node) { return node.is("focused"); }))
      parts.push_back(n->describe());
  EXPECT_EQ(parts, std::vector<std::string>{});

  BusNode app;
  ASSERT_TRUE(bus().application(app));
  std::vector<std::string> unnamed;
  for (const BusNode* n :
       app.all([](const BusNode& node) { return node.is("focused") && node.name.empty(); }))
    unnamed.push_back(n->describe());
  EXPECT_EQ(unnamed, std::vector<std::string>{});
}
