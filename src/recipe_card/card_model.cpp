/*
 * Keeps the recipe on the card, with its box texts and enabled commands, and moves it to and from
 * two files: a data file of numbered records and an index per recipe type whose lines pair a name
 * with a record number. Choosing an index line loads its record; saving builds a record from the
 * boxes and, for a new recipe, adds a line. RawAmounts holds the decimal amounts that are stored,
 * while Text1 may show them as fractions. Saving a new recipe, deleting and renaming first make
 * sure List1 was read from the chosen type's index, because they rewrite that file from it.
 */
#include "recipe_card/card_model.h"

#include <algorithm>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/units.h"
#include "recipe_card/amount_rules.h"
#include "shared/hinfo1.h"
#include "platform/text_rules.h"

namespace recipe_card {
namespace {

void message(const char* text, int buttons, const char* title) {
  platform::desktop().msgBox(QString::fromLatin1(text), buttons, QString::fromLatin1(title));
}

// The pointer is reset before the box opens, because SaveNewRecipe has already switched to the
// busy one when it reports a failure.
void saveFailed(const char* why) {
  HINFO1::ShowDefaultPointer();
  platform::desktop().msgBox(QStringLiteral("The recipe was not saved: ") + QString::fromLatin1(why) +
                                 QStringLiteral("\rThe recipe is still on the card."),
                             platform::mb::OKOnly | platform::mb::Exclamation,
                             QStringLiteral("Save"));
}

bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Leaves out untouched when the read fails. deleteShownRecipe keeps these raw bytes to put the
// index back.
bool readIndexBytes(const std::string& path, std::string& out) {
  auto bytes = platform::readWholeFile(path, kIndexReadLimit);
  if (!bytes) return false;
  out = std::move(*bytes);
  return true;
}

// An empty result means the type text has no index file; the save, delete and rename methods take
// that as no type chosen.
std::string indexPathOfType(const std::string& typeText) {
  std::string name = recipeIndexFileName(typeText, currentCookbookNumber());
  return name.empty() ? std::string() : platform::programFile(name);
}

}  // namespace

// Judges the last character only: "1.5c" becomes "1.5", while "1/2" passes because it ends in a
// digit. A single wrong character empties the text without setting removed. Either pointer may be
// null.
std::string filterAmountText(std::string text, bool* removed, bool* instructions) {
  if (removed) *removed = false;
  if (instructions) *instructions = false;
  if (text.empty()) return text;
  const char last = text.back();
  if (isDigitOrPoint(last)) return text;
  if (text.size() == 1) {
    text.clear();
  } else {
    text.pop_back();
    if (removed) *removed = true;
  }
  if (instructions) *instructions = last == '/' || last == '\\';
  return text;
}

// Tests each character, so it also handles pasted text: "1 1/2" leaves "112", sets removed and,
// because of the slash, asks for the instructions.
std::string filterTypedAmount(std::string text, bool* removed, bool* instructions) {
  if (removed) *removed = false;
  if (instructions) *instructions = false;
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (isDigitOrPoint(c)) {
      kept += c;
      continue;
    }
    if (removed) *removed = true;
    if (instructions && (c == '/' || c == '\\')) *instructions = true;
  }
  return kept;
}

std::string filterQuoteText(std::string text, bool* removed) {
  const size_t before = text.size();
  std::erase(text, '"');
  if (removed) *removed = text.size() != before;
  return text;
}

RecipeCard::RecipeCard() = default;

void RecipeCard::notify() {
  if (hooks.changed) hooks.changed();
}

// The mode is not stored but read from ModifyMode and from which command is disabled. Modify must
// be tested first: enterModifyMode leaves Command2 as it was, so a card that came from View would
// otherwise still count as View.
CardMode RecipeCard::mode() const {
  if (ModifyMode == 1) return CardMode::Modify;
  if (!commands.Command1) return CardMode::Create;
  if (!commands.Command2) return CardMode::View;
  return CardMode::Idle;
}

// Palette entry 4 is dark red, shown while the delete question is open; entry 1 is dark blue.
int32_t RecipeCard::modePanelColor() const {
  return platform::QBColor(deleteQuestion_ ? 4 : 1);
}

