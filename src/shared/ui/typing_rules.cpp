#include "shared/ui/typing_rules.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/codec.h"

namespace shared_ui::typing {

namespace {
// The box's text before the edit that textEdited reports.
constexpr char kBefore[] = "typingRulesBefore";
}  // namespace

QString encodable(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!c.isSurrogate() && platform::canEncodeCp1252(c.unicode())) out += c;
  return out;
}

int oneByte(QChar) { return 1; }
int lineBreakAsTwo(QChar c) { return c == QLatin1Char('\n') ? 2 : 1; }

QString limitEdit(const QString& before, const QString& after, int limit, int* caret,
                  ByteCost cost) {
  auto bytes = [&](const QString& s) {
    int n = 0;
    for (QChar c : s) n += cost(c);
    return n;
  };
  if (bytes(after) <= limit || after.size() <= before.size()) return after;
  // The inserted part is what stands between the common head and tail.
  qsizetype head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  qsizetype tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  const QString inserted = after.mid(head, after.size() - head - tail);
  int room = limit - bytes(after.left(head)) - bytes(after.right(tail));
  QString kept;
  for (QChar c : inserted) {
    if (cost(c) > room) break;
    room -= cost(c);
    kept += c;
  }
  if (caret) *caret = static_cast<int>(head + kept.size());
  return after.left(head) + kept + after.right(tail);
}

void install(QLineEdit* box, int limit) { install(box, [limit] { return limit; }); }

void install(QLineEdit* box, std::function<int()> limitNow) {
  box->setProperty(kBefore, box->text());
  QObject::connect(box, &QLineEdit::textEdited, box, [box, limitNow](const QString& typed) {
    const QString before = box->property(kBefore).toString();
    int caret = box->cursorPosition();
    QString kept = encodable(typed);
    caret -= static_cast<int>(typed.size() - kept.size());
    const int limit = limitNow ? limitNow() : 0;
    if (limit > 0) kept = limitEdit(before, kept, limit, &caret);
    if (kept != typed) {
      const QSignalBlocker block(box);
      box->setText(kept);
      box->setCursorPosition(std::clamp(caret, 0, static_cast<int>(kept.size())));
    }
    box->setProperty(kBefore, kept);
  });
  // The box's own text, not the signal's: the textChanged of an edit put
  // right above comes after it and still carries the text as typed.
  QObject::connect(box, &QLineEdit::textChanged, box,
                   [box] { box->setProperty(kBefore, box->text()); });
}

}  // namespace shared_ui::typing
