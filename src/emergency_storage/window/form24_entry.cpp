// Entry into the storage table: grid clicks routed to the Input Box, the
// Input Box and Number in Family boxes with their filters, the calendar for
// the date column, the guidance messages, the scroll tip.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "emergency_storage/storage_entry.h"
#include "emergency_storage/storage_numbers.h"
#include "emergency_storage/window/form24.h"
#include "platform/codec.h"
#include "platform/control_events.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "platform/month_view.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/ui/typing_rules.h"

using platform::fromCp1252;
using platform::toCp1252;

namespace {
// Shows a notice with just an OK button. The texts come in as Windows-1252 bytes and are decoded
// here, as the storage message constants are kept in that encoding.
void info(std::string_view text, std::string_view title) {
  platform::desktop().msgBox(fromCp1252(text), platform::mb::OKOnly + platform::mb::Information,
                             fromCp1252(title));
}

// What may end the text of a box taking a number: the amounts and dates
// take ".", "/" and the digits, the family size the digits.
bool endsAnAmount(QChar c) { return c.unicode() >= 46 && c.unicode() <= 57; }
// Compares with the plain digits 0 to 9; QChar::isDigit would also let digits of other scripts
// through.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The box's last character taken off unless `passes` lets it stand; a
// character taken off is a refusal, heard and seen. Typing and pasting
// meet the same test in the box's typing rule; this catches a text the
// program sets or a deletion that leaves such a character last.
void dropLastUnless(QLineEdit* box, bool (*passes)(QChar)) {
  QString t = box->text();
  // The empty test has to come first, since back() may not be called on an empty string. It also
  // ends the round started by the box's own clear().
  if (t.isEmpty() || passes(t.back())) return;
  if (t.size() == 1) {
    box->clear();
  } else {
    // One character goes per call, but setText emits textChanged, so the box's Change handler runs
    // this test again: "12ab" becomes "12a" and, inside that call, "12".
    t.chop(1);
    box->setText(t);
    box->end(false);
  }
  shared_ui::typing::refused(box, shared_ui::typing::Refusal::NotANumber);
}
}  // namespace

