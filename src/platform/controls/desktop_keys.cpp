#include "platform/controls/desktop_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTextEdit>

#include <algorithm>
#include <vector>

#include "platform/controls/application_filter.h"
#include "platform/desktop.h"
#include "platform/focus_heard.h"
#include "platform/out_of_reach.h"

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

// The menu bar whose title `menu` drops from, when it is one of a bar's own
// menus (not a submenu).
QMenuBar* barOf(const QMenu* menu) {
  for (QObject* o : menu->menuAction()->associatedObjects())
    if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar;
  return nullptr;
}

// Esc in one of a menu bar's own menus: the menu closes, and the bar, which
// Qt leaves holding the keys with nothing open (Tab does nothing there until
// a second Esc), gives them back to the control that had them.
bool closeMenu(QMenu* menu, const QKeyEvent* k) {
  static bool closing = false;
  if (closing || k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  QMenuBar* bar = barOf(menu);
  if (!bar) return false;
  closing = true;
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(menu, &esc);  // the menu's own Esc
  closing = false;
  if (bar->hasFocus() && !QApplication::activePopupWidget()) QCoreApplication::sendEvent(bar, &esc);
  return true;
}

// The option buttons `b` is one of: its exclusive button group, or the
// option buttons beside it that exclude each other with it.
std::vector<QAbstractButton*> optionsWith(QAbstractButton* b) {
  std::vector<QAbstractButton*> out;
  if (!b->isCheckable()) return out;
  if (QButtonGroup* group = b->group()) {
    if (!group->exclusive()) return out;
    for (QAbstractButton* o : group->buttons()) out.push_back(o);
  } else if (b->autoExclusive() && qobject_cast<QRadioButton*>(b) && b->parentWidget()) {
    for (QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (o->autoExclusive()) out.push_back(o);
  }
  return out;
}

// Tab (or Shift+Tab) into a group of option buttons lands on the checked
// one, where it can take the focus; Tab leaves the group from there, as
// Qt's focus chain passes over the rest. Null where the focus
// stays where Tab put it: `to` is checked, the group has none checked, or
// the focus came from within the group (the arrows move it there).
QAbstractButton* checkedOptionFor(QWidget* to, const QWidget* from) {
  auto* b = qobject_cast<QAbstractButton*>(to);
  if (!b || b->isChecked()) return nullptr;
  const std::vector<QAbstractButton*> options = optionsWith(b);
  if (std::find(options.begin(), options.end(), from) != options.end()) return nullptr;
  // Qt keeps Tab's stop on the option that had the focus last, so the
  // checked one may have lost it; one a panel buries takes no focus at all.
  for (QAbstractButton* o : options)
    if (o->isChecked() && o->isVisible() && o->isEnabled() && o->focusPolicy() != Qt::NoFocus) return o;
  return nullptr;
}

// A text box of several lines that Tab leaves.
bool passesTabOn(const QWidget* w) {
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(w)) return edit->tabChangesFocus();
  if (auto* edit = qobject_cast<const QTextEdit*>(w)) return edit->tabChangesFocus();
  return false;
}

bool isKey(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

// The list of a drop-down list box (or the frame that holds it), closed.
bool inClosedList(const QWidget* w) {
  const QWidget* popup = w->window();
  return !w->isVisible() && popup->windowType() == Qt::Popup &&
         qobject_cast<const QComboBox*>(popup->parentWidget());
}

// Alt+Down or F4, which open a list.
bool opensAList(const QKeyEvent* k) {
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  return (k->key() == Qt::Key_Down && mods == Qt::AltModifier) ||
         (k->key() == Qt::Key_F4 && mods == Qt::NoModifier);
}

constexpr const char* kListBehind = "tavListBehind";

// The list behind `box` that its keys open now, if any.
QComboBox* listBehind(const QWidget* box) {
  auto* list =
      qobject_cast<QComboBox*>(box->property(kListBehind).value<QPointer<QWidget>>().data());
  return list && list->isVisible() && list->isEnabled() && !outOfReach(list) ? list : nullptr;
}

class DesktopKeys : public QObject {
 public:
  explicit DesktopKeys(QObject* parent) : QObject(parent), enter_(new EnterPresses(this)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (isKey(event->type()) && inClosedList(w)) return true;
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (QComboBox* list = opensAList(k) ? listBehind(w) : nullptr) {
          list->showPopup();
          return true;
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) return closeMenu(menu, k) || menuLetter(menu, k);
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
      case QEvent::FocusOut:
        // Passed over on the way to the checked option: nothing of it runs.
        if (w == passedOver_) return true;
        lastOut_ = w;
        return false;
      case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
        QAbstractButton* checked = checkedOptionFor(w, lastOut_);
        if (!checked) return false;
        passedOver_ = w;
        checked->setFocus(reason);
        passedOver_ = nullptr;
        // Qt tells the bus of the option passed over after this move.
        tellFocusOnceDelivered();
        return true;
      }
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
  QPointer<QWidget> lastOut_;     // the control that lost the focus last
  QPointer<QWidget> passedOver_;  // an option the focus passes over to the checked one
};

}  // namespace

void installDesktopKeys() { installApplicationFilter<DesktopKeys>(); }

void setListBehind(QWidget* box, QComboBox* list) {
  if (box)
    box->setProperty(kListBehind, list ? QVariant::fromValue(QPointer<QWidget>(list)) : QVariant());
}

}  // namespace platform
