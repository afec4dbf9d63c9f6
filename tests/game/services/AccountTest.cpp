#include "engine/audio/Audio.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "game/lobby/LevelSceneFX.h"
#include "game/lobby/results/GameEndWindow.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ServicesTest.h"
#include "game/services/account/BadWordFilter.h"
#include "game/services/debug/DebugWindow.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/Params.h"
#include "game/shell/windows/SaveFailedWindow.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/page/Shop.h"
#include "game/tables/DataManage.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The disk, on which there is no room for the note of a switch.
class FullDisk final : public FileSystem {
  Handle Open(const std::string& path) override {
    if (path.ends_with("/Switch.db.new")) Fail("No space left on device");
    return FileSystem::Open(path);
  }
};

/// The disk, from which the records' folder can't be deleted: one file goes, and the rest stays.
class StuckRecords final : public FileSystem {
  void Remove(const std::string& path) override {
    if (!path.ends_with("/Access")) return FileSystem::Remove(path);
    FileSystem::Remove(FilesIn(path).at(0).path);
    Fail("Device or resource busy");
  }
};

/// The disk, on which the copy of a switch's note can't be put in place, once the note is.
class StuckNoteCopy final : public FileSystem {
 public:
  void Rename(const std::string& from, const std::string& to) override {
    if (to.ends_with("/Switch.db.copy")) Fail("Input/output error");
    FileSystem::Rename(from, to);
  }
};

/// The disk, from which the game is gone as it puts a switch's note in place: nothing reaches it from that rename on.
class GoneAtTheNote final : public FileSystem {
 public:
  void Rename(const std::string& from, const std::string& to) override {
    isGone = isGone || to.ends_with("/Switch.db");
    if (isGone) Fail("The game is gone");
    FileSystem::Rename(from, to);
  }
  void Remove(const std::string& path) override {
    if (isGone) Fail("The game is gone");
    FileSystem::Remove(path);
  }

 private:
  Handle Open(const std::string& path) override {
    if (isGone) Fail("The game is gone");
    return FileSystem::Open(path);
  }

  bool isGone = false;
};

class Account : public ServicesTest {
 protected:
  void OpenSettings() {
    Do("close-windows");
    Do("tap LevelSceneBtn.OnClickSetting");
  }

  void LogIn(const std::string& account) {
    Do("show SettingWindow");
    Do("callback OnWeiLoginSuccess " + account);
  }

  void AwaitBoot() {
    Do("until scene MainScene 10");
    Do("until scene LevelScene 20");
    Do("wait 1");
    Do("close-windows");
  }

  /// The guest becomes the sandbox's WeChat account; gives its id.
  std::string BecomeWeChatAccount() {
    OpenSettings();
    Do("tap SettingWindow.OnClickAccount");
    AwaitBoot();
    return Server().openKey;
  }

  /// Once the uploads arrive the device goes over to the second account, and the first comes back with those coins.
  void ExpectSwitchAndReturn(const std::string& first, double coins) {
    Do("server save_data_url ok");
    AwaitBoot();
    EXPECT_EQ(Server().openKey, "second");
    LogIn(first);
    AwaitBoot();
    EXPECT_EQ(UserData::GetCoin(), coins);
  }

  struct Earned {
    double coins;
    int passPoints;
    int stars;
  };

