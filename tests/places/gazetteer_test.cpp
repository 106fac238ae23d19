// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer against the GeoNames data that Debian's libgeonames carries (geonames.org, cities
// of 15,000 people and more).
#include "places/gazetteer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace vedoria {
namespace {

std::vector<std::string> Titles(const std::vector<GazetteerPlace>& places) {
  std::vector<std::string> titles;
  for (const GazetteerPlace& place : places) titles.push_back(PlaceTitle(place));
  return titles;
}

TEST(SearchFoldedTest, DropsCaseAndDiacritics) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Tromsø", "tromso"},       {"TROMSO", "tromso"},     {"São Paulo", "sao paulo"},
      {"Pūnch", "punch"},         {"Łódź", "lodz"},         {"Ærøskøbing", "aeroskobing"},
      {"Straße", "strasse"},      {"İstanbul", "istanbul"}, {"पुणे", "पुणे"},
  };
  for (const auto& c : cases) EXPECT_EQ(SearchFolded(c.text), c.folded) << c.text;
}

TEST(GazetteerTest, FindsByPrefixIgnoringCaseAndDiacritics) {
  for (const char* query : {"tromso", "TROMSØ", "Troms", "tromsø"}) {
    const std::vector<GazetteerPlace> found = FindPlaces(query, 5);
    ASSERT_FALSE(found.empty()) << query;
    EXPECT_EQ(found.front().name, "Tromsø") << query;
    EXPECT_EQ(found.front().country, "Norway");
    EXPECT_EQ(found.front().zone, "Europe/Oslo");
  }
}

TEST(GazetteerTest, MostPopulousFirstAndNameBeginningBeforeALaterWord) {
  // Pune (3.1 million) before Puning, though the library lists other places first for "p".
  const std::vector<GazetteerPlace> pun = FindPlaces("Pun", 10);
  ASSERT_GE(pun.size(), 3u);
  EXPECT_EQ(PlaceTitle(pun[0]), "Pune, Maharashtra, India");
  for (std::size_t i = 1; i < pun.size(); ++i) EXPECT_GE(pun[i - 1].population, pun[i].population);
  // "york": the Yorks first, then New York although it is the largest.
  const std::vector<std::string> york = Titles(FindPlaces("york", 10));
  ASSERT_GE(york.size(), 2u);
  EXPECT_EQ(york[0], "York, England, United Kingdom");
  EXPECT_NE(std::find(york.begin(), york.end(), "New York, New York, United States of America"), york.end());
  EXPECT_EQ(FindPlaces("Pu", 3).size(), 3u);  // the limit
}

TEST(GazetteerTest, CarriesStateCountryCoordinatesPopulationAndZone) {
  const std::vector<GazetteerPlace> found = FindPlaces("Edison", 1);
  ASSERT_EQ(found.size(), 1u);
  const GazetteerPlace& edison = found.front();
  EXPECT_EQ(edison.state, "New Jersey");
  EXPECT_EQ(edison.countryCode, "US");
  EXPECT_EQ(edison.zone, "America/New_York");
  EXPECT_NEAR(edison.latitude, 40.5187, 1e-3);
  EXPECT_NEAR(edison.longitude, -74.4121, 1e-3);
  EXPECT_GT(edison.population, 15000u);
}

TEST(GazetteerTest, NothingForNoMatchOrNoLetter) {
  for (const char* query : {"xyzzyq", "", "  ", "--", "%"}) EXPECT_TRUE(FindPlaces(query, 10).empty()) << query;
}

TEST(GazetteerTest, OffersTheClosestNamesWhenNothingMatches) {
  const std::vector<std::string> kathmandu = ClosestPlaceTitles("Kathmandoo", 3);
  ASSERT_FALSE(kathmandu.empty());
  EXPECT_EQ(kathmandu.front(), "Kathmandu, Bagmati Province, Nepal");
  const std::vector<std::string> edison = ClosestPlaceTitles("Edisson", 3);
  ASSERT_FALSE(edison.empty());
  EXPECT_EQ(edison.front(), "Edison, New Jersey, United States of America");
  EXPECT_TRUE(ClosestPlaceTitles("qqqqqqqqqq", 3).empty());  // nothing near enough
  EXPECT_TRUE(ClosestPlaceTitles("", 3).empty());
}

}  // namespace
}  // namespace vedoria
