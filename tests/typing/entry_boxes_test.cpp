// Every entry box a user can type into, in every window, reached as the
// user reaches it: a text pasted with Ctrl+V leaves the box holding what
// typing the same characters one by one would have left, so no paste gets
// past a box's typing rule (its limit, the double quote where the box's
// text is stored as a quoted item, the characters the files cannot hold,
// the number a box takes).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/window/convform.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "platform/controls/controls.h"
#include "recipe_window/window/form5_fixture.h"
#include "recipe_window/window/form5_stored_recipe.h"
#include "shared/hinfo1.h"
#include "shared/ui/typing_rules.h"
#include "shopping_list/window/open1.h"
#include "shopping_list/window/shoplist_fixture.h"
#include "support/cookbook_builder.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_desktop.h"
#include "support/user_input.h"

namespace {

using testing_support::paste;
using testing_support::typeCharacters;

// Texts a user might paste: a double quote, characters Windows-1252 lacks
// (ł, →, ٣), more than any box's limit, and letters among digits for the
// boxes that take a number.
const QString kTexts[] = {
    QString::fromUtf8("Pa\"st\u0142e\u2192 this is a very long pasted grocery item name"),
    QString::fromUtf8(
        "12a\"3\u0142 4\u2192 5.5x6\u0663 78901234567890123456789012345678901234567890"),
};

// A box brought to where the user types into it; `keep` holds its window.
struct Reached {
  std::shared_ptr<void> keep;
  QWidget* box = nullptr;
};

struct EntryBox {
  const char* name;
  int limit;     // characters typing may fill; 0: none
  bool noQuote;  // its text is stored as a quoted item
  std::function<Reached()> reach;
};
void PrintTo(const EntryBox& b, std::ostream* out) { *out << b.name; }

QString textOf(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) return edit->toPlainText();
  ADD_FAILURE() << "not an entry box: " << box->objectName().toStdString();
  return {};
}

// Emptied as a user empties it: everything selected, then Backspace.
void empty(QWidget* box) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  testing_support::settle();
}

// A section window opened from the main screen; `prepare` brings the box.
template <class Fixture>
Reached inWindow(std::function<QWidget*(Fixture&, typename Fixture::Window&)> prepare,
                 std::function<void(Fixture&)> before = {}) {
  auto fx = std::make_shared<Fixture>();
  if (before) before(*fx);
  auto& w = fx->open();
  QWidget* box = prepare(*fx, w);
  box->setFocus();
  testing_support::settle();
  return {fx, box};
}

struct ConvformFixture : testing_support::SectionFixture<Convform> {
  ConvformFixture() : SectionFixture(shell::Section::MeasurementGuide) {}
};

// The Recipe File in Create mode with a name typed: the card takes typing.
QWidget* creating(Form5Fixture& fx, TestForm5& f, QWidget* box) {
  fx.desktop.answerMsgBox(platform::OK,
                          QStringLiteral("No Recipes for Appetizers and beverages were found!"));
  testing_support::click(f.Command1);
  if (box != f.Text8) {
    testing_support::typeInto(f.Text8, QStringLiteral("Dip"));
    testing_support::enter(f.Text8);
  }
  return box;
}

// A recipe with a yield shown on the card.
void storeBread(Form5Fixture& fx) {
  storeRecipe(fx, "Breads", "Corn Bread", 1,
              recipeRecord({{1, "1.5", "Cup(s)", "flour"}}, "8", "Pieces"));
}
void showBread(TestForm5& f) {
  testing_support::CookbookBuilder book(1);
  book.recipe("Breads", "Corn Bread", 1,
              recipeRecord({{1, "1.5", "Cup(s)", "flour"}}, "8", "Pieces"));
  viewRecipe(f, "Breads", book.lines("Breads").back());
  f.Combo2->setText(QString::fromStdString(book.lines("Breads").back()));
}

