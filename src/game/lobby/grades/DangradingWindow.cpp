/*
 * Offers the first unclaimed of three ladder milestones, each worth diamonds and hero fragments.
 * Both opening the window and claiming look the milestone up afresh from the saved claim records,
 * so nothing is carried between them. Once all three are claimed, a closing panel takes the place
 * of the reward.
 */
#include "game/lobby/Ladder.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/RewardManager.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {
namespace {

// The number is part of the saved record's name, such as Reward_1, so changing it would lose track
// of earlier claims.
struct Milestone {
  int number, level, diamonds;
};

constexpr std::array<Milestone, 3> kMilestones{{{1, 21, 50}, {2, 41, 100}, {3, 61, 200}}};
constexpr CharacterProfession kHero = CharacterProfession::ZhaoYun;
constexpr int kFragments = 2;

/// Which milestones have been claimed.
struct RewardData {
  static bool GetReward(int number) { return RecordManager::GetBoolRecord("Reward", Str("Reward_", number), false); }
  static void SetReward(int number) { RecordManager::SaveRecord("Reward", Str("Reward_", number), true); }
};

std::optional<Milestone> CurrentMilestone() {
  // The level plays no part here: a player at level 45 with no claims gets the level 21 milestone
  // first, and the level 41 one at the next opening.
  for (const Milestone& milestone : kMilestones) {
    if (!RewardData::GetReward(milestone.number)) return milestone;
  }
  return {};
}

}  // namespace

/// The next of the ladder's three milestones, which are claimed in order.
class DangradingWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClickReward();

 private:
  Ref<Node> rewardBtn, lcokBtn, panel, allClaimed;
  Ref<Image> emblem;
  Ref<Text> goalText;
  Ref<RewardRow> rewards;
};

REGISTER_WINDOW(DangradingWindow);

void DangradingWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(rewardBtn, lcokBtn, panel, allClaimed, emblem, goalText, rewards);
  BIND_HANDLERS(OnClickReward);
}

void DangradingWindow::OnOpen() {
  const auto milestone = CurrentMilestone();
  panel->SetActive(milestone.has_value());
  allClaimed->SetActive(!milestone);
  if (!milestone) return;
  emblem->SetSprite(Ladder::BigEmblem(milestone->level));
  const bool isReached = UserData::GetLevel() >= milestone->level;
  const std::string tier = Ladder::NameOf(milestone->level);
  goalText->SetText(isReached ? Str("已达到", tier, "，可以领取") : Str("达到", tier, "可领取"));
  rewards->Show({RewardStruct::Diamonds(milestone->diamonds), RewardStruct::Fragments(ValueOf(kHero), kFragments)});
  rewardBtn->SetActive(isReached);
  lcokBtn->SetActive(!isReached);
}

// Relies on rewardBtn being active only once the level is reached, since the level isn't tested
// again.
void DangradingWindow::OnClickReward() {
  OnClickClose();
  const auto milestone = CurrentMilestone();
  if (!milestone) return;
  RewardManager::CreditDiamonds(milestone->diamonds, OutputWay::Default);
  // From here on CurrentMilestone would return the next one, so the copy taken above is used
  // throughout.
  RewardData::SetReward(milestone->number);
  // One fragment is added per call; the shared constant keeps the grant equal to the number shown.
  for (int fragment = 0; fragment < kFragments; ++fragment) UserData::AddHeroDebris(kHero);
}

}  // namespace game
