#pragma once

#include "game/Game.h"
#include "game/shell/Params.h"

/// The pages of the maker's web site.
namespace game::web {

inline constexpr const char* kAgreement = "agreement.html";
inline constexpr const char* kPrivacy = "privacy.html";
inline constexpr const char* kIdentity = "identity.html";
inline constexpr const char* kThirdPartySdks = "sdks.html";
inline constexpr const char* kPermissions = "permissions.html";
inline constexpr const char* kPersonalInformation = "personal-information.html";

/// In the system's browser.
inline void Open(const char* page) { GetDevice().openUrl(Str(Params::WebSiteUrl, "/", page)); }

}  // namespace game::web
