/*
 * Opens activity, mail and rank windows with enough content to look at. Each opener hands the
 * managers the sandbox's data where its window needs it, then opens the window, and lastly calls
 * its init method if there is one. The data goes in before the window is opened, so that it is
 * there from the start.
 */
#include "drive/Show.h"
#include "game/activities/battles/ActivityModes.h"
#include "game/activities/battles/ActivityWinWindow.h"
#include "game/activities/mail/EmailManager.h"
#include "game/activities/mail/EmailWindow.h"
#include "game/activities/ranks/RankEquipInfoWindow.h"
#include "game/activities/ranks/RankInfoWindows.h"
#include "game/activities/ranks/RankManager.h"
#include "game/activities/ranks/RankWindows.h"
#include "standins/Content.h"

namespace game {
namespace {

/// Fills the boards with the sandbox's rivals, each by its own figure.
void FillBoards() {
  List<Json> rows = standins::RankRivals();
  for (const auto& [type, figure] : {std::pair{RankType::LevelRank, "starNum"},
                                     {RankType::SoarRank, "generalFighting"},
                                     {RankType::GeneralRank, "heroTotalLevel"}}) {
    // Largest figure first. The same rows are sorted again for each board, so equal figures keep
    // their order from the board before.
    std::ranges::stable_sort(rows, std::greater(), [key = figure](const Json& row) { return row[key].AsDouble(); });
    // Ranks start at 1 and replace those of the previous board: figures 120, 90 and 60 get ranks
    // 1, 2 and 3.
    for (int index = 0; index < rows.Count(); ++index) rows[index].Set("rank", index + 1);
    RankManager::Instance().ReceiveRankData(type, rows);
  }
}

template <class Window>
Ref<Window> OpenWithBoards() {
  FillBoards();
  return UIManager::OpenOrGet<Window>();
}

template <class Window>
Ref<Window> OpenWithMails() {
  EmailManager::Instance().ReceiveEmailsData(standins::WelcomeMails());
  // Follows the delivery of the mails, since it refers to one of them by id.
  EmailManager::Instance().RefreshReadState("mail3");
  return UIManager::OpenOrGet<Window>();
}

}  // namespace

DRIVE_SHOW(ActivityWinWindow) {
  // The prize is rolled before the window is set up, for the same activity number 1.
  ActivityMode(1).RollPrize();
  UIManager::OpenOrGet<ActivityWinWindow>()->InitWindow(1);
}

DRIVE_SHOW(EmailWindow) { OpenWithMails<EmailWindow>(); }
DRIVE_SHOW(EmailInfoWindow) { OpenWithMails<EmailInfoWindow>()->InitView("mail1"); }

DRIVE_SHOW(RankListWindow) { OpenWithBoards<RankListWindow>(); }
DRIVE_SHOW(RankSoaringWindow) { OpenWithBoards<RankSoaringWindow>(); }
DRIVE_SHOW(RankHeroInfoWindow) { OpenWithBoards<RankHeroInfoWindow>()->InitItem(RankType::LevelRank, 1, false); }
DRIVE_SHOW(RankGeneralInfoWindow) {
  OpenWithBoards<RankGeneralInfoWindow>()->InitItem(1, RankType::GeneralRank, false);
}
DRIVE_SHOW(RankFightInfoWindow) { OpenWithBoards<RankFightInfoWindow>()->InitUI(1); }
// Needs no boards, as its values are passed in directly.
DRIVE_SHOW(RankEquipInfoWindow) { UIManager::OpenOrGet<RankEquipInfoWindow>()->InitEuiqpInfo(5, "+7"); }
DRIVE_SHOW(RankDayRewardWindow) { UIManager::OpenOrGet<RankDayRewardWindow>()->InitUI(7); }

}  // namespace game
