// SPDX-License-Identifier: GPL-3.0-or-later
// vedoria-cli sheet: a year's PDF written by the program itself, with no display, read back with
// poppler's tools (pdfinfo, pdftotext, pdffonts) as a person's viewer would read it; and the
// refusals of input the sheet cannot draw.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "almanac/names.h"
#include "almanac/zone.h"
#include "cli/sheet.h"
#include "cli_run.h"
#include "shell.h"
#include "day/day.h"

namespace vedoria {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kProgram = fs::path(VEDORIA_BINARY_DIR) / "vedoria-cli";

constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

// The text of one page as pdftotext reads it.
std::string PageText(const fs::path& pdf, int page) {
  const std::string number = std::to_string(page);
  return Shell("pdftotext -enc UTF-8 -f " + number + " -l " + number + " " + Quoted(pdf) + " -").out;
}

class SheetPdfTest : public testing::Test {
 protected:
  // One year written once for the suite: the program runs as a user runs it, without a display
  // and without a Qt platform chosen, so that it must start the offscreen platform itself.
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / ("vedoria-sheet-" + std::to_string(::getpid())));
    fs::create_directories(*folder_);
    std::ofstream(*folder_ / "Location.ini", std::ios::binary)
        << "[LOCATION]\n0=\"" << kPune << "\"\n[DEFAULT]\nCityDataNumber=0\n";
    written_ = new Ran(Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + Quoted(kProgram) +
                           " sheet --year 2027 --ini " + Quoted(*folder_ / "Location.ini") + " -o " +
                           Quoted(Pdf()) + " 2>&1"));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
    delete written_;
  }
  void SetUp() override {
    ASSERT_EQ(written_->status, 0) << written_->out;
    ASSERT_TRUE(fs::exists(Pdf()));
  }
  static fs::path Pdf() { return *folder_ / "2027.pdf"; }

  static fs::path* folder_;
  static Ran* written_;
};
fs::path* SheetPdfTest::folder_ = nullptr;
Ran* SheetPdfTest::written_ = nullptr;

TEST_F(SheetPdfTest, WritesNothingButTheFile) { EXPECT_EQ(written_->out, ""); }

const AlmanacPlace kPunePlace{"Pune, Maharashtra, India", {18 + 31 / 60.0, 73 + 52 / 60.0, 0}, 5.5};

// Viewers extract a conjunct, or a vowel sign written before its consonant, imperfectly (the help
// page says so): only names free of both are looked for in a page's text.
bool ExtractsAsWritten(std::string_view name) {
  return name.find("\u094D") == std::string_view::npos && name.find("\u093F") == std::string_view::npos;
}

// Twelve pages, each headed by its month in Marathi with the year in Devanagari digits.
TEST_F(SheetPdfTest, TwelvePagesEachWithItsMonthInMarathi) {
  EXPECT_THAT(Shell("pdfinfo " + Quoted(Pdf())).out, testing::ContainsRegex("Pages: +12\n"));
  int named = 0;
  for (int page = 1; page <= 12; ++page) {
    const std::string_view month = GregorianMonthName(page, Language::Marathi);
    if (!ExtractsAsWritten(month)) continue;
    EXPECT_THAT(PageText(Pdf(), page), HasSubstr(std::string(month) + " २०२७")) << "page " << page;
    ++named;
  }
  EXPECT_GE(named, 4);  // मार्च, मे, जून, जुलै, ...: the names without a conjunct or an i-sign
}

// The tithi of each day's sunrise with the time it ends, searchable in its month's page: the texts
// are the almanac's own (Pune, standard time), so a fault of drawing or of writing shows here.
// About half the days have a tithi whose name extracts as written.
TEST_F(SheetPdfTest, TithiEndTimesCanBeFoundOnTheirMonthsPage) {
  std::vector<std::string> pages;
  for (int page = 1; page <= 12; ++page) pages.push_back(PageText(Pdf(), page));
  int found = 0;
  ForEachAlmanacDay({2027, 1, 1}, {2027, 12, 31}, kPunePlace, Zone::Fixed(5.5, false), [&](const AlmanacDay& day) {
    const AngaEntry& tithi = day.tithi.front();
    const std::string name(TithiName(tithi.index, Language::Marathi));
    if (!ExtractsAsWritten(name) || tithi.end.jdUt >= day.dayEnd.jdUt) return;
    const std::string text = name + " " + LocalDigits(LocalTimeText(tithi.end), Language::Marathi, Digits::Native);
    EXPECT_THAT(pages[static_cast<std::size_t>(day.date.month - 1)], HasSubstr(text)) << day.date.month << "-" << day.date.day;
    ++found;
  });
  EXPECT_GT(found, 100);
}

