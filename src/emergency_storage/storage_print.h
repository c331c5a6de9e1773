#pragma once
// The storage table as a printed document: the window's caption as title,
// an "As of" date line, column heads on three lines and the table in five
// or eight columns, with an optional frame, column separators and rules
// under the head and between the categories. Drawn on the print control
// from a snapshot of the grid and the settings it is given.
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

#include "emergency_storage/storage_table.h"
#include "shared/print_font.h"

namespace platform {
class PrintSurface;
}

namespace storage {

// Rows 0-61 by columns 0-8: rows 1-60 and columns 1-8 hold the grid's rows
// 1-60 and columns 0-7, trailing blanks removed; the rest stays empty.
using PrintSnapshot = std::array<std::array<std::string, kColumns + 1>, kRows + 2>;

struct StoragePrintSettings {
  int range = 4;          // 1-4: on-hand rows only (1, 2) or all; 5 columns (1, 3) or 8
  bool asOfDate = true;   // the date line printed (else left empty)
  bool gridLines = true;  // frame, separators and rules
  // The shared print font; its colour, as shown, for text and lines.
  print_font::PrintFontValues font{"Times New Roman", 14};
  QString caption;    // the window's caption
  QDate today;
};

// The four ranges and whether a range prints only rows with an amount on hand.
inline bool printsEightColumns(int range) { return range == 2 || range == 4; }
inline bool printsOnHandRowsOnly(int range) { return range == 1 || range == 2; }

void RenderStoragePrint(platform::PrintSurface& s, const PrintSnapshot& snapshot,
                        const StoragePrintSettings& settings);

}  // namespace storage
