// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/reason.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "almanac/format.h"
#include "almanac/names.h"

namespace vedoria {
namespace {

// ---- The words ----

// A deciding time as each language names it: Marathi's name and the phrase "at it", Hindi's name.
struct TimeWords {
  std::string_view marathi, marathiAt, hindi;
};
// In the order of DecidingTime. Marathi almanacs write "मध्याह्नकाळी", "प्रदोषकाळी"; Hindi ones
// "मध्याह्न में", "प्रदोष काल में".
constexpr std::array<TimeWords, 10> kTimes = {{
    {"सूर्योदय", "सूर्योदयाला", "सूर्योदय"},
    {"अरुणोदय", "अरुणोदयकाळी", "अरुणोदय"},
    {"प्रातःकाल", "प्रातःकाळी", "प्रातःकाल"},
    {"पूर्वाह्ण", "पूर्वाह्णकाळी", "पूर्वाह्न"},
    {"मध्याह्न", "मध्याह्नकाळी", "मध्याह्न"},
    {"अपराह्ण", "अपराह्णकाळी", "अपराह्न"},
    {"सूर्यास्त", "सूर्यास्ताला", "सूर्यास्त"},
    {"प्रदोष", "प्रदोषकाळी", "प्रदोष काल"},
    {"निशीथ", "निशीथकाळी", "निशीथ काल"},
    {"चंद्रोदय", "चंद्रोदयाला", "चंद्रोदय"},
}};
static_assert(kTimes.size() == static_cast<std::size_t>(DecidingTime::Moonrise) + 1);

const TimeWords& WordsOf(DecidingTime time) { return kTimes[static_cast<std::size_t>(time)]; }

bool IsInstantTime(DecidingTime time) {
  return time == DecidingTime::Sunrise || time == DecidingTime::Sunset || time == DecidingTime::Moonrise;
}

// "मध्याह्नकाळी", "मध्याह्न में", "सूर्योदय के समय": the deciding time as the place of a statement.
std::string TimeAt(DecidingTime time, Language language) {
  const TimeWords& words = WordsOf(time);
  if (language == Language::Marathi) return std::string(words.marathiAt);
  return std::string(words.hindi) + (IsInstantTime(time) ? " के समय" : " में");
}

// The reading of a sentence's instants against the festival's day.
class Clocks {
 public:
  Clocks(const AlmanacDay& day, Language language) : day_(day), language_(language) {}
  std::string At(const Instant& instant) const { return DayTimeText(instant, day_); }
  // English keeps its hyphen; Marathi and Hindi print an en dash.
  std::string Over(const Span& span) const {
    return At(span.start) + (language_ == Language::English ? "-" : "–") + At(span.end);
  }

