// Every entry box a user can type into, in every window, reached as the
// user reaches it: a text pasted with Ctrl+V leaves the box holding what
// typing the same characters one by one would have left, so no paste gets
// past a box's typing rule (its limit, the double quote where the box's
// text is stored as a quoted item, the characters the files cannot hold,
// the number a box takes).
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "emergency_storage/window/form24_fixture.h"
#include "food_guides/window/convform.h"
#include "menu_planner/window/zcalandar_fixture.h"
#include "platform/controls/controls.h"
#include "recipe_window/dialogs/importfrm.h"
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
#include "typing/user_routes.h"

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

// A drag from another program dropped into the box: the box answers Copy
// while the drag moves over it and takes the drop as a copy, so that
// program keeps its text whole, and it keeps what a paste of the same text
// keeps; where it keeps nothing of it, it answers Ignore.
TEST_P(EntryBoxes, ADropFromAnotherProgramIsACopyOfWhatAPasteKeeps) {
  const EntryBox& b = GetParam();
  for (const QString& text : kTexts) {
    SCOPED_TRACE(text.toStdString());
    const Reached r = b.reach();
    empty(r.box);
    paste(r.box, text);
    const QString pasted = textOf(r.box);
    empty(r.box);
    Qt::DropAction answered = Qt::IgnoreAction;
    const Qt::DropAction accepted = typing_tests::dropFromElsewhere(r.box, 0, text, &answered);
    EXPECT_EQ(textOf(r.box), pasted);
    EXPECT_EQ(answered, pasted.isEmpty() ? Qt::IgnoreAction : Qt::CopyAction);
    EXPECT_EQ(accepted, pasted.isEmpty() ? Qt::IgnoreAction : Qt::CopyAction);
  }
}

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

// A screen reader's insertion through the accessibility bus keeps what a
// paste of the same text keeps: the box's one rule judges it too.
TEST_P(EntryBoxes, AScreenReadersInsertionKeepsWhatAPasteKeeps) {
  const EntryBox& b = GetParam();
  for (const QString& text : kTexts) {
    SCOPED_TRACE(text.toStdString());
    const Reached r = b.reach();
    empty(r.box);
    paste(r.box, text);
    const QString pasted = textOf(r.box);
    empty(r.box);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(r.box);
    ASSERT_TRUE(reader && reader->editableTextInterface());
    reader->editableTextInterface()->insertText(0, text);
    testing_support::settle();
    EXPECT_EQ(textOf(r.box), pasted);
  }
}

// What an edit leaves in a box: its text, caret and selection.
struct Outcome {
  QString text;
  int caret = 0;
  int selectionStart = 0;
  QString selected;
  bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& o, std::ostream* out) {
  *out << '"' << o.text.toStdString() << "\" caret " << o.caret << ", selected \""
       << o.selected.toStdString() << "\" at " << o.selectionStart;
}

Outcome outcomeOf(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box))
    return {line->text(), line->cursorPosition(),
            line->hasSelectedText() ? line->selectionStart() : line->cursorPosition(),
            line->selectedText()};
  auto* edit = qobject_cast<QPlainTextEdit*>(box);
  const QTextCursor c = edit->textCursor();
  return {edit->toPlainText(), c.position(), c.selectionStart(),
          c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))};
}

void key(QWidget* box, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(box, k, m);
  testing_support::settle();
}

// Typed one by one as a user types them: a line break of a box of several
// lines is Enter.
void typeAsUser(QWidget* box, const QString& text) {
  for (QChar c : text) {
    if (c == QLatin1Char('\n') && qobject_cast<QPlainTextEdit*>(box))
      QTest::keyClick(box, Qt::Key_Return);
    else
      typeCharacters(box, QString(c));
  }
  testing_support::settle();
}

// The edits a user makes around what a box holds already: each pasted
// text is compared with typing the same characters at the same place.
// Digits, so that every box takes them; each paste begins like what
// follows the caret and is longer than most boxes' room.
const QString kDigits = QStringLiteral("3456789012345678901234567890123456789012345678901234567890");
const struct EditAround {
  const char* name;
  QString base;  // typed first
  std::function<void(QWidget*)> place;
  QString text;
} kEdits[] = {
    {"at Home", "12", [](QWidget* b) { key(b, Qt::Key_Home); }, "12" + kDigits},
    {"in the middle", "1212",
     [](QWidget* b) {
       key(b, Qt::Key_Home);
       key(b, Qt::Key_Right);
       key(b, Qt::Key_Right);
     },
     "12" + kDigits},
    {"over a selection", "1234",
     [](QWidget* b) {
       key(b, Qt::Key_Home);
       key(b, Qt::Key_Right, Qt::ShiftModifier);
       key(b, Qt::Key_Right, Qt::ShiftModifier);
     },
     "34" + kDigits},
    {"refused over a selection", "12", [](QWidget* b) { key(b, Qt::Key_A, Qt::ControlModifier); },
     QString::fromUtf8("\u5bff")},
    {"a quote over a selection", "12", [](QWidget* b) { key(b, Qt::Key_A, Qt::ControlModifier); },
     QStringLiteral("\"")},
    {"a tab and a line break", "1",
     [](QWidget* b) {
       key(b, Qt::Key_Home);
       key(b, Qt::Key_End);
     },
     QStringLiteral("2\t3\n4")},
};

