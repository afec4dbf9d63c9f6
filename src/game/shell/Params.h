#pragma once

#include <string>

namespace game {

/// The addresses, identifiers and keys that are compiled in; cmake/Settings.cmake gives their values.
struct Params {
  static const std::string Domain_Name;
  static const std::string Pay_Domain_Name;

  // Not constant: a published address list may replace the endpoints.
  static std::string time_url;
  static std::string get_all_data_url;
  static std::string get_data_by_keys_url;
  static std::string up_data_url;
  static std::string save_data_url;
  static std::string clear_data_url;
  static std::string login_check_url;
  static std::string login_out_url;
  static std::string login_save_url;
  static std::string get_data_by_table_url;
  static std::string login_url;
  static std::string cdkey_url;
  static std::string save_pvp_rank_url;
  static std::string get_pvp_rank_url;
  static std::string save_rank_url;
  static std::string get_rank_url;
  static std::string email_list;
  static std::string email_read;
  static std::string email_delete;
  static std::string email_reward;
  static std::string pay_order_url;
  static std::string check_order_url;
  static std::string alipay_order_url;
  static std::string alicheck_order_url;
  static std::string server_url;
  static std::string update_version_url;
  static std::string server_data_url;
  static std::string game_state_url;
  static std::string aliyun_url;

  static const std::string AnalyticsUrl;
  static const std::string AttributionUrl;
  static const std::string TableUrl;
  static const std::string IpLocationUrl;
  static const std::string IdCheckUrl;
  static const std::string WebSiteUrl;
  static const std::string DeveloperSwitchUrl;
  static const std::string SocketAddress;

  static const std::string AppName;
  static const std::string AppVersion;
  static const std::string PackageName;
  static const std::string Channel;
  static const std::string LogStore;
  static const std::string PushTitle;
  static const std::string PushReceiver;
  static const std::string VideoAdId;
  static const std::string DataPlayerId;
  static const std::string Contact_QQ;
  static const std::string Contact_QQQun;

  // Keys and tokens: never write these to a log.
  static const std::string PasswordKey;
  static const std::string MessageKey;
  static const std::string AnalyticsToken;
  static const std::string TrackingAppKey;
  static const std::string IosTrackingAppKey;
  static const std::string ADAppKey;
  static const std::string QQGroupKey;
  static const std::string IdCheckScheme;
  static const std::string IdCheckCode;
};

/// How often a thing may be done in one day.
struct Constant {
  static constexpr int CoinAdCount = 10;
  static constexpr int GemAdCount = 10;
  static constexpr int ChestBoxAdCount = 10;
  static constexpr int CardBagAdCount = 10;
  static constexpr int LuckDrawAdCount = 4;
  static constexpr int FreeBattleCount = 3;
  static constexpr int GemBattleCount = 3;
  static constexpr int BuyCoinsFreeCount = 3;
};

/// The names of the temporary records, which belong to the device and not to an account.
struct STR {
  static constexpr const char* Player = "Player";
  static constexpr const char* Track = "01";  ///< The attribution events already sent.
};

}  // namespace game
