#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/windows/UIManager.h"

namespace game {

/// Sells refills of life. The day's first is free, and each further one costs ten diamonds more.
class AddLifeWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(freeBtn, buyBtn, btnText);
    BIND_HANDLERS(OnClickFreeBtn, OnClickBuyBtn);
  }

  void OnOpen() override { RefreshView(); }

  void RefreshView() {
    const int refills = saved::TodayLifeBuyCount().Get();
    freeBtn->SetActive(refills == 0);
    buyBtn->SetActive(refills != 0);
    btnText->SetText(Str(SaturatingMultiply(refills, kPriceStep)));
  }

  void OnClickFreeBtn() {
    saved::TodayLifeBuyCount().Add(1);
    Refill();
  }

  // The price is the one on show, also when the day has changed meanwhile.
  void OnClickBuyBtn() {
    const int price = ParseInt(btnText->GetText());
    if (UserData::GetDiamond() < price) return UIManager::OpenTip("钻石不足");
    saved::TodayLifeBuyCount().Add(1);
    UserData::DelDiamond(price, ConsumeWay::AddLife);
    Refill();
  }

 private:
  static constexpr int kPriceStep = 10;
  static constexpr int kRefill = 30;

  void Refill() {
    UserData::AddCurLife(kRefill);
    OnClickClose();
  }

  Ref<Node> freeBtn, buyBtn;
  Ref<Text> btnText;
};

REGISTER_WINDOW(AddLifeWindow);

}  // namespace game
