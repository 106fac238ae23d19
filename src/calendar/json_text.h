// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON texts written straight into a string, byte for byte as nlohmann's dump() without indent
// writes them: no blanks, UTF-8 kept as it is, the escapes it uses, a text that is no UTF-8
// replaced as it replaces it. The batch's answers and the almanac's days are written with them at
// the cost of the day reckoned rather than of a document built and walked.

#include <string>
#include <string_view>

namespace vedoria {

// "text" with its quotes.
void AppendJsonString(std::string& out, std::string_view text);

// A double as nlohmann writes one: the shortest text that reads back, "14.0" for a whole number,
// null for one that is not finite.
void AppendJsonNumber(std::string& out, double value);

// A whole number.
void AppendJsonInteger(std::string& out, long long value);

// One JSON value appended to a string piece by piece, with the commas between the members of
// its objects and arrays: Open('{'), Key("date").String("2026-09-14"), ..., Close('}').
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}
  // '{' or '['; Close with the matching bracket.
  JsonWriter& Open(char bracket) {
    Separate();
    out_ += bracket;
    ++depth_;
    return *this;
  }
  JsonWriter& Close(char bracket) {
    out_ += bracket;
    --depth_;
    return *this;
  }
  // The name of the next member of an object: plain ASCII that needs no escape.
  JsonWriter& Key(std::string_view key) {
    Separate();
    out_ += '"';
    out_.append(key);
    out_ += "\":";
    return *this;
  }
  JsonWriter& String(std::string_view text) {
    Separate();
    AppendJsonString(out_, text);
    return *this;
  }
  JsonWriter& Number(double value) {
    Separate();
    AppendJsonNumber(out_, value);
    return *this;
  }
  JsonWriter& Integer(long long value) {
    Separate();
    AppendJsonInteger(out_, value);
    return *this;
  }
  JsonWriter& Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    return *this;
  }
  JsonWriter& Null() {
    Separate();
    out_ += "null";
    return *this;
  }

 private:
  // A comma before every member but the first of its object or array; none after a key.
  void Separate() {
    if (depth_ > 0 && out_.back() != '{' && out_.back() != '[' && out_.back() != ':') out_ += ',';
  }

  std::string& out_;
  int depth_ = 0;
};

}  // namespace vedoria
