#include "shared/ui/typing_rules.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <optional>

#include "platform/codec.h"
#include "platform/desktop.h"

namespace shared_ui::typing {

namespace {
// The box's text before the edit that textEdited reports.
constexpr char kBefore[] = "typingRulesBefore";
// Set while the box is empty because its last typing was refused whole.
constexpr char kEmptyByRefusal[] = "typingRulesEmptyByRefusal";
constexpr char kRefusal[] = "typingRulesRefusal";

RefusalNotice& notice() {
  static RefusalNotice n;
  return n;
}

bool storable(QChar c) { return !c.isSurrogate() && platform::canEncodeCp1252(c.unicode()); }

// A box that loses the focus starts afresh: an empty box then is the user's.
class RefusalReset : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) watched->setProperty(kEmptyByRefusal, false);
    return false;
  }
};

void installRules(QLineEdit* box, std::function<int()> limitNow, bool noQuote) {
  box->setProperty(kBefore, box->text());
  box->installEventFilter(new RefusalReset(box));
  QObject::connect(box, &QLineEdit::textEdited, box, [box, limitNow, noQuote](const QString& typed) {
    const QString before = box->property(kBefore).toString();
    const Kept kept = keepTyped(before, typed, box->cursorPosition(), limitNow ? limitNow() : 0, noQuote);
    if (kept.text != typed) {
      const QSignalBlocker block(box);
      box->setText(kept.text);
      box->setCursorPosition(std::clamp(kept.caret, 0, static_cast<int>(kept.text.size())));
    }
    box->setProperty(kBefore, kept.text);
    box->setProperty(kEmptyByRefusal, false);
    if (kept.refused) refused(box, *kept.refused);
  });
  // The box's own text, not the signal's: the textChanged of an edit put
  // right above comes after it and still carries the text as typed.
  QObject::connect(box, &QLineEdit::textChanged, box,
                   [box] { box->setProperty(kBefore, box->text()); });
}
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

Kept keepTyped(const QString& before, const QString& typed, int caret, int limit, bool noQuote,
               ByteCost cost) {
  auto refusedHere = [noQuote](QChar c) { return !storable(c) || (noQuote && c == QLatin1Char('"')); };
  Kept k;
  k.caret = caret;
  k.text.reserve(typed.size());
  for (QChar c : typed) {
    if (!storable(c)) {
      k.refused = Refusal::Character;
    } else if (refusedHere(c)) {
      if (!k.refused) k.refused = Refusal::Quote;
    } else {
      k.text += c;
    }
  }
  if (k.refused) {
    // The part the edit put in, between the common head and tail.
    qsizetype head = 0;
    while (head < before.size() && head < typed.size() && before[head] == typed[head]) ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < typed.size() - head &&
           before[before.size() - 1 - tail] == typed[typed.size() - 1 - tail])
      ++tail;
    const QString inserted = typed.mid(head, typed.size() - head - tail);
    if (std::all_of(inserted.begin(), inserted.end(), refusedHere)) {
      // A keystroke of refused characters takes nothing away either: a
      // selection it would have replaced stays.
      k.text = before;
      k.caret = static_cast<int>(head);
    } else {
      k.caret -= static_cast<int>(typed.size() - k.text.size());
    }
  }
  if (limit > 0) {
    const QString fitted = limitEdit(before, k.text, limit, &k.caret, cost);
    if (fitted != k.text && !k.refused) k.refused = Refusal::Full;
    k.text = fitted;
  }
  return k;
}

QString refusalText(Refusal why) {
  switch (why) {
    case Refusal::Character:
      return QStringLiteral(
          "Not typed: that character cannot be kept here (Western European letters and signs only).");
    case Refusal::Quote:
      return QStringLiteral("Not typed: a double quote (\") cannot be kept here; a single quote (') can.");
    case Refusal::NotANumber:
      return QStringLiteral("Not typed: only a number can be typed here.");
    case Refusal::Full:
      break;
  }
  return QStringLiteral("Not typed: the box is full.");
}

void setRefusalNotice(RefusalNotice n) { notice() = std::move(n); }

void refuse(QWidget* box, Refusal why) {
  platform::desktop().beep();
  const QString text = refusalText(why);
  if (notice() && notice()(box, text)) return;
  QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box);
}

void refused(QLineEdit* box, Refusal why) {
  box->setProperty(kRefusal, static_cast<int>(why));
  box->setProperty(kEmptyByRefusal, box->text().isEmpty());
  refuse(box, why);
}

bool emptyByRefusal(const QLineEdit* box) {
  return box->text().isEmpty() && box->property(kEmptyByRefusal).toBool();
}

Refusal lastRefusal(const QLineEdit* box) {
  return static_cast<Refusal>(box->property(kRefusal).toInt());
}

void install(QLineEdit* box, int limit) { install(box, [limit] { return limit; }); }

void install(QLineEdit* box, std::function<int()> limit) { installRules(box, std::move(limit), false); }

void installNoQuote(QLineEdit* box, std::function<int()> limit) {
  installRules(box, std::move(limit), true);
}

}  // namespace shared_ui::typing
