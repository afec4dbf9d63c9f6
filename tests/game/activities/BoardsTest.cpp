/*
 * Drives the rank boards, the mailbox and the battle activity as a player would, by text commands
 * to Do, and checks the texts on screen, the diamonds paid and the requests sent. One fixture,
 * templated on a flag, serves both the tests without the sandbox server and those with it. Where a
 * case can't be reached by tapping, a test feeds rows or mails straight to the managers and then
 * looks at what the windows make of them. Many steps lean on the log of requests or on the save,
 * so the order of commands within a test matters.
 */
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/activities/battles/ActivityModes.h"
#include "game/activities/mail/EmailManager.h"
#include "game/activities/ranks/RankManager.h"
#include "game/activities/ranks/RankWindows.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ServicesTest.h"
#include "game/services/server/ServerData.h"
#include "game/shell/windows/UIManager.h"
#include "standins/Content.h"
#include "support/Calendar.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Fetches the instance at every call and keeps no reference, because some tests drop the rank
// manager half way and go on with a new one.
RankManager& Ranks() { return RankManager::Instance(); }
EmailManager& Mailbox() { return EmailManager::Instance(); }

template <bool kSandbox>
class BoardsTest : public ServicesTest {
 protected:
  // Starting from zero lets a test compare the balance with exactly what was paid.
  BoardsTest() : ServicesTest({.sandbox = kSandbox}) { UserData::SetDiamond(0); }

  // The first wait lets whatever the step before opened settle, the second lets the tap take
  // effect before texts or balances are read.
  void Tap(const std::string& control) {
    Do("wait 0.6");
    Do("tap " + control);
    Do("wait 0.6");
  }
  void OpenMail() {
    Tap("LevelSceneBtn.OnClickSetting");
    Tap("SettingWindow.OnClickEmail");
  }
  // Asking also empties the log: the hourly test expects 3, 0 and 3 requests in its rounds, not a
  // running total.
  int BoardRequests() { return Do("requests get_rank_url").Count(); }
};
using OfflineBoards = BoardsTest<false>;
using OnlineBoards = BoardsTest<true>;

TEST_F(OfflineBoards, BoardsAndMailSayThatTheyAreEmpty) {
  Tap("RankBtn.OnClickButton");
  EXPECT_THAT(Texts("RankListWindow"), IsSupersetOf({"暂无排名", "未上榜"}));
  // On login day 7 the server board still says that it opens in 1 day, so its first day is 8.
  SetLoginDay(7);
  Tap("RankListWindow.OnClickServerBtn 1");
  EXPECT_THAT(Texts(), Contains("1天后开启"));
  Tap("RankLevelItem.OnClickItem");
  EXPECT_THAT(Texts("RankHeroInfoWindow"), Contains("尚未任命副将"));
  Do("close-windows");
  OpenMail();
  EXPECT_THAT(Texts("EmailWindow"), Contains("暂时没有邮件"));
  EXPECT_FALSE(Mailbox().GetEmailRed());
}

// Where a text's ink starts or ends across the screen, from one of its carets.
float ScreenX(Text& text, int caret) {
  // The caret is measured from the node's centre in the node's own units, so it is scaled by
  // screen width over node width. A node 100 wide that covers 200 on screen puts a caret at -50 at
  // 100 left of the centre, which is its left edge.
  const Rect box = ScreenRect(text.GetNode());
  return box.Center().x + text.CaretPosition(caret).x * box.Size().x / text.GetNode().Size().x;
}

TEST_F(OfflineBoards, TheOwnBarsKeepTheMissingPlaceApartFromTheName) {
  Tap("RankBtn.OnClickButton");
  constexpr float kLeastGap = 8;
  int bars = 0;
  for (Ref<Text> place : UIManager::GetUI("RankListWindow")->GetNode().GetAllInChildren<Text>()) {
    if (place->GetText() != "未上榜") continue;
    Text& name = *place->GetNode().Parent()->Find("playerName")->Get<Text>();
    // Caret 3 lies behind the last of the three characters of the place text and caret 0 before
    // the first of the name, so the gap is measured between the inks and not between the boxes.
    EXPECT_GE(ScreenX(name, 0) - ScreenX(*place, 3), kLeastGap) << name.GetText();
    ++bars;
  }
  // Without the count the test would also pass if no bar matched the text and nothing was
  // compared.
  EXPECT_EQ(bars, 3);
}

