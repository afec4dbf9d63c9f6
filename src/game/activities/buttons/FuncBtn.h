#pragma once

#include "game/activities/buttons/FuncEnum.h"

namespace game {

/// The door to one feature. It decides from the records whether it shows and whether its red dot is lit, and features
/// have it decide again through `LevelSceneManager::RefreshFuncBtn`.
class FuncBtn : public Component {
 public:
  explicit FuncBtn(FuncEnum kind = FuncEnum::None, const char* windowClass = "")
      : funcEnum(kind), window(windowClass) {}

  void Bind(Binder& bind) override;
  void OnCreated() override { Register(); }
  void OnFrame() override;
  void OnDestroyed() override;

  /// Refreshes the button, and makes it the one that features reach by its kind.
  void Register();
  virtual void RefreshBtn() {}
  virtual void UpdateSecond() {}
  virtual void OnClickButton();

  void SetRedActive(bool lit);
  bool GetRedActive() const { return red && red->IsActive(); }

  const FuncEnum funcEnum;

 private:
  const char* window;
  Ref<Node> red;
  float delayTime = 0;
};

}  // namespace game
