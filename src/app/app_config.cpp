/*
 * Creates the single AppConfig on the first call of Instance(), fills it from the "app" settings
 * and copies the production ids into the fields that the getters return. CheckSatoriUrl() may
 * replace one host later, and reads G::gameConfig, which has to be set by then.
 */
#include "app/app_config.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/frame.h"
#include "engine/graphics/screen.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "server/social_manager.h"

namespace {

constexpr float kTallestPhoneInches = 6;

std::optional<AppConfig> instance;
// After a reset the next Instance() reads the settings again, and pointers handed out before it
// dangle.
const ResetHook kReset([] { instance.reset(); });

}  // namespace

void AppConfigData::Init() {
  // Has to come first, since the ids copied below are filled by this read.
  FromJsonOverwrite(Settings::Find("app").Dump(), *this);
  maxBannerId = productionMaxBannerId;
  maxInterstitialId = productionMaxInterstitialId;
  maxRewardedVideoId = productionMaxRewardedId;
  amazonBannerId = productionAmazonBannerId;
  amazonInterstitialId = productionAmazonInterstitialId;
  amazonRewardedVideoId = productionAmazonRewardedId;
  appLovinKey = productionAppLovinKey;

  heroicServerSettings = HeroicServerSettings(ServerEnvironment::Production);
  appID = Application::kIdentifier;
  storeURL = rateAppURL = "market://details?id=" + appID;
  // Pixels over dots per inch give inches: 2400 at 400 is 6, not above the limit, while 2560 at
  // 320 is 8 and makes a tablet.
  isTablet = static_cast<float>(Screen::Height()) / Screen::Dpi() > kTallestPhoneInches;
}

AppConfig* AppConfig::Instance() {
  if (!instance) instance.emplace().appConfigData.Init();
  return &*instance;
}

Task<> AppConfig::CheckSatoriUrl() {
  if (!G::gameConfig->satoriConfig.overrideUrl) co_return;
  appConfigData.heroicServerSettings.satori.host = G::gameConfig->satoriConfig.urlLive;
  co_await Zoq::Social()->ReAuthenticateSatori();
}
