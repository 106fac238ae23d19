#include "calendar/text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vedoria {

// Both helpers use <charconv>: the number texts of this program never follow the C locale,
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

}  // namespace vedoria
