/*
 * Writes a two-row table into the data folder, has the generator build an object for each row, and
 * checks that lookups return those same objects until a memory event discards them.
 */
#include "game/tables/DataManager.h"

#include "engine/platform/FileSystem.h"
#include "support/EngineTest.h"

namespace game {

/// Reads the table "Banner".
struct BannerGenerate : DataGenerateBase {
  void LoadData(const std::string& key) override { motto = DataManager::GetData("Banner")->rows.at(key).at("Motto"); }
  std::string motto;
};

using DataManagerTest = EngineTest;

TEST_F(DataManagerTest, GeneratesAnObjectForEachRowUntilMemoryIsFreed) {
  using Banners = DataGenerateManager<BannerGenerate>;
  GetDevice().assetFolder = dataFolder;
  Files().WriteAtomically({{dataFolder + "/Banner.txt", "ID\tMotto\r\nwei\t魏\r\nshu\t蜀\r\n"}});

  const Banners::Objects all = Banners::GetAllData();
  EXPECT_EQ(all.size(), 2U);
  EXPECT_EQ(all.at("shu")->motto, "蜀");
  EXPECT_EQ(Banners::GetData("shu"), all.at("shu"));
  // `all` was filled before the event, so it still has the earlier object to compare with.
  EventBus::Dispatch(MemoryEvent::FreeHeapMemory);
  EXPECT_NE(Banners::GetData("shu"), all.at("shu"));
}

}  // namespace game
