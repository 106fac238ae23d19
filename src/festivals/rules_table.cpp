// SPDX-License-Identifier: GPL-3.0-or-later
// vedoria-rules-table RULES NAMES OUTPUT: reads the festival rules and their names (the texts of
// data/festivals.txt and data/festival-names.txt) as the program reads them, and writes them to
// OUTPUT as a C++ table with ShippedFestivalRules(), which builds the rows from it. The build runs
// it, so that the program does not read the texts at every start (they took longer to read than a
// day's almanac to reckon), and a text that is no table of rules stops the build with its line.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "festivals/rules.h"

namespace {

using vedoria::FestivalRule;

// The pieces of a list in one text: kPiece between the pieces, kGroup between groups of them.
constexpr char kPiece = '\x1f', kGroup = '\x1e';

std::string Literal(const std::string& text) {
  std::string literal = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      literal += octal;
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

std::string Joined(const std::vector<std::string>& pieces, char separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) text += (i == 0 ? "" : std::string(1, separator)) + pieces[i];
  return text;
}

std::string MembersText(const std::vector<std::vector<std::string>>& members) {
  std::vector<std::string> days;
  for (const std::vector<std::string>& day : members) days.push_back(Joined(day, kPiece));
  return Joined(days, kGroup);
}

std::string Row(const FestivalRule& r) {
  std::ostringstream row;
  row << "    {" << Literal(r.key) << ", " << Literal(r.devanagari) << ", " << Literal(r.latin) << ", "
      << Literal(r.hindi) << ", " << Literal(Joined(r.aliases, kPiece)) << ", " << Literal(r.note) << ", "
      << Literal(r.noteMarathi) << ", " << Literal(r.noteHindi) << ", " << static_cast<int>(r.kind) << ", "
      << static_cast<int>(r.months) << ", " << r.month << ", " << r.tithi << ", " << r.lastTithi << ", " << r.rashi
      << ", " << r.nakshatra << ", " << r.weekday << ", " << static_cast<int>(r.calendar) << ", " << r.solarDay << ", "
      << Literal(r.anchor) << ", " << r.days << ", " << Literal(MembersText(r.members)) << ", "
      << static_cast<int>(r.time) << ", " << static_cast<int>(r.tie) << ", " << r.regions << ", "
      << static_cast<int>(r.category) << ", " << r.line << "},\n";
  return row.str();
}

std::string TextOf(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: vedoria-rules-table RULES NAMES OUTPUT\n";
    return 2;
  }
  std::vector<FestivalRule> rules;
  try {
    rules = vedoria::ParseFestivalRules(TextOf(argv[1]));
    vedoria::AddFestivalNames(rules, TextOf(argv[2]));
  } catch (const std::exception& error) {
    std::cerr << argv[1] << " / " << argv[2] << ": " << error.what() << "\n";
    return 1;
  }
  std::ostringstream out;
  out << "// Written by vedoria-rules-table from " << argv[1] << " and " << argv[2] << ".\n"
      << "#include <iterator>\n#include <string>\n#include <string_view>\n#include <vector>\n\n"
      << "#include \"festivals/rules.h\"\n\nnamespace vedoria {\nnamespace {\n\n"
      << "// A row of the rules as constant data; a list is one text, its pieces separated by \\x1f and its\n"
      << "// groups by \\x1e.\n"
      << "struct Row {\n"
      << "  const char *key, *devanagari, *latin, *hindi, *aliases, *note, *noteMarathi, *noteHindi;\n"
      << "  int kind, months, month, tithi, lastTithi, rashi, nakshatra, weekday, calendar, solarDay;\n"
      << "  const char* anchor;\n  int days;\n  const char* members;\n"
      << "  int time, tie;\n  unsigned regions;\n  int category, line;\n};\n\n"
      << "constexpr Row kRows[] = {\n";
  for (const FestivalRule& rule : rules) out << Row(rule);
  out << "};\n\n"
      << "std::vector<std::string> Pieces(std::string_view text, char separator) {\n"
      << "  std::vector<std::string> pieces;\n"
      << "  if (text.empty()) return pieces;\n"
      << "  for (std::size_t start = 0;;) {\n"
      << "    const std::size_t end = text.find(separator, start);\n"
      << "    pieces.emplace_back(text.substr(start, end - start));\n"
      << "    if (end == std::string_view::npos) return pieces;\n"
      << "    start = end + 1;\n"
      << "  }\n}\n\n"
      << "FestivalRule RuleOf(const Row& row) {\n"
      << "  FestivalRule rule;\n"
      << "  rule.key = row.key;\n  rule.devanagari = row.devanagari;\n  rule.latin = row.latin;\n  rule.hindi = row.hindi;\n"
      << "  rule.aliases = Pieces(row.aliases, '\\x1f');\n  rule.note = row.note;\n"
      << "  rule.noteMarathi = row.noteMarathi;\n  rule.noteHindi = row.noteHindi;\n"
      << "  rule.kind = static_cast<RuleKind>(row.kind);\n  rule.months = static_cast<MonthMatch>(row.months);\n"
      << "  rule.month = row.month;\n  rule.tithi = row.tithi;\n  rule.lastTithi = row.lastTithi;\n"
      << "  rule.rashi = row.rashi;\n  rule.nakshatra = row.nakshatra;\n  rule.weekday = row.weekday;\n"
      << "  rule.calendar = static_cast<SolarCalendar>(row.calendar);\n  rule.solarDay = row.solarDay;\n"
      << "  rule.anchor = row.anchor;\n  rule.days = row.days;\n"
      << "  for (const std::string& day : Pieces(row.members, '\\x1e')) rule.members.push_back(Pieces(day, '\\x1f'));\n"
      << "  rule.time = static_cast<DecidingTime>(row.time);\n  rule.tie = static_cast<TieRule>(row.tie);\n"
      << "  rule.regions = static_cast<RegionSet>(row.regions);\n"
      << "  rule.category = static_cast<FestivalCategory>(row.category);\n  rule.line = row.line;\n"
      << "  return rule;\n}\n\n"
      << "}  // namespace\n\n"
      << "const std::vector<FestivalRule>& ShippedFestivalRules() {\n"
      << "  static const std::vector<FestivalRule> rules = [] {\n"
      << "    std::vector<FestivalRule> rows;\n"
      << "    rows.reserve(std::size(kRows));\n"
      << "    for (const Row& row : kRows) rows.push_back(RuleOf(row));\n"
      << "    return rows;\n"
      << "  }();\n"
      << "  return rules;\n}\n\n"
      << "}  // namespace vedoria\n";
  std::ofstream file(argv[3], std::ios::binary);
  file << out.str();
  file.close();
  if (!file) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
