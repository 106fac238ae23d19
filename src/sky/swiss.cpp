// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/swiss.h"

#include <swephexp.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vedoria::swiss {
namespace {

constexpr const char* kDefaultEphemerisPath = "/usr/share/libswe/ephe";

// The refusal of an instant that neither the files nor the analytical theory reach.
constexpr const char* kBeyondTheEphemeris = "the ephemeris reaches about the year 3000";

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

// Which ephemeris answered a call for the body: the library marks a whole answer of its analytical
// theory in the flags it returns, and says in its warning where it took the moon alone from the
// theory (the moon's file missing beside the planets' one), which the flags do not show.
Ephemeris AnsweredBy(Body body, int returnedFlags, const char* warning) {
  const Ephemeris whole = body == Body::Sun ? Ephemeris::AnalyticalSun : Ephemeris::AnalyticalMoon;
  if ((returnedFlags & SEFLG_MOSEPH) != 0) return whole;
  const std::string_view said(warning);
  if (said.find("Moshier eph. for moon") != std::string_view::npos) return Ephemeris::AnalyticalMoon;
  if (said.find("Moshier") != std::string_view::npos) return whole;
  return Ephemeris::Files;
}

// Set once a call with the files failed where the analytical theory answered: a file is damaged
// (truncated, overwritten, empty), and from then on the theory answers every call at once.
std::atomic<bool> filesDamaged{false};

// Says once on standard error that the files are damaged, as the program's own message.
void SayFilesDamaged() {
  static std::once_flag said;
  std::call_once(said, [] {
    std::fprintf(stderr, "%s: an ephemeris file in %s is damaged; the sky is reckoned from the analytical theory\n",
                 program_invocation_short_name, EphemerisPath().c_str());
  });
}

// The library called with the files (unless they are known to be damaged), and again with the
// analytical theory where they fail; `call(ephemerisFlag, error)` runs under the library's lock
// and returns what the library does, below 0 when it fails. An instant beyond the theory's reach
// too is refused in this program's words, not the library's, which name files the user never
// installed.
template <typename Call>
int Called(Call call, char* warning) {
  const bool files = !filesDamaged.load();
  int result;
  {
    auto lock = Library();
    ++calls;
    result = call(files ? SEFLG_SWIEPH : SEFLG_MOSEPH, warning);
  }
  if (result >= 0 || !files) {
    if (result < 0) throw std::out_of_range(kBeyondTheEphemeris);
    return result;
  }
  char again[AS_MAXCH] = "";
  {
    auto lock = Library();
    ++calls;
    result = call(SEFLG_MOSEPH, again);
  }
  if (result < 0) throw std::out_of_range(kBeyondTheEphemeris);
  filesDamaged = true;
  SayFilesDamaged();
  return result;
}

// The flags of a frame, besides the ephemeris's own.
int FlagsOf(Frame frame) { return frame == Frame::Tropical ? SEFLG_SPEED : SEFLG_NONUT; }

}  // namespace

BodyState BodyAt(Body body, Frame frame, double jdUt) {
  double x[6] = {};
  char warning[AS_MAXCH] = "";
  const int flags = Called(
      [&](int ephemeris, char* error) {
        return swe_calc_ut(jdUt, body == Body::Sun ? SE_SUN : SE_MOON, ephemeris | FlagsOf(frame), x, error);
      },
      warning);
  return {x[0], x[1], x[2], x[3], x[4], x[5], AnsweredBy(body, flags, warning)};
}

double MeanAyanamsha(double jdUt) {
  double ayanamsha = 0;
  char warning[AS_MAXCH] = "";
  Called([&](int ephemeris, char* error) {
    return swe_get_ayanamsa_ex_ut(jdUt, ephemeris | SEFLG_NONUT, &ayanamsha, error);
  }, warning);
  return ayanamsha;
}

Nutation NutationAt(double jdUt) {
  double x[6] = {};
  char warning[AS_MAXCH] = "";
  Called([&](int ephemeris, char* error) { return swe_calc_ut(jdUt, SE_ECL_NUT, ephemeris, x, error); }, warning);
  // SE_ECL_NUT: 0 the true obliquity, 1 the mean one, 2 the nutation in longitude, 3 in obliquity.
  return {x[2], x[0]};
}

double SiderealTimeDegrees(double jdUt, double trueObliquity, double nutationInLongitude) {
  auto lock = Library();
  ++calls;
  return swe_sidtime0(jdUt, trueObliquity, nutationInLongitude) * 15;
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
  char warning[AS_MAXCH] = "";
  r.flags = Called(
      [&](int ephemeris, char* error) {
        return swe_sol_eclipse_when_loc(fromUt, ephemeris, where.values, r.times, r.attributes, 0, error);
      },
      warning);
  // tret: 0 the greatest phase seen (at sunrise or sunset where it is not visible), 1 the first
  // contact, 4 the last; attr 0: the fraction of the sun's diameter covered.
  return {SolarKind(r.flags), r.times[1], r.times[4], r.times[0], (r.flags & SE_ECL_MAX_VISIBLE) != 0,
          r.attributes[0]};
}

LibraryEclipse NextLocalLunarEclipse(const GeoPoint& place, double fromUt) {
  EclipseResult local, global;
  LibraryPlace where(place);
  char warning[AS_MAXCH] = "";
  local.flags = Called(
      [&](int ephemeris, char* error) {
        return swe_lun_eclipse_when_loc(fromUt, ephemeris, where.values, local.times, local.attributes, 0, error);
      },
      warning);
  global.flags = Called(
      [&](int ephemeris, char* error) {
        return swe_lun_eclipse_when(local.times[0] - kBeforeLunarMaximumDays, ephemeris, 0, global.times, 0, error);
      },
      warning);
  // tret: 0 the greatest phase, 2 and 3 the umbral contacts, 6 and 7 the penumbral ones;
  // attr 0 the umbral magnitude, 1 the penumbral one.
  const EclipseKind kind = LunarKind(global.flags);
  const bool penumbral = kind == EclipseKind::LunarPenumbral;
  // 4 and 5 the beginning and end of totality.
  LibraryEclipse e{kind,
                   global.times[penumbral ? 6 : 2],
                   global.times[penumbral ? 7 : 3],
                   global.times[0],
                   (local.flags & SE_ECL_MAX_VISIBLE) != 0,
                   local.attributes[penumbral ? 1 : 0]};
  e.penumbralBeginUt = global.times[6];
  e.penumbralEndUt = global.times[7];
  if (kind == EclipseKind::LunarTotal) {
    e.totalBeginUt = global.times[4];
    e.totalEndUt = global.times[5];
  }
  return e;
}

LunarMagnitudes LunarMagnitudesAt(double jdUt) {
  double attributes[20] = {};
  char warning[AS_MAXCH] = "";
  const double where[3] = {0, 0, 0};  // the magnitudes are the same seen from anywhere
  Called([&](int ephemeris, char* error) {
    return swe_lun_eclipse_how(jdUt, ephemeris, const_cast<double*>(where), attributes, error);
  }, warning);
  return {attributes[0], attributes[1]};
}

std::uint64_t LibraryCalls() { return calls.load(); }

}  // namespace vedoria::swiss
