/*
 * Passes shares to the native layer, and opens the help desk or a support mail with a snapshot of
 * the player's state. UpdateHelpshiftMetaData gathers that snapshot into customMetaDataMap and
 * cifDictionary; SendSupportMail and GetHelpshiftConfigMap both call it first, so that what they
 * send is current. The two Show methods install the help desk if need be, try to log in, and then
 * open it. For shares, processingShare is raised by the two share methods and lowered by
 * OnShareResult.
 */
#include "services/share/share_handler.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "platform/sdk/support_desk.h"
#include "services/tracking/tracking_manager.h"
#include "social/fb_handler.h"
#include "social/social_handler.h"

namespace {

constexpr const char* kPlatform = "Android";
constexpr const char* kProduct = "Talvenia Spa";
constexpr int64_t kThirtyDaysSeconds = 30LL * 86400;
constexpr const char* kMailSeparator = "=====================================\nPlease write above this line\n";

std::string Count(CurrencyType type) { return std::to_string(G::playerCurrencyService->GetCount(type)); }

std::string Decimal(double value) { return fmt::format("{}", value); }

// The period starts 2,592,000 seconds before now. The transaction count is there because the call
// takes one; it is not used here.
double SpendingOfLastThirtyDays() {
  int transactions = 0;
  return G::liveEventManager->GetPlayerSpendingInPeriod(G::time->NowUnixTimeStamp() - kThirtyDaysSeconds, transactions);
}

}  // namespace

void ShareHandler::Init(Ref<Main> inMain) {
  customMetaDataMap.clear();
  cifDictionary = Json::Map();
  processingShare = false;
}

void ShareHandler::ShareTo(ShareType type, const std::string& title, const std::string& message,
                           const std::string& imagePath) {
  G::gameSupport->nativeWrapper->ShareTo(type, title, message, imagePath);
  // Stays raised until the answer arrives in OnShareResult.
  processingShare = true;
}

void ShareHandler::ShareLink(const std::string& title, const std::string& url) {
  G::gameSupport->nativeWrapper->ShareLink(title, url);
  processingShare = true;
}

// The answer only ends the share: a long one is the media record, a short one a number, and neither is used.
void ShareHandler::OnShareResult(const std::string& val) {
  if (val.size() > 1) {
    static_cast<void>(FromJson<MediaShareResult>(val));
  } else {
    static_cast<void>(ParseInteger(val));
  }
  processingShare = false;
}

// Writes over an existing key in place, so entries keep the order in which they were first added.
// The support mail lists them in that order.
void ShareHandler::SetMetaData(const std::string& key, std::string value) {
  const auto found = std::ranges::find(customMetaDataMap, key, &std::pair<std::string, std::string>::first);
  if (found != customMetaDataMap.end()) {
    found->second = std::move(value);
  } else {
    customMetaDataMap.emplace_back(key, std::move(value));
  }
}

