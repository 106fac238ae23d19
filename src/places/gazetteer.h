// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gazetteer: the cities of 15,000 people and more of GeoNames (geonames.org, CC BY 4.0), as
// Debian's libgeonames carries them built into the library, each with its first-order division
// (state or province), country, coordinates, population and IANA time zone. The library is loaded,
// and reads its data, the first time a search asks for it, never before; a program that searches
// nothing pays nothing for it.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vedoria {

// The gazetteer's library (libgeonames.so.0) cannot be loaded: what() says why, in the loader's
// words. The searches below, SearchFolded included, throw it.
class GazetteerMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GazetteerPlace {
  std::string name;         // UTF-8, as GeoNames writes it: "Tromsø"
  std::string state;        // "Troms og Finnmark"; may be empty
  std::string country;      // "Norway"
  std::string countryCode;  // ISO 3166-1 alpha-2: "NO"
  std::string zone;         // IANA: "Europe/Oslo"
  double latitude = 0;      // degrees, north positive
  double longitude = 0;     // degrees, east positive
  std::uint32_t population = 0;
};

// "Pune, Maharashtra, India"; an empty state is left out ("Singapore, Singapore").
std::string PlaceTitle(const GazetteerPlace& place);

// The text as the search compares it: letters in lower case, the accents of Latin (and Greek and Cyrillic) letters dropped, the
// Latin letters that are no accented letter written as the letters they stand for (ø o, æ ae,
// ß ss, ł l, đ d, ı i, þ th); every other character as it is (a Devanagari vowel sign stays). "Tromsø" and "TROMSO" both give
// "tromso". Text that is no UTF-8 is taken byte by byte as Latin-1 would not be: as it is.
std::string SearchFolded(std::string_view text);

// The places at least one of whose names (GeoNames keeps them in many languages) has, for each word
// of the query, a word beginning with it, ignoring case and diacritics: "tromso" finds Tromsø,
// "new york" New York and West New York. The places whose name itself begins with the query come
// first; within each of the two groups the most populous first. At most `limit`; none for a query
// without a letter or digit.
std::vector<GazetteerPlace> FindPlaces(std::string_view query, std::size_t limit);

// The titles (PlaceTitle) of up to `count` places whose names come closest to the query when
// nothing begins with it: the fewest letters to change, add or drop for the query to begin the
// name (folded as SearchFolded), only those within a third of the query's letters; equal
// distances the most populous first.
std::vector<std::string> ClosestPlaceTitles(std::string_view query, std::size_t count);

}  // namespace vedoria
