/*
 * Turns a count of star-ups into lit sprites, the first fifteen on the stars and the rest on the
 * moons. Both rows split the count into a tier and a filled part, then draw the filled slots in
 * that tier's look and the remaining ones in the look of the tier below. The moon row takes the
 * full count too and subtracts the stars' share itself.
 */
#include "game/heroes/roster/StarRow.h"

#include "game/shell/GameEntry.h"

namespace game {
namespace {

constexpr int kStarsInRow = 5, kMoonsInRow = 3, kMoonTiers = 5;
constexpr int kFirstGoldFramedTier = 3;

/// The row, from 1, and the place in it, from 1, of the last of `count` marks; zeros for none.
std::pair<int, int> TierAndFilled(int count, int perRow) {
  if (count < 1) return {0, 0};
  // With five to a row, 5 gives {1, 5} and 6 gives {2, 1}; subtracting 1 first keeps a full row in
  // its own tier.
  return {(count - 1) / perRow + 1, (count - 1) % perRow + 1};
}

}  // namespace

REGISTER_COMPONENT(StarRow);
REGISTER_COMPONENT(MoonRow);

void StarRow::ShowStage(int quality, int stage) {
  for (int slot = 0; slot < kStarsInRow; ++slot) Show(slot, quality, slot < stage);
}

void StarRow::ShowStarUps(int count) {
  const auto [tier, filled] = TierAndFilled(std::min(count, kMostStarUps), kStarsInRow);
  for (int slot = 0; slot < kStarsInRow; ++slot) {
    // At 7 star-ups the tier is 2 with 2 filled, so slots 0 and 1 show tier 2 and the others tier
    // 1. In tier 1 nothing lies below, so slots past the filled ones stay unlit.
    const bool showsTierBelow = slot >= filled && tier > 1;
    Show(slot, showsTierBelow ? tier - 1 : tier, slot < filled || showsTierBelow);
  }
}

void StarRow::Show(int slot, int tier, bool isLit) {
  starbg[slot]->SetSprite(GameEntry::GetStarBG(tier));
  star[slot]->SetSprite(GameEntry::GetStar(tier));
  star[slot]->SetActive(isLit);
}

void MoonRow::ShowStarUps(int count) {
  SetActive(count > StarRow::kMostStarUps);
  if (!IsActive()) return;
  const auto [row, filled] = TierAndFilled(count - StarRow::kMostStarUps, kMoonsInRow);
  const int tier = std::min(row, kMoonTiers);
  for (int slot = 0; slot < kMoonsInRow; ++slot) {
    const bool showsTierBelow = slot >= filled && tier > 1;
    const int shown = showsTierBelow ? tier - 1 : tier;
    moonbg[slot]->SetSprite(Str("Star/moon_di_", shown < kFirstGoldFramedTier ? 1 : 2));
    moon[slot]->SetSprite(Str("Star/moon_", shown));
    moon[slot]->SetActive(slot < filled || showsTierBelow);
  }
}

}  // namespace game
