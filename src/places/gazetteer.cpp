// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/gazetteer.h"

#include <dlfcn.h>
#include <geonames.h>
#include <glib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "calendar/text.h"

namespace vedoria {
namespace {

// The gazetteer's library, and GLib through it, loaded the first time a search asks for them:
// linked to the program, the two and the libraries they need (GIO, GObject, libmount, SELinux)
// took longer to load than a day's almanac takes to reckon, in every run of the terminal program.
constexpr const char* kGazetteerLibrary = "libgeonames.so.0";

struct Gazetteer {
  decltype(&geonames_query_cities_sync) queryCities;
  decltype(&geonames_get_city) getCity;
  decltype(&geonames_get_n_cities) cityCount;
  decltype(&geonames_city_free) freeCity;
  decltype(&geonames_city_get_name) name;
  decltype(&geonames_city_get_state) state;
  decltype(&geonames_city_get_country) country;
  decltype(&geonames_city_get_country_code) countryCode;
  decltype(&geonames_city_get_timezone) zone;
  decltype(&geonames_city_get_latitude) latitude;
  decltype(&geonames_city_get_longitude) longitude;
  decltype(&geonames_city_get_population) population;
  decltype(&g_free) free;
  decltype(&g_utf8_validate) validate;
  decltype(&g_utf8_normalize) normalize;
  decltype(&g_utf8_get_char) getChar;
  decltype(&g_utf8_find_next_char) nextChar;
  decltype(&g_unichar_tolower) toLower;
  decltype(&g_unichar_to_utf8) toUtf8;
};

// Each entry point of the library by its name; the first one missing is the error.
Gazetteer Loaded() {
  void* library = dlopen(kGazetteerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) throw GazetteerMissing(std::string("the gazetteer library cannot be loaded: ") + dlerror());
  Gazetteer g{};
  auto bind = [&](auto& entry, const char* symbol) {
    void* address = dlsym(library, symbol);
    if (!address) throw GazetteerMissing(std::string("the gazetteer library lacks ") + symbol);
    entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(address);
  };
  bind(g.queryCities, "geonames_query_cities_sync");
  bind(g.getCity, "geonames_get_city");
  bind(g.cityCount, "geonames_get_n_cities");
  bind(g.freeCity, "geonames_city_free");
  bind(g.name, "geonames_city_get_name");
  bind(g.state, "geonames_city_get_state");
  bind(g.country, "geonames_city_get_country");
  bind(g.countryCode, "geonames_city_get_country_code");
  bind(g.zone, "geonames_city_get_timezone");
  bind(g.latitude, "geonames_city_get_latitude");
  bind(g.longitude, "geonames_city_get_longitude");
  bind(g.population, "geonames_city_get_population");
  bind(g.free, "g_free");
  bind(g.validate, "g_utf8_validate");
  bind(g.normalize, "g_utf8_normalize");
  bind(g.getChar, "g_utf8_get_char");
  bind(g.nextChar, "g_utf8_find_next_char");
  bind(g.toLower, "g_unichar_tolower");
  bind(g.toUtf8, "g_unichar_to_utf8");
  return g;
}

// The library, loaded once; a load that failed is tried again at the next search.
const Gazetteer& Library() {
  static std::mutex mutex;
  static std::optional<Gazetteer> loaded;
  const std::lock_guard lock(mutex);
  if (!loaded) loaded = Loaded();
  return *loaded;
}

struct GFreeDeleter {
  void operator()(void* memory) const { Library().free(memory); }
};
using GString = std::unique_ptr<gchar, GFreeDeleter>;

struct CityDeleter {
  void operator()(GeonamesCity* city) const { Library().freeCity(city); }
};
using City = std::unique_ptr<GeonamesCity, CityDeleter>;

std::string TextOf(const gchar* text) { return text ? std::string(text) : std::string(); }

GazetteerPlace PlaceOf(GeonamesCity* city) {
  const Gazetteer& g = Library();
  return {TextOf(g.name(city)),      TextOf(g.state(city)),    TextOf(g.country(city)), TextOf(g.countryCode(city)),
          TextOf(g.zone(city)),      g.latitude(city),         g.longitude(city),       g.population(city)};
}

// The Latin letters that decompose into no base letter and a mark, as the letters they stand for.
struct Spelling {
  gunichar letter;
  const char* ascii;
};
constexpr Spelling kSpellings[] = {
    {0x00F8, "o"},  // ø
    {0x00E6, "ae"}, // æ
    {0x0153, "oe"}, // œ
    {0x00DF, "ss"}, // ß
    {0x0142, "l"},  // ł
    {0x0111, "d"},  // đ
    {0x00F0, "d"},  // ð
    {0x0131, "i"},  // ı (dotless)
    {0x00FE, "th"}, // þ
};

bool HasLetterOrDigit(std::string_view text) {
  return std::ranges::any_of(SearchFolded(text), [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
  });
}

// The fewest letters to change, add or drop for `piece` to begin `text`: the edit distance whose
// match starts at the text's start and may end anywhere in it. Both are folded texts; bytes are
// compared, which for the ASCII that folding leaves of Latin names is letters.
std::size_t PrefixDistance(std::string_view piece, std::string_view text) {
  std::vector<std::size_t> row(text.size() + 1);
  for (std::size_t j = 0; j <= text.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= piece.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= text.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({diagonal + (piece[i - 1] == text[j - 1] ? 0 : 1), above + 1, row[j - 1] + 1});
      diagonal = above;
    }
  }
  return *std::ranges::min_element(row);
}

}  // namespace

