// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "calendar/text.h"

namespace vedoria {
namespace {

// The escape of an ASCII character that JSON does not take as it is; nothing for the others.
std::string_view Escape(char c) {
  static constexpr std::array<std::string_view, 32> kControls = {
      "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
      "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
      "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
      "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f",
  };
  if (c == '"') return "\\\"";
  if (c == '\\') return "\\\\";
  if (static_cast<unsigned char>(c) < 0x20) return kControls[static_cast<unsigned char>(c)];
  return {};
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t kept = 0;  // the bytes before it are written
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) {
      // nlohmann's decoder takes what DecodeUtf8 takes: no overlong form, no surrogate, nothing
      // beyond U+10FFFF.
      if (!DecodeUtf8(text, i)) {
        // A text that is no UTF-8 is rare: nlohmann's own replacement decides its bytes.
        out.resize(start);
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
      }
      continue;
    }
    if (const std::string_view escape = Escape(text[i]); !escape.empty()) {
      out.append(text.substr(kept, i - kept));
      out += escape;
      kept = i + 1;
    }
    ++i;
  }
  out.append(text.substr(kept));
  out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // nlohmann's own shortest form (Grisu2), which its serializer writes for every finite double.
  std::array<char, 64> digits{};
  const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void AppendJsonInteger(std::string& out, long long value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out.append(digits.data(), end);
}

}  // namespace vedoria
