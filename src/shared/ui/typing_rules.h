#pragma once
// What typing may put into an entry box. Every entry box holds single-byte
// Windows-1252 text, so characters outside it are refused; a typing limit
// binds typing and pasting only, never text the program sets (a stored
// title longer than the limit is shown whole).
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace shared_ui::typing {

// The characters of `text` that Windows-1252 can hold, in order.
QString encodable(const QString& text);

// A character's bytes in the file.
using ByteCost = int (*)(QChar);
int oneByte(QChar);
// A line break is CR LF in the file.
int lineBreakAsTwo(QChar c);

// What an edit from `before` to `after` may keep in a box of at most
// `limit` bytes: the inserted part is cut to fit, text the box held before
// is never cut. `caret` (when given) is moved to the end of what was kept.
QString limitEdit(const QString& before, const QString& after, int limit, int* caret,
                  ByteCost cost = oneByte);

// Why typing was refused.
enum class Refusal { Character, Quote, Full, NotANumber };

// What typing keeps of an edit from `before` to `typed` with the caret at
// `caret`: refused characters go (a keystroke of nothing but refused
// characters leaves `before` whole, a selection it replaced included), then
// the inserted part is cut to `limit` bytes (0: no limit). `refused` says
// why, when anything typed was not kept.
struct Kept {
  QString text;
  int caret = 0;
  std::optional<Refusal> refused;
};
Kept keepTyped(const QString& before, const QString& typed, int caret, int limit, bool noQuote = false,
               ByteCost cost = oneByte);
// The status text that says why.
QString refusalText(Refusal why);

// A refusal heard and seen: the desktop's beep, and the reason shown where
// the box's window shows it (see setRefusalNotice), else as a tip at the box.
void refuse(QWidget* box, Refusal why);
// A refusal made by a box's own rule (a box that takes a number only): told
// as refuse() tells it, and remembered as the rules remember theirs.
void refused(QLineEdit* box, Refusal why);
// The windows that have a status bar show a refusal there: the notice
// returns true when it showed the text for `box`.
using RefusalNotice = std::function<bool(QWidget* box, const QString& why)>;
void setRefusalNotice(RefusalNotice notice);

// True while the last typing into the box was refused whole and the box is
// empty: Enter must not take that for a box the user emptied. It ends with
// the next typing the box keeps and when the box loses the focus.
bool emptyByRefusal(const QLineEdit* box);
// The reason of the box's last refusal.
Refusal lastRefusal(const QLineEdit* box);

// Installs the rules on `box`: refused characters never arrive (a keystroke
// of them leaves the box, its selection included, as it was), and typing or
// pasting stops at `limit` bytes (0: no limit); each refusal is heard and
// seen. Install it before any other textEdited handler of the box, so they
// see the kept text.
void install(QLineEdit* box, int limit);
// The same with a limit that the box's window changes as it goes.
void install(QLineEdit* box, std::function<int()> limit);
// The same, refusing also the double quote, for boxes whose text is stored
// as a quoted item.
void installNoQuote(QLineEdit* box, std::function<int()> limit);

}  // namespace shared_ui::typing
