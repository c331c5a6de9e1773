#include "shared/ui/typing_rules.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "shared/ui/tip_place.h"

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

// The one refusal being told, until a kept keystroke in its box or a move
// of the focus ends it.
struct Told {
  QPointer<QWidget> box;
  QPointer<QLabel> tip;  // where the window has no status bar of its own
  bool showing = false;
};
Told& told() {
  static Told t;
  return t;
}

void endNotice() {
  Told& t = told();
  if (!t.showing) return;
  t.showing = false;
  QWidget* box = t.box;
  t.box = nullptr;
  if (t.tip) {
    t.tip->hide();
    t.tip->deleteLater();
    t.tip = nullptr;
  } else if (box && notice().end) {
    notice().end(box);
  }
}

// A tip beside the box. Qt's own tooltip would go with the release of the
// very key it tells of; this one stays until the notice ends, and stands in
// the box's window, so it goes where the window goes.
QLabel* showTip(QWidget* box, const QString& text) {
  auto* tip = new QLabel(text, box->window());
  tip->setObjectName(QStringLiteral("refusalTip"));
  tip->setAccessibleName(text);
  tip->setForegroundRole(QPalette::ToolTipText);
  tip->setBackgroundRole(QPalette::ToolTipBase);
  tip->setAutoFillBackground(true);
  tip->setFrameStyle(QFrame::Box | QFrame::Plain);
  tip->setMargin(2);
  placeBeside(tip, box);
  tip->show();
  tip->raise();
  return tip;
}

// Any move of the focus ends the notice: the user has gone on.
void watchFocus() {
  static QPointer<QObject> watcher;
  if (watcher || !qApp) return;
  watcher = new QObject(qApp);
  QObject::connect(qApp, &QApplication::focusChanged, watcher, [] { endNotice(); });
}

// Watches a box for what comes before an edit. The text the box holds when
// a key, a click, a drop or its own menu arrives is the text the edit
// starts from, also where the program set it with its signals blocked. A
// box that loses the focus starts afresh: an empty box then is the user's.
class BoxWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusOut: watched->setProperty(kEmptyByRefusal, false); break;
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::ContextMenu:
      case QEvent::Drop:
        if (auto* box = qobject_cast<QLineEdit*>(watched)) box->setProperty(kBefore, box->text());
        break;
      default: break;
    }
    return false;
  }
};

// The part an edit from `before` to `after` put in: what stands between
// their common head and tail. Where repeated letters leave that open, the
// caret (when known) stands at the end of what was put in.
struct Inserted {
  qsizetype head = 0, tail = 0;
};
Inserted insertedPart(const QString& before, const QString& after, int caret = -1) {
  Inserted in;
  const qsizetype shorter = std::min(before.size(), after.size());
  if (caret < 0 || caret > after.size()) {
    while (in.head < shorter && before[in.head] == after[in.head]) ++in.head;
    while (in.tail < shorter - in.head &&
           before[before.size() - 1 - in.tail] == after[after.size() - 1 - in.tail])
      ++in.tail;
    return in;
  }
  while (in.tail < shorter && in.tail < after.size() - caret &&
         before[before.size() - 1 - in.tail] == after[after.size() - 1 - in.tail])
    ++in.tail;
  while (in.head < shorter - in.tail && before[in.head] == after[in.head]) ++in.head;
  return in;
}

int limitNow(const Rule& rule) { return rule.limit ? rule.limit() : 0; }
}  // namespace

QString encodable(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (storable(c)) out += c;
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
  const Inserted in = insertedPart(before, after);
  const QString inserted = after.mid(in.head, after.size() - in.head - in.tail);
  int room = limit - bytes(after.left(in.head)) - bytes(after.right(in.tail));
  QString kept;
  for (QChar c : inserted) {
    if (cost(c) > room) break;
    room -= cost(c);
    kept += c;
  }
  if (caret) *caret = static_cast<int>(in.head + kept.size());
  return after.left(in.head) + kept + after.right(in.tail);
}

Rule limitedTo(int limit, bool noQuote) {
  Rule r;
  r.limit = [limit] { return limit; };
  r.noQuote = noQuote;
  return r;
}

