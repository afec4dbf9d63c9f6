/*
 * Draws the leaderboard windows and pays the daily reward for a place on the SoarRank board.
 * BandOf turns a place into a row of the reward table and RewardsOfBand turns that row into items,
 * so the reward list and the payment share one source. RankSoaringWindow starts the payment when
 * it opens: it waits briefly, checks again, opens RankDayRewardWindow, whose InitUI grants the
 * items, and then saves the day. That saved day is what stops a second payment.
 */
#include "game/activities/ranks/RankWindows.h"

#include "game/activities/ranks/RankInfoWindows.h"
#include "game/activities/ranks/RankItems.h"
#include "game/activities/ranks/RankManager.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/widgets/CountdownLabel.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/ActivityTables.h"

namespace game {
namespace {

// Total login days needed before the all-servers tab opens.
constexpr int kAllServersLoginDay = 8;
constexpr float kDayRewardDelay = 0.2F;

const Saved<std::string> kRewardDay{"RankManager", "GetRewardDay"};

// The rest is worked out anew from the current time on each call, and an end that has passed gives
// 0 rather than a negative count.
void CountDownTo(CountdownLabel& label, DateTime end) {
  label.CountSeconds([end] { return std::max(ToInt(end - UserData::GetDateTime()), 0); });
}

bool IsDayRewardDue() {
  return RankManager::Instance().IsInRankList(RankType::SoarRank) && UserData::GetDay() != kRewardDay.Get();
}

/// The number of the reward table's row.
int BandOf(int place) {
  // Each medal place has a row of its own. Later places share the row of the first limit that is
  // not below them, limits included: place 5 gives kMedalPlaces + 1, place 12 falls under 20 and
  // gives kMedalPlaces + 3, and anything past 50 gives kMedalPlaces + 5. The place must be at
  // least 1.
  if (place >= 1 && place <= kMedalPlaces) return place;
  constexpr std::array kLastPlaces{5, 10, 20, 50};
  return kMedalPlaces + 1 + static_cast<int>(std::ranges::lower_bound(kLastPlaces, place) - kLastPlaces.begin());
}

RewardList RewardsOfBand(int band) {
  const auto row = DataRankReward::Row(band);
  RewardList rewards;
  const auto add = [&](RankRewardType column, ItemKey item) {
    // An empty cell adds no reward, so a band may list fewer than three.
    if (!row[column].empty()) rewards.emplace_back(NameOf(item), row.Int(column), RewardType::Item);
  };
  add(RankRewardType::Reward1, ItemKey::A1002);
  add(RankRewardType::Reward2, ItemKey::A1001);
  add(RankRewardType::Reward3, ItemKey::A1013);
  return rewards;
}

}  // namespace

/// One band of places with its rewards.
class RankRewardItem final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELDS(rankLevel, rankIcon, reward); }

  void InitUI(int band) {
    const bool hasMedal = band <= kMedalPlaces;
    rankIcon->SetActive(hasMedal);
    // The sprite for band 1 is numbered 0, while the other medal bands use their own number.
    if (hasMedal) rankIcon->SetSprite(Str("UI/RankListWindow/ranking_rank", band == 1 ? 0 : band));
    rankLevel->SetText(hasMedal ? "" : DataRankReward::Row(band)[RankRewardType::Rank]);
    reward->Show(RewardsOfBand(band));
  }

 private:
  Ref<Text> rankLevel;
  Ref<Image> rankIcon;
  Ref<RewardRow> reward;
};

REGISTER_COMPONENT(RankRewardItem);
REGISTER_WINDOW(RankListWindow);
REGISTER_WINDOW(RankSoaringWindow);
REGISTER_WINDOW(RankRewardWindow);
REGISTER_WINDOW(RankDayRewardWindow);

void RankListWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(timeText, levelBoard, heroBoard, soarBoard, selectImg1, selectImg2);
  BIND_HANDLERS(OnClickServerBtn, OnClickTips);
}

