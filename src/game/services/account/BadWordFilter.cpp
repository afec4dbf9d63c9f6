/*
 * Gathers every finding against a text, so an empty list means that it passed. Words and address
 * parts are sought in a lowered copy, while runs are sought in the text as typed, decoded so that
 * a wide punctuation mark counts as one letter.
 */
#include "game/services/account/BadWordFilter.h"

namespace game {
namespace {

constexpr std::array kAddressParts{"www.", "http:", "https:", ".com", ".cn", ".net", ".org", ".top", ".xyz", ".cc"};
constexpr std::u32string_view kPunctuation = U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~！？。，、；：…～·“”‘’（）《》【】";
// The longest run still allowed: "ABC" passes, "ABCD" is a finding.
constexpr std::size_t kLongestRun = 3;

bool IsCapital(char32_t letter) { return letter >= U'A' && letter <= U'Z'; }
bool IsPunctuation(char32_t letter) { return kPunctuation.find(letter) != std::u32string_view::npos; }

void FindLongRuns(const std::u32string& letters, bool (*belongs)(char32_t), List<std::string>& findings) {
  for (auto start = letters.begin(); start != letters.end();) {
    const auto end = std::find_if_not(start, letters.end(), belongs);
    const std::u32string run(start, end);
    if (run.size() > kLongestRun) findings.push_back(EncodeUtf8(run));
    // Skips to the next run. A text that opens with other letters yields an empty first run, which
    // is too short to report.
    start = std::find_if(end, letters.end(), belongs);
  }
}

}  // namespace

List<std::string> BadWordFilter::Search(const std::string& text, const List<std::string>& sources) {
  List<std::string> banned(kAddressParts.begin(), kAddressParts.end());
  for (const std::string& source : sources) {
    std::ranges::copy(Words(Resources::LoadText("Data/BadWords/" + source).value_or("")), std::back_inserter(banned));
  }
  List<std::string> findings;
  const std::string lowered = ToLower(text);
  std::ranges::copy_if(banned, std::back_inserter(findings), [&](const auto& word) { return Contains(lowered, word); });
  const std::u32string letters = DecodeUtf8(text);
  FindLongRuns(letters, IsCapital, findings);
  FindLongRuns(letters, IsPunctuation, findings);
  return findings;
}

}  // namespace game
