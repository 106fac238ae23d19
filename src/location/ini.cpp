// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>

#include "calendar/text.h"
#include "location/file_io.h"

namespace vedoria {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // an editor's UTF-8 mark, not part of a name

std::atomic<IniReplaceHook> replaceHook{nullptr};

// The part of a value that a read copies: its first 79 bytes, or fewer where the cut would split
// a character of a Devanagari note written in UTF-8.
std::string_view CutValue(std::string_view value) {
  if (value.size() <= kIniValueBytes) return value;
  std::size_t cut = kIniValueBytes;
  if (IsUnicodeNote(value)) {
    while (cut > 0 && IsUtf8Continuation(value[cut])) --cut;
  }
  return value.substr(0, cut);
}

// The ending a last line without one gets when a line is added after it. A text that ends in a
// stray CR needs a CR LF: a plain LF would join that CR into the line ending and cut the value.
std::string EndingAfter(std::string_view lastText, const std::string& fileEnding) {
  return !lastText.empty() && lastText.back() == '\r' ? "\r\n" : fileEnding;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool IsWritableName(std::string_view name) {
  return !name.empty() && Trimmed(name, kBlanks).size() == name.size() && !HasLineBreak(name);
}

// Whether lines end in a carriage return alone (the style of old Mac files): a CR without an LF
// after it anywhere but in the run of CRs that ends the file, which the reader keeps in the last
// value and a write completes with its own line ending.
bool HasLinesEndingInCarriageReturnAlone(std::string_view bytes) {
  const std::size_t end = bytes.find_last_not_of('\r');
  if (end == std::string_view::npos) return false;
  for (std::size_t i = bytes.find('\r'); i < end; i = bytes.find('\r', i + 1)) {
    if (bytes[i + 1] != '\n') return true;
  }
  return false;
}

WriteOutcome Failure(std::string error) { return WriteOutcome{false, false, std::move(error)}; }

// Why this process may not replace the file, "" when it may. The rename needs only the folder's
// permission, so the file's own is asked first: the system's answer (permission bits, access
// lists, a read-only mount), and for root, whom the system lets write any file, the permission
// bits themselves, as it does for running a file: a file with no write bit at all stays as it is.
std::string ReplaceRefusal(const std::filesystem::path& file, const struct stat& status) {
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return FileErrorText("Cannot write", file, errno);
  if (::geteuid() == 0 && (status.st_mode & 0222) == 0) {
    return "Cannot write " + file.string() + ": the file is read-only (it has no write permission)";
  }
  return {};
}

// Makes a completed rename last: the folder's entry reaches the disk (best effort).
void SyncFolder(const std::filesystem::path& folder) {
  const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Why bytes are no 8-bit text file: UTF-16 (a byte-order mark FF FE or FE FF) or a NUL byte;
// "" when they are one. Windows-1252 and the bytes of the Devanagari glyph font are text.
std::string NotTextReason(std::string_view bytes) {
  for (const std::string_view mark : {std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF")}) {
    if (bytes.starts_with(mark)) {
      return std::string("the file is UTF-16 text (byte-order mark ") + (mark[0] == '\xFF' ? "FF FE" : "FE FF") +
             "), not 8-bit text";
    }
  }
  if (bytes.find('\0') != std::string_view::npos) return "the file holds a NUL byte, so it is no text file";
  return {};
}

}  // namespace

IniFile::IniFile(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t newline = bytes.find('\n', start);
    if (newline == std::string_view::npos) {
      lines_.push_back(Line{std::string(bytes.substr(start)), ""});
      break;
    }
    const bool crlf = newline > start && bytes[newline - 1] == '\r';
    const std::size_t textEnd = crlf ? newline - 1 : newline;
    lines_.push_back(Line{std::string(bytes.substr(start, textEnd - start)), crlf ? "\r\n" : "\n"});
    start = newline + 1;
  }
  Index();
}

void IniFile::Index() {
  sections_.clear();
  Section* current = nullptr;  // keys before the first section belong to none
  bool firstRun = false;       // whether this is the first run of lines under the current name
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view text = lines_[i].text;
    if (i == 0 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::string_view body = Trimmed(text, kBlanks);
    if (body.empty()) continue;
    if (body.front() == '[') {
      const std::size_t close = body.find(']');
      const std::string_view name =
          Trimmed(body.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1), kBlanks);
      const auto [entry, inserted] = sections_.try_emplace(AsciiLowerCased(name));
      current = &entry->second;  // element references survive a rehash
      firstRun = inserted;
      if (firstRun) current->end = i + 1;
      continue;
    }
    if (current == nullptr) continue;
    if (firstRun) current->end = i + 1;
    if (body.front() == ';') continue;
    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos) continue;
    current->keys.try_emplace(AsciiLowerCased(Trimmed(body.substr(0, equals), kBlanks)), i);  // the first one wins
  }
}