template <class Dialog>
Reached inDialog(std::function<QWidget*(Dialog&)> box) {
  struct Held {
    testing_support::TempProgramFolder folder;
    testing_support::ScriptedDesktop desktop;
    Dialog dialog;
  };
  HINFO1::ResetAll();
  auto held = std::make_shared<Held>();
  held->dialog.show();
  QApplication::setActiveWindow(&held->dialog);
  QWidget* b = box(held->dialog);
  b->setFocus();
  testing_support::settle();
  return {held, b};
}

template <class F>
std::function<Reached()> recipeFile(F box, std::function<void(Form5Fixture&)> before = {}) {
  return [box, before] { return inWindow<Form5Fixture>(box, before); };
}

const EntryBox kBoxes[] = {
    // The Recipe File: the card, its panels and the searches.
    {"Form5.Text8", 40, true,
     recipeFile([](Form5Fixture& fx, TestForm5& f) { return creating(fx, f, f.Text8); })},
    {"Form5.Text1(0)", 7, false,
     recipeFile([](Form5Fixture& fx, TestForm5& f) { return creating(fx, f, f.Text1[0]); })},
    {"Form5.Text4(0)", 10, true,
     recipeFile([](Form5Fixture& fx, TestForm5& f) { return creating(fx, f, f.Text4[0]); })},
    {"Form5.Text5(0)", 35, true,
     recipeFile([](Form5Fixture& fx, TestForm5& f) { return creating(fx, f, f.Text5[0]); })},
    {"Form5.Text2", 1000, false,
     recipeFile([](Form5Fixture& fx, TestForm5& f) { return creating(fx, f, f.Text2); })},
    {"Form5.Text3", 4, true,
     recipeFile([](Form5Fixture& fx, TestForm5& f) { return creating(fx, f, f.Text3); })},
    {"Form5.Text7", 20, true,
     recipeFile([](Form5Fixture& fx, TestForm5& f) { return creating(fx, f, f.Text7); })},
    {"Form5.Text6", 5, true,
     recipeFile([](Form5Fixture& fx, TestForm5& f) { return creating(fx, f, f.Text6); })},
    {"Form5.Combo4", 0, true, recipeFile([](Form5Fixture& fx, TestForm5& f) {
       return creating(fx, f, f.Combo4->lineEdit());
     })},
    {"Form5.Text9", 5, false,
     recipeFile(
         [](Form5Fixture&, TestForm5& f) -> QWidget* {
           showBread(f);
           f.mOCal_Click();
           return f.Text9;
         },
         storeBread)},
    {"Form5.Text16", 40, false,
     recipeFile(
         [](Form5Fixture&, TestForm5& f) -> QWidget* {
           showBread(f);
           f.mOChange_Click();
           return f.Text16;
         },
         storeBread)},
    {"Form5.Text17(0)", 30, false, recipeFile([](Form5Fixture&, TestForm5& f) -> QWidget* {
       f.mOCBTle_Click();
       return f.Text17[0];
     })},
    {"Form5.Text10", 0, false, recipeFile([](Form5Fixture&, TestForm5& f) -> QWidget* {
       f.mOsr_Click();
       f.Command11->click();
       return f.Text10;
     })},
    {"Form5.Text12", 35, false, recipeFile([](Form5Fixture&, TestForm5& f) -> QWidget* {
       f.mOsr_Click();
       f.Command12->click();
       return f.Text12;
     })},
    {"Form5.Combo7", 0, false, recipeFile([](Form5Fixture&, TestForm5& f) -> QWidget* {
       f.mOsr_Click();
       f.Command12->click();
       return f.Combo7->lineEdit();
     })},
    // The Shopping List Maker and its list file dialog.
    {"Shoplist.Text1(0)", 25, true,
     [] {
       return inWindow<ShoplistFixture>([](ShoplistFixture&, Shoplist& w) { return w.Text1[0]; });
     }},
    {"Shoplist.Text1(1)", 20, true,
     [] {
       return inWindow<ShoplistFixture>([](ShoplistFixture&, Shoplist& w) { return w.Text1[1]; });
     }},
    {"Shoplist.Combo1", 25, true,
     [] {
       return inWindow<ShoplistFixture>(
           [](ShoplistFixture&, Shoplist& w) { return w.Combo1->lineEdit(); });
     }},
    {"Open1.Text2", 12, false, [] { return inDialog<Open1>([](Open1& d) { return d.Text2; }); }},
    // The Menu Planner: a day's lines, Edit Lists, the days to view.
    {"Zcalandar.Text1(0)", 30, false,
     [] {
       return inWindow<ZcalandarFixture>(
           [](ZcalandarFixture&, TestZcalandar& f) { return f.Text1[0]; });
     }},
    {"Zcalandar.Text2", 30, false,
     [] {
       return inWindow<ZcalandarFixture>([](ZcalandarFixture&, TestZcalandar& f) -> QWidget* {
         f.mOV_Click();
         return f.Text2;
       });
     }},
    {"Zcalandar.Combo5", 0, false,
     [] {
       return inWindow<ZcalandarFixture>([](ZcalandarFixture&, TestZcalandar& f) -> QWidget* {
         f.Command7_Click();  // Print/View
         f.SSOption1[1]->click();
         return f.Combo5->lineEdit();
       });
     }},
    // The storage window: an item name, an amount added, the family size.
    {"Form24.Text1 item", 20, true,
     [] {
       return inWindow<Form24Fixture>([](Form24Fixture& fx, TestForm24& f) -> QWidget* {
         fx.clickCell(2, 0);
         return f.Text1;
       });
     }},
    {"Form24.Text1 amount added", 8, true,
     [] {
       return inWindow<Form24Fixture>(
           [](Form24Fixture& fx, TestForm24& f) -> QWidget* {
             fx.clickCell(2, 6);
             return f.Text1;
           },
           [](Form24Fixture& fx) {
             std::string table;
             for (int k = 0; k < 480; ++k)
               table += k == 8 ? "\"Rice\"\r\n" : k == 12 ? "\"5\"\r\n" : "\"\"\r\n";
             fx.folder.write("EmerE1.Fil", table);
           });
     }},
    {"Form24.Text2", 2, true,
     [] { return inWindow<Form24Fixture>([](Form24Fixture&, TestForm24& f) { return f.Text2; }); }},
    // The Food Measurement Guide: the amount and the ending amount.
    {"Convform.Text1", 10, false,
     [] { return inWindow<ConvformFixture>([](ConvformFixture&, auto& f) { return f.Text1; }); }},
    {"Convform.Text2", 10, false,
     [] {
       return inWindow<ConvformFixture>([](ConvformFixture&, auto& f) -> QWidget* {
         f.mODo_Click();
         return f.Text2;
       });
     }},
};

