// What saving costs: the time of one pass on this disk, and how many syncs a stretch of play asks for.

#include "Bench.h"
#include "drive/Driver.h"
#include "engine/platform/FileSystem.h"
#include "game/player/records/RecordManager.h"

using namespace engine;

namespace {

constexpr int kPasses = 200;
constexpr float kLobbySeconds = 30, kBattleSeconds = 60;

/// The real disk, counting its syncs; it may leave out the folders'.
class CountingDisk final : public FileSystem {
 public:
  explicit CountingDisk(bool syncsFolders) : syncsFolders(syncsFolders) {}

  int files = 0;
  int folders = 0;

 protected:
  void Sync(Handle file) override {
    ++files;
    FileSystem::Sync(file);
  }
  void SyncFolder(const std::string& folder) override {
    if (!syncsFolders) return;
    ++folders;
    FileSystem::SyncFolder(folder);
  }

 private:
  bool syncsFolders;
};

/// A pass after a usual change: the coins and a hero's stars, each record with its copy.
double PassMs(bool syncsFolders) {
  drive::Driver driver;
  driver.Do("until scene LevelScene 20");
  GetDevice().files = std::make_shared<CountingDisk>(syncsFolders);
  bench::Timings timings;
  for (int pass = 0; pass < kPasses; ++pass) {
    game::RecordManager::SaveRecord("UserData", "Coin", Str(pass));
    game::RecordManager::SaveRecord("Hero", "StarDW", pass);
    timings.Measure(&game::RecordManager::FlushDirtyRecords);
  }
  return timings.Percentile(0.5);
}

void MeasureSaving(bench::Report& report) {
  report.Note("pass of two records, median", PassMs(true), "ms");
  report.Note("the same without the folder's sync", PassMs(false), "ms");

  drive::Driver driver;
  driver.Do("until scene LevelScene 20");
  const auto disk = std::make_shared<CountingDisk>(true);
  GetDevice().files = disk;
  driver.RunSeconds(kLobbySeconds);
  driver.Do("enter match");
  driver.RunSeconds(kBattleSeconds);
  for (const std::string& error : driver.TakeErrors()) Fail(error);
  report.Note("files synced, 30 s lobby and 60 s battle", disk->files, "");
  report.Note("folders synced in the same", disk->folders, "");
}

}  // namespace

BENCH_CASE("save", MeasureSaving);
