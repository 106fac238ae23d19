// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Month sheets on paged devices: a printer, a PDF writer. One sheet a page, each filling the page's
// printable area.

#include <QPageLayout>

#include <vector>

#include "sheet/month_sheet.h"
#include "sheet/sheet_pdf.h"

class QPagedPaintDevice;

namespace vedoria {

// The page of the paper and orientation chosen, with the same margin (millimetres) on every side.
QPageLayout SheetPageLayout(const PageChoice& page, double marginMm);

// Paints the sheets on the device, starting a new page before each but the first, after the year
// at a glance of the sheets' months where `cover` asks for it. False when the device cannot be
// painted on (a printer that failed to start, a file that cannot be written).
bool PaintSheetPages(QPagedPaintDevice& device, const std::vector<MonthSheet>& sheets, bool cover = false);

}  // namespace vedoria