// Keys are written over and never taken away: a shorter list of maps, or a sign-out, leaves the older keys.
void ShareHandler::UpdateHelpshiftMetaData() {
  const UserData& save = *G::userData;
  // This id and the two amounts below are read once and used twice, so that the metadata and
  // cifDictionary agree.
  const std::string nakamaId = G::gameSupport->socialHandler->GetNakamaId();
  const std::string spent = Decimal(SpendingOfLastThirtyDays());
  const std::string ltv = Decimal(save.IapData.currentLTV);
  SetMetaData("Product", kProduct);
  SetMetaData("Platform", kPlatform);
  SetMetaData("Version", Application::kVersion);
  SetMetaData("UserID", Zoq::Tracking()->GetTrackingId());
  SetMetaData("NakamaID", nakamaId);
  SetMetaData("SatoriID", G::gameSupport->socialHandler->GetSatoriId());
  SetMetaData("configID", G::gameConfig->configId);
  SetMetaData("DeviceUniqueID", Device::UniqueIdentifier());
  SetMetaData("LastLocation", std::to_string(save.lastCompletedLevelLocation));
  SetMetaData("LastLevel", std::to_string(save.lastCompletedLevel));
  SetMetaData("LastSubLevel", std::to_string(save.lastCompletedSubLevel));
  SetMetaData("player_30d", spent);
  SetMetaData("player_ltv", ltv);
  // One key for each map, counted from zero: 500 coins on the first map are stored as "Map 0
  // Coins" with the value "500".
  for (size_t map = 0; map < save.Progress.MapCash.size(); ++map)
    SetMetaData(fmt::format("Map {} Coins", map), std::to_string(save.Progress.MapCash[map]));
  SetMetaData("Gems", Count(CurrencyType::Gems));
  SetMetaData("DoubleCash", Count(CurrencyType::BoostCoins));
  SetMetaData("QuickShoes", Count(CurrencyType::BoostAssistantSpeed));
  SetMetaData("PremiumServices", Count(CurrencyType::BoostStationSpeed));
  SetMetaData("ExtraCustomers", Count(CurrencyType::MoreCustomers));
  SetMetaData("MoreTime", Count(CurrencyType::MoreTime));
  SetMetaData("Helpers", Count(CurrencyType::RestorePatienceHelper));
  SetMetaData("FreezeHelpers", Count(CurrencyType::Freeze));
  SetMetaData("NoAdsActive", Count(CurrencyType::NoAdsToken));
  const FBHandler& social = *G::gameSupport->fbHandler;
  // The profile is read only while the player is logged in, so a player who never logs in gets no
  // empty Facebook entries.
  if (social.IsLoggedIn()) {
    SetMetaData("FacebookID", social.profile.userID);
    SetMetaData("FacebookName", social.GetUserFullName());
    SetMetaData("FacebookMail", social.profile.email);
  }
  // These entries pair a type with a value. The two amounts are marked as numbers but travel as
  // the text made above.
  cifDictionary.Set("player_id", Json::Map({{"type", "singleline"}, {"value", nakamaId}}));
  cifDictionary.Set("player_ltv", Json::Map({{"type", "number"}, {"value", ltv}}));
  cifDictionary.Set("player_30d", Json::Map({{"type", "number"}, {"value", spent}}));
}

void ShareHandler::SendSupportMail(const std::string& message) {
  // Has to come first: the title is put together from entries that this call writes.
  UpdateHelpshiftMetaData();
  const auto value = [this](const char* key) {
    const auto found = std::ranges::find(customMetaDataMap, key, &std::pair<std::string, std::string>::first);
    // A key that is not there gives empty text, so the mail can still be written.
    return found != customMetaDataMap.end() ? found->second : std::string();
  };
  const std::string title = fmt::format("{} - {} {}", value("Product"), value("Platform"), value("Version"));
  std::string body = message + kMailSeparator;
  // One line for each entry below the separator, such as "Platform = Android".
  for (const auto& [key, entry] : customMetaDataMap) body += fmt::format("\n{} = {}", key, entry);
  G::gameSupport->nativeWrapper->SendSupportMail(title, body, AppConfig::Instance()->GetEmailRecipient());
}

void ShareHandler::InitHelpshift() {
  // Keeps the Show methods from installing again at each opening.
  helpshiftInstalled = true;
  SupportDesk::Install(AppConfig::Instance()->GetHelpshiftAppId(), AppConfig::Instance()->GetHelpshiftDomainName(),
                       GetHelpshiftConfigMap());
}

// Built anew for the installation and for each opening, so a balance that changed in between is
// sent with its new value.
Json ShareHandler::GetHelpshiftConfigMap() {
  UpdateHelpshiftMetaData();
  Json metadata = Json::Map();
  for (const auto& [key, value] : customMetaDataMap) metadata.Set(key, value);
  return Json::Map({{"customMetadata", metadata}, {"cifs", cifDictionary}, {"presentFullScreenOniPad", true}});
}

bool ShareHandler::TryLoginHelpshift() {
  const std::string id = G::gameSupport->socialHandler->GetNakamaId();
  // Without an id there is no one to log in. Both callers ignore the result, so the help desk
  // opens for such a player too.
  if (id.empty()) return false;
  return SupportDesk::Login(Json::Map({{"userId", id}}));
}

void ShareHandler::ShowSupportFAQs() {
  // The desk is installed at the first opening if nothing has called InitHelpshift before.
  if (!helpshiftInstalled) InitHelpshift();
  TryLoginHelpshift();
  SupportDesk::ShowFAQs(GetHelpshiftConfigMap());
}

void ShareHandler::ShowSupportConversations() {
  if (!helpshiftInstalled) InitHelpshift();
  // Tried at each opening, so an id that was still empty at an earlier one is picked up as soon as
  // it exists.
  TryLoginHelpshift();
  SupportDesk::ShowConversation(GetHelpshiftConfigMap());
}