int32_t RecipeCard::backColor(Box box, int index) const {
  if (highlighted_ && highlighted_->first == box && highlighted_->second == index)
    return platform::QBColor(14);
  return NormalEntryColor;
}

// At most one box is highlighted. Switching off works only for the box that holds the highlight,
// so a late "off" from the box just left cannot clear the one just entered.
void RecipeCard::setHighlighted(Box box, int index, bool on) {
  if (on)
    highlighted_ = std::make_pair(box, index);
  else if (highlighted_ && highlighted_->first == box && highlighted_->second == index)
    highlighted_.reset();
}

// 255 is pure red, as red is the low byte. It starts at 951 characters.
int32_t RecipeCard::directionsCounterColor() const { return boxes.Text2.size() > 950 ? 255 : 0; }

std::string RecipeCard::directionsCounter() const { return std::to_string(boxes.Text2.size()); }

// Recalculated amounts, marked by 9, count as unsaved even when no box was edited.
bool RecipeCard::hasUnsavedWork() const { return RecipeChanged == 1 || AmountsRecalculated == 9; }

// ---- entry rules ----

RecipeCard::Edit RecipeCard::editBox(Box box, int index, std::string text) {
  Edit e;
  const bool line = box == Box::Text1 || box == Box::Text4 || box == Box::Text5;
  // The index matters only for the boxes that exist once per ingredient line. Out of range,
  // nothing is stored and no one is notified.
  if (line && (index < 0 || index >= kLines)) return e;
  bool instructions = false;
  switch (box) {
    case Box::Text1:
      e.text = filterTypedAmount(std::move(text), &e.caretToEnd, &instructions);
      boxes.Text1[index] = e.text;
      // Only Create and Modify let typing reach the amounts that get stored. In View, Text1 may
      // hold fraction text, which must not replace the decimal text.
      if (commandChosen()) RawAmounts[index] = e.text;
      break;
    case Box::Text2:
      e.text = std::move(text);
      boxes.Text2 = e.text;
      break;
    case Box::Text5:
      // While SpellRunActive is 88 the text is stored as it comes, quotes included.
      e.text = SpellRunActive == 88 ? std::move(text) : filterQuoteText(std::move(text), &e.caretToEnd);
      boxes.Text5[index] = e.text;
      break;
    default: {
      e.text = filterQuoteText(std::move(text), &e.caretToEnd);
      std::string* target = box == Box::Text8   ? &boxes.Text8
                            : box == Box::Text4 ? &boxes.Text4[index]
                            : box == Box::Text3 ? &boxes.Text3
                            : box == Box::Text7 ? &boxes.Text7
                            : box == Box::Text6 ? &boxes.Text6
                                                : &boxes.Combo4;
      *target = e.text;
    }
  }
  notify();
  // Comes last, so the box already holds the filtered text while the message is open.
  if (instructions) showAmountInstructions();
  return e;
}

void RecipeCard::showAmountInstructions() {
  message("Create and Modify Recipe information:\r"
          "\r"
          "Since the program can calculate new yields, please enter amounts\r"
          "as whole and/or decimal numbers, thus 1 1/2 should be entered as:\r"
          "1.5,  1/8 = .125, 1/4 = .25, 1/3 = .33, 2/3 = .67 and so forth.\r"
          "\r"
          "(NOTE: You still can print & view recipes with/or without fractions!)",
          platform::mb::OKOnly | platform::mb::Information, "Amount Input Instructions");
}

// Writes both the shown and the stored amount, since buildRecord reads only RawAmounts. Position
// 9, for example, puts "1.33" on the current line. A position or line out of range changes
// nothing.
void RecipeCard::pickFraction(int position) {
  if (position < 0 || position >= static_cast<int>(FractionPickerValues.size())) return;
  if (CurrentLine < 0 || CurrentLine >= kLines) return;
  boxes.Text1[CurrentLine] = FractionPickerValues[position].amount;
  RawAmounts[CurrentLine] = boxes.Text1[CurrentLine];
  MarkRecipeChanged();
}

void RecipeCard::pickMeasure(const std::string& measure) {
  if (CurrentLine < 0 || CurrentLine >= kLines) return;
  boxes.Text4[CurrentLine] = measure;
  MarkRecipeChanged();
}

