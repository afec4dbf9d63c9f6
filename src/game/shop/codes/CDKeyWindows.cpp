/*
 * Takes a gift code, sends it to the server, and shows the rewards that come back as JSON.
 * CDKeyWindow checks only the length of the code; whether it is valid is the server's decision.
 * CDKeyRewardWindow::InitView filters the entries, hands the good ones to Owe and displays the
 * same list, so the player sees just what is owed.
 */
#include "engine/ui/InputField.h"
#include "game/player/rewards/RewardItem.h"
#include "game/services/server/ServerData.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/codes/CDKeyRewardWindow.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

constexpr std::size_t kCodeLength = 6;

bool CanBeGranted(const RewardStruct& reward) {
  // Checks the texts before GetRewardType interprets the type. A number that doesn't parse counts
  // as -1 and is refused like a negative one, while 0 passes.
  if (!TryParseInt(reward.rewardType) || TryParseInt(reward.rewardNum).value_or(-1) < 0) return false;
  switch (reward.GetRewardType()) {
    case RewardType::Item: return DataItem::HasRow(reward.rewardId);
    case RewardType::Equip: return DataConfigEquip::HasRow(reward.rewardId);
    case RewardType::Hero: return DataHeroConfig::HasRow(reward.rewardId);
  }
  return false;
}

}  // namespace

/// Takes a gift code and asks the server about it.
class CDKeyWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(inputField);
    BIND_HANDLERS(OnClickBtn);
  }

  void OnOpen() override { inputField->SetText(""); }

  void OnClickBtn() {
    const std::string& code = inputField->GetText();
    // Counts characters, not bytes, so six multi-byte characters also have the right length.
    if (DecodeUtf8(code).size() != kCodeLength) return UIManager::OpenTip("兑换码无效");
    ServerData::Instance().RequestCDKey(code);
  }

 private:
  Ref<InputField> inputField;
};

REGISTER_WINDOW(CDKeyWindow);
REGISTER_WINDOW(CDKeyRewardWindow);

void CDKeyRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(rewardParent, emptyNote);
  BIND_HANDLERS(OnClickOkBtn);
}

void CDKeyRewardWindow::InitView(const Json& entries) {
  RewardList rewards;
  for (const Json& entry : entries.Items()) {
    const RewardStruct reward(entry["id"].Text(), entry["num"].Text(), entry["type"].Text());
    CanBeGranted(reward) ? rewards.push_back(reward) : Logger::Error("A gift code named a bad reward: " + entry.Dump());
  }
  Owe(rewards, OutputWay::CDKey);
  rewardParent->Show(rewards);
  emptyNote->SetActive(rewards.empty());
}

}  // namespace game
