/*
 * Shows rewards in cells and credits them to UserData in the same call, so each Init call is a
 * grant of its own. Opening clears the window to its empty note, so an Init method has to come
 * after OnOpen. Both Init methods get their cells from LayOutCells, which replaces the layout and
 * returns the cells in order.
 */
#include "game/player/rewards/RewardWindow.h"

#include "engine/audio/Audio.h"
#include "game/player/UserData.h"

namespace game {
namespace {

/// The places of the cells, by their number.
const List<List<Vec2>> kCellPlaces = {
    {},
    {{0, -80}},
    {{-110, -80}, {110, -80}},
    {{-210, -80}, {0, -80}, {210, -80}},
    {{-110, 140}, {110, 140}, {-110, -170}, {110, -170}},
    {{-110, 140}, {110, 140}, {-210, -170}, {0, -170}, {210, -170}},
    {{-210, 140}, {0, 140}, {210, 140}, {-210, -170}, {0, -170}, {210, -170}},
};

}  // namespace

REGISTER_WINDOW(RewardWindow);

void RewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(parent, emptyNote, rewardObj);
  BIND_HANDLERS(OnClickReward);
}

void RewardWindow::OnOpen() {
  LayOutCells(0);
  Audio::Play("OpenBox");
}

void RewardWindow::InitReward(RewardType type, const std::string& id, const std::string& num, OutputWay way) {
  const Ref<RewardItem> cell = LayOutCells(1).front();
  cell->InitReward(type, id, num);
  cell->SetInfoName("x" + num);
  UserData::AddItemByIdAndType(id, type, ParseInt(num), way, false);
}

void RewardWindow::InitRewards(const std::string& kinds, const std::string& ids, const std::string& counts,
                               OutputWay way, int multiplier) {
  const RewardList rewards = ParseRewards(kinds, ids, counts);
  const List<Ref<RewardItem>> cells = LayOutCells(rewards.Count());
  for (int index = 0; index < rewards.Count(); ++index) {
    const RewardStruct& reward = rewards[index];
    const int num = SaturatingMultiply(reward.GetRewardNum(), multiplier);
    // Rewards past the sixth have no cell but are still granted: of eight, six are shown and eight
    // are credited.
    if (cells.HasIndex(index)) {
      cells[index]->InitReward(reward.GetRewardType(), reward.rewardId, Str(num));
      cells[index]->SetInfoName();
    }
    UserData::AddItemByIdAndType(reward.rewardId, reward.GetRewardType(), num, way, false);
  }
}

List<Ref<RewardItem>> RewardWindow::LayOutCells(int count) {
  // The index is the number of cells, so entry 0 is the empty layout. A count above six falls back
  // to the last entry.
  const List<Vec2>& places = kCellPlaces.HasIndex(count) ? kCellPlaces[count] : kCellPlaces.back();
  List<Ref<RewardItem>> cells;
  for (const Ref<Node>& node : ShowCells(parent, rewardObj, places.Count())) {
    // One cell is added in each round, so the count so far is this node's index; place the node
    // before adding its cell.
    node->SetLocalPosition(Vec3(places[cells.Count()], 0));
    cells.push_back(node->GetInChildren<RewardItem>());
  }
  emptyNote->SetActive(cells.empty());
  return cells;
}

}  // namespace game