  /// Plays a match from the lobby's button while the switch's upload is held back, has it arrive in the match, sees
  /// that the switch waits there and on the result, and collects the gold: plain, or, in training, four times over
  /// for a video, which the lobby then hands over in a window of its own. Gives what the player owns then.
  Earned PlayWhileTheSwitchUploads(const std::string& account, bool isTraining) {
    const auto expectNoSwitch = [this, player = Server().openKey](const char* when) {
      Do("wait 3");
      EXPECT_EQ(Server().openKey, player) << when;
      EXPECT_NE(Scenes::ActiveName(), "MainScene") << when;
    };
    Do("server save_data_url down");
    LogIn(account);
    Do("close-windows");
    Do(isTraining ? "tap Main.PlayGame" : "tap Main.PlayMatchGame");
    Do("until scene GameScene 30");
    Do("autopilot on");
    Do("wait 10");
    Do("server save_data_url ok");
    expectNoSwitch("in the match");
    EXPECT_EQ(Scenes::ActiveName(), "GameScene");
    Do("until control GameEndWindow.OnClickOkBtn 400");
    Do("autopilot off");
    expectNoSwitch("on the result");
    const auto& result = DataManage::Instance();
    const Earned earned{.coins = UserData::GetCoin() + result.addGoldNum * result.addGoldTimes * (isTraining ? 4 : 1),
                        .passPoints = UserData::GetZhuhoulingScore() + result.addZhlScore,
                        .stars = UserData::GetScore()};
    if (!isTraining) Do("tap getBtn");
    if (isTraining) {
      // As the video's reward does.
      GameEndWindow::Instance->VideoCallBack();
      Do("until control GameEndRewardWindow.OnClickGetBtn 20");
      expectNoSwitch("before the gold is collected");
      Do("tap GameEndRewardWindow.OnClickGetBtn");
    }
    return earned;
  }

  /// A switch to another account fails on that disk, with the window of a failed save.
  void FailASwitchOn(std::shared_ptr<FileSystem> disk) {
    GetDevice().files = std::move(disk);
    LogIn("other");
    Do("wait 3");
    EXPECT_TRUE(UIManager::GetUI<SaveFailedWindow>());
    GetDevice().files = nullptr;
  }

  /// The device goes over to the account once the whole upload of the one that it leaves has gone out, and the coins
  /// that it has then go in a small upload that fails.
  void LeaveWhileAFlushFails(const std::string& account, double coins) {
    Do("server save_data_url delay 2");
    LogIn(account);
    Do("frames 3");
    Do("server up_data_url down");
    UserData::SetCoin(coins);
    AwaitBoot();
    ASSERT_EQ(Server().openKey, account);
  }

  static void Fill(const std::string& window, int index, const std::string& text) {
    UIManager::GetUI(window)->GetNode().GetAllInChildren<InputField>()[index]->SetText(text);
  }
};

TEST_F(Account, SettingsAreDrawnOnOpeningAndOutliveARestart) {
  OpenSettings();
  Do("tap SettingWindow.OnClickMusic");
  Do("tap SettingWindow.OnClickQuality");
  Restart();
  Do("until scene LevelScene 20");
  Do("wait 1");
  EXPECT_EQ(Audio::MusicVolume(), 0);
  EXPECT_EQ(Audio::EffectVolume(), 1);
  OpenSettings();
  EXPECT_THAT(Texts("SettingWindow"), IsSupersetOf({"关闭", "开启", "超清", "微信登录"}));
  Do("tap SettingWindow.OnClickQuality");
  EXPECT_EQ(saved::GameQuality().Get(), 1);
}

TEST_F(Account, AGuestKeepsItsProgressAndTwoAccountsKeepTheirOwn) {
  const int stars = UserData::GetScore();
  Do("set Reward Reward_1 bool true");
  const std::string first = BecomeWeChatAccount();
  EXPECT_EQ(Do("get UserName UserId"), Json(first));
  EXPECT_EQ(UserData::GetScore(), stars);
  EXPECT_TRUE(RecordManager::GetBoolRecord("Reward", "Reward_1", false)) << "A milestone stays claimed";
  UserData::SetCoin(1234);

  LogIn("second");
  AwaitBoot();
  EXPECT_EQ(UserData::GetScore(), 0);
  UserData::SetCoin(77);

  LogIn(first);
  AwaitBoot();
  EXPECT_EQ(UserData::GetScore(), stars);
  EXPECT_EQ(UserData::GetCoin(), 1234);
  EXPECT_EQ(UserData::GetUserName(), "常胜将军");

  LogIn("second");
  AwaitBoot();
  Restart();
  AwaitBoot();
  EXPECT_EQ(UserData::GetCoin(), 77);
  LogIn("second");
  EXPECT_TRUE(Shows("登录相同账号"));
}