std::string PlaceTitle(const GazetteerPlace& place) {
  std::string title = place.name;
  if (!place.state.empty()) title += ", " + place.state;
  if (!place.country.empty()) title += ", " + place.country;
  return title;
}

std::string SearchFolded(std::string_view text) {
  const Gazetteer& g = Library();
  const std::string bytes(text);
  if (!g.validate(bytes.data(), static_cast<gssize>(bytes.size()), nullptr)) return bytes;
  const GString decomposed{g.normalize(bytes.data(), static_cast<gssize>(bytes.size()), G_NORMALIZE_NFD)};
  std::string folded;
  for (const gchar* p = decomposed.get(); *p; p = g.nextChar(p, nullptr)) {
    const gunichar c = g.toLower(g.getChar(p));
    if (c >= 0x0300 && c <= 0x036F) continue;  // the combining diacritical marks of Latin, Greek, Cyrillic
    const auto spelling = std::ranges::find(kSpellings, c, &Spelling::letter);
    if (spelling != std::end(kSpellings)) {
      folded += spelling->ascii;
      continue;
    }
    gchar utf8[6];
    folded.append(utf8, static_cast<std::size_t>(g.toUtf8(c, utf8)));
  }
  return folded;
}

std::vector<GazetteerPlace> FindPlaces(std::string_view query, std::size_t limit) {
  if (!HasLetterOrDigit(query)) return {};
  const std::string text(query);
  guint length = 0;
  const std::unique_ptr<gint, GFreeDeleter> found{
      Library().queryCities(text.c_str(), GEONAMES_QUERY_DEFAULT, &length, nullptr, nullptr)};
  if (!found) return {};
  std::vector<GazetteerPlace> places;
  places.reserve(length);
  for (guint i = 0; i < length; ++i) {
    const City city{Library().getCity(found.get()[i])};
    if (city) places.push_back(PlaceOf(city.get()));
  }
  const std::string folded = SearchFolded(Trimmed(text));
  const auto rank = [&](const GazetteerPlace& place) {
    const bool nameBegins = SearchFolded(place.name).starts_with(folded);
    return std::pair{!nameBegins, std::numeric_limits<std::uint32_t>::max() - place.population};
  };
  std::ranges::stable_sort(places, {}, rank);
  if (places.size() > limit) places.resize(limit);
  return places;
}

std::vector<std::string> ClosestPlaceTitles(std::string_view query, std::size_t count) {
  if (!HasLetterOrDigit(query)) return {};
  const std::string folded = SearchFolded(Trimmed(query));
  const std::size_t farthest = Utf8CharacterCount(folded) / 3;
  struct Candidate {
    std::size_t distance;
    std::uint32_t population;
    int index;
  };
  std::vector<Candidate> candidates;
  const Gazetteer& g = Library();
  const int cities = g.cityCount();
  for (int index = 0; index < cities; ++index) {
    const City city{g.getCity(index)};
    if (!city) continue;
    const std::size_t distance = PrefixDistance(folded, SearchFolded(TextOf(g.name(city.get()))));
    if (distance <= farthest) candidates.push_back({distance, g.population(city.get()), index});
  }
  std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.population > b.population;
  });
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < candidates.size() && titles.size() < count; ++i) {
    const City city{g.getCity(candidates[i].index)};
    std::string title = PlaceTitle(PlaceOf(city.get()));
    if (std::ranges::find(titles, title) == titles.end()) titles.push_back(std::move(title));
  }
  return titles;
}

}  // namespace vedoria
