// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/swiss.h"

#include <swephexp.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

namespace vedoria::swiss {
namespace {

constexpr const char* kDefaultEphemerisPath = "/usr/share/libswe/ephe";

std::mutex libraryMutex;
std::atomic<std::uint64_t> calls{0};

// The folder of the ephemeris files, read from the environment once.
const std::string& EphemerisPath() {
  static const std::string path = [] {
    const char* set = std::getenv("VEDORIA_EPHE_PATH");
    return std::string(set != nullptr && *set != '\0' ? set : kDefaultEphemerisPath);
  }();
  return path;
}

// The settings of a thread: the library keeps its whole state per thread (Debian builds it with
// thread-local storage), so a setting made in one thread is not seen in another. Made on the
// thread's first call; when the thread ends, its state is closed, files and memory with it.
struct ThreadSettings {
  ThreadSettings() {
    swe_set_ephe_path(EphemerisPath().c_str());
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
  }
  ~ThreadSettings() {
    const std::lock_guard<std::mutex> lock(libraryMutex);
    swe_close();
  }
  ThreadSettings(const ThreadSettings&) = delete;
  ThreadSettings& operator=(const ThreadSettings&) = delete;
};

// Takes the lock, with the calling thread's settings made.
std::unique_lock<std::mutex> Library() {
  std::unique_lock<std::mutex> lock(libraryMutex);
  thread_local const ThreadSettings settings;
  return lock;
}

Ephemeris AnsweredBy(int returnedFlags) {
  return (returnedFlags & SEFLG_MOSEPH) != 0 ? Ephemeris::Analytical : Ephemeris::Files;
}

[[noreturn]] void Fail(const char* what, const char* message) {
  throw std::out_of_range(std::string(what) + ": " + message);
}

int FlagsOf(Frame frame) {
  return frame == Frame::Tropical ? SEFLG_SWIEPH | SEFLG_SPEED : SEFLG_SWIEPH | SEFLG_NONUT;
}

}  // namespace

BodyState BodyAt(Body body, Frame frame, double jdUt) {
  double x[6];
  char error[AS_MAXCH] = "";
  int flags;
  {
    auto lock = Library();
    ++calls;
    flags = swe_calc_ut(jdUt, body == Body::Sun ? SE_SUN : SE_MOON, FlagsOf(frame), x, error);
  }
  if (flags < 0) Fail("position", error);
  return {x[0], x[1], x[2], x[3], x[4], x[5], AnsweredBy(flags)};
}

double MeanAyanamsha(double jdUt) {
  double ayanamsha = 0;
  char error[AS_MAXCH] = "";
  int flags;
  {
    auto lock = Library();
    ++calls;
    flags = swe_get_ayanamsa_ex_ut(jdUt, SEFLG_SWIEPH | SEFLG_NONUT, &ayanamsha, error);
  }
  if (flags < 0) Fail("ayanamsha", error);
  return ayanamsha;
}

Nutation NutationAt(double jdUt) {
  double x[6];
  char error[AS_MAXCH] = "";
  int flags;
  {
    auto lock = Library();
    ++calls;
    flags = swe_calc_ut(jdUt, SE_ECL_NUT, 0, x, error);
  }
  if (flags < 0) Fail("nutation", error);
  // SE_ECL_NUT: 0 the true obliquity, 1 the mean one, 2 the nutation in longitude, 3 in obliquity.
  return {x[2], x[0]};
}

double SiderealTimeDegrees(double jdUt) {
  auto lock = Library();
  ++calls;
  return swe_sidtime(jdUt) * 15;
}

namespace {

// The library's order: longitude east, latitude, height.
struct LibraryPlace {
  double values[3];
  explicit LibraryPlace(const GeoPoint& p) : values{p.longitude, p.latitude, p.height} {}
};

}  // namespace

namespace {

// The library's eclipse results: its flags (SE_ECL_*), times (tret) and attributes (attr).
struct EclipseResult {
  int flags = 0;
  double times[10] = {};
  double attributes[20] = {};
};

EclipseKind SolarKind(int flags) {
  if ((flags & SE_ECL_TOTAL) != 0) return EclipseKind::SolarTotal;
  if ((flags & SE_ECL_ANNULAR) != 0) return EclipseKind::SolarAnnular;
  if ((flags & SE_ECL_HYBRID) != 0) return EclipseKind::SolarHybrid;
  return EclipseKind::SolarPartial;
}

EclipseKind LunarKind(int flags) {
  if ((flags & SE_ECL_TOTAL) != 0) return EclipseKind::LunarTotal;
  if ((flags & SE_ECL_PARTIAL) != 0) return EclipseKind::LunarPartial;
  return EclipseKind::LunarPenumbral;
}

// No lunar eclipse's greatest phase lies this far from the greatest phase seen at a place, and no
// two lunar eclipses lie this close, so the global search from here finds the same eclipse.
constexpr double kBeforeLunarMaximumDays = 0.5;

}  // namespace

LibraryEclipse NextLocalSolarEclipse(const GeoPoint& place, double fromUt) {
  EclipseResult r;
  LibraryPlace where(place);
  char error[AS_MAXCH] = "";
  {
    auto lock = Library();
    ++calls;
    r.flags = swe_sol_eclipse_when_loc(fromUt, SEFLG_SWIEPH, where.values, r.times, r.attributes, 0, error);
  }
  if (r.flags < 0) Fail("solar eclipse", error);
  // tret: 0 the greatest phase seen (at sunrise or sunset where it is not visible), 1 the first
  // contact, 4 the last; attr 0: the fraction of the sun's diameter covered.
  return {SolarKind(r.flags), r.times[1], r.times[4], r.times[0], (r.flags & SE_ECL_MAX_VISIBLE) != 0,
          r.attributes[0]};
}

LibraryEclipse NextLocalLunarEclipse(const GeoPoint& place, double fromUt) {
  EclipseResult local, global;
  LibraryPlace where(place);
  char error[AS_MAXCH] = "";
  {
    auto lock = Library();
    ++calls;
    local.flags = swe_lun_eclipse_when_loc(fromUt, SEFLG_SWIEPH, where.values, local.times, local.attributes, 0, error);
    if (local.flags >= 0) {
      ++calls;
      global.flags = swe_lun_eclipse_when(local.times[0] - kBeforeLunarMaximumDays, SEFLG_SWIEPH, 0, global.times, 0,
                                          error);
    }
  }
  if (local.flags < 0 || global.flags < 0) Fail("lunar eclipse", error);
  // tret: 0 the greatest phase, 2 and 3 the umbral contacts, 6 and 7 the penumbral ones;
  // attr 0 the umbral magnitude, 1 the penumbral one.
  const EclipseKind kind = LunarKind(global.flags);
  const bool penumbral = kind == EclipseKind::LunarPenumbral;
  return {kind,
          global.times[penumbral ? 6 : 2],
          global.times[penumbral ? 7 : 3],
          global.times[0],
          (local.flags & SE_ECL_MAX_VISIBLE) != 0,
          local.attributes[penumbral ? 1 : 0]};
}

std::uint64_t LibraryCalls() { return calls.load(); }

}  // namespace vedoria::swiss
