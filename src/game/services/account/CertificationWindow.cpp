/*
 * Checks a player's identity card and age before letting the form close. The button sends the name
 * and number through ServerData, ReadPerson turns the reply into a Person or nothing, and OnResult
 * decides. Nothing is saved until both the match and the age have passed; every other outcome
 * shows a tip and leaves the form open for another try.
 */
#include "engine/ui/InputField.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/server/ServerData.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr int kAdultMonths = 18 * 12;

/// Someone whose name and number the service has matched.
struct Person {
  std::string details;
  // The birthday plus 216 months: "20000315" gives 15 March 2018.
  DateTime comingOfAge;
};

/// From "yyyyMMdd"; throws when that is no date.
DateTime ParseBirthday(const std::string& text) {
  // Only the first eight characters are read, so "20000315" becomes 2000, 3 and 15 and anything
  // after them is ignored.
  if (text.size() < 8) Fail("The birthday is too short");
  const auto number = [&](int from, int length) { return NumberHelper::ToInteger(text.substr(from, length)); };
  return {number(0, 4), number(4, 2), number(6, 2)};
}

std::optional<Person> ReadPerson(const std::string& replyText, const std::string& name, const std::string& number) {
  try {
    const Json reply = Json::Parse(replyText);
    if (reply["code"].Text() != "200" || reply["data"]["result"].Text() != "0") return {};
    const Json& data = reply["data"];
    const std::string birthday = data["birthday"].Text();
    return Person{Format("name:{0},sex:{1},birthday:{2},address:{3},number:{4}", name, data["sex"].Text(), birthday,
                         data["address"].Text(), number),
                  ParseBirthday(birthday).AddMonths(kAdultMonths)};
  } catch (const std::exception&) {
    // A reply that can't be read, or a birthday that is no date, ends like a refusal: the player
    // sees the failure tip.
    return {};
  }
}

}  // namespace

/// The real-name form. It stays open until an adult passes the identity-card check.
class CertificationWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnClickCertificationBtn();

 private:
  void OnResult(const std::optional<Person>& person);

  Ref<InputField> nameInput, numberInput;
};

REGISTER_WINDOW(CertificationWindow);

void CertificationWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(nameInput, numberInput);
  BIND_HANDLERS(OnClickCertificationBtn);
}

void CertificationWindow::OnClickCertificationBtn() {
  const std::string name = nameInput->GetText(), number = numberInput->GetText();
  if (name.empty() || number.empty()) return;
  // The name and number are copied, so the saved details are the ones that were sent, even if the
  // fields are edited meanwhile.
  const auto onReply = [this, name, number](NetState state, const std::string& text) {
    OnResult(state == NetState::Success ? ReadPerson(text, name, number) : std::nullopt);
  };
  StartRoutine(ServerData::Instance().Certification(number, name, Weak(onReply)));
}

void CertificationWindow::OnResult(const std::optional<Person>& person) {
  if (!person) return UIManager::OpenTip("实名认证失败");
  // The comparison includes equality, so the exact moment of coming of age is still refused.
  if (UserData::GetDateTime() <= person->comingOfAge) return UIManager::OpenTip("未成年不能进入游戏");
  saved::Certification().Set(true);
  RecordManager::SaveRecord("UserName", "CertificationInfo", person->details);
  UIManager::OpenTip("实名认证成功");
  OnClickClose();
}

}  // namespace game
