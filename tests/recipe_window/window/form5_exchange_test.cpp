// Export and import of one recipe through a real exchange file, with the
// exchange-file dialog worked as a user works it.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "form5_fixture.h"
#include "form5_stored_recipe.h"
#include "platform/file_io.h"
#include "platform/file_lists/dir_list.h"
#include "platform/file_lists/file_list.h"
#include "recipe_card/exchange_file.h"
#include "recipe_window/dialogs/importfrm.h"
#include "shared/hinfo1.h"
#include "shared/quoted_line_file.h"
#include "support/settle.h"

using testing_support::DesktopCall;

namespace {

// The written-bytes check and the index file Pastnfil.db1 read below both depend on this type, so
// changing it means changing them too.
const char* const kType = "Pastry and Pies";

// Adds an exchange folder and a scripted dialog to the window fixture. A test installs what the
// user does with onDialog, runs the command, then reads `dialogs` to learn how often the dialog
// came up; zero proves that a command stopped before it.
struct ExchangeFixture : Form5Fixture {
  QString exchange;  // the folder the user keeps exchange files in
  int dialogs = 0;

  ExchangeFixture() {
    // A subfolder of its own keeps the database files out of the listings, so a test can compare
    // the whole folder content with the one file it expects.
    exchange = QString::fromStdString(folder.path()) + "/Exchange";
    QDir().mkpath(exchange);
  }

  // The dialog answers as the user works it: `act` does the working.
  void onDialog(TestForm5& f, std::function<void(Importfrm&)> act) {
    // `act` is captured by value because the callback runs later, when the command opens the
    // dialog and this call has long returned. A second onDialog replaces the first, but the count
    // goes on.
    f.runImportfrm = [this, act](Importfrm& d) {
      ++dialogs;
      // Set before `act` runs, so every script starts in the exchange folder and chooseFile can
      // find its file there.
      d.Dir1->setPath(exchange);
      act(d);
    };
  }
  std::string exchangePath(const char* name) const { return (exchange + "/" + name).toStdString(); }
};

// Picks a file by its exact name; the comparison heeds case, so "applepie.RC1" must be given as it
// stands on disk. A missing name marks the test failed but does not stop the caller, whose next
// steps still run.
void chooseFile(Importfrm& d, const QString& name) {
  for (int i = 0; i < d.File1->listCount(); ++i)
    if (d.File1->list(i) == name) {
      d.File1->setListIndex(i);
      d.File1_Click();
      return;
    }
  ADD_FAILURE() << "no file " << name.toStdString();
}

// The filled lines include the first and last of each column, 1 and 10, 11 and 20, so a shift by
// one line shows. The directions hold both a double quote and an accent, since the exchange file
// writes the first as the second.
testing_support::Recipe applePie() {
  return recipeRecord({{1, "2.5", "cups", "flour"},
                       {2, ".125", "tsp.", "salt"},
                       {10, "6", "", "apples"},
                       {11, ".33", "cup", "sugar"},
                       {20, "1", "Tbsp.", "butter"}},
                      "8", "Serving(s)")
      .directions("Say \"when\".\r\nBake at 425 ` until golden.")
      .ovenTemp("425")
      .cookingTime("45 min.");
}

// What the user sees of a card and its pickers.
struct CardView {
  recipe_card::CardBoxes boxes;
  std::array<std::string, recipe_card::kLines> raw;
  QString type, directions;
  QStringList picker, names;
  // The tuple holds references to this object's members, which is enough for a comparison made
  // while both views are alive.
  auto rest() const { return std::tie(raw, type, directions, picker, names); }
  bool operator==(const CardView& o) const {
    return cardTexts(boxes) == cardTexts(o.boxes) && rest() == o.rest();
  }
};

// Boxes and raw amounts come from the card, the rest from the widgets, so a change on either side
// alone makes two views differ. Everything is copied, so a view taken before a command keeps the
// old state.
CardView view(Form5& f) {
  CardView v{f.card().boxes, f.card().RawAmounts, f.Combo1->currentText(), f.Text2->toPlainText(), {}, {}};
  for (int i = 0; i < f.Combo2->listCount(); ++i) v.picker << f.Combo2->listItem(i);
  for (int i = 0; i < f.List1->count(); ++i) v.names << f.List1->item(i)->text();
  return v;
}

// Create mode on the type's names, as the Create command leaves the card.
void createOn(Form5& f, const char* type) {
  // The type is set before the mode is entered and the index is read, as the names loaded have to
  // be those of this type.
  auto& c = f.card();
  c.boxes.Combo1 = type;
  c.SelectedRecipeType = type;
  c.enterCreateMode();
  // A failure here leaves only this helper; the calling test goes on with a card that is not set
  // up.
  ASSERT_TRUE(c.readTypeIndex());
  for (const auto& line : c.List1) {
    // The card keeps its lines as Windows-1252 bytes, which need converting before Qt shows them.
    // The loop adds to what the two lists already hold.
    f.Combo2->addItem(platform::fromCp1252(line));
    f.List1->addItem(platform::fromCp1252(line));
  }
  f.ShowCardState();
}

}  // namespace

