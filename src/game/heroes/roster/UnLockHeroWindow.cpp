/*
 * Summons a hero and presents the result. The unlock and the spending of fragments are recorded
 * before the window opens, so closing the window early loses nothing. A tap to close plays the
 * vanishing clip and closes the window after a delay.
 */
#include "game/heroes/roster/UnLockHeroWindow.h"

#include "engine/audio/Audio.h"
#include "engine/ui/ClipPlayer.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr float kVanishSeconds = 0.4F;

}  // namespace

REGISTER_WINDOW(UnLockHeroWindow);

void UnLockHeroWindow::Summon(CharacterProfession hero, int fragments, ConsumeWay way) {
  Audio::Play("UuLockHero");
  UserData::SetHeroUnlock(hero, 1);
  UserData::DelHeroDebris(hero, fragments, way);
  UIManager::OpenOrGet<UnLockHeroWindow>()->InitHero(hero);
}

void UnLockHeroWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(heroIcon, nameText, fxAnim);
  BIND_HANDLERS(OnClikCloseAnim);
}

void UnLockHeroWindow::InitHero(CharacterProfession hero) {
  fxAnim->Play("jiesuo");
  heroIcon->SetSprite(GameEntry::GetHeroWindowIcon(hero));
  nameText->SetText(SoldierMgr::GetName(hero));
}

void UnLockHeroWindow::OnClikCloseAnim() {
  // Another tap during the delay would restart the clip and schedule a second close.
  if (closing.IsRunning()) return;
  fxAnim->Play("xiaoshi");
  closing = After(kVanishSeconds, [this] { OnClickClose(); });
}

}  // namespace game