TEST_F(OfflineBoards, ActivitiesCycleThroughTheReachedModesWithThreeTriesEach) {
  Do("cell ActivityConfig A ActivityUnLockLevel2 99");
  // Chances of only 0 or 100 and two equal coin numbers leave nothing to luck, so the prize can be
  // compared exactly further down.
  Do("cell Activity A0 Probability 100|0|100");
  Do("cell Activity A0 Coins 200|200");
  Do("cell Activity A0 Hero 0|0|5|1");
  List<int> modes;
  for (int day = 1; day <= 3; ++day) {
    SetServerTime({2030, 5, day, 12});
    // The mode is asked for twice on purpose: a second call on the same day must not move the
    // cycle on. Three days give 0, 1, 0.
    ActivityMode::Today();
    modes.push_back(ActivityMode::Today().index);
  }
  EXPECT_EQ(modes, (List<int>{0, 1, 0}));

  for (int tries = 0; tries < 3; ++tries) ActivityMode(0).UseTry();
  Tap("Main.OnClickActivity");
  EXPECT_EQ(ActivityMode(0).Prize(), (RewardList{RewardStruct::Coins(200), RewardStruct::Fragments(7, 1)}));
  Tap("ActivityObj.OnClickPlayActivity");
  EXPECT_THAT(Texts(), IsSupersetOf({"挑战(0/3)", "今日挑战次数已用完", "(明日开放)"}));
  // The tap has to fail here, so the test wants a non-empty error from the driver.
  EXPECT_NE(ErrorOf("tap ActivityObj.OnClickPlayActivity 1"), "") << "tomorrow's card is covered";
}

// A saved count outside the range is brought back into it before use. 99 leaves no tries, the
// lowest int leaves a full day's, and the next try is then counted from zero and stored as 1.
// Subtracting the raw lowest int would overflow.
TEST_F(OfflineBoards, ADamagedTryCountReadsAsNoneUsedOrAll) {
  const saved::Int used = saved::ActivityBattleNum(UserData::GetDay(), 0);
  used.Set(99);
  EXPECT_EQ(ActivityMode(0).TriesLeft(), 0);
  used.Set(std::numeric_limits<int>::min());
  EXPECT_EQ(ActivityMode(0).TriesLeft(), ActivityMode::kTriesADay);
  ActivityMode(0).UseTry();
  EXPECT_EQ(used.Get(), 1);
}

TEST_F(OfflineBoards, UnsoundRowsAreSkippedAndNamesAreNotMarkup) {
  // The name holds tags to prove that the info window shows them as plain characters.
  const Json sound = standins::RankRivals().back().Set("name", "<b>甲</b>");
  const Json::Member faults[] = {{"starNum", 9999},   {"starNum", -1},
                                 {"starNum", "many"}, {"generalId", 99},
                                 {"heroId", 0},       {"viceGeneralId2", 3},
                                 {"titleId", 50},     {"equipId", List<int>{1, 2, 3, 500}},
                                 {"equipId", Json()}, {"equipLevel", List<int>{1}}};
  Json rows = Json::Array();
  // Each row is a fresh copy of the sound one with a single fault, so no row can be rejected for
  // the fault of another.
  for (const auto& [key, value] : faults) rows.Add(Json(sound).Set(key, value));
  // The one row to survive: its list of hero levels is merely short, and the window shows 0 for
  // the levels that it lacks.
  rows.Add(Json(sound).Set("heroLevel", List<int>{7}));
  Ranks().ReceiveRankData(RankType::GeneralRank, rows);
  // With the instance gone the rows must come back out of the save, so the count of 1 out of 11
  // covers what was stored as well as what was received.
  RankManager::DropInstance();
  Ranks().InitOldRankData();
  EXPECT_EQ(Ranks().GetRankPlayerCount(RankType::GeneralRank), 1);

  Tap("RankBtn.OnClickButton");
  Tap("RankHeroItem.OnClickItem");
  EXPECT_THAT(Texts("RankGeneralInfoWindow"), IsSupersetOf({"<b>甲</b>", "7级", "0级"}));
}