void RankListWindow::OnOpen() {
  RankManager::Instance().RequestRankData();
  // The boards are drawn straight after the request, with no wait here for its answer.
  RefreshView();
  CountDownTo(*timeText, RankManager::RefreshMark());
  if (UserData::GetUserName() == "我") UIManager::OpenUIWindow("PlayerNameWindow");
}

void RankListWindow::RefreshView() {
  const bool isAll = server == ServerType::All;
  levelBoard->Show(isAll ? RankType::LevelRankAll : RankType::LevelRank);
  heroBoard->Show(isAll ? RankType::GeneralRankAll : RankType::GeneralRank);
  soarBoard->Show(isAll ? RankType::SoarRankAll : RankType::SoarRank);
  selectImg1->SetActive(!isAll);
  selectImg2->SetActive(isAll);
}

// An index other than 0 means all servers. The login check comes before the field changes, so a
// refused tap leaves the current tab in place: on login day 5 the tip says 3 days.
void RankListWindow::OnClickServerBtn(int index) {
  const ServerType wanted = index == 0 ? ServerType::Current : ServerType::All;
  if (wanted == server) return;
  const int daysToWait = kAllServersLoginDay - UserData::GetTotalLoginDay();
  if (wanted == ServerType::All && daysToWait > 0) return UIManager::OpenTip(Format("{0}天后开启", daysToWait));
  server = wanted;
  RefreshView();
}

void RankListWindow::OnClickTips() { UIManager::OpenUIWindow<RankRewardWindow>(); }

void RankSoaringWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(timeText, soarBoard, championBtn);
  BIND_HANDLERS(OnClickTips, OnClickChampion);
}

void RankSoaringWindow::OnOpen() {
  RefreshView();
  if (IsDayRewardDue()) StartRoutine(PayDayReward());
  CountDownTo(*timeText, UserData::GetDateTime().Date().AddDays(1));
}

void RankSoaringWindow::RefreshView() {
  soarBoard->Show(RankType::SoarRank);
  // The champion button opens place 1, so it is hidden while the board is empty.
  championBtn->SetActive(RankManager::Instance().GetRankPlayerCount(RankType::SoarRank) > 0);
}

Routine RankSoaringWindow::PayDayReward() {
  co_await Seconds(kDayRewardDelay);
  // The day or the board may change during the delay, and another opening may already have paid,
  // so the condition is tested again.
  if (!IsDayRewardDue()) co_return;
  // InitUI grants the items, and nothing is awaited between it and saving the day, so no other run
  // of this routine can slip in between.
  UIManager::OpenOrGet<RankDayRewardWindow>()->InitUI(RankManager::Instance().GetMyRankNumByType(RankType::SoarRank));
  kRewardDay.Set(UserData::GetDay());
}

void RankSoaringWindow::OnClickTips() { UIManager::OpenUIWindow<RankRewardWindow>(); }

void RankSoaringWindow::OnClickChampion() { UIManager::OpenOrGet<RankFightInfoWindow>()->InitUI(1); }

void RankRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(itemObj, itemParent);
}

void RankRewardWindow::OnOpen() {
  // Cells count from 0, table rows from 1.
  FillCells<RankRewardItem>(itemParent, itemObj, DataRankReward::RowCount(),
                            [](RankRewardItem& row, int index) { row.InitUI(index + 1); });
}

void RankDayRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(rankText, reward);
}

// Every call grants the items again, so the caller must check first that the reward is due. The
// text shows the band's range from the table, not the exact place.
void RankDayRewardWindow::InitUI(int place) {
  const int band = BandOf(place);
  rankText->SetText(Str("第  ", DataRankReward::Row(band)[RankRewardType::Rank], "  名"));
  const RewardList rewards = RewardsOfBand(band);
  reward->Show(rewards);
  for (const RewardStruct& item : rewards) UserData::AddReward(item, OutputWay::SoarRank, false);
}

}  // namespace game
