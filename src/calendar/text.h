// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text toolkit every part shares: numbers read off the start of a text and written as
// decimals or zero-padded, padding and trimming, the ASCII case fold, and UTF-8 walked, validated
// and written. Texts are bytes; nothing here follows the C locale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vedoria {

// The number at the start of a text. Blanks (the space character only) are skipped, also between
// digits; an optional sign, digits and at most one decimal point are read; reading stops at the
// first character that cannot continue the number. No number gives 0. The value is the double
// nearest to the decimal text read (400 nines read as infinity).
double LeadingNumber(std::string_view text);

// The decimal text of a number: the shortest form with at most 15 significant digits, no leading
// blank, no trailing zeros, no decimal point for whole numbers, a minus sign for negative numbers.
std::string DecimalText(double value);

// A whole number as "%0*lld" writes it: at least `width` characters, the sign among them, zeros
// between the sign and the digits (ZeroPadded(7, 2) is "07", ZeroPadded(-5, 3) is "-05").
std::string ZeroPadded(long long value, int width);
void AppendZeroPadded(std::string& text, long long value, int width);

// The text with `fill` put in front up to `width` bytes; a longer text as it is.
std::string PaddedLeft(std::string_view text, std::size_t width, char fill);

// The text without the blanks at either end (or at its end); those inside stay.
std::string_view Trimmed(std::string_view text, std::string_view blanks = " ");
std::string_view TrimmedRight(std::string_view text, std::string_view blanks = " ");

// ASCII letters in lower case, every other byte as it is.
constexpr char AsciiLowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string AsciiLowerCased(std::string_view text);

// True when `piece` stands somewhere in `text`, ASCII letters compared without case; an empty
// piece stands in every text.
bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view piece);

// A byte that continues a UTF-8 character (10xxxxxx) rather than starting one.
constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The characters of well-formed UTF-8: the bytes that start one.
std::size_t Utf8CharacterCount(std::string_view utf8);

// The code point that starts at bytes[pos], advancing pos past it; nothing for anything that is
// not the shortest form of a scalar value (overlong, surrogate, beyond U+10FFFF, cut short).
// Inline: the walkers of long texts call it for every character.
inline std::optional<char32_t> DecodeUtf8(std::string_view bytes, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(bytes[pos]);
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t smallest = 0;  // the least code point that needs this many bytes
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;  // a continuation byte, C0/C1 (always overlong) or F5..FF
  }
  if (bytes.size() - pos < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const char next = bytes[pos + i];
    if (!IsUtf8Continuation(next)) return std::nullopt;
    cp = (cp << 6) | (static_cast<unsigned char>(next) & 0x3F);
  }
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += length;
  return cp;
}

// Appends the UTF-8 bytes of a code point.
inline void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// A note written in Unicode: valid UTF-8 with at least one code point of U+0900..U+097F.
bool IsUnicodeNote(std::string_view bytes);

// A value the user gave, as a refusal shows it: on one line, each control character and each byte
// that is not UTF-8 written as an escape (\n, \t, \x1B), and cut after kShownCharacters characters
// with "…" after it, so that a refusal stays one readable line whatever was typed.
inline constexpr std::size_t kShownCharacters = 60;
std::string ShownValue(std::string_view text, std::size_t characters = kShownCharacters);

}  // namespace vedoria
