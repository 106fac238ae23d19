// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/region.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vedoria {
namespace {

// A place's region follows the state of its description; a state's code counts only in India,
// where the codes of other countries' states would mislead ("TN" is Tennessee in the USA).
TEST(RegionTest, APlaceKeepsTheAlmanacOfItsState) {
  struct Case {
    const char* description;
    Region region;
    const char* reason;
  };
  const Case kCases[] = {
      {"Pune, MH, India", Region::Maharashtra, "the place's state, MH"},
      {"Panaji, GA, India", Region::Maharashtra, "the place's state, GA"},
      {"Ahmedabad, GJ, India", Region::Gujarat, "the place's state, GJ"},
      {"Kolkata, WB, India", Region::Bengal, "the place's state, WB"},
      {"Puri, OR, India", Region::Odisha, "the place's state, OR"},
      {"Cuttack, OD, india", Region::Odisha, "the place's state, OD"},
      {"Chennai, TN, India", Region::Tamil, "the place's state, TN"},
      {"Kochi, KL, India", Region::Kerala, "the place's state, KL"},
      {"Bengaluru, KA, India", Region::Karnataka, "the place's state, KA"},
      {"Vijayawada, AP, India", Region::Andhra, "the place's state, AP"},
      {"Hyderabad, TG, India", Region::Andhra, "the place's state, TG"},
      {"Warangal, TS, India", Region::Andhra, "the place's state, TS"},
      {"Madurai, Tamil Nadu", Region::Tamil, "the place's state, Tamil Nadu"},
      {"Bhubaneswar, orissa, India", Region::Odisha, "the place's state, orissa"},
      {"New Delhi, DL, India", Region::North, "the place's state, DL, keeps the North's almanac"},
      {"Varanasi, UP, India", Region::North, "the place's state, UP, keeps the North's almanac"},
      {"Nashville, TN, USA", Region::North, "a place outside India"},
      {"Portland, OR, USA", Region::North, "a place outside India"},
      {"London, England, UK", Region::North, "a place outside India"},
      {"Pune", Region::North, "a place outside India"},
      {"", Region::North, "a place outside India"},
      {"Ujjain, India", Region::North, "a place of India that names no state"},
  };
  for (const Case& c : kCases) {
    const RegionChoice choice = RegionOfPlace(c.description);
    EXPECT_EQ(choice.region, c.region) << c.description;
    EXPECT_THAT(choice.reason, testing::StartsWith(c.reason)) << c.description;
  }
}

// Every region's key reads back as the region, and no other word does.
TEST(RegionTest, KeysReadBack) {
  for (int i = 0; i < kRegionCount; ++i) {
    const Region region = static_cast<Region>(i);
    EXPECT_EQ(RegionOfKey(RegionKey(region)), region);
    EXPECT_FALSE(RegionEnglish(region).empty());
  }
  EXPECT_EQ(RegionOfKey("Tamil"), std::nullopt);
  EXPECT_EQ(RegionOfKey("all"), std::nullopt);
}

}  // namespace
}  // namespace vedoria
