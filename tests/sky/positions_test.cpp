// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "moments.h"
#include "sky/sky.h"

namespace vedoria {
namespace {

using testing::Ut;

TEST(PositionsTest, SiderealIsTropicalLessTheAyanamsha) {
  for (double jd = Ut(1900, 1, 1); jd < Ut(2100, 1, 1); jd += 3659.3) {
    const SkyPositions p = PositionsAt(jd);
    const double ayanamsha = LahiriAyanamsha(jd);
    EXPECT_NEAR(std::remainder(p.moonTropical - ayanamsha - p.moonSidereal, 360), 0, 1e-9);
    EXPECT_NEAR(std::remainder(p.sunTropical - ayanamsha - p.sunSidereal, 360), 0, 1e-9);
    // The angles the crossings follow come from the same positions.
    EXPECT_NEAR(std::remainder(AngleAt(SkyAngle::MoonSidereal, jd) - p.moonSidereal, 360), 0, 1e-6);
    EXPECT_NEAR(std::remainder(AngleAt(SkyAngle::SunSidereal, jd) - p.sunSidereal, 360), 0, 1e-6);
    EXPECT_NEAR(std::remainder(AngleAt(SkyAngle::Elongation, jd) - (p.moonTropical - p.sunTropical), 360), 0, 1e-9);
    EXPECT_NEAR(std::remainder(AngleAt(SkyAngle::YogaSum, jd) - (p.moonSidereal + p.sunSidereal), 360), 0, 1e-6);
  }
}

TEST(PositionsTest, MoonStaysWithinItsOrbit) {
  // Perigee and apogee lie between 356 400 and 406 700 km; the latitude within the orbit's tilt.
  for (double jd = Ut(1990, 1, 1); jd < Ut(1990, 12, 31); jd += 0.37) {
    const SkyPositions p = PositionsAt(jd);
    EXPECT_GT(p.moonDistanceKm, 356000);
    EXPECT_LT(p.moonDistanceKm, 407000);
    EXPECT_LT(std::abs(p.moonLatitude), 5.35);
    EXPECT_GT(p.moonSpeed, 11.7);
    EXPECT_LT(p.moonSpeed, 15.5);
    EXPECT_GT(p.sunSpeed, 0.95);
    EXPECT_LT(p.sunSpeed, 1.02);
    EXPECT_EQ(p.ephemeris, Ephemeris::Files);
  }
}

// The equinoxes and solstices, universal time, as the U.S. Naval Observatory publishes them
// ("Earth's Seasons: Equinoxes, Solstices, Perihelion, and Aphelion"): the sun's apparent tropical
// longitude reaches 0, 90, 180 and 270 degrees (the sayana sankrantis).
TEST(PositionsTest, SeasonsAsPublished) {
  struct Season {
    int year, month, day, hour, minute;
    double longitude;
  };
  constexpr Season kSeasons[] = {
      {2023, 3, 20, 21, 24, 0}, {2023, 6, 21, 14, 58, 90}, {2023, 9, 23, 6, 50, 180}, {2023, 12, 22, 3, 27, 270},
      {2024, 3, 20, 3, 6, 0},   {2024, 6, 20, 20, 51, 90}, {2024, 9, 22, 12, 44, 180}, {2024, 12, 21, 9, 20, 270},
      {2025, 3, 20, 9, 1, 0},   {2025, 6, 21, 2, 42, 90},  {2025, 9, 22, 18, 19, 180}, {2025, 12, 21, 15, 3, 270},
  };
  double worst = 0;
  for (const Season& s : kSeasons) {
    const double published = Ut(s.year, s.month, s.day, s.hour, s.minute);
    // Newton's method on the sun's longitude from the published minute.
    double t = published;
    for (int i = 0; i < 4; ++i) {
      const SkyPositions p = PositionsAt(t);
      t += std::remainder(s.longitude - p.sunTropical, 360) / p.sunSpeed;
    }
    const double error = testing::SecondsBetween(t, published);
    EXPECT_LE(error, 60) << s.year << "-" << s.month;
    worst = std::max(worst, error);
  }
  std::printf("worst error of the seasons: %.0f s\n", worst);
}

TEST(PositionsTest, LahiriAyanamshaAsDefined) {
  // The Calendar Reform Committee (India, 1955) fixed the ayanamsha at 23 deg 15' 00" on
  // 21 March 1956 (mean, without nutation; nutation then moved it by under 20").
  EXPECT_NEAR(LahiriAyanamsha(Ut(1956, 3, 21)), 23.25, 20.0 / 3600);
}

TEST(PositionsTest, AnalyticalOutsideTheFiles) {
  // The files cover 1800-2399; the built-in theory answers beyond, and says so.
  EXPECT_EQ(PositionsAt(Ut(2024, 1, 1)).ephemeris, Ephemeris::Files);
  EXPECT_EQ(PositionsAt(Ut(1700, 6, 1)).ephemeris, Ephemeris::Analytical);
  EXPECT_EQ(PositionsAt(Ut(2500, 6, 1)).ephemeris, Ephemeris::Analytical);
  EXPECT_EQ(EphemerisName(Ephemeris::Analytical), "analytical");
  EXPECT_EQ(EphemerisName(Ephemeris::Files), "swiss ephemeris files");
}

// Threads that ask for different days at once get what one thread alone gets: the library's
// caches of its last positions are shared, and the sky serialises every call into it.
TEST(PositionsTest, SameFromManyThreads) {
  constexpr int kThreads = 4, kDays = 150;
  auto work = [](int thread, std::vector<double>& out) {
    const GeoPoint place{-40.0 + 25 * thread, 30.0 * thread, 0};
    for (int i = 0; i < kDays; ++i) {
      const double day = Ut(1990 + 7 * thread, 1, 1) + 3 * i;
      out.push_back(PositionsAt(day).moonSidereal);
      out.push_back(NextCrossing(SkyAngle::Elongation, 12, day));
      out.push_back(NextRise(Body::Sun, place, day).jdUt.value_or(0));
    }
  };
  std::vector<std::vector<double>> alone(kThreads), together(kThreads);
  for (int t = 0; t < kThreads; ++t) work(t, alone[t]);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(work, t, std::ref(together[t]));
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(alone[t], together[t]) << t;
}

// Beyond the analytical theory's reach an instant is refused in the program's words, which name
// no file of the library's.
TEST(PositionsTest, BeyondTheEphemerisInTheProgramsWords) {
  for (const double jd : {Ut(3100, 1, 1), Ut(5000, 6, 1), Ut(9999, 12, 31)}) {
    try {
      PositionsAt(jd);
      ADD_FAILURE() << jd << " answered";
    } catch (const std::out_of_range& beyond) {
      EXPECT_STREQ(beyond.what(), "the ephemeris reaches about the year 3000") << jd;
    }
  }
}

// The ephemeris folder as a user may have it: each body says which ephemeris answered it, and a
// damaged file falls back as a missing one does, said once on standard error.
struct EphemerisFolder {
  const char* name;
  bool planets, moon;     // which of the two files of 1800-2399 are there
  const char* damage;     // of the moon's file: "" intact, else truncated, random or empty
  Ephemeris expected;
};

const EphemerisFolder kFolders[] = {
    {"none", false, false, "", Ephemeris::Analytical},
    {"planets alone", true, false, "", Ephemeris::AnalyticalMoon},
    {"moon alone", false, true, "", Ephemeris::Analytical},
    {"moon truncated", true, true, "truncated", Ephemeris::Analytical},
    {"moon random", true, true, "random", Ephemeris::Analytical},
    {"moon empty", true, true, "empty", Ephemeris::Analytical},
};

std::filesystem::path FolderOf(const EphemerisFolder& f) {
  namespace fs = std::filesystem;
  const fs::path installed = "/usr/share/libswe/ephe";
  // Under the build's folder, by name alone: the death test's fresh process makes the same one.
  const fs::path folder = fs::path(VEDORIA_BINARY_DIR) / "ephemeris-folders" / f.name;
  fs::create_directories(folder);
  if (f.planets) fs::copy_file(installed / "sepl_18.se1", folder / "sepl_18.se1", fs::copy_options::overwrite_existing);
  if (f.moon) {
    std::ifstream in(installed / "semo_18.se1", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string_view damage = f.damage;
    if (damage == "truncated") bytes.resize(bytes.size() / 3);
    if (damage == "random") {
      std::uint32_t x = 12345;
      for (char& c : bytes) c = static_cast<char>((x = x * 1664525 + 1013904223) >> 24);
    }
    if (damage == "empty") bytes.clear();
    std::ofstream(folder / "semo_18.se1", std::ios::binary) << bytes;
  }
  return folder;
}

TEST(PositionsTest, EphemerisOfEachBodyAsTheFolderHasIt) {
  // The configuration is read once per process, so each folder is tried in a fresh one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const EphemerisFolder& f : kFolders) {
    const std::filesystem::path folder = FolderOf(f);
    const std::string said = *f.damage == '\0' ? std::string()
                                               : "vedoria_sky_tests: an ephemeris file in " + folder.string() +
                                                     " is damaged; the sky is reckoned from the analytical theory\n";
    EXPECT_EXIT(
        {
          setenv("VEDORIA_EPHE_PATH", folder.c_str(), 1);
          bool same = true;
          for (int day = 0; day < 5; ++day) same = same && PositionsAt(Ut(2024, 1, 1 + day)).ephemeris == f.expected;
          std::exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), ::testing::Eq(said))
        << f.name;
    std::filesystem::remove_all(folder);
  }
  EXPECT_EQ(EphemerisName(Ephemeris::AnalyticalMoon), "analytical for the moon");
}

}  // namespace
}  // namespace vedoria