class EntryBoxes : public testing::TestWithParam<EntryBox> {};

TEST_P(EntryBoxes, APasteKeepsWhatTypingTheSameCharactersKeeps) {
  const EntryBox& b = GetParam();
  bool anyKept = false;
  for (const QString& text : kTexts) {
    SCOPED_TRACE(text.toStdString());
    const Reached r = b.reach();
    ASSERT_TRUE(r.box->isVisible() && r.box->isEnabled()) << "the box is not where a user types";
    ASSERT_TRUE(r.box->hasFocus());
    empty(r.box);
    ASSERT_EQ(textOf(r.box), QString());
    paste(r.box, text);
    const QString pasted = textOf(r.box);
    empty(r.box);
    typeCharacters(r.box, text);
    testing_support::settle();
    const QString typed = textOf(r.box);

    EXPECT_EQ(pasted, typed);
    EXPECT_TRUE(b.limit == 0 || pasted.size() <= b.limit) << pasted.toStdString();
    EXPECT_TRUE(!b.noQuote || !pasted.contains(QLatin1Char('"'))) << pasted.toStdString();
    EXPECT_EQ(shared_ui::typing::encodable(pasted), pasted);
    anyKept = anyKept || !pasted.isEmpty();
  }
  // A box that keeps nothing of any text is not where the user types.
  EXPECT_TRUE(anyKept);
}

INSTANTIATE_TEST_SUITE_P(Windows, EntryBoxes, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<EntryBox>& p) {
                           std::string name = p.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
