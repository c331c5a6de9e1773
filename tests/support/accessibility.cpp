#include "support/accessibility.h"

#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>
#include <QtPlugin>

#include <algorithm>

namespace testing_support {

void recordAccessibilityEvent(QAccessibleEvent* e);

namespace {

AccessibilityEvents* recording = nullptr;

class RecordingBridge : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface*) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* e) override { recordAccessibilityEvent(e); }
};

}  // namespace

void recordAccessibilityEvent(QAccessibleEvent* e) {
  if (!recording) return;
  AccessibilityEvents::Event ev{e->type(), e->object(), e->child()};
  if (e->type() == QAccessible::TableModelChanged) {
    const auto* t = static_cast<QAccessibleTableModelChangeEvent*>(e);
    ev.change = t->modelChangeType();
    ev.firstRow = t->firstRow();
    ev.lastRow = t->lastRow();
    ev.firstColumn = t->firstColumn();
    ev.lastColumn = t->lastColumn();
  }
  recording->events_.push_back(ev);
}

AccessibilityEvents::AccessibilityEvents() {
  recording = this;
  previous_ = QAccessible::installUpdateHandler(recordAccessibilityEvent);
}

AccessibilityEvents::~AccessibilityEvents() {
  QAccessible::installUpdateHandler(previous_);
  recording = nullptr;
}

std::vector<AccessibilityEvents::Event> AccessibilityEvents::take(const QObject* of) {
  std::vector<Event> out = std::exchange(events_, {});
  if (of)
    out.erase(std::remove_if(out.begin(), out.end(), [&](const Event& e) { return e.object != of; }),
              out.end());
  return out;
}

namespace {

bool isControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::HotkeyField:
      return true;
    default:
      return false;
  }
}

// Items of a list or table are its data, read by their text; only the
// controls themselves need names.
bool holdsData(QAccessible::Role role) {
  return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree;
}

QString describe(QAccessibleInterface* iface) {
  QString name = iface->object() ? iface->object()->objectName() : QString();
  if (name.isEmpty() && iface->object()) name = QString::fromLatin1(iface->object()->metaObject()->className());
  return name + QStringLiteral(" (") + QString::fromLatin1(qAccessibleRoleString(iface->role())) +
         QLatin1Char(')');
}

// A caption as it shows: a mnemonic's ampersand is an underline.
QString withoutMnemonic(QString t) {
  t.replace(QLatin1String("&&"), QLatin1String("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return t;
}

// A label's text as it shows: a label for another control shows its
// mnemonic's ampersand as an underline.
QString shownText(const QLabel* label) {
  return (label->buddy() ? withoutMnemonic(label->text()) : label->text()).trimmed();
}

// The caption a button, check box, option button or frame shows, on one line.
QString shownCaption(const QObject* o) {
  QString t;
  if (auto* b = qobject_cast<const QAbstractButton*>(o))
    t = b->text();
  else if (auto* g = qobject_cast<const QGroupBox*>(o))
    t = g->title();
  t = withoutMnemonic(t);
  t.replace(QLatin1Char('\r'), QLatin1Char(' '));
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t.trimmed();
}

// The label that names a control: the short label it was given, else the
// text of a label that stands for it.
QString labelOf(const QWidget* w) {
  if (!w->accessibleName().trimmed().isEmpty()) return w->accessibleName().trimmed();
  for (const QLabel* label : w->window()->findChildren<QLabel*>())
    if (label->buddy() == w) return shownText(label);
  return {};
}

void walk(QAccessibleInterface* iface, const QString& path, AccessibleReading& out) {
  if (!iface || !iface->isValid()) return;
  const QAccessible::State st = iface->state();
  if (st.invisible) return;
  const QString here = path.isEmpty() ? describe(iface) : path + QStringLiteral(" / ") + describe(iface);
  const QString name = iface->text(QAccessible::Name).trimmed();
  if (isControl(iface->role()) && !st.disabled) {
    ++out.controls;
    if (name.isEmpty()) out.unnamed.push_back(here.toStdString());
  }
  if (auto* label = qobject_cast<QLabel*>(iface->object());
      label && !label->text().isEmpty() && !Qt::mightBeRichText(label->text()) &&
      name != shownText(label))
    out.hiddenTexts.push_back((here + QStringLiteral(": \"") + name + QStringLiteral("\" for \"") +
                               label->text() + QLatin1Char('"'))
                                  .toStdString());
  if (const QString caption = shownCaption(iface->object()); !caption.isEmpty() && name != caption)
    out.hiddenTexts.push_back(
        (here + QStringLiteral(": \"") + name + QStringLiteral("\" for \"") + caption + QLatin1Char('"'))
            .toStdString());
  if (const auto* w = qobject_cast<const QWidget*>(iface->object());
      w && (iface->role() == QAccessible::ComboBox || iface->role() == QAccessible::List)) {
    const QString label = labelOf(w);
    if (label.isEmpty() || name != label)
      out.notNamedByLabel.push_back(
          (here + QStringLiteral(": \"") + name + QStringLiteral("\" for \"") + label + QLatin1Char('"'))
              .toStdString());
  }
  if (holdsData(iface->role())) return;
  for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), here, out);
}

}  // namespace

AccessibleReading readWindow(QWidget* window) {
  AccessibleReading out;
  walk(QAccessible::queryAccessibleInterface(window), {}, out);
  return out;
}

}  // namespace testing_support

// The bridge that receives the events while accessibility is inactive. Qt
// keeps the bridges it makes to the end of the run without deleting them;
// the one made here stays known here, so it is no leak.
class TestRecorderBridgePlugin : public QAccessibleBridgePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "accessibility_bridge.json")
 public:
  QAccessibleBridge* create(const QString&) override {
    static QAccessibleBridge* const made = new testing_support::RecordingBridge;
    return made;
  }
};

Q_IMPORT_PLUGIN(TestRecorderBridgePlugin)

#include "accessibility.moc"
