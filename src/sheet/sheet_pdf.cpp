// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPdfWriter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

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

std::string ErrnoText(int errnum) { return std::strerror(errnum); }

// Writes all the bytes to fd; 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A name in the target's folder that no other writer uses: the target's own name, hidden, with
// this process and a count after it.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> count{0};
  std::string name(1, '.');
  name.append(target.filename().string()).append(1, '.').append(std::to_string(::getpid()));
  name.append(1, '.').append(std::to_string(count++)).append(".tmp");
  return target.parent_path() / name;
}

// Puts the bytes in place of the file in one rename, after they are all on the disk in a new file
// beside it; a write killed before the rename leaves the old file as it was, and a failed one
// removes its temporary file. An existing file's permissions pass to the new one. Nothing when
// written; otherwise why not, in the system's words.
std::optional<std::string> ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  struct stat old {};
  const bool exists = ::stat(file.c_str(), &old) == 0;
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryBeside(file);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "cannot create a file in its folder: " + ErrnoText(errno);
  int errnum = exists && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
  if (errnum == 0) errnum = WriteAll(fd, bytes);
  if (errnum == 0 && ::fsync(fd) != 0) errnum = errno;
  if (::close(fd) != 0 && errnum == 0) errnum = errno;
  if (errnum == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) errnum = errno;
  if (errnum != 0) {
    ::unlink(temporary.c_str());
    return "the PDF could not be written: " + ErrnoText(errnum);
  }
  return std::nullopt;
}

constexpr std::array<std::string_view, 3> kPaperKeys{"a4", "letter", "a3"};  // in the order of Paper

}  // namespace

std::string_view PaperKey(Paper paper) { return kPaperKeys[static_cast<std::size_t>(paper)]; }

std::optional<Paper> PaperOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kPaperKeys.size(); ++i) {
    if (kPaperKeys[i] == key) return static_cast<Paper>(i);
  }
  return std::nullopt;
}

std::optional<std::string> WriteSheetsPdf(const std::vector<MonthSheet>& sheets, const std::filesystem::path& file,
                                          const PageChoice& page, bool cover) {
  // A device, a pipe or a folder is no file to put a PDF in: a pipe without a reader would hold
  // the writer for ever, and a device would be replaced by the renamed file.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return std::string("not a regular file (a PDF is written as a new file or over an old one)");
  }
  // A link is followed to the file it names, which the new PDF replaces.
  const std::filesystem::path target = std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))
                                           ? std::filesystem::canonical(file, error)
                                           : file;
  if (target.empty()) return error.message();
  QByteArray pdf;
  {
    const GuiForCall gui;
    QBuffer output(&pdf);
    output.open(QIODevice::WriteOnly);
    QPdfWriter writer(&output);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(SheetPageLayout(page, kMarginMm));
    if (!sheets.empty()) {
      QString title = QString::fromStdString(sheets.front().header.month);
      if (sheets.size() > 1) title += QStringLiteral(" – ") + QString::fromStdString(sheets.back().header.month);
      writer.setTitle(title);
    }
    writer.setCreator(QStringLiteral("Vedoria Calendar"));
    if (!PaintSheetPages(writer, sheets, cover)) return std::string("the PDF could not be drawn");
  }
  return ReplaceFile(target, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace vedoria
