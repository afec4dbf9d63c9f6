/*
 * Checks what the game does with replies that are broken, refused or missing, and what the sandbox
 * server itself remembers. A snapshot of the records before and after a round of requests shows
 * whether a bad reply changed something, and a list of notes shows what the callers heard. Later
 * tests send bodies straight to the sandbox server. The last fixture starts the game without the
 * sandbox, where requests are built and recorded but never leave.
 */
#include "engine/platform/HttpClient.h"
#include "game/services/ServicesTest.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/Message.h"
#include "game/shell/Params.h"

namespace game {
namespace {

using namespace testing;
using RequestsTest = ServicesTest;

// Joins the records into one text, so that a plain comparison finds a change in any of them. The
// two boards are added by name, beside the list of record names.
std::string AllRecords() {
  std::string text = RecordManager::GetTempData(STR::Player).ToText();
  for (const std::string& name : RecordManager::recordNames) text += RecordManager::GetData(name).ToText();
  for (const char* name : {"LevelRank", "ArenaRank"}) text += RecordManager::GetData(name).ToText();
  return text;
}

/// Makes every request whose reply can change something, and notes what its caller is told.
void AskEverything(List<std::string>& told) {
  ServerData& server = ServerData::Instance();
  server.GetAllData();
  server.GetRankDataByType();
  server.RequestArenaRankData();
  server.RequestEmailList();
  server.RequestCDKey("VIP666");
  server.RequestPayOrder("BuyGem1", "6");
  server.RequestAliPayOrder("BuyGem1", "6");
  AndroidManager::Instance().CheckPay();
  // The callbacks hold a reference to the caller's list, so that list must outlive the replies.
  server.RequestTableData("Gift", [&](bool merged) { told.push_back(Str("table ", merged)); });
  server.RequestLoginId("p", "",
                        [&](const std::string& id, const auto&, int code) { told.push_back(Str("login ", id, code)); });
}

TEST_F(RequestsTest, NoBadReplyChangesARecordAndEveryCallerHearsOfIt) {
  // Gives CheckPay an order to ask about, so a bad reply has the chance to grant or drop it.
  Do("set purchase curTradeNo string WEIXIN|T9|BuyGem2");
  Do("frames 2");
  const std::string before = AllRecords();
  // The replies go from no connection to ones that look accepted. The last two carry data of the
  // wrong shape: an array with a null order number, and an object in which "nameless" has no type
  // word. The good "int#a" beside it must not be merged either.
  for (const char* trouble : {"down", "error", "garbage", "reply []", "reply {}", R"(reply {"code":"0"})",
                              R"(reply {"code":"0","data":"[1]","orderNO":null})",
                              R"(reply {"code":"0","data":"{\"int#a\":1,\"nameless\":2}"})"}) {
    SCOPED_TRACE(trouble);
    Do(Str("server all ", trouble));
    List<std::string> told;
    AskEverything(told);
    EXPECT_TRUE(Shows("支付错误"));
    // A failed login is told with an empty id and the code -1, which join to "login -1".
    EXPECT_THAT(told, ElementsAre("table False", "login -1"));
    EXPECT_EQ(AllRecords(), before);
  }
}

// Each board is asked for after the one before it has answered, so a refusal of the first ends the
// chain with a single request. The final count covers just the second round, not the three
// requests of the first.
TEST_F(RequestsTest, TheBoardsAreFetchedInTurnUntilOneFails) {
  Server().GetRankDataByType();
  Do("frames 6");
  List<std::string> fields;
  for (const Json& body : Sent("get_rank_url")) fields.push_back(body["phoneType"].AsString());
  EXPECT_THAT(fields, ElementsAre("starNum", "generalFighting", "heroTotalLevel"));

  Do("server get_rank_url refuse");
  Server().GetRankDataByType();
  Do("frames 6");
  EXPECT_THAT(Sent("get_rank_url"), SizeIs(1));
}

TEST_F(RequestsTest, AnotherDeviceEndsThisLogin) {
  Server().LoginCheck();
  Do("frames 2");
  Do("server login_check_url refuse");
  Server().LoginCheck();
  Do("wait 1");
  const auto checks = Sent("login_check_url");
  // Six digits without a leading zero. The second check must send the same number, since a new one
  // would make the device look like another.
  EXPECT_THAT(checks[0]["data"].AsString(), MatchesRegex("[1-9][0-9]{5}"));
  EXPECT_EQ(checks[1], checks[0]);

  Do("tap LoginCheckWindow.OnClickOkBtn");
  EXPECT_TRUE(driver.HasQuit());
  Restart();
  Do("frames 5");
  // The number belongs to one login: after the forced exit the next start must make a new one.
  EXPECT_NE(Do("get UserName randId"), checks[0]["data"]);
}

// The data is a JSON text inside the reply. From it the 7 is kept as the text "7" in the temporary
// player record, and "Other" is dropped.
TEST_F(RequestsTest, ALoginKeepsOnlyTheServerAndItsMergeTime) {
  Do(R"(server login_url reply {"code":"0","player_id":"P","data":"{\"GameServerId\":7,\"Other\":1}"})");
  std::string told;
  Server().RequestLoginId(
      "", "code", [&](const auto& id, const auto& wechat, int code) { told = Str(id, ",", wechat, ",", code); });
  Do("frames 2");

  EXPECT_EQ(told, "P,,0");
  EXPECT_EQ(RecordManager::GetTempRecord("Player", "GameServerId", ""), "7");
  EXPECT_EQ(RecordManager::GetTempRecord("Player", "Other", ""), "");
}

TEST_F(RequestsTest, AMailIsClaimedOnce) {
  List<std::string> told;
  // All four requests are made before a frame runs, so the second claim of the same mail can't
  // rely on the first having been answered. The answers are expected in the order of the requests.
  for (const char* mail : {"mail1", "mail1", "", ""}) {
    Server().RequestGetEmailReward(mail, *mail == 0, [&](bool claimed) { told.push_back(Str(claimed)); });
  }
  Do("frames 2");
  EXPECT_THAT(told, ElementsAre("True", "False", "True", "False"));
}

TEST_F(RequestsTest, ABadGiftCodeIsToldFromAFailure) {
  Server().RequestCDKey("NOSUCH");
  EXPECT_TRUE(Shows("兑换码无效"));
  Do("network off");
  Server().RequestCDKey("VIP666");
  EXPECT_TRUE(Shows("兑换失败"));
}

TEST_F(RequestsTest, OnlyTheGameStateFileItselfClosesTheGame) {
  // Losing the connection or getting unreadable text must not lock players out; just a readable
  // reply with code 1 closes the game. The optional below tells a callback that never came from
  // one that said false.
  const std::pair<const char*, bool> cases[] = {
      {"ok", true}, {"down", true}, {"garbage", true}, {R"(reply {"code":1})", false}};
  for (const auto& [trouble, expected] : cases) {
    Do(Str("server game_state_url ", trouble));
    std::optional<bool> isOpen;
    Server().RequestGameState([&](bool result) { isOpen = result; });
    Do("frames 2");
    EXPECT_EQ(isOpen, expected) << trouble;
  }
}

/// Speaks to the stand-in server directly.
struct StandInTest : ServicesTest {
  // Passes the body on as given and ignores the network state. If no reply comes within the two
  // frames, the result stays a null Json.
  Json Ask(const std::string& url, const std::string& body) {
    Json reply;
    Server().StartPostRequest(url, body, [&](NetState, const std::string& text) { reply = Json::Parse(text); });
    Do("frames 2");
    return reply;
  }
};

TEST_F(StandInTest, AnUploadedRowTakesItsPlaceAmongTheRivals) {
  Server().UpSeverRankData(R"({"id":"me","starNum":9999,"generalFighting":0})");
  Server().UpSeverArenaRankData(R"({"id":"me","cupNum":9999})");
  const auto board = [&](const std::string& url, const char* field) {
    return DataOf(Ask(url, Json::Object({{"phoneType", field}}).Dump())).Items();
  };
  EXPECT_EQ(board(Params::get_rank_url, "starNum").front()["id"], "me");
  // The row with 0 ranks last at 61, behind 60 rivals, while its 9999 stars put the same row first
  // on the other board.
  EXPECT_EQ(board(Params::get_rank_url, "generalFighting").back()["rank"], 61);
  EXPECT_EQ(board(Params::get_pvp_rank_url, "cupNum").front()["id"], "me");
}

// The same player sends the same body twice. The first answer holds three entries; the refusal
// after the restart shows that the server stores which codes were used.
TEST_F(StandInTest, AGiftCodeStaysUsedOverARestart) {
  const std::string body = R"({"player_id":"p","exchange_code":"HERO01"})";
  EXPECT_EQ(DataOf(Ask(Params::cdkey_url, body)).Count(), 3);
  Restart();
  EXPECT_FALSE(IsAccepted(Ask(Params::cdkey_url, body)));
}

struct PlainEditionTest : ServicesTest {
  PlainEditionTest() : ServicesTest({}) {}
};

TEST_F(PlainEditionTest, RequestsAreBuiltButNeverSentOrAnswered) {
  struct Tripwire : HttpClient {
    // Reports a failure with the address as soon as a transfer starts, so requests made while the
    // game loads are caught as well as those made by the test.
    void Start(std::weak_ptr<HttpTransfer> transfer) override { ADD_FAILURE() << transfer.lock()->request.url; }
    void Poll() override {}
  };
  Restart();
  // Replaced after the restart but before the scene loads, because a restart sets up the game anew
  // and loading already makes requests.
  GetDevice().http = std::make_shared<Tripwire>();
  Do("until scene LevelScene 20");
  List<std::string> told;
  AskEverything(told);
  Do("wait 3");

  const Json requests = Do("requests server");
  EXPECT_GE(requests.Count(), 9);
  for (const Json& request : requests.Items()) EXPECT_FALSE(request["sent"].AsBool());
  // Callers hear nothing at all here, not even of a failure, unlike with a bad reply.
  EXPECT_THAT(told, IsEmpty());
}

TEST_F(PlainEditionTest, TheCheckoutOrdersNothing) {
  Do("show PayWayWindow");
  Do("wait 0.5");
  Do("tap PayWayWindow.OnClickConfirmBtn");
  EXPECT_THAT(Sent("alipay_order_url"), IsEmpty());
  EXPECT_TRUE(Shows("确认支付"));
}

}  // namespace
}  // namespace game