// Enables saving and spelling and raises the flag that hasUnsavedWork reads. The copy commands
// follow only while Command1 is enabled, so they stay off in Create. editBox does not call this;
// it only notifies.
void RecipeCard::MarkRecipeChanged() {
  commands.Command6 = commands.Command25 = commands.mOSpell = commands.mOSa = true;
  if (commands.Command1) commands.mOCo1 = commands.Toolbar2Copy = true;
  RecipeChanged = 1;
  notify();
}

// True in Create and in Modify, the two modes in which amounts typed into the boxes are kept for
// saving.
bool RecipeCard::commandChosen() const { return ModifyMode != 0 || !commands.Command1; }

// A name is demanded only while Command1 is disabled, that is, in Create.
bool RecipeCard::nameTestPasses() const { return !boxes.Text8.empty() || commands.Command1; }

bool RecipeCard::pluralMeasures(int index) const {
  if (index < 0 || index >= kLines) return false;
  return amountValue(boxes.Text1[index]) > 1;
}

int RecipeCard::lineAfterIngredient(int c) {
  if (c >= 19) return -1;
  return c < 10 ? c + 10 : c - 9;
}

// ---- mode commands ----

void RecipeCard::enterCreateMode() {
  RecipeChanged = ModifyMode = AmountsRecalculated = 0;
  commands.Command1 = commands.mOCr = false;
  // Must be set before ClearCard, which hides the name box while Command2 is disabled.
  commands.Command2 = commands.mOV = true;
  commands.mOIm = true;
  commands.mOex = commands.mOCo1 = commands.Toolbar2Copy = false;
  ClearCard();
  ModeCaption = "Create Recipe";
  if (!boxes.Combo1.empty()) NameBoxVisible = true;
  notify();
}

void RecipeCard::enterViewMode() {
  RecipeChanged = ModifyMode = AmountsRecalculated = 0;
  commands.Command1 = commands.mOCr = true;
  // The disabled Command2 is what mode() reads as View, and it makes the ClearCard below hide the
  // name box.
  commands.Command2 = commands.mOV = commands.mOIm = false;
  commands.mOex = commands.mOCo1 = true;
  commands.Toolbar2Copy = !platform::text::trimmedLeft(boxes.Text8).empty() || !boxes.Combo2.empty();
  ClearCard();
  ModeCaption = "View Recipe";
  notify();
}

void RecipeCard::enterModifyMode() {
  ModifyMode = 1;
  RecipeChanged = AmountsRecalculated = 0;
  // The boxes change from card fractions to the stored decimals, "1 1/2" to "1.5". Left as a
  // fraction, the first edit would be filtered down to "112".
  for (int i = 0; i < kLines; ++i) boxes.Text1[i] = RawAmounts[i];
  ModeCaption = "Modify Recipe";
  commands.mOMo = commands.mOCo1 = commands.Command5 = false;
  commands.Toolbar2Copy = !platform::text::trimmedLeft(boxes.Text8).empty() || !boxes.Combo2.empty();
  notify();
}

void RecipeCard::beginDeleteQuestion() {
  deleteQuestion_ = true;
  ModeCaption = "Delete Recipe";
  notify();
}

void RecipeCard::endDeleteQuestion() {
  deleteQuestion_ = false;
  // SaveCommand compares the caption with "Modify Recipe", so the wording must stay the same in
  // both places.
  ModeCaption = ModifyMode == 1 ? "Modify Recipe" : "View Recipe";
  notify();
}

// ---- records ----

void RecipeCard::sortList1() {
  // Stable, so names that differ only in case keep the order in which they were read.
  std::stable_sort(List1.begin(), List1.end(),
                   [](const std::string& a, const std::string& b) { return platform::text::lessNoCase(a, b); });
}

