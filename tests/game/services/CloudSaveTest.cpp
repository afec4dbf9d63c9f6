/*
 * Checks how saved records travel to the server and come back. A save is queued and leaves when
 * frames run, so the tests run frames or wait before they ask the server what it holds. Downloads
 * go the other way: a reply is prepared, the whole save is requested, and the merge shows in the
 * local records. The current account's key ties both directions together, and the order of saving,
 * running frames and changing the server's behaviour decides what is tested.
 */
#include "game/player/UserData.h"
#include "game/services/ServicesTest.h"

namespace game {
namespace {

using namespace testing;

class CloudSaveTest : public ServicesTest {
 protected:
  /// What the server holds under an int key of the record "Gift".
  std::optional<std::string> InCloud(const std::string& key, const std::string& player = Server().openKey) {
    // The start value differs from both an empty string and nullopt, so a callback that never ran
    // can't pass for a missing value or a failed search.
    std::optional<std::string> found = "no answer";
    Server().SearchUserData(player, "Gift", key, ServerDataType::Int, [&](const auto& value) { found = value; });
    Do("frames 2");
    return found;
  }

  static void Save(const std::string& key, int value) { RecordManager::SaveRecord("Gift", key, value); }

  /// Merges a whole save of the current player, as the server gives it.
  void Download(const Json& records) {
    // The records travel as text inside the reply, so they are dumped once on their own and once
    // more with the envelope.
    Do("server get_all_data_url reply " + Json::Object({{"code", 0}, {"data", records.Dump()}}).Dump());
    Server().isLoadFinish = false;
    Server().GetAllData();
    Do("frames 2");
  }
};

// The second save of "a" replaces the first while both wait for the frame, and "local" stays out
// because of Upload::No. Keys gain a type word, as in "int#a". The float is printed with the
// digits it has once widened to double, hence 0.100000001490116 for 0.1F.
TEST_F(CloudSaveTest, AFramesSavesTravelInOneBodyWithTheirLastValues) {
  Save("a", 1);
  Save("a", 2);
  RecordManager::SaveRecord("Gift", "f", 0.1F);
  RecordManager::SaveRecord("Gift", "local", true, Upload::No);
  RecordManager::SaveRecord("Title", "s", "甲");
  Do("frames 3");

  const auto bodies = Sent("up_data_url");
  ASSERT_EQ(bodies.Count(), 1);
  EXPECT_EQ(bodies[0].Dump(),
            R"({"openKey":")" + Server().openKey +
                R"(","data":{"Gift":{"int#a":2,"float#f":0.100000001490116},"Title":{"string#s":"甲"}}})");
}

// Both values are refused first and wait for a resend. "changed" becomes 2 before that resend, so
// an old 1 arriving later must not win. The scene change shows that the wait isn't tied to the
// scene that started it.
TEST_F(CloudSaveTest, AResendOutlivesItsSceneAndYieldsToNewerValues) {
  Do("server up_data_url refuse");
  Save("old", 1);
  Save("changed", 1);
  EXPECT_TRUE(Shows("服务器连接异常!"));
  Do("server up_data_url ok");
  Save("changed", 2);
  Do("change-scene LevelScene");
  Do("wait 3");

  EXPECT_EQ(InCloud("old"), "1");
  EXPECT_EQ(InCloud("changed"), "2");
}

// No frame runs between the save and the change of account, so the 7 is still queued at the
// switch. It must go out under the guest's key and leave the new account without a value.
TEST_F(CloudSaveTest, TheQueueStaysWithTheAccountThatIsLeft) {
  const std::string guest = Server().openKey;
  Save("a", 7);
  Server().ChangeUserId("other");
  Do("frames 2");

  EXPECT_EQ(InCloud("a", guest), "7");
  EXPECT_EQ(InCloud("a", "other"), "");
}