// Called by the constructor once menus, controls and the print panel exist, since connect needs
// live objects. The Print button and menu item are not wired here but in buildPrintPanel.
void Form24::connectControls() {
  connect(Grid1, &platform::Grid::Click, this, [this] { Grid1_Click(); });
  connect(Grid1, &platform::Grid::MouseUp, this,
          [this](int button, int, int, int) { Grid1_MouseUp(button); });
  connect(Grid1, &platform::Grid::BeforeScrollTip, this, [this](int row) { Grid1_BeforeScrollTip(row); });
  for (int i = 0; i < 9; ++i)
    connect(Command3D1[i], &QPushButton::clicked, this, [this, i] { Command3D1_Click(i); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

  // Limits and refusals bind typing only: code may set longer text. A
  // double quote would split a stored item.
  shared_ui::typing::Rule input;
  // A function rather than a fixed number: Text1MaxLength changes with the column each time a cell
  // is opened, and the installed rule must follow it.
  input.limit = [this] { return Text1MaxLength; };
  input.noQuote = true;
  // The test depends on the grid's current column at the moment of typing, so the grid cursor must
  // stand on the cell being entered before the box gets text.
  input.mayEnd = [this](QChar c) { return !numberColumn() || endsAnAmount(c); };
  shared_ui::typing::install(Text1, std::move(input));
  shared_ui::typing::Rule family = shared_ui::typing::limitedTo(2, true);
  family.mayEnd = isDigit;
  shared_ui::typing::install(Text2, std::move(family));
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
  // The key is passed by reference so that Text1_KeyPress can set it to 0 once it has dealt with
  // it.
  platform::hookEvents(Text1, {.keyPress = [this](int& k) { Text1_KeyPress(k); },
                               .lostFocus = [this] { Text1_LostFocus(); },
                               .mouseDown = [this](int b) {
                                 // The guidance for a box without a chosen cell belongs to the
                                 // left button; other buttons must not bring it up.
                                 if (b == platform::mouse::Left) Text1_Click();
                               }});
  platform::hookEvents(Text2, {.keyDown = [this](int code) {
                                 Text2_KeyDown(code);
                                 return false;
                               },
                               .keyPress = [](int& k) {
                                 // Return has done its work in Text2_KeyDown by now, so the key
                                 // press that follows it is swallowed.
                                 if (k == platform::key::Return) k = 0;
                               },
                               .gotFocus = [this] { Text2_GotFocus(); },
                               .lostFocus = [this] { Text2_LostFocus(); }});
  connect(MonthView1, &platform::MonthView::DateClick, this, [this](QDate d) { MonthView1_DateClick(d); });
  connect(MonthView1, &platform::MonthView::SelChange, this,
          [this](QDate a, QDate b) { MonthView1_SelChange(a, b); });
  connect(MonthView1, &platform::MonthView::GotFocus, this, [this] { MonthView1_GotFocus(); });
}

// Form_Load disables button 0 once the All view is on screen, so an enabled button 0 means that a
// category view is showing. Changing that button's state elsewhere would change how clicks and
// commits are handled.
bool Form24::allButtonEnabled() const { return Command3D1[0]->isEnabled(); }

QString Form24::family() const { return Text2->text(); }

// Entry is open when two signs agree: the grid highlight is on, and the Input Box has a colour
// other than the normal one kept by Text3. The highlight alone is not enough, because the calendar
// and the messages switch it on too.
bool Form24::entryOpen() const {
  return Grid1->highLight() != platform::highlight::Never &&
         sections::backColor(Text1) != sections::backColor(Text3);
}

// Hands the box's text to the storage rules for the cell in model.InputRow and InputColumn, which
// the caller must have set. The grid row is turned into a table row first, as a category view
// numbers its rows differently. The caller still has to show the outcome with applyWrites.
storage::CommitOutcome Form24::commitInputBox() {
  return storage::CommitInputBox(model, toCp1252(Text1->text()),
                                 model.view.tableRow(model.InputRow), model.InputColumn,
                                 toCp1252(family()), allButtonEnabled());
}

// Some views disable Save through applyEnableSet, and a disabled button cannot take the focus, so
// button 0 stands in for it.
void Form24::focusSaveOrAll() {
  (Command6->isEnabled() ? Command6 : Command3D1[0])->setFocus(Qt::OtherFocusReason);
}

// Shows the outcome of a commit on the grid. Writes are given in table rows, and one commit may
// touch rows that the current view leaves out; those are skipped here, and the others are
// translated to grid rows.
void Form24::applyWrites(const storage::Outcome& o, bool moveCursor) {
  for (const auto& w : o.writes)
    if (model.view.shows(w.row)) Grid1->setTextMatrix(model.view.gridRow(w.row), w.col, w.grid);
  // If the row to go to is not in this view, the cursor stays where it is.
  if (moveCursor && model.view.shows(o.currentRow)) {
    Grid1->setRow(model.view.gridRow(o.currentRow));
    Grid1->setCol(o.currentCol);
  }
}

// Turns a click into an entry: RouteGridClick decides from the cell, the row's contents and the
// view, and this method carries the decision out, ending in ActivateInputBox when the cell may be
// entered.
void Form24::Grid1_Click() {
  const int row = Grid1->row(), col = Grid1->col();
  // Row 0 holds the column headers and takes no entry.
  if (row < 1) return;
  const storage::ClickRoute r = storage::RouteGridClick(
      {allButtonEnabled(), row, col, Grid1->textMatrix(row, col), Grid1->textMatrix(row, 0),
       Grid1->textMatrix(row, 4), model.InputColumn},
      model.InputRow);
  // Returns before InputRow and InputColumn are touched, so a click refused in a category view
  // leaves the last location as it was.
  if (r.message == storage::GuidanceMessage::AllViewOnly) return ShowAllViewOnlyMessage();
  if (r.hideCalendar) MonthView1->hide();
  if (r.hideCopyItem) mOCop->setVisible(false);
  // Stored before any message is shown, because ShowItemNameFirstMessage moves the grid to
  // model.InputRow.
  model.InputColumn = r.inputColumn;
  model.InputRow = r.inputRow;
  Grid1->setCol(r.currentCol);
  // Unlike the two other messages this one does not return: the user is sent to the item name, and
  // the route may still open the box there.
  if (r.message == storage::GuidanceMessage::ItemNameFirst) ShowItemNameFirstMessage();
  if (r.message == storage::GuidanceMessage::NoAmountOnHand) return ShowNoAmountOnHandMessage();
  if (r.showCalendar) {
    // A cell that names no date leaves the calendar where it was.
    const std::string& cell = Grid1->textMatrix(row, 5);
    if (!cell.empty()) {
      if (auto d = shared::dates::readDate(fromCp1252(cell), HINFO1::DateOrder)) MonthView1->setValue(*d);
    }
    MonthView1->show();
    MonthView1->raise();
  }
  if (!r.activate) return;
  // Set a second time because the item name message moves the cursor to column 0, and
  // ActivateInputBox reads the grid's column.
  Grid1->setCol(r.currentCol);
  Grid1->setRow(model.InputRow);
  ActivateInputBox();
}

// Opens the Input Box for the grid's current cell, so row and column must be set beforehand. The
// entry colour and the highlight together are what entryOpen looks for; with one of them missing,
// Text1_KeyPress ignores Return.
void Form24::ActivateInputBox() {
  Text1MaxLength = storage::InputBoxLimit(Grid1->col());
  sections::setBackColor(Text1, kEntryColor);
  Text1->selectAll();
  // Shrinks the selection to the single column being entered.
  Grid1->setColSel(Grid1->col());
  Grid1->setHighLight(platform::highlight::Always);
  Text1->setFocus(Qt::OtherFocusReason);
}

// Takes away the calendar and the cell mark but leaves the box's text and colour alone, so a
// caller can still commit the text afterwards; Text1_LostFocus resets those two.
void Form24::EndCellInput() {
  MonthView1->hide();
  Grid1->setHighLight(platform::highlight::Never);
}

void Form24::ShowAllViewOnlyMessage() {
  info(storage::kAllViewOnlyMessage, storage::kGridEntryTitle);
  Command2->setFocus(Qt::OtherFocusReason);
}

// Sends the user from the clicked cell to column 0 of the same row, with the Input Box open for
// the name.
void Form24::ShowItemNameFirstMessage() {
  sections::setBackColor(Text1, sections::backColor(Text3));
  Grid1->setHighLight(platform::highlight::Always);
  info(storage::kItemNameFirstMessage, storage::kEntryTitle);
  Grid1->setCol(0);
  Grid1->setColSel(0);
  // Repeated after the message: if the box loses the focus to it, Text1_LostFocus turns the
  // highlight off and puts the normal colour back, and the entry would no longer count as open.
  Grid1->setHighLight(platform::highlight::Always);
  Grid1->setRow(model.InputRow);
  // The limit in force may belong to the clicked column, so the one for column 0 replaces it.
  Text1MaxLength = storage::InputBoxLimit(0);
  sections::setBackColor(Text1, kEntryColor);
  Text1->setFocus(Qt::OtherFocusReason);
}

// Ends the entry instead of redirecting it. The highlight marks the cell just while the message is
// up, and the focus goes to Exit so that typing does not land in the box.
void Form24::ShowNoAmountOnHandMessage() {
  Text1->clear();
  sections::setBackColor(Text1, sections::backColor(Text3));
  Grid1->setHighLight(platform::highlight::Always);
  info(storage::kNoAmountOnHandMessage, storage::kEntryTitle);
  Grid1->setHighLight(platform::highlight::Never);
  Command2->setFocus(Qt::OtherFocusReason);
}

// PopupKind must be 2 while the popup opens, because popupOpening reads it to decide whether to
// offer the table's copy item. It is put back to 0 so that a later popup starts without it.
void Form24::Grid1_MouseUp(int button) {
  if (button != platform::mouse::Right) return;
  PopupKind = 2;
  ShowOptionsPopup();
  PopupKind = 0;
}

void Form24::Grid1_BeforeScrollTip(int row) {
  Grid1->setScrollTipText(" Row " + std::to_string(row) + ": " + Grid1->textMatrix(row, 0) + " ");
}

// Columns 0 and 2 take free text; column 1 and those from 3 on take numbers or dates. While
// EntryBusy is 99, as during the load, no column counts as one, so the filters leave text set by
// code alone.
bool Form24::numberColumn() const {
  if (model.EntryBusy == 99) return false;
  const int col = Grid1->col();
  return col >= 1 && col != 2;
}

void Form24::Text1_Change() {
  // Only the last character is tested: a character typed before the end stays.
  if (numberColumn()) dropLastUnless(Text1, endsAnAmount);
}

// A grid without highlight means that no cell has been chosen, so text typed now would have
// nowhere to go.
void Form24::Text1_Click() {
  if (Grid1->highLight() != platform::highlight::Never) return;
  info(storage::kSelectLocationMessage, storage::kSelectLocationTitle);
  Command2->setFocus(Qt::OtherFocusReason);
}

// On each key the entry's location is taken from the grid, and Return commits the text there. Keys
// pressed during the load or with no entry open are left alone.
void Form24::Text1_KeyPress(int& keyAscii) {
  if (model.EntryBusy == 99 || !entryOpen()) return;
  model.InputColumn = Grid1->col();
  model.InputRow = Grid1->row();
  if (keyAscii != platform::key::Return) return;
  if (shared_ui::typing::emptyByRefusal(Text1)) {
    // The box is empty only because what was typed was refused: the cell
    // keeps what it holds and the entry stays open.
    keyAscii = 0;
    shared_ui::typing::refuse(Text1, shared_ui::typing::lastRefusal(Text1));
    return;
  }
  // Hides the calendar and the highlight but keeps the text, which commitInputBox reads a few
  // lines below.
  EndCellInput();
  keyAscii = 0;
  Grid1->setRow(model.InputRow);
  Grid1->setCol(model.InputColumn);
  const storage::CommitOutcome o = commitInputBox();
  // Done before applyWrites moves the cursor: setText runs Text1_Change, which judges the text by
  // the grid's current column, and that must still be the column just committed.
  if (fromCp1252(o.inputBoxText) != Text1->text()) Text1->setText(fromCp1252(o.inputBoxText));
  applyWrites(o, true);
  if (o.focus == storage::CommitOutcome::Focus::InputBox) Grid1->setCol(2);
  // Makes Command2_Click ask about saving before the window closes.
  model.DataChanged = 1;
  if (o.tooLarge) showTooLarge();
  switch (o.focus) {
    case storage::CommitOutcome::Focus::InputBox:
      break;
    case storage::CommitOutcome::Focus::Grid:
      // Taking the focus from the box runs Text1_LostFocus, which empties it and puts its normal
      // colour back.
      Grid1->setFocus(Qt::OtherFocusReason);
      break;
    case storage::CommitOutcome::Focus::SaveOrAll:
      Grid1->setHighLight(platform::highlight::Never);
      focusSaveOrAll();
      break;
  }
}

// Text not yet entered with Return is dropped when the focus leaves. With the highlight off and
// the normal colour back, entryOpen turns false.
void Form24::Text1_LostFocus() {
  Text1->clear();
  Grid1->setHighLight(platform::highlight::Never);
  sections::setBackColor(Text1, sections::backColor(Text3));
}

void Form24::Text2_Change() { dropLastUnless(Text2, isDigit); }

// Going to the family size ends any cell entry, calendar included.
void Form24::Text2_GotFocus() {
  EndCellInput();
  Text2->selectAll();
  sections::setBackColor(Text2, kEntryColor);
}

// The totals are worked out again on Return, not at each digit or on leaving the box. A commit
// reads the box directly through family().
void Form24::Text2_KeyDown(int keyCode) {
  if (keyCode != platform::key::Return) return;
  RecomputeTotalsNeeded();
  model.DataChanged = 1;
}

void Form24::Text2_LostFocus() { sections::setBackColor(Text2, sections::backColor(Text3)); }

// Commits a picked date by the same route as typed text: the date is written into the Input Box,
// because commitInputBox takes its text from there, for the cell that Grid1_Click stored.
void Form24::MonthView1_DateClick(const QDate& date) {
  const bool other = HINFO1::DateOrder == "OTHER";
  // For 4 March 2024 this gives 04/03/24 when the order is OTHER and 03/04/24 otherwise.
  Text1->setText(shared::dates::format(date, other ? u"dd/mm/yy" : u"mm/dd/yy"));
  Grid1->setRow(model.InputRow);
  Grid1->setCol(model.InputColumn);
  const storage::CommitOutcome o = commitInputBox();
  applyWrites(o, true);
  if (o.tooLarge) showTooLarge();
  if (o.focus == storage::CommitOutcome::Focus::SaveOrAll) focusSaveOrAll();
  Text1->clear();
  EndCellInput();
}

// Reduces a selected range to its last day, since a cell holds one date.
void Form24::MonthView1_SelChange(const QDate&, const QDate& end) { MonthView1->setValue(end); }

// If the focus comes from the Input Box, Text1_LostFocus has just switched the highlight off; it
// is put back so that the cell stays marked while a date is picked.
void Form24::MonthView1_GotFocus() { Grid1->setHighLight(platform::highlight::Always); }
