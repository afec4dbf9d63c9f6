/*
 * Fills the window that announces a newly opened function, and turns the lobby behind it to that
 * function's page. InitWindow must run after opening, since it sets the texts and the key that
 * closing looks at.
 */
#include "game/lobby/UnlockFunctionWindow.h"

#include "game/lobby/Ladder.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/guide/LevelSceneGuid.h"

namespace game {

REGISTER_WINDOW(UnlockFunctionWindow);

void UnlockFunctionWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(lockText, funName, funIcon);
  BIND_HANDLERS(OnClickCloseBtn);
}

void UnlockFunctionWindow::InitWindow(MenuKey key) {
  m_menukey = key;
  const auto function = DataMenu::Row(key);
  lockText->SetText("段位达到" + Ladder::NameOf(Ladder::UnlockLevel(key)) + "解锁新功能");
  funName->SetText(function[MenuType::Name]);
  funIcon->SetSprite(function[MenuType::Icon]);

  const std::map<MenuKey, int> pages = {{MenuKey::Hero, LevelScene::kHeroPage},
                                        {MenuKey::Shop, LevelScene::kShopPage},
                                        {MenuKey::Activity, LevelScene::kActivityPage}};
  // Functions without an entry in the map, such as Defence, leave the page as it is.
  if (pages.contains(key) && LevelScene::Instance) LevelScene::Instance->ChangePage(pages.at(key), false);
}

void UnlockFunctionWindow::OnClickCloseBtn() {
  OnClickClose();
  // The chest guide follows only the shop's announcement, once the window has been closed.
  if (m_menukey == MenuKey::Shop && LevelSceneGuid::Instance) LevelSceneGuid::Instance->GameGuidChest();
}

}  // namespace game
