// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_pages.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include "sheet/sheet_cover.h"
#include "sheet/sheet_drawing.h"

namespace vedoria {

QPageLayout SheetPageLayout(const PageChoice& page, double marginMm) {
  const QPageSize::PageSizeId size = page.paper == Paper::A3       ? QPageSize::A3
                                     : page.paper == Paper::Letter ? QPageSize::Letter
                                                                   : QPageSize::A4;
  return QPageLayout(QPageSize(size), page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
}

bool PaintSheetPages(QPagedPaintDevice& device, const std::vector<MonthSheet>& sheets, bool cover) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF area(0, 0, device.width(), device.height());  // the printable area, in device dots
  if (cover) DrawCover(painter, LayOutCover(sheets, area, device));
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if ((i > 0 || cover) && !device.newPage()) return false;
    DrawSheet(painter, LayOutSheet(sheets[i], area, device));
  }
  return painter.end();
}

}  // namespace vedoria
