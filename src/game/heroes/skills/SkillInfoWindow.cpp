/*
 * Shows a skill at its current and next level and carries out the upgrade. InitHeroSkill must run
 * before a purchase: it sets the skill and, through ShowPrice, the stone and amounts that the
 * labels and the upgrade button use. An upgrade checks stones and coins, spends them, saves the
 * level and runs InitHeroSkill again for the level after it. Opening also handles the guide, and
 * closing tells the skill icons to redraw.
 */
#include "game/heroes/skills/SkillInfoWindow.h"

#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/Roster.h"
#include "game/heroes/skills/HeroSkills.h"
#include "game/heroes/skills/SkillStoneWindow.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/page/BuyCoinsWindow.h"

namespace game {
namespace {

constexpr int kGuideCoins = 100;
/// Its cooldown shortens with its level, as the second figure.
constexpr int kReinforcementSkill = 5000;

std::string Green(const std::string& text) { return "<color=#20af08>" + text + "</color>"; }

bool IsActiveSkill(const HeroSkills::Row& skill) { return skill[HeroSkillType::TypeIndex] == "1"; }

std::string DescriptionAt(int skillID, int level) {
  const auto skill = DataHeroSkill::Row(skillID);
  const auto figures = HeroSkills::FiguresAt(skill, level);
  std::string format = skill[HeroSkillType::DesTxt];
  // The placeholders stay in the text, because the figures are filled in afterwards. The forms
  // with a percent sign go first: once a bare "{0}" was wrapped, a tag would stand between it and
  // its sign, and "{0}%" would no longer match.
  for (const char* figure : {"{0}%", "{1}%", "{0}", "{1}"}) format = Replace(format, figure, Green(figure));
  std::string text = HeroSkills::FormatSkillDesc(format, figures);
  if (!IsActiveSkill(skill)) return text;
  // The figure is used as the table's text, without the percentage conversion of FormatSkillDesc.
  // Other active skills have one cooldown for all levels.
  const std::string& cooldown = skillID == kReinforcementSkill ? figures[1] : skill[HeroSkillType::CDTime];
  return text + "技能冷却：" + Green(cooldown + "秒");
}

void GrantGuideGiftOnce() {
  const saved::Flag given{"Guid", "isGuidSkillGift"};
  // The window can be opened several times before the guide ends, so this flag keeps the gift of
  // coins and one stone of each tier to a single time.
  if (given.Get()) return;
  given.Set(true);
  UserData::AddCoin(kGuideCoins);
  for (const ItemKey stone : kSkillStones) UserData::AddItemNum(stone, 1);
}

}  // namespace

REGISTER_WINDOW(SkillInfoWindow);

void SkillInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(skillIcon, skillBg, skillName, skillLevel, skillType, skillInfo1, skillInfo2, itemNum, coinsNum);
  BIND_FIELDS(consumeItem, upLevelBtn, lockBtn, lockText, maxNote, guidePanel);
  BIND_HANDLERS(OnClickUpLevelBtn);
}

void SkillInfoWindow::OnOpen() {
  const bool isGuiding = saved::DefenceGuided().Get() && !saved::SkillUpGuided().Get();
  guidePanel->SetActive(isGuiding);
  if (isGuiding) GrantGuideGiftOnce();
}

void SkillInfoWindow::OnClose() {
  EventBus::Dispatch(CommonEvent::HeroSkillItemRefresh, {skillID});
  if (General::Instance) General::Instance->RefreshDebrisNum();
}