TEST_F(Account, AFailedSwitchKeepsTheGuestAndOverwritesNothing) {
  const std::string guest = Server().openKey;
  const int stars = UserData::GetScore();
  for (const std::string route : {"get_data_by_keys_url", "get_all_data_url"}) {
    for (const char* fault : {"down", "garbage"}) {
      Do(Str("server ", route, " ", fault));
      LogIn("other");
      Do("wait 3");
      Do("server " + route + " ok");
    }
  }
  EXPECT_THAT(Sent("save_data_url"), IsEmpty());
  Do("server save_data_url refuse");
  LogIn("other");
  Do("wait 5");
  EXPECT_EQ(Sent("save_data_url").Count(), 1);
  EXPECT_EQ(Server().openKey, guest);
  EXPECT_EQ(UserData::GetScore(), stars);
}

TEST_F(Account, ARefusedSearchDoesNotCountAsAnEmptyAccount) {
  // The account's own save, as another device sent it.
  const std::string guest = Server().openKey;
  RecordManager::SaveRecord("UserName", "UserId", "other");
  Server().UpLoadAllData("other");
  RecordManager::SaveRecord("UserName", "UserId", guest);
  const int stars = UserData::GetScore();
  saved::GameStar().Set(7);
  Do("server get_data_by_keys_url refuse");
  LogIn("other");
  AwaitBoot();
  EXPECT_EQ(UserData::GetScore(), stars);
}

// Only a save of the account, whole and with its stars, takes the place of a guest's progress.
TEST_F(Account, AReplyThatIsNotTheAccountsSaveLeavesTheGuestAsItWas) {
  const std::string guest = Server().openKey;
  UserData::SetDiamond(50000);
  UserData::SetCoin(5000000);
  const auto badSave = Json::Object(
      {{"GameData", Json::Object({{"int#GameStar", 9}})}, {"UserData", Json::Object({{"int#Diamond", -5000}})}});
  const auto saveWith = [](const std::string& record) {
    const Json save = Json::Object({{"GameData", Json::Object({{"int#GameStar", 9}})}, {record, Json::Object()}});
    return Json::Object({{"code", "0"}, {"data", save.Dump()}}).Dump();
  };
  const std::pair<std::string, std::string> replies[] = {
      {"get_data_by_keys_url", R"({"code":"0","data":{"a":1}})"},
      {"get_data_by_keys_url", R"({"code":"0","data":"many"})"},
      {"get_data_by_keys_url", R"({"code":"0","data":12})"},
      {"get_all_data_url", Json::Object({{"code", "0"}, {"data", badSave.Dump()}}).Dump()},
      {"get_all_data_url", saveWith(std::string(300, 'A'))},
      {"get_all_data_url", saveWith(std::string("Gift\0", 5))},
  };
  for (const auto& [route, reply] : replies) {
    Do(Str("server ", route, " reply ", reply));
    LogIn("other");
    EXPECT_TRUE(Shows("服务器连接异常!")) << reply;
    Do("wait 3");
    Do(Str("server ", route, " ok"));
    EXPECT_EQ(Server().openKey, guest) << reply;
    EXPECT_EQ(UserData::GetDiamond(), 50000) << reply;
    EXPECT_EQ(UserData::GetCoin(), 5000000) << reply;
  }
  EXPECT_THAT(Sent("save_data_url"), IsEmpty());
}

TEST_F(Account, AGuestEntersItsAccountWithAllThatItUploaded) {
  UserData::SetDiamond(50000);
  UserData::SetCoin(5000000);
  const Json thin = Json::Object({{"UserName", Json::Object({{"string#Name", "x"}})}});
  Do("server get_all_data_url reply " + Json::Object({{"code", "0"}, {"data", thin.Dump()}}).Dump());
  Do("server save_data_url delay 2");
  LogIn("other");
  Do("frames 3");
  // Too late for the upload, and the guest's all the same.
  UserData::SetCoin(6000000);
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "other");
  EXPECT_EQ(UserData::GetDiamond(), 50000);
  EXPECT_EQ(UserData::GetCoin(), 6000000);
}

TEST_F(Account, AFailedUploadIsRetriedOneAtATimeUntilTheSwitchCompletes) {
  Do("server save_data_url down");
  LogIn("other");
  Do("wait 7");
  EXPECT_EQ(Sent("save_data_url").Count(), 4);
  Do("server save_data_url ok");
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "other");
}