TEST(Form5Exchange, ExportThenImportGivesBackTheSameCard) {
  ExchangeFixture fx;
  auto& f = fx.open();
  const std::string line = storeRecipe(fx, kType, "Apple Pie", 3, applePie(),
                                       {recipe_card::RecipeIndexLine::form("Cherry Pie", 1)});
  viewRecipe(f, kType, line);
  // Copied now, because the new card and the import overwrite the card these are compared with
  // later.
  const recipe_card::CardBoxes shown = f.card().boxes;
  const auto raw = f.card().RawAmounts;
  // A file of that name in another case is the one the export replaces.
  ASSERT_TRUE(platform::writeFileAtomic(fx.exchangePath("applepie.RC1"), "old"));

  fx.onDialog(f, [&](Importfrm& d) {
    EXPECT_EQ(d.windowTitle(), "Export Recipe");
    EXPECT_EQ(d.Text1->text(), kType);
    // The name offered is the recipe's name without its blank. It differs from the file already
    // there only in case, which is what brings up the replace question.
    EXPECT_EQ(d.Text2->text(), "ApplePie.rc1");
    d.Command1_Click();
  });
  fx.desktop.answerMsgBox(platform::Yes, QStringLiteral("Do you want to replace it?"));
  ASSERT_TRUE(f.mOex->isEnabled());
  f.mOex->trigger();
  EXPECT_EQ(fx.dialogs, 1);
  EXPECT_EQ(HINFO1::ImportMode, 0);
  EXPECT_FALSE(fx.desktop.busyPointer());
  // One file under its old spelling shows that the export wrote over it; on a file system that
  // heeds case, a second file could otherwise stand beside it.
  EXPECT_EQ(QDir(fx.exchange).entryList(QDir::Files), QStringList{"applepie.RC1"});
  const auto written = platform::readWholeFile(fx.exchangePath("applepie.RC1"));
  ASSERT_TRUE(written);
  // Finding the text at position 0 means the file starts with it. The amount is written as the raw
  // "2.5", not as the "2 1/2" the box shows.
  EXPECT_EQ(written->rfind("\"Pastry and Pies\"\r\n\"Apple Pie\"\r\n\"2.5\"\r\n\"cups\"\r\n", 0), 0u);
  // A double quote encloses each item, so those inside the directions are written as accents. The
  // line break stays, so one item can span several lines of the file.
  EXPECT_NE(written->find("\"Say `when`.\r\nBake at 425 ` until golden.\"\r\n\"425\"\r\n"),
            std::string::npos);
  // Type and name make 2, twenty lines of amount, measure and ingredient make 60, and directions,
  // oven temperature, cooking time, yield and its unit make 5: 67 in all.
  EXPECT_EQ(QuotedLineFile::decode(*written).size(), 67u);
  // The card still shows its double quotes.
  EXPECT_EQ(f.card().boxes.Text2, applePie().record().Directions);

  // A new card, then the file back onto it.
  createOn(f, kType);
  fx.onDialog(f, [&](Importfrm& d) {
    EXPECT_EQ(d.windowTitle(), "Import Recipe");
    chooseFile(d, "applepie.RC1");
    EXPECT_EQ(d.Text3->text(), "Apple Pie");
    d.Command1_Click();
  });
  // Checked before the trigger because a user can choose only an enabled item; the tests that call
  // mOIm_Click directly do not cover this.
  ASSERT_TRUE(f.mOIm->isEnabled());
  f.mOIm->trigger();
  EXPECT_EQ(fx.dialogs, 2);
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).size() == 1u);  // only the replace question

  const auto& b = f.card().boxes;
  EXPECT_EQ(b.Combo1, kType);
  EXPECT_EQ(f.Combo1->currentText(), kType);
  EXPECT_EQ(b.Text8, "Apple Pie");
  EXPECT_EQ(f.Text8->text(), "Apple Pie");
  EXPECT_EQ(b.Text1, shown.Text1);
  EXPECT_EQ(b.Text4, shown.Text4);
  EXPECT_EQ(b.Text5, shown.Text5);
  // The raw amounts are compared apart from the boxes: equal fractions on show would not prove
  // that the decimals behind them came back.
  EXPECT_EQ(f.card().RawAmounts, raw);
  EXPECT_EQ(f.Text1[0]->text(), "2 1/2");
  EXPECT_EQ(f.Text1[1]->text(), "1/8");
  // Here the card differs from the one exported: the file cannot tell an accent of the recipe's
  // own from one that stands for a quote.
  EXPECT_EQ(b.Text2, "Say \"when\".\r\nBake at 425 \" until golden.");  // every accent a quote
  EXPECT_EQ(f.Text3->text(), "425");
  EXPECT_EQ(f.Text7->text(), "45 min.");
  EXPECT_EQ(f.Text6->text(), "8");
  EXPECT_EQ(f.Combo4->currentText(), "Serving(s)");
  // An imported recipe counts as unsaved work, although nothing was typed.
  EXPECT_EQ(f.card().RecipeChanged, 1);
  EXPECT_EQ(f.card().SelectedRecipeType, kType);
  EXPECT_EQ(f.SSPanel4->caption(), "Create Recipe");
  EXPECT_TRUE(f.Command6->isEnabled());
  EXPECT_TRUE(f.Command25->isEnabled());
  EXPECT_TRUE(f.mOSpell->isEnabled());
  EXPECT_FALSE(f.SSPanel3->isVisible());
  EXPECT_EQ(f.focusWidget(), f.Text8);
  EXPECT_FALSE(fx.desktop.busyPointer());
  // The type's names, sorted, in the picker and the name list.
  const CardView after = view(f);
  const QStringList names{
      QString::fromStdString(recipe_card::RecipeIndexLine::form("Apple Pie", 3)),
      QString::fromStdString(recipe_card::RecipeIndexLine::form("Cherry Pie", 1))};
  EXPECT_EQ(after.picker, names);
  EXPECT_EQ(after.names, names);

  // Saved, it becomes a recipe of its own.
  EXPECT_EQ(f.card().SaveCommand(), recipe_card::SaveOutcome::Saved);
  auto index = recipe_card::RecipeIndexFile::readLines(fx.folder.file("Pastnfil.db1"));
  ASSERT_TRUE(index);
  // The stored Apple Pie, Cherry Pie and the imported Apple Pie: saving under a name already in
  // use adds an entry and replaces none.
  EXPECT_EQ(index->size(), 3u);
}

