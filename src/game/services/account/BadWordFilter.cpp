#include "game/services/account/BadWordFilter.h"

namespace game {
namespace {

constexpr std::array kAddressParts{"www.", "http:", "https:", ".com", ".cn", ".net", ".org", ".top", ".xyz", ".cc"};
constexpr std::u32string_view kPunctuation = U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~！？。，、；：…～·“”‘’（）《》【】";

using Findings = List<BadWordFilter::Finding>;

bool IsCapital(char32_t letter) { return letter >= U'A' && letter <= U'Z'; }
bool IsPunctuation(char32_t letter) { return kPunctuation.find(letter) != std::u32string_view::npos; }

void FindParts(const std::string& lowered, const auto& parts, Objection objection, Findings& findings) {
  for (const auto& part : parts) {
    if (Contains(lowered, part)) findings.push_back({objection, part});
  }
}

void FindLongRuns(const std::u32string& letters, bool (*belongs)(char32_t), Objection objection, Findings& findings) {
  for (auto start = letters.begin(); start != letters.end();) {
    const auto end = std::find_if_not(start, letters.end(), belongs);
    const std::u32string run(start, end);
    if (run.size() > BadWordFilter::kLongestRun) findings.push_back({objection, EncodeUtf8(run)});
    start = std::find_if(end, letters.end(), belongs);
  }
}

}  // namespace

Findings BadWordFilter::Search(const std::string& text, const List<std::string>& sources) {
  List<std::string> words;
  for (const std::string& source : sources) {
    std::ranges::copy(Words(Resources::LoadText("Data/BadWords/" + source).value_or("")), std::back_inserter(words));
  }
  Findings findings;
  const std::string lowered = ToLower(text);
  FindParts(lowered, words, Objection::Word, findings);
  FindParts(lowered, kAddressParts, Objection::Address, findings);
  const std::u32string letters = DecodeUtf8(text);
  FindLongRuns(letters, IsCapital, Objection::Capitals, findings);
  FindLongRuns(letters, IsPunctuation, Objection::Punctuation, findings);
  return findings;
}

}  // namespace game