// Two uploads are asked for but three outcomes are expected: the last "True" comes from the retry
// of the one that failed. A retry of the refused upload would add a further entry, so the exact
// list also proves that there was none.
TEST_F(CloudSaveTest, AFullUploadReportsEachOutcomeAndRetriesOnlyFailures) {
  List<std::string> outcomes;
  EventBus::Add("SaveData", [&](const EventArgs& args) { outcomes.push_back(Str(std::any_cast<bool>(args[0]))); });
  EventBus::Add(ServerData::kSaveRefusedEvent, [&](const EventArgs&) { outcomes.push_back("refused"); });

  Do("server save_data_url refuse");
  Server().UpLoadAllData();
  Do("wait 3");
  Do("server save_data_url error");
  Server().UpLoadAllData();
  Do("wait 1");
  Do("server save_data_url ok");
  Save("meanwhile", 5);
  Do("wait 4");

  EXPECT_THAT(outcomes, ElementsAre("refused", "False", "True"));
  EXPECT_EQ(InCloud("meanwhile"), "5");
}

TEST_F(CloudSaveTest, ASearchTellsAMissingValueFromAFailure) {
  Save("a", 1);
  // A refusal is still an answer and reads as an empty value. No connection, unreadable text and
  // an accepted reply without data give nullopt, so a caller can tell that it knows nothing.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"refuse", ""}, {"down", std::nullopt}, {"garbage", std::nullopt}, {R"(reply {"code":"0"})", std::nullopt}};
  for (const auto& [trouble, expected] : cases) {
    Do(Str("server get_data_by_keys_url ", trouble));
    EXPECT_EQ(InCloud("a"), expected) << trouble;
  }
}

