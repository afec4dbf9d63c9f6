#include "standins/Sandbox.h"

#include "game/player/records/RecordManager.h"
#include "game/shell/Params.h"

namespace standins {
namespace {

/// The game learns of a merge only from a login reply, which a guest never gets.
void AnnounceMerge(Store& store) {
  constexpr const char* kKey = "LastMergeTime";
  if (RecordManager::GetTempRecord(STR::Player, kKey, "").empty())
    RecordManager::SaveTempRecord(STR::Player, kKey, MergeTime(store));
}

}  // namespace

void Sandbox::Wire() {
  auto& sandbox = Global<Sandbox>();
  sandbox.server = std::make_shared<GameServer>();
  sandbox.host = std::make_shared<Host>(sandbox.server->store);
  AtPhase(Phase::Input, [] { Get().host->Deliver(); });
  // What the game sends as it quits still arrives.
  AtPhase(Phase::AfterFrame, [] { Get().server->Serve(); });

  GetDevice().http = sandbox.server;
  Outside& outside = Outside::Get();
  outside.hasGameServer = true;
  outside.peers[Party::Host] = sandbox.host;
  for (const Party sdk : {Party::Analytics, Party::Attribution, Party::Publisher})
    outside.peers[sdk] = std::make_shared<Sdk>();
  AnnounceMerge(sandbox.server->store);
}

Sandbox& Sandbox::Get() {
  auto& sandbox = Global<Sandbox>();
  if (!sandbox.server) Fail("This run is not in the sandbox");
  return sandbox;
}

}  // namespace standins