// An account that is left lives on in the cloud alone, and its small uploads may never have arrived.
TEST_F(Account, AnAccountThatIsLeftIsSentWholeBeforeTheDeviceIsCleared) {
  const std::string first = BecomeWeChatAccount();
  Do("server up_data_url down");
  UserData::SetCoin(4321);
  Do("wait 1");

  for (const char* fault : {"refuse", "down"}) {
    Do(Str("server save_data_url ", fault));
    LogIn("second");
    Do("wait 5");
    EXPECT_EQ(Server().openKey, first) << "the device stays as it was until the upload has arrived: " << fault;
    EXPECT_EQ(UserData::GetCoin(), 4321) << fault;
  }
  ExpectSwitchAndReturn(first, 4321);
}

TEST_F(Account, ASwitchThatCantBeNotedDownLeavesTheDeviceAsItWas) {
  const std::string guest = Server().openKey;
  UserData::SetCoin(5000000);
  FailASwitchOn(std::make_shared<FullDisk>());
  EXPECT_EQ(Server().openKey, guest);
  Restart();
  Do("until scene LevelScene 20");
  EXPECT_EQ(Server().openKey, guest);
  EXPECT_EQ(UserData::GetCoin(), 5000000);
}

// The note was in place when the switch failed, and the device plays on as it was: no later boot may take that note up.
TEST_F(Account, ASwitchThatFailsAfterItsNoteIsInPlaceLeavesNoSwitchNoted) {
  const std::string guest = Server().openKey;
  UserData::SetCoin(5000000);
  FailASwitchOn(std::make_shared<StuckNoteCopy>());
  EXPECT_FALSE(Files().Exists(GetDevice().dataFolder + "/Switch.db"));
  EXPECT_FALSE(Files().Exists(GetDevice().dataFolder + "/CloudDebt.db"));
  UserData::SetCoin(6000000);
  Do("frames 2");
  Restart(drive::Ending::Kill);
  Do("until scene LevelScene 20");
  EXPECT_EQ(Server().openKey, guest);
  EXPECT_EQ(UserData::GetCoin(), 6000000);
  Do("errors");
}

// An account that the device goes back to takes its save with what its cloud has not taken yet laid over it.
TEST_F(Account, AnAccountComeBackToBeforeItsCloudHasCaughtUpKeepsItsValues) {
  const std::string first = BecomeWeChatAccount();
  UserData::SetCoin(3333);
  Do("wait 1");
  LeaveWhileAFlushFails("second", 5555);
  ASSERT_NE(CoinsInCloud(first), 5555);
  LogIn(first);
  AwaitBoot();
  ASSERT_EQ(Server().openKey, first);
  EXPECT_EQ(UserData::GetCoin(), 5555);
  Do("server up_data_url ok");
  Do("wait 5");
  EXPECT_EQ(CoinsInCloud(first), 5555);
  Restart(drive::Ending::Kill);
  AwaitBoot();
  EXPECT_EQ(UserData::GetCoin(), 5555);
}

// The save is asked for before the whole upload of the account that is left; what the cloud takes of the device's
// values meanwhile is in neither, and must not be lost between them.
TEST_F(Account, AnAccountComeBackToWhileItsCloudCatchesUpKeepsItsValues) {
  const std::string first = BecomeWeChatAccount();
  UserData::SetCoin(3333);
  Do("wait 1");
  LeaveWhileAFlushFails("second", 5555);
  ASSERT_NE(CoinsInCloud(first), 5555);
  Do("server save_data_url delay 8");
  LogIn(first);
  Do("wait 1");
  Do("server up_data_url ok");
  Do("wait 4");
  ASSERT_EQ(CoinsInCloud(first), 5555) << "the small upload has arrived";
  ASSERT_EQ(Server().openKey, "second") << "the whole upload has not";
  AwaitBoot();
  ASSERT_EQ(Server().openKey, first);
  EXPECT_EQ(UserData::GetCoin(), 5555);
  UserData::SetCoin(UserData::GetCoin() + 10);
  Do("wait 3");
  EXPECT_EQ(CoinsInCloud(first), 5565);
}

