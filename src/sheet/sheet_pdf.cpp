// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_pdf.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <memory>

#include "calendar/calendar.h"
#include "sheet/sheet_pages.h"

namespace vedoria {
namespace {

// Dots per inch of the PDF's coordinates: fine enough that every text size and line is exact.
constexpr int kPdfResolution = 1200;

// The page margin, millimetres.
constexpr double kMarginMm = 8;

// Qt's debug lines and warnings (a missing runtime folder, say) are not the terminal program's to
// show; critical and fatal messages still go to standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, message);
}

// A QGuiApplication for as long as this object lives, when the program has none: the fonts and the
// PDF writer need one. It runs on the offscreen platform unless QT_QPA_PLATFORM names another.
class GuiForCall {
 public:
  GuiForCall() {
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler_ = qInstallMessageHandler(QuietMessages);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  ~GuiForCall() {
    if (app_ == nullptr) return;
    app_.reset();
    qInstallMessageHandler(previousHandler_);
  }
  GuiForCall(const GuiForCall&) = delete;
  GuiForCall& operator=(const GuiForCall&) = delete;

 private:
  QtMessageHandler previousHandler_ = nullptr;
  int argc_ = 1;  // QGuiApplication keeps references to these two for its whole life
  char name_[8] = "vedoria";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

QPageLayout PageLayoutOf(const PageChoice& page) {
  return QPageLayout(QPageSize(page.paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                     page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

}  // namespace

std::optional<std::string> WriteSheetsPdf(const std::vector<MonthSheet>& sheets, const std::filesystem::path& file,
                                          const PageChoice& page) {
  const GuiForCall gui;
  const QString name = QString::fromStdString(file.string());
  QFile output(name);
  if (!output.open(QIODevice::WriteOnly)) return output.errorString().toStdString();
  QPdfWriter writer(&output);
  writer.setResolution(kPdfResolution);
  writer.setPageLayout(PageLayoutOf(page));
  if (!sheets.empty()) {
    QString title = QString::fromStdString(sheets.front().header.month);
    if (sheets.size() > 1) title += QStringLiteral(" – ") + QString::fromStdString(sheets.back().header.month);
    writer.setTitle(title);
  }
  writer.setCreator(QStringLiteral("Vedoria Calendar"));
  if (!PaintSheetPages(writer, sheets)) return std::string("the PDF could not be drawn");
  output.close();
  if (output.error() != QFileDevice::NoError) return output.errorString().toStdString();
  return std::nullopt;
}

}  // namespace vedoria