TEST_F(OfflineBoards, ThePowerBoardIsRedrawnOnOpeningAndItsCountdownStopsAtMidnight) {
  // Two rounds with different names catch a window that keeps the rows of its first opening.
  for (const char* name : {"昨日榜首", "今日榜首"}) {
    Do("close-windows");
    Ranks().ReceiveRankData(RankType::SoarRank, Json::Array({standins::RankRivals().back().Set("name", name)}));
    Tap("Main.OnClickRankSoaring");
    EXPECT_THAT(Texts("RankSoaringWindow"), Contains(name));
  }
  // 90000 seconds are 25 hours, so midnight has passed whatever the hour was. A plain difference
  // would be negative by now, but the text must stay at zero.
  Do("clock +90000");
  Do("wait 1.1");
  EXPECT_THAT(Texts("RankSoaringWindow"), Contains("剩余刷新倒计时：00:00:00"));
}

TEST_F(OfflineBoards, EachPlaceIsPaidByItsBand) {
  // Places on both sides of a band's edge, such as 5 with 100 and 6 with 80. Place 0 gets 100 like
  // place 5.
  const std::pair<int, int> diamondsByPlace[] = {{1, 200}, {3, 130}, {0, 100}, {5, 100}, {6, 80},
                                                 {10, 80}, {11, 60}, {50, 40}, {51, 20}};
  // Unlike the diamonds, which start from zero for each place, this item adds up over all nine
  // places to the 18 checked at the end.
  UserData::SetItemNum(UserDataKey::DoubleCoins, 0);
  for (const auto& [place, diamonds] : diamondsByPlace) {
    UserData::SetDiamond(0);
    UIManager::OpenOrGet<RankDayRewardWindow>()->InitUI(place);
    EXPECT_EQ(UserData::GetDiamond(), diamonds) << place;
  }
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::DoubleCoins), 18);
  // Contains compares whole texts, so only a label that reads exactly "x1" is ruled out. The
  // window shows the last place, 51, at this point.
  EXPECT_THAT(Texts("RankDayRewardWindow"), Not(Contains("x1")));
}

TEST_F(OnlineBoards, TheUploadedRowHasItsKeysInOrderAndTheRichAreLeftOut) {
  saved::ViceGeneral(CharacterProfession::DW, 1).Set(7);
  // Empties the log, so that only the uploads made below are counted.
  Do("requests");
  // The limit is inclusive: a million diamonds are still uploaded, one more is not, which leaves a
  // single request.
  for (const int diamonds : {1'000'000, 1'000'001}) {
    UserData::SetDiamond(diamonds);
    Ranks().SendServerData("");
  }
  const Json sent = Do("requests save_rank_url");
  // Stops the test on a wrong count, since the next line reads the first request.
  ASSERT_EQ(sent.Count(), 1);
  const Json row = Json::Parse(sent[0]["body"].Text());
  std::string keys;
  // Joins the keys in the order of the upload, each with a space behind it, hence the space at the
  // end of the expected text.
  for (const auto& [key, value] : row.Members()) keys += key + " ";
  EXPECT_EQ(keys,
            "rank id name starNum isBuyZhl generalFighting generalId viceGeneralId1 viceGeneralId2 viceGeneralId3 "
            "generalLevel equipId equipLevel titleId heroTotalLevel heroId heroLevel ");
  // The vice general saved as 7 above goes out as -1.
  EXPECT_EQ(row["viceGeneralId1"], Json(-1));
  EXPECT_FLOAT_EQ(row["generalFighting"].AsDouble(), UserData::GetGeneralFighting(CharacterProfession::DW) +
                                                         UserData::GetGeneralFighting(CharacterProfession::DC));
}

TEST_F(OnlineBoards, BoardsAreDownloadedOnceAnHourAndOtherwiseComeFromTheSave) {
  const std::pair<int, int> requestsByHour[] = {{12, 3}, {12, 0}, {13, 3}};
  for (const auto& [hour, requests] : requestsByHour) {
    // A new manager has no rows in memory. In the second round, at the same hour, no request goes
    // out and yet 60 players are there, so they were read from the save.
    RankManager::DropInstance();
    SetServerTime({2030, 5, 6, hour, 30});
    Ranks().RequestRankData();
    Do("wait 1");
    EXPECT_EQ(BoardRequests(), requests) << hour;
    EXPECT_EQ(Ranks().GetRankPlayerCount(RankType::GeneralRank), 60);
  }
}

