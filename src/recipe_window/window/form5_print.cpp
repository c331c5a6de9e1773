// The Recipe File window's print panel: the shared panel with the window's
// own print options in it, the two openers, and the redraw that picks the
// page engine for the document the panel shows.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "platform/codec.h"
#include "platform/controls/controls.h"
#include "platform/print/print_control.h"
#include "platform/units.h"
#include "recipe_card/print/recipe_print_sources.h"
#include "recipe_window/window/form5.h"
#include "shared/ui/typing_rules.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_panel_placement.h"
#include "shared/print_panel/print_preview_panel.h"
#include "shared/sections/section_toolbars.h"
#include "shared/sections/window_color_ui.h"
#include "shared/ui/covering_panel.h"
#include "shared/ui/named_controls.h"

using platform::CaptionPanel;

namespace {

constexpr const char* kRecipeRange = "All Entries with Data Will Print";
// This text is also a state mark: mOW_Click writes it to status bar panel 1, and
// RedrawPrintPreview compares that panel with it to choose the worksheet engine. Both places must
// keep using this one constant.
constexpr const char* kWorksheet = "Print Worksheet";

// Hands the widget back with its own type, so it can be created, named and stored in one
// expression.
template <typename W>
W* named(W* w, const QString& name, const QString& accessible) {
  w->setObjectName(name);
  w->setAccessibleName(accessible);
  return w;
}

// Builds a control array name: indexed("SSOption83", 2) gives "SSOption83(2)".
QString indexed(const char* name, int i) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

QComboBox* slotBox(QWidget* parent, const QString& name, const QString& spoken, bool editable) {
  auto* c = new QComboBox(parent);
  c->setEditable(editable);
  // Enter in an editable box must not add the typed text to the list, which holds just what the
  // code puts there.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMaxVisibleItems(20);
  // Its text line speaks the box's name.
  return shared_ui::named(c, name, spoken);
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text) {
  return named(new QLabel(text, parent), name, text);
}

// The date is turned into code page 1252 bytes because the print options hold it in that form.
// RenderRecipePage uses this when no printedOnDate function is set.
std::string todayShortDate() {
  return platform::toCp1252(shared::dates::format(shared::dates::today(), u"Short Date"));
}

}  // namespace