// Another upload that arrives says nothing of the switch's own.
TEST_F(Account, TheSwitchWaitsForItsOwnUploadToArrive) {
  const std::string first = BecomeWeChatAccount();
  UserData::SetCoin(4321);
  Do("set UserName Version string 0.0.1");
  Restart();
  // The new version's boot sends everything, and hears back late.
  Do("server save_data_url delay 8");
  Do("until scene LevelScene 20");
  Do("server up_data_url down");
  Do("server save_data_url down");
  UserData::SetCoin(5555);
  LogIn("second");
  Do("wait 10");
  EXPECT_EQ(Server().openKey, first);
  EXPECT_EQ(UserData::GetCoin(), 5555);
  ExpectSwitchAndReturn(first, 5555);
}

// Play goes on while a switch's upload is on its way. What is earned meanwhile goes where the device goes: with a guest
// into its account, and from an account that is left into its own cloud.
TEST_F(Account, WhatIsEarnedWhileTheSwitchUploadsIsKeptAndReachesTheCloud) {
  const auto earnWhileUploading = [this](const std::string& account) {
    UserData::SetCoin(3333);
    Do("server save_data_url delay 3");
    LogIn(account);
    Do("wait 1");
    UserData::SetCoin(9999);
    Do("wait 1.9");
    // Still on their way to the counter when the upload arrives.
    LevelSceneFX::Instance->AddGold(2976, OutputWay::Default);
    AwaitBoot();
    Do("server save_data_url ok");
  };
  earnWhileUploading("other");
  EXPECT_EQ(Server().openKey, "other");
  EXPECT_EQ(UserData::GetCoin(), 12975);
  EXPECT_EQ(CoinsInCloud("other"), 12975);

  earnWhileUploading("second");
  EXPECT_EQ(Server().openKey, "second");
  EXPECT_EQ(CoinsInCloud("other"), 12975);
  LogIn("other");
  AwaitBoot();
  EXPECT_EQ(UserData::GetCoin(), 12975);
}

// A switch closes every window and boots anew. One whose upload arrives in a match, or while its result is still to be
// collected, waits for the lobby, and what the match paid goes where the device goes.
TEST_F(Account, ABindingWaitsUntilNothingOfAMatchIsPending) {
  UserData::SetCoin(3333);
  UserData::SetItemNum(UserDataKey::DoubleCoins, 2);
  const int life = UserData::GetCurLife();
  const Earned earned = PlayWhileTheSwitchUploads("other", false);
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "other");
  EXPECT_EQ(UserData::GetCoin(), earned.coins);
  EXPECT_EQ(UserData::GetZhuhoulingScore(), earned.passPoints);
  EXPECT_EQ(UserData::GetScore(), earned.stars);
  EXPECT_EQ(UserData::GetCurLife(), life - UserData::gameLife);
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::DoubleCoins), 1);
  Do("wait 3");
  EXPECT_EQ(CoinsInCloud("other"), earned.coins);
  EXPECT_EQ(InCloud("other", "GameData", "GameStar"), earned.stars);
  EXPECT_FALSE(Files().Exists(GetDevice().dataFolder + "/CloudDebt.db")) << "what was owed has been paid";
}

TEST_F(Account, AnAccountThatIsLeftKeepsTheGoldOfAMatchCollectedAfterItsUpload) {
  const std::string first = BecomeWeChatAccount();
  UserData::SetCoin(3333);
  UserData::SetItemNum(UserDataKey::DoubleCoins, 2);
  const Earned earned = PlayWhileTheSwitchUploads("second", true);
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "second");
  Do("wait 3");
  EXPECT_EQ(CoinsInCloud(first), earned.coins);
  LogIn(first);
  AwaitBoot();
  EXPECT_EQ(UserData::GetCoin(), earned.coins);
  EXPECT_EQ(UserData::GetZhuhoulingScore(), earned.passPoints);
}

// A window that still owes rewards pays them as it closes, and that is before the device goes over: a gift code's are
// not to be had twice.
TEST_F(Account, WhatAnOpenWindowOwesGoesOverWithABinding) {
  UserData::SetDiamond(100);
  Do("server save_data_url delay 2");
  LogIn("other");
  Do("close-windows");
  Server().RequestCDKey("VIP666");
  Do("until control CDKeyRewardWindow.OnClickOkBtn 5");
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "other");
  EXPECT_EQ(UserData::GetDiamond(), 766);
}

