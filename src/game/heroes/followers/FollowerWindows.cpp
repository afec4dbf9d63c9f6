/*
 * Fills the follower windows from the stored levels and the config tables. Three of them stay
 * blank until their Init method is called with a follower, while UpSoldierWindow builds its own
 * list each time it opens. The follower's number also picks its picture, so the sprite lists must
 * stand in the order of the profession values.
 */
#include "game/heroes/followers/FollowerWindows.h"

#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/followers/UnLockSoldierWindow.h"
#include "game/heroes/followers/UpSoldierBox.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"

namespace game {
namespace {

const Vec2 kTallScreenBarPlace{0, -100};
constexpr float kTallScreenContentTop = -140;
constexpr int kFreeLevels = 2;

}  // namespace

REGISTER_WINDOW(UnLockSoldierWindow);
REGISTER_WINDOW(SoldierInfoWindow);
REGISTER_WINDOW(UpSoldierWindow);
REGISTER_WINDOW(FreeUpSoldierWindow);

void UnLockSoldierWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(Name, fightingNum, skill, icon);
  BIND_PROPERTIES(soldierSprite);
  BIND_HANDLERS(OnCloseBtn);
}

// The power is that of the follower's stored level, but the skill text is the one for stage 1 at
// level 1.
void UnLockSoldierWindow::InitData(int index) {
  const CharacterProfession follower = ProfessionOf(index);
  icon->SetSprite(soldierSprite[index]);
  Name->SetText(SoldierMgr::GetName(index));
  fightingNum->SetText(
      NumberHelper::ToStringScientific(UserData::GetSoldierFighting(follower, UserData::GetSoldierLevel(follower))));
  skill->SetText(SoldierMgr::GetSkillText(follower, 1, 1));
}

void SoldierInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(Name, level, attack, life, fightingNum, icon);
  BIND_PROPERTIES(soldierSprite);
}

void SoldierInfoWindow::InitData(int index) {
  const int soldierLevel = UserData::GetSoldierLevel(ProfessionOf(index));
  // Attack, life and power all come from this one set of figures, so they agree with the level
  // shown.
  const auto info = SoldierMgr::GetSoldierInfoByID(index, soldierLevel);
  icon->SetSprite(soldierSprite[index]);
  Name->SetText(SoldierMgr::GetName(index));
  level->SetText(Str(soldierLevel));
  attack->SetText(Str(info.Damage));
  life->SetText(Str(info.Life));
  fightingNum->SetText(
      NumberHelper::ToStringScientific(UserData::GetFightingNum(info.Damage, info.AttackSpeed, info.Life)));
}

void UpSoldierWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(diamondText, soldierBoxObj, soldierBoxParent, topTrs, contentTrs);
}

void UpSoldierWindow::OnCreated() {
  UIWindowBase::OnCreated();
  Instance = this;
}

void UpSoldierWindow::OnOpen() {
  UpInfo();
  // On a tall screen the bar moves to -100 and the top edge of the list to -140. The other offsets
  // of the list are kept, so it gets shorter rather than shifting.
  if (GameEntry::GetFullWindow()) {
    tween::AnchorMove(topTrs, kTallScreenBarPlace, 0.01F);
    contentTrs->SetOffsets(contentTrs->OffsetMin(), {contentTrs->OffsetMax().x, kTallScreenContentTop});
  }
  // Without this, each opening would add another full set of rows below the old ones.
  soldierBoxParent->DestroyChildren();
  for (const CharacterProfession follower : AllFollowers()) {
    soldierBoxObj.Instantiate<UpSoldierBox>(soldierBoxParent)->InitSoldierBox(follower);
  }
}

void UpSoldierWindow::UpInfo() { diamondText->SetText(Str(UserData::GetDiamond())); }

void FreeUpSoldierWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(icon1, text1, icon2, text2);
  BIND_PROPERTIES(iconSpreite);
  BIND_HANDLERS(OnClickFreeSoldier);
}

// At level 10 the texts read 10 and 12. Both pictures are the same sprite, and the stored level is
// not touched.
void FreeUpSoldierWindow::InitSoldier(int nowLevel, int profession) {
  text1->SetText(Str(nowLevel, "级"));
  text2->SetText(Str(nowLevel + kFreeLevels, "级"));
  icon1->SetSprite(iconSpreite[profession]);
  icon2->SetSprite(iconSpreite[profession]);
}

}  // namespace game
