#include "calendar/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace vedoria {
namespace {

TEST(LeadingNumberTest, ReadsTheNumberAtTheStart) {
  const struct { const char* text; double value; } cases[] = {
      {"2006", 2006}, {" 2006x", 2006}, {"20 06", 2006}, {"-3.5", -3.5}, {"+05.50", 5.5},
      {"- 12", -12},  {"abc", 0},        {"", 0},         {" ", 0},       {"1.2.3", 1.2},
      {"1e9", 1},     {".5", 0.5},       {"-", 0},        {"12-3", 12},   {"\t12", 0},
      {"5:30", 5},    {"2006.5", 2006.5}, {"NaN", 0},     {"--1", 0},     {"0x1A", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumberTest, HugeAndTinyNumbers) {
  EXPECT_TRUE(std::isinf(LeadingNumber(std::string(400, '9'))));
  EXPECT_LT(LeadingNumber("-" + std::string(400, '9')), 0);
  EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0);
  EXPECT_TRUE(std::signbit(LeadingNumber("-0")));
}

TEST(LeadingNumberTest, IgnoresTheLocale) {
  // A desktop session may run with a decimal comma; the texts of this program never do.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE locale";
  EXPECT_EQ(LeadingNumber("5.5"), 5.5);
  EXPECT_EQ(DecimalText(5.5), "5.5");
  std::setlocale(LC_NUMERIC, "C");
}

TEST(DecimalTextTest, ShortestFormWithFifteenDigits) {
  const struct { double value; const char* text; } cases[] = {
      {2006, "2006"},  {-3.5, "-3.5"}, {0, "0"},    {-0.0, "0"},  {318, "318"},
      {74.5, "74.5"},  {0.1, "0.1"},   {1.0 / 3, "0.333333333333333"},
      {2451545.31, "2451545.31"},      {1e15, "1E+15"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace vedoria