// A nakshatra that ends after midnight, before the next sunrise, shows its end marked "+1", as
// wall calendars mark the small hours that still belong to the day; one that ends before midnight
// has no mark. The names that extract as written are looked for in the order the page draws its
// texts (pdftotext -raw), without blanks and line ends (a viewer may break a line at a letter).
TEST_F(SheetPdfTest, EndsPastMidnightAreMarkedAsTheNextDates) {
  const auto unspaced = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  std::vector<std::string> pages;
  for (int page = 1; page <= 12; ++page) {
    const std::string number = std::to_string(page);
    pages.push_back(unspaced(
        Shell("pdftotext -raw -enc UTF-8 -f " + number + " -l " + number + " " + Quoted(Pdf()) + " -").out));
  }
  int marked = 0, unmarked = 0;
  ForEachAlmanacDay({2027, 1, 1}, {2027, 12, 31}, kPunePlace, Zone::Fixed(5.5, false), [&](const AlmanacDay& day) {
    const AngaEntry& nakshatra = day.nakshatra.front();
    const std::string name(NakshatraName(nakshatra.index, Language::Marathi));
    if (!ExtractsAsWritten(name) || nakshatra.end.jdUt >= day.dayEnd.jdUt) return;
    const bool next = LocalDaysAfter(nakshatra.end, day.date) == 1;
    const std::string text = unspaced(name + LocalDigits(LocalTimeText(nakshatra.end), Language::Marathi, Digits::Native));
    const std::string& page = pages[static_cast<std::size_t>(day.date.month - 1)];
    EXPECT_THAT(page, HasSubstr(text)) << day.date.month << "-" << day.date.day;
    EXPECT_EQ(page.find(text + "+१") != std::string::npos, next) << day.date.month << "-" << day.date.day;
    ++(next ? marked : unmarked);
  });
  EXPECT_GT(marked, 20);
  EXPECT_GT(unmarked, 20);
}

// A word of a page with its box, in points from the page's top left, as pdftotext -bbox gives it.
struct Word {
  double x, y;
  std::string text;
};

std::vector<Word> WordsOf(const fs::path& pdf, int page) {
  const std::string number = std::to_string(page);
  const std::string html = Shell("pdftotext -bbox -f " + number + " -l " + number + " " + Quoted(pdf) + " -").out;
  static const std::regex kWord(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kWord); it != std::sregex_iterator(); ++it) {
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  }
  return words;
}

// The text with its Devanagari digits (U+0966..U+096F) read as 0-9.
std::string AsciiDigits(const std::string& text) {
  std::string ascii;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 2 < text.size() && text.compare(i, 2, "\xE0\xA5") == 0 && static_cast<unsigned char>(text[i + 2]) >= 0xA6 &&
        static_cast<unsigned char>(text[i + 2]) <= 0xAF) {
      ascii += static_cast<char>('0' + (static_cast<unsigned char>(text[i + 2]) - 0xA6));
      i += 2;
    } else {
      ascii += text[i];
    }
  }
  return ascii;
}

// The day whose square holds the word: the day number at its square's top left (a day number is
// the only word of one or two digits on a sheet, in either script's digits). 0 when none is.
int DayOfSquareHolding(const Word& word, const std::vector<Word>& words, double columnWidth) {
  static const std::regex kDayNumber("[0-9]{1,2}");
  const Word* day = nullptr;
  for (const Word& candidate : words) {
    if (!std::regex_match(AsciiDigits(candidate.text), kDayNumber)) continue;
    const bool sameColumn = word.x - candidate.x > -1 && word.x - candidate.x < columnWidth;
    // Of the numbers above and to the left, the lowest row's rightmost.
    const bool nearer = day == nullptr || candidate.y > day->y || (candidate.y == day->y && candidate.x > day->x);
    if (sameColumn && candidate.y <= word.y && nearer) day = &candidate;
  }
  return day == nullptr ? 0 : std::stoi(AsciiDigits(day->text));
}