// Creates the shared panel first, since the option buttons, Frame2 and SSPanel13 all become its
// children. The hooks are filled in before that, because placing the panel moves them away.
void Form5::buildPrintPanel() {
  print_panel::PrintPreviewPanel::Hooks hooks =
      print_panel::sectionPanelHooks(*this, mO, [this] { RedrawPrintPreview(); });
  hooks.openingResets = [this] { printOpeningResets(); };
  hooks.cancelSteps = [this] { printCancelSteps(); };
  // Index 4 belongs to the additional recipes; for other indexes the window adds nothing.
  hooks.windowCommand = [this](int index) {
    if (index == 4) SelectAdditionalRecipes();
  };
  // Escape closes the Select Additional Recipes panel if it is up and reports true. With that
  // panel hidden it reports false and does nothing.
  hooks.escapeFirst = [this] {
    if (SSPanel13->isHidden()) return false;
    SSCommand6_Click();
    return true;
  };
  SSPanel80 = print_panel::placePrintPreviewPanel(
      Form, window_colors::SectionId::Form5, std::move(hooks), {115, 60, 9570, 7200, print_panel::PanelFace::Narrow},
      [this](QWidget* w, int left, int top, int width, int height) { return design(w, left, top, width, height); });
  print_panel::PrintPreviewPanel* p = SSPanel80;

  static const char* const kLayouts[4] = {"Full Page Printout (2 Column Ingred.)",
                                          "Full Page Printout (1 Column Ingred.)",
                                          "Top Half of Page Printout", "Bottom Half of Page Printout"};
  // Button i stands for page layout i + 1, so the half-page buttons 2 and 3 mean layouts 3 and 4.
  // The tops run 230, 465, 700 and 935.
  for (int i = 0; i < 4; ++i) {
    SSOption83[i] =
        named(new platform::OptionButton(QLatin1String(kLayouts[i]), p->printOptionsFrame()),
              indexed("SSOption83", i), QLatin1String(kLayouts[i]));
    // As wide as the frame allows: the full-page captions need it.
    design(SSOption83[i], 150, 230 + i * 235, 3045, 235);
    // The clicked signal comes from the user and not from setChecked, so code can select a layout
    // without starting a redraw. The handlers of the amount buttons below rely on the same rule.
    connect(SSOption83[i], &QRadioButton::clicked, this, [this, i](bool checked) {
      if (checked) SSOption83_Click(i);
    });
  }
  Frame2 = named(new QGroupBox(p), QStringLiteral("Frame2"), QStringLiteral("Amount format"));
  // Below the Print Options frame, not over its last strip.
  design(Frame2, 195, 1805, 3240, 605);
  // "Decimals" stands above "Fractions".
  SSOption80[1] =
      named(new platform::OptionButton(QStringLiteral("Print Amounts as Decimals (.25)"), Frame2),
            indexed("SSOption80", 1), QStringLiteral("Print Amounts as Decimals (.25)"));
  design(SSOption80[1], 150, 80, 2950, 235);
  SSOption80[0] =
      named(new platform::OptionButton(QStringLiteral(" Print Amounts as Fractions (1/4)"), Frame2),
            indexed("SSOption80", 0), QStringLiteral("Print Amounts as Fractions (1/4)"));
  design(SSOption80[0], 150, 330, 2950, 235);
  for (int i = 0; i < 2; ++i)
    connect(SSOption80[i], &QRadioButton::clicked, this, [this, i](bool checked) {
      if (checked) SSOption80_Click(i);
    });

  SSPanel13 = named(new CaptionPanel(p, QStringLiteral("Select Additional Recipes")),
                    QStringLiteral("SSPanel13"), QStringLiteral("Select Additional Recipes"));
  SSPanel13->setAutoFillBackground(true);
  // Same size as the shared panel and placed at its corner, so it covers the whole of it while
  // shown.
  design(SSPanel13, 0, 0, 9570, 7200);
  shared_ui::coverWhileShown(SSPanel13, shared_ui::OpeningFocus::TakenByThePanel,
                             shared_ui::Beside::HeldFromEditing);
  static const char* const kPages[5] = {"Page One Recipes:", "Next Page Recipes:", "Next Page Recipes:",
                                        "Next Page Recipes:", "Next Page Recipes:"};
  for (int row = 0; row < 5; ++row) {
    // The five rows start at 800, 2000, 3200, 4400 and 5600. The last recipe box ends at 5600 +
    // 400 + 315 = 6315, just above the buttons at 6630.
    const int top = 800 + row * 1200;
    Label16[row] = caption(SSPanel13, indexed("Label16", row), QLatin1String(kPages[row]));
    // It ends where the "Top" heading over the first column begins.
    design(Label16[row], 300, top - 330, 1875, 255);
    for (int side = 0; side < 2; ++side) {
      // Even slots are the top half of a page and odd slots the bottom half: row 2, side 1 is slot
      // 5. SelectAdditionalRecipes counts on slots 0 and 1 being page one.
      const int i = row * 2 + side;
      // The left boxes end at 2175 + 2800 = 4975, and the right labels begin at 6220 - 800 = 5420,
      // so the columns stay apart.
      const int left = side == 0 ? 2175 : 6220;
      auto* typeLabel = caption(SSPanel13, indexed("Label17", i), QStringLiteral("Type:"));
      typeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      design(typeLabel, left - 800, top, 720, 315);
      Combo8[i] = slotBox(SSPanel13, indexed("Combo8", i),
                          QStringLiteral("Recipe type %1").arg(i + 1), true);
      design(Combo8[i], left, top, 2800, 315);
      auto* recipeLabel = caption(SSPanel13, indexed("Label18", i), QStringLiteral("Recipe:"));
      recipeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      design(recipeLabel, left - 800, top + 400, 720, 315);
      Combo9[i] = slotBox(SSPanel13, indexed("Combo9", i), QStringLiteral("Recipe %1").arg(i + 1), false);
      design(Combo9[i], left, top + 400, 2800, 315);
      // The activated signal follows a choice by the user only, which is why setSlotTexts has to
      // call Combo8_Click itself.
      connect(Combo8[i], &QComboBox::activated, this, [this, i] { Combo8_Click(i); });
      // A type typed there is printed as the slot's type title: it takes
      // what the files can hold, on one line.
      shared_ui::typing::install(Combo8[i]->lineEdit(), 0);
      // Unlike activated, this signal also follows text set by code.
      connect(Combo8[i], &QComboBox::editTextChanged, this, [this, i] { Combo8_Change(i); });
      connect(Combo9[i], &QComboBox::activated, this, [this, i] { Combo9_Click(i); });
    }
  }
  auto* topLabel = caption(SSPanel13, QStringLiteral("Label19(0)"), QStringLiteral("Top"));
  design(topLabel, 2175, 540, 800, 240);
  auto* bottomLabel = caption(SSPanel13, QStringLiteral("Label19(1)"), QStringLiteral("Bottom"));
  design(bottomLabel, 6220, 540, 800, 240);
  SSCommand5 = named(new QPushButton(QStringLiteral("&Print Preview"), SSPanel13),
                     QStringLiteral("SSCommand5"), QStringLiteral("Print Preview"));
  design(SSCommand5, 2000, 6630, 2200, 405);
  SSCommand6 = named(new QPushButton(QStringLiteral("&Cancel"), SSPanel13), QStringLiteral("SSCommand6"),
                     QStringLiteral("Cancel"));
  design(SSCommand6, 5300, 6630, 2200, 405);
  connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
  connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
  // A child not hidden here would appear together with the shared panel.
  SSPanel13->hide();

  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(mOP, &QAction::triggered, this, [this] { mOP_Click(); });
  connect(mOW, &QAction::triggered, this, [this] { mOW_Click(); });
}

