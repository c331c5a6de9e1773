#pragma once
// Control kinds of the desktop run time that Qt has no exact match for: the
// 3-D panel with its caption, the simple combo box whose list is part of
// the box and shows as far as the box's height allows, and the check box and
// option button that react on their whole face.
#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QPointF>
#include <QRadioButton>
#include <QRect>
#include <QString>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidgetItem;

namespace platform {

// A raised panel. Its caption stands centred at the top (a panel holding
// controls) or in the middle (a display panel such as the mode panel).
// A carriage return in the caption is a line break.
class CaptionPanel : public QFrame {
 public:
  enum class Place { Top, Middle };
  CaptionPanel(QWidget* parent, const QString& caption, Place place = Place::Top);
  QString caption() const { return caption_; }
  Place place() const { return place_; }
  void setCaption(const QString& caption);
  void setCaptionAlignment(Qt::Alignment a);

  // The caption as drawn: its lines, the area it is drawn in (and cut to)
  // and the drawing flags.
  struct DrawnCaption {
    QString text;
    QRect area;
    int flags = 0;
  };
  DrawnCaption drawnCaption() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString caption_;
  Place place_;
  Qt::Alignment align_ = Qt::AlignHCenter;
};

// The simple combo box: a text line with its list under it. The list keeps
// its items sorted without regard to case. Open, the list shows under the
// line as far as the box's height allows, in whole lines; closed, or with no
// room for one whole line, the box is its text line only, as tall as the
// line needs in the box's face, whatever height the box is given, so not a
// sliver of the list shows under it.
//
// It is worked by keyboard as a drop-down list of the desktop: Alt+Down or
// F4 opens and closes the list, Up and Down move the highlight (the focus
// goes into the list, so a screen reader reads each item), Enter chooses the
// highlighted item as a click does, Esc closes the list and nothing else.
// A choice made by the first click of a double click is the whole double
// click: its second click reaches nothing that the closed list uncovers.
class SimpleCombo : public QFrame {
  Q_OBJECT
 public:
  explicit SimpleCombo(QWidget* parent);
  QLineEdit* line() const { return line_; }
  QListWidget* list() const { return list_; }

  QString text() const;
  void setText(const QString& text);
  int listCount() const;
  QString listItem(int index) const;
  int listIndex() const;  // -1 when no item is chosen
  void setListIndex(int index);
  void addItem(const QString& item);  // in its sorted place
  void removeItem(int index);
  void clear();                       // list and text
  // Open by default, as the desktop's simple combo always is.
  void setOpen(bool open);
  bool isOpen() const { return open_; }
  // Open and tall enough for at least one whole line of its list.
  bool listShown() const;

 signals:
  void Click();     // an item chosen by the user
  // The user asks for the list (Alt+Down, F4) while it is closed; the box
  // opens at the height it has once the handlers have run, so a window
  // that gives its list a height gives it here.
  void DropDown();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Lays the line and the list out for the box's height and state; a box
  // that shows no list takes its line's height.
  void fit();
  int listLineHeight() const;
  bool lineKey(QKeyEvent* key);
  bool listKey(QKeyEvent* key);
  void choose(QListWidgetItem* item);
  void toggleList();
  void closeList();

  QLineEdit* line_;
  QListWidget* list_;
  bool open_ = true;
  // The last press on the list, where a double click is measured from.
  quint64 pressTime_ = 0;
  QPointF pressAt_;
};

// A check box and an option button that a click anywhere in their
// rectangle, as laid out, works: the desktop's did, and a screen reader or
// magnifier shows that rectangle as the control, where Qt's take a click on
// the mark and the caption's letters only. Every window makes its check
// boxes and option buttons of these.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);
  CheckBox(const QString& text, QWidget* parent = nullptr);

 protected:
  bool hitButton(const QPoint& pos) const override;
};

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);
  OptionButton(const QString& text, QWidget* parent = nullptr);

 protected:
  bool hitButton(const QPoint& pos) const override;
};

// The list box. A list draws its focus on its current item; with the focus
// and no current item (an empty list, or one the mouse focused on no item)
// it draws the focus frame round the place of its first row, so a person
// always sees where the focus is.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The keys that open and close a drop-down list on this desktop: Alt+Down,
// Alt+Up and F4.
bool opensOrClosesList(const QKeyEvent* key);

// A box with a chooser of its own (a calendar shown under it), worked by
// keyboard as a drop-down list: Alt+Down or F4 in the box runs `open` and
// puts the focus into the chooser, where the keys move within it; Alt+Up
// or F4 there or in the box, or Esc there, run `close`, which gives the
// focus back to the box. Esc closes the chooser only: the window does not
// take it.
void workAsDropDown(QWidget* box, QWidget* chooser, std::function<void()> open,
                    std::function<void()> close);

// Sorted inserts for the lists and combo boxes that keep their items in
// alphabetical order without regard to case; equal items keep their order.
void addSorted(QListWidget* list, const QString& item);
void addSorted(QComboBox* combo, const QString& item);
// Sets an editable combo box's text from code, without its signals. The
// current item follows the text, because Qt raises `activated` when an edit
// text that differs from the current item but names another one loses the
// focus, and that would pass for the user's choice.
void setComboText(QComboBox* combo, const QString& text);

}  // namespace platform