 private:
  const AlmanacDay& day_;
  Language language_;
};

std::string SubjectName(ReasonSubject subject, int index, Language language) {
  const std::string_view name = subject == ReasonSubject::Tithi ? TithiName(index, language) : NakshatraName(index, language);
  return language == Language::English ? AsciiName(name) : std::string(name);
}

std::string Subject(const FestivalReason& r, Language language) {
  const std::string name = SubjectName(r.subject, r.index, language);
  if (!r.freeOfBhadra) return name;
  switch (language) {
    case Language::Marathi: return "भद्रारहित " + name;
    case Language::Hindi: return "भद्रा रहित " + name;
    case Language::English: return name + " free of bhadra";
  }
  return name;
}

std::string Minutes(double minutes, Language language) {
  const std::string number = std::to_string(std::lround(minutes));
  switch (language) {
    case Language::Marathi: return number + " मिनिटे";
    case Language::Hindi: return number + " मिनट";
    case Language::English: return number + " min";
  }
  return number;
}

std::string WeekdayName(int vara, Language language) {
  const std::string_view name = VaraName(vara, language);
  return language == Language::English ? AsciiName(name) : std::string(name);
}

const std::string& In(const ThreeNames& names, Language language) { return names[static_cast<std::size_t>(language)]; }

// "Thai 1 of the Tamil calendar", "The last day of Poush of the Bengali calendar".
std::string SolarText(const SolarMention& solar, Language language) {
  const std::string calendar(SolarCalendarName(solar.calendar, language));
  const std::string month(SolarMonthName(solar.calendar, solar.month, language));
  const std::string day = std::to_string(solar.day);
  switch (language) {
    case Language::Marathi:
      return calendar + " सौर पंचांगानुसार " + (solar.last ? month + " महिन्याचा शेवटचा दिवस" : month + " " + day);
    case Language::Hindi:
      return calendar + " सौर पंचांग के अनुसार " + (solar.last ? month + " मास का अंतिम दिन" : month + " " + day);
    case Language::English:
      return (solar.last ? "The last day of " + month : month + " " + day) + " of the " + calendar + " calendar";
  }
  return month;
}

// ---- The sentences, one writer a language ----

std::string English(const FestivalReason& r, const Clocks& clock) {
  const std::string what = Subject(r, Language::English);
  const std::string time(DecidingTimeName(r.time));
  switch (r.kind) {
    case ReasonKind::Covers: {
      std::string text;
      if (r.window.start.jdUt == r.window.end.jdUt) {
        text = what + " prevails at " + time + " " + clock.At(r.window.start);
      } else if (r.part) {
        text = what + " covers " + clock.Over(*r.part) + " of " + time + " " + clock.Over(r.window);
      } else {
        text = what + " covers " + time + " " + clock.Over(r.window);
      }
      switch (r.choice) {
        case ReasonChoice::Only: return text + " on this day";
        case ReasonChoice::Plain: return text;
        case ReasonChoice::FirstOfTwo: return text + " on this day and the next: the first";
        case ReasonChoice::FirstInstant: return text + ", and at the next " + time + " too: the first";
        case ReasonChoice::MoreMinutes:
          return text + ", " + Minutes(r.minutes, Language::English) + " against " +
                 Minutes(r.otherMinutes, Language::English) + (r.otherBefore ? " the day before" : " the next day");
        case ReasonChoice::SecondOfTwo: return text + ", as on the day before: the second day";
      }
      return text;
    }
    case ReasonKind::PrevailsAtSunrise:
      return what + " covers no " + time + "; it prevails at sunrise " + clock.At(r.instant);
    case ReasonKind::BeginsHere:
      return what + " holds no " + time + (r.time == DecidingTime::Sunrise ? "" : " and no sunrise") +
             "; it begins at " + clock.At(r.instant) + " on this day";
    case ReasonKind::EkadashiFirstOfTwo:
      return "Ekadashi prevails at this sunrise, " + clock.At(r.instant) + ", and the next; Dwadashi ends at " +
             clock.At(r.until) + ", before the sunrise after that: the first";
    case ReasonKind::EkadashiSecondOfTwo:
      return "Ekadashi prevails at this sunrise, " + clock.At(r.instant) +
             ", and the one before; Dwadashi lasts past the next sunrise: the second";
    case ReasonKind::ArunodayaUntouched:
      return "Ekadashi covers arunodaya " + clock.Over(r.window) + " untouched by Dashami" +
             (r.second ? ", as on the day before: the second" : "");
    case ReasonKind::ArunodayaFirstAfter:
      return "No arunodaya lies wholly in Ekadashi; this day's, " + clock.Over(r.window) + ", is the first after it begins";
    case ReasonKind::Vyanjuli:
      return "Dvadashi holds this sunrise and the next after a pure Ekadashi the day before: a vyanjuli "
             "mahadvadashi, the fast moves to it";
    case ReasonKind::HolikaNextDay:
      return "Bhadra covers the " + time + " of the day before; " + what +
             " lasts three and a half praharas after sunrise, until " + clock.At(r.until) + ", and " +
             SubjectName(ReasonSubject::Tithi, r.other, Language::English) + " longer than a day";
    case ReasonKind::HolikaLastPart:
      return "Bhadra covers " + time + " and lasts past midnight, until " + clock.At(r.until) +
             ": the fire is lit in its last part";
    case ReasonKind::HolikaInPuchha:
      return "Bhadra covers " + time + " and lasts past midnight, until " + clock.At(r.until) +
             ": the fire is lit in its puchha, " + clock.Over(r.window);
    case ReasonKind::HolikaAfterBhadra:
      return "Bhadra covers " + time + " until " + clock.At(r.until) + ": the fire is lit after it";
    case ReasonKind::RakshaNextDay:
      return "Bhadra covers the " + time + " of the day before; " + what + " lasts three muhurtas after sunrise, until " +
             clock.At(r.until);
    case ReasonKind::RakshaPradosha:
      return "Bhadra covers " + time + " until " + clock.At(r.until) + " and " + what +
             " lasts less than three muhurtas after the next sunrise: in pradosha after bhadra, from " + clock.At(r.instant);
    case ReasonKind::SunEnters:
      return "The sun enters " + AsciiName(RashiName(r.rashi, Language::English)) + " at " + clock.At(r.instant) +
             (r.second ? ", after the sunset of the day before" : "");
    case ReasonKind::LongIntoNextDay:
      return what + " covers the " + time + " of the day before only, but lasts three and a half praharas after this "
             "sunrise, until " + clock.At(r.until) + ", and " + SubjectName(ReasonSubject::Tithi, r.other, Language::English) +
             " is longer: the second day";
    case ReasonKind::ShravanaAtAparahna:
      return what + " prevails at sunrise " + clock.At(r.instant) + " and Shravana touches aparahna " +
             clock.Over(r.window) + ": the second day";
    case ReasonKind::SolarDay: return r.solar ? SolarText(*r.solar, Language::English) : std::string();
    case ReasonKind::AdhikFirstDay: return "The first sunrise of " + MonthText(r.month, Language::English);
    case ReasonKind::AdhikLastDay: return "The last sunrise of " + MonthText(r.month, Language::English);
    case ReasonKind::CountedFrom: {
      const std::string direction = r.days > 0 ? " after " : " before ";
      const std::string& anchor = In(r.anchor, Language::English);
      if (r.weekday >= 0) {
        return "The " + WeekdayName(r.weekday, Language::English) + direction + anchor +
               (r.anchorDate ? ", " + IsoDateText(*r.anchorDate) : "");
      }
      if (std::abs(r.days) == 1) return "The day" + direction + anchor;
      return std::to_string(std::abs(r.days)) + " days" + direction + anchor;
    }
  }
  return {};
}

std::string Marathi(const FestivalReason& r, const Clocks& clock) {
  constexpr Language mr = Language::Marathi;
  const std::string what = Subject(r, mr);
  const std::string at = TimeAt(r.time, mr);
  switch (r.kind) {
    case ReasonKind::Covers: {
      std::string text = what + " " + at + " (";
      if (r.window.start.jdUt == r.window.end.jdUt) {
        text += clock.At(r.window.start) + ")";
      } else {
        text += clock.Over(r.window) + ")";
        if (r.part) text += " " + clock.Over(*r.part) + " या वेळेत";
      }
      switch (r.choice) {
        case ReasonChoice::Only:
        case ReasonChoice::Plain: return text + " असल्याने आज";
        case ReasonChoice::FirstOfTwo:
        case ReasonChoice::FirstInstant: return text + " आणि दुसऱ्या दिवशीही असल्याने पहिला दिवस, आज";
        case ReasonChoice::MoreMinutes:
          return text + " असल्याने आज: आज " + Minutes(r.minutes, mr) + ", " +
                 (r.otherBefore ? "आदल्या दिवशी " : "दुसऱ्या दिवशी ") + Minutes(r.otherMinutes, mr);
        case ReasonChoice::SecondOfTwo: return text + " आणि आदल्या दिवशीही असल्याने दुसरा दिवस, आज";
      }
      return text;
    }
    case ReasonKind::PrevailsAtSunrise:
      return what + " " + at + " नाही; सूर्योदयाला (" + clock.At(r.instant) + ") असल्याने आज";
    case ReasonKind::BeginsHere:
      return what + " " + at + (r.time == DecidingTime::Sunrise ? "" : " वा सूर्योदयाला") + " नाही; आज " +
             clock.At(r.instant) + " ला सुरू";
    case ReasonKind::EkadashiFirstOfTwo:
      return "एकादशी आज (" + clock.At(r.instant) + ") व दुसऱ्या दिवशीही सूर्योदयाला; द्वादशी " + clock.At(r.until) +
             " ला, त्यानंतरच्या सूर्योदयापूर्वी संपत असल्याने पहिला दिवस, आज";
    case ReasonKind::EkadashiSecondOfTwo:
      return "एकादशी आदल्या दिवशी व आज (" + clock.At(r.instant) +
             ") सूर्योदयाला; द्वादशी पुढील सूर्योदयानंतरही असल्याने दुसरा दिवस, आज";
    case ReasonKind::ArunodayaUntouched:
      return "अरुणोदयकाळी (" + clock.Over(r.window) + ") दशमीचा स्पर्श नसलेली एकादशी असल्याने आज" +
             (r.second ? "; आदल्या दिवशीही तशीच, म्हणून दुसरा दिवस" : "");
    case ReasonKind::ArunodayaFirstAfter:
      return "कोणताही अरुणोदय पूर्णपणे एकादशीत नाही; एकादशी सुरू झाल्यानंतरचा पहिला अरुणोदय आजचा (" +
             clock.Over(r.window) + ")";
    case ReasonKind::Vyanjuli:
      return "आदल्या दिवशीच्या शुद्ध एकादशीनंतर द्वादशी आज व उद्याही सूर्योदयाला: व्यंजुली महाद्वादशी, उपवास आज";
    case ReasonKind::HolikaNextDay:
      return "आदल्या दिवशी " + at + " भद्रा; " + what + " आज सूर्योदयानंतर साडेतीन प्रहर, " + clock.At(r.until) +
             " पर्यंत, आणि " + SubjectName(ReasonSubject::Tithi, r.other, mr) + " एका दिवसाहून अधिक";
    case ReasonKind::HolikaLastPart:
      return at + " भद्रा, ती मध्यरात्रीनंतर " + clock.At(r.until) + " पर्यंत: दहन भद्रेच्या शेवटच्या भागात";
    case ReasonKind::HolikaInPuchha:
      return at + " भद्रा, ती मध्यरात्रीनंतर " + clock.At(r.until) + " पर्यंत: दहन भद्रापुच्छात (" +
             clock.Over(r.window) + ")";
    case ReasonKind::HolikaAfterBhadra: return at + " " + clock.At(r.until) + " पर्यंत भद्रा: दहन भद्रा संपल्यावर";
    case ReasonKind::RakshaNextDay:
      return "आदल्या दिवशी " + at + " भद्रा; " + what + " आज सूर्योदयानंतर तीन मुहूर्त, " + clock.At(r.until) + " पर्यंत";
    case ReasonKind::RakshaPradosha:
      return at + " " + clock.At(r.until) + " पर्यंत भद्रा आणि दुसऱ्या दिवशी सूर्योदयानंतर " + what +
             " तीन मुहूर्तांहून कमी: भद्रेनंतर प्रदोषकाळी, " + clock.At(r.instant) + " पासून";
    case ReasonKind::SunEnters:
      return "सूर्याचा " + std::string(RashiName(r.rashi, mr)) + " राशीत प्रवेश " + clock.At(r.instant) + " ला" +
             (r.second ? ", आदल्या दिवशीच्या सूर्यास्तानंतर" : "");
    case ReasonKind::LongIntoNextDay:
      return "आदल्या दिवशीच " + at + " " + what + "; पण आज सूर्योदयानंतर साडेतीन प्रहर, " + clock.At(r.until) +
             " पर्यंत, आणि " + SubjectName(ReasonSubject::Tithi, r.other, mr) + " तिच्याहून मोठी: दुसरा दिवस, आज";
    case ReasonKind::ShravanaAtAparahna:
      return "सूर्योदयाला (" + clock.At(r.instant) + ") " + what + " आणि अपराह्णकाळी (" + clock.Over(r.window) +
             ") श्रवण नक्षत्र असल्याने दुसरा दिवस, आज";
    case ReasonKind::SolarDay: return r.solar ? SolarText(*r.solar, mr) : std::string();
    case ReasonKind::AdhikFirstDay: return MonthText(r.month, mr) + " मासाचा पहिला सूर्योदय";
    case ReasonKind::AdhikLastDay: return MonthText(r.month, mr) + " मासाचा शेवटचा सूर्योदय";
    case ReasonKind::CountedFrom: {
      const std::string& anchor = In(r.anchor, mr);
      const bool after = r.days > 0;
      if (r.weekday >= 0) {
        return anchor + (after ? " नंतरचा " : " पूर्वीचा ") + WeekdayName(r.weekday, mr) +
               (r.anchorDate ? " (" + anchor + " " + IsoDateText(*r.anchorDate) + ")" : "");
      }
      if (std::abs(r.days) == 1) return anchor + (after ? " नंतरचा दिवस" : " पूर्वीचा दिवस");
      return anchor + (after ? " नंतर " : " पूर्वी ") + std::to_string(std::abs(r.days)) + " दिवस";
    }
  }
  return {};
}

std::string Hindi(const FestivalReason& r, const Clocks& clock) {
  constexpr Language hi = Language::Hindi;
  const std::string what = Subject(r, hi);
  const std::string name(WordsOf(r.time).hindi);
  const std::string at = TimeAt(r.time, hi);
  switch (r.kind) {
    case ReasonKind::Covers: {
      std::string text = what + " " + name + " (";
      if (r.window.start.jdUt == r.window.end.jdUt) {
        text += clock.At(r.window.start) + ") के समय";
      } else if (r.part) {
        text += clock.Over(r.window) + ") के " + clock.Over(*r.part) + " भाग में";
      } else {
        text += clock.Over(r.window) + ") में";
      }
      switch (r.choice) {
        case ReasonChoice::Only:
        case ReasonChoice::Plain: return text + " होने से आज";
        case ReasonChoice::FirstOfTwo:
        case ReasonChoice::FirstInstant: return text + " और अगले दिन भी होने से पहला दिन, आज";
        case ReasonChoice::MoreMinutes:
          return text + " होने से आज: आज " + Minutes(r.minutes, hi) + ", " + (r.otherBefore ? "पिछले दिन " : "अगले दिन ") +
                 Minutes(r.otherMinutes, hi);
        case ReasonChoice::SecondOfTwo: return text + " और पिछले दिन भी होने से दूसरा दिन, आज";
      }
      return text;
    }
    case ReasonKind::PrevailsAtSunrise:
      return what + " " + at + " नहीं; सूर्योदय (" + clock.At(r.instant) + ") के समय होने से आज";
    case ReasonKind::BeginsHere:
      return what + " " + at + (r.time == DecidingTime::Sunrise ? "" : " या सूर्योदय के समय") + " नहीं; आज " +
             clock.At(r.instant) + " पर आरंभ";
    case ReasonKind::EkadashiFirstOfTwo:
      return "एकादशी आज (" + clock.At(r.instant) + ") और अगले दिन भी सूर्योदय के समय; द्वादशी " + clock.At(r.until) +
             " पर, उसके बाद के सूर्योदय से पहले समाप्त होने से पहला दिन, आज";
    case ReasonKind::EkadashiSecondOfTwo:
      return "एकादशी पिछले दिन और आज (" + clock.At(r.instant) +
             ") सूर्योदय के समय; द्वादशी अगले सूर्योदय के बाद भी होने से दूसरा दिन, आज";
    case ReasonKind::ArunodayaUntouched:
      return "अरुणोदय (" + clock.Over(r.window) + ") में दशमी-वेध रहित एकादशी होने से आज" +
             (r.second ? "; पिछले दिन भी ऐसी, इसलिए दूसरा दिन" : "");
    case ReasonKind::ArunodayaFirstAfter:
      return "कोई अरुणोदय पूरा एकादशी में नहीं; एकादशी आरंभ होने के बाद का पहला अरुणोदय आज का (" + clock.Over(r.window) +
             ")";
    case ReasonKind::Vyanjuli:
      return "पिछले दिन की शुद्ध एकादशी के बाद द्वादशी आज और कल भी सूर्योदय पर: व्यंजुली महाद्वादशी, व्रत आज";
    case ReasonKind::HolikaNextDay:
      return "पिछले दिन " + at + " भद्रा; " + what + " आज सूर्योदय के बाद साढ़े तीन प्रहर, " + clock.At(r.until) +
             " तक, और " + SubjectName(ReasonSubject::Tithi, r.other, hi) + " एक दिन से अधिक";
    case ReasonKind::HolikaLastPart:
      return at + " भद्रा, जो मध्यरात्रि के बाद " + clock.At(r.until) + " तक: दहन भद्रा के अंतिम भाग में";
    case ReasonKind::HolikaInPuchha:
      return at + " भद्रा, जो मध्यरात्रि के बाद " + clock.At(r.until) + " तक: दहन भद्रा पूंछ (" + clock.Over(r.window) +
             ") में";
    case ReasonKind::HolikaAfterBhadra: return at + " " + clock.At(r.until) + " तक भद्रा: दहन भद्रा समाप्त होने के बाद";
    case ReasonKind::RakshaNextDay:
      return "पिछले दिन " + at + " भद्रा; " + what + " आज सूर्योदय के बाद तीन मुहूर्त, " + clock.At(r.until) + " तक";
    case ReasonKind::RakshaPradosha:
      return at + " " + clock.At(r.until) + " तक भद्रा और अगले दिन सूर्योदय के बाद " + what +
             " तीन मुहूर्त से कम: भद्रा के बाद प्रदोष काल में, " + clock.At(r.instant) + " से";
    case ReasonKind::SunEnters:
      return "सूर्य का " + std::string(RashiName(r.rashi, hi)) + " राशि में प्रवेश " + clock.At(r.instant) + " पर" +
             (r.second ? ", पिछले दिन के सूर्यास्त के बाद" : "");
    case ReasonKind::LongIntoNextDay:
      return "केवल पिछले दिन " + at + " " + what + "; पर आज सूर्योदय के बाद साढ़े तीन प्रहर, " + clock.At(r.until) +
             " तक, और " + SubjectName(ReasonSubject::Tithi, r.other, hi) + " उससे बड़ी: दूसरा दिन, आज";
    case ReasonKind::ShravanaAtAparahna:
      return "सूर्योदय (" + clock.At(r.instant) + ") के समय " + what + " और अपराह्न (" + clock.Over(r.window) +
             ") में श्रवण नक्षत्र होने से दूसरा दिन, आज";
    case ReasonKind::SolarDay: return r.solar ? SolarText(*r.solar, hi) : std::string();
    case ReasonKind::AdhikFirstDay: return MonthText(r.month, hi) + " मास का पहला सूर्योदय";
    case ReasonKind::AdhikLastDay: return MonthText(r.month, hi) + " मास का अंतिम सूर्योदय";
    case ReasonKind::CountedFrom: {
      const std::string& anchor = In(r.anchor, hi);
      const bool after = r.days > 0;
      if (r.weekday >= 0) {
        return anchor + (after ? " के बाद का " : " से पहले का ") + WeekdayName(r.weekday, hi) +
               (r.anchorDate ? " (" + anchor + " " + IsoDateText(*r.anchorDate) + ")" : "");
      }
      if (std::abs(r.days) == 1) return anchor + (after ? " के बाद का दिन" : " से पहले का दिन");
      return anchor + (after ? " के " : " से ") + std::to_string(std::abs(r.days)) + (after ? " दिन बाद" : " दिन पहले");
    }
  }
  return {};
}

// What the rule's tradition adds: in English after the sentence, as in the others.
std::string TraditionText(ReasonTradition tradition, Language language) {
  constexpr std::array<std::string_view, 3> kAgree = {"; सूर्योदयालाही असल्याने वैष्णवांचाही हाच दिवस",
                                                     "; सूर्योदय के समय भी होने से वैष्णवों का भी यही दिन",
                                                     "; it prevails at sunrise too, as Vaishnavas keep it"};
  switch (tradition) {
    case ReasonTradition::None: return {};
    case ReasonTradition::Agree: return std::string(kAgree[static_cast<std::size_t>(language)]);
    case ReasonTradition::Smarta: return " (" + std::string(WordText(Word::Smarta, language)) + ")";
    case ReasonTradition::Vaishnava: return " (" + std::string(WordText(Word::Vaishnava, language)) + ")";
  }
  return {};
}

}  // namespace

std::string MonthText(const LunarMonth& month, Language language) {
  std::string name(MonthName(month.index, language));
  if (language == Language::English) name = AsciiName(name);
  if (!month.adhik) return name;
  return language == Language::English ? "Adhik " + name : std::string(WordText(Word::Adhik, language)) + " " + name;
}

std::string ReasonText(const FestivalReason& reason, const AlmanacDay& day, Language language) {
  const Clocks clock(day, language);
  std::string text = language == Language::Marathi ? Marathi(reason, clock)
                     : language == Language::Hindi ? Hindi(reason, clock)
                                                    : English(reason, clock);
  text += TraditionText(reason.tradition, language);
  if (reason.solar && reason.kind != ReasonKind::SolarDay) text += "; " + SolarText(*reason.solar, language);
  if (reason.onWeekday >= 0) {
    text += language == Language::English ? ", a " : ", ";
    text += WeekdayName(reason.onWeekday, language);
  }
  const std::string& note = In(reason.note, language);
  if (!note.empty()) text += "; " + note;
  return text;
}

}  // namespace vedoria
