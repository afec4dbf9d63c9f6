#include "game/player/rewards/RewardWindow.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Input.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/ads/ADManager.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

constexpr float kTipSeconds = 3;

/// The places of the cells, by their number.
const List<List<Vec2>> kCellPlaces = {
    {},
    {{0, -80}},
    {{-110, -80}, {110, -80}},
    {{-210, -80}, {0, -80}, {210, -80}},
    {{-110, 140}, {110, 140}, {-110, -170}, {110, -170}},
    {{-110, 140}, {110, 140}, {-210, -170}, {0, -170}, {210, -170}},
    {{-210, 140}, {0, 140}, {210, 140}, {-210, -170}, {0, -170}, {210, -170}},
};

struct Holding {
  int owned = 0;
  std::optional<std::string> description;
};

Holding HoldingOf(RewardType type, const std::string& id) {
  const auto number = [&id] { return ParseInt(Replace(id, "A", "")); };
  switch (type) {
    case RewardType::Item: return {UserData::GetItemNum(id), DataItem::Row(id)[ItemType::Info]};
    case RewardType::Equip:
      return {EquipData::Instance().GetEquipDataByKey(number(), "num"),
              Replace(DataConfigEquip::Row(id)[ConfigEquipType::Info], "#%", "")};
    case RewardType::Hero:
      return {UserData::GetHeroDebris(ProfessionOf(number())), DataHeroConfig::Row(id)[HeroConfigType::Info]};
  }
  return {};
}

}  // namespace

REGISTER_WINDOW(RewardWindow);

void RewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(parent, emptyNote, rewardObj);
  BIND_HANDLERS(OnClickReward);
}

void RewardWindow::OnOpen() {
  LayOutCells(0);
  Audio::Play("OpenBox");
}

void RewardWindow::InitReward(RewardType type, const std::string& id, const std::string& num, OutputWay way) {
  const Ref<RewardItem> cell = LayOutCells(1).front();
  cell->InitReward(type, id, num);
  cell->SetInfoName("x" + num);
  UserData::AddItemByIdAndType(id, type, ParseInt(num), way, false);
}

void RewardWindow::InitRewards(const std::string& kinds, const std::string& ids, const std::string& counts,
                               OutputWay way, int multiplier) {
  const RewardList rewards = ParseRewards(kinds, ids, counts);
  const List<Ref<RewardItem>> cells = LayOutCells(rewards.Count());
  for (int index = 0; index < rewards.Count(); ++index) {
    const RewardStruct& reward = rewards[index];
    const int num = SaturatingMultiply(reward.GetRewardNum(), multiplier);
    if (cells.HasIndex(index)) {
      cells[index]->InitReward(reward.GetRewardType(), reward.rewardId, Str(num));
      cells[index]->SetInfoName();
    }
    UserData::AddItemByIdAndType(reward.rewardId, reward.GetRewardType(), num, way, false);
  }
}

List<Ref<RewardItem>> RewardWindow::LayOutCells(int count) {
  const List<Vec2>& places = kCellPlaces.HasIndex(count) ? kCellPlaces[count] : kCellPlaces.back();
  List<Ref<RewardItem>> cells;
  for (const Ref<Node>& node : ShowCells(parent, rewardObj, places.Count())) {
    node->SetLocalPosition(Vec3(places[cells.Count()], 0));
    cells.push_back(node->GetInChildren<RewardItem>());
  }
  emptyNote->SetActive(cells.empty());
  return cells;
}

REGISTER_WINDOW(VideoRewardWindow);

void VideoRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(reward, videoBtn, okBtn);
  BIND_HANDLERS(SetConfirmBtnEnable, OnClickCloseBtn, OnClickDoubleReward);
}

void VideoRewardWindow::OnOpen() {
  Instance = this;
  SetConfirmBtnEnable(true);
}

void VideoRewardWindow::InitView(RewardType type, const std::string& id, const std::string& num, OutputWay way) {
  m_type = type;
  m_id = id;
  m_num = num;
  m_outway = way;
  reward->InitReward(type, id, num);
}

void VideoRewardWindow::SetConfirmBtnEnable(bool state) {
  okBtn->SetActive(state);
  videoBtn->SetActive(!state);
}

void VideoRewardWindow::OnClickDoubleReward() { ADManager::Instance().ShowRewardVideoAD(ADType::ADDoubleReward); }

void VideoRewardWindow::CloseAndGrant(int multiplier) {
  OnClickClose();
  UserData::AddItemByIdAndType(m_id, m_type, SaturatingMultiply(ParseInt(m_num), multiplier), m_outway);
}

REGISTER_WINDOW(ItemTipsWindow);

void ItemTipsWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(bg, numText, infoText, rewardItem);
}

void ItemTipsWindow::OnFrame() {
  // A very quick tap goes down in the frame in which it opens the tip.
  const bool isDismissed = showTime > 0 && Input::PointerWentDown();
  showTime += Time::Delta();
  if (showTime < kTipSeconds && !isDismissed) return;
  showTime = 0;
  OnClickClose();
}

void ItemTipsWindow::InitTips(RewardType type, const std::string& id) {
  const Holding holding = HoldingOf(type, id);
  if (holding.description) infoText->SetText("描述：" + *holding.description);
  rewardItem->InitReward(type, id, "0");
  numText->SetText(NumberHelper::ToStringScientific(static_cast<float>(holding.owned)));
  showTime = 0;
}

void ItemTipsWindow::SetPosition(Vec3 position) {
  constexpr float kMostSideways = 100, kClearOfFinger = 150, kLowest = -500, kAbove = 300, kBelow = -50;
  bg->SetPosition(position);
  const Vec3 local = bg->LocalPosition();
  const float y = local.y - (local.z != 0 ? kClearOfFinger : 0);
  bg->SetLocalPosition({Clamp(local.x, -kMostSideways, kMostSideways), y + (y < kLowest ? kAbove : kBelow), 0});
}

}  // namespace game