// A festival in Devanagari, searchable, in its day's square and in the month's list under the
// grid after its day's number. Rama Navami 2027 falls on Thursday 15 April ("Ram Navami 2027",
// mehnatkro.com: navami from 14 April 15:23 to 15 April 13:20, IST).
TEST_F(SheetPdfTest, FestivalInDevanagariStandsInItsDaysSquareAndInTheMonthsList) {
  const std::vector<Word> april = WordsOf(Pdf(), 4);
  const double columnWidth = 842.0 / 7;  // A4 landscape, in points
  int inSquare = 0, listed = 0;
  for (std::size_t i = 1; i < april.size(); ++i) {
    if (april[i].text != "रामनवमी") continue;
    if (april[i - 1].text == "१५") {
      ++listed;
    } else {
      EXPECT_EQ(DayOfSquareHolding(april[i], april, columnWidth), 15);
      ++inSquare;
    }
  }
  EXPECT_EQ(inSquare, 1);
  EXPECT_EQ(listed, 1);
}

// A March at New York names both offsets of its clocks and the day the new one starts: the clocks
// go forward on the second Sunday of March, 14 March 2027 (US Energy Policy Act of 2005).
TEST_F(SheetPdfTest, MarchAtNewYorkNamesBothOffsets) {
  const fs::path pdf = *folder_ / "new-york-march.pdf";
  const Ran ran = Shell(Quoted(kProgram) + " sheet --year 2027 --month 3 --latitude 40.7128 --longitude -74.006 "
                        "--tz America/New_York --lang en -o " + Quoted(pdf) + " 2>&1");
  ASSERT_EQ(ran.status, 0) << ran.out;
  EXPECT_THAT(PageText(pdf, 1), HasSubstr("America/New_York -05:00, from 14 March -04:00"));
}

// A3 for a wall, the year at a glance first: thirteen A3 pages, the first with the year and every
// month's name, the month sheets after it.
TEST_F(SheetPdfTest, WallSizeWithTheYearAtAGlanceFirst) {
  const fs::path pdf = *folder_ / "wall.pdf";
  const Ran ran = Shell(Quoted(kProgram) + " sheet --year 2027 --paper a3 --cover --lang en --ini " +
                        Quoted(*folder_ / "Location.ini") + " -o " + Quoted(pdf) + " 2>&1");
  ASSERT_EQ(ran.status, 0) << ran.out;
  const std::string info = Shell("pdfinfo " + Quoted(pdf)).out;
  EXPECT_THAT(info, testing::ContainsRegex("Pages: +13\n"));
  EXPECT_THAT(info, testing::ContainsRegex("Page size: +1191 x 842 pts \\(A3\\)"));
  const std::string cover = PageText(pdf, 1);
  EXPECT_THAT(cover, HasSubstr("2027"));
  for (const char* month : kMonths) EXPECT_THAT(cover, HasSubstr(month));
  EXPECT_THAT(cover, HasSubstr(std::string(WordText(vedoria::Word::FestivalsAndFasts, Language::English))));
  EXPECT_THAT(PageText(pdf, 2), HasSubstr("January 2027"));
}

// Every festival and fast of the year, each whole after its day's number in the list under its
// month (as printed wall calendars list a month's festivals): the days are the day step's own for
// the same place, the page's text as a viewer extracts it.
TEST_F(SheetPdfTest, EveryFestivalOfTheYearIsListedWholeUnderItsMonth) {
  const fs::path pdf = *folder_ / "english.pdf";
  const Ran ran = Shell(Quoted(kProgram) + " sheet --year 2027 --lang en --ini " + Quoted(*folder_ / "Location.ini") +
                        " -o " + Quoted(pdf) + " 2>&1");
  ASSERT_EQ(ran.status, 0) << ran.out;
  const DayAsk ask{kPunePlace, {std::nullopt, false}};
  int listed = 0;
  for (int month = 1; month <= 12; ++month) {
    const Reckoned<std::vector<AlmanacDay>> days = ReckonMonth(2027, month, ask);
    ASSERT_TRUE(days.value);
    // One blank between words: the list's lines run on.
    const std::string page = std::regex_replace(PageText(pdf, month), std::regex("\\s+"), " ");
    for (const AlmanacDay& day : *days.value) {
      for (const FestivalOfDay& festival : day.festivals) {
        const std::string entry = std::to_string(day.date.day) + " " + festival.name(Language::English, MonthSystem::Amanta);
        EXPECT_THAT(page, HasSubstr(entry)) << month;
        ++listed;
      }
    }
  }
  EXPECT_GT(listed, 200);
}