// List1 and listedIndex_ belong together: the path tells which file the names came from. Both are
// emptied first, so a failed read never leaves old names behind. No type chosen gives an empty
// list and still returns true.
bool RecipeCard::readTypeIndex() {
  List1.clear();
  listedIndex_.clear();
  const std::string path = indexPathOfType(boxes.Combo1);
  bool ok = true;
  if (!path.empty()) {
    bool cut = false;
    if (auto lines = RecipeIndexFile::readLines(path, &cut)) {
      List1 = std::move(*lines);
      // Set only after a successful read, because listFilledFrom trusts it as proof that List1
      // matches the file.
      listedIndex_ = path;
      sortList1();
      if (cut)
        message("The recipe names of this type are in a file larger than a name file can be.\r"
                "Only the names in its first 32767 records are listed.",
                platform::mb::OKOnly | platform::mb::Exclamation, "Recipe Files");
    } else {
      ok = false;
      message("The recipe names of this type could not be read.",
              platform::mb::OKOnly | platform::mb::Exclamation, "Recipe Files");
    }
  }
  notify();
  return ok;
}

// With the path gone, the next listFilledFrom has to read the file again.
void RecipeCard::forgetTypeIndex() {
  List1.clear();
  listedIndex_.clear();
}

// Reads the disk only when List1 came from another index. The second comparison matters because
// readTypeIndex goes by Combo1, not by the path asked for here.
bool RecipeCard::listFilledFrom(const std::string& path) {
  if (!path.empty() && path == listedIndex_) return true;
  return readTypeIndex() && listedIndex_ == path;
}

void RecipeCard::enableRecordCommands() {
  commands.Command4 = commands.Command5 = commands.Command7 = commands.Command8 = true;
  commands.mODel = commands.mOMo = commands.mOP = commands.mOCal = commands.mOCo1 = true;
  commands.Toolbar2Delete = true;
  // Printing and copying from the toolbar need a name on the card or a chosen index line.
  if (!platform::text::trimmedLeft(boxes.Text8).empty() || !boxes.Combo2.empty())
    commands.Toolbar2Print = commands.Toolbar2Copy = true;
}

bool RecipeCard::showRecipe(const std::string& indexLine) {
  commands.Command25 = commands.mOSpell = false;
  // Set before enableRecordCommands runs, since its toolbar test looks at Combo2.
  boxes.Combo2 = indexLine;
  RecipeChanged = ModifyMode = AmountsRecalculated = 0;
  CurrentRecordNumber = RecipeIndexLine::recordNumber(indexLine);
  const bool ok = loadCurrentRecord();
  if (ok) {
    enableRecordCommands();
  } else {
    // Nothing on the card may be taken for the chosen recipe, nor deleted,
    // renamed or saved over it.
    CurrentRecordNumber = 0;
    ClearCard();
  }
  CalculatorVisible = false;
  ModeCaption = "View Recipe";
  notify();
  return ok;
}

// Fills the card in either case: with the recipe, or with an empty record after the message. A
// number below 1 fails without opening the file.
bool RecipeCard::loadCurrentRecord() {
  bool ok = CurrentRecordNumber >= 1;
  CardRecord = RecipeRecord{};
  if (ok) {
    // Reading creates nothing: a missing file holds no recipe.
    auto file = RecipeDataFile::openExisting(currentCookbookNumber());
    // A record past the end of the file reads as a free one.
    ok = file && file->readRecord(CurrentRecordNumber, CardRecord) &&
         isInUseMarker(CardRecord.SlotMarker);
  }
  if (!ok) {
    // The failed read may have filled part of the record, so it is emptied again before it reaches
    // the card.
    CardRecord = RecipeRecord{};
    message("This recipe could not be read from the recipe file.",
            platform::mb::OKOnly | platform::mb::Exclamation, "Recipe Files");
  }
  RecordToCard();
  return ok;
}

// With a width of 5, "1.3333" passes and is cut to "1.333", and "12345.5" passes because its point
// is at position 5. "123456" and "123456.5" are refused, as the cut would lose a whole digit.
bool RecipeCard::refuseLongAmount(int line) const {
  const std::string& raw = RawAmounts[line];
  if (raw.size() <= static_cast<size_t>(layout::AmountWidth)) return false;
  // The cut to 5 characters may only drop fractional digits, never whole ones.
  const size_t point = raw.find('.');
  return point == std::string::npos || point > static_cast<size_t>(layout::AmountWidth);
}

