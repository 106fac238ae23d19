// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages of the almanac's texts, and the digits they print.

#include <optional>
#include <string>
#include <string_view>

namespace vedoria {

// Marathi and Hindi in Devanagari, English with the almanac's names in IAST.
enum class Language { Marathi, Hindi, English };

// "mr", "hi", "en"; and back, nothing for another code.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

// Marathi and Hindi are written in Devanagari.
constexpr bool WritesDevanagari(Language language) { return language != Language::English; }

// The digits of times, dates and years: Marathi and Hindi almanacs print Devanagari ones (०-९);
// Latin ones on request. English always has Latin digits.
enum class Digits { Native, Latin };

// The text with its digits 0-9 written as Devanagari ०-९ where the language prints them.
std::string LocalDigits(std::string_view text, Language language, Digits digits);

}  // namespace vedoria