// Sets the controls back to their starting state. Checking a button here runs no click handler, so
// nothing is drawn and PrintLayout and PrintAsFractions do not change; printLoadSteps sets those.
void Form5::restorePrintDesignState() {
  SSPanel80->SSCommand1->setText(QStringLiteral("Enlarge"));
  // Layout 1 fills the page, so there is no free half to offer another recipe. Choosing layout 3
  // or 4 enables the button.
  SSPanel80->SSCommand80[4]->setEnabled(false);
  SSPanel80->setRangeCaption(QLatin1String(kRecipeRange));
  SSPanel80->SSOption81->setChecked(true);
  SSPanel80->printOptionsFrame()->setEnabled(true);
  Frame2->setEnabled(true);
  for (QRadioButton* o : SSOption83) o->setEnabled(true);
  SSOption83[0]->setChecked(true);
  SSOption80[0]->setChecked(true);
}

void Form5::printLoadSteps() {
  SSPanel80->loadSteps(Text1[0], sections::backColor(Label2));
  // Layout 1 goes with SSOption83[0], the button checked by restorePrintDesignState.
  PrintLayout = 1;
  PrintAsFractions = 0;
  // The option shown is the format printed, also when a cookbook change
  // loads the window again over a panel left at decimals.
  SSOption80[0]->setChecked(true);
  SelectedRecipesMode = 0;
}

// ---- openers ------------------------------------------------------------------

void Form5::Command7_Click() {
  // The hook is empty until connectSearchPanels has set it, so it is tested before the call.
  if (card_.hooks.closeSearchOptions) card_.hooks.closeSearchOptions();
  HideAmountList();
  HideMeasureLists();
  EnableCookbookMenus();
  // While printing, Tab must not lead into the recipe box behind the panel; a click still can.
  // printCancelSteps gives the full focus policy back.
  Combo2->line()->setFocusPolicy(Qt::ClickFocus);
  mOP_Click();
}

void Form5::mOP_Click() { SSPanel80->OpenPanel(Text1[0]); }

void Form5::printOpeningResets() {
  // SSCommand5_Click disables all four layout buttons when it shows selected recipes, so a fresh
  // opening has to enable them again.
  for (QRadioButton* o : SSOption83) o->setEnabled(true);
  selectLayoutOption(0);
  PrintLayout = 1;
  SelectedRecipesMode = 0;
  AdditionalRecipeSlots.clearAll();
  // clearAll empties the slot records; this loop also empties the boxes, which
  // RenderSelectedRecipes reads before it prints.
  for (int i = 0; i < recipe_print::AdditionalRecipeSlots::kCount; ++i) clearSlot(i);
}