// Every font is embedded (a viewer without Noto still shows the sheet), and the Devanagari is set
// in a Devanagari family.
TEST_F(SheetPdfTest, EveryFontIsEmbedded) {
  std::istringstream table(Shell("pdffonts " + Quoted(Pdf())).out);
  std::string line;
  std::getline(table, line);  // the column heads
  std::getline(table, line);  // the rule under them
  std::vector<std::string> families;
  while (std::getline(table, line)) {
    std::istringstream columns(line);
    std::string name, type1, type2, encoding, embedded;
    columns >> name >> type1 >> type2 >> encoding >> embedded;
    families.push_back(name);
    EXPECT_EQ(embedded, "yes") << line;
  }
  EXPECT_THAT(families, testing::Contains(testing::HasSubstr("Devanagari")));
}

// The program run as a process with the arguments after its name: its exit code, and its standard
// output and standard error. The sheet command runs the sheet program beside it, as installed.
CliRun RunProgramWith(const std::vector<std::string>& args, const fs::path& folder) {
  std::string command = Quoted(kProgram);
  for (const std::string& arg : args) command.append(1, ' ').append(Quoted(arg));
  const fs::path errors = folder / "stderr.txt";
  const Ran ran = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + command + " 2>" + Quoted(errors));
  std::ifstream read(errors, std::ios::binary);
  std::ostringstream err;
  err << read.rdbuf();
  return {WIFEXITED(ran.status) ? WEXITSTATUS(ran.status) : -1, ran.out, err.str()};
}