Kept keepTyped(const QString& before, const QString& typed, int caret, const Rule& rule) {
  Kept k{typed, caret, std::nullopt};
  // Only what the edit put in is judged: the rest the box held already.
  const Inserted in = insertedPart(before, typed, caret);
  const QString inserted = typed.mid(in.head, typed.size() - in.head - in.tail);
  // Typed one by one at the caret, each character put in at the end of the
  // text would stand last when it is tested.
  const bool atEnd = in.tail == 0;
  QString keptPart;
  keptPart.reserve(inserted.size());
  bool quote = false, notANumber = false, character = false;
  for (QChar c : inserted) {
    if (!storable(c)) {
      character = true;
    } else if (rule.noQuote && c == QLatin1Char('"')) {
      quote = true;
    } else if (atEnd && rule.mayEnd && !rule.mayEnd(c)) {
      notANumber = true;
    } else {
      keptPart += c;
    }
  }
  if (character || quote || notANumber) {
    k.refused = character ? Refusal::Character : quote ? Refusal::Quote : Refusal::NotANumber;
    if (keptPart.isEmpty() && !inserted.isEmpty()) {
      // A keystroke of refused characters takes nothing away either: a
      // selection it would have replaced stays.
      k.text = before;
      k.caret = static_cast<int>(in.head);
    } else {
      k.text = typed.left(in.head) + keptPart + typed.right(in.tail);
      k.caret = static_cast<int>(in.head + keptPart.size());
    }
  }
  if (const int limit = limitNow(rule); limit > 0) {
    const QString fitted = limitEdit(before, k.text, limit, &k.caret, rule.cost);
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

void setRefusalNotice(RefusalNotice n) {
  endNotice();
  notice() = std::move(n);
}

void refuse(QWidget* box, Refusal why) {
  platform::desktop().beep();
  const QString text = refusalText(why);
  Told& t = told();
  if (t.box != box) endNotice();
  if (t.tip) t.tip->deleteLater();
  t.box = box;
  t.showing = true;
  if (!notice().show || !notice().show(box, text)) t.tip = showTip(box, text);
  watchFocus();
}

void refused(QLineEdit* box, Refusal why) {
  box->setProperty(kRefusal, static_cast<int>(why));
  box->setProperty(kEmptyByRefusal, box->text().isEmpty());
  refuse(box, why);
}

void kept(QWidget* box) {
  if (told().box == box) endNotice();
}

void tell(QWidget* box, const Kept& outcome) {
  if (outcome.refused)
    refuse(box, *outcome.refused);
  else
    kept(box);
}

bool emptyByRefusal(const QLineEdit* box) {
  return box->text().isEmpty() && box->property(kEmptyByRefusal).toBool();
}

Refusal lastRefusal(const QLineEdit* box) {
  return static_cast<Refusal>(box->property(kRefusal).toInt());
}

void install(QLineEdit* box, Rule rule) {
  box->setProperty(kBefore, box->text());
  box->installEventFilter(new BoxWatch(box));
  QObject::connect(box, &QLineEdit::textEdited, box, [box, rule = std::move(rule)] {
    // The box's own text: a handler before this one may have changed it.
    const QString typed = box->text();
    const QString before = box->property(kBefore).toString();
    const Kept k = keepTyped(before, typed, box->cursorPosition(), rule);
    if (k.text != typed) {
      const QSignalBlocker block(box);
      box->setText(k.text);
      box->setCursorPosition(std::clamp(k.caret, 0, static_cast<int>(k.text.size())));
    }
    box->setProperty(kBefore, k.text);
    box->setProperty(kEmptyByRefusal, false);
    if (k.refused)
      refused(box, *k.refused);
    else
      kept(box);
  });
  // The box's own text, not the signal's: the textChanged of an edit put
  // right above comes after it and still carries the text as typed.
  QObject::connect(box, &QLineEdit::textChanged, box,
                   [box] { box->setProperty(kBefore, box->text()); });
}

void install(QLineEdit* box, int limit) { install(box, limitedTo(limit)); }

void install(QLineEdit* box, std::function<int()> limit) {
  Rule r;
  r.limit = std::move(limit);
  install(box, std::move(r));
}

void installNoQuote(QLineEdit* box, std::function<int()> limit) {
  Rule r;
  r.limit = std::move(limit);
  r.noQuote = true;
  install(box, std::move(r));
}

}  // namespace shared_ui::typing
