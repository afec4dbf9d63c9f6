/*
 * Answers the game's server requests from a table that ties each address to a sealing mode and to
 * a plain function, which takes the store and the request and returns JSON. FindRoute picks the
 * entry, and its function reads or changes named documents in the store, the one state that
 * requests share. An order, for example, is entered as false by NewOrder, turned to true by
 * MarkPaid and read back by the two order-state replies. MarkPaid writes the store to disk itself;
 * the functions in the table leave their changes in memory.
 */
#include "standins/Routes.h"

#include <chrono>

#include "game/shell/Params.h"
#include "standins/Content.h"

namespace standins {
namespace {

constexpr int kBoardSize = 100;

Json Ok() { return Json::Object({{"code", "0"}}); }
// The payload goes in as text, not as a nested object. Replies that need nesting, such as
// WeChatOrder's, set "data" themselves.
Json OkWith(const Json& data) { return Ok().Set("data", data.Text()); }
Json Refused(const std::string& why) { return Json::Object({{"code", "1"}, {"msg", why}}); }
Json Accept(Store&, const Json&) { return Ok(); }

Json Clock(Store&, const Json&) { return Json::Object({{"timestamp", DateTime::UtcNow().UnixMilliseconds()}}); }
Json Switches(Store&, const Json&) { return Json::Object({{"realNameOpen", false}}); }
// The code is a number here, while Ok sends it as a string.
Json GameState(Store&, const Json&) { return Json::Object({{"code", 0}}); }

Json IdCheck(Store&, const Json&) {
  const Json person = Json::Object({{"result", "0"}, {"sex", "男"}, {"birthday", "19900101"}, {"address", "沙盒镇"}});
  return Json::Object({{"code", "200"}, {"data", person}});
}

// An empty player_id gets the fixed kWeChatOpenId. The id stands beside "data", not inside it.
Json Login(Store& store, const Json& request) {
  const std::string asked = request["player_id"].AsString();
  return OkWith(Json::Object({{"GameServerId", 1}, {"LastMergeTime", MergeTime(store)}}))
      .Set("player_id", asked.empty() ? kWeChatOpenId : asked);
}

// The cloud save: a document of records for each player.

std::string SaveOf(const Json& playerId) { return "save/" + playerId.AsString(); }
// A missing member reads as an empty object, so callers can extend or search a record that does
// not exist yet.
Json MemberOf(const Json& object, const std::string& name) { return object.Has(name) ? object[name] : Json::Object(); }

// Merges two levels deep: a save {"A":{"x":1,"y":2}} sent {"A":{"x":3}} becomes
// {"A":{"x":3,"y":2}}. An entry's value is replaced whole.
Json MergeSave(Store& store, const Json& request) {
  Json save = store.Get(SaveOf(request["openKey"]));
  for (const auto& [name, entries] : request["data"].Members()) {
    Json record = MemberOf(save, name);
    for (const auto& [entry, value] : entries.Members()) record.Set(entry, value);
    save.Set(name, std::move(record));
  }
  store.Put(SaveOf(request["openKey"]), std::move(save));
  return Ok();
}

// Here "data" is a text that holds the whole save, where MergeSave gets an object. Records that
// the text leaves out are gone afterwards.
Json ReplaceSave(Store& store, const Json& request) {
  store.Put(SaveOf(request["openKey"]), Json::Parse(request["data"].AsString()));
  return Ok();
}

Json WholeSave(Store& store, const Json& request) { return OkWith(store.Get(SaveOf(request["openKey"]))); }

Json SavedValue(Store& store, const Json& request) {
  // The request has the form "record=entry". An entry that the save lacks is still answered as a
  // success, with an empty string.
  const auto asked = Split(request["data"].AsString(), '=');
  const Json record = MemberOf(store.Get(SaveOf(request["openKey"])), asked[0]);
  return OkWith(record.Has(asked[1]) ? record[asked[1]] : "");
}

// Looks the save up by player_id, so it finds only what was written under an equal openKey.
Json SavedRecord(Store& store, const Json& request) {
  return OkWith(MemberOf(store.Get(SaveOf(request["player_id"])), request["data"].AsString()));
}

// Orders: whether each has been paid, by its number. A number also tells when it was given, so that a server which has
// lost its book never gives one twice. That is the server's own time: the phone's may go back, and the driver's starts
// at the same moment in every run.

std::int64_t ServerMilliseconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::string NewOrder(Store& store) {
  // With two orders in the book at 5000 ms the number is "T5000-3". The count keeps orders of the
  // same millisecond apart, as the book only grows.
  const std::string number = Str("T", ServerMilliseconds(), "-", store.Get("orders").Count() + 1);
  store.Put("orders", number, false);
  return number;
}

bool IsPaid(const Store& store, const Json& request) {
  // Compared with true rather than read as a boolean: an unknown number yields an empty object,
  // which counts as unpaid.
  return MemberOf(store.Get("orders"), request["outTradeNo"].AsString()) == Json(true);
}

Json WeChatOrder(Store& store, const Json&) {
  const std::string number = NewOrder(store);
  Json data = Json::Object({{"prepayid", number}});
  // Each of these fields just carries its own name, as in "sandbox-appid". The order is known by
  // prepayid and orderNO, which hold the same number.
  for (const char* name : {"appid", "partnerid", "nonceStr", "package", "timeStamp", "signType", "paySign"}) {
    data.Set(name, Str("sandbox-", name));
  }
  return Ok().Set("orderNO", number).Set("data", data);
}

Json AlipayOrder(Store& store, const Json&) {
  const std::string number = NewOrder(store);
  return OkWith(number).Set("orderNO", number);
}

Json WeChatOrderState(Store& store, const Json& request) {
  return OkWith(Json::Object({{"trade_state", IsPaid(store, request) ? "SUCCESS" : "NOTPAY"}}));
}

Json AlipayOrderState(Store& store, const Json& request) {
  const char* status = IsPaid(store, request) ? "TRADE_SUCCESS" : "WAIT_BUYER_PAY";
  return Ok().Set("data", Json::Object({{"code", "10000"}, {"trade_status", status}}));
}

// Leaderboards: the players' rows by id, among made-up rivals.

Json KeepRow(Store& store, const std::string& board, const Json& row) {
  // Keyed by id, so a player's new row replaces the old one.
  store.Put(board, row["id"].AsString(), row);
  return Ok();
}

Json Ranked(List<Json> rows, const Json& playerRows, const std::string& field) {
  for (const auto& [id, row] : playerRows.Members()) rows.push_back(row);
  // Highest first. The sort is stable and the rivals come first in the list, so a player who ties
  // with a rival is placed below: rivals at 90 and 70 and a player at 70 give the player place 3.
  std::ranges::stable_sort(rows, std::greater(), [&](const Json& row) { return row[field].AsDouble(); });
  Json board = Json::Array();
  // Places count from 1, and rows past kBoardSize are left out, even a player's own.
  for (int place = 1; place <= std::min(rows.Count(), kBoardSize); ++place)
    board.Add(rows[place - 1].Set("rank", place));
  return OkWith(board);
}

/// Each season has a board of its own.
std::string ArenaSeason() { return "arena/" + DateTime::Now().ToString("yyyy-MM"); }

Json KeepRankRow(Store& store, const Json& row) { return KeepRow(store, "ranks", row); }
// The season is worked out at each call, so the first row of a new month opens a new board; the
// old one stays in the store.
Json KeepArenaRow(Store& store, const Json& row) { return KeepRow(store, ArenaSeason(), row); }

Json RankBoard(Store& store, const Json& request) {
  // The request's phoneType names the row field to sort by.
  return Ranked(RankRivals(), store.Get("ranks"), request["phoneType"].AsString());
}

Json ArenaBoard(Store& store, const Json& request) {
  return Ranked(ArenaRivals(), store.Get(ArenaSeason()), request["phoneType"].AsString());
}

Json RedeemCode(Store& store, const Json& request) {
  // Upper case makes the player's typing case-blind, which requires the keys of GiftCodes to be in
  // upper case.
  const std::string code = ToUpper(request["exchange_code"].AsString());
  const std::string used = "codes/" + request["player_id"].AsString();
  const Json codes = GiftCodes();
  if (!codes.Has(code) || store.Get(used).Has(code)) return Refused("No such code, or used already");
  // Use is noted for each player apart, so one code serves many players but each of them once.
  store.Put(used, code, true);
  return OkWith(codes[code]);
}

// Mail: a list for each player, which starts with the welcome mails.

std::string MailboxOf(const Json& request) { return "mail/" + request["player_id"].AsString(); }
bool HasUnclaimed(const Json& mail) { return mail["rewards"].Count() > 0 && !mail["is_reward"].AsBool(); }

/// Runs `change` on the mails that the request names; one that it makes null is deleted. False if it changed none.
bool ChangeMails(Store& store, const Json& request, void (*change)(Json& mail)) {
  // The welcome mails stand in until the first Put below. From then on the stored list counts, so
  // a deleted welcome mail does not come back.
  const Json before = store.Get(MailboxOf(request), WelcomeMails());
  const bool isAll = request.Has("is_all") && request["is_all"].AsBool();
  Json after = Json::Array();
  // Taken by value, because `before` must keep the old state for the comparison at the end.
  for (Json mail : before.Items()) {
    if (isAll || mail["email_id"] == request["email_id"]) change(mail);
    if (!mail.IsNull()) after.Add(mail);
  }
  store.Put(MailboxOf(request), after);
  return after != before;
}

Json ListMails(Store& store, const Json& request) { return OkWith(store.Get(MailboxOf(request), WelcomeMails())); }

Json ReadMail(Store& store, const Json& request) {
  ChangeMails(store, request, [](Json& mail) { mail.Set("is_read", true); });
  return Ok();
}

Json DeleteMails(Store& store, const Json& request) {
  ChangeMails(store, request, [](Json& mail) {
    // Unread mails and those with rewards still to claim stay, even when the request names all;
    // the reply is a success either way.
    if (mail["is_read"].AsBool() && !HasUnclaimed(mail)) mail = Json();
  });
  return Ok();
}

Json ClaimMails(Store& store, const Json& request) {
  const bool didClaim = ChangeMails(store, request, [](Json& mail) {
    // Claiming also marks the mail as read, which lets DeleteMails remove it. A second claim
    // changes nothing and is therefore refused.
    if (HasUnclaimed(mail)) mail.Set("is_read", true).Set("is_reward", true);
  });
  return didClaim ? Ok() : Refused("Nothing to claim");
}

}  // namespace

// Yields the first two fields of a Route: the setting's name as text, then its value from Params.
#define SETTING(name) #name, Params::name

List<Route> Routes() {
  using enum Sealed;
  return {
      {SETTING(time_url), Neither, Clock},
      {SETTING(server_data_url), Neither, Switches},
      {SETTING(game_state_url), Neither, GameState},
      {SETTING(up_data_url), Request, MergeSave},
      {SETTING(save_data_url), Request, ReplaceSave},
      {SETTING(clear_data_url), Request, ReplaceSave},
      {SETTING(get_all_data_url), Both, WholeSave},
      {SETTING(get_data_by_keys_url), Both, SavedValue},
      {SETTING(get_data_by_table_url), Neither, SavedRecord},
      {SETTING(pay_order_url), Request, WeChatOrder},
      {SETTING(alipay_order_url), Request, AlipayOrder},
      {SETTING(check_order_url), Both, WeChatOrderState},
      {SETTING(alicheck_order_url), Both, AlipayOrderState},
      {SETTING(save_rank_url), Request, KeepRankRow},
      {SETTING(save_pvp_rank_url), Request, KeepArenaRow},
      {SETTING(get_rank_url), Neither, RankBoard},
      {SETTING(get_pvp_rank_url), Neither, ArenaBoard},
      {SETTING(cdkey_url), Neither, RedeemCode},
      {SETTING(email_list), Neither, ListMails},
      {SETTING(email_read), Neither, ReadMail},
      {SETTING(email_delete), Neither, DeleteMails},
      {SETTING(email_reward), Neither, ClaimMails},
      {SETTING(login_url), Neither, Login},
      {SETTING(login_check_url), Neither, Accept},
      {SETTING(login_save_url), Neither, Accept},
      {SETTING(login_out_url), Neither, Accept},
      {SETTING(aliyun_url), Neither, Accept},
      {"id_check", Params::IdCheckUrl + "/id_card/check/puhui", Neither, IdCheck},
  };
}

std::optional<Route> FindRoute(const std::string& url) {
  // The query is cut off before the lookup: "list?id=3" is sought as "list". Without a '?' substr
  // takes the whole text.
  const std::string address = url.substr(0, url.find('?'));
  for (const Route& route : Routes()) {
    if (route.url == address) return route;
  }
  return std::nullopt;
}

std::string MergeTime(Store& store) {
  // The null fallback tells "not yet set" from a stored time, so the time is chosen once and then
  // kept. In whole seconds less one, 5999 ms gives 4.
  if (store.Get("merge", {}).IsNull()) store.Put("merge", DateTime::UtcNow().UnixMilliseconds() / 1000 - 1);
  return store.Get("merge").Text();
}

void MarkPaid(Store& store, const std::string& orderNumber) {
  store.Put("orders", orderNumber, true);
  store.Save();
}

}  // namespace standins
