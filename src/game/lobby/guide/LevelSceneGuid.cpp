/*
 * Leads the player through the lobby by lighting one control at a time behind a blocking mask. An
 * entry begins a step, sets the target, places the words and the arrow, and then waits for
 * GuideOnClickBtn, a closing call or a timer. While the mask shows, each frame checks that the
 * target can still be pressed, moves the arrow with it and keeps the words off it. The steps share
 * one mask, one target and one arrow, so BeginStep clears the last step before the next is set up.
 */
#include "game/lobby/guide/LevelSceneGuid.h"

#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "game/heroes/followers/Soldier.h"
#include "game/heroes/followers/UpSoldierBox.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/guide/GuidMask.h"
#include "game/lobby/home/Main.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

// The arrow's angle, by where it stands.
constexpr float kAbove = 0, kBelow = 180, kRightOf = -90;
constexpr float kDefenceSeconds = 3, kHeroSkillSeconds = 5;
/// Long enough for a page to slide into view.
constexpr float kPatienceSeconds = 1.5F;
/// Between the advisor and what he must leave in sight, in pixels; the arrow bobs by about as much.
constexpr float kSpeechGap = 24;

const Saved<bool> kLevelRewardGuided{"Guid", "isGuidLevelReward"};

// Starts inside out, so that the first node sets both corners. An empty list would return that
// inverted rectangle; the caller here puts in at least the target.
Rect Bounds(const List<Ref<Node>>& nodes) {
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const auto& node : nodes) {
    const Rect each = ScreenRect(node);
    bounds = {glm::min(bounds.min, each.min), glm::max(bounds.max, each.max)};
  }
  return bounds;
}

// A node without a Button counts as usable as long as it is active.
bool IsUsable(const Ref<Node>& control) {
  if (!control || !control->IsActiveInHierarchy()) return false;
  const auto button = control->Get<Button>();
  return !button || button->IsInteractable();
}

}  // namespace

REGISTER_COMPONENT(LevelSceneGuid);

void LevelSceneGuid::Bind(Binder& bind) {
  BIND_FIELDS(gameMask, eventPermeate, dialogueObj, dialogueText, arrow, arrow2, guidTarget_shop, guidTarget_Skill);
  BIND_FIELDS(guidTarget_Hero, guidTarget_Main, guidTarget_Rank, guidTarget_Fighting, guidTarget_Slodier);
  BIND_FIELDS(shop_free_btn, shop_btn_mask, hero_skill_btn, guidTarget_Defence);
}

void LevelSceneGuid::OnCreated() {
  Instance = this;
  dialogueObj->SetActive(false);
  arrow->SetActive(false);
  // Halfway between the real height ratio and 1: a screen 1.2 times the designed height gives 1.1,
  // which turns a speech height of 375 into 412.5.
  screenScale = (GetDevice().screenSize.y / Canvas::kDesignSize.y + 1) / 2;
}

void LevelSceneGuid::OnFrame() {
  // The mask is tested again before each stage because DropIfTrapped may have just hidden it. The
  // arrow moves before the words, since KeepSpeechClear measures the arrow's tip.
  if (gameMask->IsActive()) DropIfTrapped();
  if (gameMask->IsActive()) numberedStep ? PlaceNumberedArrow() : PlaceArrow();
  if (gameMask->IsActive()) KeepSpeechClear();
}

void LevelSceneGuid::GameGuidFighting2() {
  // At any level but 1 the guide is saved as done and the whole component is switched off;
  // BeginStep switches it on again for a later guide.
  if (UserData::GetLevel() != 1) {
    saved::LobbyGuided().Set(true);
    return SetActive(false);
  }
  BeginStep(GuideType::GuideFight2);
  LevelScene::Instance->ChangePage(LevelScene::kMainPage);
  Highlight(guidTarget_Fighting);
  Say("真厉害，接下来开始真正的战斗吧！", 110);
  SensorsManager::Instance().Guide(13, "开始新手关");
  PointAt({0, 90}, kAbove);
}

void LevelSceneGuid::GameGuideClickSlodierBtn() {
  if (UserData::GetLevel() != 2) {
    saved::FollowerUpGuided().Set(true);
    return SetActive(false);
  }
  BeginStep(GuideType::GuideSoldierBtn);
  Highlight(guidTarget_Slodier);
  SayAndReport(14, "点击小兵界面升级小兵", 0);
  PointAt({0, 70}, kAbove);
}