// The upload arrived, and the switch was held for the lobby, but the game died first. The account then holds the
// guest's own upload, and the device all of it and what was played since: a second login takes that along.
TEST_F(Account, ALoginAgainAfterABindingThatDiedInAMatchKeepsTheGuestsProgress) {
  const std::string guest = Server().openKey;
  Do("server save_data_url delay 1");
  LogIn("other");
  Do("enter training");
  Do("wait 3");
  ASSERT_TRUE(InCloud("other", "GameData", "GameStar"));
  UserData::SetCoin(7777);
  Do("frames 2");
  Restart(drive::Ending::Kill);
  AwaitBoot();
  EXPECT_EQ(Server().openKey, guest);
  LogIn("other");
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "other");
  EXPECT_EQ(UserData::GetCoin(), 7777);
  Do("wait 3");
  EXPECT_EQ(CoinsInCloud("other"), 7777);
}

// What a switch owes the clouds stays on the disk until the server has it. A kill before then leaves it to the next
// start: the account that the device holds is sent what the device holds by then, and one that was left what it had.
TEST_F(Account, WhatASwitchOwesTheCloudsOutlivesAKill) {
  const std::string debt = GetDevice().dataFolder + "/CloudDebt.db";
  saved::GameStar().Set(33);
  Do("server save_data_url delay 2");
  LogIn("other");
  Do("frames 3");
  Do("server up_data_url down");
  saved::GameStar().Set(60);
  AwaitBoot();
  ASSERT_EQ(Server().openKey, "other");
  ASSERT_EQ(InCloud("other", "GameData", "GameStar"), 33);
  Restart(drive::Ending::Kill);
  AwaitBoot();
  Do("wait 3");
  EXPECT_EQ(InCloud("other", "GameData", "GameStar"), 60);
  EXPECT_FALSE(Files().Exists(debt));

  LeaveWhileAFlushFails("second", 5555);
  ASSERT_NE(CoinsInCloud("other"), 5555);
  EXPECT_TRUE(Files().Exists(debt));
  Restart(drive::Ending::Kill);
  AwaitBoot();
  Do("wait 3");
  EXPECT_EQ(CoinsInCloud("other"), 5555);
  EXPECT_FALSE(Files().Exists(debt));
}

// What a switch owes the clouds is put in place just before its note, so a kill may leave the one without the other.
// The device is then still the guest, and the account has its values; a second login takes the guest there whole.
TEST_F(Account, ADebtWithoutItsNoteLeavesTheGuestToASecondLogin) {
  const std::string guest = Server().openKey;
  Do("server save_data_url delay 2");
  LogIn("other");
  Do("frames 3");
  UserData::SetCoin(7777);
  GetDevice().files = std::make_shared<GoneAtTheNote>();
  Do("wait 3");
  Do("errors");
  GetDevice().files = nullptr;
  Restart(drive::Ending::Kill);
  AwaitBoot();
  ASSERT_EQ(Server().openKey, guest);
  Do("wait 3");
  EXPECT_EQ(CoinsInCloud("other"), 7777);
  UserData::SetCoin(8888);
  LogIn("other");
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "other");
  EXPECT_EQ(UserData::GetCoin(), 8888);
}

TEST_F(Account, ADebtThatNeitherFileGivesIsSetAside) {
  const std::string debt = GetDevice().dataFolder + "/CloudDebt.db";
  for (const std::string& path : {debt, debt + ".copy"}) Files().WriteAtomically({{path, "damaged"}});
  Restart(drive::Ending::Kill);
  AwaitBoot();
  Do("errors");
  EXPECT_FALSE(Files().Exists(debt));
  EXPECT_EQ(Files().Read(debt + ".damaged1"), "damaged");
}