// With the keyboard alone: Tab to the folder list, the arrows and Enter
// into the exchange folder, Tab to the file name box and a name typed, Tab
// to Export Recipe and Enter; the recipe is written there.
TEST(Form5Exchange, AnExportGoesToAFolderChosenByKeysAlone) {
  ExchangeFixture fx;
  auto& f = fx.open();
  viewRecipe(f, kType,
             storeRecipe(fx, kType, "Apple Pie", 3, applePie(),
                         {recipe_card::RecipeIndexLine::form("Cherry Pie", 1)}));
  for (const auto& l : f.card().List1) f.Combo2->addItem(platform::fromCp1252(l));
  // Set directly and not through onDialog, which would put the folder list in the exchange folder
  // and leave the keys nothing to prove. The count must therefore be raised here.
  f.runImportfrm = [&fx](Importfrm& d) {
    ++fx.dialogs;
    // Shown modal over the window, as the command shows it.
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    d.activateWindow();
    // Activation and focus arrive as events, so they must be handled before the checks below and
    // before any key is sent.
    testing_support::settle();
    ASSERT_EQ(QApplication::activeWindow(), &d);
    ASSERT_EQ(QApplication::focusWidget(), d.Command1);
    // The focused widget is looked up at each press, so keys follow the focus as it moves.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
      QTest::keyClick(QApplication::focusWidget(), key, mods);
    };
    auto tabTo = [&](QWidget* control) {
      // The limit of ten Tabs turns a control that the keyboard cannot reach into a failed
      // assertion instead of an endless loop.
      for (int i = 0; i < 10 && QApplication::focusWidget() != control; ++i) press(Qt::Key_Tab);
      return QApplication::focusWidget() == control;
    };
    ASSERT_TRUE(tabTo(d.Dir1));
    // Stops on the exchange folder or after as many presses as there are rows; if the folder was
    // never reached, the Label6 check after Enter fails.
    for (int i = 0; i < d.Dir1->count() && d.Dir1->entryPath(d.Dir1->currentRow()) != fx.exchange;
         ++i)
      press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(d.Label6->text(), fx.exchange + "/");
    ASSERT_TRUE(tabTo(d.Text2));
    // Selects the name offered, so that the typed one replaces it instead of being added to it.
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.Text2, "Keyed.rc1");
    ASSERT_TRUE(tabTo(d.Command1));
    press(Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  };
  f.mOex->trigger();
  EXPECT_EQ(fx.dialogs, 1);
  EXPECT_EQ(QDir(fx.exchange).entryList(QDir::Files), QStringList{"Keyed.rc1"});
  const auto written = platform::readWholeFile(fx.exchangePath("Keyed.rc1"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->rfind("\"Pastry and Pies\"\r\n\"Apple Pie\"\r\n", 0), 0u);
  // No file had the typed name, so the replace question must not come up.
  EXPECT_TRUE(fx.desktop.callsOf(DesktopCall::MsgBox).empty());
}