void LevelSceneGuid::GameGuidSoldiersUp1() {
  BeginStep(GuideType::GuideSoldierUp1);
  // First of two follower rows; GuideOnClickBtn goes on from here to row 1 and then to the main
  // page button.
  HighlightFollowerRow(0);
  SayAndReport(15, "点击此处升级长矛兵", screenScale * 375);
  PointAt({0, -40}, kBelow, 0.4F);
}

void LevelSceneGuid::GameGuidSoldiersUp2() {
  BeginStep(GuideType::GuideSoldierUp2);
  HighlightFollowerRow(1);
  SayAndReport(16, "点击此处升级弓箭手", screenScale * 90);
  PointAt({0, -40}, kBelow);
}

void LevelSceneGuid::GameGuideClickMainBtn() {
  BeginStep(GuideType::GuideBackMainView);
  Highlight(guidTarget_Main);
  SayAndReport(17, "点击此处返回对战界面", 0);
  PointAt({0, 70}, kAbove);
}

// The end of the follower chain. The record is saved here and not at each step, so a chain dropped
// halfway leaves it unset.
void LevelSceneGuid::CloseGuidSoldiersUp() {
  m_guideType = GuideType::None;
  HideMask();
  saved::FollowerUpGuided().Set(true);
  if (Main::Instance) Main::Instance->ShowArrow();
}

void LevelSceneGuid::GameGuidDefence() {
  // The unlock level itself still gets the guide; only a player beyond it skips it, and then the
  // skill guide is marked as done too.
  if (UserData::GetLevel() > Ladder::UnlockLevel(MenuKey::Defence)) {
    saved::DefenceGuided().Set(true);
    saved::SkillUpGuided().Set(true);
    return SetActive(false);
  }
  StartRoutine(GuideDefenceInView());
}

// An offer that the lobby opened on the way in would hide this guide until its time ran out.
Routine LevelSceneGuid::GuideDefenceInView() {
  while (UIManager::GetNormalUICount() > 0) co_await NextFrame();
  LevelScene::Instance->ChangePage(LevelScene::kActivityPage);
  BeginStep(GuideType::GuideDefence);
  eventPermeate->target = guidTarget_Defence;
  PointAt({0, -50}, kBelow, 0.5F);
  // This step ends by time, and is saved as done after three seconds even without a press.
  co_await Seconds(kDefenceSeconds);
  saved::DefenceGuided().Set(true);
  // Another step may have taken over the mask during the wait, and its target would then differ;
  // hiding the mask would cut that step short.
  if (eventPermeate->target == guidTarget_Defence) HideMask();
}

void LevelSceneGuid::GameGuidHeroBtn() {
  BeginStep(GuideType::GuideHeroBtn);
  Highlight(guidTarget_Hero);
  PointAt({0, 60}, kAbove);
}

void LevelSceneGuid::GameGuidHeroSkill() {
  BeginStep(GuideType::GuideHeroSkill);
  eventPermeate->target = hero_skill_btn;
  PointAt({0, 40}, kAbove, 0.5F);
  // The type is checked because the player may have pressed the button or moved to another step
  // within the five seconds.
  After(kHeroSkillSeconds, [this] {
    if (m_guideType == GuideType::GuideHeroSkill) GameGuidSkillUp();
  });
}

void LevelSceneGuid::GameGuidSkillUp() {
  m_guideType = GuideType::None;
  HideMask();
}

void LevelSceneGuid::GameGuidChest() {
  // The chest has no type of its own, so the current one is kept and only the display is reset.
  BeginStep(m_guideType);
  LevelScene::Instance->ChangePage(LevelScene::kShopPage);
  LevelScene::Instance->shopScroll->SetNormalizedPosition({0, 0.75F});
  // Must follow BeginStep, whose HideMask switches both of these shop nodes off.
  shop_btn_mask->SetActive(true);
  shop_free_btn->SetActive(true);
  eventPermeate->target = shop_free_btn;
  Say("获得的道具会直接在商城展示", 265);
  PointAt({0, -70}, kBelow, 0.45F);
}

void LevelSceneGuid::CloseGuidChest() { HideMask(); }

