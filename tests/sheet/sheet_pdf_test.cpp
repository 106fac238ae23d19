// SPDX-License-Identifier: GPL-3.0-or-later
// A year's PDF as the sheet program writes it, read back with poppler's pdftotext -bbox. A word's
// box there is as tall as its font's ascent and descent at its size, a share that differs from
// font to font: the boxes of a 7 pt text in each face the sheet sets, written by the same writer,
// are the measure every word of the year is held to.

#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "sheet/sheet_drawing.h"
#include "shell.h"

namespace vedoria {
namespace {

namespace fs = std::filesystem;

// The resolution of the sheet's PDFs, dots per inch.
constexpr int kPdfDpi = 1200;

struct WordBox {
  int page;
  double height;  // points
  std::string text;
};

std::vector<WordBox> WordBoxes(const fs::path& pdf) {
  const std::string html = Shell(std::string("pdftotext -bbox ").append(Quoted(pdf)).append(" -")).out;
  static const std::regex kItem(
      R"re(<page |<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<WordBox> words;
  int page = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kItem); it != std::sregex_iterator(); ++it) {
    if (!(*it)[1].matched) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod((*it)[2]) - std::stod((*it)[1]), (*it)[3]});
  }
  return words;
}

bool HasDevanagari(const std::string& text) {
  const QString unicode = QString::fromStdString(text);
  return std::any_of(unicode.begin(), unicode.end(), [](QChar c) { return c.script() == QChar::Script_Devanagari; });
}

fs::path Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("vedoria-sheet-pdf-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

// The word boxes of texts set as the sheet sets them (its fitting, its faces), at `points`, in
// both scripts and both weights, the Devanagari lines with Latin digits among them.
std::vector<WordBox> BoxesAt(double points, const std::string& name) {
  const fs::path pdf = Folder() / name;
  {
    QPdfWriter writer(QString::fromStdString(pdf.string()));
    writer.setResolution(kPdfDpi);
    QPainter painter(&writer);
    const double line = points * kPdfDpi / 72.0 * 1.2;  // a line of the sheet is 1.2 times its text
    std::vector<PlacedText> texts;
    int row = 0;
    for (const bool bold : {false, true}) {
      for (const char* text : {"रविवार सूर्योदय 07:11", "Sunday Sunrise 07:11"}) {
        texts.push_back(FittedText(QString::fromUtf8(text), QRectF(0, line * 2 * row++, 6000, line), bold, Qt::black,
                               Qt::AlignLeft | Qt::AlignVCenter, writer));
      }
    }
    for (PlacedText& text : texts) text.font.setPointSizeF(points);  // below 7 pt too, for the check's own test
    DrawTexts(painter, texts);
  }
  return WordBoxes(pdf);
}

// The least heights of a 7 pt word: of a Devanagari word, and of any word at all (a word of Latin
// letters or digits may be set in either face). The Devanagari face has the smaller share (1.31
// against the Latin face's 1.37 of the size), so that a Latin word is held to 6.7 pt at worst.
struct Least {
  double devanagari = 1e9;
  double any = 1e9;
};

Least LeastOf(const std::vector<WordBox>& words) {
  Least least;
  for (const WordBox& word : words) {
    if (HasDevanagari(word.text)) least.devanagari = std::min(least.devanagari, word.height);
    least.any = std::min(least.any, word.height);
  }
  return least;
}

bool AtLeast(const WordBox& word, const Least& least) {
  constexpr double kRounding = 0.01;  // pdftotext gives its boxes to a millionth of a point
  return word.height >= (HasDevanagari(word.text) ? least.devanagari : least.any) - kRounding;
}

// Every word of a year at Pune, the year at a glance first, on A4 in Marathi and in English, at
// least as tall as a 7 pt word of its face; a 6.5 pt word is not, so that the measure tells them
// apart.
TEST(SheetPdfTest, EveryWordOfAYearIsAtLeastSevenPoints) {
  const std::vector<WordBox> seven = BoxesAt(7, "seven.pdf");
  ASSERT_GE(seven.size(), 12U);  // a Devanagari word may come out in pieces
  const Least least = LeastOf(seven);
  ASSERT_LT(least.devanagari, 1e9);
  for (const WordBox& word : BoxesAt(6.5, "smaller.pdf")) EXPECT_FALSE(AtLeast(word, least)) << word.text;

  for (const char* language : {"mr", "en"}) {
    const fs::path pdf = Folder() / (std::string(language) + ".pdf");
    std::string command = Quoted(fs::path(VEDORIA_BINARY_DIR) / "vedoria-sheet");
    command.append(" --year 2027 --month 0 --name 'Pune, Maharashtra, India' --latitude 18.5167 --longitude 73.8667")
        .append(" --height 0 --zone 5.5 --tz Asia/Kolkata --dst 0 --lang ")
        .append(language)
        .append(" --digits devanagari --tradition smarta --region maharashtra --region-reason test")
        .append(" --only festival,vrata,jayanti,sankranti,monthly --paper a4 --cover 1 --ini '' --output ")
        .append(Quoted(pdf))
        .append(" 2>&1");
    const std::string said = Shell(command).out;
    ASSERT_EQ(said, "");
    const std::vector<WordBox> words = WordBoxes(pdf);
    ASSERT_GT(words.size(), 5000U);
    EXPECT_EQ(words.back().page, 13);
    int small = 0;
    for (const WordBox& word : words) {
      if (AtLeast(word, least)) continue;
      if (++small <= 10) ADD_FAILURE() << language << " page " << word.page << ": \"" << word.text << "\" " << word.height;
    }
    EXPECT_EQ(small, 0) << language;
  }
  fs::remove_all(Folder());
}

}  // namespace
}  // namespace vedoria
