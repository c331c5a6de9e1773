// Copy: the list onto the clipboard as text, and the Edit menu that offers it.
#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>

#include "platform/codec.h"
#include "platform/desktop.h"
#include "platform/grid/grid.h"
#include "platform/units.h"
#include "shared/dates.h"
#include "shared/hinfo1.h"
#include "shopping_list/list/list_copy.h"
#include "shopping_list/window/shoplist.h"

namespace {
// The size is passed because a string_view need not end in a null. Bytes are read as Latin-1, so
// list text goes through fromCp1252 instead.
QString qs(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

bool Shoplist::firstRowHoldsItem() {
  Grid1->setRow(1);
  Grid1->setCol(0);
  return !Grid1->text().empty();
}

void Shoplist::mE_Click() {
  HideCalendar();
  // Row 1 alone decides: with its item empty, Copy is disabled even if a later row holds one.
  mECopy->setEnabled(firstRowHoldsItem());
}

void Shoplist::mECopy_Click() {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int r = 1; r < Grid1->rows(); ++r) {
    Grid1->setRow(r);
    Grid1->setCol(0);
    // A row without an item is dropped even when it has an amount: Milk/2, empty/3, Eggs/12 gives
    // two pairs.
    if (Grid1->text().empty()) continue;
    rows.emplace_back(Grid1->textMatrix(r, 0), Grid1->textMatrix(r, 1));
  }
  const QString date = tripDateLine();
  const QFontMetrics metrics(font());
  const std::string text =
      shopping_list::ListClipboardText(platform::toCp1252(date), rows, [&](std::string_view s) {
        // Measures a string in twips in the window's font. It borrows the local metrics, so it
        // must not be kept beyond this call.
        return platform::pixelsToTwips(metrics.horizontalAdvance(platform::fromCp1252(s)));
      });
  platform::Desktop& desk = platform::desktop();
  const QString wanted = platform::fromCp1252(text);
  desk.setClipboardText(wanted);
  // Confirmed only when the clipboard really took it (another program may hold it).
  const bool copied = desk.clipboardText() == platform::withNewLines(wanted);
  desk.msgBox(qs(copied ? shopping_list::kCopiedMessage : shopping_list::kNotCopiedMessage),
              platform::mb::OKOnly + (copied ? platform::mb::Information : platform::mb::Exclamation),
              qs(shopping_list::kCopyTitle));
}
