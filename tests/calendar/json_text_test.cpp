// SPDX-License-Identifier: GPL-3.0-or-later
// JSON written piece by piece equals nlohmann's dump of the same document, byte for byte.
#include "calendar/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vedoria {
namespace {

using json = nlohmann::ordered_json;

std::string Dump(const json& document) { return document.dump(-1, ' ', false, json::error_handler_t::replace); }

// Texts that take every path of the writer: escapes, the character JSON keeps as it is, UTF-8
// of two to four bytes at the edges of what is allowed, and bytes that are no UTF-8 (an overlong
// form, a surrogate, beyond U+10FFFF, a cut sequence, a lone continuation byte).
TEST(JsonTextTest, StringsAsNlohmannWritesThem) {
  const std::vector<std::string> texts = {
      "", "plain", "quote \" and backslash \\", std::string("nul \0 here", 11), "\b\f\n\r\t\x01\x1f\x7f",
      "é ₹ 𝄞 पौर्णिमा", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
      "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
      "cut \xE0\xA4", "\x80 lone", "a\xFFz", "\xE0\xA4\x95\xE0\xA4",
  };
  for (const std::string& text : texts) {
    std::string written;
    AppendJsonString(written, text);
    EXPECT_EQ(written, Dump(json(text))) << json(text).dump(-1, ' ', true, json::error_handler_t::replace);
  }
  for (const double value : {0.0, -0.0, 14.0, 2453749.5, 0.1, 1e-7, 1e300, -123456789012345678.0}) {
    std::string written;
    AppendJsonNumber(written, value);
    EXPECT_EQ(written, Dump(json(value))) << value;
  }
}

// Objects and arrays nested, empty and at the start of a text already written: the commas fall
// between members only.
TEST(JsonTextTest, WriterPutsCommasBetweenMembersOnly) {
  std::string written = "row ";
  JsonWriter writer(written);
  writer.Open('{');
  writer.Key("a").Integer(1);
  writer.Key("b").Open('[').Close(']');
  writer.Key("c").Open('{').Close('}');
  writer.Key("d").Open('[');
  writer.Open('{').Key("x").Null().Key("y").Bool(true).Close('}');
  writer.Open('{').Key("x").Bool(false).Close('}');
  writer.String("t:").Number(0.5).Open('[').Integer(-3).Close(']');
  writer.Close(']');
  writer.Key("e").String("{[");
  writer.Close('}');
  const json expected = {{"a", 1},
                         {"b", json::array()},
                         {"c", json::object()},
                         {"d", {{{"x", nullptr}, {"y", true}}, {{"x", false}}, "t:", 0.5, {-3}}},
                         {"e", "{["}};
  EXPECT_EQ(written, "row " + Dump(expected));
}

}  // namespace
}  // namespace vedoria
