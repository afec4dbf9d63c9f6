// The world outside the game: what is handed to it, and how its stand-ins behave.

#include <deque>

#include "drive/Driver.h"
#include "game/services/host/AndroidManager.h"
#include "standins/Sandbox.h"

namespace drive {
namespace {

using namespace standins;

/// The latest hand-overs that `requests` has not reported yet.
struct Journal {
  // When entry 2001 arrives the oldest is dropped, so a long run without `requests` can't grow the
  // journal without end.
  static constexpr size_t kCapacity = 2000;
  std::deque<Json> entries;
};

void Note(const std::string& to, const std::string& name, const Json& body, bool sent) {
  auto& entries = Global<Journal>().entries;
  entries.push_back(Json::Object({{"to", to}, {"name", name}, {"body", body}, {"sent", sent}}));
  if (entries.size() > Journal::kCapacity) entries.pop_front();
}

void Wire(Driver& driver) {
  Outside::Get().onHandOver.Add(Note);
  if (driver.GetOptions().sandbox) Sandbox::Wire();
}

/// Names a server request by its route, and decrypts its body.
Json Readable(Json entry) {
  const std::string url = entry["name"].AsString();
  // Entries that match no route go back unchanged. For the others the name becomes that of the
  // route, and the address moves to "url".
  const auto route = FindRoute(url);
  if (!route) return entry;
  if (entry["body"].IsString()) entry.Set("body", ReadRequest(*route, entry["body"].AsString()));
  return entry.Set("name", route->name).Set("url", url);
}

Json Requests(Driver&, Arguments& arguments) {
  const std::string only = arguments.IsEmpty() ? "" : arguments.Word();
  Json requests = Json::Array();
  // Takes the whole journal and leaves it empty, so entries that the filter below rejects are gone
  // as well and won't appear in a later call.
  for (const Json& entry : std::exchange(Global<Journal>().entries, {})) {
    const Json request = Readable(entry);
    // The filter word may be either the name, after Readable has replaced it, or the receiver.
    if (only.empty() || request["name"].AsString() == only || request["to"].AsString() == only) requests.Add(request);
  }
  return requests;
}

Json SetTrouble(Driver&, Arguments& arguments) {
  const std::string route = arguments.Word(), word = arguments.Word();
  // Only the first letter is raised, so a typed "slow" is looked up as "Slow".
  const Trouble trouble = ParseEnum<Trouble>(ToUpper(word.substr(0, 1)) + word.substr(1));
  Sandbox::Get().server->SetTrouble(route, trouble, arguments.Rest());
  return {};
}

Json OverrideHost(Driver&, Arguments& arguments) {
  auto& overrides = Sandbox::Get().host->overrides;
  const std::string method = arguments.Word();
  // Erased first because emplace would keep an existing value. With no text after the method, this
  // alone removes the override.
  overrides.erase(method);
  if (!arguments.IsEmpty()) overrides.emplace(method, arguments.Rest());
  return {};
}

Json CallBack(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  AndroidManager::Instance().Receive(name, arguments.Rest());
  return {};
}

}  // namespace

DRIVE_WIRE(Wire);
DRIVE_MONKEY_AVOIDS("LoginCheckWindow.OnClickOkBtn");
DRIVE_COMMAND("requests", Requests);
DRIVE_COMMAND("server", SetTrouble);
DRIVE_COMMAND("host", OverrideHost);
DRIVE_COMMAND("callback", CallBack);

}  // namespace drive