TEST(SheetCommandTest, LatinScriptWritesTheNamesInLatinLetters) {
  const fs::path folder = fs::temp_directory_path() / ("vedoria-sheet-latin-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "Location.ini", std::ios::binary) << "[LOCATION]\n0=\"" << kPune << "\"\n";
  const CliRun run = RunProgramWith({"sheet", "--year", "2027", "--month", "1", "--script", "latin", "--ini",
                                     (folder / "Location.ini").string(), "-o", (folder / "january.pdf").string()},
                                    folder);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_THAT(Shell("pdfinfo " + Quoted(folder / "january.pdf")).out, testing::ContainsRegex("Pages: +1\n"));
  const std::string text = PageText(folder / "january.pdf", 1);
  EXPECT_THAT(text, HasSubstr("January 2027"));
  EXPECT_THAT(text, HasSubstr("Shaka 1948"));
  EXPECT_THAT(text, testing::Not(testing::ContainsRegex("\xE0\xA4[\x80-\xBF]")));  // no letter of U+0900..U+093F
  fs::remove_all(folder);
}

// New York's line with its zone: the March and November sheets name both offsets of the month and
// the day the clocks change (Energy Policy Act of 2005, sec. 110); --tz chooses another zone, and
// --dst is refused beside the place's own zone.
TEST(SheetCommandTest, MonthAcrossAClockChangeShowsBothOffsets) {
  const fs::path folder = fs::temp_directory_path() / ("vedoria-sheet-zone-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path ini = folder / "Location.ini";
  std::ofstream(ini, std::ios::binary) << "[LOCATION]\n0=\"" << kNewYork << "\"\n[ZONE]\n0=America/New_York\n";
  const struct {
    const char* month;
    std::vector<std::string> more;
    const char* header;
  } cases[] = {
      {"3", {}, "America/New_York -05:00, from 8 March -04:00"},
      {"11", {}, "America/New_York -04:00, from 1 November -05:00"},
      {"3", {"--tz", "America/Chicago"}, "America/Chicago -06:00, from 8 March -05:00"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"sheet", "--year", "2026", "--month", c.month, "--lang", "en", "--ini", ini.string(),
                                  "-o", (folder / "month.pdf").string()};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const CliRun run = RunProgramWith(args, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    // pdftotext may break the header's line; its words stand in order.
    std::string text = PageText(folder / "month.pdf", 1);
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_THAT(text, HasSubstr(c.header)) << c.month;
  }
  const CliRun dst = RunProgramWith({"sheet", "--year", "2026", "--month", "3", "--dst", "--ini", ini.string(), "-o",
                                     (folder / "dst.pdf").string()},
                                    folder);
  EXPECT_EQ(dst.code, 2);
  EXPECT_THAT(dst.err, HasSubstr("--dst does not go with a place in its own zone"));
  EXPECT_FALSE(fs::exists(folder / "dst.pdf"));
  fs::remove_all(folder);
}

// Without its sheet program the command says so and fails; it does not report a written file.
TEST(SheetCommandTest, MissingSheetProgramIsARefusal) {
  const fs::path folder = fs::temp_directory_path() / ("vedoria-sheet-missing-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "Location.ini", std::ios::binary) << "[LOCATION]\n0=\"" << kPune << "\"\n";
  SheetOptions options;
  options.year = 2027;
  options.place.ini = folder / "Location.ini";
  options.output = folder / "out.pdf";
  options.program = folder / "no-such-program";
  std::ostringstream err;
  EXPECT_EQ(RunSheet(options, err), 1);
  EXPECT_THAT(err.str(), testing::StartsWith("vedoria-cli: the month sheets were not written: "));
  EXPECT_THAT(err.str(), HasSubstr("no-such-program"));
  EXPECT_FALSE(fs::exists(options.output));
  fs::remove_all(folder);
}

TEST(SheetCommandTest, EmptyFileNameIsABadArgument) {
  const CliRun run = RunCliWith({"sheet", "--year", "2027", "-o", ""});
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err, "vedoria-cli: --output: the file name is empty (see vedoria-cli --help)\n");
}

// The old file at the target, before every write below.
constexpr std::string_view kOldPdf = "%PDF-1.4 the user's old sheet\n%%EOF\n";

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder other than the given ones: a temporary file left behind.
std::vector<std::string> Others(const fs::path& folder, const std::vector<std::string>& known) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
  }
  return others;
}

class SheetOverOldFileTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    std::ofstream(folder_ / "Location.ini", std::ios::binary) << "[LOCATION]\n0=\"" << kPune << "\"\n";
    std::ofstream(pdf_, std::ios::binary) << kOldPdf;
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Command() const {
    return Quoted(kProgram) + " sheet --year 2027 --ini " + Quoted(folder_ / "Location.ini") + " -o " + Quoted(pdf_);
  }
  const fs::path folder_ = fs::temp_directory_path() / ("vedoria-sheet-old-" + std::to_string(::getpid()));
  const fs::path pdf_ = folder_ / "sheet.pdf";
};

// Killed at any moment of its run, the program leaves either the old file or the whole new PDF,
// never a part of either. The kills fall over the second half of a whole run's time, where the
// drawing and the writing are.
TEST_F(SheetOverOldFileTest, KilledWriteLeavesTheOldFileOrTheNewOne) {
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Shell(Command()).status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (int tenth = 5; tenth <= 10; ++tenth) {
    std::ofstream(pdf_, std::ios::binary | std::ios::trunc) << kOldPdf;
    const std::string delay = std::to_string(seconds * tenth / 10);
    // The program and the sheet program it runs, killed together as their own process group.
    Shell("setsid " + Command() + " 2>/dev/null & sleep " + delay + "; kill -9 -$! 2>/dev/null; wait");
    if (Contents(pdf_) == kOldPdf) continue;
    EXPECT_THAT(Shell("pdfinfo " + Quoted(pdf_) + " 2>&1").out, testing::ContainsRegex("Pages: +12\n"))
        << "killed after " << delay << " s";
  }
}