// Changes nothing on the card and shows no message, so it can run before any file is touched. It
// stops at the first refused amount and gives its line counted from 1, as the user sees it.
std::optional<RecipeRecord> RecipeCard::buildRecord(int* badLine) const {
  RecipeRecord r;
  for (int l = 0; l < kLines; ++l) {
    if (refuseLongAmount(l)) {
      if (badLine) *badLine = l + 1;
      return std::nullopt;
    }
    // Taken from RawAmounts and not from Text1, which may hold a fraction such as "1 1/2".
    r.Amount[l] = RawAmounts[l];
    r.Measure[l] = boxes.Text4[l];
    r.Ingredient[l] = boxes.Text5[l];
  }
  r.Directions = boxes.Text2;
  r.OvenTemp = boxes.Text3;
  r.YieldAmount = boxes.Text6;
  r.CookingTime = boxes.Text7;
  r.YieldUnit = boxes.Combo4.substr(0, layout::YieldUnitWidth);
  // Marks the slot as in use; loadCurrentRecord refuses a record whose marker does not say so.
  r.SlotMarker = "Full1";
  return r;
}

// CardRecord changes only once the whole record is built. Both save methods also call this after
// buildRecord has failed: the same amounts fail again, so the user gets the message and the caller
// gets false.
bool RecipeCard::CardToRecord() {
  int bad = 0;
  auto r = buildRecord(&bad);
  if (!r) {
    HINFO1::ShowDefaultPointer();
    platform::desktop().msgBox(
        QStringLiteral("The amount of ingredient line %1 is too large to be stored.\r"
                       "Please enter it with at most 5 characters.")
            .arg(bad),
        platform::mb::OKOnly | platform::mb::Exclamation, QStringLiteral("Save"));
    return false;
  }
  if (boxes.Combo4.size() > static_cast<size_t>(layout::YieldUnitWidth))
    boxes.Combo4.resize(layout::YieldUnitWidth);
  CardRecord = std::move(*r);
  return true;
}

// Fills both forms of each amount: a stored "1.5" stays "1.5" in RawAmounts and shows as "1 1/2"
// in Text1. The name box is left alone, because the record holds no name; that is in the index.
void RecipeCard::RecordToCard() {
  for (int l = 0; l < kLines; ++l) {
    // The amount box's own filter, without its typing message.
    RawAmounts[l] = filterAmountText(CardRecord.Amount[l], nullptr, nullptr);
    boxes.Text1[l] = AmountToFractionText(amountValue(RawAmounts[l]));
    boxes.Text4[l] = CardRecord.Measure[l];
    boxes.Text5[l] = CardRecord.Ingredient[l];
  }
  boxes.Text2 = CardRecord.Directions;
  boxes.Text3 = CardRecord.OvenTemp;
  boxes.Text6 = CardRecord.YieldAmount;
  boxes.Text7 = CardRecord.CookingTime;
  boxes.Combo4 = CardRecord.YieldUnit;
  notify();
}

// Empties the record and the stored amounts but not the boxes; ClearCard does those.
void RecipeCard::ClearRecord() {
  CardRecord = RecipeRecord::deleted();
  for (auto& a : RawAmounts) a.clear();
  notify();
}

// Empties the boxes and switches off the commands that need a recipe. The chosen type, Combo2, the
// record number and the change flags stay as they are, so callers reset those themselves.
void RecipeCard::ClearCard() {
  for (int l = 0; l < kLines; ++l) {
    RawAmounts[l].clear();
    boxes.Text1[l].clear();
    boxes.Text4[l].clear();
    boxes.Text5[l].clear();
  }
  boxes.Text2.clear();
  boxes.Text3.clear();
  boxes.Text6.clear();
  boxes.Text7.clear();
  boxes.Text8.clear();
  boxes.Combo4.clear();
  if (highlighted_) {
    Box b = highlighted_->first;
    if (b == Box::Text6 || b == Box::Text7 || b == Box::Combo4 || b == Box::Text8)
      highlighted_.reset();
  }
  commands.Command4 = commands.Command5 = commands.Command6 = commands.Command25 = false;
  commands.Command7 = commands.Command8 = false;
  commands.mOSpell = commands.mODel = commands.mOMo = commands.mOCo1 = commands.mOSa = false;
  commands.mOP = commands.mOCal = false;
  commands.Toolbar2Delete = commands.Toolbar2Copy = commands.Toolbar2Print = false;
  // The name box is hidden in View only. Create keeps it for the next recipe.
  if (!commands.Command2) NameBoxVisible = false;
  CalculatorVisible = false;
  notify();
}

