// Entering a battle, and looking at it.

#include "drive/Driver.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameManager.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/tables/DataManage.h"

namespace drive {
namespace {

constexpr float kLongestLoad = 60;

// Turns a wait that runs out into an error that names what was awaited.
void AwaitScene(Driver& driver, const std::string& what, const std::function<bool()>& condition) {
  if (!driver.RunUntil(condition, kLongestLoad)) Fail("Gave up waiting for " + what);
}

bool IsLoading() { return Scenes::ActiveName() == ApplicationManager::LoadingScene; }

// Takes the game from where it stands into a mode's scene: waits until start-up and loading are
// over, lets the mode's function prepare the battle and name the scene, then follows the change
// through the loading scene to its end.
Json Enter(Driver& driver, Arguments& arguments) {
  const std::string mode = arguments.Word();
  const auto& modes = Registry::Get().modes;
  // Checked before the first wait, so that a misspelt mode fails without playing a frame.
  if (!modes.contains(mode)) Fail("There is no mode \"" + mode + "\"");
  AwaitScene(driver, "the game to start", [] { return !ApplicationManager::isMainScene() && !IsLoading(); });
  // Runs before the scene changes, because it may also set the game type that the new battle is to
  // have.
  const std::string scene = modes.at(mode)(mode);
  // Paused battles stop the clock; their own ways out start it again, and so must this one.
  Time::SetScale(1);
  GameEntry::ChangeScene(scene);
  // The loading scene is awaited first because the target may be the scene that is already on; the
  // next wait would then hold at once, still in the old battle.
  AwaitScene(driver, "the loading scene", IsLoading);
  AwaitScene(driver, scene, [&scene] { return Scenes::ActiveName() == scene; });
  driver.RunFrames();
  return {};
}

// The type is a template argument because the registry keeps plain function pointers, which cannot
// carry a captured value. Each type thus gets a function of its own.
template <GameType type>
std::string CrowdBattle(const std::string&) {
  GameData::Instance().gameType = type;
  return type == GameType::Melee ? ApplicationManager::MeleeScene : ApplicationManager::GameScene;
}

std::string Defence(const std::string&) { return ApplicationManager::DefenseScene; }

std::string Tutorial(const std::string&) {
  // Training sets the same type; the scene is what tells the two apart.
  GameData::Instance().gameType = GameType::None;
  return ApplicationManager::TutorialScene;
}

Json Describe(TeamManager& team) {
  return Json::Object({{"number", team.teamIndex},
                       {"state", NameOf(team.teamState)},
                       {"members", team.characters.Count()},
                       {"power", team.GetFightingCapacity()},
                       {"x", team.Position().x},
                       {"z", team.Position().z}});
}

int CountFreeUnits() {
  const auto isFree = [](const Ref<Node>& node) { return node->IsActive() && node->Tag() == Character::kFreeTag; };
  return static_cast<int>(std::ranges::count_if(GameView::Instance->characterParent->Children(), isFree));
}

/// When the present field appeared, for the modes that keep no match time.
struct FieldClock {
  Ref<GameView> field;
  float start = 0;
};

void WatchFields(Driver&) {
  AtPhase(Phase::Layout, [] {
    // The clock is set when the view differs from the noted one, so `start` stays the moment at
    // which the field was first seen. A field noted at 12 and asked about at 15.5 has lasted 3.5
    // seconds.
    if (auto& clock = Global<FieldClock>(); clock.field != GameView::Instance)
      clock = {GameView::Instance, Time::Now()};
  });
}

float BattleTime() {
  return GameManager::Instance ? GameManager::Instance->MatchTime() : Time::Now() - Global<FieldClock>().start;
}

Json Battle(Driver&, Arguments&) {
  if (!GameView::Instance) Fail("There is no battle");
  const GameView& view = *GameView::Instance;
  Json teams = Json::Array();
  for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
    // Empty entries are left out, so a team is known by its number and not by its place in the
    // array.
    if (team) teams.Add(Describe(*team));
  }
  // The rank is 0 unless the battle is lost, and a win outweighs a loss when both flags are set.
  return Json::Object({{"time", BattleTime()},
                       {"over", DataManage::Instance().isGameOver},
                       {"won", view.isGameWin},
                       {"rank", view.isLose && !view.isGameWin ? DataManage::Instance().iRanking : 0},
                       {"freeUnits", CountFreeUnits()},
                       {"teams", teams}});
}

// Any state but "over" throws at the first check instead of waiting out the time. The view is
// required too, so that an `isGameOver` still set outside a battle does not count.
bool IsBattle(const std::string& state) {
  if (state != "over") Fail("A battle can only be awaited to be over");
  return GameView::Instance && DataManage::Instance().isGameOver;
}

}  // namespace

DRIVE_COMMAND("enter", Enter);
// Among the crowd battles melee alone has its own scene; training, match and the activities share
// one and differ by type.
DRIVE_MODE("training", CrowdBattle<GameType::None>);
DRIVE_MODE("match", CrowdBattle<GameType::Match>);
DRIVE_MODE("melee", CrowdBattle<GameType::Melee>);
DRIVE_MODE("activity0", CrowdBattle<GameType::Activity0>);
DRIVE_MODE("activity1", CrowdBattle<GameType::Activity1>);
DRIVE_MODE("activity2", CrowdBattle<GameType::Activity2>);
DRIVE_MODE("activity3", CrowdBattle<GameType::Activity3>);
DRIVE_MODE("defence", Defence);
DRIVE_MODE("tutorial", Tutorial);
// Wirings run in each run of the game, so the phase hook is in place again after a restart.
DRIVE_WIRE(WatchFields);
DRIVE_COMMAND("battle", Battle);
DRIVE_UNTIL("battle", IsBattle);

}  // namespace drive