void Form5::mOW_Click() {
  mO->setEnabled(false);
  SSPanel80->setRangeCaption(QLatin1String(kWorksheet));
  // Must be set before any redraw, since RedrawPrintPreview reads this panel to recognise the
  // worksheet.
  StatusBar1->setPanelText(1, QLatin1String(kWorksheet));
  // The worksheet is drawn from the font alone, so the amount format and the page layouts are shut
  // off until printCancelSteps enables them.
  Frame2->setEnabled(false);
  SSPanel80->printOptionsFrame()->setEnabled(false);
  SSPanel80->ApplyDefaultPrintFont(Text1[0], true);
  // Set after the default font is applied and before drawing, so the worksheet opens at size 12.
  // Later redraws do not pass here and keep the size then in force.
  HINFO1::PrintFontSize = 12.0;
  RenderWorksheet();
  SSPanel80->setFocus();
}

// Undoes what either opener did: the focus policy changed by Command7_Click and the frames
// disabled by mOW_Click. Enabling a frame that was never disabled does no harm, so it need not
// know which opener ran.
void Form5::printCancelSteps() {
  Combo2->line()->setFocusPolicy(Qt::StrongFocus);
  EnableCookbookMenus();
  Frame2->setEnabled(true);
  SSPanel80->printOptionsFrame()->setEnabled(true);
}

void Form5::SSCommand80_Click(int index) { SSPanel80->SSCommand80_Click(index); }

// ---- the engines --------------------------------------------------------------

void Form5::RedrawPrintPreview() {
  // The worksheet is tested first because mOW_Click leaves SelectedRecipesMode as it was; a
  // nonzero mode would otherwise win over the worksheet.
  if (StatusBar1->panelText(1) == QLatin1String(kWorksheet))
    RenderWorksheet();
  else if (SelectedRecipesMode != 0)
    RenderSelectedRecipes();
  else
    RenderRecipePage();
}

// Gathers the options from the window's fields and reads the card's texts anew on each call, so
// every redraw follows the latest choices.
void Form5::RenderRecipePage() {
  recipe_print::RecipePageOptions options;
  options.printLayout = PrintLayout;
  options.printAsFractions = PrintAsFractions;
  options.font = recipe_print::sharedPrintFont();
  options.printedOnDate = printedOnDate ? printedOnDate() : todayShortDate();
  recipe_print::RenderRecipePage(SSPanel80->VSPrinter1->surface(), recipe_print::cardTexts(card_),
                                 options, recipe_print::cardAmountRules());
}

void Form5::RenderWorksheet() {
  // Additional recipes have no place on a worksheet.
  SSPanel80->SSCommand80[4]->setEnabled(false);
  SSPanel80->Panel3D80[0]->setText(
      platform::fromCp1252(print_panel::nameDisplayText(HINFO1::PrintFontName)));
  SSPanel80->Panel3D80[1]->setText(
      platform::fromCp1252(print_panel::sizeDisplayText(HINFO1::PrintFontSize)));
  SSPanel80->ShowPanel();
  recipe_print::RenderWorksheet(SSPanel80->VSPrinter1->surface(), recipe_print::sharedPrintFont());
}

void Form5::RenderSelectedRecipes() {
  // The slots print what their boxes show.
  for (int i = 0; i < recipe_print::AdditionalRecipeSlots::kCount; ++i) {
    // Combo9_Click stores just what the user picks, while setSlotTexts changes the recipe box by
    // code and leaves recipeText alone. Reading both boxes here brings all slots up to date.
    AdditionalRecipeSlots[i].typeText = platform::toCp1252(Combo8[i]->currentText());
    AdditionalRecipeSlots[i].recipeText = platform::toCp1252(Combo9[i]->currentText());
  }
  recipe_print::SelectedRecipesOptions options;
  options.printAsFractions = PrintAsFractions;
  options.font = recipe_print::sharedPrintFont();
  const auto last = recipe_print::RenderSelectedRecipes(
      SSPanel80->VSPrinter1->surface(), AdditionalRecipeSlots.texts(), options,
      recipe_print::cardAmountRules(), recipe_print::cookbookReader(HINFO1::CurrentCookbook));
  // The engine may return no layout, and then PrintLayout keeps its value.
  if (last) PrintLayout = *last;
}
