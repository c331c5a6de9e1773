#include "shared/ui/typing_rules.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>

#include "platform/codec.h"
#include "platform/controls/text_drops.h"
#include "platform/controls/undo_steps.h"
#include "platform/desktop.h"
#include "shared/ui/tip_place.h"

namespace shared_ui::typing {

using platform::answerDrag;
using platform::DropAnswer;
using platform::dropInstead;
using platform::fromOtherProgram;

namespace {
// Set while the box is empty because its last typing was refused whole.
constexpr char kEmptyByRefusal[] = "typingRulesEmptyByRefusal";
constexpr char kRefusal[] = "typingRulesRefusal";
// Set on a box that a rule or a put-back judges.
constexpr char kJudged[] = "typingRulesJudged";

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

// A tip beside the box, or none where it would cover a control. Qt's own
// tooltip would go with the release of the very key it tells of; this one
// stays until the notice ends, and stands in the box's window, so it goes
// where the window goes.
QLabel* showTip(QWidget* box, const QString& text) {
  auto* tip = new QLabel(text, box->window());
  tip->setObjectName(QStringLiteral("refusalTip"));
  tip->setAccessibleName(text);
  tip->setForegroundRole(QPalette::ToolTipText);
  tip->setBackgroundRole(QPalette::ToolTipBase);
  tip->setAutoFillBackground(true);
  tip->setFrameStyle(QFrame::Box | QFrame::Plain);
  tip->setMargin(2);
  // A tip that fits nowhere free is left out: the beep tells alone.
  if (!placeBeside(tip, box)) {
    delete tip;
    return nullptr;
  }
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

int limitNow(const Rule& rule) { return rule.limit ? rule.limit() : 0; }
bool putBackNow(const Rule& rule) { return rule.putBack && rule.putBack(); }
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

Rule limitedTo(int limit, bool noQuote) {
  Rule r;
  r.limit = [limit] { return limit; };
  r.noQuote = noQuote;
  return r;
}

Rule entryDefault() { return limitedTo(0, true); }

Kept keepInserted(const QString& before, int from, int replaced, const QString& inserted,
                  const Rule& rule) {
  from = std::clamp(from, 0, static_cast<int>(before.size()));
  replaced = std::clamp(replaced, 0, static_cast<int>(before.size()) - from);
  const QString head = before.left(from);
  const QString tail = before.mid(from + replaced);
  // Typed one by one, each character put in at the end of the text stands
  // last when it is tested.
  const bool atEnd = tail.isEmpty();
  Kept k;
  bool character = false, quote = false, notANumber = false;
  QString taken;
  taken.reserve(inserted.size());
  for (QChar c : inserted) {
    bool refusedHere = true;
    if (c == QLatin1Char('\n') && rule.lineBreaks) {
      refusedHere = false;
      taken += c;
    } else if (c.category() == QChar::Other_Control || !storable(c)) {
      // Typing puts no control character in: a line break or a tab among
      // pasted text goes as any character the box cannot keep.
      character = true;
    } else if (rule.noQuote && c == QLatin1Char('"')) {
      quote = true;
    } else if (rule.takes && !rule.takes(c)) {
      notANumber = true;
    } else if (atEnd && rule.mayEnd && !rule.mayEnd(c)) {
      notANumber = true;
    } else {
      refusedHere = false;
      taken += c;
    }
    if (refusedHere) k.refusedCharacters += c;
  }
  if (character || quote || notANumber)
    k.refused = character ? Refusal::Character : quote ? Refusal::Quote : Refusal::NotANumber;
  // The limit counts what the box keeps around the insertion.
  if (const int limit = limitNow(rule); limit > 0) {
    int room = limit;
    for (QChar c : head) room -= rule.cost(c);
    for (QChar c : tail) room -= rule.cost(c);
    for (QChar c : taken) {
      if (rule.cost(c) > room) {
        if (!k.refused) k.refused = Refusal::Full;
        break;
      }
      room -= rule.cost(c);
      k.part += c;
    }
  } else {
    k.part = taken;
  }
  if (k.part.isEmpty() && !inserted.isEmpty()) {
    k.text = before;
    k.caret = from;
  } else {
    k.text = head + k.part + tail;
    k.caret = static_cast<int>(from + k.part.size());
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

namespace {

// The key events a text box turns into text, as Qt's own input control
// decides it (a tab, an Enter or a control key is no text).
bool typesText(const QKeyEvent* key) {
  const QString text = key->text();
  if (text.isEmpty()) return false;
  const QChar c = text.front();
  if (c.category() == QChar::Other_Format) return true;
  if (key->modifiers() == Qt::ControlModifier ||
      key->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
    return false;
  return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
         (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The clipboard a paste key reads: Shift+Ctrl+Insert pastes the X
// selection where there is one.
QClipboard::Mode pasteMode(const QKeyEvent* key) {
  if (QGuiApplication::clipboard()->supportsSelection() &&
      key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() == Qt::Key_Insert)
    return QClipboard::Selection;
  return QClipboard::Clipboard;
}

bool middleClickPastes(const QEvent* event) {
  return event->type() == QEvent::MouseButtonRelease &&
         static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton &&
         QGuiApplication::clipboard()->supportsSelection();
}

// Whether `action` of a box's standard menu is its Paste. Known by what it
// does, as the menu itself says it: the name of its icon where the Qt
// version sets one, else its key (the standard paste key shown after a tab,
// or its shortcut), else its own caption as the box's class translates it.
bool pastes(const QAction* action, const char* boxClass) {
  if (action->objectName() == QLatin1String("edit-paste")) return true;
  const QList<QKeySequence> pasteKeys = QKeySequence::keyBindings(QKeySequence::Paste);
  if (pasteKeys.contains(action->shortcut())) return true;
  const QString text = action->text();
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  if (tab >= 0) {
    const QKeySequence shown(text.mid(tab + 1), QKeySequence::NativeText);
    if (!shown.isEmpty() && pasteKeys.contains(shown)) return true;
  }
  return text.left(tab) == QCoreApplication::translate(boxClass, "&Paste");
}

// A box's standard menu with its Paste going through the rule.
void popUpMenu(QMenu* menu, const char* boxClass, QObject* owner, QPoint at,
               const std::function<void()>& paste) {
  for (QAction* own : menu->actions()) {
    if (own->isSeparator() || own->menu() || !pastes(own, boxClass)) continue;
    auto* ours = new QAction(own->icon(), own->text(), menu);
    ours->setObjectName(QStringLiteral("edit-paste"));
    ours->setShortcut(own->shortcut());
    ours->setEnabled(own->isEnabled());
    QObject::connect(ours, &QAction::triggered, owner, paste);
    menu->insertAction(own, ours);
    menu->removeAction(own);
    break;
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(at);
}

// Whether a drop of `dragged` that keeps `k` puts nothing in.
bool takesNothing(const QString& dragged, const Kept& k) {
  return !dragged.isEmpty() && k.part.isEmpty();
}

// The text an input method commits, judged as typing: the commit is cut
// to the kept part before the box sees it.
template <class Judge>
void judgeCommit(QInputMethodEvent* im, Judge judge) {
  const QString commit = im->commitString();
  if (commit.isEmpty()) return;
  const Kept k = judge(commit);
  if (k.part != commit) im->setCommitString(k.part, im->replacementStart(), im->replacementLength());
}

// One box's rule: judges each insertion where it goes in, before the box
// makes it.
class LineRule : public QObject {
 public:
  LineRule(QLineEdit* box, Rule rule) : QObject(box), box_(box), rule_(std::move(rule)) {
    box->installEventFilter(this);
    // An editable combo box gets the keys and passes them to its line
    // directly, past the line's filters.
    if (auto* combo = qobject_cast<QComboBox*>(box->parentWidget());
        combo && combo->lineEdit() == box)
      combo->installEventFilter(this);
    capture();
    QObject::connect(box, &QLineEdit::textEdited, this, [this] { edited(); });
    // The box's own text, not the signal's: the textChanged of an edit put
    // right above comes after it and still carries the text as typed.
    QObject::connect(box, &QLineEdit::textChanged, this, [this] { capture(); });
    // A caret or selection the program moves; one that moves within an
    // edit comes with a text not yet reported, and waits for it.
    QObject::connect(box, &QLineEdit::selectionChanged, this, [this] { captureMove(); });
    QObject::connect(box, &QLineEdit::cursorPositionChanged, this, [this] { captureMove(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (passing_) return false;
    switch (event->type()) {
      case QEvent::FocusOut:
        if (watched == box_) box_->setProperty(kEmptyByRefusal, false);
        return false;
      case QEvent::KeyPress: {
        capture();
        auto* key = static_cast<QKeyEvent*>(event);
        if (box_->isReadOnly()) return false;
        if (key->matches(QKeySequence::Paste)) {
          put(QGuiApplication::clipboard()->text(pasteMode(key)));
          key->accept();
          return true;
        }
        if (!typesText(key)) return false;
        const Kept k = judge(key->text());
        if (!k.refused) return false;  // typed as the box types it
        if (!k.part.isEmpty()) insert(k.part);
        tell(k);
        key->accept();
        return true;
      }
      case QEvent::InputMethod:
        capture();
        if (!box_->isReadOnly())
          judgeCommit(static_cast<QInputMethodEvent*>(event), [this](const QString& commit) {
            const Kept k = judge(commit);
            if (k.refused) tell(k);
            return k;
          });
        return false;
      case QEvent::MouseButtonRelease:
        if (watched != box_ || box_->isReadOnly() || !middleClickPastes(event)) return false;
        box_->deselect();
        put(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
      case QEvent::ContextMenu:
        // A combo box's line leaves its menu to the combo box, which opens
        // the line's own menu past the line's filters.
        if (static_cast<QWidget*>(watched)->contextMenuPolicy() != Qt::DefaultContextMenu)
          return false;
        popUpMenu(box_->createStandardContextMenu(), "QLineEdit", this,
                  static_cast<QContextMenuEvent*>(event)->globalPos(),
                  [this] { put(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        return true;
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (watched != box_ || box_->isReadOnly() || !drag->mimeData()->hasText()) return false;
        const Kept k = judgeDrop(drag);
        answerDrag(box_, drag,
                   takesNothing(drag->mimeData()->text(), k) ? DropAnswer::Nothing
                   : dropIsCopy(drag, k)                     ? DropAnswer::Copy
                                                             : DropAnswer::AsTheBox,
                   passing_);
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (watched != box_ || box_->isReadOnly() || !drop->mimeData()->hasText()) return false;
        dropped(drop);
        return true;
      }
      default: return false;
    }
  }

 private:
  // What the box keeps of a drag dropped where it is now.
  Kept judgeDrop(const QDropEvent* drag) const {
    return keepInserted(box_->text(), box_->cursorPositionAt(drag->position().toPoint()), 0,
                        drag->mimeData()->text(), rule_);
  }

  // A one-line box drags by copying, so a drop from the box itself adds
  // what it carries; a drop from another program, one the rule cuts or
  // refuses and one the window puts back are copies too.
  bool dropIsCopy(const QDropEvent* drag, const Kept& k) const {
    return k.refused || putBackNow(rule_) || drag->source() == box_ || fromOtherProgram(drag);
  }

  void capture() {
    if (inserting_) return;
    before_ = box_->text();
    redoBefore_ = box_->isRedoAvailable();
    if (box_->hasSelectedText()) {
      from_ = box_->selectionStart();
      replaced_ = static_cast<int>(box_->selectedText().size());
    } else {
      from_ = box_->cursorPosition();
      replaced_ = 0;
    }
  }

  void captureMove() {
    if (box_->text() == before_) capture();
  }

  // A drop goes in where it lands, as the box's own drop puts it, in an
  // undo step of its own.
  void dropped(QDropEvent* drop) {
    before_ = box_->text();
    from_ = box_->cursorPositionAt(drop->position().toPoint());
    replaced_ = 0;
    const Kept k = judge(drop->mimeData()->text());
    if (!k.part.isEmpty()) {
      box_->deselect();
      separate();
    }
    inserting_ = true;
    dropInstead(box_, drop, k.part, dropIsCopy(drop, k), passing_);
    inserting_ = false;
    separate();
    capture();
    tell(k);
  }

  Kept judge(const QString& inserted) const {
    return keepInserted(before_, from_, replaced_, inserted, rule_);
  }

  // The kept part through the box's own insertion, as typing puts it.
  void insert(const QString& part) {
    inserting_ = true;
    box_->insert(part);
    inserting_ = false;
    capture();
  }

  // A paste: what typing its characters would keep, in its own undo step
  // as the box's own paste makes it.
  void put(const QString& text) {
    capture();
    if (text.isEmpty() && !box_->hasSelectedText()) return;
    const Kept k = judge(text);
    if (!k.part.isEmpty() || text.isEmpty()) {
      separate();
      insert(k.part);
      separate();
    }
    tell(k);
  }

  // Closes the box's current undo step: a paste or drop is a step of its own.
  void separate() { platform::endUndoStep(box_); }

  void tell(const Kept& k) {
    box_->setProperty(kEmptyByRefusal, false);
    if (!k.refused) return kept(box_);
    refused(box_, *k.refused);
    if (rule_.afterRefusal && !k.refusedCharacters.isEmpty()) rule_.afterRefusal(k.refusedCharacters);
  }

  // Any edit the events above did not bring (a program's paste()) is
  // judged after it is made, where the captured caret says it went in.
  void edited() {
    if (inserting_) return;
    const QString after = box_->text();
    if (stepped(after)) {
      // The box's own undo or redo gives back a text it held: no new input.
      if (!redoBefore_) top_ = before_;
      box_->setProperty(kEmptyByRefusal, false);
      kept(box_);
      capture();
      return;
    }
    const qsizetype remaining = before_.size() - replaced_;
    const QString head = before_.left(from_), tail = before_.mid(from_ + replaced_);
    QString inserted;
    int from = from_, replaced = replaced_;
    if (after.size() >= remaining && after.startsWith(head) && after.endsWith(tail)) {
      inserted = after.mid(from_, after.size() - remaining);
    } else {
      qsizetype same = 0, end = 0;
      const qsizetype shorter = std::min(before_.size(), after.size());
      while (same < shorter && before_[same] == after[same]) ++same;
      while (end < shorter - same &&
             before_[before_.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
      from = static_cast<int>(same);
      replaced = static_cast<int>(before_.size() - same - end);
      inserted = after.mid(same, after.size() - same - end);
    }
    if (!inserted.isEmpty()) {
      const Kept k = keepInserted(before_, from, replaced, inserted, rule_);
      if (k.text != after) keepOnly(after, from, replaced, inserted, k);
      tell(k);
    } else {
      box_->setProperty(kEmptyByRefusal, false);
      kept(box_);
    }
    capture();
  }

  // Whether the edit that left `after` is the box's own undo or redo. An
  // edit of any other kind ends what the box could redo; an undo leaves
  // something to redo, and the last redo gives back the text the box held
  // before the undos began.
  bool stepped(const QString& after) const {
    return box_->isRedoAvailable() || (redoBefore_ && after == top_);
  }

  // An edit the rule cuts, made past the events above, cut through the
  // box's own editing so that its undo history stays: stepped back where
  // the box's undo gives back the text before it, and the kept part put
  // in as a paste puts it, a step of its own; else what the edit put in
  // replaced by what the rule keeps there.
  void keepOnly(const QString& after, int from, int replaced, const QString& inserted,
                const Kept& k) {
    const QSignalBlocker block(box_);
    inserting_ = true;
    box_->undo();
    if (box_->text() == before_) {
      if (replaced > 0)
        box_->setSelection(from, replaced);
      else
        box_->setCursorPosition(from);
      if (!k.part.isEmpty()) {
        separate();
        box_->insert(k.part);
        separate();
      }
    } else {
      // What the rule keeps between the text before and after the edit.
      if (box_->text() != after) box_->redo();
      const qsizetype around = after.size() - inserted.size();
      box_->setSelection(from, static_cast<int>(inserted.size()));
      box_->insert(k.text.mid(from, k.text.size() - around));
    }
    inserting_ = false;
  }

  QLineEdit* box_;
  Rule rule_;
  QString before_;
  int from_ = 0, replaced_ = 0;
  bool inserting_ = false, passing_ = false;
  // Whether the box could redo when the edit began, and the text it held
  // before its latest run of undos.
  bool redoBefore_ = false;
  QString top_;
};

// The same for a box of several lines; line breaks come in as the rule
// says, whether typed with Enter or pasted in whatever form.
class TextRule : public QObject {
 public:
  TextRule(QPlainTextEdit* box, Rule rule)
      : QObject(box), box_(box), watched_(box), rule_(std::move(rule)) {
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A box being destroyed still gets events (its focus leaving, its
    // parts going) once its own part is gone: nothing of it is judged then.
    if (!qobject_cast<QPlainTextEdit*>(watched_)) return false;
    if (passing_ || box_->isReadOnly()) return false;
    const bool onViewport = watched == box_->viewport();
    switch (event->type()) {
      case QEvent::KeyPress: {
        if (onViewport) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
          put(QGuiApplication::clipboard()->text(pasteMode(key)));
          key->accept();
          return true;
        }
        const bool lineBreak = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                               (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        // The Tab key moves the focus; a tab that comes as text of
        // another key is judged as any character.
        const bool tabText = key->text() == QLatin1String("\t") && key->key() != Qt::Key_Tab &&
                             key->key() != Qt::Key_Backtab;
        if (!lineBreak && !tabText && !typesText(key)) return false;
        const Kept k = judge(lineBreak ? QStringLiteral("\n") : key->text());
        if (!k.refused) return false;
        if (!k.part.isEmpty()) insert(k.part);
        tell(k);
        key->accept();
        return true;
      }
      case QEvent::InputMethod:
        if (onViewport) return false;
        judgeCommit(static_cast<QInputMethodEvent*>(event), [this](const QString& commit) {
          const Kept k = judge(commit);
          if (k.refused) tell(k);
          return k;
        });
        return false;
      case QEvent::MouseButtonRelease: {
        if (!onViewport || !middleClickPastes(event)) return false;
        box_->setTextCursor(
            box_->cursorForPosition(static_cast<QMouseEvent*>(event)->position().toPoint()));
        put(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
      }
      case QEvent::ContextMenu: {
        if (!onViewport || box_->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        popUpMenu(box_->createStandardContextMenu(menuEvent->pos()), "QWidgetTextControl", this,
                  menuEvent->globalPos(),
                  [this] { put(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        return true;
      }
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!onViewport || !drag->mimeData()->hasText()) return false;
        const Judged j = judgeDrop(drag);
        answerDrag(box_->viewport(), drag,
                   !j.fits && takesNothing(drag->mimeData()->text(), j.k) ? DropAnswer::Nothing
                   : j.copy                                               ? DropAnswer::Copy
                                                                          : DropAnswer::AsTheBox,
                   passing_);
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!onViewport || !drop->mimeData()->hasText()) return false;
        return dropped(drop);
      }
      default: return false;
    }
  }

 private:
  // A pasted line break may be CR LF or CR; the box holds each as one.
  static QString normalized(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
  }

  // A drop judged where it lands. A move within the box is judged as the
  // text after the move, so it fits whenever the text fitted before, and
  // the box makes it, in one undo step. A drop the rule cuts or refuses,
  // one from another program and one the window puts back go in as a copy
  // of the kept part: what was dragged stays whole where it came from.
  struct Judged {
    Kept k;             // what an insertion where it lands keeps
    bool move = false;  // a move within the box
    bool fits = false;  // a move that fits as the text after it
    bool copy = false;  // the drop is a copy of the kept part
  };
  Judged judgeDrop(const QDropEvent* drop) const {
    Judged j;
    const QString text = shownText(box_);
    const QString inserted = normalized(drop->mimeData()->text());
    const int at = box_->cursorForPosition(drop->position().toPoint()).position();
    const QTextCursor selection = box_->textCursor();
    j.move = drop->source() == box_->viewport() && drop->dropAction() == Qt::MoveAction &&
             selection.hasSelection();
    if (j.move) {
      const int start = selection.selectionStart(), end = selection.selectionEnd();
      const int landing = at <= start ? at : at >= end ? at - (end - start) : start;
      j.fits = !keepInserted(text.left(start) + text.mid(end), landing, 0, inserted, rule_).refused;
    }
    j.k = keepInserted(text, at, 0, inserted, rule_);
    j.copy = !j.fits &&
             (j.move || j.k.refused.has_value() || fromOtherProgram(drop) || putBackNow(rule_));
    return j;
  }

  bool dropped(QDropEvent* drop) {
    const Judged j = judgeDrop(drop);
    if (!j.copy) return false;
    dropInstead(box_->viewport(), drop, j.k.part, true, passing_);
    tell(j.k);
    return true;
  }

  Kept judge(const QString& inserted) const {
    const QTextCursor c = box_->textCursor();
    return keepInserted(shownText(box_), c.selectionStart(), c.selectionEnd() - c.selectionStart(),
                        normalized(inserted), rule_);
  }

  void insert(const QString& part) {
    box_->insertPlainText(part);
    box_->ensureCursorVisible();
  }

  // A paste: what typing its characters would keep, in an undo step of its
  // own as the box's own paste makes it; typed text before it stays a step
  // apart.
  void put(const QString& text) {
    if (text.isEmpty() && !box_->textCursor().hasSelection()) return;
    const Kept k = judge(text);
    if (!k.part.isEmpty() || text.isEmpty()) {
      QTextCursor step = box_->textCursor();
      step.beginEditBlock();
      insert(k.part);
      step.endEditBlock();
    }
    tell(k);
  }

  void tell(const Kept& k) {
    if (!k.refused) return kept(box_);
    refuse(box_, *k.refused);
    if (rule_.afterRefusal && !k.refusedCharacters.isEmpty()) rule_.afterRefusal(k.refusedCharacters);
  }

  QPlainTextEdit* box_;
  // The same box as an object, which it stays while it is destroyed.
  QObject* watched_;
  Rule rule_;
  bool passing_ = false;
};

// The drop answers of a box whose window puts back what goes in.
class PutBackDrops : public QObject {
 public:
  explicit PutBackDrops(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (passing_ || watched != box_ || box_->isReadOnly()) return false;
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData()->hasText()) return false;
        answerDrag(box_, drag, DropAnswer::Copy, passing_);
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasText()) return false;
        dropInstead(box_, drop, drop->mimeData()->text(), true, passing_);
        return true;
      }
      default: return false;
    }
  }

 private:
  QLineEdit* box_;
  bool passing_ = false;
};

}  // namespace

QString shownText(const QPlainTextEdit* box) {
  // The document's own characters: its plain text would turn a no-break
  // space into a blank.
  QString text = box->document()->toRawText();
  for (QChar& c : text) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xfdd0:  // the start and end of a frame
      case 0xfdd1: c = QLatin1Char('\n'); break;
      default: break;
    }
  }
  return text;
}

void installPutBack(QLineEdit* box) {
  box->setProperty(kJudged, true);
  new PutBackDrops(box);
}

void install(QLineEdit* box, Rule rule) {
  box->setProperty(kJudged, true);
  new LineRule(box, std::move(rule));
}

void install(QPlainTextEdit* box, Rule rule) {
  box->setProperty(kJudged, true);
  new TextRule(box, std::move(rule));
}

bool hasRuleOrPutBack(const QWidget* box) { return box->property(kJudged).toBool(); }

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

void installEntryDefault(QLineEdit* box) { install(box, entryDefault()); }

}  // namespace shared_ui::typing
