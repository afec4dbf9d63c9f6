// Damaged saves, strange replies and sudden deaths. TEST_SEED and TEST_ROUNDS give other and longer runs.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "game/player/UserData.h"
#include "game/player/records/EncryptTools.h"
#include "game/player/records/RecordFile.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ServicesTest.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/CloudSave.h"
#include "game/services/server/Message.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Params.h"
#include "support/Found.h"
#include "support/Knob.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// Makes one small change to a text, as deep inside its JSON as chance takes it.
class Mutator {
 public:
  std::string Mutate(const std::string& text) {
    const auto json = Json::TryParse(text);
    if (json && (json->IsObject() || json->IsArray()) && !OneIn(12)) return Mutate(*json).Dump();
    return OneIn(2) ? Pick(oddValues).Text() : Garble(text);
  }

  std::string Garble(std::string text) {
    const auto at = static_cast<size_t>(random.Int(0, static_cast<int>(text.size())));
    const auto length = static_cast<size_t>(random.Int(1, 9));
    switch (random.Int(0, 4)) {
      case 0: return text.substr(0, at);
      case 1: return text.erase(at, length);
      case 2: return text.insert(at, text.substr(at, length));
      default: return text.replace(at, 1, 1, static_cast<char>(OneIn(2) ? random.Int(0, 256) : random.Int('0', ':')));
    }
  }

  bool OneIn(int times) { return random.Int(0, times) == 0; }
  template <class T>
  const T& Pick(const List<T>& items) {
    return items[random.Int(0, items.Count())];
  }

 private:
  Json Mutate(const Json& value) {
    if (value.IsString() && !OneIn(12)) return Mutate(value.AsString());
    if ((!value.IsObject() && !value.IsArray()) || value.Count() == 0 || OneIn(12)) return Pick(oddValues);
    const int chosen = random.Int(0, value.Count());
    const bool isDropped = OneIn(8);
    const auto members = value.IsObject() ? value.Members() : List<Json::Member>();
    Json changed = value.IsObject() ? Json::Object() : Json::Array();
    for (int index = 0; index < value.Count(); ++index) {
      if (index == chosen && isDropped) continue;
      Json item = value.IsObject() ? members[index].second : value[index];
      if (index == chosen) item = Mutate(item);
      value.IsObject() ? changed.Set(members[index].first, item) : changed.Add(item);
    }
    return changed;
  }

  RandomStream random{static_cast<std::uint64_t>(Knob("TEST_SEED", 1))};
  List<Json> oddValues{
      0,  -1,    99,     2147483647,   -2147483648LL, 9007199254740993LL, 1e300,          0.5,    true,
      "", "NaN", "A999", "9999-99-99", "{0}<color=",  Json::Array(),      Json::Object(), "null", "[0]"};
};

/// The stand-in server behind a line that changes two replies in three.
class NoisyLine final : public HttpClient {
 public:
  explicit NoisyLine(Mutator& given) : mutator(given) {}

  void Start(std::weak_ptr<HttpTransfer> transfer) override {
    underWay.push_back(transfer);
    server->Start(std::move(transfer));
  }

  void Poll() override {
    server->Poll();
    std::erase_if(underWay, [this](const auto& each) {
      const auto transfer = each.lock();
      if (!transfer) return true;
      auto& response = transfer->response;
      if (!response) return false;
      if (!mutator.OneIn(3)) Change(transfer->request.url, response->body);
      return true;
    });
  }

 private:
  void Change(const std::string& url, std::string& body) {
    const auto route = standins::FindRoute(url);
    const bool opens = route && route->sealed == standins::Sealed::Both && !mutator.OneIn(8);
    body = opens ? SealMessage(mutator.Mutate(OpenMessage(body))) : mutator.Mutate(body);
  }

  Mutator& mutator;
  std::shared_ptr<HttpClient> server = standins::Sandbox::Get().server;
  List<std::weak_ptr<HttpTransfer>> underWay;
};

List<std::string> RecordFilesIn(const std::string& folder) {
  List<std::string> paths;
  for (const char* kind : {"/Access", "/Temp"}) {
    // A switch that a kill cut short may have deleted it.
    if (!std::filesystem::exists(folder + kind)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder + kind)) {
      if (entry.is_regular_file() && entry.path().extension() != ".new") paths.push_back(entry.path().string());
    }
  }
  std::ranges::sort(paths);
  return paths;
}

RecordTable ReadRecord(const std::string& bytes) {
  return RecordTable::Parse(EncryptTools::AESDecrypt(bytes, Params::PasswordKey));
}

