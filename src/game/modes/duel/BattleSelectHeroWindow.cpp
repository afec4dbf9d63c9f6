/*
 * Lets the player pick a duel line-up by tapping tiles: a tap on a slot empties it, and a tap on a
 * candidate puts that hero in the first free slot. Both change only the window's own list and then
 * redraw all the tiles from it. Closing the window stores the list and refreshes the other windows
 * that show it.
 */
#include "game/activities/arena/ArenaManager.h"
#include "game/activities/arena/ArenaWindow.h"
#include "game/modes/duel/BattleWindow.h"
#include "game/modes/duel/DuelCells.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"

namespace game {
namespace {

/// The later gods can't enter a duel.
constexpr int kLastCandidate = ValueOf(CharacterProfession::GGuanYu);

}  // namespace

/// A slot of the line-up that is being edited, or a hero who could fill one.
class BattleHeroObj final : public HeroFace {
 public:
  void Bind(Binder& bind) override {
    HeroFace::Bind(bind);
    BIND_FIELDS(heroPanel, battlePanel, fighting);
    BIND_HANDLERS(OnClickItem);
  }

  // The action is stored even for an empty slot, where a tap merely empties it again. The early
  // return keeps the empty marker from being looked up as a hero.
  void InitHero(int id, Action onClick) {
    action = std::move(onClick);
    battlePanel->SetActive(id == LineUp::kEmpty);
    heroPanel->SetActive(id != LineUp::kEmpty);
    if (id == LineUp::kEmpty) return;
    ShowHero(id, UserData::kStored);
    fighting->SetText(NumberHelper::ToStringScientific(UserData::GetGeneralFighting(ProfessionOf(id))));
  }

  // A copy runs, as it redraws this tile.
  void OnClickItem() { Action{action}(); }

 private:
  Ref<Node> heroPanel, battlePanel;
  Ref<Text> fighting;
  Action action;
};

/// Edits the line-up; nothing is stored until its button closes it.
class BattleSelectHeroWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(heroObj, haveSlectParent, noSlectParent, emptyNote);
    BIND_HANDLERS(OnClickCloseView);
  }

  void OnOpen() override {
    myTeam = LineUp::Load();
    RefreshView();
  }

  void OnClickCloseView() {
    // Saved before the refreshes and the sending, so that none of them runs while the old line-up
    // is still stored. The two windows are refreshed only if they exist.
    LineUp::Save(myTeam);
    if (BattleWindow::Instance) BattleWindow::Instance->RefreshMyTeam();
    ArenaManager::Instance().SendServerData("调整队伍");
    if (ArenaWindow::Instance) ArenaWindow::Instance->RefreshMyItem();
    OnClickClose();
  }

 private:
  // Lists the unlocked heroes who are not in the line-up, by rising id and with the last candidate
  // included.
  List<int> Candidates() const {
    List<int> heroes;
    for (int id = kFirstHero; id <= kLastCandidate; ++id) {
      if (!myTeam.Contains(id) && UserData::GetHeroUnlock(ProfessionOf(id)) == 1) heroes.push_back(id);
    }
    return heroes;
  }

  void RefreshView() {
    FillCells<BattleHeroObj>(haveSlectParent, heroObj, LineUp::kSlots, [this](BattleHeroObj& tile, int slot) {
      tile.InitHero(myTeam[slot], Weak([this, slot] { RemoveHero(slot); }));
    });
    const List<int> candidates = Candidates();
    FillCells<BattleHeroObj>(noSlectParent, heroObj, candidates.Count(), [&](BattleHeroObj& tile, int index) {
      // Takes the hero's id by value, because the candidate list is local and is gone by the time
      // the tile is tapped. The slots above can go by index, as their number is fixed.
      tile.InitHero(candidates[index], Weak([this, id = candidates[index]] { AddHero(id); }));
    });
    emptyNote->SetActive(candidates.empty());
  }

  // With no free slot IndexOf gives a negative result, and the line-up stays as it is.
  void AddHero(int id) {
    if (const int slot = myTeam.IndexOf(LineUp::kEmpty); slot >= 0) myTeam[slot] = id;
    RefreshView();
  }

  // Leaves a gap instead of moving the others up; the redraw then offers the removed hero as a
  // candidate again.
  void RemoveHero(int slot) {
    myTeam[slot] = LineUp::kEmpty;
    RefreshView();
  }

  Prefab heroObj;
  Ref<Node> haveSlectParent, noSlectParent, emptyNote;
  List<int> myTeam;
};

REGISTER_COMPONENT(BattleHeroObj);
REGISTER_WINDOW(BattleSelectHeroWindow);

}  // namespace game
