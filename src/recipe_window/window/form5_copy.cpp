// Copy of the shown recipe to the clipboard as text, in the ingredient
// layout chosen in the copy option dialog Copyfrm1.
#include "recipe_window/dialogs/copyfrm1.h"
#include "recipe_window/tools/recipe_copy.h"
#include "recipe_window/window/form5.h"
#include "shared/hinfo1.h"
#include "shared/print_panel/print_font_width.h"
#include "shared/sections/section_toolbars.h"

void Form5::mOCo1_Click() {
  toolbars().setStatusText(QStringLiteral("Copy Option"));
  HideAmountList();
  HideMeasureLists();
  HINFO1::ShowBusyPointer();
  {
    // The choice is asked before anything else, also with no recipe chosen.
    Copyfrm1 dialog(this);
    if (runCopyfrm1)
      runCopyfrm1(dialog);
    else
      dialog.exec();
  }
  // Columns line up in the print font, measured without a printer.
  recipe_tools::CopyRecipeToClipboard(card_.boxes, HINFO1::CopyOption,
                                      print_panel::PrintFontWidth(print_panel::SharedPrintFont()));
  toolbars().setStatusText(windowTitle());
}

void Form5::mOCopy_Click() { mOCo1_Click(); }