// The word before the first # picks the kind, and a second # ends the key, so "int#a#b" lands in
// "a". A double is kept as text, and "5" under string stays text although it is a number.
TEST_F(CloudSaveTest, ADownloadMergesByTypeWordAndKeepsOtherKeys) {
  Save("kept", 3);
  const Json data = Json::Parse(R"({"Gift":{"int#a#b":7,"double#d":12.5,"bool#x":true,"string#n":"5"}})");
  Download(data);

  const RecordTable& gift = RecordManager::GetData("Gift");
  EXPECT_EQ(*gift.Find("a"), SingleField(7));
  EXPECT_EQ(*gift.Find("d"), SingleField("12.5"));
  EXPECT_EQ(*gift.Find("x"), SingleField(true));
  EXPECT_EQ(*gift.Find("n"), SingleField("5"));
  EXPECT_EQ(*gift.Find("kept"), SingleField(3));
  EXPECT_TRUE(Server().InitEnd());
}

// A value must be of its key's kind, and a count can't be below 0. A record with one that is not stays as it was.
// A record's name becomes the name of its file.
TEST_F(CloudSaveTest, ADownloadRestoresOnlyRecordsThatTheGameKeeps) {
  Json records = Json::Object(
      {{"Gift", Json::Parse(R"({"int#a":4})")}, {"Activity2024-05-01", Json::Parse(R"({"int#BattleNum_0":2})")}});
  // The long name exceeds the 255 bytes that common file systems allow. The explicit length 5
  // keeps the zero character in the second name; without it the string would end at "Gift".
  for (const std::string& name : {std::string(300, 'A'), std::string("Gift\0", 5), std::string()})
    records.Set(name, Json::Parse(R"({"int#a":9})"));
  Download(records);
  Do("frames 2");
  EXPECT_FALSE(RecordManager::IsFailing());
  // After the restart the values must come from what was stored. Gift still reads 4 and not 9, so
  // the name with the zero character didn't overwrite it.
  Restart();
  Do("until scene LevelScene 20");
  EXPECT_EQ(RecordManager::GetIntRecord("Gift", "a", 0), 4);
  EXPECT_EQ(RecordManager::GetIntRecord("Activity2024-05-01", "BattleNum_0", 0), 2);
}

TEST_F(CloudSaveTest, ADownloadRestoresNoRecordWithAWrongValue) {
  UserData::SetDiamond(50000);
  UserData::SetCoin(5000000);
  Save("a", 3);
  // One bad value refuses the whole record: in the second case the 10 diamonds are fine, but the
  // coin value is no bool, so both currencies stay. The other cases cover negative, oversized,
  // fractional and non-numeric values, also when written as text.
  const char* refused[] = {R"({"int#Diamond":-5000,"int#Coin":-1})",
                           R"({"int#Diamond":10,"bool#Coin":5})",
                           R"({"int#Diamond":99999999999999})",
                           R"({"int#Diamond":12.5})",
                           R"({"string#Coin":"lots"})",
                           R"({"string#Diamond":"-1"})",
                           R"({"string#Diamond":"99999999999999"})"};
  for (const char* values : refused) {
    Download(Json::Object({{"UserData", Json::Parse(values)}, {"Gift", Json::Parse(R"({"bool#a":true})")}}));
    EXPECT_EQ(UserData::GetDiamond(), 50000) << values;
    EXPECT_EQ(UserData::GetCoin(), 5000000) << values;
    EXPECT_EQ(*RecordManager::GetData("Gift").Find("a"), SingleField(3)) << "an int is no flag";
  }

  // A fresh device knows the kinds of the currencies too.
  RecordManager::CleanRecord("UserData");
  Download(Json::Object({{"UserData", Json::Parse(R"({"bool#Diamond":true})")}}));
  EXPECT_EQ(RecordManager::GetData("UserData").Find("Diamond"), nullptr);

  // Cooldowns start in 64 bits from 2038 on.
  Download(Json::Object({{"UserData", Json::Parse(R"({"int#Diamond":"60","int#Coin":70,"float#Odd":2})")},
                         {"Gift", Json::Parse(R"({"string#a":"2200000000"})")}}));
  EXPECT_EQ(RecordManager::GetStringRecord("Gift", "a", ""), "2200000000");
  EXPECT_EQ(UserData::GetDiamond(), 60);
  EXPECT_EQ(UserData::GetCoin(), 70);
  EXPECT_EQ(*RecordManager::GetData("UserData").Find("Coin"), SingleField("70")) << "coins stay text";
}

TEST_F(CloudSaveTest, AnUploadedRecordComesBackAfterItIsLost) {
  // Upload::No keeps the value out of the queue, so the full upload is what brings it to the
  // server. The record is cleaned before a frame runs, which means that the upload must take its
  // values during the call.
  RecordManager::SaveRecord("Gift", "a", 9, Upload::No);
  Server().UpLoadAllData();
  RecordManager::CleanRecord("Gift");
  bool succeeded = false;
  Server().RequestTableData("Gift", [&](bool result) { succeeded = result; });
  Do("frames 2");

  EXPECT_TRUE(succeeded);
  EXPECT_EQ(Do("get Gift a"), "9");
}

TEST_F(CloudSaveTest, TheLogNeverShowsTheLoginNumberOrCode) {
  std::string log;
  Logger::SetEnabled(true);
  Logger::SetListener([&](const std::string& line, LogLevel) { log += line; });
  Do("set UserName randId string 424242");
  Server().LoginCheck();
  Server().RequestLoginId("", "secret-code", nullptr);
  Server().UpLoadAllData();
  Server().GetAllData();
  Server().RequestTableData("UserName", nullptr);
  Do("frames 3");
  // The listener writes to a local string, so it is removed before that string goes out of scope.
  Logger::SetListener({});
  Logger::SetEnabled(false);

  // Finding "randId" proves that the log did mention the field; on an empty log the two negative
  // checks would pass without meaning.
  EXPECT_THAT(log, AllOf(HasSubstr("randId"), Not(HasSubstr("424242")), Not(HasSubstr("secret-code"))));
}

}  // namespace
}  // namespace game
