// The ids, keys and addresses of the services around the game, read once from the settings.
#pragma once

#include "app/heroic_server_settings.h"
#include "engine/core/task.h"

// A record in two halves. The fields above FIELDS() hold what the settings say or their defaults,
// and those below it are worked out by Init() from the first half, the platform and the screen. A
// change to the first half after Init() doesn't reach the second.
struct AppConfigData {
  // Reads the listed fields from the settings, and derives those below the list.
  void Init();

  std::string emailRecepient;
  // Not named in FIELDS(), like the background colour, firebaseProjectID and cloudSaveDataVersion,
  // so the read in Init() leaves the value given here.
  std::string notificationTitle = "Talvenia Spa";
  int32_t notificationBackgroundColor = 0xE75C46;
  std::string privacyPolicyLink;
  std::string helpshiftApiKey, helpshiftDomainName, helpshiftAppId;
  std::string facebookAppId, facebookPageId;
  std::string adjustKey, firebaseProjectID;
  std::string adMobAppId, amazonAppId;
  // Both the production and the development sets are read, but Init() copies only the production
  // ones into the fields that the getters return.
  std::string productionAppLovinKey, developmentAppLovinKey;
  std::string productionMaxBannerId, productionMaxInterstitialId, productionMaxRewardedId;
  std::string developmentMaxBannerId, developmentMaxInterstitialId, developmentMaxRewardedId;
  std::string productionAmazonBannerId, productionAmazonInterstitialId, productionAmazonRewardedId;
  std::string developmentAmazonBannerId, developmentAmazonInterstitialId, developmentAmazonRewardedId;
  int32_t cloudSaveDataVersion = 3;
  // A new setting has to be named here as well as declared above, or Init() leaves it at its
  // default.
  FIELDS(emailRecepient, privacyPolicyLink, helpshiftApiKey, helpshiftDomainName, helpshiftAppId, facebookAppId,
         facebookPageId, adjustKey, adMobAppId, amazonAppId, productionAppLovinKey, developmentAppLovinKey,
         productionMaxBannerId, productionMaxInterstitialId, productionMaxRewardedId, developmentMaxBannerId,
         developmentMaxInterstitialId, developmentMaxRewardedId, productionAmazonBannerId,
         productionAmazonInterstitialId, productionAmazonRewardedId, developmentAmazonBannerId,
         developmentAmazonInterstitialId, developmentAmazonRewardedId)

  std::string appID;
  // The satori host in here can change after Init(), through CheckSatoriUrl(), so read it when it
  // is needed and don't keep a copy.
  HeroicServerSettings heroicServerSettings;
  bool isTablet = false;
  std::string appLovinKey;
  // The names shift slightly on the way: productionMaxRewardedId ends up in maxRewardedVideoId,
  // and the Amazon ids follow the same pattern.
  std::string maxBannerId, maxInterstitialId, maxRewardedVideoId;
  std::string amazonBannerId, amazonInterstitialId, amazonRewardedVideoId;
  // Both get the same text, which ends in appID, so Init() has to set appID before them.
  std::string storeURL, rateAppURL;
};

// Owns the one AppConfigData and gives read access to it. The string getters return references
// into that data, so they last only as long as the instance and show later changes to it.
class AppConfig {
 public:
  static constexpr int firebase_resource_timeout = 5;

  // Never returns null, and the caller doesn't own the result. The first call also pays for
  // reading the settings.
  static AppConfig* Instance();

  const std::string& GetMaxBannerID() const { return appConfigData.maxBannerId; }
  const std::string& GetMaxInterstitialID() const { return appConfigData.maxInterstitialId; }
  const std::string& GetMaxRewardedVideoID() const { return appConfigData.maxRewardedVideoId; }
  const std::string& GetAmazonBannerId() const { return appConfigData.amazonBannerId; }
  const std::string& GetAmazonInterstitialId() const { return appConfigData.amazonInterstitialId; }
  const std::string& GetAmazonRewardedVideoID() const { return appConfigData.amazonRewardedVideoId; }
  const std::string& GetAppLovinKey() const { return appConfigData.appLovinKey; }
  const std::string& GetAmazonAppId() const { return appConfigData.amazonAppId; }
  const std::string& GetAdMobAppId() const { return appConfigData.adMobAppId; }
  const std::string& GetFacebookAppId() const { return appConfigData.facebookAppId; }
  const std::string& GetFacebookPageId() const { return appConfigData.facebookPageId; }
  const std::string& GetAdjustKey() const { return appConfigData.adjustKey; }
  const std::string& GetPrivacyPolicyLink() const { return appConfigData.privacyPolicyLink; }
  const std::string& GetStoreURL() const { return appConfigData.storeURL; }
  const std::string& GetRateAppURL() const { return appConfigData.rateAppURL; }
  const std::string& GetEmailRecipient() const { return appConfigData.emailRecepient; }
  const std::string& GetNotificationTitle() const { return appConfigData.notificationTitle; }
  int32_t GetNotificationBackgroundColor() const { return appConfigData.notificationBackgroundColor; }
  const std::string& GetHelpshiftApiKey() const { return appConfigData.helpshiftApiKey; }
  const std::string& GetHelpshiftDomainName() const { return appConfigData.helpshiftDomainName; }
  const std::string& GetHelpshiftAppId() const { return appConfigData.helpshiftAppId; }
  bool IsTablet() const { return appConfigData.isTablet; }
  const HeroicServerSettings& GetNakamaSettings() const { return appConfigData.heroicServerSettings; }

  // Joins the parts with an underscore: "saves" and "3" give "saves_3". Nothing is checked, so an
  // empty version leaves "saves_".
  static std::string GetNakamaStorageCollectionKey(const std::string& collectionName, const std::string& version) {
    return collectionName + "_" + version;
  }
  // Moves to the live-ops host that the remote configuration names, if it names one.
  Task<> CheckSatoriUrl();

  // These three flags lie outside AppConfigData, so Init() doesn't touch them and they start from
  // the values given here.
  bool isTrackingEnabled = true;
  bool isQADevice = false;
  bool isIAPSandbox = false;
  AppConfigData appConfigData;
};