// The old account is no longer whole on the disk, and the new one is: the switch is finished at once.
TEST_F(Account, ASwitchWhoseDeleteFailsIsFinishedAtOnce) {
  UserData::SetCoin(5000000);
  const int stars = UserData::GetScore();
  GetDevice().files = std::make_shared<StuckRecords>();
  LogIn("other");
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "other");
  EXPECT_EQ(UserData::GetCoin(), 5000000);
  EXPECT_EQ(UserData::GetScore(), stars);
  Do("wait 3");
  EXPECT_EQ(CoinsInCloud("other"), 5000000);
  EXPECT_EQ(InCloud("other", "GameData", "GameStar"), stars);
  GetDevice().files = nullptr;
  Restart();
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "other");
  EXPECT_EQ(UserData::GetCoin(), 5000000);
}

// A switch cut short inside its delete, whose note then neither file gives whole: the account that it went to lives on
// in its cloud, and must not start on the device from an empty save that a login to it could no longer replace.
TEST_F(Account, ALostNoteOfAHalfDoneSwitchLeavesTheAccountToALoginAgain) {
  const std::string first = BecomeWeChatAccount();
  LogIn("second");
  AwaitBoot();
  UserData::SetCoin(77);
  UserData::AddScore(5);
  LogIn(first);
  AwaitBoot();
  Restart();
  const std::string note = GetDevice().dataFolder + "/Switch.db";
  RecordManager::BeginSwitch("second", {{"UserData", RecordManager::GetData("UserData")}});
  RecordManager::SaveTempRecord("Player", "UserId", "second");
  Files().Remove(GetDevice().dataFolder + "/Access");
  for (const std::string& path : {note, note + ".copy"}) Files().WriteAtomically({{path, "damaged"}});
  Restart(drive::Ending::Kill);
  AwaitBoot();
  EXPECT_NE(Server().openKey, "second");
  LogIn("second");
  AwaitBoot();
  EXPECT_EQ(Server().openKey, "second");
  EXPECT_EQ(UserData::GetCoin(), 77);
}

TEST_F(Account, TheFirstNameCannotBeSkippedAndMustPassTheFilter) {
  Do("set Guid isRename bool false");
  Do("tap Main.OnClickName");
  ErrorOf("tap PlayerNameWindow.OnClickClose");
  // Whatever the filter finds, the player is only asked for a proper name.
  for (const char* name : {"  ", "\u3000", "我是 官 方", "FuCk", "a.com", "ABCD", "好！！！！"}) {
    Fill("PlayerNameWindow", 0, name);
    Do("tap PlayerNameWindow.OnClikRename");
    EXPECT_TRUE(Shows("请输入正确的名字")) << name;
    EXPECT_EQ(UserData::GetUserName(), "常胜将军") << name;
    Do("wait 3");
  }
  Fill("PlayerNameWindow", 0, " 小 霸王 ");
  Do("tap PlayerNameWindow.OnClikRename");
  EXPECT_THAT(Texts("Main"), Contains("小霸王"));
  Do("tap Main.OnClickName");
  Do("tap PlayerNameWindow.OnClickClose");

  for (int row = 1; row <= DataConfigName::RowCount(); ++row) {
    const std::string proposal = DataConfigName::Row(row)[ConfigNameType::Name1];
    EXPECT_THAT(BadWordFilter::Search(proposal, BadWordFilter::Sources()), IsEmpty()) << proposal;
    EXPECT_TRUE(std::ranges::all_of(DecodeUtf8(proposal), Font::Inks)) << proposal;
  }
}

TEST_F(Account, OnlyAMatchedAdultPassesTheRealNameCheck) {
  const DateTime adultToday = UserData::GetDateTime().AddMonths(-18 * 12);
  const struct {
    std::string result, birthday, tip;
  } cases[] = {{"1", "19900101", "实名认证失败"},
               {"0", "1990011", "实名认证失败"},
               {"0", "19901301", "实名认证失败"},
               {"0", adultToday.AddDays(1).ToString("yyyyMMdd"), "未成年不能进入游戏"},
               {"0", adultToday.ToString("yyyyMMdd"), "实名认证成功"}};
  Do("show CertificationWindow");
  Fill("CertificationWindow", 0, "张三");
  Fill("CertificationWindow", 1, "110101");
  for (const auto& each : cases) {
    EXPECT_FALSE(saved::Certification().Get());
    const Json data =
        Json::Object({{"result", each.result}, {"sex", "男"}, {"birthday", each.birthday}, {"address", "许都"}});
    Do("wait 3");
    Do("server id_check reply " + Json::Object({{"code", 200}, {"data", data}}).Dump());
    Do("tap CertificationWindow.OnClickCertificationBtn");
    EXPECT_TRUE(Shows(each.tip)) << each.birthday;
  }
  EXPECT_TRUE(saved::Certification().Get());
}

