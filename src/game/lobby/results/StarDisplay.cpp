/*
 * Replays a change of stars that the caller has already stored. Play draws the starting total,
 * then steps one star at a time towards the new one. When a step crosses into another level,
 * TurnToLevelOf swaps the emblem and redraws the slots before the run goes on.
 */
#include "game/lobby/results/StarDisplay.h"

#include "engine/audio/Audio.h"
#include "engine/ui/ClipPlayer.h"
#include "game/lobby/Ladder.h"
#include "game/player/UserData.h"

namespace game {
namespace {

constexpr float kStarSeconds = 0.5F;

bool IsSameLevel(int stars, int other) { return UserData::GetLevel(stars) == UserData::GetLevel(other); }

// Climbs to the last total of the level, whose position is the level's size: if totals 4 to 6
// share a level, 4 leads to 6 and gives 3.
int StarsInLevelOf(int stars) {
  while (IsSameLevel(stars, stars + 1)) ++stars;
  return UserData::GetNowStar(stars);
}

}  // namespace

REGISTER_COMPONENT(StarDisplay);

void StarDisplay::Bind(Binder& bind) { BIND_FIELDS(emblem, emblemImg, levelName, slots); }

void StarDisplay::Play(int stars, int change) {
  // An earlier run would otherwise go on changing the same slots.
  StopAllRoutines();
  ShowLevelOf(stars, UserData::GetNowStar(stars));
  StartRoutine(change < 0 ? StartDel(stars, -change) : StartAdd(stars, change));
}

Routine StarDisplay::StartAdd(int stars, int count) {
  for (int next = stars + 1; next <= stars + count; ++next) {
    co_await Seconds(kStarSeconds);
    // The new level opens dark, because the next line lights its first star.
    if (!IsSameLevel(next - 1, next)) co_await TurnToLevelOf(next, 0);
    slots[UserData::GetNowStar(next) - 1]->Play("gain");
    Audio::Play("target_reach");
  }
}

Routine StarDisplay::StartDel(int stars, int count) {
  for (int last = stars; last > stars - count; --last) {
    co_await Seconds(kStarSeconds);
    slots[UserData::GetNowStar(last) - 1]->Play("lose");
    if (IsSameLevel(last - 1, last)) continue;
    co_await Seconds(kStarSeconds);
    // Falling from above lands on the lower level's last star, so all its stars start lit.
    co_await TurnToLevelOf(last - 1, StarsInLevelOf(last - 1));
  }
}

Routine StarDisplay::TurnToLevelOf(int stars, int lit) {
  emblem->Play("over");
  co_await Seconds(emblem->LengthOf("over"));
  ShowLevelOf(stars, lit);
  co_await Seconds(emblem->LengthOf("start"));
}

void StarDisplay::ShowLevelOf(int stars, int lit) {
  const int level = UserData::GetLevel(stars);
  emblemImg->SetSprite(Ladder::BigEmblem(level));
  levelName->SetText(Ladder::NameOf(level));
  emblem->Play("start");
  for (int index = 0; index < slots.Count(); ++index) {
    slots[index]->SetActive(index < StarsInLevelOf(stars));
    slots[index]->Play(index < lit ? "lit" : "dark");
  }
}

}  // namespace game
