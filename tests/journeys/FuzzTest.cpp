// Damaged saves, strange replies and sudden deaths. TEST_SEED and TEST_ROUNDS give other and longer runs.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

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

/// What one killed game does. Without a chosen step or removal, the moment of death is left to the caller.
struct Life {
  int dyingStep = 0;
  int dyingRemoval = 0;
  /// The account that it asks to become, if any, with the coins that it has before.
  std::string switchTo;
  int coins = 0;
  /// As a guest whose account has no save yet, which it plays on while its upload is on the way there.
  bool isBinding = false;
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

/// Whether the boot found that account as it was, with no fewer saves.
bool IsStill(const Json& booted, const Json& before) {
  for (const char* part : {"id", "coins", "stars"}) {
    if (booted[part] != before[part]) return false;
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

Json ReadReport(int pipe) {
  std::string line;
  for (char letter = 0; read(pipe, &letter, 1) == 1 && letter != '\n';) line += letter;
  return Json::TryParse(line).value_or(Json());
}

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

/// Forks a game, hears where it booted, and kills it. Says whether it died at its chosen step. `kept` is the last of
/// the progress that the game said was on the disk while it switched, if it said any.
bool KillOne(const std::string& folder, const Life& life, RandomStream& random, Json& report, Json& kept) {
  std::array<int, 2> ends{};
  EXPECT_EQ(pipe(ends.data()), 0);
  const pid_t child = fork();
  EXPECT_GE(child, 0);
  if (child == 0) SaveForEver(folder, ends[1], life);
  close(ends[1]);
  report = ReadReport(ends[0]);
  const auto wait = static_cast<useconds_t>(random.Int(0, 50'000));
  const bool isChosen = life.dyingStep > 0 || life.dyingRemoval > 0;
  // A game that dies at a chosen step is left to reach it, however slow the machine; the others die at a moment.
  if (!isChosen) usleep(life.switchTo.empty() ? wait : wait * 20);
  int waited = 0;
  for (; isChosen && waited < kLongestDyingMs && waitpid(child, nullptr, WNOHANG) == 0; ++waited) usleep(1'000);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  kept = Json();
  for (Json line = ReadReport(ends[0]); line.Has("kept"); line = ReadReport(ends[0])) kept = line["kept"];
  close(ends[0]);
  return isChosen && waited < kLongestDyingMs;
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
};

using LifeChooser = std::function<Life(int round, RandomStream& random, const Json& standing)>;

/// Kills one game after another, each living as it is told, and checks what each boot finds. After a kill inside a
/// switch that left its note whole twice, one file of the note is damaged.
KillCount KillRounds(const LifeChooser& lifeOf) {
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
  Json standing;
  // The two ways in which the last game's switch may have ended; null when it switched nothing.
  Json ends;
  // What the last game had saved as a guest while it switched, which neither way may lose.
  Json kept;
  const int rounds = Knob("TEST_ROUNDS", 12);
  // The last game only boots, to show where the last kill left the player.
  for (int round = 0; round <= rounds; ++round) {
    SCOPED_TRACE(Str("round ", round));
    Json report;
    Json keptNow;
    const Life life = round < rounds ? lifeOf(round, random, standing) : Life{};
    const bool diedAtItsStep = KillOne(folder, life, random, report, keptNow);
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
    if (ends.IsArray()) ++(booted["id"] == ends[1]["id"] ? switchesMade : switchesUndone);
    keptChecked += kept.IsArray() ? 1 : 0;
    for (int index = 0; kept.IsArray() && index < kept.Count(); ++index) {
      EXPECT_GE(booted["saves"][index].AsInt(), kept[index].AsInt()) << "lost what was played during the switch";
    }
    standing = report["booted"];
    ends = report["ends"].Count() > 0 ? report["ends"] : Json();
    kept = keptNow;
    if (ends.IsArray()) standing = ends[0];
    cutSwitches += !life.switchTo.empty() && diedAtItsStep ? 1 : 0;
    if (round == rounds) break;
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
  std::filesystem::remove_all(folder);
  return {.cutSwitches = cutSwitches, .damagedNotes = damagedNotes};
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

}  // namespace
}  // namespace game
