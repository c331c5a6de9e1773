#include "shared/ui/panel_holds.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstring>
#include <utility>
#include <vector>

namespace shared_ui {
namespace {

enum class Holds {
  Nothing,       // every control beside it acts
  Only,          // the named controls, and what lies in them
  EveryControl,  // all of the window beside it but its frame
};

struct PanelHold {
  const char* window;  // the window's name; nullptr for every window
  const char* panel;   // the panel's name
  Holds holds;
  std::vector<const char*> controls;  // for Only: "Text1(*)" is every member of the array
  const char* when;                   // a condition the window answers; nullptr for always
};

// Every panel that stands over its window's working controls, and what it
// holds beside it. The window's frame (menu bar, toolbars, status bar) is
// never held: what its commands do while a panel shows is the window's to
// say. What is not held acts as the window's own handlers say, and those
// close the panel where their window does.
const std::vector<PanelHold>& panelHolds() {
  // The Recipe File card's entry boxes and the pick lists that write into them.
  static const std::vector<const char*> kCardBoxes = {"Text8",  "Text1(*)", "Text4(*)", "Text5(*)",
                                                      "Text2",  "Text3",    "Text6",    "Text7",
                                                      "Combo4", "Combo3",   "Combo5",   "Combo6"};
  static const std::vector<PanelHold> kPanelHolds = {
      // Recipe File, Cookbook Titles. "Save Changes and Close" runs the
      // window's load again, which puts the card's unsaved work to its save
      // question: a recipe typed on the card beside the titles would be saved
      // along with them. The pickers, Search, Create and Exit act: opening the
      // panel leaves them enabled, and each asks the save question before it
      // replaces the card.
      {"Form5", "SSPanel12", Holds::Only, kCardBoxes, nullptr},
      // Recipe File, amount calculator, while a card command is chosen (Modify):
      // "Calculate New Amounts" scales from the yield box and rewrites the
      // yield, its unit, the amounts and the measures, so a value typed there
      // would be scaled from or overwritten. The other boxes act. In View mode
      // nothing is held: a card box entered closes the calculator with the
      // guidance; Create, Search, Exit and the pickers act as ever (the opener
      // disables the other commands), each asking the save question first.
      {"Form5",
       "SSPanel5",
       Holds::Only,
       {"Text6", "Combo4", "Text1(*)", "Text4(*)", "Combo3", "Combo5", "Combo6"},
       kCardTakesEdits},
      // Recipe File, Recipe Name Change: the rename ends by emptying the card
      // and reading the type's list afresh. The window disables the card and
      // its commands as the panel opens; what it leaves (Save, Spelling Check)
      // would edit the card the rename then empties.
      {"Form5", "SSPanel10", Holds::EveryControl, {}, nullptr},
      // Recipe File, the search panels and Select Additional Recipes: they
      // stand over the whole card; nothing of the window lies beside them.
      {"Form5", "SSPanel2", Holds::EveryControl, {}, nullptr},
      {"Form5", "SSPanel8", Holds::EveryControl, {}, nullptr},
      {"Form5", "SSPanel13", Holds::EveryControl, {}, nullptr},
      // Every window's print panel stands over the window's whole working
      // area: its preview shows what the window holds as it opened.
      {nullptr, "SSPanel80", Holds::EveryControl, {}, nullptr},
      // Shopping List Maker, Quick Select and Recipe Select: over the whole
      // main panel, adding to the list it shows; the window disables the list
      // commands meanwhile.
      {"Shoplist", "SSPanel1", Holds::EveryControl, {}, nullptr},
      {"Shoplist", "SSPanel5", Holds::EveryControl, {}, nullptr},
      // The grid background selectors change only the grid's background (Use
      // Above Background carries every row's texts over its redraw): the
      // window beside them acts, and Esc closes them as Cancel.
      {"Shoplist", "SSPanel6", Holds::Nothing, {}, nullptr},
      {"Form24", "SSPanel4", Holds::Nothing, {}, nullptr},
      // Menu Planner, "Select Menu to Print/View": over the whole main panel;
      // its Close reloads the day's lines, so a line typed beside it would be
      // lost.
      {"Zcalandar", "SSPanel3", Holds::EveryControl, {}, nullptr},
      // Menu Planner, Edit Lists: a menu line entered beside it is learned into
      // its meal's list, which the panel's next add rewrites from its own copy
      // and so drops; the meal pickers write the lines. Save, Exit, Clear
      // Entries, Edit Lists, Print/View and the calendar act: the panel
      // leaves them enabled (it only takes them out of the Tab order).
      {"Zcalandar", "Panel3D3", Holds::Only, {"Text1(*)", "Combo1", "Combo2", "Combo3"}, nullptr},
      // Menu Planner, calendar options: the commands the window takes away
      // with its Options menu and side toolbar while the panel is open (Save,
      // Clear Entries, Edit Lists, Print/View); Exit stays, as its toolbar
      // button does, and the menu lines and the calendar act.
      {"Zcalandar",
       "SSPanel6",
       Holds::Only,
       {"Command1", "Command3", "Command4", "Command7"},
       nullptr},
      // Food Measurement Guide, range table: nothing is saved, and entering an
      // amount box hides the table, a conversion button fills it again, Exit
      // leaves: everything beside it acts.
      {"Convform", "Panel3D2", Holds::Nothing, {}, nullptr},
  };
  return kPanelHolds;
}

bool named(const QWidget* w, const char* name) {
  const QString own = w->objectName();
  const size_t n = std::strlen(name);
  if (n > 3 && std::strcmp(name + n - 3, "(*)") == 0) {
    const QString array = QString::fromLatin1(name, static_cast<qsizetype>(n - 3));
    return own.startsWith(array + QLatin1Char('(')) && own.endsWith(QLatin1Char(')'));
  }
  return own == QLatin1String(name);
}

// `control` is one of `names`, or lies in one of them.
bool among(const QWidget* control, const std::vector<const char*>& names) {
  for (const QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
    for (const char* name : names)
      if (named(w, name)) return true;
  return false;
}

struct Answer {
  QPointer<QWidget> window;
  const char* condition;
  std::function<bool()> answer;
};

std::vector<Answer>& answers() {
  static std::vector<Answer> all;  // lives for the run
  return all;
}

bool holdsNow(const QWidget* window, const char* condition) {
  if (!condition) return true;
  for (const Answer& a : answers())
    if (a.window == window && std::strcmp(a.condition, condition) == 0) return a.answer();
  return true;  // a window that does not answer is held as by default
}

const PanelHold* rowOf(const QWidget* panel) {
  const QString window = panel->window()->objectName();
  for (const PanelHold& row : panelHolds())
    if (panel->objectName() == QLatin1String(row.panel) &&
        (!row.window || window == QLatin1String(row.window)))
      return &row;
  return nullptr;
}

}  // namespace

bool heldBeside(const QWidget* panel, const QWidget* control) {
  const PanelHold* row = rowOf(panel);
  if (!row) return true;
  switch (row->holds) {
    case Holds::Nothing: return false;
    case Holds::EveryControl: return true;
    case Holds::Only: return among(control, row->controls) && holdsNow(panel->window(), row->when);
  }
  return true;
}

void answerHoldCondition(QWidget* window, const char* condition, std::function<bool()> answer) {
  auto& all = answers();
  std::erase_if(all, [](const Answer& a) { return !a.window; });
  all.push_back({window, condition, std::move(answer)});
}

}  // namespace shared_ui
