/*
 * Carries the boot through its network steps as a chain of callbacks, in which each reply starts
 * the next step. The version check leads to the privacy window, that to the address list, and that
 * to Login. Failed requests for the version or the addresses are logged and the chain goes on,
 * with the endpoints as they were. The table download, the user data requests and the choice of a
 * user type stand outside this chain and report through loadCount, isLoadCsv and ABTestEnd.
 */
#include "engine/platform/HttpClient.h"
#include "game/player/records/RecordManager.h"
#include "game/services/account/PrivacyWindow.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"
#include "game/shell/scenes/MainScene.h"
#include "game/shell/windows/ChooseWindow.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/ConfigTable.h"

namespace game {
namespace {

constexpr const char* kPrivacyShownKey = "isShowPrivacy";
const Saved<std::string> kUserType{"General", "UserType"};

/// The members of the published address list, and the endpoints that they replace.
const std::map<std::string, std::string*> kEndpoints{
    {"getData", &Params::get_all_data_url},         {"getDataByKeys", &Params::get_data_by_keys_url},
    {"mergerData", &Params::up_data_url},           {"saveData", &Params::save_data_url},
    {"clearData", &Params::clear_data_url},         {"wxPayOrder", &Params::pay_order_url},
    {"wxCheckOrder", &Params::check_order_url},     {"aliPayOrder", &Params::alipay_order_url},
    {"aliCheckOrder", &Params::alicheck_order_url}, {"addRankUrl", &Params::save_rank_url},
    {"getRankUrl", &Params::get_rank_url},          {"addPvpUrl", &Params::save_pvp_rank_url},
    {"getPvpUrl", &Params::get_pvp_rank_url},       {"timeUrl", &Params::time_url},
};

// LoadCSV fetches these in the order given here, and their number is the total in its progress
// text.
const List<std::string> kDownloadedTables = Words(
    "SoldiersConfig HeroConfig ConfigLevel AI_Level ConfigLevelG ConfigAudio ConfigSkillInfo ConfigEquip ConfigBox "
    "GameData HeroSkill HeroStage ConfigStage ConfigSoldierProbability ConfigSignin ConfigName AI_A UpStar "
    "ActivityConfig Activity");
/// These are downloaded, but stay as they were shipped.
const List<std::string> kFixedTables{"ConfigSkillInfo", "UpStar", "ActivityConfig", "Activity"};

// Each folder needs its slash at both ends: the table address before it has none, and LoadCSV
// appends the version directly after it.
const std::map<AndroidPlatform, std::string> kAndroidTableFolders{
    {AndroidPlatform::BRENLOWJUHE, "/Brenlow/Android/"},
    {AndroidPlatform::QUILTANE, "/Quiltane/Android/"},
    {AndroidPlatform::QN, "/QN/Android/"},
};

const List<std::string> kGroupBCities{"北京", "合肥", "西安", "成都"};
constexpr int kCityWord = 5;

/// Nothing for an edition that downloads no tables.
std::optional<std::string> TableBaseAddress() {
  if (IsIos()) return Params::TableUrl + "/";
  const auto folder = kAndroidTableFolders.find(AndroidManager::Instance().platform);
  if (!IsAndroid() || folder == kAndroidTableFolders.end()) return std::nullopt;
  return Params::TableUrl + folder->second;
}

// Compares the versions with their dots taken out, as whole numbers. A text that does not parse
// counts as 0, so a malformed version in the reply does not beat a positive one.
bool IsNewerVersion(const std::string& version) {
  const auto number = [](const std::string& text) { return TryParseInt(Replace(text, ".", "")).value_or(0); };
  return number(version) > number(Params::AppVersion);
}

// Writes through the pointers in kEndpoints, so the new addresses hold for the whole program. A
// member that the list lacks leaves its endpoint untouched, and a partial list is therefore fine.
void ReplaceEndpoints(const Json& list) {
  for (const auto& [member, endpoint] : kEndpoints) {
    if (list.Has(member)) *endpoint = list[member].Text();
  }
}

// Takes the sixth word of the reply as the city. Line breaks become spaces first, so that the
// words are counted across lines: "x x x x x 北京" gives "B". HasIndex must stay in front of any_of,
// because isCity reads words[5] unchecked; a shorter reply gives "A".
const char* UserTypeFor(const std::string& location) {
  const auto words = Split(Replace(location, "\r\n", " "), ' ');
  const auto isCity = [&words](const std::string& city) { return Contains(words[kCityWord], city); };
  return words.HasIndex(kCityWord) && std::ranges::any_of(kGroupBCities, isCity) ? "B" : "A";
}

}  // namespace

void MainScene::CheckVersionUpdate() {
  const auto onReply = [this](NetState state, const std::string& text) {
    if (state != NetState::Success) {
      Log::Error("RequestUpdateVersion Error:" + text);
      return ShowPrivacyWindow();
    }
    Logger::Info("---UpdateVersion " + text);
    // A reply that is no JSON becomes an empty value, which has neither member. The Has tests come
    // first, so nothing absent is read, and the boot goes on without an offer.
    const Json reply = Json::TryParse(text).value_or(Json());
    const bool hasUpdate = reply.Has("version") && reply.Has("url") && IsNewerVersion(reply["version"].Text());
    hasUpdate ? OfferUpdate(reply["url"].Text()) : ShowPrivacyWindow();
  };
  ServerData::Instance().StartGetRequest(Params::update_version_url, Weak(onReply));
}

// The boot waits here for an answer. Only `later` closes the dialog and resumes the chain; the
// update button just opens the address. The close button is hidden, since closing that way would
// not call ShowPrivacyWindow.
void MainScene::OfferUpdate(const std::string& url) {
  const auto dialog = UIManager::OpenOrGet<ChooseWindow>();
  dialog->SetCloseBtnShow(false);
  dialog->SetViewText("发现新版本,是否立即更新", "更新", "稍后");
  const auto later = [this, dialog] {
    UIManager::CloseUIWindow(dialog);
    ShowPrivacyWindow();
  };
  dialog->SetButtonCallBack([url] { GetDevice().openUrl(url); }, Weak(later));
}

// Asks only while the record reads "false". Agreeing starts LoadServerUrl and then stores "true",
// so a later call goes straight on.
void MainScene::ShowPrivacyWindow() {
  if (RecordManager::GetTempRecord(STR::Player, kPrivacyShownKey, "false") != "false") return LoadServerUrl();
  UIManager::OpenOrGet<PrivacyWindow>()->agreeCallback = Weak([this] {
    LoadServerUrl();
    RecordManager::SaveTempRecord(STR::Player, kPrivacyShownKey, "true");
  });
}

void MainScene::LoadServerUrl() {
  ToProgress(0.05F, 0.006F);
  ServerData::Instance().RequestServerData();
  const auto onReply = [this](NetState state, const std::string& text) {
    const auto list = state == NetState::Success ? Json::TryParse(text) : std::nullopt;
    // A failed request and an unreadable list end alike, in a log entry. Login follows in either
    // case, but only after the replacement, so that it finds the new endpoints.
    list ? ReplaceEndpoints(*list) : Log::Error("Error：" + text);
    Login();
  };
  ServerData::Instance().StartGetRequest(Params::server_url, Weak(onReply));
}

void MainScene::RequestGameState() {
  ToProgress(0.07F, 0.006F);
  // Login depends on the answer: when the game is not open, this callback does nothing and the
  // boot stays at this step.
  ServerData::Instance().RequestGameState(Weak([this](bool isOpen) {
    if (isOpen) Login();
  }));
}

Routine MainScene::PreLoadData() {
  co_await EndOfFrame();
  // Runs as a routine of its own; this one ends without waiting for it.
  StartRoutine(LoadUserData());
}

// loadCount goes up before the request and down with its reply, whatever the result, so here it
// tells how many replies are still due.
void MainScene::GetUserData(const std::string& recordName) {
  ++loadCount;
  ServerData::Instance().RequestTableData(recordName, Weak([this](bool) { --loadCount; }));
}

// Fetches one table after another, since each pass waits for its reply. An edition without a base
// address skips the loop and goes straight to clearing isLoadCsv, which marks the end. A failed or
// blank table is only logged, and the data already in place stays.
Routine MainScene::LoadCSV() {
  const auto base = TableBaseAddress();
  for (int index = 0; base && index < kDownloadedTables.Count(); ++index) {
    const std::string& name = kDownloadedTables[index];
    loadinCSVText->SetText(Str("加载文件", index + 1, "/", kDownloadedTables.Count()));
    HttpRequest request;
    request.url = Str(*base, Params::AppVersion, "/", name, ".csv");
    co_await Http::Fetch(request, [name](const HttpResponse& response) {
      const bool hasFailed = !response.error.empty() || Trim(response.body).empty();
      hasFailed ? Logger::Info("========  文件加载失败  " + name) : InitNetData(name, response.body);
    });
    // Counts the tables dealt with, failed ones included.
    ++loadCount;
  }
  Logger::Info("版本号 == " + Params::AppVersion);
  isLoadCsv = false;
}

void MainScene::InitNetData(const std::string& name, const std::string& text) {
  if (kDownloadedTables.Contains(name) && !kFixedTables.Contains(name)) {
    TableRegistry::Find(name).table().InitNetData(text);
  }
}

// A user type is chosen once and then kept: a stored one ends the test at once, without a request.
// After a failed request ABTestEnd is set too, so that nobody waits forever, but the type stays
// unset and the next call asks again.
void MainScene::ABTest() {
  ABTestEnd = !kUserType.Get().empty();
  if (ABTestEnd) return;
  const auto onReply = [this](NetState state, const std::string& text) {
    state == NetState::Success ? kUserType.Set(UserTypeFor(text)) : Log::Error("ABTest Error：" + text);
    ABTestEnd = true;
  };
  ServerData::Instance().StartGetRequest(Params::IpLocationUrl, Weak(onReply));
}

void MainScene::PrintByteArray(const List<std::uint8_t>& bytes) {
  std::string line = "---byte arr ";
  // Widened to int, so that a byte is written as a number and not as a character.
  for (const int byte : bytes) line += Str(byte, ",");
  Logger::Info(line);
}

}  // namespace game