// Result, caret and selection after the edit and after Ctrl+Z.
std::pair<Outcome, Outcome> edited(QWidget* box, const EditAround& e, bool pasted) {
  empty(box);
  typeCharacters(box, e.base);
  testing_support::settle();
  e.place(box);
  if (pasted)
    paste(box, e.text);
  else
    typeAsUser(box, e.text);
  const Outcome after = outcomeOf(box);
  key(box, Qt::Key_Z, Qt::ControlModifier);
  return {after, outcomeOf(box)};
}

TEST_P(EntryBoxes, AnEditAroundTheTextLeavesWhatTypingLeaves) {
  const EntryBox& b = GetParam();
  const Reached r = b.reach();
  ASSERT_TRUE(r.box->hasFocus());
  for (const EditAround& e : kEdits) {
    SCOPED_TRACE(e.name);
    const auto [typed, typedUndone] = edited(r.box, e, false);
    const auto [pasted, pastedUndone] = edited(r.box, e, true);
    EXPECT_EQ(pasted, typed);
    // A line break typed with Enter is a step of its own for undo.
    if (!e.text.contains(QLatin1Char('\n'))) {
      EXPECT_EQ(pastedUndone, typedUndone);
    }
    EXPECT_FALSE(pasted.text.contains(QLatin1Char('\t')));
    EXPECT_TRUE(!pasted.text.contains(QLatin1Char('\n')) || qobject_cast<QPlainTextEdit*>(r.box));
  }
}

// A refused keystroke changes nothing: not the text, the caret, the
// selection, nor what Ctrl+Z steps back to.
TEST_P(EntryBoxes, ARefusedKeystrokeChangesNothing) {
  const EntryBox& b = GetParam();
  const Reached r = b.reach();
  ASSERT_TRUE(r.box->hasFocus());
  const QString refused = QString::fromUtf8("\u5bff");

  empty(r.box);
  typeCharacters(r.box, QStringLiteral("12"));
  key(r.box, Qt::Key_A, Qt::ControlModifier);
  const Outcome selected = outcomeOf(r.box);
  typeCharacters(r.box, refused);
  testing_support::settle();
  EXPECT_EQ(outcomeOf(r.box), selected);

  auto undoneAfter = [&](bool withRefusal) {
    empty(r.box);
    typeCharacters(r.box, QStringLiteral("1"));
    key(r.box, Qt::Key_Home);
    key(r.box, Qt::Key_End);
    typeCharacters(r.box, QStringLiteral("2"));
    if (withRefusal) typeCharacters(r.box, refused);
    testing_support::settle();
    key(r.box, Qt::Key_Z, Qt::ControlModifier);
    return outcomeOf(r.box);
  };
  const Outcome plain = undoneAfter(false);
  EXPECT_EQ(undoneAfter(true), plain);
}

// The file pattern boxes, which their dialogs put back to their pattern
// whatever goes in: a drop from another program there is answered and
// taken as a copy, so that program keeps its text, and the box shows its
// pattern still.
TEST(PatternBoxes, ADropFromAnotherProgramIsACopyAndThePatternStays) {
  struct PatternBox {
    const char* name;
    std::function<Reached()> reach;
  };
  const PatternBox boxes[] = {
      {"Importfrm.Combo4",
       [] {
         return inDialog<Importfrm>([](Importfrm& d) -> QWidget* { return d.Combo4->lineEdit(); });
       }},
      {"Open1.Combo4",
       [] { return inDialog<Open1>([](Open1& d) -> QWidget* { return d.Combo4->lineEdit(); }); }},
  };
  for (const PatternBox& b : boxes) {
    SCOPED_TRACE(b.name);
    const Reached r = b.reach();
    const QString pattern = textOf(r.box);
    ASSERT_FALSE(pattern.isEmpty());
    Qt::DropAction answered = Qt::IgnoreAction;
    const Qt::DropAction accepted =
        typing_tests::dropFromElsewhere(r.box, 0, QStringLiteral("Bake until golden"), &answered);
    EXPECT_EQ(answered, Qt::CopyAction);
    EXPECT_EQ(accepted, Qt::CopyAction);
    EXPECT_EQ(textOf(r.box), pattern);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, EntryBoxes, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<EntryBox>& p) {
                           std::string name = p.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