// Runs in a fixed order: checks, slot search, snapshot, record, index, and only then the card and
// List1. Until both files are written the boxes stay as typed, so the user can try again. An empty
// name returns false without a message, as SaveCommand has its own for that.
bool RecipeCard::SaveNewRecipe() {
  if (platform::text::trimmed(boxes.Text8).empty()) return false;
  HINFO1::ShowBusyPointer();
  const std::string indexPath = indexPathOfType(boxes.Combo1);
  if (indexPath.empty()) {
    saveFailed("no recipe type is chosen.");
    return false;
  }
  // The index is rewritten only from the names read from it.
  if (!listFilledFrom(indexPath)) {
    saveFailed("the recipe names could not be read.");
    return false;
  }
  int bad = 0;
  auto rec = buildRecord(&bad);
  if (!rec) return CardToRecord();  // reports the amount
  const std::string dataPath = platform::programFile(recipeDataFileName(currentCookbookNumber()));
  // Must be asked before the open, which may create the file; otherwise the cleanup could not tell
  // a new file from an old one.
  const bool existed = platform::fileExists(dataPath);
  auto file = RecipeDataFile::open(currentCookbookNumber());
  // A failed save leaves the folder as it was: a data file it created goes again.
  auto failed = [&](const char* why) {
    if (!existed && file) {
      // Let go before the removal, since a file still held open may refuse to be deleted.
      file.reset();
      (void)platform::removeFile(dataPath);
    }
    saveFailed(why);
    return false;
  };
  if (!file) return failed("the recipe file could not be opened.");
  bool ioError = false;
  auto slot = file->findFreeSlot(&ioError);
  // Tested before the slot, so a read error is not reported as a full cookbook.
  if (ioError) return failed("the recipe file could not be read.");
  if (!slot) return failed("this cookbook already holds 30000 recipes.\rPlease delete a recipe first.");
  auto before = file->snapshot(*slot);
  if (!before) return failed("the recipe file could not be read.");
  // The record reaches the disk before any index line names it: a crash in
  // between leaves at most this record in use with no name, never a name
  // that leads to another recipe.
  if (!file->writeRecord(*slot, *rec)) return failed("the recipe file could not be written.");
  if (!file->sync()) {
    (void)file->restore(*before);
    return failed("the recipe file could not be written.");
  }
  const std::string line = RecipeIndexLine::form(boxes.Text8, *slot);
  std::vector<std::string> lines;
  // Blank lines are left out of the rewritten file. The new line goes at its end, which does no
  // harm because readTypeIndex sorts what it reads.
  for (const auto& l : List1)
    if (!RecipeIndexLine::isBlank(l)) lines.push_back(l);
  lines.push_back(line);
  if (!RewriteIndexFile(indexPath, lines)) {
    // The slot goes back exactly as it was, the file cut back to its old length.
    (void)file->restore(*before);
    return failed("the recipe names could not be written.");
  }
  CardRecord = std::move(*rec);
  if (boxes.Combo4.size() > static_cast<size_t>(layout::YieldUnitWidth))
    boxes.Combo4.resize(layout::YieldUnitWidth);
  // Cut to the width of a name in the index, so the box shows what was kept.
  if (boxes.Text8.size() > static_cast<size_t>(kIndexNameWidth)) boxes.Text8.resize(kIndexNameWidth);
  // Into its place in the sorted list: after the names equal to it, as a sort would put it.
  const auto less = [](const std::string& a, const std::string& b) { return platform::text::lessNoCase(a, b); };
  // upper_bound needs a sorted list. If the list is out of order, the line is appended and
  // everything is sorted.
  if (std::is_sorted(List1.begin(), List1.end(), less)) {
    List1.insert(std::upper_bound(List1.begin(), List1.end(), line, less), line);
  } else {
    List1.push_back(line);
    sortList1();
  }
  RecipeChanged = 0;
  AmountsRecalculated = 0;
  HINFO1::ShowDefaultPointer();
  notify();
  return true;
}

