/*
 * Checks the shipped models and arenas as data, without playing a match. Unit templates are
 * gathered from the asset folder, so a new file there is tested without being listed, and each is
 * built and examined for its nodes, mesh and clips. Arenas are built one at a time and probed with
 * physics spheres, then deactivated so that their solids do not count against the next one.
 */
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelData.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kMostTriangles = 400;

/// Every clip that the game starts on a unit, with the events that it waits for.
const std::map<std::string, std::vector<std::string>> kClipEvents = {
    {"idle", {"IdleEnd"}},
    {"idle2", {"Idle2End"}},
    {"attack", {"Shoot", "AttackEnd"}},
    {"left_attack", {"Shoot", "LeftAttackEnd"}},
    {"right_attack", {"Shoot", "RightAttackEnd"}},
    {"left_idle1", {"LeftIdle1End"}},
    {"left_idle2", {"LeftIdle2End"}},
    {"right_idle1", {"RightIdle1End"}},
    {"right_idle2", {"RightIdle2End"}},
    {"run", {}},
    {"death", {}},
    {"jump", {}},
    {"down", {}},
    {"skill", {}},
    {"skill_1", {}},
    {"skill_2", {}},
    {"skill_3", {}},
};

/// The templates in the folders of "CharactersMode", and the chest monster.
List<std::string> UnitTemplates() {
  // This one lies outside the folder searched below, so it is added by hand.
  List<std::string> paths{"BaoXiangGuai/baoxiangguai"};
  const std::filesystem::path assets = FindAssetFolder(), folder = assets / "CharactersMode";
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    // Files directly in the folder are skipped; only those in its subfolders count as units.
    if (!file.is_regular_file() || file.path().parent_path() == folder) continue;
    // Include wants a path from the asset root without an extension, so the root and the suffix
    // are both cut off.
    paths.push_back(file.path().lexically_relative(assets).replace_extension().string());
  }
  return paths;
}

void ExpectUnitClips(const ModelData& model) {
  for (const auto& [name, expected] : kClipEvents) {
    const Clip* clip = model.FindClip(name);
    // A missing clip ends this helper only; the caller goes on to the next unit.
    ASSERT_NE(clip, nullptr) << name;
    std::vector<std::string> events;
    events.reserve(clip->events.size());
    for (const Clip::Cue& cue : clip->events) events.push_back(cue.name);
    // The whole list is compared, so an extra, missing or reordered event fails, and an empty list
    // demands a clip without events.
    EXPECT_EQ(events, expected) << name;
    EXPECT_LT(clip->length, 2) << name << " must end before the team's next strike";
  }
}

using ModelAssetsTest = EngineTest;

TEST_F(ModelAssetsTest, EveryUnitHasItsAnchorsAndClipsWithinTheTriangleBudget) {
  const auto paths = UnitTemplates();
  // Guards against a search that finds too little, which would let the loop pass with hardly
  // anything checked.
  EXPECT_GE(paths.Count(), 26);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Ref<Node> unit = Build(Str("<Include src='", path, "'/>"));
    for (const char* anchor : {"attack", "left_attack", "right_attack", "gongji", "shouji", "buff"}) {
      EXPECT_TRUE(unit->Find(anchor)) << anchor;
    }
    EXPECT_TRUE(unit->Get<Animator>());
    const ModelFile& model = unit->Get<Model>()->GetModel();
    ASSERT_TRUE(model);
    EXPECT_LE(model->mesh.TriangleCount(), kMostTriangles);
    ExpectUnitClips(*model);
  }
}

TEST_F(ModelAssetsTest, ArenasLeaveTheMiddleAndTheStartingRingClear) {
  for (const char* name : {"Town", "Desert", "Snowfield", "Marsh", "Melee", "Defence", "Duel"}) {
    SCOPED_TRACE(name);
    const Ref<Node> arena = Build(Str("<Include src='Arenas/", name, "'/>"));
    RunFrames();
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), 33).empty());
    // Spheres of radius 7 at distance 70 cover the ring from 63 to 77. At 5 degrees apart their
    // centres are about 6.1 from one another, so neighbours overlap and leave no gap along the
    // circle.
    for (float angle = 0; angle < 360; angle += 5) {
      EXPECT_TRUE(Physics::OverlapSphere(AngleAxis(angle, kUp) * kForward * 70.0F, 7).empty()) << angle;
    }
    arena->SetActive(false);
  }
}

TEST_F(ModelAssetsTest, TheCrowdBattlesMapsDifferOnlyInLook) {
  // Where, on a grid over the field, something solid stands.
  const auto footprint = [this](const std::string& arena) {
    const Ref<Node> built = Build(Str("<Include src='Arenas/", arena, "'/>"));
    RunFrames();
    std::vector<bool> solid;
    // Each axis has 134 points, from -100 to 99.5. The fixed order gives a spot the same index in
    // every map, so the lists can be compared directly.
    for (float x = -100; x <= 100; x += 1.5F) {
      for (float z = -100; z <= 100; z += 1.5F) solid.push_back(!Physics::OverlapSphere(Vec3(x, 0, z), 0.2F).empty());
    }
    built->SetActive(false);
    return solid;
  };
  const std::vector<bool> town = footprint("Town");
  // Without enough solid points in Town, maps that were all empty would compare as equal.
  EXPECT_GT(std::ranges::count(town, true), 100);
  for (const char* map : {"Desert", "Snowfield", "Marsh"}) EXPECT_EQ(footprint(map), town) << map;
}

}  // namespace