bool IsReadable(const std::string& bytes) {
  try {
    ReadRecord(bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

class FuzzTest : public ServicesTest {
 protected:
  void Visit(std::initializer_list<const char*> commands) {
    for (const char* command : commands) {
      // What has been changed may hide a control.
      driver.Answer(command);
      Do("wait 0.3");
    }
    Do("close-windows");
  }

  void LookAround() {
    Do("until scene LevelScene 30");
    Visit({"wait 1"});
    Visit({"tap LevelSceneBtn.OnClickSetting", "tap SettingWindow.OnClickEmail", "tap EmailWindow.OnClickGetAllBtn"});
    for (const char* button :
         {"tap RankBtn.OnClickButton", "tap Main.OnClickRankSoaring", "tap Main.OnClickBattle",
          "tap Main.OnClickActivity", "tap NewbieBtn.OnClickButton", "tap LevelSceneBtn.OnClikLevelReward"})
      Visit({button, "wait 0.3"});
    for (const char* page : {"0", "1", "3", "4"}) Visit({Str("tap MainBtn.OnClickBtn ", page).c_str()});
  }

  List<FileContent> ReadSave() const {
    List<FileContent> files;
    for (const auto& path : RecordFilesIn(driver.GetOptions().dataFolder)) {
      files.push_back({path, Found(Files().Read(path))});
    }
    return files;
  }

  /// Damages the file's bytes, its plain text or one of its values.
  std::string Damage(const std::string& bytes) {
    if (mutator.OneIn(6)) return mutator.Garble(bytes);
    RecordTable table = ReadRecord(bytes);
    if (table.Count() == 0 || mutator.OneIn(5))
      return EncryptTools::AESEncrypt(mutator.Mutate(table.ToText()), Params::PasswordKey);
    auto [key, field] = mutator.Pick(List<RecordTable::Entry>(table.begin(), table.end()));
    field.m_content = mutator.Mutate(field.m_content);
    table.Set(key, field);
    return EncryptTools::AESEncrypt(table.ToText(), Params::PasswordKey);
  }

  void AskForEverything() {
    const std::string id = Server().GetUserId();
    Server().RequestServerData();
    Server().RequestGameState([](bool) {});
    Server().RequestLoginId(id, "code", [](const std::string&, const std::string&, int) {});
    Server().SearchUserData(id, "UserData", "Diamond", ServerDataType::Int, [](const auto&) {});
    Server().RequestTableData("UserData", [](bool) {});
    Server().UpLoadAllData();
    Server().GetAllData();
    CloudSave::Fetch(id, [](const CloudSave&) {}, [] {});
    GameEntry::Instance->GetTime(false);
    for (const PayChannel channel : {PayChannel::WEIXIN, PayChannel::ALIPAY}) {
      Server().RequestCheckOrder(Str("T", ValueOf(channel)), channel, "BuyGem1");
    }
    Server().RequestCDKey("VIP666");
    Server().GetRankDataByType();
    Server().RequestArenaRankData();
    Server().RequestEmailList();
    Server().RequestPayOrder("BuyGem1", "6");
    Server().RequestAliPayOrder("BuyGem1", "6");
    Server().LoginCheck();
    Do("wait 3");
  }

  /// A guest or an account asks to become another account; what comes back decides whether the device's records give
  /// way.
  void SwitchAccount(bool fromAccount) {
    RecordManager::SaveRecord("UserName", "platform", fromAccount ? "WEIXIN" : "");
    const int coins = ToInt(UserData::GetCoin());
    const std::string left = Server().GetUserId();
    const bool isGuest = !AndroidManager::IsWeChatAccount();
    Do("show SettingWindow");
    Do("callback OnWeiLoginSuccess " + Str("fuzz-", ++switches));
    // Time for a failed upload to be tried again.
    Do("wait 8");
    driver.Answer("until scene LevelScene 30");
    Do("close-windows");
    // Either the device stays as it was, or its progress went ahead of it into the cloud.
    const bool hasSwitched = Server().GetUserId() == Str("fuzz-", switches);
    if (!hasSwitched) EXPECT_EQ(ToInt(UserData::GetCoin()), coins);
    if (hasSwitched && !isGuest) EXPECT_EQ(CoinsInCloud(left), coins) << "the account that was left keeps its coins";
    RecordProperty(Str("switch", switches), Str(isGuest ? "guest " : "account ", hasSwitched ? "made" : "refused"));
  }

  Mutator mutator;
  int switches = 0;
};

TEST_F(FuzzTest, ADamagedSaveStillLeadsToTheLobby) {
  LookAround();
  const List<FileContent> whole = ReadSave();
  for (int round = 0; round < Knob("TEST_ROUNDS", 8); ++round) {
    SCOPED_TRACE(Str("round ", round));
    List<FileContent> damaged = whole;
    for (FileContent& file : damaged) {
      if (mutator.OneIn(3)) file.bytes = Damage(file.bytes);
    }
    RecordFile::DeleteAll();
    Files().WriteAtomically(damaged);
    Restart(drive::Ending::Kill);
    EXPECT_NO_THROW(LookAround());
    Visit({"tap MainBtn.OnClickBtn 2", "wait 0.5", "tap Main.PlayMatchGame", "wait 8"});
    EXPECT_EQ(Do("errors"), Json::Array());
  }
}

TEST_F(FuzzTest, ARecordDamagedAloneLosesNothing) {
  LookAround();
  Restart();
  Do("until scene LevelScene 30");
  const List<FileContent> whole = ReadSave();
  List<int> records;
  for (int index = 0; index < whole.Count(); ++index) {
    if (!whole[index].path.ends_with(".copy")) records.push_back(index);
  }
  const std::string player = Server().GetUserId();
  const Json coins = Do("get UserData Coin");
  for (int round = 0; round < Knob("TEST_ROUNDS", 8); ++round) {
    List<FileContent> damaged = whole;
    FileContent& file = damaged[mutator.Pick(records)];
    SCOPED_TRACE(Str("round ", round, ", ", file.path));
    const std::string sound = ReadRecord(file.bytes).ToText();
    file.bytes = mutator.Garble(file.bytes);
    // A change that still reads is a value that the game can't tell from one it wrote.
    if (IsReadable(file.bytes)) continue;
    RecordFile::DeleteAll();
    Files().WriteAtomically(damaged);
    EXPECT_EQ(RecordFile("", file.path).table.ToText(), sound);
    Restart(drive::Ending::Kill);
    Do("until scene LevelScene 30");
    EXPECT_EQ(Server().GetUserId(), player);
    EXPECT_EQ(Do("get UserData Coin"), coins);
  }
}

TEST_F(FuzzTest, ValuesThatNoTableKnowsDoNotCostAPage) {
  for (const char* equipment : {"7", R"({"1":{"num":"x"},"99":{"num":1},"y":{},"2":5})"}) {
    for (const char* value :
         {"UserData DW int 0", "UserData LB int 611", "Activity Reward_3_0 int 0", "Activity isReward_3_0 bool true",
          "UserData ZuiHan int -1", "GameData GameStar int 2147483647", "Shop LimitSaleKeys string A1,A,A2,"})
      Do(Str("set ", value));
    Do(Str("set Equipment UserEquip string ", equipment));
    Restart();
    LookAround();
  }
}

TEST_F(FuzzTest, StrangeRepliesBreakNothingNowOrAtTheNextStart) {
  for (int round = 0; round < Knob("TEST_ROUNDS", 6); ++round) {
    SCOPED_TRACE(Str("round ", round));
    // Coins that the round's new server has never heard of.
    UserData::SetCoin(4321 + round);
    Do("frames 1");
    Do("clock +3600");
    // A new server has its mails and gift codes to give again.
    Files().Remove(GetDevice().dataFolder + "/sandbox-server.json");
    Restart(drive::Ending::Kill);
    GetDevice().http = std::make_shared<NoisyLine>(mutator);
    Do("until scene LevelScene 60");
    SwitchAccount(round % 2 == 1);
    AskForEverything();
    LookAround();
    EXPECT_GE(UserData::GetDiamond(), 0);
    EXPECT_GE(UserData::GetCoin(), 0);
    EXPECT_THAT(UserData::GetDateTime().Year(), AllOf(Ge(2024), Le(2099))) << "from the server's time";
    EXPECT_EQ(Do("errors"), Json::Array());
  }
}

/// The real disk, on which the process dies at a given step of a save: inside a file, between two of them, or at a
/// removal of files.
class DyingDisk final : public FileSystem {
 public:
  DyingDisk(int steps, int removals) : stepsLeft(steps), removalsLeft(removals) {}

  void Rename(const std::string& from, const std::string& to) override {
    Step();
    FileSystem::Rename(from, to);
  }
  void Remove(const std::string& path) override {
    Step();
    if (--removalsLeft == 0) raise(SIGKILL);
    FileSystem::Remove(path);
  }

 private:
  Handle Open(const std::string& path) override {
    Step();
    return FileSystem::Open(path);
  }
  std::size_t Write(Handle file, std::string_view bytes) override {
    Step();
    return FileSystem::Write(file, bytes);
  }
  void Sync(Handle file) override {
    Step();
    FileSystem::Sync(file);
  }
  void Step() {
    if (--stepsLeft == 0) raise(SIGKILL);
  }

  int stepsLeft;
  int removalsLeft;
};

/// The moments of a life in which a guest binds an account while it plays a match, in their order: in the lobby
/// before the match, in the match, on its result, back in the lobby until the switch, in the boot that follows it, and
/// as the account.
NAMED_ENUM(Moment, Lobby, Match, Result, Back, Boot, Account);

/// How a guest plays a match while the upload of its binding is on the way.
struct MatchPlan {
  /// Where a chosen step or removal starts to count, or when a kill at a moment is due.
  Moment dyingIn = Moment::Lobby;
  /// Seconds by which the upload's reply is late; or, when it fails first, seconds of the match until it goes through.
  float uploadLate = 0;
  bool uploadFailsFirst = false;
  bool isRanked = false;
  /// From the lobby's button, or as the mode's entry does.
  bool taps = false;
  /// The accounts of earlier games, the latest first: a guest still goes back to one whose cloud holds its own upload.
  List<std::string> earlierAccounts;
};

/// What one killed game does. Without a chosen step or removal, the moment of death is left to the caller.
struct Life {
  int dyingStep = 0;
  int dyingRemoval = 0;
  /// The account that it asks to become, if any, with the coins that it has before.
  std::string switchTo;
  int coins = 0;
  /// As a guest whose account has no save yet, which it plays on while its upload is on the way there.
  bool isBinding = false;
  /// As such a guest that plays a match meanwhile; without `switchTo`, it only boots and sees the cloud catch up.
  std::optional<MatchPlan> match;
};

constexpr std::array kSavingRecords{"UserData", "Hero", "Shop"};

/// Where a boot has left the player: whose the device is, and what the account owns.
Json Standing() {
  Json saves = Json::Array();
  for (const char* record : kSavingRecords) saves.Add(RecordManager::GetIntRecord(record, "saves", 0));
  return Json::Object({{"id", ServerData::Instance().GetUserId()},
                       {"coins", ToInt(UserData::GetCoin())},
                       {"stars", saved::GameStar().Get()},
                       {"saves", saves}});
}

/// A guest binds an account without stars, and takes its progress there; any other switch takes the account's save.
Json SwitchedTo(const std::string& account, const Json& now) {
  const auto stars = InCloud(account, "GameData", "GameStar");
  if (!AndroidManager::IsWeChatAccount() && !stars) return Json(now).Set("id", account);
  Json saves = Json::Array();
  for (const char* record : kSavingRecords) saves.Add(InCloud(account, record, "saves").value_or(0));
  return Json::Object(
      {{"id", account}, {"coins", CoinsInCloud(account).value_or(0)}, {"stars", stars.value_or(0)}, {"saves", saves}});
}

/// Whether the boot found that account as it was, with no fewer saves. What a match pays may still have been on its
/// way when the account was seen: its stars until they are settled, and its coins and pass points until all is paid.
bool IsStill(const Json& booted, const Json& before) {
  const auto says = [&before](const char* flag) { return !before.Has(flag) || before[flag].AsBool(); };
  if (booted["id"] != before["id"]) return false;
  if (says("starsSettled") && booted["stars"] != before["stars"]) return false;
  for (const char* part : {"coins", "pass"}) {
    if (!before.Has(part)) continue;
    if (says("paid") ? booted[part] != before[part] : booted[part].AsInt() < before[part].AsInt()) return false;
  }
  for (int index = 0; index < booted["saves"].Count(); ++index) {
    if (booted["saves"][index].AsInt() < before["saves"][index].AsInt()) return false;
  }
  return true;
}

void Tell(int pipe, const Json& report) {
  const std::string line = report.Dump() + "\n";
  if (write(pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(1);
}

/// Says on the pipe where its boot left the player and, before a switch, the two ways that it may end; a guest that
/// binds an account says too what it has saved since.
[[noreturn]] void SaveForEver(const std::string& folder, int pipe, const Life& life) {
  drive::Driver driver({.sandbox = !life.switchTo.empty(), .dataFolder = folder});
  driver.Do("until scene LevelScene 30");
  const Json booted = Standing();
  Json ends = Json::Array();
  if (!life.switchTo.empty()) {
    if (life.isBinding) {
      RecordManager::SaveRecord("UserName", "platform", "");
      driver.Do("server save_data_url delay 0.3");
    }
    UserData::SetCoin(life.coins);
    driver.Do("frames 2");
    ends = Json::Array({Standing(), SwitchedTo(life.switchTo, Standing())});
  }
  if (life.dyingStep > 0 || life.dyingRemoval > 0)
    GetDevice().files = std::make_shared<DyingDisk>(life.dyingStep, life.dyingRemoval);
  Tell(pipe, Json::Object({{"booted", booted}, {"ends", ends}}));
  if (!life.switchTo.empty()) {
    driver.Do("show SettingWindow");
    driver.Do("callback OnWeiLoginSuccess " + life.switchTo);
  }
  for (const pid_t parent = getppid(); getppid() == parent; driver.RunFrames()) {
    const bool isSwitching = !life.switchTo.empty() && ServerData::Instance().GetUserId() != life.switchTo;
    // What an account saves during a switch is its own, which the switch has already sent.
    if (isSwitching && !life.isBinding) continue;
    // A guest's progress is on the disk now, and must be kept whatever the switch comes to.
    if (isSwitching) Tell(pipe, Json::Object({{"kept", Standing()["saves"]}}));
    for (const char* record : kSavingRecords) Saved<int>{record, "saves"}.Add(1);
  }
  _exit(1);
}

/// The device's coins and stars, and what the cloud of its account holds of them.
Json CloudAndDevice() {
  const std::string id = ServerData::Instance().GetUserId();
  const auto either = [](std::optional<int> value) { return value ? Json(*value) : Json(); };
  const Json device = Json::Object({{"coins", ToInt(UserData::GetCoin())}, {"stars", saved::GameStar().Get()}});
  const Json cloud =
      Json::Object({{"coins", either(CoinsInCloud(id))}, {"stars", either(InCloud(id, "GameData", "GameStar"))}});
  return Json::Object({{"id", id}, {"device", device}, {"cloud", cloud}});
}

bool HasCaughtUp() {
  const Json seen = CloudAndDevice();
  return seen["cloud"] == seen["device"];
}

/// Whether that account's cloud save is one that the guest uploaded itself, for a binding that did not go over.
bool HoldsUploadOf(const std::string& account, const std::string& guest) {
  const Json save = standins::Sandbox::Get().server->store.Get("save/" + account);
  if (!save.Has("UserName")) return false;
  const auto members = save["UserName"].Members();
  return std::ranges::any_of(
      members, [&](const auto& each) { return each.first.ends_with("#UserId") && each.second.Text() == guest; });
}

/// A guest that binds an account while it plays a match, and then plays on as the account. Before each frame it says
/// what is on the disk, as the ends that a kill may leave it at, and saves more; it says too each moment that it
/// reaches, and what the cloud holds once it has caught up.
class MatchLife {
 public:
  MatchLife(const std::string& folder, int pipe, const Life& life)
      : driver({.sandbox = true, .dataFolder = folder}), pipe(pipe), life(life), plan(*life.match) {}

  [[noreturn]] void Live() {
    driver.Do("until scene LevelScene 30");
    Json report = Json::Object({{"booted", Seen()}});
    driver.RunUntil(HasCaughtUp, kCatchUpSeconds);
    report.Set("cloud", CloudAndDevice());
    if (life.switchTo.empty()) {
      Tell(pipe, report);
      for (;;) Play([] { return false; }, kPayingSeconds);
    }
    BecomeGuest();
    Tell(pipe, report.Set("ends", Ends()));
    Reach(Moment::Lobby);
    LogIn();
    Play([] { return false; }, kLobbySeconds);
    PlayTheMatch();
    CollectTheResult();
    Reach(Moment::Back);
    Play([this] { return IsSwitched(); }, kLongestWaitForTheSwitch);
    Reach(Moment::Boot);
    Play([] { return ApplicationManager::isMainScene(); }, kLongestBoot);
    Play([] { return ApplicationManager::isLevelScene() && !Scenes::IsLoading(); }, kLongestBoot);
    Reach(Moment::Account);
    Play(HasCaughtUp, kCatchUpSeconds);
    Tell(pipe, Json::Object({{"cloud", CloudAndDevice()}}));
    // Any token of the result still in flight lands; then nothing more is on its way.
    Play([] { return false; }, kPayingSeconds);
    isPaid = true;
    for (;;) Play([] { return false; }, kPayingSeconds);
  }

 private:
  static constexpr float kCatchUpSeconds = 5;
  static constexpr float kLongestWaitForTheSwitch = 120;
  static constexpr float kLongestBoot = 20;
  static constexpr float kLongestMatch = 400;
  static constexpr float kPayingSeconds = 3;
  static constexpr float kResultSeconds = 1;
  static constexpr float kLobbySeconds = 0.5F;
  /// The frames from one save to the next at each moment: a match and a boot have many.
  static constexpr std::array kFramesASave{1, 120, 1, 1, 4, 1};

  /// A new device is made a veteran first. Any device becomes a guest again, which goes back to an account whose cloud
  /// holds its own upload, or else binds a new one.
  void BecomeGuest() {
    const bool isGuest = !AndroidManager::IsWeChatAccount();
    if (saved::GameStar().Get() == 0) {
      driver.Do("preset veteran");
      driver.Do("set UserName isShowBangDing bool true");
    }
    const std::string guest = ServerData::Instance().GetUserId();
    const auto earlier =
        std::ranges::find_if(plan.earlierAccounts, [&](const auto& each) { return HoldsUploadOf(each, guest); });
    account = isGuest && earlier != plan.earlierAccounts.end() ? *earlier : life.switchTo;
    RecordManager::SaveRecord("UserName", "platform", "");
    UserData::SetCoin(life.coins);
    driver.Do("frames 2");
  }

  void LogIn() {
    driver.Do(plan.uploadFailsFirst ? "server save_data_url down"
                                    : Str("server save_data_url delay ", plan.uploadLate));
    driver.Do("show SettingWindow");
    driver.Do("callback OnWeiLoginSuccess " + account);
    driver.Do("close-windows");
  }

  void PlayTheMatch() {
    Reach(Moment::Match);
    const bool taps = plan.taps && UserData::GetCurLife() >= UserData::gameLife;
    if (taps) driver.Do(plan.isRanked ? "tap Main.PlayMatchGame" : "tap Main.PlayGame");
    if (!taps) driver.Do(plan.isRanked ? "enter match" : "enter training");
    Play([] { return Scenes::ActiveName() == "GameScene"; }, kLongestBoot);
    driver.Do("autopilot on");
    const auto isOver = [this] { return driver.Answer("until control GameEndWindow.OnClickOkBtn 0")["ok"].AsBool(); };
    if (plan.uploadFailsFirst) {
      Play(isOver, plan.uploadLate);
      driver.Do("server save_data_url ok");
    }
    Play(isOver, kLongestMatch);
  }

  void CollectTheResult() {
    Reach(Moment::Result);
    driver.Do("autopilot off");
    Play([] { return false; }, kResultSeconds);
    // After a lower place the gold is collected with the button that leads to the followers.
    if (!driver.Answer("tap getBtn")["ok"].AsBool()) driver.Do("tap GameEndWindow.OnClickOkBtn");
  }

  /// Plays until it is so, or for that many seconds. Before each frame it says what is on the disk, and then saves
  /// more, which the frame writes.
  void Play(const std::function<bool()>& isDone, float seconds) {
    const bool isSo = driver.RunUntil(
        [&] {
          if (getppid() != parent) _exit(1);
          Tell(pipe, Json::Object({{"ends", Ends()}}));
          if (isDone()) return true;
          if (++frames % kFramesASave.at(static_cast<std::size_t>(ValueOf(moment))) == 0) {
            for (const char* record : kSavingRecords) Saved<int>{record, "saves"}.Add(1);
          }
          return false;
        },
        seconds);
    if (!isSo) driver.RunFrames();
  }

  void Reach(Moment reached) {
    moment = reached;
    if (reached == Moment::Match) isPaid = false;
    if (reached == plan.dyingIn && (life.dyingStep > 0 || life.dyingRemoval > 0))
      GetDevice().files = std::make_shared<DyingDisk>(life.dyingStep, life.dyingRemoval);
    Tell(pipe, Json::Object({{"moment", ValueOf(reached)}}));
  }

  bool IsSwitched() const { return ServerData::Instance().GetUserId() == account; }

  /// Where the device is, with what a match may still change.
  Json Seen() const {
    Json seen = Standing();
    seen.Set("pass", UserData::GetZhuhoulingScore());
    seen.Set("starsSettled", moment != Moment::Match);
    seen.Set("paid", isPaid);
    return seen;
  }

  /// The guest as it is, or the account with all of it; once the switch is made, the account alone.
  Json Ends() const {
    const Json now = Seen();
    return IsSwitched() ? Json::Array({now}) : Json::Array({now, Json(now).Set("id", account)});
  }

  const pid_t parent = getppid();
  drive::Driver driver;
  int pipe;
  const Life& life;
  const MatchPlan& plan;
  std::string account;
  Moment moment = Moment::Lobby;
  bool isPaid = true;
  int frames = 0;
};

[[noreturn]] void BindInAMatch(const std::string& folder, int pipe, const Life& life) {
  try {
    MatchLife(folder, pipe, life).Live();
  } catch (const std::exception& error) {
    Tell(pipe, Json::Object({{"failed", error.what()}}));
  }
  _exit(1);
}

/// Hears a game's lines on the pipe, without ever leaving it to wait on a full pipe.
class Hearing {
 public:
  explicit Hearing(int given) : pipe(given) {}

  /// The next line, once one has come within that many milliseconds (-1: however long); nothing at the end.
  std::optional<Json> Next(int milliseconds) {
    for (;;) {
      if (const auto end = buffer.find('\n'); end != std::string::npos) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        return Json::TryParse(line).value_or(Json());
      }
      pollfd waiting{.fd = pipe, .events = POLLIN, .revents = 0};
      if (hasEnded || poll(&waiting, 1, milliseconds) <= 0) return std::nullopt;
      std::array<char, 4096> bytes{};
      const ssize_t count = read(pipe, bytes.data(), bytes.size());
      if (count <= 0) {
        hasEnded = true;
        return std::nullopt;
      }
      buffer.append(bytes.data(), static_cast<std::size_t>(count));
    }
  }

  bool HasEnded() const { return hasEnded; }

 private:
  int pipe;
  std::string buffer;
  bool hasEnded = false;
};

/// What a killed game said: where it booted, and what it said as it played.
struct Heard {
  Json report;
  /// The last of the progress that a binding guest said was on the disk while it switched, if it said any.
  Json kept;
  /// The last ends that a game which plays a match gave, the last moment that it reached, and what it saw of the cloud
  /// after its switch.
  Json ends;
  std::optional<Moment> moment;
  List<Json> clouds;
  List<std::string> failures;

  void Take(const Json& line) {
    if (line.Has("kept")) kept = line["kept"];
    if (line.Has("ends")) ends = line["ends"];
    if (line.Has("moment")) moment = static_cast<Moment>(line["moment"].AsInt());
    if (line.Has("cloud")) clouds.push_back(line["cloud"]);
    if (line.Has("failed")) failures.push_back(line["failed"].AsString());
  }
};

int SavesIn(const std::string& path) {
  RecordTable table;
  EXPECT_NO_THROW(table = ReadRecord(Found(FileSystem().Read(path)))) << path;
  EXPECT_GT(table.Count(), 0) << path;
  const SingleField* saves = table.Find("saves");
  return saves ? saves->GetInt() : -1;
}

/// How long a game that is to die at a chosen step of a save may take to reach it.
constexpr int kLongestDyingMs = 30'000;

/// The game that the test kills: one that saves, or one that switches accounts every third time.
Life LifeOf(int round, RandomStream& random, const Json& standing) {
  // Three records and their copies make 24 steps a frame.
  if (round % 3 != 2) return {.dyingStep = round % 2 == 0 ? 0 : random.Int(1, 73)};
  // A file's name shows only as much of the user id as the record's name is long, so the ids differ from the start.
  Life life{.switchTo = standing["id"] == Json("a-killed") ? "b-killed" : "a-killed", .coins = 1000 + round};
  // In turn: a removal of files, any step of a switch, or a moment. The removals are the records' folder, the
  // temporary one, the note's copy and the note, each in its turn, first the one after which the device holds no
  // records at all.
  constexpr std::array kRemovals{2, 1, 3, 4};
  if (const int kind = round / 3 % 3; kind == 0) {
    life.dyingRemoval = kRemovals.at(static_cast<std::size_t>(round / 9) % kRemovals.size());
  } else if (kind == 1) {
    life.dyingStep = random.Int(1, 400);
  }
  return life;
}

/// How long, in milliseconds of real time, a kill at each moment may wait once the game has reached it.
constexpr std::array kMomentMs{400, 2000, 250, 250, 1200, 1500};

/// Forks a game, hears where it booted and what it says as it plays, and kills it. Says whether it died at its chosen
/// step. A game that plays a match dies at a step or removal counted from a moment of its life, or in that moment.
bool KillOne(const std::string& folder, const Life& life, RandomStream& random, Heard& heard) {
  std::array<int, 2> ends{};
  EXPECT_EQ(pipe(ends.data()), 0);
  const pid_t child = fork();
  EXPECT_GE(child, 0);
  if (child == 0) life.match ? BindInAMatch(folder, ends[1], life) : SaveForEver(folder, ends[1], life);
  close(ends[1]);
  Hearing hearing(ends[0]);
  heard.report = hearing.Next(-1).value_or(Json());
  if (heard.report.Has("ends")) heard.ends = heard.report["ends"];
  const auto listen = [&](std::chrono::microseconds longest, const std::function<bool()>& isDone) {
    const auto end = std::chrono::steady_clock::now() + longest;
    while (!hearing.HasEnded() && !isDone() && std::chrono::steady_clock::now() < end) {
      if (const auto line = hearing.Next(1)) heard.Take(*line);
    }
  };
  const auto never = [] { return false; };
  const int wait = random.Int(0, 50'000);
  const bool isChosen = life.dyingStep > 0 || life.dyingRemoval > 0;
  // A game that dies at a chosen step is left to reach it, however slow the machine; the others die at a moment.
  if (!isChosen && life.match && !life.switchTo.empty()) {
    const Moment due = life.match->dyingIn;
    listen(std::chrono::milliseconds(kLongestDyingMs), [&] { return heard.moment >= due; });
    listen(std::chrono::milliseconds(random.Int(0, kMomentMs.at(static_cast<std::size_t>(ValueOf(due))))), never);
  } else if (!isChosen) {
    listen(std::chrono::microseconds(life.switchTo.empty() ? wait : wait * 20), never);
  }
  // It raises its own death at its step; a game whose pipe has closed is dying or dead.
  int status = 0;
  const auto isDead = [&] { return waitpid(child, &status, hearing.HasEnded() ? 0 : WNOHANG) == child; };
  bool hasDied = false;
  if (isChosen) listen(std::chrono::milliseconds(kLongestDyingMs), [&] { return hasDied = isDead(); });
  if (isChosen && !hasDied && hearing.HasEnded()) hasDied = isDead();
  if (!hasDied) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  for (auto line = hearing.Next(-1); line; line = hearing.Next(-1)) heard.Take(*line);
  close(ends[0]);
  return hasDied && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Damages one file of a note that a kill left whole twice: truncated, one byte changed, emptied or removed. The other
/// one is still to finish the switch. Says whether there was such a note.
bool DamageOneFileOfTheNote(const std::string& folder, RandomStream& random) {
  const std::string note = folder + "/Switch.db";
  if (!FileSystem().Exists(note) || !FileSystem().Exists(RecordFile::CopyOf(note))) return false;
  const std::string path = random.Int(0, 2) == 0 ? note : RecordFile::CopyOf(note);
  std::string bytes = Found(FileSystem().Read(path));
  const int damage = random.Int(0, 4);
  if (damage == 0) bytes.resize(bytes.size() / 2);
  if (damage == 1) bytes[bytes.size() / 3] ^= 1;
  if (damage == 2) bytes.clear();
  damage == 3 ? FileSystem().Remove(path) : FileSystem().WriteAtomically({{path, bytes}});
  return true;
}

/// What a run of kills came to: how many landed at their chosen step inside a switch, and how many left a note whose
/// one file was then damaged.
struct KillCount {
  int cutSwitches = 0;
  int damagedNotes = 0;
  /// How often the cloud of the device's account was seen to have caught up with it.
  int cloudChecks = 0;
};

using LifeChooser = std::function<Life(int round, RandomStream& random, const Json& standing)>;

/// A few seconds after a boot or a switch, the cloud of the account that the device holds has its coins and stars.
void ExpectCaughtUp(const Json& seen) {
  EXPECT_EQ(seen["cloud"], seen["device"]) << "the cloud of " << seen["id"].Text() << " is behind the device";
}

/// The accounts of the last few games, which a later game may come back to. The stand-in server writes all that it
/// keeps at each of its replies, so it is made to forget the saves of every other account, and stays quick.
class RecentAccounts {
 public:
  void Saw(const Json& booted, const Json& ends) {
    std::set<std::string>& accounts = games.emplace_back(std::set{booted["id"].AsString()});
    for (const Json& end : ends.IsArray() ? ends.Items() : std::vector<Json>()) accounts.insert(end["id"].AsString());
    if (games.size() > kRecentGames) games.pop_front();
  }

  void ForgetOthers(const std::string& folder) const {
    const std::string path = folder + "/sandbox-server.json";
    const auto stored = Json::TryParse(FileSystem().Read(path).value_or(""));
    if (!stored || !stored->IsObject()) return;
    constexpr std::string_view kSave = "save/";
    Json kept = Json::Object();
    for (const auto& [name, document] : stored->Members()) {
      const bool isRecent =
          std::ranges::any_of(games, [&](const auto& each) { return each.contains(name.substr(kSave.size())); });
      if (!name.starts_with(kSave) || isRecent) kept.Set(name, document);
    }
    FileSystem().WriteAtomically({{path, kept.Dump()}});
  }

 private:
  static constexpr std::size_t kRecentGames = 5;

  std::deque<std::set<std::string>> games;
};

/// Kills one game after another, each living as it is told, and checks what each boot finds. After a kill inside a
/// switch that left its note whole twice, one file of the note is damaged. The last game lives as `last` does.
KillCount KillRounds(const LifeChooser& lifeOf, const Life& last = {}) {
  const std::string folder = Str(testing::TempDir(), "zavrosk-killed-", getpid());
  RandomStream random(static_cast<std::uint64_t>(Knob("TEST_SEED", 1)));
  std::map<std::string, int> savesSeen;
  int copiesBehind = 0;
  int cutSwitches = 0;
  // How the switches that a kill may have cut short ended, and how often a guest's progress was checked.
  int switchesMade = 0;
  int switchesUndone = 0;
  int keptChecked = 0;
  int damagedNotes = 0;
  int cloudChecks = 0;
  int cloudsBehind = 0;
  std::map<std::string, int> killsIn;
  RecentAccounts recentAccounts;
  Json standing;
  // The two ways in which the last game's switch may have ended; null when it switched nothing.
  Json ends;
  // What the last game had saved as a guest while it switched, which neither way may lose.
  Json kept;
  const int rounds = Knob("TEST_ROUNDS", 12);
  // The last game only boots, to show where the last kill left the player.
  for (int round = 0; round <= rounds; ++round) {
    SCOPED_TRACE(Str("round ", round));
    Heard heard;
    const Life life = round < rounds ? lifeOf(round, random, standing) : last;
    const bool diedAtItsStep = KillOne(folder, life, random, heard);
    const Json& report = heard.report;
    for (const std::string& failure : heard.failures) ADD_FAILURE() << "the game failed: " << failure;
    if (!report.Has("booted")) {
      ADD_FAILURE() << "the game never booted";
      break;
    }
    const Json& booted = report["booted"];
    // A kill leaves the account whole: as it was, or, inside a switch, the new one as it came. Either may have saved
    // more since.
    const std::vector<Json> allowed = ends.IsArray() ? ends.Items() : std::vector<Json>{standing};
    if (round > 0) {
      EXPECT_TRUE(std::ranges::any_of(allowed, [&](const Json& end) { return IsStill(booted, end); }))
          << booted.Dump() << " after " << (ends.IsArray() ? ends : standing).Dump();
    }
    const bool hasSwitched = ends.IsArray() && booted["id"] == ends[ends.Count() - 1]["id"];
    if (ends.IsArray()) ++(hasSwitched ? switchesMade : switchesUndone);
    // A switch owes the account's cloud all that its upload lacked until the server has taken it, so a few seconds
    // after it, or after the boot that follows it, the cloud holds the device's coins and stars. What a kill cuts
    // short of the small uploads of an account that stays reaches its cloud only with a later change, or with the
    // whole upload of a switch away from it.
    if (report.Has("cloud") && !hasSwitched) cloudsBehind += report["cloud"]["cloud"] != report["cloud"]["device"];
    if (report.Has("cloud") && hasSwitched) heard.clouds.insert(heard.clouds.begin(), report["cloud"]);
    for (const Json& cloud : heard.clouds) ExpectCaughtUp(cloud);
    cloudChecks += heard.clouds.Count();
    if (heard.moment && round < rounds) ++killsIn[NameOf(*heard.moment)];
    keptChecked += kept.IsArray() ? 1 : 0;
    for (int index = 0; kept.IsArray() && index < kept.Count(); ++index) {
      EXPECT_GE(booted["saves"][index].AsInt(), kept[index].AsInt()) << "lost what was played during the switch";
    }
    standing = report["booted"];
    ends = heard.ends.IsArray() && heard.ends.Count() > 0 ? heard.ends : Json();
    kept = heard.kept;
    if (ends.IsArray()) standing = ends[0];
    cutSwitches += !life.switchTo.empty() && diedAtItsStep ? 1 : 0;
    if (round == rounds) break;
    recentAccounts.Saw(booted, ends);
    recentAccounts.ForgetOthers(folder);
    damagedNotes += !life.switchTo.empty() && DamageOneFileOfTheNote(folder, random) ? 1 : 0;
    for (const auto& path : RecordFilesIn(folder)) {
      const int saves = SavesIn(path);
      if (saves < 0) continue;
      // A kill may lose the frame under way, never one that was already on disk.
      EXPECT_GE(saves, savesSeen[path]) << path;
      savesSeen[path] = saves;
      if (path.ends_with(".copy") || !FileSystem().Exists(RecordFile::CopyOf(path))) continue;
      // The copy is the record as it is, or as it was before a save that a kill cut short.
      const int copy = SavesIn(RecordFile::CopyOf(path));
      EXPECT_LE(copy, saves) << path;
      copiesBehind += copy < saves ? 1 : 0;
    }
  }
  EXPECT_FALSE(savesSeen.empty()) << "no killed game ever had its saves on disk, so nothing was checked";
  testing::Test::RecordProperty("copiesBehind", copiesBehind);
  testing::Test::RecordProperty("cutSwitches", cutSwitches);
  testing::Test::RecordProperty("switchesMade", switchesMade);
  testing::Test::RecordProperty("switchesUndone", switchesUndone);
  testing::Test::RecordProperty("keptChecked", keptChecked);
  testing::Test::RecordProperty("damagedNotes", damagedNotes);
  testing::Test::RecordProperty("cloudChecks", cloudChecks);
  testing::Test::RecordProperty("cloudsBehindWithoutASwitch", cloudsBehind);
  for (const auto& [moment, kills] : killsIn) testing::Test::RecordProperty("killsIn" + moment, kills);
  std::filesystem::remove_all(folder);
  return {.cutSwitches = cutSwitches, .damagedNotes = damagedNotes, .cloudChecks = cloudChecks};
}

TEST(SuddenDeath, LeavesEveryRecordAndItsCopyReadable) {
  const KillCount count = KillRounds(LifeOf);
  EXPECT_GT(count.cutSwitches, 0) << "no kill landed inside a switch";
  EXPECT_GT(count.damagedNotes, 0) << "no kill left a note to damage";
}

/// A guest binds a new account in every game, and plays on while the upload is on its way. In turn it dies at a
/// removal of files, at any step of its saves and of the switch, or at a moment.
Life BindingLifeOf(int round, RandomStream& random, const Json& /*standing*/) {
  // Each account's id differs from the others' at its start, as the files' names show only a part of it.
  Life life{.switchTo = Str(round, "-bound"), .coins = 1000 + round, .isBinding = true};
  constexpr std::array kRemovals{2, 1, 3, 4};
  if (const int kind = round % 3; kind == 0) {
    life.dyingRemoval = kRemovals.at(static_cast<std::size_t>(round / 3) % kRemovals.size());
  } else if (kind == 1) {
    life.dyingStep = random.Int(1, 600);
  }
  return life;
}

TEST(SuddenDeath, ABindingKeepsWhatIsPlayedWhileItUploads) {
  EXPECT_GT(KillRounds(BindingLifeOf).cutSwitches, 0) << "no kill landed inside a binding";
}

/// A guest binds an account in every game, whose upload arrives while it plays a match, or goes back to an account
/// whose binding a kill cut short after the upload. In turn it dies at a removal of files, at a step of its saves and
/// of the switch, or at a moment, each counted from a moment of its life.
Life MatchLifeOf(int round, RandomStream& random, const Json& /*standing*/) {
  Life life{.switchTo = Str(round, "-matched"), .coins = 1000 + round, .isBinding = true};
  MatchPlan plan{.uploadLate = static_cast<float>(random.Int(2, 45)),
                 .uploadFailsFirst = random.Int(0, 2) == 0,
                 .isRanked = random.Int(0, 2) == 0,
                 .taps = random.Int(0, 2) == 0};
  for (int earlier = round - 1; earlier >= std::max(0, round - 4); --earlier)
    plan.earlierAccounts.push_back(Str(earlier, "-matched"));
  constexpr std::array kRemovals{2, 1, 3, 4};
  constexpr std::array kCounting{Moment::Result, Moment::Back, Moment::Account};
  if (const int kind = round % 3; kind == 0) {
    life.dyingRemoval = kRemovals.at(static_cast<std::size_t>(round / 3) % kRemovals.size());
    plan.dyingIn = Moment::Back;
  } else if (kind == 1) {
    life.dyingStep = random.Int(1, 400);
    plan.dyingIn = kCounting.at(static_cast<std::size_t>(round / 3) % kCounting.size());
  } else {
    plan.dyingIn = static_cast<Moment>(random.Int(0, MembersOf<Moment>().Count()));
  }
  life.match = std::move(plan);
  return life;
}

TEST(SuddenDeath, ABindingWhoseUploadArrivesInAMatchKeepsAllAndTheCloudCatchesUp) {
  const KillCount count = KillRounds(MatchLifeOf, {.match = MatchPlan{}});
  EXPECT_GT(count.cutSwitches, 0) << "no kill landed inside a binding";
  EXPECT_GT(count.cloudChecks, 0) << "the cloud was never seen";
}

}  // namespace
}  // namespace game
