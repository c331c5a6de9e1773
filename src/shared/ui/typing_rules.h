#pragma once
// What typing may put into an entry box. Every entry box holds single-byte
// Windows-1252 text, so characters outside it are refused; a typing limit
// binds typing and pasting only, never text the program sets (a stored
// title longer than the limit is shown whole).
#include <QString>

#include <functional>

class QLineEdit;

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

// Installs both rules on `box`: refused characters never arrive, and
// typing or pasting stops at `limit` bytes (0: no limit). Install it before
// any other textEdited handler of the box, so they see the kept text.
void install(QLineEdit* box, int limit);
// The same with a limit that the box's window changes as it goes.
void install(QLineEdit* box, std::function<int()> limit);

}  // namespace shared_ui::typing
