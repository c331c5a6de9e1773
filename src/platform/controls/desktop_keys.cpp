#include "platform/controls/desktop_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTextEdit>

#include <algorithm>
#include <vector>

#include "platform/controls/application_filter.h"
#include "platform/desktop.h"

namespace platform {
namespace {

bool isEnter(const QKeyEvent* k) {
  return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
         (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The menu bar of the window `w` stands in, while it shows.
QMenuBar* menuBarOf(const QWidget* w) {
  const QWidget* window = w->window();
  for (QMenuBar* bar : window->findChildren<QMenuBar*>())
    if (bar->window() == window && bar->isVisible() && bar->isEnabled()) return bar;
  return nullptr;
}

bool opens(const QAction* title) { return title->isVisible() && title->isEnabled() && !title->isSeparator(); }

// Opens `title`'s menu as its access key does, its first item highlighted.
void openMenu(QMenuBar* bar, QAction* title) {
  bar->setActiveAction(title);
  if (QMenu* menu = title->menu(); menu && menu->isVisible()) {
    for (QAction* item : menu->actions())
      if (opens(item)) {
        menu->setActiveAction(item);
        break;
      }
  }
}

// Clicks of a watched button, and their count when its Enter came in.
constexpr const char* kEnterWatched = "tavEnterPresses";
constexpr const char* kClicks = "tavClicks";
constexpr const char* kClicksAtKey = "tavClicksAtKey";

int clicks(const QObject* b) { return b->property(kClicks).toInt(); }

// Enter on a push button that lets it pass: the button's own filter, so
// that the window sees the key first, as it saw every key on the desktop.
// A window that moves the focus on it leaves this button unpressed, and one
// that pressed the button itself on the key has pressed it once already.
class EnterPresses : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    auto* b = qobject_cast<QPushButton*>(watched);
    if (!b || !isEnter(k)) return false;
    const QVariant atKey = b->property(kClicksAtKey);
    b->setProperty(kClicksAtKey, QVariant());
    if (b->autoDefault() || b->isDefault()) return false;
    if (atKey.isValid() && atKey.toInt() != clicks(b)) return true;
    if (QApplication::focusWidget() != b || !b->isVisible() || !b->isEnabled()) return false;
    // A held key presses once.
    if (!k->isAutoRepeat()) b->click();
    return true;
  }
};

// A key that would type its text, pressed with Alt (Shift or not, but no
// Ctrl): an access key. When it reaches a control as a key press, no shown,
// enabled control or menu of the window took it.
bool isAccessKey(const QKeyEvent* k) {
  const Qt::KeyboardModifiers mods = k->modifiers();
  if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
  const QString text = k->text();
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// The letter of a menu item's caption ("Grid &Background Selector": B).
bool hasLetter(const QAction* item, QChar letter) {
  if (item->isSeparator() || !item->isVisible()) return false;
  const QKeySequence key = QKeySequence::mnemonic(item->text());
  return !key.isEmpty() && (key[0].toCombined() & 0xffff) == static_cast<int>(letter.toUpper().unicode());
}

// A letter typed in an open menu: each press moves to the next enabled item
// with that letter, after the highlighted one and round again; an item that
// is the only enabled one with it runs at once. Disabled items with the
// letter are passed over. False where no enabled item has it.
bool menuLetter(QMenu* menu, const QKeyEvent* k) {
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  if (mods != Qt::NoModifier && mods != Qt::AltModifier && mods != Qt::ShiftModifier) return false;
  const QString text = k->text();
  if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace()) return false;
  std::vector<QAction*> matches;
  for (QAction* item : menu->actions())
    if (item->isEnabled() && hasLetter(item, text.at(0))) matches.push_back(item);
  if (matches.empty()) return false;
  if (matches.size() == 1) {
    // Run as Enter runs the highlighted item: the menus close, a submenu opens.
    menu->setActiveAction(matches.front());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
    return true;
  }
  const auto current = std::find(matches.begin(), matches.end(), menu->activeAction());
  menu->setActiveAction(current == matches.end() || current + 1 == matches.end() ? matches.front() : *(current + 1));
  return true;
}

// A text box of several lines that Tab leaves.
bool passesTabOn(const QWidget* w) {
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(w)) return edit->tabChangesFocus();
  if (auto* edit = qobject_cast<const QTextEdit*>(w)) return edit->tabChangesFocus();
  return false;
}

class DesktopKeys : public QObject {
 public:
  explicit DesktopKeys(QObject* parent) : QObject(parent), enter_(new EnterPresses(this)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (auto* menu = qobject_cast<QMenu*>(w)) return menuLetter(menu, k);
        if (isAccessKey(k) && !qobject_cast<QMenuBar*>(w)) {
          // An access key is never text: one that nothing took beeps and
          // changes nothing, in whatever control has the focus.
          desktop().beep();
          return true;
        }
        if (isEnter(k)) {
          if (auto* b = qobject_cast<QPushButton*>(w)) watch(b);
          return false;
        }
        if (k->key() == Qt::Key_F10 && k->modifiers() == Qt::NoModifier) return openMenuBar(w);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (k->modifiers() & Qt::ControlModifier) &&
            passesTabOn(w)) {
          // Ctrl+Tab is Tab there: it moves the focus and types nothing.
          QKeyEvent tab(QEvent::KeyPress, k->key(), k->modifiers() & ~Qt::ControlModifier);
          QCoreApplication::sendEvent(w, &tab);
          return true;
        }
        return false;
      }
      case QEvent::ShortcutOverride:
        // The first word of a key, before any window has seen it.
        if (auto* b = qobject_cast<QPushButton*>(w); b && isEnter(static_cast<QKeyEvent*>(event))) {
          watch(b);
          b->setProperty(kClicksAtKey, clicks(b));
        }
        return false;
      case QEvent::Shortcut: return menuTitleFirst(w, static_cast<QShortcutEvent*>(event));
      default: return false;
    }
  }

 private:
  void watch(QPushButton* b) {
    if (b->property(kEnterWatched).toBool()) return;
    b->setProperty(kEnterWatched, true);
    b->installEventFilter(enter_);
    QObject::connect(b, &QAbstractButton::clicked, b, [b] { b->setProperty(kClicks, clicks(b) + 1); });
  }

  bool openMenuBar(QWidget* w) {
    QMenuBar* bar = qobject_cast<QMenuBar*>(w) ? static_cast<QMenuBar*>(w) : menuBarOf(w);
    if (!bar || bar->activeAction()) return false;
    for (QAction* title : bar->actions())
      if (opens(title)) {
        openMenu(bar, title);
        return true;
      }
    return false;
  }

  // An access key shared between controls goes round them one press after
  // another; a menu title among them takes it at once. A menu bar holds the
  // keys of its disabled or hidden titles too: such a key opens nothing and
  // takes no focus to the bar; it beeps, as a key nothing takes does.
  bool menuTitleFirst(QWidget* w, QShortcutEvent* se) {
    if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      for (QAction* title : bar->actions())
        if (opens(title) && !title->text().isEmpty() && QKeySequence::mnemonic(title->text()) == se->key())
          return false;
      desktop().beep();
      return true;
    }
    if (!se->isAmbiguous()) return false;
    QMenuBar* bar = menuBarOf(w);
    if (!bar) return false;
    for (QAction* title : bar->actions())
      if (opens(title) && !title->text().isEmpty() && QKeySequence::mnemonic(title->text()) == se->key()) {
        openMenu(bar, title);
        return true;
      }
    return false;
  }

  EnterPresses* enter_;
};

}  // namespace

void installDesktopKeys() { installApplicationFilter<DesktopKeys>(); }

}  // namespace platform
