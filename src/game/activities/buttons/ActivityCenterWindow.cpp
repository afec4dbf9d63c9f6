#include "game/activities/buttons/FuncBtn.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The doors to sign-in, the wheel, the funds and the recharge activities.
class ActivityCenterWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(funcBtns);
  }

  void OnOpen() override {
    // A new login empties the registry, while the window lives on.
    for (const Ref<FuncBtn>& button : funcBtns) button->Register();
  }

  void OnClose() override { LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::Center, false); }

 private:
  List<Ref<FuncBtn>> funcBtns;
};

REGISTER_WINDOW(ActivityCenterWindow);

}  // namespace game