TEST(Form5Exchange, AnOlderFileFillsTheTopSevenLinesOfEachColumn) {
  ExchangeFixture fx;
  auto& f = fx.open();
  std::vector<std::string> items{"Breads", "Corn Bread"};
  for (int n = 1; n <= 14; ++n) {
    items.push_back(std::to_string(n));
    items.push_back("cups");
    items.push_back("item " + std::to_string(n));
  }
  for (const char* rest : {"Mix.", "400", "20 min.", "9", "Pieces"}) items.push_back(rest);
  // The older form has 14 ingredient lines where the newer has 20: 2 + 14 * 3 + 5 = 49 items
  // against 67.
  ASSERT_EQ(items.size(), 49u);
  ASSERT_TRUE(QuotedLineFile::writeFile(fx.exchangePath("Corn.rc1"), items));

  createOn(f, "Breads");
  fx.onDialog(f, [](Importfrm& d) {
    chooseFile(d, "Corn.rc1");
    d.Command1_Click();
  });
  f.mOIm_Click();
  const auto& c = f.card();
  for (int line = 1; line <= 20; ++line) {
    SCOPED_TRACE(line);
    const int fileLine = line <= 7 ? line : line >= 11 && line <= 17 ? line - 3 : 0;
    EXPECT_EQ(c.RawAmounts[line - 1], fileLine ? std::to_string(fileLine) : "");
    EXPECT_EQ(c.boxes.Text5[line - 1], fileLine ? "item " + std::to_string(fileLine) : "");
  }
  EXPECT_EQ(c.boxes.Text2, "Mix.");
  EXPECT_EQ(c.boxes.Combo4, "Pieces");
  EXPECT_EQ(c.RecipeChanged, 1);
}

