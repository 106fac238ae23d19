#pragma once
// The text helpers every part shares: reading a number off the start of a text and writing one.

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

}  // namespace vedoria
