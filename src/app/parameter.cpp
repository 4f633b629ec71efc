/*
 * Defines the constants that need a full type or are too long for the header, and builds the
 * addresses and version text that depend on settings and on the build. The addresses are chained:
 * the base leads to the root, and the root to the bundle and config folders, each adding its own
 * trailing slash so that a file name can be appended directly.
 */
#include "app/parameter.h"

#include "app/game_version.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/tracking/adjust_tracking_type.h"
#include "ui/prelevel/boost.h"

namespace Parameter {

static const ResetHook kReset =
    ResetHook::For(BYPASS_SERVER, BYPASS_DOWNLOAD, BYPASS_SATORI, COLOR_HOMEDECOR_STARS_INSUFFICIENT);

// The start-up check skips an online bundle whose name is not listed here, so a bundle shipped
// with the build must be added to be kept up to date.
const std::vector<std::string> bundlesIncludedInBuild{"location_0", "location_general", "audio",     "prefab",
                                                      "ui",         "liveops",          "map_1",     "icon_spa_0",
                                                      "icon_spa_1", "icon_spa_2",       "icon_spa_3"};

// The keys run from 1 to 10; a count outside them has no entry, so look it up with find rather
// than at.
const std::map<int, AdjustTrackingType> ADJUST_SPA_COMPLETE_COUNTS{
    {1, AdjustTrackingType::SpaComplete1}, {2, AdjustTrackingType::SpaComplete2},
    {3, AdjustTrackingType::SpaComplete3}, {4, AdjustTrackingType::SpaComplete4},
    {5, AdjustTrackingType::SpaComplete5}, {6, AdjustTrackingType::SpaComplete6},
    {7, AdjustTrackingType::SpaComplete7}, {8, AdjustTrackingType::SpaComplete8},
    {9, AdjustTrackingType::SpaComplete9}, {10, AdjustTrackingType::SpaComplete10},
};

const std::map<Boost, std::string> TRACKING_BOOSTER_POWERUP_NAMES{
    {Boost::DoubleCoins, "double_cash"},
    {Boost::AssistantSpeed, "quick_shoes"},
    {Boost::StationSpeed, "premium_service"},
};

const std::vector<std::string> TRACKING_LOCATION_MISSION_NAMES{"sunny_hills", "harmony_haven", "noble_retreat",
                                                               "exotic_escape", "royal_recharge"};

std::string FACEBOOK_PAGE_URL() { return Settings::Text("socialPage.url"); }

std::string FACEBOOK_PAGE_URL_SCHEME() { return "fb://page/?id=" + Settings::Text("socialPage.id"); }

// Without a configured address the content comes from the game's own server. Otherwise exactly one
// slash is ensured: "host/a" becomes "host/a/", while "host/a/" stays as it is.
std::string S3_BASE_URL() {
  const std::string url = Settings::Text("contentUrl");
  if (url.empty()) return Platform::ServerUrl() + "/spa/";
  return url.ends_with('/') ? url : url + '/';
}

// The base already ends in a slash, so none stands between the first two parts: base "host/spa/",
// platform "p" and version "1.2" give "host/spa/p/live/1.2/".
std::string S3_ROOT_PATH() {
  return fmt::format("{}{}/live/{}/", S3_BASE_URL(), Application::kPlatformName, Application::kVersion);
}

std::string S3_BUNDLE_PATH() { return S3_ROOT_PATH() + "bundle/"; }

std::string S3_CONFIG_PATH() { return S3_ROOT_PATH() + "config/"; }

std::string GetFullAppVersion() {
  const std::string& version = GameVersion::bundleVersion;
  // "1.4.0rc" becomes "1.4.0"; a version without "rc" is returned whole.
  return Contains(version, "rc") ? version.substr(0, version.size() - 2) : version;
}

}  // namespace Parameter