std::string IniFile::Read(std::string_view section, std::string_view key) const {
  const auto found = sections_.find(AsciiLowerCased(section));
  if (found == sections_.end()) return {};
  const auto entry = found->second.keys.find(AsciiLowerCased(key));
  if (entry == found->second.keys.end()) return {};
  const std::string_view text = lines_[entry->second].text;
  std::string_view value = Trimmed(text.substr(text.find('=') + 1), kBlanks);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(CutValue(value));
}

std::string IniFile::LineEnding() const {
  for (const Line& line : lines_) {
    if (!line.ending.empty()) return line.ending;
  }
  return "\n";
}

bool IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  const bool namesRead = IsWritableName(section) && section.find(']') == std::string_view::npos &&
                         IsWritableName(key) && key.find('=') == std::string_view::npos &&
                         key.front() != '[' && key.front() != ';';
  if (!namesRead || HasLineBreak(value)) return false;
  const std::string entry = std::string(key) + "=" + std::string(value);
  const auto found = sections_.find(AsciiLowerCased(section));
  if (found != sections_.end()) {
    const auto existing = found->second.keys.find(AsciiLowerCased(key));
    if (existing != found->second.keys.end()) {
      // The key keeps its spelling and indentation; only what follows it changes.
      Line& line = lines_[existing->second];
      line.text = std::string(TrimmedRight(std::string_view(line.text).substr(0, line.text.find('=')), kBlanks)) +
                  "=" + std::string(value);
      return true;
    }
    const std::size_t at = found->second.end;  // always after the section's own line
    Line& before = lines_[at - 1];
    std::string ending = before.ending;
    if (ending.empty()) before.ending = EndingAfter(before.text, LineEnding());  // `before` was the last line
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{entry, ending});
  } else {
    const std::string ending = LineEnding();
    std::string lastEnding = ending;
    if (!lines_.empty() && lines_.back().ending.empty()) {
      lines_.back().ending = EndingAfter(lines_.back().text, ending);
      lastEnding.clear();
    }
    std::string header(1, '[');
    header.append(section).push_back(']');
    lines_.push_back(Line{std::move(header), ending});
    lines_.push_back(Line{entry, lastEnding});
  }
  Index();
  return true;
}

std::string IniFile::Bytes() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.text.size() + line.ending.size();
  std::string bytes;
  bytes.reserve(size);
  for (const Line& line : lines_) {
    bytes += line.text;
    bytes += line.ending;
  }
  return bytes;
}

IniFileContent ReadIniFile(const std::filesystem::path& file) {
  const FileBytes content = ReadFileBytes(file);
  IniFileContent result{content.state, content.error, {}};
  if (content.state != FileBytes::State::Read) return result;
  if (const std::string reason = NotTextReason(content.bytes); !reason.empty()) {
    result.state = FileBytes::State::Unreadable;
    result.error = "Cannot read " + file.string() + ": " + reason;
    return result;
  }
  result.ini = IniFile(content.bytes);
  return result;
}

IniFile LoadIniFile(const std::filesystem::path& file) { return ReadIniFile(file).ini; }

WriteOutcome EditIniFile(const std::filesystem::path& file, const std::function<bool(IniFile&)>& edit,
                         std::chrono::milliseconds lockWait) {
  const std::filesystem::path target = FinalLinkTarget(file);
  if (target.empty()) return Failure(FileErrorText("Cannot write", file, ELOOP));
  const FileLock lock(std::filesystem::path(target.string() + ".lock"), lockWait);
  if (lock.busy()) return WriteOutcome{false, true, lock.error()};
  if (!lock.held()) return Failure(lock.error());

  IniFileContent old = ReadIniFile(target);
  if (old.state == FileBytes::State::Unreadable) return Failure(old.error);
  if (HasLinesEndingInCarriageReturnAlone(old.ini.Bytes())) {
    return Failure("Cannot write " + target.string() +
                   ": its lines end in a carriage return alone, and a line added to it would end otherwise");
  }
  IniFile& ini = old.ini;
  if (!edit(ini)) return {};

  std::optional<mode_t> mode;  // a replaced file keeps its permissions
  struct stat status {};
  if (old.state == FileBytes::State::Read && ::stat(target.c_str(), &status) == 0) {
    if (const std::string refusal = ReplaceRefusal(target, status); !refusal.empty()) return Failure(refusal);
    mode = status.st_mode;
  }
  const std::filesystem::path folder = target.parent_path();
  const TemporaryFile temporary =
      WriteTemporaryFile(folder, target.filename().string(), ini.Bytes(), mode);
  if (temporary.path.empty()) return Failure(temporary.error);

  int errnum = 0;
  if (const IniReplaceHook hook = replaceHook.load()) errnum = hook(temporary.path);
  if (errnum == 0 && ::rename(temporary.path.c_str(), target.c_str()) != 0) errnum = errno;
  if (errnum != 0) {
    ::unlink(temporary.path.c_str());
    return Failure(FileErrorText("Cannot replace", target, errnum));
  }
  RemoveStaleTemporaries(folder, target.filename().string());
  SyncFolder(folder);
  return {};
}

void SetIniReplaceHook(IniReplaceHook hook) { replaceHook.store(hook); }

}  // namespace vedoria