void LevelSceneGuid::GameGuidDangrading() {
  BeginStep(GuideType::GuideDangrading);
  LevelScene::Instance->ChangePage(LevelScene::kMainPage);
  Highlight(guidTarget_Rank);
  // The words stand 300 units below the rank control, wherever the layout puts it: a control at
  // 200 gives -100.
  Say("提升段位,你将获得丰富的奖励", GetNode().ToLocal(eventPermeate->target->Position()).y - 300);
  PointAt({300, 0}, kRightOf);
}

void LevelSceneGuid::CloseGuidDangrading() {
  // Calls made while another step is showing are ignored, so they can't start the fight guide by
  // accident.
  if (m_guideType != GuideType::GuideDangrading) return;
  m_guideType = GuideType::None;
  HideMask();
  kLevelRewardGuided.Set(true);
  GameGuidFighting2();
}

// Turns a press into the next step by the current type. The follower chain runs from its menu
// button through row 0, row 1 and the main page button to the close. A dropped step has reset the
// type to None, so later presses do nothing.
void LevelSceneGuid::GuideOnClickBtn() {
  switch (m_guideType) {
    case GuideType::GuideSoldierBtn: return GameGuidSoldiersUp1();
    case GuideType::GuideSoldierUp1: return GameGuidSoldiersUp2();
    case GuideType::GuideSoldierUp2: return GameGuideClickMainBtn();
    case GuideType::GuideBackMainView: return CloseGuidSoldiersUp();
    case GuideType::GuideDefence: return saved::DefenceGuided().Set(true);
    case GuideType::GuideHeroBtn: return GameGuidHeroSkill();
    case GuideType::GuideHeroSkill: return GameGuidSkillUp();
    default: return;
  }
}

// HideMask comes first, as it would switch off the mask shown below and clear the target. For the
// same reason a step sets its target only after this call.
void LevelSceneGuid::BeginStep(GuideType type) {
  HideMask();
  m_guideType = type;
  secondsOutOfReach = 0;
  SetActive(true);
  gameMask->SetActive(true);
}

// Puts out the previous light first, so at most one is lit through here. The target becomes the
// button around the light, not the light itself.
void LevelSceneGuid::Highlight(const Ref<GuidMask>& light) {
  HideHighlight();
  lit = light;
  lit->ShowMask();
  eventPermeate->target = lit->Control();
}

void LevelSceneGuid::HideHighlight() {
  if (lit) std::exchange(lit, nullptr)->HideMask();
  targetRow = nullptr;
}

void LevelSceneGuid::HighlightFollowerRow(int index) {
  // Without the row the target stays null after BeginStep, and DropIfTrapped ends the step on the
  // next frame.
  const auto row = Soldier::Instance ? Soldier::Instance->GetSoldierBoxByIndex(index) : nullptr;
  if (!row) return;
  Highlight(row->guidMask);
  // Narrows the target to the level-up button. This and `targetRow` must be set after Highlight,
  // which sets its own target and clears the row.
  eventPermeate->target = &*AnyNode(row->upCoinBtn);
  // The words name the follower, whom the player should see beside them.
  targetRow = &row->GetNode();
}

void LevelSceneGuid::Say(const std::string& text, float y) {
  // The wanted height is kept apart from the actual position, so that KeepSpeechClear starts from
  // it every frame and its shifts don't add up.
  speechY = y;
  dialogueObj->SetLocalPosition({0, y, 0});
  dialogueObj->SetActive(true);
  dialogueText->SetText(text);
}

void LevelSceneGuid::SayAndReport(int id, const std::string& text, float y) {
  Say(text, y);
  SensorsManager::Instance().Guide(id, text);
}

// Needs the target to be set already, or the first placing does nothing. With a delay the arrow
// stays hidden until the timer fires, and HideMask stops that timer so that the arrow can't appear
// after its step.
void LevelSceneGuid::PointAt(Vec2 offset, float degrees, float delay) {
  arrowOffset = offset;
  arrowIsBelow = degrees == kBelow;
  arrow->SetLocalEuler({0, 0, degrees});
  PlaceArrow();
  if (delay <= 0) return arrow->SetActive(true);
  arrowDelay = After(delay, [this] { arrow->SetActive(true); });
}

void LevelSceneGuid::PlaceArrow() {
  if (!eventPermeate->target) return;
  // Goes through screen pixels into the mask's own units, which are also the units of
  // `arrowOffset`.
  const Vec2 centre = ScreenToLocal(gameMask, ScreenRect(eventPermeate->target).Center());
  arrow->SetLocalPosition(Vec3(centre + arrowOffset, 0));
}

