#pragma once
// What typing may put into an entry box. Every entry box holds single-byte
// Windows-1252 text, so characters outside it are refused; a typing limit
// binds typing and pasting only, never text the program sets (a stored
// title longer than the limit is shown whole). A paste is kept as typing
// its characters one by one at the caret would keep them: one rule per box
// judges both.
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace shared_ui::typing {

// The characters of `text` that Windows-1252 can hold, in order.
QString encodable(const QString& text);

// A character's bytes in the file.
using ByteCost = int (*)(QChar);
int oneByte(QChar);
// A line break is CR LF in the file.
int lineBreakAsTwo(QChar c);

// Why typing was refused.
enum class Refusal { Character, Quote, Full, NotANumber };

// The rule of one box.
struct Rule {
  // The most bytes typing may fill, asked at each keystroke (a window may
  // change it as it goes); none, or 0, for no limit.
  std::function<int()> limit;
  // The double quote is refused too: the box's text is stored as a quoted item.
  bool noQuote = false;
  ByteCost cost = oneByte;
  // A box that takes a number tests the character its text ends with: one
  // typed at the end that this does not let stand is refused, one typed
  // before the end stays. None: any character may end the text.
  std::function<bool(QChar)> mayEnd;
  // A box that takes some characters only, wherever they go (an amount
  // of digits and a point): any other is refused as not a number.
  std::function<bool(QChar)> takes;
  // A box of several lines keeps line breaks; a one-line box takes no
  // line break and no tab, as typing cannot put one there.
  bool lineBreaks = false;
  // True while what goes into the box is put back by its window right
  // after (a type box that only a choice from its list sets, a card before
  // a command is chosen): a drop there is a copy, never a move, so the
  // drag's source keeps its text. None: the box keeps what it takes.
  std::function<bool()> putBack;
  // Runs after a refusal has been told, with the characters refused.
  std::function<void(const QString& refused)> afterRefusal;
};
// A rule with a fixed limit.
Rule limitedTo(int limit, bool noQuote = false);
// The entry boxes' default rule, for a box with no rule of its own (an
// input box whose caller asks nothing more of what is typed): any
// character the files can hold but the double quote, as many as come.
Rule entryDefault();

// What typing keeps of `inserted` put into `before` in place of its
// characters from `from` on, `replaced` of them (the selection): refused
// characters go, then what is left is cut to the room the limit leaves.
// The text around the insertion is never touched. When nothing of a
// non-empty insertion is kept, `text` is `before` whole: a refused
// keystroke takes nothing away, a selection it would replace included.
struct Kept {
  QString text;  // the box's text after the edit
  int caret = 0;  // where typing the same characters leaves the caret
  QString part;   // what of `inserted` goes in
  std::optional<Refusal> refused;
  QString refusedCharacters;
};
Kept keepInserted(const QString& before, int from, int replaced, const QString& inserted,
                  const Rule& rule);
// The status text that says why.
QString refusalText(Refusal why);

// A refusal heard and seen: the desktop's beep, and the reason shown where
// the box's window shows it (see setRefusalNotice), else as a tip at the
// box. The notice lasts until the next keystroke the box keeps (see kept)
// or the next move of the focus.
void refuse(QWidget* box, Refusal why);
// A refusal made by a box's own rule (a box that takes a number only): told
// as refuse() tells it, and remembered as the rules remember theirs.
void refused(QLineEdit* box, Refusal why);
// A keystroke into `box` was kept whole: a notice of its earlier refusal is over.
void kept(QWidget* box);
// The outcome of one keystroke into `box`, told: refused or kept.
void tell(QWidget* box, const Kept& outcome);

// The windows that have a status bar show a refusal there: `show` returns
// true when it showed the text for `box`; `end` takes the notice it showed
// for `box` away again.
struct RefusalNotice {
  std::function<bool(QWidget* box, const QString& why)> show;
  std::function<void(QWidget* box)> end;
};
void setRefusalNotice(RefusalNotice notice);

// True while the last typing into the box was refused whole and the box is
// empty: Enter must not take that for a box the user emptied. It ends with
// the next typing the box keeps and when the box loses the focus.
bool emptyByRefusal(const QLineEdit* box);
// The reason of the box's last refusal.
Refusal lastRefusal(const QLineEdit* box);

// Installs `rule` on `box`: every edit that puts text in (a key, a paste
// by key, menu or middle click, a drop, the input method) is judged where
// it goes in, before it is made, and only the kept part is put in through
// the box's own insertion, so caret, selection and undo behave as after
// typing it; a refused keystroke changes nothing. Every paste and drop is
// an undo step of its own; a move within the box is judged as the text
// after the move. A drop from another program, and one the rule cuts or
// refuses or the box's window puts back, is a copy, so the drag's source
// keeps its text; the box answers so while the drag moves over it, as the
// other program acts on that answer; a box that takes nothing of a drag
// (full, every character refused) answers Ignore. Undo and redo give back
// exactly the texts the box held: they are never judged as new input, and
// no edit the rule cuts loses the box's undo history. The rule reads the
// box as each edit begins, so text the
// program put there with its signals blocked is judged as shown. The
// standard menu's Paste is known by what it does, whatever its name. Each
// refusal is heard and seen. Install it before any other textEdited handler of the box, so
// they see the kept text; they read the box's own text.
void install(QLineEdit* box, Rule rule);
// The same for a box of several lines (line breaks as the rule says).
void install(QPlainTextEdit* box, Rule rule);
// The same with a fixed limit (0: none).
void install(QLineEdit* box, int limit);
// The same with a limit that the box's window changes as it goes.
void install(QLineEdit* box, std::function<int()> limit);
// The same, refusing also the double quote, for boxes whose text is stored
// as a quoted item.
void installNoQuote(QLineEdit* box, std::function<int()> limit);
// The entry boxes' default rule on `box`: what an input box of the desktop
// is asked with where its caller has no rule of its own.
void installEntryDefault(QLineEdit* box);

// A box without a typing rule whose window puts back whatever goes in (a
// file pattern that stays as it is): a drop there is a copy, answered so
// while the drag moves over it, so the drag's source keeps its text.
void installPutBack(QLineEdit* box);

// Whether a typing rule or a put-back stands on `box`: every editable box
// of the program has one (or is read-only).
bool hasRuleOrPutBack(const QWidget* box);

// The text a box of several lines shows, character for character: a
// no-break space stays one, and each line break is a line feed.
QString shownText(const QPlainTextEdit* box);

}  // namespace shared_ui::typing
