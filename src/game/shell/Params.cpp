#include "game/shell/Params.h"

#include "game/Game.h"

namespace game {

const std::string Params::Domain_Name = ZAVROSK_GAME_SERVER;
const std::string Params::Pay_Domain_Name = ZAVROSK_PAY_SERVER;

std::string Params::time_url = ZAVROSK_GAME_SERVER "/quolbex-api/system/health";
std::string Params::get_all_data_url = ZAVROSK_GAME_SERVER "/quolbex-api/gameDataEncrypt/getGameData";
std::string Params::get_data_by_keys_url = ZAVROSK_GAME_SERVER "/quolbex-api/gameDataEncrypt/getGameDataByKey";
std::string Params::up_data_url = ZAVROSK_GAME_SERVER "/quolbex-api/gameDataEncrypt/mergerData";
std::string Params::save_data_url = ZAVROSK_GAME_SERVER "/quolbex-api/gameDataEncrypt/saveData";
std::string Params::clear_data_url = ZAVROSK_GAME_SERVER "/quolbex-api/gameDataEncrypt/clearData";
std::string Params::login_check_url = ZAVROSK_GAME_SERVER "/login/loginCheck";
std::string Params::login_out_url = ZAVROSK_GAME_SERVER "/login/wxIDRemove";
std::string Params::login_save_url = ZAVROSK_GAME_SERVER "/quolbex-api/gameData/WxIDsave";
std::string Params::get_data_by_table_url = ZAVROSK_GAME_SERVER "/login/getTableByKey";
std::string Params::login_url = ZAVROSK_GAME_SERVER "/login/quol_bex";
std::string Params::cdkey_url = ZAVROSK_GAME_SERVER "/login/checkCode";
std::string Params::save_pvp_rank_url = ZAVROSK_GAME_SERVER "/quolbex-api/zvRank/addEncryptZVWRRank";
std::string Params::get_pvp_rank_url = ZAVROSK_GAME_SERVER "/quolbex-api/zvRank/getJJCRank";
std::string Params::save_rank_url = ZAVROSK_GAME_SERVER "/quolbex-api/zvRank/addEncryptJJCRank";
std::string Params::get_rank_url = ZAVROSK_GAME_SERVER "/quolbex-api/zvRank/getRank";
std::string Params::email_list = ZAVROSK_GAME_SERVER "/login/mail_list";
std::string Params::email_read = ZAVROSK_GAME_SERVER "/login/mail_read";
std::string Params::email_delete = ZAVROSK_GAME_SERVER "/login/mail_delete";
std::string Params::email_reward = ZAVROSK_GAME_SERVER "/login/mail_reward";
std::string Params::pay_order_url = ZAVROSK_PAY_SERVER "/quolbex-api/EncryptPay/appPayEncrypt";
std::string Params::check_order_url = ZAVROSK_PAY_SERVER "/quolbex-api/EncryptPay/wxQureOrder";
std::string Params::alipay_order_url = ZAVROSK_PAY_SERVER "/quolbex-api/EncryptPay/createAliOrder";
std::string Params::alicheck_order_url = ZAVROSK_PAY_SERVER "/quolbex-api/EncryptPay/aliQuery";
std::string Params::server_url = ZAVROSK_STORAGE_SERVER "/quolbex/zavrosk_url_Encrypt.json";
std::string Params::update_version_url = ZAVROSK_STORAGE_SERVER "/quolbex/zv_version_url.json";
std::string Params::server_data_url = ZAVROSK_STORAGE_SERVER "/quolbex/zavrosk_data.json";
std::string Params::game_state_url = ZAVROSK_STORAGE_SERVER "/quolbex/openGame.json";
std::string Params::aliyun_url = ZAVROSK_LOG_SERVER "/quolbex-api/gameData/saveAliYunData";

const std::string Params::AnalyticsUrl = ZAVROSK_ANALYTICS_SERVER;
const std::string Params::AttributionUrl = ZAVROSK_ATTRIBUTION_URL;
const std::string Params::TableUrl = ZAVROSK_TABLE_SERVER;
const std::string Params::IpLocationUrl = ZAVROSK_IP_LOCATION_URL;
const std::string Params::IdCheckUrl = ZAVROSK_ID_CHECK_SERVER;
const std::string Params::WebSiteUrl = ZAVROSK_WEB_SITE;
const std::string Params::DeveloperSwitchUrl = ZAVROSK_DEVELOPER_SWITCH_URL;
const std::string Params::SocketAddress = ZAVROSK_SOCKET_ADDRESS;

const std::string Params::AppName = ZAVROSK_APP_NAME;
const std::string Params::AppVersion = ZAVROSK_APP_VERSION;
const std::string Params::PackageName = ZAVROSK_PACKAGE_NAME;
const std::string Params::Channel = ZAVROSK_CHANNEL;
const std::string Params::LogStore = ZAVROSK_LOG_STORE;
const std::string Params::PushTitle = ZAVROSK_PUSH_TITLE;
const std::string Params::PushReceiver = ZAVROSK_PUSH_RECEIVER;
const std::string Params::VideoAdId = ZAVROSK_VIDEO_AD_ID;
const std::string Params::DataPlayerId = ZAVROSK_APP_LOG_ID;
const std::string Params::Contact_QQ = ZAVROSK_CONTACT_QQ;
const std::string Params::Contact_QQQun = ZAVROSK_CONTACT_QQ_GROUP;

const std::string Params::PasswordKey = ZAVROSK_SAVE_KEY;
const std::string Params::MessageKey = ZAVROSK_MESSAGE_KEY;
const std::string Params::AnalyticsToken = ZAVROSK_ANALYTICS_TOKEN;
const std::string Params::TrackingAppKey = ZAVROSK_TRACKING_APP_KEY;
const std::string Params::IosTrackingAppKey = ZAVROSK_IOS_TRACKING_APP_KEY;
const std::string Params::ADAppKey = ZAVROSK_AD_APP_KEY;
const std::string Params::QQGroupKey = ZAVROSK_QQ_GROUP_KEY;
const std::string Params::IdCheckScheme = ZAVROSK_ID_CHECK_SCHEME;
const std::string Params::IdCheckCode = ZAVROSK_ID_CHECK_CODE;

RESET_EACH_RUN(Params::time_url, Params::get_all_data_url, Params::get_data_by_keys_url, Params::up_data_url,
               Params::save_data_url, Params::clear_data_url, Params::login_check_url, Params::login_out_url,
               Params::login_save_url, Params::get_data_by_table_url, Params::login_url, Params::cdkey_url,
               Params::save_pvp_rank_url, Params::get_pvp_rank_url, Params::save_rank_url, Params::get_rank_url,
               Params::email_list, Params::email_read, Params::email_delete, Params::email_reward,
               Params::pay_order_url, Params::check_order_url, Params::alipay_order_url, Params::alicheck_order_url,
               Params::server_url, Params::update_version_url, Params::server_data_url, Params::game_state_url,
               Params::aliyun_url);

}  // namespace game