TEST(Form5Exchange, AnImportGivenUpOrRefusedLeavesTheCardAsItWas) {
  struct Case {
    const char* name;
    // Points into the strings built below, which have to live as long as the table.
    const char* file;            // written into the exchange folder, or nothing
    std::vector<std::pair<int, const char*>> answers;  // after the dialog
    bool cancel;                 // the dialog's Cancel
  };
  std::string truncated;
  {
    // Sixty items are too many for the older form of 49 and too few for the newer of 67, so the
    // reading runs out before the end.
    std::vector<std::string> items(60, "");
    items[0] = "Breads";
    items[1] = "Half a File";
    truncated = QuotedLineFile::encode(items);
  }
  // A full 67 items, so that the type alone is the ground for refusal.
  std::vector<std::string> foreign(67, "");
  foreign[0] = "Motor oil";
  foreign[1] = "Not a Recipe";
  const std::string foreignBytes = QuotedLineFile::encode(foreign);

  const Case cases[] = {
      {"Cancel in the dialog", nullptr, {}, true},
      {"Retry, then Cancel on a file that ends early",
       truncated.c_str(),
       {{platform::Retry, "Cannot read disk."}, {platform::Cancel, "Cannot read disk."}},
       false},
      {"a file whose type is none of the recipe types",
       foreignBytes.c_str(),
       {{platform::OK, "The recipe was not imported."}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeFixture fx;
    auto& f = fx.open();
    storeRecipe(fx, "Breads", "Banana Bread", 1, recipeRecord({{1, "1", "cup", "flour"}}, "1", "Loaf(s)"));
    if (c.file) {
      ASSERT_TRUE(platform::writeFileAtomic(fx.exchangePath("Other.rc1"), c.file));
    }
    createOn(f, "Breads");
    // Something typed, then discarded at the import's save question.
    f.card().boxes.Text8 = "Rye";
    f.card().boxes.Text5[0] = "rye flour";
    f.card().RawAmounts[0] = "2";
    f.card().boxes.Text1[0] = "2";
    f.card().RecipeChanged = 1;
    f.ShowCardState();
    fx.desktop.answerMsgBox(platform::No, QStringLiteral("Save Current Recipe"));
    // Queued after the save question's answer, in the order the messages come. Retry reads the
    // same short file again, so the same message needs a second answer.
    for (const auto& [answer, text] : c.answers) fx.desktop.answerMsgBox(answer, QString::fromLatin1(text));
    // Taken once the typed text is on show, as that is the state the import must leave behind.
    const CardView before = view(f);
    fx.onDialog(f, [&](Importfrm& d) {
      if (c.cancel) return d.Command2_Click();
      chooseFile(d, "Other.rc1");
      d.Command1_Click();
    });
    f.mOIm_Click();
    EXPECT_EQ(fx.dialogs, 1);
    EXPECT_TRUE(view(f) == before);
    EXPECT_EQ(f.Text8->text(), "Rye");
    // No drops the claim to be saved but not the text: Rye still stands on the card, no longer
    // counted as changed.
    EXPECT_EQ(f.card().RecipeChanged, 0);  // the question was settled
    // SSPanel3 is on show after the dialog's Cancel but hidden after a refused file, so the two
    // ways of giving up do not end alike.
    EXPECT_EQ(f.SSPanel3->isVisible(), c.cancel);
    EXPECT_FALSE(fx.desktop.busyPointer());
  }
}

TEST(Form5Exchange, CancelledQuestionsAndMissingRecipesShowNoDialog) {
  ExchangeFixture fx;
  auto& f = fx.open();
  // Stays installed for the whole test; a dialog that came up where none should would be
  // cancelled, yet counted.
  fx.onDialog(f, [](Importfrm& d) { d.Command2_Click(); });

  // Unsaved work and Cancel at the save question: the import stops there.
  createOn(f, "Breads");
  f.card().boxes.Text8 = "Rye";
  f.card().RecipeChanged = 1;
  fx.desktop.answerMsgBox(platform::Cancel, QStringLiteral("Save Current Recipe"));
  f.mOIm_Click();
  EXPECT_EQ(fx.dialogs, 0);
  EXPECT_EQ(f.card().boxes.Text8, "Rye");
  // Unlike No, Cancel keeps the card marked as changed, so the work is still asked about later.
  EXPECT_EQ(f.card().RecipeChanged, 1);
  EXPECT_EQ(f.SavingForImport, 0);

  // View mode with no recipe chosen: nothing to export.
  f.card().RecipeChanged = 0;
  f.card().boxes.Combo1 = "Breads";
  f.card().SelectedRecipeType = "Breads";
  f.card().enterViewMode();
  // Emptied after View mode is entered, so that a type is set but no recipe is chosen when the
  // export runs.
  f.card().boxes.Combo2.clear();
  fx.desktop.answerMsgBox(platform::OK, QStringLiteral("Please, first select Recipe to Export to Disk!"));
  f.mOex_Click();
  EXPECT_EQ(fx.dialogs, 0);
  const auto boxes = fx.desktop.callsOf(DesktopCall::MsgBox);
  // The first box is the save question from the import above, so the export's refusal is the
  // second.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].title, "Export Recipe to Disk");
  EXPECT_FALSE(fx.desktop.busyPointer());

  // A chosen recipe and Cancel in the dialog: nothing is written.
  viewRecipe(f, kType, storeRecipe(fx, kType, "Apple Pie", 1, applePie()));
  f.mOex_Click();
  // The first showing in this test: both commands before it stopped without reaching the dialog.
  EXPECT_EQ(fx.dialogs, 1);
  EXPECT_TRUE(QDir(fx.exchange).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(fx.desktop.busyPointer());
}