TEST_F(Account, TheDevelopersTuningCountsOnlyOutsideRelease) {
  Do("show DebugWindow");
  Fill("DebugWindow", 2, "0");
  Fill("DebugWindow", 3, "many");
  EXPECT_EQ(DebugWindow::getTeamNum(12), 12);
  ApplicationManager::appMode = AppMode::Developing;
  EXPECT_EQ(DebugWindow::getTeamNum(12), 1);
  EXPECT_EQ(DebugWindow::getSoldierNum(90), 50);
}

// An address can't be broken, so the header's lines break after its commas and no word is split; the text itself
// stays as it is given.
TEST_F(Account, TheDevelopersHeaderKeepsTheModeTheNameAndTheServerWhole) {
  Do("show DebugWindow");
  const auto header = Node::FindAnywhere("versionText")->Get<Text>();
  EXPECT_EQ(header->GetText(), "当前Release模式," + Params::AppName + "," + Params::Domain_Name);
  const std::u32string shown = DecodeUtf8(header->ShownText());
  const auto lineOf = [&](std::u32string_view piece, bool last) {
    const auto at = shown.find(piece);
    EXPECT_NE(at, std::u32string::npos);
    return header->CaretPosition(static_cast<int>(at + (last ? piece.size() - 1 : 0))).y;
  };
  for (const std::string& piece : {std::string("当前Release模式"), Params::AppName, Params::Domain_Name}) {
    const std::u32string wide = DecodeUtf8(piece);
    EXPECT_FLOAT_EQ(lineOf(wide, false), lineOf(wide, true)) << piece;
  }
  EXPECT_FALSE(header->IsCramped());
  EXPECT_GE(header->fontSize, 22);
}

TEST_F(Account, MidnightRenewsTheDailyCounters) {
  // The tick runs only from a boot to the first change of scene.
  Restart();
  AwaitBoot();
  const std::string today = UserData::GetDay();
  saved::TodayLifeBuyCount().Set(3);
  Do("clock +86400");
  Do("wait 3");
  EXPECT_NE(saved::RefreshDay().Get(), today);
  EXPECT_EQ(saved::TodayLifeBuyCount().Get(), 0);
}

// The new day redraws the lobby's doors, but the activities tab has no daily dot to light.
TEST_F(Account, MidnightLightsNoDotOnTheActivitiesTab) {
  const auto isMarked = [this] { return Do("tree").Dump().find("skillBtn/button/Image/dot") != std::string::npos; };
  Restart();
  AwaitBoot();
  Do("clock +86400");
  Do("wait 3");
  EXPECT_FALSE(isMarked());
}

// Nor does the new day leave yesterday's spent runs and ads on the pages.
TEST_F(Account, MidnightGivesBackTheRunsAndAdsOnThePages) {
  const auto adsLeft = [] {
    std::vector<std::string> texts;
    for (const auto& text : Shop::Instance->GetNode().GetAllInChildren<Text>()) {
      if (text->GetText().starts_with("今日剩余")) texts.push_back(text->GetText());
    }
    return texts;
  };
  saved::DefenceCount().Set(3);
  saved::MeleeCount().Set(3);
  Do("set Shop leftCoinAdCount int 0");
  Restart();
  AwaitBoot();
  ASSERT_THAT(Texts("LevelSceneActivity"), Contains("明日再来"));
  ASSERT_THAT(adsLeft(), Contains("今日剩余：0/10"));
  Do("clock +86400");
  Do("wait 3");
  EXPECT_THAT(Texts("LevelSceneActivity"), testing::AllOf(Contains("免费挑战"), testing::Not(Contains("明日再来"))));
  EXPECT_THAT(adsLeft(), testing::Each("今日剩余：10/10"));
}

}  // namespace
}  // namespace game