void SkillInfoWindow::InitHeroSkill(int id) {
  skillID = id;
  const auto skill = DataHeroSkill::Row(id);
  const int level = HeroSkills::LevelOf(skill);
  const auto owner = ProfessionOf(skill.Int(HeroSkillType::CharacterID));
  skillIcon->SetSprite(HeroSkills::IconOf(skill));
  // The frame follows the owning hero's quality, whereas the skill icon cell uses the skill's own
  // Quality column.
  skillBg->SetSprite(Str("GameScene/GameSkillBG", Roster::QualityOf(owner)));
  skillName->SetText(skill[HeroSkillType::Name]);
  skillLevel->SetText(Str("Lv.", level));
  skillType->SetText(IsActiveSkill(skill) ? "主动技能" : "被动技能");
  skillInfo1->SetText(DescriptionAt(id, level));
  // At the last level both descriptions are the same, since that level is its own next.
  skillInfo2->SetText(DescriptionAt(id, HeroSkills::NextLevelOf(skill)));
  ShowPrice();

  const bool isOpen = LevelSceneManager::FunctionIsUnLock(MenuKey::SkillUp);
  // Exactly one of the three shows: the lock while the function is closed, the button below the
  // last level, or the note at the last level.
  lockBtn->SetActive(!isOpen);
  lockText->SetText(Ladder::LockText(Ladder::UnlockLevel(MenuKey::SkillUp)));
  upLevelBtn->SetActive(isOpen && level < HeroSkills::kMaxLevel);
  maxNote->SetActive(isOpen && level >= HeroSkills::kMaxLevel);
}

void SkillInfoWindow::ShowPrice() {
  // The price is kept in fields so that the stone label and the purchase use the same amounts
  // until the next InitHeroSkill.
  const SkillPrice price(DataHeroSkill::Row(skillID));
  itemId = price.stone;
  needItem = price.stones;
  needCoins = price.coins;
  consumeItem->InitReward(RewardType::Item, Str(itemId), Str(needItem));
  RefreshItemNum();
  coinsNum->SetText(NumberHelper::ToStringScientific(static_cast<float>(needCoins)));
}

void SkillInfoWindow::RefreshItemNum() {
  const int owned = UserData::GetItemNum(itemId);
  itemNum->SetText(Format("{0}：<color={1}>{2}/{3}</color>", DataItem::Row(itemId)[ItemType::Name],
                          owned < needItem ? "#FF0000" : "#DD8A27", owned, needItem));
}

void SkillInfoWindow::OfferStones(int missing) {
  UIManager::OpenTip(DataItem::Row(itemId)[ItemType::Name] + "不足");
  const auto window = UIManager::OpenOrGet<SkillStoneWindow>();
  window->InitView(itemId, missing);
  // Stones gained in the other window change the count shown here. Only the label is refreshed;
  // the upgrade still needs another tap.
  window->callback = Weak([this] { RefreshItemNum(); });
}

void SkillInfoWindow::OnClickUpLevelBtn() {
  // The first tap ends the guide, even if the stones or coins turn out to be short.
  guidePanel->SetActive(false);
  saved::SkillUpGuided().Set(true);
  // Nothing is spent until both checks pass, so a failed attempt leaves stones and coins as they
  // were. With 5 needed and 3 owned, 2 are offered.
  if (const int missing = needItem - UserData::GetItemNum(itemId); missing > 0) return OfferStones(missing);
  if (UserData::GetCoin() < needCoins) {
    UIManager::OpenTip("金币不足");
    return UIManager::OpenOrGet<BuyCoinsWindow>()->InitUI(static_cast<float>(needCoins), 1);
  }
  UserData::DelItemNum(itemId, needItem, ConsumeWay::SkillUp);
  UserData::DelCoin(needCoins, ConsumeWay::SkillUp);
  // Level 3 becomes 4 and level 10 stays 10. The lower bound of 1 matters only for a saved level
  // below 0.
  saved::HeroSkillLevel(skillID).Set(std::max(HeroSkills::NextLevelOf(DataHeroSkill::Row(skillID)), 1));
  // Must follow the saving of the level, which it reads; it also loads the price that the next tap
  // will charge.
  InitHeroSkill(skillID);
  UIManager::OpenTip("升级成功");
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A4, 1);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T8, 1);
  SensorsManager::Instance().SkillUp(skillID);
}

}  // namespace game
