#pragma once
// What a panel that stands over its window's working controls holds beside
// it while it shows: exactly the controls whose use there would lose or mix
// the data the panel works on, and nothing more. The controls its window
// leaves live beside it (a handler that closes the panel, a command the
// window keeps enabled, a window key) act as ever. The whole rule is one
// table, in panel_holds.cpp, which the covering (covering_panel.h) asks.

#include <functional>

class QWidget;

namespace shared_ui {

// True when `panel`, shown, holds `control` beside it. A panel the table
// does not name holds every control of its window beside it.
bool heldBeside(const QWidget* panel, const QWidget* control);

// A condition the table names (a panel holds some controls only while its
// window is in a state): the window answers it, asked each time a panel of
// it weighs what it holds.
void answerHoldCondition(QWidget* window, const char* condition, std::function<bool()> answer);

// The condition under which the Recipe File window's amount calculator
// holds the card boxes it rewrites: a card command is chosen (Create or
// Modify), so that the boxes take typing instead of the guidance that
// closes the calculator.
inline constexpr const char* kCardTakesEdits = "the card takes edits";

}  // namespace shared_ui
