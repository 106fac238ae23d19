// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vedoria {

// The number helpers use <charconv>: the number texts of this program never follow the C locale,
// which a desktop session may set to one that writes a decimal comma.

double LeadingNumber(std::string_view text) {
  std::string number;  // digits and point as read, blanks left out
  bool negative = false;
  bool digits = false;
  bool point = false;
  bool signRead = false;
  for (const char c : text) {
    if (c == ' ') continue;
    if ((c == '+' || c == '-') && !signRead && number.empty()) {
      negative = c == '-';
      signRead = true;
    } else if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large for a double when a non-zero digit stands before the point, else too small.
    const std::size_t whole = number.find('.');
    const bool large = number.substr(0, whole).find_first_not_of('0') != std::string::npos;
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

std::string DecimalText(double value) {
  if (value == 0) return "0";  // also for -0
  char text[40];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  std::string result(text, end);
  for (char& c : result) {
    if (c == 'e') c = 'E';
  }
  return result;
}

void AppendZeroPadded(std::string& text, long long value, int width) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  const char* first = digits;
  if (value < 0) text.push_back(*first++);
  const std::ptrdiff_t zeros = width - (end.ptr - digits);
  if (zeros > 0) text.append(static_cast<std::size_t>(zeros), '0');
  text.append(first, static_cast<std::size_t>(end.ptr - first));
}

std::string ZeroPadded(long long value, int width) {
  std::string text;
  AppendZeroPadded(text, value, width);
  return text;
}

std::string PaddedLeft(std::string_view text, std::size_t width, char fill) {
  std::string padded(text.size() < width ? width - text.size() : 0, fill);
  return padded.append(text);
}

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
  // Compared character by character: the library's search calls memchr for each one, which made
  // this the most of the time the festival rules take to read.
  const auto blank = [&](char c) { return std::ranges::find(blanks, c) != blanks.end(); };
  std::size_t first = 0, end = text.size();
  while (first < end && blank(text[first])) ++first;
  while (end > first && blank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

std::string_view TrimmedRight(std::string_view text, std::string_view blanks) {
  const std::size_t last = text.find_last_not_of(blanks);
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string AsciiLowerCased(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = AsciiLowerCase(c);
  return folded;
}

bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view piece) {
  if (piece.empty()) return true;
  const auto sameLetter = [](char a, char b) { return AsciiLowerCase(a) == AsciiLowerCase(b); };
  return std::search(text.begin(), text.end(), piece.begin(), piece.end(), sameLetter) != text.end();
}

std::size_t Utf8CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char c) { return !IsUtf8Continuation(c); }));
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (!DecodeUtf8(bytes, pos)) return false;
  }
  return true;
}

bool IsUnicodeNote(std::string_view bytes) {
  bool devanagari = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::optional<char32_t> cp = DecodeUtf8(bytes, pos);
    if (!cp) return false;
    if (*cp >= 0x0900 && *cp <= 0x097F) devanagari = true;
  }
  return devanagari;
}

std::string ShownValue(std::string_view text, std::size_t most) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < text.size(); ++characters) {
    if (characters == most) return shown + "…";
    const std::size_t start = pos;
    const std::optional<char32_t> cp = DecodeUtf8(text, pos);
    if (!cp) pos = start + 1;
    if (cp && *cp == '\n') {
      shown += "\\n";
    } else if (cp && *cp == '\t') {
      shown += "\\t";
    } else if (!cp || *cp < 0x20 || *cp == 0x7F || (*cp >= 0x80 && *cp < 0xA0)) {
      // A byte that is no character of UTF-8, or a control character: its bytes in hexadecimal.
      constexpr char kHex[] = "0123456789ABCDEF";
      for (std::size_t i = start; i < pos; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        shown += "\\x";
        shown += kHex[b >> 4];
        shown += kHex[b & 15];
      }
    } else {
      shown.append(text.substr(start, pos - start));
    }
  }
  return shown;
}

}  // namespace vedoria