/// The steps place the advisor for a screen of the designed height; on another, or over a list that has moved, he
/// would stand on the lit control or its arrow. He then steps past the arrow, or to the control's other side.
void LevelSceneGuid::KeepSpeechClear() {
  if (!dialogueObj->IsActive() || !eventPermeate->target) return;
  const float screenHeight = GetDevice().screenSize.y;
  const Rect speech = SpeechOnScreen(speechY);
  List<Ref<Node>> keptInSight{eventPermeate->target};
  if (targetRow && targetRow->IsActiveInHierarchy()) keptInSight.push_back(targetRow);
  // A delayed arrow already counts, so the words needn't jump aside when it appears.
  if (arrow->IsActive() || arrowDelay.IsRunning()) keptInSight.push_back(arrow->Find("tip"));
  const Rect keepOut = Bounds(keptInSight);
  float shift = 0;
  if (speech.Overlaps(keepOut)) {
    // Both shifts are in pixels. On a screen 1000 high, with words at 450 to 650 and 400 to 500 to
    // keep clear, `down` is 400 - 24 - 650 = -274 and `up` is 500 + 24 - 450 = 74; both fit.
    const float down = keepOut.min.y - kSpeechGap - speech.max.y, up = keepOut.max.y + kSpeechGap - speech.min.y;
    const bool fitsBelow = speech.min.y + down >= 0, fitsAbove = speech.max.y + up <= screenHeight;
    // When both sides fit, or neither does, the words go to the arrow's side: down for an arrow
    // below, up otherwise. A single side that fits wins over that preference.
    shift = (arrowIsBelow ? fitsBelow || !fitsAbove : !fitsAbove && fitsBelow) ? down : up;
  }
  // Turns pixels into mask units: with 2 pixels to a unit, a shift of 74 moves the words by 37.
  dialogueObj->SetLocalPosition({0, speechY + shift * gameMask->Size().y / screenHeight, 0});
}

/// The pixels that the advisor and his words would span at that height, worked out from the layout, as he may stand
/// elsewhere now. Screen pixels count upwards, and the guide covers the screen with its origin in the middle.
Rect LevelSceneGuid::SpeechOnScreen(float y) const {
  // The extent is taken from the direct children, relative to the dialogue's own origin.
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  for (const auto& part : dialogueObj->Children()) {
    low = std::min(low, part->LocalPosition().y + part->LocalRect().min.y);
    high = std::max(high, part->LocalPosition().y + part->LocalRect().max.y);
  }
  const float screenHeight = GetDevice().screenSize.y, pixelsPerUnit = screenHeight / gameMask->Size().y;
  const Rect laid = ScreenRect(dialogueObj);
  // Only the height is worked out, as x doesn't change with `y`. With 2 pixels to a unit on a
  // screen 2000 high, a `y` of 100 and parts from -50 to 50 span 1100 to 1300.
  return {{laid.min.x, screenHeight / 2 + (y + low) * pixelsPerUnit},
          {laid.max.x, screenHeight / 2 + (y + high) * pixelsPerUnit}};
}

/// A control that can't be pressed would leave the player with no way on.
void LevelSceneGuid::DropIfTrapped() {
  const Ref<Node> target = eventPermeate->target;
  // A missing, hidden or disabled target ends the step at once. One that is merely covered or off
  // the screen gets 1.5 seconds without a break, since a single reachable frame sets the count
  // back to 0.
  if (IsUsable(target)) {
    const bool isInReach = eventPermeate->IsTargetAt(ScreenRect(target).Center());
    secondsOutOfReach = isInReach ? 0 : secondsOutOfReach + Time::Delta();
    if (secondsOutOfReach < kPatienceSeconds) return;
  }
  m_guideType = GuideType::None;
  HideMask();
}

// Clears the display but not `m_guideType`, which the callers reset where the step is over. The
// component itself stays active.
void LevelSceneGuid::HideMask() {
  HideHighlight();
  arrowDelay.Stop();
  for (const auto& part : {gameMask, dialogueObj, arrow, arrow2, shop_btn_mask, shop_free_btn}) part->SetActive(false);
  eventPermeate->target = nullptr;
}

}  // namespace game
