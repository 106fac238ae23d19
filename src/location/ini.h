// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An INI file with the semantics of the Windows private-profile functions, parsed once into its
// lines. Section and key names match without regard to ASCII case; blanks (spaces and tabs) around
// names and values are trimmed; a value of two or more bytes with a double quote at both ends loses
// them; a read keeps at most 79 bytes of a value; the first matching key in the file wins, also
// across a repeated section; lines starting with ";" are comments; a line without "=" is no key.
// Bytes go in and out unconverted, and a write keeps every other byte of the file as it was.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "location/file_io.h"

namespace vedoria {

inline constexpr std::size_t kIniValueBytes = 79;  // a value is read into a buffer of 80

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string_view bytes);

  // The value of the first key named `key` in a section named `section`, as a private-profile read
  // copies it; "" when there is none. A value that is valid UTF-8 holding a Devanagari code point
  // (U+0900..U+097F) is cut before a character that the 79-byte cut would split.
  std::string Read(std::string_view section, std::string_view key) const;

  // Replaces the value of the key that Read finds, else adds the key after the last non-blank
  // line of the first section of that name, else adds the section and the key at the end. New
  // lines take the line ending of the file; a file without a final line ending keeps having none. Refuses (false,
  // nothing changed) what would break the file's lines: a line break in a name or the value, and
  // names that would not read back: empty, blanks at either end, "]" in the section, "=" in the
  // key or a key starting with "[" or ";".
  bool Write(std::string_view section, std::string_view key, std::string_view value);

  // The file as it stands, byte for byte.
  std::string Bytes() const;

 private:
  struct Line {
    std::string text;    // without its line ending
    std::string ending;  // "\n", "\r\n", or "" for a last line without one
  };
  struct Section {
    std::size_t end = 0;  // the line after the last non-blank line of the section's first run
    std::unordered_map<std::string, std::size_t> keys;  // folded key -> its first line
  };

  void Index();
  std::string LineEnding() const;

  std::vector<Line> lines_;
  std::unordered_map<std::string, Section> sections_;  // by folded name
};

struct IniFileContent {
  // Unreadable also for bytes that are no 8-bit text.
  FileBytes::State state = FileBytes::State::Missing;
  std::string error;  // the reason, when Unreadable
  IniFile ini;        // empty unless Read
};

// The file's content, or why there is none.
IniFileContent ReadIniFile(const std::filesystem::path& file);

// The file's content; a missing or unreadable file (a directory, a dangling link, no text) reads
// as empty.
IniFile LoadIniFile(const std::filesystem::path& file);

// A read-modify-write of the file under an exclusive lock on "<file>.lock" beside it: loads the
// file, lets `edit` change it, and when `edit` returns true writes the result to a temporary file
// in the same folder that then replaces the file in one rename. A symbolic link is followed to
// the file it names, which is replaced in its own folder; the link stays. A file that exists but
// cannot be read is not replaced, nor one that this process may not write (read-only), nor one
// whose lines end in a carriage return alone (a line added to it would end in another style).
// Every failure is reported with its reason, the old file intact. A successful write removes the
// temporary files that writers killed before their rename left in the folder. The lock is waited
// for at most lockWait; a longer hold is a busy outcome.
WriteOutcome EditIniFile(const std::filesystem::path& file, const std::function<bool(IniFile&)>& edit,
                         std::chrono::milliseconds lockWait = kLockWait);

// Test seam: called once the temporary file is complete and closed, just before the rename; an
// errno value other than 0 makes the write fail there. nullptr (the default) does nothing.
using IniReplaceHook = int (*)(const std::filesystem::path& temporary);
void SetIniReplaceHook(IniReplaceHook hook);

}  // namespace vedoria