TEST_F(OnlineBoards, AMailIsClaimedOnceTheServerAgreesAndOnlyThenDeleted) {
  OpenMail();
  Tap("MailItem.OnClickMailItem");
  Tap("EmailInfoWindow.OnClickDelBtn");
  // A mail whose attachment is still waiting can't be deleted.
  EXPECT_THAT(Texts(), Contains("附件未领取"));
  Do("server email_reward refuse");
  Tap("EmailInfoWindow.OnClickGetBtn");
  EXPECT_EQ(UserData::GetDiamond(), 0);

  // The list changes under the open mail.
  const Json mails = standins::WelcomeMails();
  // The reversed list proves that claiming and deleting follow the mail that was opened and not
  // its position: mail1 is the one that goes.
  Mailbox().ReceiveEmailsData(Json::Array({mails[2], mails[1], mails[0]}));
  Do("server email_reward ok");
  // The second press must not pay again, so the balance stays at 100.
  for (int press = 0; press < 2; ++press) Tap("EmailInfoWindow.OnClickGetBtn");
  EXPECT_EQ(UserData::GetDiamond(), 100);
  Tap("EmailInfoWindow.OnClickDelBtn");
  EXPECT_FALSE(Mailbox().Find("mail1"));
  EXPECT_EQ(Mailbox().GetMailCount(), 2);
}

TEST_F(OnlineBoards, AMailPast2038KeepsItsDates) {
  SetServerTime({2040, 3, 1, 12});
  // In 2040 the seconds since 1970 no longer fit into 32 bits, so the time is kept in 64.
  const std::int64_t now = UserData::GetTimeStamp();
  Json mail = standins::WelcomeMails()[0];
  mail.Set("send_time", now - 3600);
  // The spare 60 seconds keep the mail at ten full days while the taps take their time. Without
  // them it would soon drop to nine.
  mail.Set("end_time", now + 10 * DateTime::kSecondsPerDay + 60);
  // The reply's data field is a string that itself holds JSON, so the list is dumped once on its
  // own and once more with the reply.
  Do("server email_list reply " + Json::Object({{"code", "0"}, {"data", Json::Array({mail}).Dump()}}).Dump());
  OpenMail();
  EXPECT_THAT(Texts("EmailWindow"), Contains("剩余10天"));
  Tap("MailItem.OnClickMailItem");
  EXPECT_THAT(Texts("EmailInfoWindow"), Contains("2040-03-01 11:00:00"));
}

TEST_F(OnlineBoards, BadAttachmentsDoNotCostTheGoodOnes) {
  OpenMail();
  Json mail = standins::WelcomeMails()[0];
  // Of the five attachments only the last is sound. The others have a wrong type, a wrong id,
  // missing fields or a negative number, so the claim pays 7.
  mail.Set("rewards", Json::Parse(R"([{"id":"A1002","type":"x","num":1}, {"id":"A999","type":1,"num":1}, {"id":"A1002"},
                                      {"id":"A1002","type":0,"num":-5}, {"id":"A1002","type":0,"num":7}])"));
  Mailbox().ReceiveEmailsData(Json::Array({mail}));
  Tap("EmailWindow.OnClickGetAllBtn");
  EXPECT_EQ(UserData::GetDiamond(), 7);
  Tap("EmailWindow.OnClickDelAllBtn");
  EXPECT_EQ(Mailbox().GetMailCount(), 0);
}

TEST_F(OnlineBoards, AnotherAccountDoesNotSeeTheFormerOnesMail) {
  // The answer is held back so that it arrives only after the account has changed.
  Do("server email_list delay 1");
  ServerData::Instance().RequestEmailList();
  Do("frames 2");
  // With the list down, a mail in the box at the end could only come from the former account's
  // late answer.
  Do("server email_list down");
  ServerData::Instance().ChangeUserId("another");
  Do("change-scene MainScene");
  // Waits well past the delay, or the box would be empty just because the answer is still on its
  // way.
  Do("wait 5");
  EXPECT_EQ(Mailbox().GetMailCount(), 0);
}

}  // namespace
}  // namespace game