// Writes over the current record in place. The index is not touched, so a changed name is not
// stored here; that is the work of renameShownRecipe. The change flags are left to the caller.
bool RecipeCard::SaveChangedRecipe() {
  if (CurrentRecordNumber < 1) {
    saveFailed("no recipe is chosen to be saved over.");
    return false;
  }
  int bad = 0;
  auto rec = buildRecord(&bad);
  if (!rec) return CardToRecord();
  auto file = RecipeDataFile::open(currentCookbookNumber());
  // The old record is kept before the write, so a failed sync can put it back. If it cannot be
  // read, nothing is written.
  auto before = file ? file->snapshot(CurrentRecordNumber) : std::nullopt;
  if (!before || !file->writeRecord(CurrentRecordNumber, *rec)) {
    saveFailed("the recipe file could not be written.");
    return false;
  }
  if (!file->sync()) {
    (void)file->restore(*before);
    saveFailed("the recipe file could not be written.");
    return false;
  }
  CardRecord = std::move(*rec);
  if (boxes.Combo4.size() > static_cast<size_t>(layout::YieldUnitWidth))
    boxes.Combo4.resize(layout::YieldUnitWidth);
  notify();
  return true;
}

SaveOutcome RecipeCard::SaveCommand(bool importInProgress) {
  HINFO1::MsgAnswer = 0;
  const bool nameless = platform::text::trimmed(boxes.Text8).empty();
  // Recalculated amounts need no name, because they are saved over a record that already has one
  // in the index.
  if (!commands.Command1 && nameless && AmountsRecalculated == 0) {
    message("Please enter Recipe Name in order to save!",
            platform::mb::OKOnly | platform::mb::Information, "Save");
    HINFO1::MsgAnswer = HINFO1::mark::NameMissing;
    return SaveOutcome::Refused;
  }
  // The flag is dropped before the save, so hooks that run during it see no pending change. On
  // failure the old value returns and the work still counts as unsaved.
  const int changedBefore = RecipeChanged;
  RecipeChanged = 0;
  bool ok = true;
  // Modified or recalculated recipes overwrite their own record; other named ones get a new slot
  // and index line.
  if (ModifyMode == 1 || AmountsRecalculated == 9) {
    ok = SaveChangedRecipe();
    if (ok) commands.mOCo1 = commands.Toolbar2Copy = false;
  } else if (!nameless) {
    ok = SaveNewRecipe();
  }
  if (!ok) {
    RecipeChanged = changedBefore;
    notify();
    return SaveOutcome::Failed;
  }
  // Reached only when the save did not fail, so typed work is never cleared after an error.
  ClearCard();
  // During an import the mode, caption and recalculation mark stay for the import to handle.
  if (!importInProgress) {
    if (ModeCaption == "Modify Recipe") ModeCaption = "View Recipe";
    ModifyMode = 0;
    AmountsRecalculated = 0;
  }
  notify();
  return SaveOutcome::Saved;
}

// Searches by record number, since two recipes may share a name. Empty when none is chosen or the
// list does not hold it.
std::string RecipeCard::shownRecipeLine() const {
  if (CurrentRecordNumber < 1) return {};
  for (const auto& l : List1)
    if (RecipeIndexLine::recordNumber(l) == CurrentRecordNumber) return l;
  return {};
}