// A write that fails half-way (here at the size limit of the process, as at a full disk) says why,
// leaves the old file as it was and no temporary file beside it.
TEST_F(SheetOverOldFileTest, FailedWriteSaysWhyAndKeepsTheOldFile) {
  const Ran run = Shell("sh -c 'ulimit -f 40; trap \"\" XFSZ; exec " + Command() + "' 2>&1");
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.out, HasSubstr(pdf_.string() + ": the PDF could not be written: File too large\n"));
  EXPECT_EQ(Contents(pdf_), kOldPdf);
  EXPECT_THAT(Others(folder_, {"Location.ini", "sheet.pdf"}), testing::IsEmpty());
}

// What is not a regular file is no place for a PDF: refused at once, none of them replaced (a pipe
// without a reader would otherwise hold the program for ever).
TEST_F(SheetOverOldFileTest, RefusesWhatIsNotARegularFile) {
  const fs::path fifo = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(folder_ / "folder");
  for (const fs::path& target : {fs::path("/dev/full"), fifo, folder_ / "folder"}) {
    const CliRun run = RunProgramWith(
        {"sheet", "--year", "2027", "--month", "1", "--ini", (folder_ / "Location.ini").string(), "-o", target.string()},
        folder_);
    EXPECT_EQ(run.code, 1) << target;
    EXPECT_EQ(run.err, "vedoria-cli: " + target.string() +
                           ": not a regular file (a PDF is written as a new file or over an old one)\n");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_THAT(Others(folder_, {"Location.ini", "sheet.pdf", "pipe", "folder", "stderr.txt"}), testing::IsEmpty());
}

struct Refusal {
  std::vector<std::string> args;  // after "sheet", with the location file and -o added
  int code;
  std::string message;
  std::string output = "";  // the PDF's name in the test's folder; empty: out.pdf
};

class SheetRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(SheetRefusalTest, SaysWhyAndWritesNoFile) {
  const fs::path folder = fs::temp_directory_path() / ("vedoria-sheet-refusal-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "Location.ini", std::ios::binary) << "[LOCATION]\n0=\"" << kPune << "\"\n";
  std::ofstream(folder / "Empty.ini", std::ios::binary) << "[LOCATION]\n";
  std::vector<std::string> args{"sheet"};
  for (const std::string& arg : GetParam().args) {
    args.push_back(arg == "EMPTY" ? (folder / "Empty.ini").string() : arg);
  }
  if (std::find(args.begin(), args.end(), "--ini") == args.end()) {
    args.insert(args.end(), {"--ini", (folder / "Location.ini").string()});
  }
  const fs::path pdf = GetParam().output.empty() ? folder / "out.pdf" : folder / GetParam().output;
  args.insert(args.end(), {"-o", pdf.string()});
  const CliRun run = RunProgramWith(args, folder);
  EXPECT_EQ(run.code, GetParam().code);
  EXPECT_THAT(run.err, testing::StartsWith("vedoria-cli: "));
  EXPECT_THAT(run.err, HasSubstr(GetParam().message));
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_FALSE(fs::exists(pdf));
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Input, SheetRefusalTest,
    testing::Values(Refusal{{"--year", "1582"}, 1, "the almanac reckons the years 1583 to 9999, not 1582-01-01"},
                    Refusal{{"--year", "10000"}, 1, "the almanac reckons the years 1583 to 9999, not 10000-01-01"},
                    // Beyond the reach of the analytical ephemeris: a message, not an abort.
                    Refusal{{"--year", "5000", "--month", "1"}, 1, "the ephemeris cannot compute the sky of 5000-01-01 ("},
                    // The sheet program's own refusal, said by the terminal program.
                    Refusal{{"--year", "2027", "--month", "2"}, 1, "no-folder/out.pdf: ", "no-folder/out.pdf"},
                    Refusal{{"--year", "2027", "--month", "13"}, 2, "--month"},
                    Refusal{{"--year", "2027", "--script", "greek"}, 2, "--script"},
                    Refusal{{"--year", "2027", "--paper", "b5"}, 2, "--paper"},
                    Refusal{{"--year", "2027", "--month", "3", "--cover"}, 2, "leave out --month"},
                    Refusal{{"--year", "2027", "--location", "Qxqxqxq"}, 2, "no location in"},
                    Refusal{{"--year", "2027", "--ini", "EMPTY"}, 2, "names no default location"}));

}  // namespace
}  // namespace vedoria
