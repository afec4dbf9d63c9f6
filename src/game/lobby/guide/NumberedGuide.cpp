// The lobby guide's numbered steps and its remarks on the tabs. No flow starts them at present.

#include "game/lobby/LevelScene.h"
#include "game/lobby/guide/GuidMask.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {
namespace {

// The last step reached, kept between visits; NextGuid adds 1 to it.
const Saved<int> kStep{"Guid", "guid_step"};
const Saved<bool> kSkillTaught{"Guid", "isGuidByLevelScen_SkillEnd"};

/// Which arrow a step shows, and how far from its target in world units.
struct ArrowPlace {
  bool isFromBelow;
  Vec2 offset;
};

ArrowPlace ArrowOfStep(int step) {
  if (kSkillTaught.Get()) {
    if (step == 4) return {true, {0, -2.6F}};
    if (step == 9) return {true, {1.55F, -1.4F}};
  } else {
    if (step == 2) return {false, {0, 1.8F}};
    if (step == 6) return {true, {0, -1.2F}};
  }
  return {false, {0, 1.2F}};
}

}  // namespace

void LevelSceneGuid::NextGuid() {
  const int step = kStep.Get() + 1;
  // From here on OnFrame places the arrow by step number instead of by the offset from PointAt.
  numberedStep = step;
  HideHighlight();
  if (step == 1) GameGuidFighting1();
  kStep.Set(step);
}

void LevelSceneGuid::GameGuidFighting1() {
  BeginStep(GuideType::GuideFight1);
  LevelScene::Instance->ChangePage(LevelScene::kMainPage);
  Highlight(guidTarget_Fighting);
  Say("关羽前来助战，快来主宰战场吧！", 290);
  PlaceNumberedArrow();
}

// Shows one of the two arrows, or neither without a target. The offset is added to a world
// position, unlike the mask units of PlaceArrow.
void LevelSceneGuid::PlaceNumberedArrow() {
  if (!numberedStep) return;
  const Ref<Node> target = eventPermeate->target;
  const ArrowPlace place = ArrowOfStep(*numberedStep);
  arrow->SetActive(target && !place.isFromBelow);
  arrow2->SetActive(target && place.isFromBelow);
  if (target) (place.isFromBelow ? arrow2 : arrow)->SetPosition(target->Position() + Vec3(place.offset, 0));
}

// The remarks change the light and the words without BeginStep, so the mask must be showing
// already and the step type stays as it was.
void LevelSceneGuid::GameGuidSkill() {
  Highlight(guidTarget_Skill);
  Say("这里是技能菜单", -140);
}

void LevelSceneGuid::GameGuidShop() {
  Highlight(guidTarget_shop);
  Say("这里是商城，在这里你可以获得装备和武将碎片", -140);
}

void LevelSceneGuid::GameGuidMain() {
  Highlight(guidTarget_Main);
  Say("现在你还是青铜,通过战斗可以提升你的段位", -220);
}

void LevelSceneGuid::GameGuidTipEquip() { LevelScene::Instance->ChangePage(LevelScene::kHeroPage); }

/// Congratulates a new player on a skill.
class GuidRewardSkillWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_HANDLERS(OnClickOK);
  }

  void OnClickOK() { OnClickClose(); }
};

REGISTER_WINDOW(GuidRewardSkillWindow);

}  // namespace game