// Takes the recipe out of the index and then frees its record. Both undo copies, the old index
// bytes and the record snapshot, are taken before the first write, so a failure at either file can
// be answered.
bool RecipeCard::deleteShownRecipe() {
  auto failed = [](const char* why) {
    platform::desktop().msgBox(QStringLiteral("The recipe was not deleted: ") +
                                   QString::fromLatin1(why),
                               platform::mb::OKOnly | platform::mb::Exclamation,
                               QStringLiteral("Delete Recipe"));
    return false;
  };
  if (CurrentRecordNumber < 1) return failed("no recipe is chosen.");
  const std::string indexPath = indexPathOfType(boxes.Combo1);
  if (indexPath.empty()) return failed("no recipe type is chosen.");
  if (!listFilledFrom(indexPath)) return failed("the recipe names could not be read.");
  // The line goes by the record number it names, never by a list position.
  std::vector<std::string> remaining;
  for (const auto& l : List1)
    if (RecipeIndexLine::recordNumber(l) != CurrentRecordNumber) remaining.push_back(l);
  // An unchanged count means no line named this record. Stopping here leaves both files untouched.
  if (remaining.size() == List1.size())
    return failed("its name was not found among the recipe names of this type.");
  auto file = RecipeDataFile::open(currentCookbookNumber());
  if (!file) return failed("the recipe file could not be opened.");
  // The name goes first and the record is freed after: a crash in between
  // leaves the record in use with no name, never a name on a free record
  // that the next save would fill with another recipe.
  std::string oldIndex;
  if (!platform::fileExists(indexPath) || !readIndexBytes(indexPath, oldIndex))
    return failed("the recipe names could not be read.");
  auto before = file->snapshot(CurrentRecordNumber);
  if (!before) return failed("the recipe file could not be read.");
  if (!RewriteIndexFile(indexPath, remaining)) return failed("the recipe names could not be written.");
  if (!file->writeRecord(CurrentRecordNumber, RecipeRecord::deleted()) || !file->sync()) {
    // The recipe and then its name come back, so it stays whole and reachable.
    if (file->restore(*before)) (void)platform::writeFileAtomic(indexPath, oldIndex);
    return failed("the recipe file could not be written.");
  }
  // The list in memory follows only after both files are written.
  List1 = std::move(remaining);
  boxes.Combo2.clear();
  ClearRecord();
  ClearCard();
  return true;
}

// Changes the index alone, because the record holds no name. It works on a copy of List1, so a
// failed write leaves the shown list as it was. A blank name returns false without a message.
bool RecipeCard::renameShownRecipe(const std::string& newName) {
  auto failed = [](const char* why) {
    platform::desktop().msgBox(QStringLiteral("The recipe name was not changed: ") +
                                   QString::fromLatin1(why),
                               platform::mb::OKOnly | platform::mb::Exclamation,
                               QStringLiteral("Recipe Name Change"));
    return false;
  };
  if (platform::text::trimmed(newName).empty()) return false;
  const std::string indexPath = indexPathOfType(boxes.Combo1);
  if (indexPath.empty()) return failed("no recipe type is chosen.");
  if (!listFilledFrom(indexPath)) return failed("the recipe names could not be read.");
  std::vector<std::string> lines = List1;
  auto it = std::find_if(lines.begin(), lines.end(), [this](const std::string& l) {
    // Record number 0 means no recipe is chosen and must not match a line.
    return CurrentRecordNumber >= 1 && RecipeIndexLine::recordNumber(l) == CurrentRecordNumber;
  });
  if (it == lines.end()) return failed("its name was not found among the recipe names of this type.");
  *it = RecipeIndexLine::form(newName, CurrentRecordNumber);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return platform::text::lessNoCase(a, b); });
  if (!RewriteIndexFile(indexPath, lines)) return failed("the recipe names could not be written.");
  List1 = std::move(lines);
  notify();
  return true;
}

// Returns the button for the caller to act on: Cancel means stay on this card. The optional saved
// tells what became of the save, and remains NotAsked when the answer is not Yes.
int RecipeCard::PromptSaveRecipe(SaveOutcome* saved) {
  if (saved) *saved = SaveOutcome::NotAsked;
  if (hooks.closeSearchOptions) hooks.closeSearchOptions();
  SaveAnswer = platform::desktop().msgBox(
      QStringLiteral("Save Current Recipe before next action or exiting?"),
      platform::mb::YesNoCancel | platform::mb::Question, QStringLiteral("Recipe File"));
  if (SaveAnswer != platform::Yes) return SaveAnswer;
  SaveOutcome outcome;
  if (SaveInPlace == 88) {
    // The mark serves one save only, and is dropped before the attempt so a failure does not leave
    // it set.
    SaveInPlace = 0;
    outcome = SaveChangedRecipe() ? SaveOutcome::Saved : SaveOutcome::Failed;
  } else {
    // SaveNewRecipe finds the index through Combo1, so the type has to be set before the save
    // runs.
    boxes.Combo1 = SelectedRecipeType;
    notify();
    outcome = hooks.runSaveCommand ? hooks.runSaveCommand() : SaveCommand();
  }
  if (saved) *saved = outcome;
  const bool failed = outcome == SaveOutcome::Failed;
  // A save that failed must not let the caller go on and drop the card.
  if (failed) SaveAnswer = platform::Cancel;
  return SaveAnswer;
}

}  // namespace recipe_card
